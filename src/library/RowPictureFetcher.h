#pragma once

// The two pictures of a download row, its thumbnail and its site icon. A picture already in the picture cache
// (StoragePath::urlSnapshotPath, ".ico" appended for site icons) is drawn at once; otherwise one download through the
// media engine fetches it into the cache, however often the row hands the same picture while it is pending. A
// refused or failed download is asked for again a few times, then the placeholder stays. Site icons are fetched once
// for all rows: one owner of the icon downloads keeps, per icon, its download and the rows that wait for it. It alone
// hears the engine's reports of them, and serves whichever rows wait at the moment it handles a report: a failed
// download is asked again for all of them, an icon that arrived is drawn by all of them. A row that comes while a
// report is on its way joins the same list, so the report serves it too; a row that comes after it has been handled
// finds the icon on disk, the download asked again, or the icon given up. A download no row waits for any more is
// cancelled, so the next row asks anew, and an icon the site refused (or that failed every try, or came as no picture)
// is not asked for again in this run. While fetches run, a 2 s timer draws the fetched pictures again, until the rows
// of the same kind have done that a few times between them. Thumbnails are drawn letterboxed on the thumbnail's
// canvas.
//
// Each row owns one fetcher, made with the row's labels; the finished and the active rows differ only in its Rules.
//
// Threads: GUI thread only. The engine's picture notices reach every fetcher, and the owner of the site icons, queued;
// a fetcher keeps only those of its own thumbnail download.

#include <QImage>
#include <QObject>
#include <QPointer>
#include <QString>

class Brelvox;
class QLabel;
class QPixmap;
class QTimer;
class SiteIconDownloads;

class RowPictureFetcher final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(RowPictureFetcher)

public:
    // How often one picture download is started again after the engine refused or failed it.
    static constexpr int kRetries = 3;

    // How often the rows of one kind redrew a fetched thumbnail and site icon; at 4 each, their timers stop.
    struct Redraws {
        int snapshot = 0;
        int favicon = 0;
    };

    struct Rules {
        // The engine's thread index for a site icon's download (the thumbnail's is 0). Asked again after the site
        // icon's download ended, a download the engine answers with the call id of the ended one is asked with 0.
        int faviconThreadIndex = 0;
        // For the thumbnail. True: any answer but 200 is asked again; false: only informational and redirect-like
        // answers (below 200, and 201 to 399) are, a real refusal (400 and above) is not. A site icon's refusal ends
        // its download for every row; its other answers but 200 are asked again.
        bool retryEveryRefusal = false;
        // The process-wide redraw counts of the row kind; must outlive the fetcher.
        Redraws *redraws = nullptr;
    };

    RowPictureFetcher(QLabel *snapshot, QLabel *favicon, const Rules &rules, QObject *parent);
    ~RowPictureFetcher() override;

    // A web picture: drawn from the cache and true, or its download started (or already pending) and false. Any
    // other text is ignored (false).
    bool setSnapshot(const QString &url);
    bool setFavicon(const QString &url);
    // Draws a picture the row has at hand (an image record's own file) as the thumbnail.
    void showSnapshot(const QImage &picture);
    // Forgets every pending download and fetched picture: the row shows another record from now on. Late notices of
    // the old downloads are ignored.
    void reset();

    int thumbnailCallId() const { return m_snapshotCallId; }
    // The call id of the site icon download the row waits for; -1 when it waits for none.
    int faviconCallId() const;
    bool isTimerActive() const;

    // Forgets which site icons are being fetched or were given up in this run (for a fresh start in tests).
    static void forgetSiteIcons();

    // The thumbnail canvas: width × 70 drawn at (124 - width) / 2 on 124 × 70.
    static QImage letterbox(const QImage &picture);

public slots:
    void onDownloadDone(int callbackId, int threadIdx);
    void onDownloadBegin(int callbackId, int httpCode, qint64 totoalSize, bool isHttpLive);
    void onSDownloadOperateState(int callbackId, int operatecode);
    void onTimerShowTimeout();

private:
    friend class SiteIconDownloads;

    void startSnapshotDownload();
    void retry();
    // Leaves the download of the row's site icon (cancelled when no other row waits for it).
    void leaveSharedFavicon();
    // The owner of the site icons ends the row's wait: with the icon, or with none (the placeholder stays).
    void faviconEnded(const QPixmap &icon);

    QLabel *m_snapshot;
    QLabel *m_favicon;
    Rules m_rules;
    QTimer *m_timer;

    int m_snapshotCallId = -1;
    QString m_snapshotUrl;
    QString m_snapshotPending;
    QString m_snapshotShown;
    // The site icon the row waits for, or the one it asks for again when it is handed next (the engine refused it);
    // its cache file stays pending until the wait ends.
    QString m_faviconUrl;
    QString m_faviconPending;
    QString m_faviconShown;
    // The site icon URL whose cached file the label shows: handing it again reads nothing.
    QString m_faviconDrawnUrl;
    int m_snapshotRetries = 0;
    QPointer<Brelvox> m_engine; // the rows of a closing window may outlive the engine
};
