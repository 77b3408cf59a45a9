#pragma once

// The advertisement feed: fills the named advert slots of the views ("Home", "Downloaded", "Downloading", "Music",
// "Video", "SearchResultList", "LeftBar") from a feed of the maker's backend. The last valid feed is kept in the
// settings ("ad_data"), so adverts are back at the next start before the network answers. Each feed item becomes one
// AdItem per slot; its picture is fetched into the picture cache and the slot becomes ready once the file decodes as
// an image (a text banner is ready at once). Views ask for their slot with getAdByType and are told of new records by
// sAdInfoUpdate.
//
// Requests go only to an address ServiceUrl::isAllowed accepts, with a time limit; with no backend configured nothing
// is asked. A failed or invalid feed is asked again with a growing delay; a picture is tried a few times at most, and
// one file is written by one download at a time: a record that asks for a picture already on its way waits for that
// download. One process-wide object, released at shutdown; GUI thread only.

#include <QHash>
#include <QJsonArray>
#include <QMap>
#include <QNetworkAccessManager>
#include <QObject>
#include <QPointer>
#include <QSharedPointer>
#include <QString>
#include <QTimer>

class QNetworkReply;

// One advert slot's record, always held by a shared pointer.
struct AdItem {
    enum Position {
        LeftTop = 0,
        LeftBottom = 1,
        RightTop = 2,
        RightBottom = 3,
    };
    enum ClickType {
        Explorer = 0, // the system browser
        Browse = 1, // the in-app site browser
        BoxDialog = 2, // a framed web window
    };

    QString bar; // slot name
    int pos = LeftTop; // corner the advert is anchored to (LeftTop for a word the feed does not define)
    int x = 0;
    int y = 0;
    int width = 0; // 0: fill up to the far edge
    int height = 0;
    QString picture;
    QString picturePath; // local copy of the picture
    QString text;
    int clickType = Explorer; // Explorer for a word the feed does not define
    QString url; // click target: http(s) only, else empty
    bool showBanner = false;
    QString newProductBannerUrl; // the picture's address until it is requested, then its local copy
    QString bannerUrl; // http(s) only, else empty
    QString bannerText;
    int callbackId = -1; // id of the running picture download; -1 when none runs
};

class Ad final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(Ad)

public:
    static Ad *Instance();
    // The feed, or null once the quit released it (KillInstance comes first in the quit sequence, while rows and
    // pages may still get late answers). For the code that can run then.
    static Ad *existing();
    // Made by app/AppObjects at start-up on the GUI thread; Instance() never makes it.
    static void createInstance();
    // Destroys the feed when it exists and clears the pointer; otherwise does nothing. Picture downloads stop.
    static void KillInstance();

    // Requests the feed from the backend; the answer arrives later. Nothing is asked when no backend is configured.
    void getHttpAdData();
    // Rebuilds the records from the last valid feed (the banner texts follow the interface language); no request
    // but for pictures that are not in the cache.
    void reloadData();
    // The last record of a slot ("Home", "LeftBar", ...); empty when no feed had it.
    QSharedPointer<AdItem> getAdByType(const QString &slot) const;
    // Makes a record available under its slot name and announces it with sAdInfoUpdate.
    void setReadyItem(const QSharedPointer<AdItem> &item);

    // Whether the last answer the search page accepted was a keyword search (false: a link search); the banner of
    // the first result row chooses its analytics event by it.
    bool m_isSearchKeyword = true;
    // Set when a feed with the success code arrived from the network; the home page reloads only after that.
    bool feedReceived = false;

    // Delays of the retries: the feed's first retry (doubling up to maxFeedMs) and a picture's first retry
    // (doubling). Tests shorten them.
    void setRetryDelays(int firstFeedMs, int maxFeedMs, int firstPictureMs);
    // The timer of the next feed request after a failure (tests read its interval).
    const QTimer *feedRetryTimer() const { return &m_feedRetry; }
    // How often a picture is requested at most in one run before it is given up.
    static constexpr int kMaxPictureAttempts = 3;
    // A picture larger than this is refused.
    static constexpr qint64 kMaxPictureBytes = 8 * 1024 * 1024;
    // Time limit of the feed request and of each picture download.
    static constexpr int kTransferTimeoutMs = 30000;

signals:
    void sAdInfoUpdate();

private:
    Ad();
    ~Ad() override;

    void onNetworkAdFinished(QNetworkReply *reply);
    void onPictureFinished(QNetworkReply *reply, const QString &pictureUrl, const QString &path);
    // Builds the records of a feed; false (and nothing changes) when an item is invalid.
    bool useAdData(const QJsonArray &feed);
    // Makes the record ready from the picture cache, or fetches its picture.
    void downloadPicture(const QSharedPointer<AdItem> &item);
    void fetchPicture(const QSharedPointer<AdItem> &item, const QString &pictureUrl, const QString &path);
    void pictureFailed(
        const QList<QSharedPointer<AdItem>> &items, const QString &pictureUrl, const QString &path, const char *reason);
    void makeReady(const QSharedPointer<AdItem> &item);
    QString adUrlData() const;
    void scheduleFeedRetry();

    static Ad *s_instance;

    QNetworkAccessManager m_network;
    QPointer<QNetworkReply> m_feedReply;
    QJsonArray m_feedArray;
    QMap<QString, QSharedPointer<AdItem>> m_itemsBySlot;
    QMap<QString, QSharedPointer<AdItem>> m_readyItems;
    // Running picture downloads by local file, the records waiting for each (every slot that shows the picture, in
    // the order they asked), and the attempts made per picture address.
    QHash<QString, QPointer<QNetworkReply>> m_pictureDownloads;
    QHash<QString, QList<QSharedPointer<AdItem>>> m_pictureWaiters;
    QHash<QString, int> m_pictureAttempts;
    int m_lastDownloadId = 0;
    QTimer m_feedRetry;
    int m_firstFeedRetryMs = 3000;
    int m_maxFeedRetryMs = 300000;
    int m_nextFeedRetryMs = 3000;
    int m_firstPictureRetryMs = 1000;
};
