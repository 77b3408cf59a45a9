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

#include <algorithm>

// The one owner of the site icon downloads. Rows of a site share one download per icon; the owner alone hears the
// engine's reports of these downloads, each once, on the GUI thread, and serves every row in the icon's list when it
// handles one. A row joins that list on the GUI thread too, so it is either in the list when a report is handled, or
// comes after the download's entry has been ended or asked again: no report can pass a waiting row by.
//
// Made with the engine, as its child, and gone with it: call ids are the engine's.
class SiteIconDownloads final : public QObject
{
public:
    // The owner for `engine`; made when `make` is set and there is none. Null without an engine.
    static SiteIconDownloads *of(Brelvox *engine, bool make);

    bool isGivenUp(const QString &url) const { return m_givenUp.contains(url); }
    // Adds the row to those that wait for the icon, starting its download when none runs; false when the engine
    // refused to start it (the row is not added).
    bool wait(RowPictureFetcher *row, const QString &url, const QString &cache, int quality);
    // Takes the row off the icon's list; a download no row waits for any more is cancelled: were it left running,
    // its failure would reach no one. Cancelled, the next row asks again (into the same cache file; the engine starts
    // that download once the cancelled one's files are gone).
    void leave(RowPictureFetcher *row, const QString &url);
    int callIdFor(const RowPictureFetcher *row, const QString &url) const;
    // Forgets the running and given-up icons (the call ids the engine gave stay known).
    void forget();

private:
    struct Download {
        int callId = -1;
        int retries = 0; // how often it was started again after a failure
        int quality = 0;
        QString cache;
        QList<RowPictureFetcher *> rows;
    };

    explicit SiteIconDownloads(Brelvox *engine);

    int start(const QString &url, const Download &download);
    void onBegin(int callId, int httpCode);
    void onState(int callId, int state);
    void onDone(int callId, int threadIdx);
    void askAgain(const QString &url);
    // Ends the icon's download and every row's wait; an icon that is not drawn is not asked again in this run.
    void end(const QString &url, const QPixmap &icon);

    Brelvox *m_engine;
    QHash<QString, Download> m_downloads; // icon URL -> its running download
    QHash<int, QString> m_urls; // call id of a running download -> its icon URL
    QSet<QString> m_givenUp;
    QSet<int> m_callIds; // every call id the engine gave for an icon
};

SiteIconDownloads::SiteIconDownloads(Brelvox *engine)
    : QObject(engine)
    , m_engine(engine)
{
    connect(engine, &Brelvox::sDownloadBegin, this, [this](int callId, int httpCode) { onBegin(callId, httpCode); });
    connect(engine, &Brelvox::sDownloadOperateState, this, [this](int callId, int state) { onState(callId, state); });
    connect(engine, &Brelvox::sDownloadDone, this, [this](int callId, int threadIdx) { onDone(callId, threadIdx); });
}

SiteIconDownloads *SiteIconDownloads::of(Brelvox *engine, bool make)
{
    static QPointer<SiteIconDownloads> owner;
    if (owner && owner->m_engine == engine) {
        return owner;
    }
    if (!make || !engine) {
        return nullptr;
    }
    owner = new SiteIconDownloads(engine);
    return owner;
}

bool SiteIconDownloads::wait(RowPictureFetcher *row, const QString &url, const QString &cache, int quality)
{
    auto running = m_downloads.find(url);
    if (running == m_downloads.end()) {
        Download download;
        download.quality = quality;
        download.cache = cache;
        download.callId = start(url, download);
        if (download.callId <= 0) {
            return false;
        }
        m_urls.insert(download.callId, url);
        running = m_downloads.insert(url, download);
    }
    if (!running->rows.contains(row)) {
        running->rows.append(row);
    }
    return true;
}

int SiteIconDownloads::start(const QString &url, const Download &download)
{
    int callId = m_engine->DownloadFile(url, download.cache, QString(), false, 0, download.quality);
    // Asked to share a running download of the URL, the engine answers with the call id it gave that URL first, even
    // once that download has ended. An ended download reports nothing any more: the icon is asked for anew.
    if (callId > 0 && m_callIds.contains(callId) && download.quality != 0) {
        callId = m_engine->DownloadFile(url, download.cache, QString(), false, 0, 0);
    }
    if (callId > 0) {
        m_callIds.insert(callId);
    }
    return callId;
}

void SiteIconDownloads::leave(RowPictureFetcher *row, const QString &url)
{
    const auto running = m_downloads.find(url);
    if (url.isEmpty() || running == m_downloads.end()) {
        return;
    }
    running->rows.removeAll(row);
    if (!running->rows.isEmpty()) {
        return;
    }
    const int callId = running->callId;
    m_urls.remove(callId);
    m_downloads.erase(running);
    m_engine->CancelDownoad(callId);
}

int SiteIconDownloads::callIdFor(const RowPictureFetcher *row, const QString &url) const
{
    const auto running = m_downloads.constFind(url);
    if (running == m_downloads.constEnd()
        || std::find(running->rows.cbegin(), running->rows.cend(), row) == running->rows.cend()) {
        return -1;
    }
    return running->callId;
}

void SiteIconDownloads::forget()
{
    m_downloads.clear();
    m_urls.clear();
    m_givenUp.clear();
}

void SiteIconDownloads::onBegin(int callId, int httpCode)
{
    const QString url = m_urls.value(callId);
    if (httpCode == 200 || url.isEmpty()) {
        return;
    }
    if (httpCode > 399) {
        // A site that refuses its icon refuses it again: one answer is enough for every row of the site.
        end(url, QPixmap());
        return;
    }
    askAgain(url);
}

void SiteIconDownloads::onState(int callId, int state)
{
    const QString url = m_urls.value(callId);
    if (state != PROGRESS_FAILED || url.isEmpty()) {
        return;
    }
    askAgain(url);
}

void SiteIconDownloads::onDone(int callId, int threadIdx)
{
    const QString url = m_urls.value(callId);
    if (threadIdx != -1 || url.isEmpty()) {
        return;
    }
    // What came may be no picture (an error page): then the placeholder stays and the icon is not asked again.
    end(url, QPixmap(m_downloads.value(url).cache));
}

void SiteIconDownloads::askAgain(const QString &url)
{
    Download &download = m_downloads[url];
    m_urls.remove(download.callId);
    if (download.retries >= RowPictureFetcher::kRetries) {
        end(url, QPixmap());
        return;
    }
    ++download.retries;
    download.callId = start(url, download);
    if (download.callId <= 0) {
        end(url, QPixmap());
        return;
    }
    m_urls.insert(download.callId, url);
}

void SiteIconDownloads::end(const QString &url, const QPixmap &icon)
{
    const Download download = m_downloads.take(url);
    m_urls.remove(download.callId);
    if (icon.isNull()) {
        m_givenUp.insert(url);
    }
    for (RowPictureFetcher *row : download.rows) {
        row->faviconEnded(icon);
    }
}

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
    SiteIconDownloads::of(engine, true);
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
    SiteIconDownloads *icons = SiteIconDownloads::of(m_engine, false);
    if (!icons || (!m_faviconPending.isEmpty() && icons->callIdFor(this, m_faviconUrl) != -1)
        || icons->isGivenUp(url)) {
        return false;
    }
    if (m_faviconPending.isEmpty()) {
        m_faviconUrl = url;
        m_faviconPending = cache;
    }
    if (!m_timer->isActive()) {
        m_timer->start(2000);
    }
    // Joins the rows that wait for the icon already, or starts its download.
    icons->wait(this, m_faviconUrl, m_faviconPending, m_rules.faviconThreadIndex);
    return false;
}

int RowPictureFetcher::faviconCallId() const
{
    const SiteIconDownloads *icons = SiteIconDownloads::of(m_engine, false);
    return icons ? icons->callIdFor(this, m_faviconUrl) : -1;
}

void RowPictureFetcher::leaveSharedFavicon()
{
    if (SiteIconDownloads *icons = SiteIconDownloads::of(m_engine, false)) {
        icons->leave(this, m_faviconUrl);
    }
}

void RowPictureFetcher::faviconEnded(const QPixmap &icon)
{
    if (!icon.isNull()) {
        m_favicon->setPixmap(icon);
        m_faviconDrawnUrl = m_faviconUrl;
        m_faviconShown = m_faviconPending;
    }
    m_faviconPending.clear();
}

void RowPictureFetcher::forgetSiteIcons()
{
    if (SiteIconDownloads *icons = SiteIconDownloads::of(Brelvox::Instance(), false)) {
        icons->forget();
    }
}

void RowPictureFetcher::reset()
{
    leaveSharedFavicon();
    m_timer->stop();
    m_snapshotCallId = -1;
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

void RowPictureFetcher::retry()
{
    // A refused or failed thumbnail is asked for again a few times, then the placeholder stays.
    m_snapshotCallId = -1;
    if (m_snapshotPending.isEmpty() || m_snapshotRetries >= kRetries) {
        return;
    }
    ++m_snapshotRetries;
    startSnapshotDownload();
}

void RowPictureFetcher::onDownloadDone(int callbackId, int threadIdx)
{
    if (threadIdx != -1 || callbackId == -1 || callbackId != m_snapshotCallId) {
        return;
    }
    showSnapshot(QImage(m_snapshotPending));
    m_snapshotShown = m_snapshotPending;
    m_snapshotPending.clear();
    m_snapshotCallId = -1;
}

void RowPictureFetcher::onDownloadBegin(int callbackId, int httpCode, qint64 totoalSize, bool isHttpLive)
{
    Q_UNUSED(totoalSize)
    // A picture's transfer says nothing about whether the row's item is live.
    Q_UNUSED(isHttpLive)
    if (httpCode == 200 || callbackId == -1 || callbackId != m_snapshotCallId) {
        return;
    }
    if (!m_rules.retryEveryRefusal && httpCode > 399) {
        return;
    }
    retry();
}

void RowPictureFetcher::onSDownloadOperateState(int callbackId, int operatecode)
{
    if (operatecode != PROGRESS_FAILED || callbackId == -1 || callbackId != m_snapshotCallId) {
        return;
    }
    retry();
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
