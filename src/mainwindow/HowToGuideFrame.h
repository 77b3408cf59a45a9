#pragma once

// What the two how-to guides share: they lie exactly over the main window (22 px taller, so the dimming reaches
// below its bottom edge), dim it with half-transparent black and use the edition's panel and button colours.

#include <QString>

class QWidget;

namespace HowToGuideFrame
{
// Moves the guide to the position of its parent's window (the main window) and fixes its size to that window's width
// and height + 22; does nothing for a guide without a parent.
void coverMainWindow(QWidget *guide);
// Fills the whole widget with black at alpha 127.
void dim(QWidget *guide);
QString panelColor();
QString buttonColor();
QString buttonHoverColor();
} // namespace HowToGuideFrame
