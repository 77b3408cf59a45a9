#include "support/ReadOnlyMount.h"

#include "support/SmallDisk.h"

#include <QFile>

#include <sys/mount.h>

namespace TestSupport
{
bool mountReadOnly(const QString &folder)
{
    if (!enterOwnMountNamespace()) {
        return false;
    }
    const QByteArray native = QFile::encodeName(folder);
    // A bind mount takes the read-only flag only when mounted again.
    return ::mount(native.constData(), native.constData(), nullptr, MS_BIND, nullptr) == 0
        && ::mount(nullptr, native.constData(), nullptr, MS_BIND | MS_REMOUNT | MS_RDONLY, nullptr) == 0;
}
} // namespace TestSupport
