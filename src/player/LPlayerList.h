#pragma once

// The player's in-memory play queue: the entries of the play-queue category in queue order, the current entry, the
// play mode and the back flag. It chooses the next and previous entry by mode and by whether the user asked
// (manual) or a track ended or failed (automatic, carried out by the worker 500 ms later), and it owns the
// last-track file. It never touches the media player: the bar turns its signals into player calls.
//
// GUI thread only; the worker reaches it through the queued playlistOperate. Child of the player bar.

#include "data/PlaylistItem.h"

#include <QMediaContent>
#include <QObject>
#include <QRandomGenerator>
#include <QVector>

class PlaylistThread;

class LPlayerList final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(LPlayerList)

public:
    enum PlaybackMode {
        Loop = 1,
        Shuffle = 2,
        Repeat = 3,
    };
    Q_ENUM(PlaybackMode)

    static constexpr int kRestoreNoticeMs = 3000;

    explicit LPlayerList(QObject *parent = nullptr);
    ~LPlayerList() override;

    // Replaces the entries; the current index is left as it is.
    void setItems(const QVector<PlaylistItemPtr> &items);
    // Appends the entry, duplicates included.
    void addMedia(const PlaylistItemPtr &item);
    // Appends an entry the player makes itself (id -1) unless one with that file id exists.
    void addMedia(int fileId, const QString &title, const QString &path);
    // Makes the first entry of the file current and plays it from its start; false when none is queued.
    bool playMusic(int fileId);
    // True when the first entry of the file is the current one.
    bool pauseMusic(int fileId);
    void removeMusic(int fileId);
    void removeMedia(int index);
    // 0 or more: makes that entry current and plays it. Below 0: restores the last track from the last-track file
    // without playing it.
    void setCurrentIndex(int index);
    int currentIndex() const { return m_currentIndex; }
    // -1 / null while the current index lies outside the entries.
    int getCurrentFileId() const;
    PlaylistItemPtr currentMedia() const;
    int mediaCount() const { return m_items.size(); }
    int validCount() const;
    const QVector<PlaylistItemPtr> &items() const { return m_items; }
    void clear();

    PlaybackMode playbackMode() const { return m_mode; }
    void setPlaybackMode(LPlayerList::PlaybackMode mode);
    bool isBack() const { return m_back; }
    void setBack(bool back) { m_back = back; }

    // Rewrites the last-track file with the current entry; nothing while there is none.
    void recordCurrentMediaInfo(int position, int duration, int volume);
    // Stops the worker and waits for it; automatic moves end here.
    void close();

    // The last-track file: "curnMusic.data" in the storage folder.
    static QString curMusicInfoPath();

signals:
    void playbackModeChanged(LPlayerList::PlaybackMode mode);
    void currentMediaChanged(int fileId, QMediaContent mdeia, QString title);
    void currentMediaShow(QMediaContent mdeia, QString title, int duration, int allDuration, int playmode, int volume);
    void sUpdatePlayerThumbnail(int fileId);

public slots:
    void nextMedia(bool manual = false);
    void preMedia(bool manual = false);
    void nextMediaByRemove(bool manual = false);
    // The current track ended or failed: the worker moves on 500 ms later while a playable entry is left.
    void mediaEnded();
    void onPlaylistOperate(int op);

private slots:
    void onNotifyMusicPlayState();

private:
    void restoreLastTrack();
    int randomIndex();
    bool inRange(int index) const { return index >= 0 && index < m_items.size(); }
    // An automatic move that would start the entry that just failed again moves on to the next one instead.
    int skipFailedTarget(int target);

    QVector<PlaylistItemPtr> m_items;
    int m_currentIndex = -1;
    PlaybackMode m_mode = Loop;
    bool m_back = false;
    bool m_recordFailed = false;
    PlaylistThread *m_worker = nullptr;
    QRandomGenerator m_random;
};
