#include "upgrade/InstallerLauncher.h"

#include <QDesktopServices>
#include <QUrl>

namespace InstallerLauncher
{

namespace
{
std::function<bool(const QString &)> &opener()
{
    static std::function<bool(const QString &)> replaced;
    return replaced;
}
} // namespace

bool open(const QString &packagePath)
{
    if (opener()) {
        return opener()(packagePath);
    }
    return QDesktopServices::openUrl(QUrl::fromLocalFile(packagePath));
}

void setOpener(const std::function<bool(const QString &)> &replacement)
{
    opener() = replacement;
}

} // namespace InstallerLauncher
