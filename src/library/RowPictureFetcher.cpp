#include "library/RowPictureFetcher.h"

#include "common/LinkHelpers.h"
#include "config/StoragePath.h"
#include "data/LibraryItem.h"
#include "engine/Brelvox.h"

#include <QColor>
#include <QFile>
#include <QHash>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QSet>
#include <QTimer>

namespace
{
// Site icons are shared by every row of a site: one download per icon at a time serves all of them, and an icon
// the site refused, or that failed its tries, is not asked for again in this run.
struct SharedIcon {
    int callId = -1; // the engine's call id of the running download
    int retries = 0; // how often it was started again after a failure
    QList<const RowPictureFetcher *> rows; // the rows waiting for it; none left: the download is cancelled
};

struct SiteIcons {
    QHash<QString, SharedIcon> inFlight; // icon URL -> its download
    QSet<QString> givenUp;
};

SiteIcons &siteIcons()
{
    static SiteIcons icons;
    return icons;
}
} // namespace

RowPictureFetcher::RowPictureFetcher(QLabel *snapshot, QLabel *favicon, const Rules &rules, QObject *parent)
    : QObject(parent)
    , m_snapshot(snapshot)
    , m_favicon(favicon)
    , m_rules(rules)
    , m_timer(new QTimer(this))
{
    Q_ASSERT(m_rules.redraws);
    connect(m_timer, &QTimer::timeout, this, &RowPictureFetcher::onTimerShowTimeout);
    Brelvox *engine = Brelvox::Instance();
    connect(engine, &Brelvox::sDownloadDone, this, &RowPictureFetcher::onDownloadDone);
    connect(engine, &Brelvox::sDownloadBegin, this, &RowPictureFetcher::onDownloadBegin);
    connect(engine, &Brelvox::sDownloadOperateState, this, &RowPictureFetcher::onSDownloadOperateState);
    m_engine = engine;
}

RowPictureFetcher::~RowPictureFetcher()
{
    leaveSharedFavicon();
}

QImage RowPictureFetcher::letterbox(const QImage &picture)
{
    QImage canvas(124, 70, QImage::Format_ARGB32);
    canvas.fill(QColor(0xf7, 0xf7, 0xf7));
    if (picture.height() == 0) {
        return canvas;
    }
    const int scaledWidth = picture.width() * 70 / picture.height();
    const QImage scaled = picture.scaled(scaledWidth, 70, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    QPainter painter(&canvas);
    painter.drawImage((124 - scaledWidth) / 2, 0, scaled);
    return canvas;
}

void RowPictureFetcher::showSnapshot(const QImage &picture)
{
    if (picture.height() == 0) {
        return;
    }
    m_snapshot->setPixmap(QPixmap::fromImage(letterbox(picture)));
}

bool RowPictureFetcher::setSnapshot(const QString &url)
{
    if (!is_url(url)) {
        return false;
    }
    const QString cache = StoragePath::urlSnapshotPath(url);
    if (QFile::exists(cache)) {
        const QImage picture(cache);
        if (!picture.isNull()) {
            showSnapshot(picture);
            return true;
        }
    }
    // One download per pending picture: the row may hand the same picture with every update, and a second download
    // into the same cache file would write it twice at once. While one is pending its URL and file stay.
    if (!m_snapshotPending.isEmpty() && m_snapshotCallId != -1) {
        return false;
    }
    if (m_snapshotPending.isEmpty()) {
        m_snapshotUrl = url;
        m_snapshotPending = cache;
    }
    startSnapshotDownload();
    return false;
}

bool RowPictureFetcher::setFavicon(const QString &url)
{
    if (!is_url(url)) {
        return false;
    }
    if (url == m_faviconDrawnUrl) {
        return true;
    }
    const QString cache = StoragePath::urlSnapshotPath(url) + QStringLiteral(".ico");
    if (QFile::exists(cache)) {
        const QPixmap icon(cache);
        if (!icon.isNull()) {
            m_favicon->setPixmap(icon);
            m_faviconDrawnUrl = url;
            return true;
        }
        // A cached file that is no picture is fetched again.
        QFile::remove(cache);
    }
    if (!m_faviconPending.isEmpty() && m_faviconCallId != -1) {
        return false;
    }
    if (siteIcons().givenUp.contains(url)) {
        return false;
    }
    if (m_faviconPending.isEmpty()) {
        m_faviconUrl = url;
        m_faviconPending = cache;
    }
    const auto running = siteIcons().inFlight.find(m_faviconUrl);
    if (running != siteIcons().inFlight.end()) {
        // Another row fetches this icon already: its notices are this row's too.
        joinSharedFavicon();
        return false;
    }
    startFaviconDownload();
    return false;
}

void RowPictureFetcher::joinSharedFavicon()
{
    SharedIcon &shared = siteIcons().inFlight[m_faviconUrl];
    m_faviconCallId = shared.callId;
    if (!shared.rows.contains(this)) {
        shared.rows.append(this);
    }
    if (!m_timer->isActive()) {
        m_timer->start(2000);
    }
}

void RowPictureFetcher::leaveSharedFavicon()
{
    const auto shared = siteIcons().inFlight.find(m_faviconUrl);
    if (m_faviconUrl.isEmpty() || shared == siteIcons().inFlight.end()) {
        return;
    }
    // Also when this row has not yet followed a download started again after a failure: it waits for that one too.
    shared->rows.removeAll(this);
    if (!shared->rows.isEmpty() || shared->callId <= 0) {
        return;
    }
    // No row waits for it any more: were it left running, its failure would reach no one and every later row of
    // the site would wait on it for good. Cancelled, the next row asks again (into the same cache file, so never
    // while this one still writes there).
    const int callId = shared->callId;
    siteIcons().inFlight.erase(shared);
    if (m_engine) {
        m_engine->CancelDownoad(callId);
    }
}

void RowPictureFetcher::giveUpFavicon()
{
    const auto shared = siteIcons().inFlight.constFind(m_faviconUrl);
    if (shared != siteIcons().inFlight.constEnd() && (shared->callId == m_faviconCallId || shared->callId <= 0)) {
        siteIcons().inFlight.erase(shared);
    }
    siteIcons().givenUp.insert(m_faviconUrl);
    m_faviconCallId = -1;
    m_faviconPending.clear();
}

void RowPictureFetcher::forgetSiteIcons()
{
    siteIcons() = SiteIcons();
}

void RowPictureFetcher::reset()
{
    leaveSharedFavicon();
    m_timer->stop();
    m_snapshotCallId = -1;
    m_faviconCallId = -1;
    m_snapshotUrl.clear();
    m_snapshotPending.clear();
    m_snapshotShown.clear();
    m_faviconUrl.clear();
    m_faviconPending.clear();
    m_faviconShown.clear();
    m_faviconDrawnUrl.clear();
    m_snapshotRetries = 0;
}

bool RowPictureFetcher::isTimerActive() const
{
    return m_timer->isActive();
}

void RowPictureFetcher::startSnapshotDownload()
{
    if (!m_timer->isActive()) {
        m_timer->start(2000);
    }
    m_snapshotCallId = Brelvox::Instance()->DownloadFile(m_snapshotUrl, m_snapshotPending, QString(), false, 0, 0);
}

void RowPictureFetcher::startFaviconDownload()
{
    if (!m_timer->isActive()) {
        m_timer->start(2000);
    }
    m_faviconCallId = Brelvox::Instance()->DownloadFile(
        m_faviconUrl, m_faviconPending, QString(), false, 0, m_rules.faviconThreadIndex);
    if (m_faviconCallId > 0) {
        SharedIcon &shared = siteIcons().inFlight[m_faviconUrl];
        shared.callId = m_faviconCallId;
        if (!shared.rows.contains(this)) {
            shared.rows.append(this);
        }
    }
}

void RowPictureFetcher::retry(bool thumbnail)
{
    // A refused or failed picture is asked for again a few times, then the placeholder stays.
    if (thumbnail) {
        m_snapshotCallId = -1;
        if (m_snapshotPending.isEmpty() || m_snapshotRetries >= kRetries) {
            return;
        }
        ++m_snapshotRetries;
        startSnapshotDownload();
    } else {
        if (m_faviconPending.isEmpty()) {
            m_faviconCallId = -1;
            return;
        }
        // The first row of the site to hear the failure asks again for every row; the others follow its download.
        // A row whose download nobody else waits for (its starter has gone) asks again itself.
        const auto shared = siteIcons().inFlight.find(m_faviconUrl);
        if (shared != siteIcons().inFlight.end() && shared->callId != m_faviconCallId) {
            joinSharedFavicon();
            return;
        }
        if (siteIcons().givenUp.contains(m_faviconUrl)) {
            m_faviconCallId = -1;
            m_faviconPending.clear();
            return;
        }
        SharedIcon &entry = siteIcons().inFlight[m_faviconUrl];
        if (entry.retries >= kRetries) {
            giveUpFavicon();
            return;
        }
        ++entry.retries;
        entry.callId = -1;
        startFaviconDownload();
        if (m_faviconCallId <= 0) {
            giveUpFavicon();
        }
    }
}

void RowPictureFetcher::onDownloadDone(int callbackId, int threadIdx)
{
    if (callbackId != -1 && callbackId == m_faviconCallId) {
        const auto shared = siteIcons().inFlight.constFind(m_faviconUrl);
        if (shared != siteIcons().inFlight.constEnd() && shared->callId == callbackId) {
            siteIcons().inFlight.erase(shared);
        }
    }
    if (threadIdx != -1 || callbackId == -1) {
        return;
    }
    if (callbackId == m_snapshotCallId) {
        showSnapshot(QImage(m_snapshotPending));
        m_snapshotShown = m_snapshotPending;
        m_snapshotPending.clear();
        m_snapshotCallId = -1;
    } else if (callbackId == m_faviconCallId) {
        const QPixmap icon(m_faviconPending);
        if (!icon.isNull()) {
            m_favicon->setPixmap(icon);
            m_faviconDrawnUrl = m_faviconUrl;
        } else {
            // What came is no picture (an error page): the placeholder stays and the icon is not asked again.
            siteIcons().givenUp.insert(m_faviconUrl);
        }
        m_faviconShown = m_faviconPending;
        m_faviconPending.clear();
        m_faviconCallId = -1;
    }
}

void RowPictureFetcher::onDownloadBegin(int callbackId, int httpCode, qint64 totoalSize, bool isHttpLive)
{
    Q_UNUSED(totoalSize)
    // A picture's transfer says nothing about whether the row's item is live.
    Q_UNUSED(isHttpLive)
    if (httpCode == 200 || callbackId == -1) {
        return;
    }
    if (callbackId == m_faviconCallId && httpCode > 399) {
        // A site that refuses its icon refuses it again: one answer is enough for every row of the site.
        giveUpFavicon();
        return;
    }
    if (!m_rules.retryEveryRefusal && httpCode > 399) {
        return;
    }
    if (callbackId == m_snapshotCallId) {
        retry(true);
    } else if (callbackId == m_faviconCallId) {
        retry(false);
    }
}

void RowPictureFetcher::onSDownloadOperateState(int callbackId, int operatecode)
{
    if (operatecode != PROGRESS_FAILED || callbackId == -1) {
        return;
    }
    if (callbackId == m_snapshotCallId) {
        retry(true);
    } else if (callbackId == m_faviconCallId) {
        retry(false);
    }
}

void RowPictureFetcher::onTimerShowTimeout()
{
    Redraws &redraws = *m_rules.redraws;
    if (!m_snapshotShown.isEmpty()) {
        showSnapshot(QImage(m_snapshotShown));
        ++redraws.snapshot;
    }
    if (!m_faviconShown.isEmpty()) {
        m_favicon->setPixmap(QPixmap(m_faviconShown));
        ++redraws.favicon;
    }
    if (redraws.snapshot >= 4 && redraws.favicon >= 4) {
        m_timer->stop();
    }
}
