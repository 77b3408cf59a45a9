/*
 * Grabs widgets into pixmaps and saves them as PNG files in screenshotDir(), optionally painting
 * other visible windows over the first at their screen offsets.
 */
#include "Screenshots.h"

#include <QDir>
#include <QPainter>
#include <QPixmap>
#include <QWidget>

namespace TestSupport
{

QString screenshotDir()
{
    return QStringLiteral(KORVANE_SCREENSHOT_DIR);
}

namespace
{
QString savePicture(const QPixmap &picture, const QString &name)
{
    if (picture.isNull() || !QDir().mkpath(screenshotDir())) {
        return QString();
    }
    QString fileName = name;
    // Slashes become underscores, so a name such as "suite/case" stays one file in the folder.
    fileName.replace(QLatin1Char('/'), QLatin1Char('_'));
    const QString path = QDir(screenshotDir()).filePath(fileName + QStringLiteral(".png"));
    return picture.save(path, "PNG") ? path : QString();
}
} // namespace

QString saveScreenshot(QWidget *widget, const QString &name)
{
    return widget ? savePicture(widget->grab(), name) : QString();
}

QString saveScreenshot(QWidget *window, const QList<QWidget *> &above, const QString &name)
{
    if (!window) {
        return QString();
    }
    QPixmap picture = window->grab();
    QPainter painter(&picture);
    const QPoint origin = window->mapToGlobal(QPoint(0, 0));
    for (QWidget *widget : above) {
        if (widget && widget->isVisible()) {
            // Offsets are relative to the window's top left corner: a window at (100, 50) and a
            // dialog at (300, 200) draw the dialog at (200, 150).
            painter.drawPixmap(widget->mapToGlobal(QPoint(0, 0)) - origin, widget->grab());
        }
    }
    // The painter must end before the pixmap is saved.
    painter.end();
    return savePicture(picture, name);
}

} // namespace TestSupport
