/*
 * Implements the process-wide playlist model as a thin layer over the database. Each change writes
 * or deletes playlist rows through Database::Instance() and then emits a signal, so the panel, the
 * player bar and other views rebuild from the database rather than from a list held here. The
 * single instance lives in a process object: createInstance stores it, Instance() hands it out and
 * destroyInstance deletes it.
 */
#include "player/Playlist.h"

#include "common/ProcessObject.h"
#include "data/Database.h"
#include "engine/DataManage.h"
#include "player/PlayerLog.h"

namespace
{

// Visible music records, newest first.
const QString kAllMusicSelect = QStringLiteral(
    "SELECT insert_time, title, filesize, downloadUrl, sourceUrl, format, medialocation, locationId, duration, "
    "createtm, relativepath, lt.path AS location, state, snapshot, favicon, quality, has_cc, show_snapshot, "
    "is_batch, spec_quality, meta ,playlist_head FROM library lib INNER JOIN location lt ON lib.locationId = lt.id "
    "WHERE (lib.state = 1 OR lib.state = 3) AND medialocation = 1 ORDER BY fileId DESC");

} // namespace

namespace
{
ProcessObject<Playlist> g_instance("Playlist");
} // namespace

Playlist *Playlist::Instance()
{
    return g_instance.get();
}

void Playlist::createInstance()
{
    g_instance.set(new Playlist);
}

void Playlist::destroyInstance()
{
    delete g_instance.take();
}

Playlist::Playlist()
    : QObject(nullptr)
{
    // Registering the enum by name lets Playlist::PlaylistState travel as a signal argument across
    // queued connections.
    qRegisterMetaType<Playlist::PlaylistState>("Playlist::PlaylistState");
    // The download hub removes deleted files from the play queue through this.
    DataManage::setRemoveMusicHook([this](int fileId) { removeMusic(fileId); });
}

void Playlist::playMusic(int fileId, int categoryId)
{
    // A file with no library record is ignored, and no signal is sent.
    const LibraryItemPtr record = Database::Instance()->libraryGetByFileId(fileId);
    if (!record) {
        return;
    }
    // Passing false means a file already in the category is not reported as a duplicate; it still
    // becomes the current track below.
    addMusic(record, categoryId, false);
    qCDebug(lcPlayer) << "play music" << fileId;
    emit sCurrentMediaChanged(fileId, record->title, record->path);
}

bool Playlist::addMusic(LibraryItemPtr item, int categoryId, bool notifyDuplicate)
{
    // Emitted before the duplicate check, so the bar is shown even when nothing is written.
    emit sShowPlayer(true);
    Database *db = Database::Instance();
    // A non-negative id means the category already holds the file.
    if (db->playlistGetIdByFileIdAndCategoryId(item->fileId, categoryId) >= 0) {
        if (notifyDuplicate) {
            emit sAlreadyInPlaylist(item->fileId);
        }
        return false;
    }
    const int playlistId = db->playlistInsert(item->fileId, categoryId, item->path, item->title, item->duration);
    if (playlistId <= 0) {
        // Nothing was written, so there is no row to announce.
        qCWarning(lcPlayer) << "could not queue file" << item->fileId;
        return false;
    }
    // Receivers get the new row id and can read the row back with its library data through
    // getPlaylistItem.
    emit sAddMusic(item->fileId, playlistId);
    return true;
}

bool Playlist::addMusic(int fileId, int categoryId)
{
    const LibraryItemPtr record = Database::Instance()->libraryGetByFileId(fileId);
    if (!record) {
        return false;
    }
    return addMusic(record, categoryId, true);
}

void Playlist::removeMusic(int fileId)
{
    Database::Instance()->playlistRemoveByFileId(fileId);
    emit sRemoveMusic(fileId);
}

void Playlist::clearAllMusics(int categoryId)
{
    Database::Instance()->playlistRemoveByCategoryId(categoryId);
    emit sClearMusics(categoryId);
    emit sShowPlayer(false);
}

void Playlist::playAllLibraryMusic(int categoryId)
{
    Database *db = Database::Instance();
    // The query orders by fileId descending, so the first record is the one with the highest
    // fileId.
    const QVector<LibraryItemPtr> records = db->librarysGet(kAllMusicSelect);
    if (records.isEmpty()) {
        return;
    }
    // One transaction: a failed write (a full disk) keeps the queue the user had.
    if (!db->playlistReplaceCategory(records, categoryId)) {
        qCWarning(lcPlayer) << "could not replace the play queue with the music library";
        return;
    }
    // Views rebuild the whole category from the database, and then the first record becomes the
    // current track.
    emit sShowPlayer(true);
    emit sRefreshMusics(categoryId);
    const LibraryItemPtr &first = records.first();
    emit sCurrentMediaChanged(first->fileId, first->title, first->path);
}

void Playlist::operateMusicState(int fileId, bool play)
{
    // true maps to Playing and false to Paused; Stopped is never sent from here.
    emit sCurrentMediaStateChanged(fileId, play ? Playing : Paused);
}

void Playlist::notifyMusicPlayState(int fileId, Playlist::PlaylistState state)
{
    emit sMediaStateChanged(fileId, state);
}

PlaylistItemPtr Playlist::getPlaylistItem(int playlistId)
{
    return Database::Instance()->getPlaylistItem(playlistId);
}

QVector<PlaylistItemPtr> Playlist::getCategoryItems(int categoryId)
{
    return Database::Instance()->playlistGetByCategoryId(categoryId);
}
