/*
 * Runs one download of the update package through the Brelvox engine and checks the file it
 * produces. start cancels any earlier run, removes the old file, refuses a bad address or a
 * malformed digest, and asks the engine for a call id. The engine's signals are then filtered by
 * that id: progress becomes a percentage, and completion triggers verify, which hashes the file on
 * a pool thread and posts the result back. m_generation, raised by start and cancel, lets
 * failLater and verify drop answers that belong to an abandoned run.
 */
#include "upgrade/UpgradePackageDownload.h"

#include "common/ServiceUrl.h"
#include "config/AppInfo.h"
#include "config/AppUrl.h"
#include "config/EditionSettings.h"
#include "config/StoragePath.h"
#include "engine/Brelvox.h"

#include <QCryptographicHash>
#include <QFile>
#include <QLoggingCategory>
#include <QPointer>
#include <QTimer>
#include <QUrl>

namespace
{
Q_LOGGING_CATEGORY(lcPackage, "app.upgrade")

constexpr int kOperateFailed = 64;

// The SHA-256 of a file in lower-case hex and its size; an empty digest when it cannot be read.
QPair<QByteArray, qint64> digestOf(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        // An unopenable file yields an empty digest, which verify treats as a failure.
        return {QByteArray(), -1};
    }
    QCryptographicHash hash(QCryptographicHash::Sha256);
    // addData reads the whole device; a read error gives the same empty result.
    if (!hash.addData(&file)) {
        return {QByteArray(), -1};
    }
    // toHex is lower-case, the same form parse normalises the manifest's digest into.
    return {hash.result().toHex(), file.size()};
}
} // namespace

UpgradePackageDownload::UpgradePackageDownload(QObject *parent)
    : QObject(parent)
{
    Brelvox *engine = Brelvox::Instance();
    // All four engine signals are connected for every instance; the slots ignore any call id but
    // the current one.
    connect(engine, &Brelvox::sDownloadBegin, this, &UpgradePackageDownload::onDownloadBegin);
    connect(engine, &Brelvox::sDownloading, this, &UpgradePackageDownload::onDownloading);
    connect(engine, &Brelvox::sDownloadDone, this, &UpgradePackageDownload::onDownloadDone);
    connect(engine, &Brelvox::sDownloadOperateState, this, &UpgradePackageDownload::onDownloadOperateState);
}

UpgradePackageDownload::~UpgradePackageDownload()
{
    // cancel raises m_generation, so a check still in flight posts nothing that is acted on.
    cancel();
    // Waiting keeps a hashing task from outliving this object's members.
    m_tasks.waitForDone();
}

QString UpgradePackageDownload::packageUrl()
{
    return EditionSettings::packageOrigin() + AppUrl::Instance()->downloadFileUrl();
}

QString UpgradePackageDownload::packagePath()
{
    return StoragePath::defaultDownloadingPath() + AppInfo::Instance()->appFileName() + QStringLiteral("_amd64.deb");
}

void UpgradePackageDownload::start(const QByteArray &sha256, qint64 size, bool digestGiven)
{
    // Cancelling first stops the engine's previous download and silences any failure or check
    // still pending for it.
    cancel();
    ++m_generation;
    m_sha256 = sha256;
    m_digestGiven = digestGiven;
    m_size = size;
    m_bRestartOnResume = false;
    const QString path = packagePath();
    // The old file is removed before anything else, so a check can never pass on a stale package,
    // even when the start fails below.
    QFile::remove(path);
    const QString url = packageUrl();
    // The address must pass the edition's real-service test and the allow-list, and the URL table
    // must give a package path; failing any of the three aborts the start.
    if (!EditionSettings::isRealServiceUrl(QUrl(url)) || !ServiceUrl::isAllowed(QUrl(url))
        || AppUrl::Instance()->downloadFileUrl().isEmpty()) {
        qCWarning(lcPackage) << "no update package host is configured";
        failLater();
        return;
    }
    // The manifest named a digest, but parse found it malformed: the download is refused rather
    // than run without a digest.
    if (m_digestGiven && m_sha256.isEmpty()) {
        qCWarning(lcPackage) << "the update manifest's package digest is no SHA-256; the package is not downloaded";
        failLater();
        return;
    }
    if (m_sha256.isEmpty()) {
        // Then only the transport vouches for the package: the address passed the rule above (https, or plain
        // http to this machine), and the engine follows no redirect from https to http or to plain http elsewhere.
        qCInfo(lcPackage) << "the update manifest gives no package digest: the package is checked by its https "
                             "transfer and its size only";
    }
    m_callbackId = Brelvox::Instance()->DownloadFile(url, path, QString(), false, 0, 0);
    qCInfo(lcPackage) << "package download" << m_callbackId;
    // A call id of zero or less means the engine did not start the download.
    if (m_callbackId <= 0) {
        failLater();
    }
}

void UpgradePackageDownload::resume()
{
    // With no live call id (start failed or was cancelled) or after a failed check, the download
    // restarts from nothing with the same digest and size. Otherwise the engine continues under
    // the same id.
    if (m_callbackId <= 0 || m_bRestartOnResume) {
        start(m_sha256, m_size, m_digestGiven);
        return;
    }
    Brelvox::Instance()->GoonDownload(m_callbackId);
}

void UpgradePackageDownload::cancel()
{
    if (m_callbackId > 0) {
        Brelvox::Instance()->CancelDownoad(m_callbackId);
    }
    // Resetting the id makes every later engine signal for the old download miss the filters in
    // the slots.
    m_callbackId = -1;
    ++m_generation;
}

void UpgradePackageDownload::failLater()
{
    m_callbackId = -1;
    const int generation = m_generation;
    // The failure is emitted from the event loop, after start has returned. If start or cancel
    // runs again before then, generation no longer matches and nothing is emitted: a failure
    // captured at 3 is dropped once m_generation has reached 5.
    QTimer::singleShot(0, this, [this, generation] {
        if (generation == m_generation) {
            emit sFailed();
        }
    });
}

void UpgradePackageDownload::onDownloadBegin(int callbackId, int httpCode, qint64 totoalSize, bool isHttpLive)
{
    Q_UNUSED(totoalSize)
    Q_UNUSED(isHttpLive)
    if (callbackId == m_callbackId && m_callbackId > 0 && (httpCode < 200 || httpCode > 299)) {
        qCWarning(lcPackage) << "the package host answered" << httpCode;
    }
}

void UpgradePackageDownload::onDownloading(int callbackId,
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
    if (callbackId != m_callbackId || m_callbackId <= 0 || threadIdx != -1) {
        return;
    }
    // The manifest's size stands in for a total the host did not announce.
    const qint64 total = totoalSize > 0 ? totoalSize : m_size;
    if (total <= 0) {
        return;
    }
    // For example, 30,000,000 of 120,000,000 bytes gives 25; qBound keeps the value at 100 if more
    // arrives than the total given.
    const double percent = double(downloadedSize) * 100.0 / double(total);
    emit sProgress(static_cast<int>(qBound(0.0, percent, 100.0)));
}

void UpgradePackageDownload::onDownloadOperateState(int callbackId, int operatecode)
{
    // Only operate code kOperateFailed is reported as a failure; every other code is ignored.
    if (callbackId != m_callbackId || m_callbackId <= 0 || operatecode != kOperateFailed) {
        return;
    }
    qCInfo(lcPackage) << "package download failed";
    emit sFailed();
}

void UpgradePackageDownload::onDownloadDone(int callbackId, int threadIdx)
{
    if (callbackId != m_callbackId || m_callbackId <= 0 || threadIdx != -1) {
        return;
    }
    // The bar reads 100 while the file is still being hashed.
    emit sProgress(100);
    verify();
}

void UpgradePackageDownload::verify()
{
    const QString path = packagePath();
    // The values are copied now, so the pool task checks against this download even if a later
    // start changes the members.
    const QByteArray expected = m_sha256;
    const qint64 expectedSize = m_size;
    const int generation = m_generation;
    QPointer<UpgradePackageDownload> self(this);
    m_tasks.start([self, path, expected, expectedSize, generation] {
        const QPair<QByteArray, qint64> found = digestOf(path);
        // Without a digest in the manifest, the package only has to be readable and of the size it gave.
        const bool good = !found.first.isEmpty() && (expected.isEmpty() || found.first == expected)
            && (expectedSize < 0 || found.second == expectedSize);
        if (!good) {
            // The bad file is deleted on the pool thread, before its result reaches the GUI
            // thread.
            QFile::remove(path);
        }
        // The owner waits for this task before it goes, so it is alive while the answer is posted.
        QMetaObject::invokeMethod(
            self.data(),
            [self, path, good, generation] {
                // The result is dropped if the object is gone or a newer start or cancel has
                // happened since.
                if (!self || generation != self->m_generation) {
                    return;
                }
                if (!good) {
                    qCWarning(lcPackage) << "the downloaded package does not match the manifest's digest or size; "
                                            "it was deleted";
                    // The next resume then starts over instead of continuing the deleted file.
                    self->m_bRestartOnResume = true;
                    emit self->sFailed();
                    return;
                }
                emit self->sReady(path);
            },
            Qt::QueuedConnection);
    });
}
