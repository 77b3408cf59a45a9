/*
 * Runs an update check as a download of the manifest through the engine. Each check is tracked by
 * the engine's callback id, a single-shot timer that is its time limit, and a generation counter
 * that voids the delayed work of older checks. A check ends through failCheck (refused address,
 * failed start, engine failure or time-out), through cancellation, or through onDownloadDone.
 * onDownloadDone, after a pause, calls fetchUpgradeFile, which parses the manifest, compares
 * versions and emits the outcome.
 */
#include "upgrade/Upgrade.h"

#include "common/ProcessObject.h"
#include "common/ServiceUrl.h"
#include "common/SystemHelpers.h"
#include "config/AppInfo.h"
#include "config/AppUrl.h"
#include "config/EditionSettings.h"
#include "config/StoragePath.h"
#include "data/Database.h"
#include "engine/Brelvox.h"
#include "upgrade/CheckUpdateDlg.h"
#include "upgrade/UpgradeFailed10Dlg.h"

#include <QFile>
#include <QLoggingCategory>
#include <QUrl>

namespace
{
Q_LOGGING_CATEGORY(lcUpgrade, "app.upgrade")

constexpr int kFailureCode = 28;
// The engine operate code that onDownloadOperateState takes as a failed download; it ignores every
// other code.
constexpr int kOperateFailed = 64;
// The config key that holds the manifest version last evaluated. Automatic checks use it to show
// the up-to-date tip once per new manifest version.
const char *const kSeenVersionKey = "APP_VERSION";

// A count rather than a flag: each window adds one, and the busy state lasts until the last window
// clears its own.
int s_upgradingCount = 0;
} // namespace

namespace
{
ProcessObject<Upgrade> g_instance("Upgrade");
} // namespace

Upgrade *Upgrade::Instance()
{
    return g_instance.get();
}

void Upgrade::createInstance()
{
    g_instance.set(new Upgrade);
}

void Upgrade::destroyInstance()
{
    delete g_instance.take();
}

Upgrade::Upgrade()
    : QObject(nullptr)
{
    m_timer.setSingleShot(true);
    connect(&m_timer, &QTimer::timeout, this, &Upgrade::onNetworkTimerout);
    Brelvox *engine = Brelvox::Instance();
    // The engine reports every download through these signals. Each slot drops calls whose
    // callback id is not m_callbackId, so other downloads never move the check dialog.
    connect(engine, &Brelvox::sDownloadBegin, this, &Upgrade::onDownloadBegin);
    connect(engine, &Brelvox::sDownloadOperateState, this, &Upgrade::onDownloadOperateState);
    connect(engine, &Brelvox::sDownloadDone, this, &Upgrade::onDownloadDone);
    connect(engine, &Brelvox::sDownloading, this, &Upgrade::onDownloading);
}

QString Upgrade::manifestUrl()
{
    return AppUrl::Instance()->jsServer() + AppUrl::Instance()->upgradeJson();
}

QString Upgrade::manifestPath()
{
    return StoragePath::defaultDownloadingPath() + QStringLiteral("upgrade.json");
}

void Upgrade::setTimings(int timeoutMs, int evaluateDelayMs)
{
    m_timeoutMs = timeoutMs;
    m_evaluateDelayMs = evaluateDelayMs;
}

void Upgrade::setParentWidget(QWidget *widget)
{
    // Drops windows that have gone (their guarded pointers read null) and any earlier entry for
    // this window, then appends it. The list stays oldest first, with no duplicates.
    m_parentWidgets.removeAll(nullptr);
    m_parentWidgets.removeAll(widget);
    m_parentWidgets.append(widget);
}

QWidget *Upgrade::parentWidget() const
{
    for (auto it = m_parentWidgets.crbegin(); it != m_parentWidgets.crend(); ++it) {
        if (*it) {
            return *it;
        }
    }
    return nullptr;
}

void Upgrade::checkUpdate(bool manual)
{
    if (!m_pCheckUpdateDlg) {
        m_pCheckUpdateDlg = new CheckUpdateDlg(parentWidget());
        connect(m_pCheckUpdateDlg, &CheckUpdateDlg::cancelCheckUpdate, this, &Upgrade::onCancelChekcUpdate);
    }
    if (manual) {
        m_bManualCheck = true;
        m_pCheckUpdateDlg->setShowState(CheckUpdateDlg::SHOW_PROGRESS);
        m_pCheckUpdateDlg->setProgress(0);
        m_pCheckUpdateDlg->centerWindow();
        m_pCheckUpdateDlg->show();
    }

    const QString url = manifestUrl();
    const QString path = manifestPath();
    qCDebug(lcUpgrade) << "[checkUpdate]" << QUrl(url).adjusted(QUrl::RemoveQuery).toString() << "[FileName]" << path;
    // Bumping the generation voids the queued refusals and delayed evaluations of any earlier
    // check, because each compares its captured generation with this one.
    const int generation = ++m_checkGeneration;
    m_bShowFailure = manual;
    if (m_callbackId > 0) {
        Brelvox::Instance()->CancelDownoad(m_callbackId);
    }
    m_callbackId = -1;
    m_timer.stop();
    // The timer starts before the refusal below, so the queued failCheck finds it active.
    m_timer.start(m_timeoutMs);
    // The old manifest and its .rec companion are deleted here, so a file left by an earlier check
    // is not what fetchUpgradeFile reads.
    QFile::remove(path);
    QFile::remove(path + QStringLiteral(".rec"));

    // The manifest decides whether the user is offered (or made) to install a package: it comes only from an
    // address the program may send a service request to.
    if (!EditionSettings::isRealServiceUrl(QUrl(url)) || !ServiceUrl::isAllowed(QUrl(url))
        || AppUrl::Instance()->upgradeJson().isEmpty()) {
        qCInfo(lcUpgrade) << "no update service is configured; the check fails";
        // Reported from the event loop, so that a window that starts a check hears its answer after it is built.
        QTimer::singleShot(0, this, [this, generation] {
            if (generation == m_checkGeneration && m_timer.isActive()) {
                failCheck();
            }
        });
        return;
    }
    m_callbackId = Brelvox::Instance()->DownloadFile(url, path, QString(), false, 0, 0);
    qCDebug(lcUpgrade) << "[Upgrade CallbackId]" << m_callbackId;
    // A callback id of 0 or less means the engine started nothing. The failure is queued like the
    // refusal above, and the timer keeps running until then.
    if (m_callbackId <= 0) {
        QTimer::singleShot(0, this, [this, generation] {
            if (generation == m_checkGeneration && m_timer.isActive()) {
                failCheck();
            }
        });
    }
}

void Upgrade::onDownloadBegin(int callbackId, int httpCode, qint64 totoalSize, bool isHttpLive)
{
    Q_UNUSED(totoalSize)
    Q_UNUSED(isHttpLive)
    if (callbackId != m_callbackId || m_callbackId <= 0) {
        return;
    }
    if (httpCode == 200 && m_pCheckUpdateDlg) {
        m_pCheckUpdateDlg->setProgress(35);
    }
}

void Upgrade::onDownloading(int callbackId,
    int threadbits,
    int threadIdx,
    qint64 totoalSize,
    qint64 threadBlocksize,
    qint64 downloadedSize,
    int downloadSpeed)
{
    Q_UNUSED(threadbits)
    Q_UNUSED(threadBlocksize)
    Q_UNUSED(downloadSpeed)
    if (callbackId != m_callbackId || m_callbackId <= 0 || threadIdx != -1 || !m_pCheckUpdateDlg) {
        return;
    }
    // Only aggregate reports (threadIdx -1) count. An unknown (negative) size is taken as 102400
    // bytes, so 51200 bytes downloaded gives 50; past 102400 the percentage exceeds 100 and
    // setProgress ignores it. A size of 0 changes nothing.
    const qint64 total = totoalSize < 0 ? 102400 : totoalSize;
    if (total > 0) {
        m_pCheckUpdateDlg->setProgress(static_cast<int>(downloadedSize * 100 / total));
    }
}

void Upgrade::onDownloadOperateState(int callbackId, int operatecode)
{
    if (callbackId != m_callbackId || m_callbackId <= 0 || operatecode != kOperateFailed) {
        return;
    }
    // One failure, one answer: the time-out stops here, so it does not report the same failure again.
    failCheck();
}

void Upgrade::onDownloadDone(int callbackId, int threadIdx)
{
    // A completion that arrives after a time-out, failure or cancellation finds the timer stopped
    // and is dropped.
    if (callbackId != m_callbackId || m_callbackId <= 0 || threadIdx != -1 || !m_timer.isActive()) {
        return;
    }
    m_timer.stop();
    m_callbackId = -1;
    // While evaluation is suspended, the downloaded manifest is left unread.
    if (isDisableUpdate()) {
        return;
    }
    if (m_pCheckUpdateDlg) {
        m_pCheckUpdateDlg->setProgress(100);
        m_pCheckUpdateDlg->accept();
    }
    const int generation = m_checkGeneration;
    // The evaluation runs after m_evaluateDelayMs, and only if no newer check or cancellation has
    // bumped the generation in the meantime.
    QTimer::singleShot(m_evaluateDelayMs, this, [this, generation] {
        if (generation == m_checkGeneration) {
            fetchUpgradeFile();
        }
    });
}

void Upgrade::onNetworkTimerout()
{
    qCInfo(lcUpgrade) << "the update manifest did not arrive in time";
    failCheck();
}

void Upgrade::onCancelChekcUpdate()
{
    // A cancelled check is over: its download, its time-out and any late answer of it go.
    ++m_checkGeneration;
    m_bShowFailure = false;
    m_timer.stop();
    if (m_callbackId > 0) {
        Brelvox::Instance()->CancelDownoad(m_callbackId);
    }
    m_callbackId = -1;
    // Unlike failCheck, no reportFailure follows, so a cancelled check emits no sUpgrade404.
    closeCheckDialog();
}

void Upgrade::failCheck()
{
    m_timer.stop();
    if (m_callbackId > 0) {
        Brelvox::Instance()->CancelDownoad(m_callbackId);
    }
    m_callbackId = -1;
    closeCheckDialog();
    reportFailure();
}

void Upgrade::reportFailure()
{
    // A check started from the pages answers a failure as the menus' check window does; a silent one says nothing.
    const bool show = m_bShowFailure;
    // The flag is read and cleared first, so only the first failure report of a check can open the
    // dialog.
    m_bShowFailure = false;
    emit sUpgrade404(kFailureCode);
    if (show && !isUpgrading()) {
        auto *failed = new UpgradeFailed10Dlg(parentWidget());
        failed->setAttribute(Qt::WA_DeleteOnClose);
        failed->setWindowModality(Qt::ApplicationModal);
        m_pFailedDlg = failed;
        failed->show();
    }
}

void Upgrade::closeCheckDialog()
{
    if (m_pCheckUpdateDlg) {
        // The flag is cleared only on close, cancel or failure. A completed download hides the
        // dialog through accept, which leaves the flag set, so fetchUpgradeFile still treats that
        // check as manual.
        m_bManualCheck = false;
        m_pCheckUpdateDlg->close();
    }
}

void Upgrade::fetchUpgradeFile()
{
    QFile file(manifestPath());
    if (!file.open(QIODevice::ReadOnly)) {
        qCInfo(lcUpgrade) << "the update manifest could not be read";
        reportFailure();
        return;
    }
    UpgradeManifestJson manifest;
    if (!UpgradeManifestJson::parse(file.readAll(), &manifest)) {
        qCInfo(lcUpgrade) << "the update manifest is not a JSON object";
        reportFailure();
        return;
    }
    // A manifest that names no system version keeps the previous manifest's limit in force.
    const QString limit = manifest.hasOsVersion ? manifest.osVersion : m_manifest.osVersion;
    m_manifest = manifest;
    m_manifest.osVersion = limit;
    m_bForceUpdate = manifest.forceUpdate;

    const QString running = AppInfo::Instance()->appVersion();
    const bool systemOk = isNeedUpdateByOs();
    // An update is needed only when the system limit is met and the manifest version is newer. In
    // that case only sCloseUpgradeCheck and sNeedUpgrade are emitted, and the seen version is not
    // stored.
    if (systemOk && isNeedUpdate(running)) {
        emit sCloseUpgradeCheck();
        emit sNeedUpgrade();
        return;
    }
    emit sNotNeedUpgrade(!systemOk, systemOk ? QString() : m_manifest.version);

    if (m_pCheckUpdateDlg) {
        m_pCheckUpdateDlg->setShowState(CheckUpdateDlg::SHOW_TIP);
        m_pCheckUpdateDlg->setShowTip(tr("You're on the latest version %1").arg(running));
        QString seen = Database::Instance()->configValue(QLatin1String(kSeenVersionKey));
        if (seen.isEmpty()) {
            seen = running;
        }
        // A manual check always shows the tip. An automatic one shows it only when the manifest is
        // newer than the seen version: with seen 1.2.0, manifest 1.3.0 and running 1.3.0 it shows
        // once, and then 1.3.0 is stored. With no seen version, the running version stands in.
        if (m_bManualCheck || isNeedUpdate(seen)) {
            m_pCheckUpdateDlg->centerWindow();
            m_pCheckUpdateDlg->show();
        }
    }
    Database::Instance()->upsertConfig(QLatin1String(kSeenVersionKey), m_manifest.version);
}

bool Upgrade::isNeedUpdate(const QString &version) const
{
    return UpgradeManifestJson::isNewer(m_manifest.version, version);
}

bool Upgrade::isNeedUpdateByOs() const
{
    return UpgradeManifestJson::systemSatisfies(get_os_version(), m_manifest.osVersion);
}

QString Upgrade::getVersion() const
{
    return AppInfo::Instance()->appVersion();
}

QString Upgrade::getUpdateDatetime() const
{
    return AppInfo::Instance()->appUpgradeDate();
}

void Upgrade::setIsDisableUpdate(bool disable)
{
    // Clamped at zero. Two suspensions and one resume leave the count at 1, so evaluation stays
    // suspended.
    m_disableCount = disable ? m_disableCount + 1 : qMax(0, m_disableCount - 1);
}

void Upgrade::setIsUpgrading(bool upgrading)
{
    s_upgradingCount = upgrading ? s_upgradingCount + 1 : qMax(0, s_upgradingCount - 1);
}

bool Upgrade::isUpgrading()
{
    return s_upgradingCount > 0;
}
