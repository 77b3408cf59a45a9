/*
 * Builds search addresses for keywords and for pasted links, sends them through Brelvox and passes
 * the answers on with sSearchResult; it also fetches result thumbnails on a picture thread of its
 * own. Each site has at most one open search record (link, keyword flag, request id) in m_records,
 * guarded by m_recordLock. A new search for a site replaces that site's record, and an identical
 * link is refused unless forced. An answer is passed on only when its site and request id match
 * the open record. Pictures wait in m_imageQueue under m_imageLock, and each queued call on the
 * picture thread handles one of them. Downloads are filed by call id, and those refused at their
 * start are queued again up to kMaxPictureTries.
 */
#include "engine/Search.h"

#include "common/JsonHelpers.h"
#include "common/LinkHelpers.h"
#include "common/ProcessObject.h"
#include "common/ServiceUrl.h"
#include "common/SystemHelpers.h"
#include "config/AppInfo.h"
#include "config/AppUrl.h"
#include "config/EditionSettings.h"
#include "config/StoragePath.h"
#include "engine/Brelvox.h"
#include "engine/EngineLog.h"

#include <QDateTime>
#include <QFile>
#include <QJsonObject>
#include <QLoggingCategory>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>
#include <QUrl>

namespace
{
// Appended to matching link searches before they are sent; the link reported through
// getHttpSearchData() does not carry it.
const QString kSearchMark = QStringLiteral("&VellumcrestSearch=1");
const QString kInstagramDomain = QStringLiteral("instagram.com");
const QString kTiktokDomain = QStringLiteral("tiktok.com");

// RFC 3986: everything but letters, digits and "-._~" as %XX of its UTF-8 bytes.
QString encoded(const QString &text)
{
    // "a b&c" becomes "a%20b%26c".
    return QString::fromLatin1(QUrl::toPercentEncoding(text));
}

QString encodedWithPlus(const QString &text)
{
    // Spaces become plus signs while a literal plus stays "%2B": "a+b c" becomes "a%2Bb+c".
    return encoded(text).replace(QLatin1String("%20"), QLatin1String("+"));
}

QString cleaned(const QString &text)
{
    // Whitespace is collapsed, but the result is not percent-encoded.
    return format_search_text(text).simplified();
}

bool isLoginCode(const QString &code)
{
    // The two error codes under which onSearchResult() may hold an answer back for a log-in.
    return code == QLatin1String("10003") || code == QLatin1String("100032");
}
} // namespace

namespace
{
// The single process-wide instance, set and cleared only by createInstance() and
// destroyInstance().
ProcessObject<Search> g_instance("Search");
} // namespace

Search *Search::Instance()
{
    return g_instance.get();
}

void Search::createInstance()
{
    g_instance.set(new Search);
}

void Search::destroyInstance()
{
    delete g_instance.take();
}

Search::Search()
    : QObject(nullptr)
    , m_networkManager(new QNetworkAccessManager(this))
{
    // Registered under its name so that signals carrying a SiteType can pass between threads
    // through queued connections.
    qRegisterMetaType<Search::SiteType>("Search::SiteType");
    const QString appName = AppInfo::Instance()->appName();
    // For these two app names the starting site and search type differ from the members' defaults.
    if (appName == QLatin1String("Pimbly")) {
        m_currentSite = SiteTikTok;
        m_currentSearchType = QStringLiteral("tiktok_videos");
    } else if (appName == QLatin1String("Quadrove")) {
        m_currentSite = SiteAdult;
        m_currentSearchType = QStringLiteral("Pornhub");
    }
    Brelvox *bridge = Brelvox::Instance();
    // The search answers and both picture-download reports come from the same bridge.
    connect(bridge, &Brelvox::sSearchResult, this, &Search::onSearchResult);
    connect(bridge, &Brelvox::sDownloadBegin, this, &Search::onDownloadBegin);
    connect(bridge, &Brelvox::sDownloadDone, this, &Search::onDownloadDone);
}

void Search::setCurrentSearchType(QString searchType)
{
    m_currentSearchType = searchType;
    emit sSearchTypeChange(searchType);
}

// ---- Sending ---------------------------------------------------------------------------------------------------

void Search::beginSearch(const QString &text, Search::SiteType site, QString searchType)
{
    // A new keyword search drops the filters and the open records of any earlier search.
    emit sClearFilter();
    emit sSearchKeyword(text);
    {
        // With every record gone, answers still due for earlier searches match nothing and are
        // dropped.
        std::lock_guard<std::mutex> locker(m_recordLock);
        m_records.clear();
    }
    m_durationIndex = 0;
    m_dateIndex = 0;
    m_filterPath.clear();
    m_currentSearchType = searchType;
    m_currentSite = site;
    searchTextAndSource(text, site, false);
}

void Search::searchTextAndSource(const QString &text, Search::SiteType site, bool isFromFilter)
{
    // An empty text sends nothing, and the last keyword stays.
    if (text.isEmpty()) {
        return;
    }
    const bool isLink = is_url(text);
    QString url;
    if (isLink) {
        url = text;
        if (url.contains(kInstagramDomain)) {
            url += kSearchMark;
        } else if (url.contains(kTiktokDomain) && url.contains(QLatin1String("/@"))
            && url.contains(QLatin1String("/photo"))) {
            url += kSearchMark;
        }
        // The service is told the text as the user pasted it, before the marker and the
        // re-encoding.
        getHttpSearchData(text);
        // Tolerant parsing, then full encoding: a space in the link becomes "%20".
        url = QString::fromUtf8(QUrl(url, QUrl::TolerantMode).toEncoded());
    } else {
        // A keyword becomes the site's search page, with the current filter path for the plain
        // video search.
        url = searchUrl(text, site, m_filterPath);
    }
    m_keyword = text;
    // Only keyword searches are flagged as keyword; a first page is never forced, so the same link
    // as the open search is refused.
    beginSearchUrl(url, false, !isLink, isFromFilter, site, m_currentSearchType, false);
}

QString Search::searchUrl(const QString &text, Search::SiteType site, QString filter)
{
    // Sets the current site and builds its search page from the current search type.
    m_currentSite = site;
    const QString &type = m_currentSearchType;
    switch (site) {
    case SiteYouTube:
        if (type == QLatin1String("Music")) {
            return QStringLiteral("https://music.youtube.com/search?q=") + encodedWithPlus(text);
        }
        if (type == QLatin1String("Shorts")) {
            return QStringLiteral("https://www.youtube.com/results?search_query=") + encodedWithPlus(text)
                + QStringLiteral("&type=Shorts");
        }
        // A filter path is used only for the plain video search, and only when filterSearchUrl()
        // accepts it; otherwise the unfiltered page is built.
        if (!filter.isEmpty()) {
            const QString filtered = filterSearchUrl(QStringLiteral("https://www.youtube.com/"), filter);
            if (!filtered.isEmpty()) {
                return filtered + QStringLiteral("&type=All");
            }
        }
        // Here spaces stay "%20" rather than "+", after collapsing whitespace.
        return QStringLiteral("https://www.youtube.com/results?search_query=") + encoded(text.simplified())
            + QStringLiteral("&type=All");
    case Site4shared:
        return QStringLiteral("https://www.4shared.com/web/q#query=") + cleaned(text) + QStringLiteral("&category=1");
    case SiteArchive:
        return QStringLiteral("https://archive.org/search.php?query=") + cleaned(text);
    case SiteSoundCloud:
        return QStringLiteral("https://soundcloud.com/search/sounds?q=") + cleaned(text);
    case SiteJamendo:
        return QStringLiteral("https://www.jamendo.com/search/tracks?q=") + cleaned(text);
    case SiteTikTok: {
        QString kind;
        if (type == QLatin1String("tiktok_videos")) {
            kind = QStringLiteral("video");
        } else if (type == QLatin1String("tiktok_live")) {
            kind = QStringLiteral("live");
        }
        // The type picks the path: "tiktok_videos" gives "/search/video?q=...", any other type
        // besides "tiktok_live" gives "/search/?q=...", and the current time in milliseconds is
        // added as "&t=".
        return QStringLiteral("https://www.tiktok.com/search/") + kind + QStringLiteral("?q=") + encoded(cleaned(text))
            + QStringLiteral("&t=") + QString::number(QDateTime::currentMSecsSinceEpoch());
    }
    case SiteAdult: {
        // The search type picks one of the listed addresses; any other type gets the last one.
        const QString words = encodedWithPlus(text);
        if (type == QLatin1String("XVideos")) {
            return QStringLiteral("https://www.xvideos.com/?k=") + words;
        }
        if (type == QLatin1String("xHamster")) {
            return QStringLiteral("https://xhamster.com/search/") + words;
        }
        if (type == QLatin1String("XNXX")) {
            return QStringLiteral("https://www.xnxx.com/search/") + words;
        }
        if (type == QLatin1String("YouPorn")) {
            return QStringLiteral("https://www.youporn.com/search/?query=") + words;
        }
        if (type == QLatin1String("RedTube")) {
            return QStringLiteral("https://www.redtube.com/?search=") + words;
        }
        return QStringLiteral("https://www.pornhub.com/video/search?search=") + words;
    }
    case SiteOther:
    case SiteInstagram:
    default:
        // These sites have no keyword search, so the address is empty.
        return QString();
    }
}

QString Search::filterSearchUrl(const QString &siteUrl, const QString &filter)
{
    // The filter address comes from the site's answer: only a path on the site itself is taken, so that an
    // address such as "//other.host/" or "@other.host/" cannot move the next request to another host.
    if (!filter.startsWith(QLatin1Char('/')) || filter.startsWith(QLatin1String("//"))
        || filter.contains(QLatin1Char('@')) || filter.contains(QLatin1Char('\\'))) {
        return QString();
    }
    // For "/results?search_query=a&sp=X" on the site root the result is the same path and query
    // under the site's own scheme and host.
    const QUrl site(siteUrl);
    const QUrl relative(filter, QUrl::StrictMode);
    // Strict parsing refuses malformed input, and a filter carrying its own scheme or host is
    // refused as well.
    if (!relative.isValid() || !relative.scheme().isEmpty() || !relative.host().isEmpty()) {
        return QString();
    }
    const QUrl built = site.resolved(relative);
    if (built.scheme() != site.scheme() || built.host() != site.host()) {
        return QString();
    }
    // Handed out fully encoded, so it can be sent as it stands.
    return built.toString(QUrl::FullyEncoded);
}

void Search::searchBySource(Search::SiteType site)
{
    // Searches the last keyword again on another site, keeping the current filter path.
    searchTextAndSource(m_keyword, site, false);
}

void Search::searchByFilterDurationAndDate(Search::SiteType site, int duration, int date)
{
    // Only stored here; the search itself runs with the current filter path.
    m_durationIndex = duration;
    m_dateIndex = date;
    searchTextAndSource(m_keyword, site, true);
}

void Search::searchByFilter(Search::SiteType site, QString filterUrl)
{
    // Kept until beginSearch() clears it, so later searches of the last keyword use it too.
    m_filterPath = filterUrl;
    searchTextAndSource(m_keyword, site, true);
}

void Search::getHttpSearchData(QString url)
{
    const QString endpoint = AppUrl::Instance()->getOnlineSearch();
    const QString body = QStringLiteral("product=") + AppUrl::Instance()->argProductName() + QStringLiteral("&url=")
        + encoded(url) + QStringLiteral("&system=") + encoded(os_version()) + QStringLiteral("&application=")
        + AppInfo::Instance()->appVersion();
    // The searched link itself stays out of the log.
    qCDebug(lcAppEngine) << "search url is" << endpoint;
    // An invalid or non-link endpoint reports nothing, silently.
    if (!QUrl(endpoint).isValid() || !is_url(endpoint)) {
        return;
    }
    if (!EditionSettings::isRealServiceUrl(QUrl(endpoint)) || !ServiceUrl::isAllowed(QUrl(endpoint))) {
        qCDebug(lcAppEngine) << "searched link not reported: no backend is configured";
        return;
    }
    ServiceUrl::clearCachesWhenIdle(m_networkManager);
    QNetworkRequest request{QUrl(endpoint)};
    // The type Qt would choose for a bare form body, named so it need not guess.
    request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/x-www-form-urlencoded"));
    QNetworkReply *reply = m_networkManager->post(request, body.toUtf8());
    // The reply is only deleted once it finishes; its content is never read.
    connect(reply, &QNetworkReply::finished, reply, &QObject::deleteLater);
}

Search::SiteType Search::siteTypeOf(const QString &url)
{
    // The first entry found anywhere in the link wins, as a substring, so a link that carries a
    // listed name in its path or query takes that name's site.
    static const QList<QPair<QString, SiteType>> domains{
        {QStringLiteral("youtube.com"), SiteYouTube},
        {QStringLiteral("youtu.be"), SiteYouTube},
        {QStringLiteral("music.youtube.com"), SiteYouTube},
        {QStringLiteral("4shared.com"), Site4shared},
        {QStringLiteral("archive.org"), SiteArchive},
        {QStringLiteral("soundcloud.com"), SiteSoundCloud},
        {QStringLiteral("jamendo.com"), SiteJamendo},
        {kInstagramDomain, SiteInstagram},
        {kTiktokDomain, SiteTikTok},
        {QStringLiteral("pornhub.com"), SiteAdult},
        {QStringLiteral("xvideos.com"), SiteAdult},
        {QStringLiteral("xhamster.com"), SiteAdult},
        {QStringLiteral("youporn.com"), SiteAdult},
        {QStringLiteral("redtube.com"), SiteAdult},
        {QStringLiteral("www.xnxx.com"), SiteAdult},
    };
    for (const auto &domain : domains) {
        if (url.contains(domain.first)) {
            return domain.second;
        }
    }
    return SiteOther;
}

int Search::beginSearchUrl(const QString &url,
    bool isNextPage,
    bool isSearchKeyword,
    bool isFromFilter,
    Search::SiteType site,
    QString searchType,
    bool force)
{
    // The record's site comes from the link; the site argument only decides isClear below.
    const SiteType urlSite = siteTypeOf(url);
    m_currentSite = urlSite;
    {
        std::lock_guard<std::mutex> locker(m_recordLock);
        const QSharedPointer<SearchInfo> open = m_records.value(urlSite);
        if (open) {
            // The same link already open for the site is refused unless forced, and nothing is
            // sent.
            if (!force && open->url == url) {
                return kRefused;
            }
            // A different link replaces the open search, so the older request's answer will no
            // longer match.
            m_records.remove(urlSite);
        }
    }
    const int requestId = Brelvox::Instance()->Search(url, urlSite, isNextPage);
    {
        auto record = QSharedPointer<SearchInfo>::create();
        record->url = url;
        record->isKeyword = isSearchKeyword;
        record->requestId = requestId;
        std::lock_guard<std::mutex> locker(m_recordLock);
        m_records.insert(urlSite, record);
    }
    m_currentSearchType = searchType;
    // True only for a first page of a video-site search.
    const bool isClear = !isNextPage && site == SiteYouTube;
    emit sToSource(urlSite, isClear, isSearchKeyword, isFromFilter, searchType, requestId);
    return requestId;
}

QSharedPointer<Search::SearchInfo> Search::getSearchRecord(int site)
{
    std::lock_guard<std::mutex> locker(m_recordLock);
    // A copy of the shared pointer, so the caller can use the record after the lock is released.
    return m_records.value(site);
}

// ---- Answers ---------------------------------------------------------------------------------------------------

void Search::onSearchResult(int searchIndxId, int datetime, int searchSiteType, int httpcode, const QString &response)
{
    // Answers for a site without an open record, or with an older request id, are dropped.
    const QSharedPointer<SearchInfo> record = getSearchRecord(searchSiteType);
    if (!record || record->requestId != searchIndxId) {
        return;
    }
    qCDebug(lcAppEngine) << "[Search result]" << searchIndxId << "status" << httpcode << response.size()
                         << "characters";

    QJsonObject answer;
    // parse_json() returns 0 on success; an answer that does not parse skips the log-in check.
    if (httpcode == 200 && parse_json(response, &answer) == 0) {
        const QJsonObject code = answer.value(QLatin1String("code")).toObject();
        if (isLoginCode(code.value(QLatin1String("error")).toString())) {
            QString cookies;
            const QString loginPage = code.value(QLatin1String("redirect_url")).toString();
            // With the page's cookies in hand, the answer goes on as a normal result and the
            // record is closed.
            if (!Brelvox::siteCookies(loginPage, cookies)) {
                // The user logs in first; the re-run afterwards answers under this same request, so the record stays.
                emit sSearchResult(record->isKeyword,
                    datetime,
                    searchSiteType,
                    200,
                    response,
                    m_currentSearchType,
                    record->url,
                    record->requestId);
                return;
            }
        }
    }
    {
        std::lock_guard<std::mutex> locker(m_recordLock);
        // Removed only if a newer search has not replaced it meanwhile.
        if (m_records.value(searchSiteType) == record) {
            m_records.remove(searchSiteType);
        }
    }
    emit sSearchResult(record->isKeyword,
        datetime,
        searchSiteType,
        httpcode,
        response,
        m_currentSearchType,
        record->url,
        record->requestId);
}

// ---- Pictures --------------------------------------------------------------------------------------------------

int Search::downloadThumbnail(const QString &url)
{
    // The lock is held across startPictureThread(), which walks the same queue.
    std::lock_guard<std::mutex> locker(m_imageLock);
    startPictureThread();
    auto image = QSharedPointer<ImageInfo>::create();
    image->url = url;
    // Each call gets the next id, which the picture signals later carry.
    image->id = ++m_lastImageId;
    m_imageQueue.append(image);
    postPicture();
    return image->id;
}

void Search::startPictureThread()
{
    // A running thread already has calls queued for the waiting pictures.
    if (m_bRunning) {
        return;
    }
    m_bRunning = true;
    m_pictureThread = startOwnedThread(QStringLiteral("search pictures"));
    m_pictureReceiver = std::make_unique<QObject>();
    m_pictureReceiver->moveToThread(m_pictureThread.get());
    // Pictures left queued by stop() are handled now.
    for (int i = 0; i < m_imageQueue.size(); ++i) {
        postPicture();
    }
}

void Search::postPicture()
{
    // After stop() there is no receiver, so the picture stays queued until the thread is started
    // again.
    if (!m_pictureReceiver) {
        return;
    }
    QMetaObject::invokeMethod(
        m_pictureReceiver.get(), [this] { handleNextPicture(); }, Qt::QueuedConnection);
}

void Search::handleNextPicture()
{
    std::unique_lock<std::mutex> locker(m_imageLock);
    // After stop() a queued call leaves the queue as it is.
    if (!m_bRunning || m_imageQueue.isEmpty()) {
        return;
    }
    const QSharedPointer<ImageInfo> image = m_imageQueue.takeFirst();
    // The file checks run without the lock.
    locker.unlock();

    image->path = StoragePath::urlSnapshotPath(image->url);
    // A PNG already stored under the link's snapshot path is shown at once, without a download.
    if (QFile::exists(image->path) && is_png_file(image->path)) {
        emit sUpdateImage(image->id, QImage(image->path));
        emit sUpdateImageV2(image->id, image->path);
    } else if (!image->url.isEmpty()) {
        ++image->tries;
        // Filed under the lock the report handlers take, so a report that comes at once still finds it.
        locker.lock();
        const int callId = Brelvox::Instance()->DownloadFile(image->url, image->path, QString(), false, 0, 0);
        // A picture whose download was not started (id not above 0) is dropped.
        if (callId > 0) {
            m_downloadingImages.insert(callId, image);
        }
    }
}

void Search::onDownloadBegin(int callbackId, int httpCode, qint64 totoalSize, bool isHttpLive)
{
    Q_UNUSED(totoalSize)
    Q_UNUSED(isHttpLive)
    if (httpCode == 200) {
        // A download that started with 200 is finished by onDownloadDone().
        return;
    }
    std::lock_guard<std::mutex> locker(m_imageLock);
    const QSharedPointer<ImageInfo> image = m_downloadingImages.take(callbackId);
    // The engine's network rule refused the picture (brelvox.h: BRELVOX_ERROR_TO_THIS_MACHINE): it would again.
    constexpr int kRefusedToThisMachine = 3009;
    // A picture that was not filed, is out of tries or was refused with that code is dropped.
    if (!image || image->tries >= kMaxPictureTries || httpCode == kRefusedToThisMachine) {
        return;
    }
    // Goes to the back of the queue, behind pictures waiting already.
    m_imageQueue.append(image);
    postPicture();
}

void Search::onDownloadDone(int callbackId, int threadIdx)
{
    Q_UNUSED(threadIdx)
    QSharedPointer<ImageInfo> image;
    {
        std::lock_guard<std::mutex> locker(m_imageLock);
        // Taken out under the lock, so a picture is reported done at most once.
        image = m_downloadingImages.take(callbackId);
    }
    if (!image) {
        return;
    }
    const int id = image->id;
    const QString path = image->path;
    // Both signals fire one second later, and the file is read into the image only then.
    QTimer::singleShot(1000, this, [this, id, path] {
        emit sUpdateImage(id, QImage(path));
        emit sUpdateImageV2(id, path);
    });
}

void Search::stop()
{
    // The thread is reset by hand below, before the receiver, the later local, is freed at scope
    // end.
    OwnedThread thread;
    std::unique_ptr<QObject> receiver;
    {
        std::lock_guard<std::mutex> locker(m_imageLock);
        // Calls already queued on the picture thread now return without taking a picture.
        m_bRunning = false;
        thread = std::move(m_pictureThread);
        receiver = std::move(m_pictureReceiver);
    }
    // Quits and waits outside the lock: the picture in hand may need it to be filed.
    thread.reset();
}

bool Search::isRunning() const
{
    std::lock_guard<std::mutex> locker(m_imageLock);
    // True only while a picture thread exists and is running; false after stop() or before the
    // first picture.
    return m_pictureThread && m_pictureThread->isRunning();
}
