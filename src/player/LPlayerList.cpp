/*
 * Holds the play queue, the current index and the playback mode. setCurrentIndex announces the
 * entry to play through signals, and the navigation methods pick the target per mode. When a track
 * ends, mediaEnded queues a move on the PlaylistThread worker. Its playlistOperate signal comes
 * back queued to onPlaylistOperate, which runs a non-manual move. recordCurrentMediaInfo saves the
 * last track through CurMusicInfo. A negative index passed to setCurrentIndex restores it. close
 * stops and deletes the worker, and the destructor calls it.
 */
#include "player/LPlayerList.h"

#include "config/StoragePath.h"
#include "engine/DataManage.h"
#include "player/CurMusicInfo.h"
#include "player/PlayerLog.h"
#include "player/Playlist.h"
#include "player/PlaylistThread.h"

#include <QFileInfo>
#include <QTimer>
#include <QUrl>

LPlayerList::LPlayerList(QObject *parent)
    : QObject(parent)
    , m_worker(new PlaylistThread(this))
    , m_random(QRandomGenerator::securelySeeded())
{
    // Registering the enum lets queued connections carry it.
    qRegisterMetaType<LPlayerList::PlaybackMode>("LPlayerList::PlaybackMode");
    // The worker emits on its own thread, so the move runs queued on this one.
    connect(m_worker, &PlaylistThread::playlistOperate, this, &LPlayerList::onPlaylistOperate);
    m_worker->start();
}

LPlayerList::~LPlayerList()
{
    close();
}

QString LPlayerList::curMusicInfoPath()
{
    return StoragePath::defaultCurMusicInfoPath();
}

void LPlayerList::setItems(const QVector<PlaylistItemPtr> &items)
{
    m_items = items;
}

void LPlayerList::addMedia(const PlaylistItemPtr &item)
{
    m_items.append(item);
}

// A file id already queued is ignored. New entries get id -1 and category 1.
void LPlayerList::addMedia(int fileId, const QString &title, const QString &path)
{
    for (const PlaylistItemPtr &item : qAsConst(m_items)) {
        if (item->fileId == fileId) {
            return;
        }
    }
    PlaylistItemPtr item(new PlaylistItem);
    item->id = -1;
    item->fileId = fileId;
    item->categoryId = 1;
    item->path = path;
    item->title = title;
    m_items.append(item);
}

bool LPlayerList::playMusic(int fileId)
{
    for (int i = 0; i < m_items.size(); ++i) {
        if (m_items.at(i)->fileId == fileId) {
            setCurrentIndex(i);
            return true;
        }
    }
    return false;
}

bool LPlayerList::pauseMusic(int fileId)
{
    for (int i = 0; i < m_items.size(); ++i) {
        if (m_items.at(i)->fileId == fileId) {
            // Only tells whether this file is the current entry; nothing is paused here.
            return i == m_currentIndex;
        }
    }
    return false;
}

void LPlayerList::removeMusic(int fileId)
{
    for (int i = 0; i < m_items.size(); ++i) {
        if (m_items.at(i)->fileId == fileId) {
            removeMedia(i);
            return;
        }
    }
}

void LPlayerList::removeMedia(int index)
{
    if (!inRange(index)) {
        return;
    }
    m_items.removeAt(index);
    // The index keeps following the same entry: with A B C and C current (2), removing A makes the
    // current index 1, still C.
    if (index != m_currentIndex) {
        // The index follows the entry that plays, so the next move starts from it.
        if (m_currentIndex > index) {
            --m_currentIndex;
        }
        return;
    }
    // When the playing entry is removed, the index moves to the one before it. Removing B from A B
    // C (current 1) gives current 0, and Loop plays A. Removing index 0 keeps index 0, now the
    // following entry. Modes other than Loop, Repeat and Shuffle stop here without playing.
    int target = 0;
    if (index > 0) {
        m_currentIndex = index - 1;
        target = index - 1;
    }
    if (m_items.isEmpty()) {
        // No current entry, so the play button starts whatever is queued next.
        m_currentIndex = -1;
        return;
    }
    const int n = m_items.size();
    switch (m_mode) {
    case Loop:
        target %= n;
        break;
    case Repeat:
        break;
    case Shuffle:
        target = randomIndex();
        break;
    default:
        return;
    }
    setCurrentIndex(target);
}

void LPlayerList::setCurrentIndex(int index)
{
    // A negative index means no entry was chosen, so the saved last track is restored instead.
    if (index < 0) {
        restoreLastTrack();
        return;
    }
    if (index >= m_items.size()) {
        return;
    }
    m_currentIndex = index;
    const PlaylistItemPtr item = m_items.at(index);
    emit currentMediaChanged(item->fileId, QMediaContent(QUrl::fromLocalFile(item->path)), item->title);
    emit sUpdatePlayerThumbnail(item->fileId);
    emit DataManage::Instance()->sPlayMusic(item->fileId);
}

void LPlayerList::restoreLastTrack()
{
    CurMusicInfo info;
    CurMusicInfo::read(curMusicInfoPath(), &info);
    // Read straight into the queue; the bar shows it with the restored track.
    m_mode = info.mode == 0 ? Loop : PlaybackMode(info.mode);
    const int volume = info.volume == 0 ? 50 : info.volume;
    if (info.fileId < 0) {
        return;
    }
    for (int i = 0; i < m_items.size(); ++i) {
        const PlaylistItemPtr item = m_items.at(i);
        if (item->fileId != info.fileId) {
            continue;
        }
        // A song whose file is gone would fail at once and the failure would start the next one by itself.
        if (!QFileInfo::exists(item->path)) {
            qCInfo(lcPlayer) << "the last track's file is gone; nothing restored";
            return;
        }
        m_currentIndex = i;
        emit currentMediaShow(
            QMediaContent(QUrl::fromLocalFile(item->path)), item->title, info.position, info.length, m_mode, volume);
        emit sUpdatePlayerThumbnail(item->fileId);
        // The paused state is reported after kRestoreNoticeMs, for whichever entry is current by
        // then.
        QTimer::singleShot(kRestoreNoticeMs, Qt::PreciseTimer, this, &LPlayerList::onNotifyMusicPlayState);
        return;
    }
}

void LPlayerList::onNotifyMusicPlayState()
{
    if (inRange(m_currentIndex)) {
        Playlist::Instance()->notifyMusicPlayState(m_items.at(m_currentIndex)->fileId, Playlist::Paused);
    }
}

int LPlayerList::getCurrentFileId() const
{
    return inRange(m_currentIndex) ? m_items.at(m_currentIndex)->fileId : -1;
}

PlaylistItemPtr LPlayerList::currentMedia() const
{
    return inRange(m_currentIndex) ? m_items.at(m_currentIndex) : PlaylistItemPtr();
}

int LPlayerList::validCount() const
{
    int count = 0;
    for (const PlaylistItemPtr &item : m_items) {
        count += item->valid ? 1 : 0;
    }
    return count;
}

void LPlayerList::clear()
{
    m_items.clear();
    m_currentIndex = -1;
}

void LPlayerList::setPlaybackMode(LPlayerList::PlaybackMode mode)
{
    m_mode = mode;
    emit playbackModeChanged(mode);
}

int LPlayerList::randomIndex()
{
    // Gives 0 to size-1; every caller first makes sure the list is not empty.
    return int(m_random.bounded(quint32(m_items.size())));
}

int LPlayerList::skipFailedTarget(int target)
{
    const PlaylistItemPtr current = currentMedia();
    // The target is changed only when it is the current entry and that entry is marked invalid.
    // Then the move steps one forward and clears m_back, so a failing track is not retried. With 4
    // entries and invalid entry 3 in Repeat, the target 3 becomes 0.
    if (target != m_currentIndex || !current || current->valid) {
        return target;
    }
    m_back = false;
    return (m_currentIndex + 1) % m_items.size();
}

void LPlayerList::nextMedia(bool manual)
{
    const int n = m_items.size();
    if (n < 1) {
        return;
    }
    int target = 0;
    switch (m_mode) {
    case Loop:
        target = (m_currentIndex + 1) % n;
        break;
    case Shuffle:
        target = randomIndex();
        break;
    case Repeat:
        // Repeat replays the current entry when a track ends, but a manual press, or having no
        // current entry, moves one forward. With current -1 and 3 entries, (-1 + 1) % 3 = 0.
        target = manual || !inRange(m_currentIndex) ? (m_currentIndex + 1) % n : m_currentIndex;
        break;
    default:
        return;
    }
    // A manual move goes to its target even when that entry is marked invalid.
    setCurrentIndex(manual ? target : skipFailedTarget(target));
}

void LPlayerList::preMedia(bool manual)
{
    const int n = m_items.size();
    if (n < 2) {
        return;
    }
    // Makes later automatic moves, queued by mediaEnded, go backward until skipFailedTarget clears
    // it.
    m_back = true;
    // There is no wrap backward: from 0 or -1 it stays at 0, and from 2 it goes to 1.
    const int before = qMax(m_currentIndex - 1, 0) % n;
    int target = 0;
    switch (m_mode) {
    case Loop:
        target = before;
        break;
    case Shuffle:
        target = randomIndex();
        break;
    case Repeat:
        target = manual || !inRange(m_currentIndex) ? before : m_currentIndex;
        break;
    default:
        return;
    }
    setCurrentIndex(manual ? target : skipFailedTarget(target));
}

void LPlayerList::nextMediaByRemove(bool manual)
{
    const int n = m_items.size();
    if (n < 1) {
        return;
    }
    // The current index is clamped to 0 and wrapped into range. With 3 entries, current 3 gives 0
    // and current -1 gives 0. Loop plays the entry now at that index.
    const int here = qMax(m_currentIndex, 0) % n;
    switch (m_mode) {
    case Loop:
        setCurrentIndex(here);
        break;
    case Shuffle:
        setCurrentIndex(randomIndex());
        break;
    case Repeat:
        setCurrentIndex(manual ? (here + 1) % n : here);
        break;
    default:
        break;
    }
}

void LPlayerList::mediaEnded()
{
    // Moves only when some entry is valid. The move runs later on this thread through
    // onPlaylistOperate, as a non-manual move.
    if (validCount() > 0 && m_worker) {
        m_worker->pushOperate(m_back ? PlaylistThread::Previous : PlaylistThread::Next);
    }
}

void LPlayerList::onPlaylistOperate(int op)
{
    if (op == PlaylistThread::Next) {
        nextMedia(false);
    } else if (op == PlaylistThread::Previous) {
        preMedia(false);
    }
}

void LPlayerList::recordCurrentMediaInfo(int position, int duration, int volume)
{
    const PlaylistItemPtr item = currentMedia();
    if (!item) {
        return;
    }
    CurMusicInfo info;
    info.fileId = item->fileId;
    info.position = position;
    info.length = duration;
    info.mode = m_mode;
    info.volume = volume;
    const bool written = info.write(curMusicInfoPath());
    // Rewritten every second while a track plays: one line per run of failures is enough.
    if (!written && !m_recordFailed) {
        qCWarning(lcPlayer) << "could not write the last-track file";
    }
    m_recordFailed = !written;
}

void LPlayerList::close()
{
    if (!m_worker) {
        return;
    }
    // The worker is stopped before it is deleted, and the pointer is cleared, so a second close
    // (the destructor's) and mediaEnded find no worker.
    m_worker->stop();
    delete m_worker;
    m_worker = nullptr;
}
