#pragma once

// What the two how-to guides share: they lie exactly over the main window (22 px taller, so the dimming reaches
// below its bottom edge), dim it with half-transparent black and use the edition's panel and button colours.

#include <QString>

class QWidget;

namespace HowToGuideFrame
{
// Moves the guide to the main window's position and fixes its size to the window's width and height + 22; does
// nothing while there is no main window.
void coverMainWindow(QWidget *guide);
// Fills the whole widget with black at alpha 127.
void dim(QWidget *guide);
QString panelColor();
QString buttonColor();
QString buttonHoverColor();
} // namespace HowToGuideFrame
