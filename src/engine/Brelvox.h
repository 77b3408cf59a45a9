#pragma once

// The one wrapper of the media engine: every engine operation goes through this object and every engine answer
// comes back as one of its signals.
//
// Threads: the engine calls back on its own threads, possibly several at once. The wrapper does its bookkeeping
// there under one lock per table (never two at once, never across an engine call or a signal) and emits its
// signals there; receivers live on the GUI thread, so each emission reaches them queued, in the order of the
// emissions of one engine thread. The operations may be called from any thread; PerformRemoteUrl and the re-run
// after a site login run on the GUI thread. The wrapper is made at start-up and freed only after the engine stopped,
// so a callback always finds it.
//
// Site logins live in the browser's cookies, above the engine: the wrapper asks for them through the site-cookies
// hook, and the browser's request to run an operation again after a login reaches onToBrelvoxOpearate; app/ installs
// and connects both at start-up.

#include <QAtomicInt>
#include <QMap>
#include <QObject>
#include <QSet>
#include <QSharedPointer>
#include <QString>

#include <atomic>
#include <functional>
#include <mutex>

class QNetworkAccessManager;
class QNetworkReply;
struct BrelvoxLibrary;

class Brelvox final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(Brelvox)

public:
    // The media kind of ParseUrl.
    enum FileType {
        FileNone = 0,
        FileAudio = 1,
        FileVideo = 2,
        FileImage = 4,
    };

    // Fallback download addresses of one parsed page, per quality; each text joins the addresses with ";".
    struct UrlParseInfo {
        qint64 createTime = 0; // ms since the epoch
        quint64 order = 0; // the cache's count of answers when this one was filed: the smallest is the oldest
        QMap<int, QString> qualityUrls;
    };

    // Page parses waiting for their answer, by engine call id.
    struct ParsePageInfo {
        struct SingleParseInfo {
            int page = -1;
            int downloadIdx = -1;
            int callId = -1;
            QString pageUrl; // as sent to the engine
        };
        std::mutex mutex;
        QMap<int, QSharedPointer<SingleParseInfo>> infos;
    };

    // Searches waiting for their answer; one record is reachable by its engine call id and by the search request
    // id the wrapper handed out, so a re-run after a login can point the record at a new call id.
    struct SearchPageInfo {
        struct SinglePageInfo {
            int searchIndxId = -1;
            int timeIndex = -1;
            int callId = -1;
            int siteType = -1;
        };
        std::mutex mutex;
        QMap<int, QSharedPointer<SinglePageInfo>> byCallId;
        QMap<int, QSharedPointer<SinglePageInfo>> byRequestId;
    };

    // The refusal of a save path that does not fit the engine's path buffer.
    static constexpr int kSavePathBufferSize = 2160;
    // The fallback cache holds the addresses of at most this many parsed pages; a new page pushes out the one filed
    // longest ago (the sites' addresses expire long before a session has parsed this many pages).
    static constexpr int kMaxStandbyPages = 200;
    // The marker after which a download URL carries the quality it was chosen for.
    static constexpr const char *kQualityMarker = "&xmlink_quality=";

    // What to run again after a site login (the browser's CefCookiesManage::BrelvoxOperate values).
    enum RerunOperate {
        RerunSearch = 1,
        RerunParseRow = 2,
        RerunParseUrl = 4,
        RerunParsePanel = 8,
        RerunReparseItem = 16,
    };

    // Made by app/AppObjects at start-up on the GUI thread; Instance() never makes it. registerCallbacks() follows
    // once the receivers of the wrapper's signals are connected (the engine answers one registration at once, on its
    // own thread); destroyInstance stops the engine first, so no callback comes after the wrapper is gone.
    static Brelvox *Instance();
    static void createInstance();
    void registerCallbacks();
    static void destroyInstance();

    // The login cookies the browser holds for a URL's site: true and the cookie text when the site is logged in.
    // Called on any thread. Without a hook no site is logged in.
    using SiteCookiesHook = std::function<bool(const QString &url, QString &cookies)>;
    static void setSiteCookiesHook(SiteCookiesHook hook);
    static bool siteCookies(const QString &url, QString &cookies);

    // Downloads. The call id comes back in sDownloadBegin, sDownloading, sDownloadDone and sDownloadOperateState.
    // `quality` -2 reuses the call id of an earlier request for the same URL. A save path whose local 8-bit form
    // needs kSavePathBufferSize bytes or more (with its terminating zero) is refused with -1.
    int DownloadFile(
        const QString &url, const QString &savePath, const QString &extra, bool highSpeed, int flags, int quality);
    void PauseDownload(int callId);
    void GoonDownload(int callId);
    void CancelDownoad(int callId);
    void StopDownload(int callId);
    void SetHightSpeedDownload(int callId, bool on);
    void SetDownloadTask(int count);
    // Stops every download, parse and search of the engine; no callback comes afterwards.
    void TerminationAll();

    // Parsing. ParseUtubedlUrl answers through sParseUtubedlUrl with the page and download index handed back;
    // ParseUrl and RequestFromRemoteWwebServer answer through sRequestFromRemoteWwebServer.
    int ParseUtubedlUrl(const QString &url, int page, int downloadIdx, bool flag);
    int ParseUrl(FileType kind,
        const QString &url,
        int quality,
        const QString &subtitleFormat,
        const QString &subtitleLanguage,
        const QString &saveFolder,
        bool flag,
        const QString &param);
    int RequestFromRemoteWwebServer(const QString &text);
    void CleanBatchParse();

    // Search: returns the wrapper's own search request id, which sSearchResult carries as its first argument.
    // `countTime` asks for a page index (0 otherwise) handed back as the answer's datetime.
    int Search(const QString &url, int siteType, bool countTime);
    // Drops the answers of every search still under way.
    void CleanAllSearchCallID();

    // Suggestions; answers through sAssociate and sAssociateHistory.
    int Associate(const QString &text);
    int AssociateHistory();
    void SaveAssociateHistory(const QString &text);
    void EraseAssociateHistory(const QString &text);

    // URL tests (synchronous).
    bool IsSearchlistUrl(const QString &url);
    bool IsSearchMixedUlr(const QString &url);
    bool IsUrlInSupportedSites(const QString &url);
    bool IsLoginCookiesTagMatched(const QString &siteKey, const QString &cookieName);

    // Media files and environment.
    // Whole seconds; 0 or less when the file is no readable media.
    int GetMediaDuration(const QString &path);
    // 0 without calling the engine when `tags` is empty.
    int SetMediaMetadatas(const QString &path, const QString &tags);
    // `text` is the data folder and the runtime archive, joined by one double-quote character.
    void CheckUpdateYoutbueDl(const QString &text);
    // `server` is host[:port] or "socks5h://" + host[:port]; `credentials` is user:password or empty.
    void SetProxyServer(const QString &server, const QString &credentials);

    // The fallback addresses cached for a parsed page and quality, joined by ";"; empty when none. Page type 32
    // always gives an empty text.
    QString getParseUrl(int pageType, const QString &pageUrl, int quality);
    // Fills the fallback cache from one parse answer of the page; a failed answer changes nothing.
    void pushUrlParseInfo(const QString &pageUrl, const QString &response);

    // A plain HTTP request (GUI thread): returns the request id that sPerformRemoteUrl carries with the status
    // (200 for any success, the HTTP status of an error, 0 without one) and the body.
    int PerformRemoteUrl(const QString &url, const QString &body, bool post);
    // Transfer time-out of PerformRemoteUrl in ms (30000 unless a test shortens it).
    void setPerformRemoteUrlTimeout(int ms) { m_remoteTimeoutMs = ms; }

    // The address of a status-429 parse answer to open in the site browser for the site's human check: only an
    // http or https address; empty for every other answer.
    static QString humanCheckUrl(int httpcode, const QString &response);
    // YouTube's short links written as their watch pages, as the engine receives them.
    static QString rewriteShortLink(const QString &url);

    // The engine functions the wrapper calls; a test may replace them before the first operation it checks.
    void setLibrary(const BrelvoxLibrary *library) { m_library = library; }

    // The methods the engine's callback entry points run on the engine's threads.
    void onParseUtubedlUrl(int callId, int httpcode, const QString &response);
    void onRequestFromRemoteWwebServer(int callId, int httperror, const QString &response);
    void onSearchResultCallback(int callId, int httpcode, const QString &response);
    void onAssociateCallback(int callId, const QString &arrayJson);
    void onAssociateHistoryCallback(int callId, const QString &historyArrayJson);
    void onPerformRemoteUrl(int callId, int httperror, const QString &response);
    void onConvertSubtitleToLyricsCallback(int callId, const QString &resultLyricFile);
    void onConvertVideoToMp3Callback(int callId, const QString &resultMp3File);
    void onSitesLoginUrlInfoCallback(const QString &json);

signals:
    void sDownloading(int callbackId,
        int threadbits,
        int threadIdx,
        qint64 totoalSize,
        qint64 threadBlocksize,
        qint64 downloadedSize,
        int downloadSpeed);
    void sDownloadBegin(int callbackId, int httpCode, qint64 totoalSize, bool isHttpLive);
    void sDownloadDone(int callbackId, int threadIdx);
    // With the failed state (0x40) `failureCode` is the code of the failure (an HTTP status, a transfer or an
    // engine error code), 0 when the engine gave none.
    void sDownloadOperateState(int callbackId, int operatecode, int failureCode = 0);
    void sParseUtubedlUrl(int callbackId, int httpcode, QString response, int page, int downloadIdx);
    void sRequestFromRemoteWwebServer(int callbackId, int httperror, QString response);
    void sSearchResult(int searchIndxId, int datetime, int searchSiteType, int httpcode, QString response);
    void sConvertProgress(int callbackId, int filetype, int progress);
    void sAllTaskFinished();
    void sAssociate(int callbackId, QString arrayJson);
    void sAssociateHistory(int callbackId, QString historyArrayJson);
    // Answers to PerformRemoteUrl only, by its request id.
    void sPerformRemoteUrl(int callbackId, int httperror, QString response);
    // The engine's own remote-call answers, by the engine's call id (apart from sPerformRemoteUrl's ids).
    void sEnginePerformRemoteUrl(int callbackId, int httperror, QString response);
    void sConvertSubtitleToLyric(int callbackId, QString resultLyricFile);
    void sConvertVideoToMp3(int callbackId, QString resultMp3File);
    void sSitesLoginUrlInfo(QString json);
    void sReparseDownloadItem(int fileId);
    void sReparseAllItems();
    void sResetParseCallbackIdChange(int newId, int oldId);

public slots:
    // Runs an operation again after the user logged in to a site (GUI thread); `op` is one RerunOperate.
    void onToBrelvoxOpearate(
        const QString &webUrl, const QString &cookies, int op, const QString &param, int oldCallbackId);

private:
    Brelvox();

    const BrelvoxLibrary &library() const { return *m_library.load(); }

    void AddSearchCallID(int callId);
    bool IsExistSearchCallID(int callId);
    int newSearchIndexId();
    int newTimeIndexId();

    // The engine holds the reports of a call until the caller holds its id; an id filed under the lock its
    // answers pass is held for nothing, so its reports are let out at once.
    void releaseFiled(int callId);
    void recordParse(int callId, int page, int downloadIdx, const QString &pageUrl);
    void recordSearch(int searchIndxId, int timeIndex, int callId, int siteType);
    // The cookie text of the URL's site, empty when the site holds no login.
    static QString cookiesFor(const QString &url);
    void onRemoteReplyFinished(QNetworkReply *reply);

    QNetworkAccessManager *m_remoteManager = nullptr;
    std::mutex m_reuseLock;
    QMap<QString, int> m_reuseCallIds;
    std::mutex m_counterLock;
    int m_lastSearchIndexId = 0;
    int m_lastTimeIndexId = 0;
    ParsePageInfo m_parsePageInfo;
    SearchPageInfo m_searchPageInfo;
    std::mutex m_standbyLock;
    QMap<QString, QSharedPointer<UrlParseInfo>> m_standbyUrls;
    quint64 m_standbyCount = 0;
    std::mutex m_searchCallIdLock;
    QSet<int> m_searchCallIds;
    // Held by a parse or search operation from the engine call until its answer is filed, and passed through by
    // the parse and search answers before they look for their record: the engine may answer on its own thread
    // the moment it has returned the call id. The engine's parse and search calls only queue work, so the answer
    // waits microseconds; no table lock is ever held while this one is taken.
    std::mutex m_answerGate;

    QAtomicInt m_lastRemoteRequestId;
    int m_remoteTimeoutMs = 30000;
    std::atomic<const BrelvoxLibrary *> m_library;
};
