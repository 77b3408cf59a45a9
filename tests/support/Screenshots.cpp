#include "Screenshots.h"

#include <QDir>
#include <QPixmap>
#include <QWidget>

namespace TestSupport
{

QString screenshotDir()
{
    return QStringLiteral(KORVANE_SCREENSHOT_DIR);
}

QString saveScreenshot(QWidget *widget, const QString &name)
{
    if (!widget || !QDir().mkpath(screenshotDir())) {
        return QString();
    }
    QString fileName = name;
    fileName.replace(QLatin1Char('/'), QLatin1Char('_'));
    const QString path = QDir(screenshotDir()).filePath(fileName + QStringLiteral(".png"));
    const QPixmap picture = widget->grab();
    if (picture.isNull() || !picture.save(path, "PNG")) {
        return QString();
    }
    return path;
}

} // namespace TestSupport
