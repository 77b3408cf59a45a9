#pragma once

// Writes what a widget shows to build/screenshots/<name>.png, so anyone can look at what the user sees after a
// test run. The file is an artefact, never compared with a golden image.

#include <QList>
#include <QString>

class QWidget;

namespace TestSupport
{

// Renders `widget` (shown or not) and saves it; returns the file's path, or an empty string when it could not
// be written.
QString saveScreenshot(QWidget *widget, const QString &name);
// Renders `window` with the windows that stand over it (dialogs, menus, drop-down lists) drawn where they are on the
// screen, as the user sees them together, and saves it; hidden ones are left out.
QString saveScreenshot(QWidget *window, const QList<QWidget *> &above, const QString &name);

// The folder the screenshots go to.
QString screenshotDir();

} // namespace TestSupport
