#include "upgrade/Upgrade.h"

#include "config/AppInfo.h"
#include "upgrade/UpgradeProgress10Dlg.h"

#include <QLoggingCategory>

namespace
{
Q_LOGGING_CATEGORY(lcUpgrade, "app.upgrade")
} // namespace

Upgrade *Upgrade::Instance()
{
    static Upgrade *upgrade = new Upgrade;
    return upgrade;
}

Upgrade::Upgrade()
    : QObject(nullptr)
{
}

QString Upgrade::getVersion() const
{
    return AppInfo::Instance()->appVersion();
}

void Upgrade::checkUpdate(bool showDialog)
{
    qCDebug(lcUpgrade) << "no update manifest configured; check skipped" << showDialog;
}

bool Upgrade::isNeedUpdateByOs() const
{
    return m_osVersion.isEmpty();
}

bool Upgrade::isUpgrading()
{
    return UpgradeProgress10Dlg::Instance() != nullptr;
}

void Upgrade::setIsDisableUpdate(bool disable)
{
    m_disableCount = disable ? m_disableCount + 1 : qMax(0, m_disableCount - 1);
}
