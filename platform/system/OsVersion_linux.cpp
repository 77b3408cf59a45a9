#include "system/OsVersion.h"

QString platformOsVersion()
{
    // Updates name no minimum version for Linux distributions.
    return QString();
}

QString platformOsName()
{
    return QStringLiteral("Linux");
}
