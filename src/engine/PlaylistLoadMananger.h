#pragma once

// Pasted playlist, channel, account and hashtag links: each becomes one placeholder record in the downloading
// list and a loader that asks the engine for the list page by page and hands every page's entries to the batch
// downloader. The manager queues the loaders and lets one load at a time.
//
// Threads: GUI thread only; the engine's answers arrive queued.

#include "data/LibraryItem.h"

#include <QJsonArray>
#include <QMap>
#include <QMutex>
#include <QObject>
#include <QPoint>
#include <QString>

class PlaylistAutoLoad final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(PlaylistAutoLoad)

public:
    PlaylistAutoLoad(const QString &url, bool showAnimation, QPoint point, LibraryItemPtr item, QObject *parent);
    ~PlaylistAutoLoad() override;

    // Sends the request for the current page.
    void loadPages();
    // One page's entries as a batch request.
    void parseItems(const QJsonArray &items, const QString &playlistTitle, const QString &type);
    // The quality text the entries carry, from the paste settings.
    static QString getQuality();
    bool isLoading() const { return m_loading; }
    // Stops taking answers; the loader asks for nothing more.
    void stop();

    QString m_url;
    QString m_format;
    QString m_type;
    QString m_playlistTitle;
    qint64 m_requestId = 0;
    qint64 m_uuid = 0;
    int m_quality = 0;
    bool m_loading = false;
    bool m_showAnimation = false;
    bool m_pause = false;
    LibraryItemPtr m_item;
    bool m_firstPage = true;

signals:
    void sLoadPageFinish(int uuid);

private slots:
    void onSearchResult(int searchIndxId, int datetime, int searchSiteType, int httpcode, const QString &response);

private:
    void fail();
    void finish();
};

class PlaylistLoadMananger final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(PlaylistLoadMananger)

public:
    static PlaylistLoadMananger *instance();
    // Made by app/AppObjects at start-up on the GUI thread and freed at the end; Instance() never makes it.
    static void createInstance();
    static void destroyInstance();

    // Queues a loader for the list link; a placeholder already queued or loading is not queued twice.
    void insertPlaylist(
        const QString &url, bool showAnimation, QPoint point, LibraryItemPtr item, int quality, const QString &format);
    bool isLoading();
    PlaylistAutoLoad *getFreePlaylist();
    void setAllPause(bool pause);
    // Stops the loader of the placeholder with this file id and starts the next one waiting.
    void stopLoad(int fileId);
    // Stops and disposes of every loader.
    void clearAll();
    void deleteAll();

signals:
    void sClearAll();

public slots:
    void onLoadPageFinish(int uuid);

private:
    PlaylistLoadMananger() = default;
    void startNext();

    QMutex m_mutex;
    QMap<int, PlaylistAutoLoad *> m_loaders;
    int m_nextId = 0;
};
