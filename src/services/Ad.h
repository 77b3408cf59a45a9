#pragma once

// The advertisement feed: one process-wide object, released at shutdown. Views ask for their slot's record with
// getAdByType and are told of new records by sAdInfoUpdate. GUI thread only.

#include <QMap>
#include <QObject>
#include <QSharedPointer>
#include <QString>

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
    int pos = LeftTop; // corner the advert is anchored to
    int x = 0;
    int y = 0;
    int width = 0; // 0: fill up to the far edge
    int height = 0;
    QString picture;
    QString picturePath; // local copy of the picture
    QString text;
    int clickType = Explorer;
    QString url;
    bool showBanner = false;
    QString newProductBannerUrl;
    QString bannerUrl;
    QString bannerText;
    int callbackId = -1;
};

class Ad final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(Ad)

public:
    static Ad *Instance();
    // Destroys the feed when it exists and clears the pointer; otherwise does nothing.
    static void KillInstance();

    // Requests the feed. No feed address is configured in this build, so nothing is requested.
    void getHttpAdData();
    // The last record of a slot ("Home", "LeftBar", ...); empty when the feed has none.
    QSharedPointer<AdItem> getAdByType(const QString &slot) const;
    // Makes a record available under its slot name and announces it with sAdInfoUpdate.
    void setReadyItem(const QSharedPointer<AdItem> &item);
    void reloadData();

    // Whether the last answer the search page accepted was a keyword search (false: a link search); the banner of
    // the first result row chooses its analytics event by it.
    bool m_isSearchKeyword = false;

signals:
    void sAdInfoUpdate();

private:
    Ad();
    ~Ad() override;

    static Ad *s_instance;

    QMap<QString, QSharedPointer<AdItem>> m_readyItems;
};
