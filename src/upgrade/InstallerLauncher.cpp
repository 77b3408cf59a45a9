#include "upgrade/InstallerLauncher.h"

#include "common/SystemHelpers.h"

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
    // Through the desktop helper, which tells the user when the desktop has no installer for the package.
    return open_file(packagePath);
}

void setOpener(const std::function<bool(const QString &)> &replacement)
{
    opener() = replacement;
}

} // namespace InstallerLauncher
