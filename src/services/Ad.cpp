/*
 * Turns the advertisement feed, a JSON array of items, into one AdItem per slot and makes each
 * slot ready once its picture is on disk. A feed comes either from the settings, read in the
 * constructor, or from getHttpAdData; onNetworkAdFinished checks the answer, retries after a
 * doubling delay on failure and stores the feed on success. useAdData validates every item before
 * it replaces the slot map. Pictures go through downloadPicture (cache check), fetchPicture (one
 * download per file, other records wait) and then onPictureFinished or pictureFailed. makeReady is
 * the one place that publishes a record and emits sAdInfoUpdate.
 */
#include "services/Ad.h"

#include "common/JsonHelpers.h"
#include "common/LinkHelpers.h"
#include "common/ServiceUrl.h"
#include "common/SystemHelpers.h"
#include "config/AppUrl.h"
#include "config/EditionSettings.h"
#include "config/StoragePath.h"
#include "data/Config.h"
#include "services/ServicesLog.h"

#include <QFileInfo>
#include <QImage>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLoggingCategory>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSaveFile>
#include <QUrl>

namespace
{

bool isWebLink(const QString &text)
{
    const QUrl url(text);
    const QString scheme = url.scheme().toLower();
    return url.isValid() && !url.host().isEmpty()
        && (scheme == QLatin1String("http") || scheme == QLatin1String("https"));
}

// "match-parent" and text that is not a number both give 0, which a view treats as filling up to
// the far edge; "320" gives 320.
int sizeFromFeed(const QString &text)
{
    if (text == QLatin1String("match-parent")) {
        return 0;
    }
    return text.toInt(); // 0 when not a number
}

// Any word other than the three below, including an empty or misspelled one, falls back to
// LeftTop.
int positionFromFeed(const QString &direction)
{
    if (direction == QLatin1String("LeftBottom")) {
        return AdItem::LeftBottom;
    }
    if (direction == QLatin1String("RightTop")) {
        return AdItem::RightTop;
    }
    if (direction == QLatin1String("RightBottom")) {
        return AdItem::RightBottom;
    }
    return AdItem::LeftTop;
}

// Any word other than "browse" or "boxdialog" falls back to Explorer.
int clickTypeFromFeed(const QString &type)
{
    if (type == QLatin1String("browse")) {
        return AdItem::Browse;
    }
    if (type == QLatin1String("boxdialog")) {
        return AdItem::BoxDialog;
    }
    return AdItem::Explorer;
}

// The record of one feed item, or an empty pointer when the item lacks a required key or has one of a wrong type
// (checked in the feed's documented order).
QSharedPointer<AdItem> itemFromFeed(const QJsonValue &value)
{
    const QJsonObject item = value.toObject();
    const QJsonValue broadcastsValue = item.value(QLatin1String("Broadcasts"));
    const QJsonValue rectValue = item.value(QLatin1String("BroadcastRect"));
    if (!broadcastsValue.isArray() || !rectValue.isObject()) {
        return {};
    }
    const QJsonArray broadcasts = broadcastsValue.toArray();
    if (broadcasts.isEmpty() || !broadcasts.first().isObject()) {
        return {};
    }
    const QJsonObject broadcast = broadcasts.first().toObject();
    const QJsonValue behaviorValue = broadcast.value(QLatin1String("Behavior"));
    if (!broadcast.value(QLatin1String("Picture")).isString() || !broadcast.value(QLatin1String("Text")).isString()
        || !behaviorValue.isObject()) {
        return {};
    }
    const QJsonObject behavior = behaviorValue.toObject();
    if (!behavior.value(QLatin1String("ClickType")).isString() || !behavior.value(QLatin1String("Url")).isString()) {
        return {};
    }
    const QJsonObject rect = rectValue.toObject();
    const QJsonValue posValue = rect.value(QLatin1String("Pos"));
    if (!rect.value(QLatin1String("Bar")).isString() || !rect.value(QLatin1String("Width")).isString()
        || !rect.value(QLatin1String("Height")).isString() || !posValue.isObject()) {
        return {};
    }
    const QJsonObject pos = posValue.toObject();
    const QJsonValue pointValue = pos.value(QLatin1String("Point"));
    if (!pos.value(QLatin1String("Direction")).isString() || !pointValue.isObject()) {
        return {};
    }
    const QJsonObject point = pointValue.toObject();
    if (!point.value(QLatin1String("X")).isDouble() || !point.value(QLatin1String("Y")).isDouble()) {
        return {};
    }

    // All required keys have been type-checked by this point, so the reads below cannot fail. Only
    // the first entry of "Broadcasts" is used.
    auto record = QSharedPointer<AdItem>::create();
    record->bar = rect.value(QLatin1String("Bar")).toString();
    record->pos = positionFromFeed(pos.value(QLatin1String("Direction")).toString());
    // Truncated toward zero, as the feed's offsets may be fractional.
    record->x = static_cast<int>(point.value(QLatin1String("X")).toDouble());
    record->y = static_cast<int>(point.value(QLatin1String("Y")).toDouble());
    record->width = sizeFromFeed(rect.value(QLatin1String("Width")).toString());
    record->height = sizeFromFeed(rect.value(QLatin1String("Height")).toString());
    record->picture = broadcast.value(QLatin1String("Picture")).toString();
    record->text = broadcast.value(QLatin1String("Text")).toString();
    record->clickType = clickTypeFromFeed(behavior.value(QLatin1String("ClickType")).toString());
    // Click targets come from outside: only web links are kept, whatever a view does with them.
    const QString url = behavior.value(QLatin1String("Url")).toString();
    record->url = isWebLink(url) ? url : QString();
    // The banner fields are read only when the key is present; bannerText is the entry of
    // "allBannerUrlText" named by the interface language, and is empty when that language is
    // missing.
    if (broadcast.contains(QLatin1String("showBanner"))) {
        record->showBanner = broadcast.value(QLatin1String("showBanner")).toBool();
        const QString bannerUrl = broadcast.value(QLatin1String("bannerUrl")).toString();
        record->bannerUrl = isWebLink(bannerUrl) ? bannerUrl : QString();
        record->bannerText = broadcast.value(QLatin1String("allBannerUrlText"))
                                 .toObject()
                                 .value(AppUrl::Instance()->getLang())
                                 .toString();
        record->newProductBannerUrl = broadcast.value(QLatin1String("newProductBannerUrl")).toString();
    }
    return record;
}

// The URL without its query, for the log.
QString withoutQuery(const QUrl &url)
{
    return url.toString(QUrl::RemoveQuery | QUrl::RemoveUserInfo);
}

} // namespace

Ad *Ad::s_instance = nullptr;

// Aborts the process through qFatal rather than returning null. Code that can run during shutdown
// uses existing() instead.
Ad *Ad::Instance()
{
    if (!s_instance) {
        qFatal("Ad::Instance() called before start-up made it (or after it was freed)");
    }
    return s_instance;
}

Ad *Ad::existing()
{
    return s_instance;
}

// A second call keeps the first object.
void Ad::createInstance()
{
    if (!s_instance) {
        s_instance = new Ad;
    }
}

void Ad::KillInstance()
{
    if (!s_instance) {
        return;
    }
    qCDebug(lcServices) << "advertisement feed released";
    delete s_instance;
    s_instance = nullptr;
}

// The finished signal fires for every reply of the manager, picture downloads included;
// onNetworkAdFinished separates the feed reply from them. The stored feed is applied only when it
// parses as a JSON array, and if any item is invalid useAdData leaves the slots empty.
Ad::Ad()
    : QObject(nullptr)
{
    connect(&m_network, &QNetworkAccessManager::finished, this, &Ad::onNetworkAdFinished);
    m_feedRetry.setSingleShot(true);
    connect(&m_feedRetry, &QTimer::timeout, this, &Ad::getHttpAdData);

    // The last feed, so the slots fill before the network answers.
    const QString stored = Config::Instance()->getAdData();
    QJsonArray feed;
    if (!stored.isEmpty() && parse_json_array(stored, &feed) == 0) {
        m_feedArray = feed;
        useAdData(feed);
    }
}

Ad::~Ad()
{
    // Requests still running go with the manager; their answers (abort() answers at once) must not reach a
    // half-destroyed object.
    m_network.disconnect(this);
    for (const QPointer<QNetworkReply> &reply : qAsConst(m_pictureDownloads)) {
        if (reply) {
            reply->disconnect(this);
            reply->abort();
        }
    }
    if (m_feedReply) {
        m_feedReply->abort();
    }
}

// Also resets the next feed delay, so a retry already counted up starts again from firstFeedMs.
void Ad::setRetryDelays(int firstFeedMs, int maxFeedMs, int firstPictureMs)
{
    m_firstFeedRetryMs = firstFeedMs;
    m_maxFeedRetryMs = maxFeedMs;
    m_nextFeedRetryMs = firstFeedMs;
    m_firstPictureRetryMs = firstPictureMs;
}

// Each value is percent-encoded on its own, so a space or "&" inside a name cannot split the
// query.
QString Ad::adUrlData() const
{
    const auto encoded = [](const QString &value) { return QString::fromLatin1(QUrl::toPercentEncoding(value)); };
    AppUrl *urls = AppUrl::Instance();
    return QStringLiteral("product=%1&platform=%2&lang=%3")
        .arg(encoded(urls->argProductName()), encoded(urls->argPlatformName()), encoded(StoragePath::lan(QString())));
}

// The checks run in order: a malformed address, an unconfigured backend, and an address
// ServiceUrl::isAllowed refuses each return without a request. Only after them does a running
// request make this call a no-op.
void Ad::getHttpAdData()
{
    const QString address = AppUrl::Instance()->getAdvertisement() + QLatin1Char('?') + adUrlData();
    const QUrl url(address, QUrl::StrictMode);
    qCDebug(lcServices) << "adUrl =" << withoutQuery(url);
    if (!url.isValid() || !is_url(address)) {
        return;
    }
    if (!EditionSettings::isRealServiceUrl(url)) {
        qCDebug(lcServices) << "no advertisement feed configured";
        return;
    }
    if (!ServiceUrl::isAllowed(url)) {
        qCWarning(lcServices) << "advertisement feed refused: not https";
        return;
    }
    if (m_feedReply) {
        return; // one request at a time; its answer serves this call too
    }
    // Not while a picture is on its way: that download would never finish.
    ServiceUrl::clearCachesWhenIdle(&m_network);
    QNetworkRequest request(url);
    request.setTransferTimeout(kTransferTimeoutMs);
    m_feedReply = m_network.get(request);
}

// A retry that is already pending is kept, so several failures in a row schedule one request. The
// delay doubles after each use and stops at the maximum: 3000, 6000, 12000, and so on up to 192000
// ms, then 300000 ms for every later retry.
void Ad::scheduleFeedRetry()
{
    if (m_feedRetry.isActive()) {
        return;
    }
    m_feedRetry.start(m_nextFeedRetryMs);
    qCDebug(lcServices) << "advertisement feed asked again in" << m_nextFeedRetryMs << "ms";
    m_nextFeedRetryMs = qMin(m_nextFeedRetryMs * 2, m_maxFeedRetryMs);
}

// A network error, an empty body, a body that is not a JSON object, a missing data array and an
// invalid item are all retried. A code other than the success code is not retried. feedReceived is
// set as soon as the code matches, even when the data that follows is then rejected.
void Ad::onNetworkAdFinished(QNetworkReply *reply)
{
    reply->deleteLater();
    if (reply != m_feedReply) {
        return; // a picture download: handled by its own connection
    }
    m_feedReply = nullptr;
    if (reply->error() != QNetworkReply::NoError) {
        qCDebug(lcServices) << "advertisement feed failed: network error" << reply->error();
        scheduleFeedRetry();
        return;
    }
    const QByteArray body = reply->readAll().trimmed();
    if (body.isEmpty()) {
        scheduleFeedRetry();
        return;
    }
    qCDebug(lcServices) << "[Json]:" << body.size() << "bytes";
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(body, &error);
    if (error.error != QJsonParseError::NoError || !document.isObject()) {
        qCDebug(lcServices) << "advertisement feed is not a JSON object";
        scheduleFeedRetry();
        return;
    }
    const QJsonObject envelope = document.object();
    const QJsonObject code = envelope.value(QLatin1String("code")).toObject();
    if (code.value(QLatin1String("error")).toString() != QLatin1String("00000")) {
        // The backend refused: asked again at the next start only.
        qCDebug(lcServices) << "advertisement feed refused with code" << code.value(QLatin1String("error")).toString();
        return;
    }
    feedReceived = true;
    const QJsonValue data = envelope.value(QLatin1String("data"));
    if (!data.isArray()) {
        scheduleFeedRetry();
        return;
    }
    const QJsonArray feed = data.toArray();
    // An invalid feed is neither used nor kept, so the next start does not stop at it again.
    if (!useAdData(feed)) {
        qCDebug(lcServices) << "advertisement feed has an invalid item";
        scheduleFeedRetry();
        return;
    }
    // On success the backoff starts again from the first delay. The feed is written as indented
    // text, the same form the comparison uses, so the settings are rewritten only when the feed
    // changed.
    m_nextFeedRetryMs = m_firstFeedRetryMs;
    m_feedArray = feed;
    const QString text = QString::fromUtf8(QJsonDocument(feed).toJson(QJsonDocument::Indented));
    Config *config = Config::Instance();
    if (text != config->getAdData()) {
        config->setAdData(text);
    }
}

// With no valid feed yet, m_feedArray is empty, so the slot map is emptied and nothing is fetched.
void Ad::reloadData()
{
    useAdData(m_feedArray);
}

// Validation and building happen in one pass, and the result goes into m_itemsBySlot only after
// every item passed. m_readyItems is not cleared here, so a slot absent from the new feed keeps
// the record it had. A record with a banner is made ready at once; the rest wait for their
// picture.
bool Ad::useAdData(const QJsonArray &feed)
{
    QMap<QString, QSharedPointer<AdItem>> items;
    for (const QJsonValue &value : feed) {
        const QSharedPointer<AdItem> record = itemFromFeed(value);
        if (!record) {
            return false;
        }
        // The first item of a slot wins.
        if (!items.contains(record->bar)) {
            items.insert(record->bar, record);
        }
    }
    m_itemsBySlot = items;
    for (const QSharedPointer<AdItem> &record : qAsConst(items)) {
        downloadPicture(record);
        if (record->showBanner || !record->newProductBannerUrl.isEmpty()) {
            makeReady(record);
        }
    }
    return true;
}

// Reads only the ready records: a slot whose picture is still downloading returns an empty
// pointer.
QSharedPointer<AdItem> Ad::getAdByType(const QString &slot) const
{
    return m_readyItems.value(slot);
}

void Ad::setReadyItem(const QSharedPointer<AdItem> &item)
{
    if (!item) {
        return;
    }
    makeReady(item);
}

// Replaces whatever record the slot held and emits once per call, even when the same record is
// made ready again.
void Ad::makeReady(const QSharedPointer<AdItem> &item)
{
    m_readyItems.insert(item->bar, item);
    emit sAdInfoUpdate();
}

// The picture address is the new-product banner when one is set, otherwise the plain picture. The
// field that held the address is overwritten with the local path before any download starts, so a
// later rebuild from the feed starts again from the address.
void Ad::downloadPicture(const QSharedPointer<AdItem> &item)
{
    const bool newProduct = !item->newProductBannerUrl.isEmpty();
    const QString pictureUrl = newProduct ? item->newProductBannerUrl : item->picture;
    qCDebug(lcServices) << "picture:" << withoutQuery(QUrl(pictureUrl));
    if (!is_url(pictureUrl)) {
        return;
    }
    const QString path = StoragePath::urlSnapshotPath(pictureUrl);
    if (newProduct) {
        item->newProductBannerUrl = path;
    } else {
        item->picturePath = path;
    }
    // A cached copy serves only when it decodes: a broken or foreign file is fetched again.
    if (QFileInfo::exists(path) && !QImage(path).isNull()) {
        // The record the slot holds now is made ready, falling back to the given record when the
        // slot has none.
        const QSharedPointer<AdItem> current = m_itemsBySlot.value(item->bar);
        makeReady(current ? current : item);
        return;
    }
    fetchPicture(item, pictureUrl, path);
}

// Waiters are checked before the attempt limit, so joining a running download never uses up an
// attempt. Each waiter takes the callbackId of the first record waiting on that file.
void Ad::fetchPicture(const QSharedPointer<AdItem> &item, const QString &pictureUrl, const QString &path)
{
    const QUrl url(pictureUrl);
    if (!ServiceUrl::isAllowed(url)) {
        qCWarning(lcServices) << "advert picture refused: not https";
        return;
    }
    // Two downloads must never write one file: a record that asks for a picture already on its way (another slot
    // showing it, or a rebuild of the same slot) waits for that download, which makes every waiter ready in turn.
    if (m_pictureDownloads.value(path)) {
        QList<QSharedPointer<AdItem>> &waiters = m_pictureWaiters[path];
        item->callbackId = waiters.isEmpty() ? -1 : waiters.first()->callbackId;
        waiters.append(item);
        return;
    }
    if (m_pictureAttempts.value(pictureUrl) >= kMaxPictureAttempts) {
        return; // given up for this run
    }
    // The attempt is counted per address before the request goes out; pictureFailed reads this
    // count to choose its delay and to stop.
    ++m_pictureAttempts[pictureUrl];
    QNetworkRequest request(url);
    request.setTransferTimeout(kTransferTimeoutMs);
    QNetworkReply *reply = m_network.get(request);
    item->callbackId = ++m_lastDownloadId;
    m_pictureDownloads.insert(path, reply);
    m_pictureWaiters.insert(path, {item});
    // The size guard runs as bytes arrive, so an oversized picture is stopped without reading it
    // whole. The abort then finishes the reply with an error, which goes down the retry path.
    connect(reply, &QNetworkReply::downloadProgress, reply, [reply](qint64 received, qint64) {
        if (received > kMaxPictureBytes) {
            reply->abort();
        }
    });
    connect(reply, &QNetworkReply::finished, this, [this, reply, pictureUrl, path] {
        onPictureFinished(reply, pictureUrl, path);
    });
}

// A reply that is no longer the registered download for this file is only freed. All waiters are
// taken out before the outcome is known, and their callbackId is cleared, so a retry can register
// them afresh.
void Ad::onPictureFinished(QNetworkReply *reply, const QString &pictureUrl, const QString &path)
{
    reply->deleteLater();
    if (m_pictureDownloads.value(path) != reply) {
        return;
    }
    m_pictureDownloads.remove(path);
    const QList<QSharedPointer<AdItem>> items = m_pictureWaiters.take(path);
    for (const QSharedPointer<AdItem> &item : items) {
        item->callbackId = -1;
    }
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (reply->error() != QNetworkReply::NoError || status < 200 || status > 299) {
        pictureFailed(items, pictureUrl, path, "download failed");
        return;
    }
    // The bytes must decode as an image before anything is written, so a page of HTML with a 200
    // status never enters the cache.
    const QByteArray bytes = reply->readAll();
    if (QImage::fromData(bytes).isNull()) {
        pictureFailed(items, pictureUrl, path, "not a picture");
        return;
    }
    // QSaveFile writes to a temporary file and replaces the path only on commit, so a failed write
    // leaves any earlier copy in place.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !commitWhole(file)) {
        pictureFailed(items, pictureUrl, path, "not written");
        return;
    }
    // Success clears the count, so a later rebuild may try this address again from zero.
    m_pictureAttempts.remove(pictureUrl);
    // In the order they asked, so a slot ends with its latest record.
    for (const QSharedPointer<AdItem> &item : items) {
        makeReady(item);
    }
}

// The delay doubles with each attempt already made: with a first delay of 1000 ms, attempt 1 waits
// 1000 ms and attempt 2 waits 2000 ms, and after attempt 3 the picture is given up. On retry the
// first record starts a new download and the others join it as waiters.
void Ad::pictureFailed(
    const QList<QSharedPointer<AdItem>> &items, const QString &pictureUrl, const QString &path, const char *reason)
{
    const int attempts = m_pictureAttempts.value(pictureUrl);
    if (attempts >= kMaxPictureAttempts) {
        qCDebug(lcServices) << "advert picture given up:" << reason;
        return;
    }
    const int delay = m_firstPictureRetryMs << (attempts - 1);
    qCDebug(lcServices) << "advert picture" << reason << "- asked again in" << delay << "ms";
    QTimer::singleShot(delay, this, [this, items, pictureUrl, path] {
        for (const QSharedPointer<AdItem> &item : items) {
            fetchPicture(item, pictureUrl, path);
        }
    });
}
