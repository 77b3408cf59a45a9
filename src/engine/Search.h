#pragma once

// The in-app site search: builds a site's search-page address from a keyword (or takes a typed link), keeps one
// open request per site and refuses to send an address still open on its site, passes on only the answer to each
// site's open request, and fetches the pictures of search results on a thread of its own.
//
// Threads: everything but the picture loop runs on the GUI thread (the engine's answers arrive queued there). The
// pictures are handled on an owned thread (OwnedThread), one queued call per queued picture, and their signals
// are emitted from there. The record lock guards the open
// requests, the picture lock the picture queue, the download map, the id counter and the running flag; neither
// is held across a signal. The picture lock is held across the engine's download call, so a report of that
// download always finds its picture filed.

#include "common/OwnedThread.h"

#include <QImage>
#include <QList>
#include <QMap>
#include <QObject>
#include <QSharedPointer>
#include <QString>

#include <memory>
#include <mutex>

class QNetworkAccessManager;

class Search final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(Search)

public:
    // The site of a search. The search-source file carries these as numbers; the playlist loader's requests use
    // 1000, which no record here ever carries.
    enum SiteType {
        SiteOther = 0,
        SiteYouTube = 1,
        Site4shared = 2,
        SiteArchive = 3,
        SiteSoundCloud = 4,
        SiteJamendo = 5,
        SiteInstagram = 6,
        SiteTikTok = 7,
        SiteAdult = 8,
    };
    Q_ENUM(SiteType)

    // The request a site is waiting for.
    struct SearchInfo {
        QString url;
        bool isKeyword = false;
        int requestId = -1;
    };

    // A queued picture.
    struct ImageInfo {
        QString url;
        QString path;
        int tries = 0;
        int id = -1;
    };

    // The answer's request id when a URL is refused as a repeat.
    static constexpr int kRefused = -100;
    // Downloads started for one picture before it is given up.
    static constexpr int kMaxPictureTries = 10;

    // Created on first use (GUI thread), never destroyed.
    static Search *Instance();
    // Made by app/AppObjects at start-up on the GUI thread and freed at the end; Instance() never makes it.
    static void createInstance();
    static void destroyInstance();

    QString getKeyword() const { return m_keyword; }
    SiteType getCurrentSource() const { return m_currentSite; }
    QString getCurrentSearchType() const { return m_currentSearchType; }
    void setCurrentSearchType(QString searchType);

    // A new search from the title bar or a changed search type: forgets every open request first.
    void beginSearch(const QString &text, Search::SiteType site, QString searchType);
    // Sends a keyword (as the site's search page) or a link to the site.
    void searchTextAndSource(const QString &text, Search::SiteType site, bool isFromFilter);
    // The site's search-page address for a keyword; empty for sites without one. Makes `site` the current site.
    QString searchUrl(const QString &text, Search::SiteType site, QString filter);
    void searchBySource(Search::SiteType site);
    void searchByFilterDurationAndDate(Search::SiteType site, int duration, int date);
    void searchByFilter(Search::SiteType site, QString filterUrl);
    // The site address of a filter path the site gave, on the site itself; empty for anything but a path there.
    static QString filterSearchUrl(const QString &siteUrl, const QString &filter);
    // Reports a searched link to the maker's online-search endpoint; nothing reads the reply.
    void getHttpSearchData(QString url);
    // Sends one address; returns its request id, or kRefused when the same address is still open on its site
    // and `force` is false.
    int beginSearchUrl(const QString &url,
        bool isNextPage,
        bool isSearchKeyword,
        bool isFromFilter,
        Search::SiteType site,
        QString searchType,
        bool force);
    QSharedPointer<SearchInfo> getSearchRecord(int site);
    // The site an address belongs to, by the site domains it contains.
    static SiteType siteTypeOf(const QString &url);

    // Queues a picture and returns its id (0 for the first); sUpdateImage and sUpdateImageV2 carry it once the
    // picture is there. Any thread.
    int downloadThumbnail(const QString &url);
    // Ends the picture thread and waits for it; pictures still queued wait for a later downloadThumbnail, which
    // starts the thread again.
    void stop();
    // Whether the picture thread runs, or has ended (or never started).
    bool isRunning() const;
    bool isFinished() const { return !isRunning(); }

    // Raised and lowered by the search page while it loads result pages one after another.
    bool m_bLoopLoading = false;

signals:
    void sSearchKeyword(QString keyword);
    void sBeginSearch();
    void sMainSearchKeyword(QString keyword);
    void sSearchResult(bool isSearchKeyword,
        int datetime,
        int searchSiteType,
        int httpcode,
        const QString &response,
        QString searchType,
        QString searchUrl,
        int requestId);
    void sToSource(Search::SiteType source,
        bool isClear,
        bool isSearchKeyword,
        bool isFromFilter,
        QString searchType,
        int requestId);
    void sNewSearch(Search::SiteType source);
    void sAllNewSearch();
    void sUpdateImage(int callbackId, const QImage &img);
    void sUpdateImageV2(int callbackId, QString filePath);
    void sClearFilter();
    void sClearAllList(int searchSiteType);
    void sChangeSearchType(int searchSiteType, QString searchType);
    void sSearchTypeChange(QString searchType);

public slots:
    void onSearchResult(int searchIndxId, int datetime, int searchSiteType, int httpcode, const QString &response);
    void onDownloadBegin(int callbackId, int httpCode, qint64 totoalSize, bool isHttpLive);
    void onDownloadDone(int callbackId, int threadIdx);

private:
    Search();

    // Starts the picture thread unless it runs. Under m_imageLock.
    void startPictureThread();
    // Asks the picture thread to handle the next queued picture. Under m_imageLock.
    void postPicture();
    // Handles the oldest queued picture, on the picture thread.
    void handleNextPicture();

    QString m_keyword;
    int m_durationIndex = 0;
    int m_dateIndex = 0;
    QNetworkAccessManager *m_networkManager;

    mutable std::mutex m_imageLock;
    OwnedThread m_pictureThread;
    // Lives on m_pictureThread; receives one queued call per queued picture.
    std::unique_ptr<QObject> m_pictureReceiver;
    QMap<int, QSharedPointer<ImageInfo>> m_downloadingImages;
    int m_lastImageId = -1;
    bool m_bRunning = false;
    QList<QSharedPointer<ImageInfo>> m_imageQueue;

    std::mutex m_recordLock;
    QMap<int, QSharedPointer<SearchInfo>> m_records;
    SiteType m_currentSite = SiteYouTube;
    QString m_currentSearchType = QStringLiteral("Music");
    QString m_filterPath;
};
