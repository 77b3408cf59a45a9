/*
 * Reads a pasted list link one page at a time. Each PlaylistAutoLoad owns one placeholder item. It
 * sends the page request to Brelvox under the list site value and keeps only the answer that
 * carries its own request id. It turns the page's items into one batch-download request, then asks
 * for the next page until there is none. PlaylistLoadMananger keeps the loaders in a map keyed by
 * a running id under m_mutex. It starts a waiting loader only when none is loading, and it
 * disposes of a loader with deleteLater() once the loader reports sLoadPageFinish or is stopped.
 */
#include "engine/PlaylistLoadMananger.h"

#include "common/JsonHelpers.h"
#include "common/ProcessObject.h"
#include "data/Config.h"
#include "engine/Brelvox.h"
#include "engine/DataManage.h"
#include "engine/EngineLog.h"

#include <QJsonObject>
#include <QMutexLocker>

namespace
{
// The site value of list pages: the site search never takes these answers.
constexpr int kListSite = 1000;
} // namespace

// ---- Loader ------------------------------------------------------------------------------------------------------

PlaylistAutoLoad::PlaylistAutoLoad(
    const QString &url, bool showAnimation, QPoint point, LibraryItemPtr item, QObject *parent)
    : QObject(parent)
    , m_url(url)
    , m_showAnimation(showAnimation)
    , m_item(item)
{
    // A placeholder handed in, such as a resumed paused one, is reused: it is set to waiting and
    // announced again rather than replaced.
    if (m_item) {
        m_item->progressState = PROGRESS_WAITING;
        emit DataManage::Instance()->sUpdateLibraryItem(m_item);
    } else {
        // Made at once, so an answer can never find the loader without its placeholder.
        m_item = DataManage::Instance()->virtualDownlaod(url, showAnimation, point);
    }
    // Every engine search answer reaches this loader; onSearchResult() keeps only its own.
    connect(Brelvox::Instance(), &Brelvox::sSearchResult, this, &PlaylistAutoLoad::onSearchResult);
}

PlaylistAutoLoad::~PlaylistAutoLoad()
{
    m_loading = false;
}

void PlaylistAutoLoad::loadPages()
{
    // Set before the request, so the manager sees this loader as busy from now on and starts no
    // other.
    m_loading = true;
    if (m_url.contains(QLatin1String("instagram.com"))
        || (m_url.contains(QLatin1String("tiktok.com")) && m_url.contains(QLatin1String("/photo")))) {
        // Appended on every call, so next-page links read from answers get it too when they match.
        m_url += QStringLiteral("&VellumcrestSearch=1");
    }
    // The id the answer must carry to be accepted.
    m_requestId = Brelvox::Instance()->Search(m_url, kListSite, true);
}

void PlaylistAutoLoad::stop()
{
    m_loading = false;
    // After this the loader stays not loading, so the manager never counts it as busy, and no
    // answer reaches it.
    disconnect(Brelvox::Instance(), &Brelvox::sSearchResult, this, &PlaylistAutoLoad::onSearchResult);
}

void PlaylistAutoLoad::onSearchResult(
    int searchIndxId, int datetime, int searchSiteType, int httpcode, const QString &response)
{
    Q_UNUSED(datetime)
    Q_UNUSED(searchSiteType)
    if (searchIndxId != m_requestId || !m_loading) {
        return;
    }
    QJsonObject answer;
    parse_json(response, &answer);
    const QJsonObject code = answer.value(QLatin1String("code")).toObject();
    const QString error = code.value(QLatin1String("error")).toString();
    // A page counts as good only with HTTP 200 and the error text "0000"; anything else, such as
    // 200 with another error, is not good.
    const bool good = httpcode == 200 && error == QLatin1String("0000");
    // A bad first answer fails the placeholder with the answer's error as its code; a bad later
    // answer goes on below.
    if (!good && m_firstPage) {
        // For these two codes the answer's redirect and source links are kept on the placeholder
        // and its parse callback id is set to -1.
        if (error == QLatin1String("10003") || error == QLatin1String("100032")) {
            m_item->redirectUrl = code.value(QLatin1String("redirect_url")).toString();
            m_item->sourceUrl = code.value(QLatin1String("source_url")).toString();
            m_item->resetParseCallbackId(-1);
        }
        m_item->setHttpCode(error.toInt());
        fail();
        return;
    }
    const QJsonObject data = answer.value(QLatin1String("data")).toObject();
    const QJsonArray items = data.value(QLatin1String("items")).toArray();
    // A page without items fails the placeholder, on later pages as well, and nothing more is
    // requested.
    if (items.isEmpty()) {
        m_item->setHttpCode(10002);
        fail();
        return;
    }
    m_firstPage = false;
    // A bad later page that still has items removes the placeholder and ends the loading; its
    // items are not handed over.
    if (!good) {
        DataManage::Instance()->remoVevirtualLibraryItem(m_item);
        finish();
        return;
    }
    const bool next = data.value(QLatin1String("is_next_page")).toBool();
    // The next request goes to the page link given by the answer.
    m_url = data.value(QLatin1String("next_page")).toString();
    const QString type = data.value(QLatin1String("type")).toString();
    // A page without a type or title keeps the one from an earlier page.
    if (!type.isEmpty()) {
        m_type = type;
    }
    const QString title = data.value(QLatin1String("header")).toObject().value(QLatin1String("title")).toString();
    if (!title.isEmpty()) {
        m_playlistTitle = title;
    }
    parseItems(items, m_playlistTitle, m_type);
    // Goes on only when the answer both says there is a next page and gives its link.
    if (next && !m_url.isEmpty()) {
        loadPages();
    } else {
        finish();
    }
    // Runs after each good page, whether or not another page is requested.
    DataManage::Instance()->remoVevirtualLibraryItem(m_item);
}

void PlaylistAutoLoad::fail()
{
    // Marks the placeholder failed, announces it, then ends the loading like any other finish.
    m_item->progressState = PROGRESS_FAILED;
    emit DataManage::Instance()->sUpdateLibraryItem(m_item);
    finish();
}

void PlaylistAutoLoad::finish()
{
    m_loading = false;
    // The manager's handler takes this loader out of its map and deletes it later, so nothing may
    // touch the loader after this signal.
    emit sLoadPageFinish(int(m_uuid));
}

void PlaylistAutoLoad::parseItems(const QJsonArray &items, const QString &playlistTitle, const QString &type)
{
    // The kind used for entries that are not pre-parsed: 3 (video) when the loader's format is mp4
    // in any case, else 1 (music).
    const int defaultKind = m_format.toLower() == QLatin1String("mp4") ? 3 : 1;
    const bool skipDownloaded = Config::Instance()->getSkipDownloaded();
    const QString quality = getQuality();
    const QString subtitleLanguage = Config::Instance()->getPasteUrlLang();
    QJsonArray entries;
    for (const QJsonValue &value : items) {
        const QJsonObject item = value.toObject();
        const bool parsed = item.value(QLatin1String("isParsed")).toBool();
        QString url = item.value(QLatin1String("url")).toString();
        QJsonObject entry{{QStringLiteral("checkedTitle"), item.value(QLatin1String("title")).toString().simplified()},
            {QStringLiteral("checkedUrl"), url},
            {QStringLiteral("isParse"), item.value(QLatin1String("isParsed"))},
            {QStringLiteral("subtitleLanguage"), subtitleLanguage}};
        int kind = defaultKind;
        if (parsed) {
            const QJsonValue bit = item.value(QLatin1String("bit"));
            // The answer may give the kind as text or as a number; both "4" and 4 become 4.
            kind = bit.isString() ? bit.toString().toInt() : bit.toInt();
            entry.insert(QStringLiteral("isInstagram"), true);
        }
        // An image entry with no images is skipped; otherwise its link becomes the first image's
        // link, which the favicon and the already-downloaded check below also use.
        if (kind == 4) {
            const QJsonArray images =
                item.value(QLatin1String("download_info")).toObject().value(QLatin1String("images")).toArray();
            if (images.isEmpty()) {
                continue;
            }
            url = images.first().toObject().value(QLatin1String("url")).toString();
            entry.insert(QStringLiteral("downloadUrl"), url);
        }
        // Kind 1 is music as mp3, 2 or 3 video as mp4, 4 image as jpg; any other kind keeps mp3
        // and gets no checkedType.
        QString ext = QStringLiteral("mp3");
        if (kind == 1) {
            entry.insert(QStringLiteral("checkedType"), QStringLiteral("music"));
        } else if (kind == 2 || kind == 3) {
            entry.insert(QStringLiteral("checkedType"), QStringLiteral("video"));
            ext = QStringLiteral("mp4");
        } else if (kind == 4) {
            entry.insert(QStringLiteral("checkedType"), QStringLiteral("image"));
            ext = QStringLiteral("jpg");
        }
        entry.insert(QStringLiteral("needChangeLocation"), false);
        entry.insert(QStringLiteral("checkedLocation"), QString());
        entry.insert(QStringLiteral("checkedNeedSubtitles"), false);
        entry.insert(QStringLiteral("checkedExt"), ext);
        entry.insert(QStringLiteral("checkedQuality"), quality);
        const int slash = url.indexOf(QLatin1Char('/'), 9);
        entry.insert(QStringLiteral("checkedFavicon"),
            slash >= 9 ? url.left(slash) + QStringLiteral("/favicon.ico") : QString());
        // Read through a variant so that a number or a text both become text; 215 becomes "215".
        const QString duration = item.value(QLatin1String("duration")).toVariant().toString();
        entry.insert(QStringLiteral("checkedDuration"), duration);
        entry.insert(QStringLiteral("duration"), duration);
        entry.insert(QStringLiteral("checkedThumbnail"), item.value(QLatin1String("thumbnail")).toString());
        entry.insert(QStringLiteral("playlistTitle"), playlistTitle);
        entry.insert(QStringLiteral("searchType"), type);
        // With the skip setting on, an entry whose final link and extension are already in the
        // finished-records map is left out.
        if (skipDownloaded && DataManage::Instance()->isFilesDownloaded(url, ext)) {
            continue;
        }
        entries.append(entry);
    }
    // All entries of the page go out as one batch request; the pause flag applies to the whole
    // batch.
    QJsonObject request{{QStringLiteral("url"), entries}, {QStringLiteral("paste_url_dl"), QStringLiteral("yes")}};
    if (m_pause) {
        request.insert(QStringLiteral("allPause"), QStringLiteral("yes"));
    }
    // The batch is handed over only while the loader is still loading.
    if (m_loading) {
        DataManage::Instance()->batchDownload(request, false);
    }
}

QString PlaylistAutoLoad::getQuality()
{
    // MP3 or no format gives "128k" or "192k" for those settings and "320k" for any other, so 256
    // gives "320k"; MP4 gives the listed height, such as "720p", or "8640p" for any other value;
    // other formats give an empty text.
    const QString format = Config::Instance()->getPasteUrlFormat().toUpper();
    const int quality = Config::Instance()->getPasteUrlQuality().toInt();
    if (format == QLatin1String("MP3") || format.isEmpty()) {
        return quality == 128 || quality == 192 ? QStringLiteral("%1k").arg(quality) : QStringLiteral("320k");
    }
    if (format == QLatin1String("MP4")) {
        static const QList<int> heights{240, 360, 480, 720, 1080, 1440, 2160, 4320};
        return heights.contains(quality) ? QStringLiteral("%1p").arg(quality) : QStringLiteral("8640p");
    }
    return QString();
}

// ---- Manager -----------------------------------------------------------------------------------------------------

namespace
{
// The manager's single process-wide instance, set and cleared only by createInstance() and
// destroyInstance().
ProcessObject<PlaylistLoadMananger> g_instance("PlaylistLoadMananger");
} // namespace

PlaylistLoadMananger *PlaylistLoadMananger::instance()
{
    return g_instance.get();
}

void PlaylistLoadMananger::createInstance()
{
    g_instance.set(new PlaylistLoadMananger);
    // A list placeholder the hub is asked to start (a paused one resumed) is read by this loader.
    DataManage::setPlaylistLoaderHook([](const LibraryItemPtr &item) {
        // The hook passes the placeholder's title as the link to load, with the paste format,
        // quality 0 and no animation.
        instance()->insertPlaylist(item->title, false, QPoint(0, 0), item, 0, Config::Instance()->getPasteUrlFormat());
    });
}

void PlaylistLoadMananger::destroyInstance()
{
    // The hook is cleared before the manager is freed, so the hub can no longer call into it.
    DataManage::setPlaylistLoaderHook({});
    delete g_instance.take();
}

void PlaylistLoadMananger::insertPlaylist(
    const QString &url, bool showAnimation, QPoint point, LibraryItemPtr item, int quality, const QString &format)
{
    // Only a given placeholder is checked for duplicates; a call without one always gets a new
    // loader and placeholder.
    if (item) {
        QMutexLocker locker(&m_mutex);
        for (PlaylistAutoLoad *loader : qAsConst(m_loaders)) {
            if (loader->m_item == item) {
                return;
            }
        }
    }
    auto *loader = new PlaylistAutoLoad(url, showAnimation, point, item, this);
    loader->m_quality = quality;
    loader->m_format = format;
    connect(loader, &PlaylistAutoLoad::sLoadPageFinish, this, &PlaylistLoadMananger::onLoadPageFinish);
    {
        QMutexLocker locker(&m_mutex);
        // Ids only grow and are never reused, so the map's ascending order is the order in which
        // loaders were queued.
        loader->m_uuid = m_nextId;
        m_loaders.insert(m_nextId, loader);
        ++m_nextId;
    }
    // The lock is released first because isLoading() takes the same non-recursive mutex.
    if (!isLoading()) {
        startNext();
    }
}

bool PlaylistLoadMananger::isLoading()
{
    QMutexLocker locker(&m_mutex);
    for (PlaylistAutoLoad *loader : qAsConst(m_loaders)) {
        if (loader->isLoading()) {
            return true;
        }
    }
    return false;
}

// Returns the first loader in id order that is not loading, that is, the oldest one still waiting;
// loaders that finished or were stopped are already gone from the map.
PlaylistAutoLoad *PlaylistLoadMananger::getFreePlaylist()
{
    QMutexLocker locker(&m_mutex);
    for (PlaylistAutoLoad *loader : qAsConst(m_loaders)) {
        if (!loader->isLoading()) {
            return loader;
        }
    }
    return nullptr;
}

void PlaylistLoadMananger::startNext()
{
    if (PlaylistAutoLoad *loader = getFreePlaylist()) {
        loader->loadPages();
    }
}

void PlaylistLoadMananger::setAllPause(bool pause)
{
    QMutexLocker locker(&m_mutex);
    for (PlaylistAutoLoad *loader : qAsConst(m_loaders)) {
        // Read by parseItems() for pages handled later; loaders queued after this call start
        // unpaused.
        loader->m_pause = pause;
    }
}

void PlaylistLoadMananger::onLoadPageFinish(int uuid)
{
    {
        QMutexLocker locker(&m_mutex);
        // deleteLater() is used because this slot runs inside the loader's own signal, and freeing
        // it at once would free it while its method is still running.
        if (PlaylistAutoLoad *loader = m_loaders.take(uuid)) {
            loader->deleteLater();
        }
    }
    // The finished loader was the busy one, so the next waiting loader takes its turn.
    if (!isLoading()) {
        startNext();
    }
}

void PlaylistLoadMananger::stopLoad(int fileId)
{
    bool stopped = false;
    {
        QMutexLocker locker(&m_mutex);
        for (auto it = m_loaders.begin(); it != m_loaders.end(); ++it) {
            PlaylistAutoLoad *loader = it.value();
            if (loader->m_item && loader->m_item->fileId == fileId) {
                // Records whether this was the busy loader; stopping a loader that was only
                // waiting starts nothing.
                stopped = loader->isLoading();
                loader->stop();
                loader->deleteLater();
                // The loop ends right after erase, since the iterator is no longer valid; only the
                // first loader of the file id is removed.
                m_loaders.erase(it);
                break;
            }
        }
    }
    // The loader that was loading is gone: the next one waiting takes its turn.
    if (stopped && !isLoading()) {
        startNext();
    }
}

void PlaylistLoadMananger::clearAll()
{
    QMutexLocker locker(&m_mutex);
    for (PlaylistAutoLoad *loader : qAsConst(m_loaders)) {
        // No loader is started afterwards, and sClearAll is not emitted here.
        loader->stop();
        loader->deleteLater();
    }
    m_loaders.clear();
}

void PlaylistLoadMananger::deleteAll()
{
    QMutexLocker locker(&m_mutex);
    for (PlaylistAutoLoad *loader : qAsConst(m_loaders)) {
        // Differs from clearAll() only in setting each loader's pause flag before stopping it.
        loader->m_pause = true;
        loader->stop();
        loader->deleteLater();
    }
    m_loaders.clear();
}
