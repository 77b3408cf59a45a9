// The play queue: its moves by mode (manual and automatic), removals, the worker's delayed moves and the last-track
// file it writes and restores from.

#include "data/Database.h"
#include "engine/Brelvox.h"
#include "engine/DataManage.h"
#include "player/CurMusicInfo.h"
#include "player/LPlayerList.h"
#include "player/Playlist.h"
#include "player/PlaylistThread.h"
#include "support/LogCapture.h"
#include "support/QueuedSpy.h"
#include "support/TestAppObjects.h"
#include "support/TestEnvironment.h"

#include <QDataStream>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QMutex>
#include <QSignalSpy>
#include <QTest>

#include <memory>

// Lets a PlaybackMode be held inside a QVariant, which is the form in which QSignalSpy keeps each
// argument of a signal it records.
Q_DECLARE_METATYPE(LPlayerList::PlaybackMode)

namespace
{

// Where the entries' files lie: they exist (empty), as a restored last track's file must.
QString songPath(int i)
{
    // Each path sits under the test root, e.g. songPath(2) ends in "/music/song 2.mp3". The space
    // is part of the path that currentMediaChanged must carry back as a local-file URL.
    return TestSupport::testRoot() + QStringLiteral("/music/song %1.mp3").arg(i);
}

// Entries with file ids 100, 101, ...
QVector<PlaylistItemPtr> entries(int n)
{
    // Each call builds new items, so two calls yield distinct entries with the same file ids. For
    // entries(3): ids 1, 2, 3, file ids 100, 101, 102, titles "song 0" to "song 2".
    QVector<PlaylistItemPtr> items;
    // The folder must exist before the files below can be created in it.
    QDir().mkpath(TestSupport::testRoot() + QStringLiteral("/music"));
    for (int i = 0; i < n; ++i) {
        PlaylistItemPtr item(new PlaylistItem);
        item->id = i + 1;
        item->fileId = 100 + i;
        item->path = songPath(i);
        // Opening for append creates a missing file without truncating one that exists; the
        // temporary QFile closes it again at the end of the statement.
        QFile(item->path).open(QIODevice::WriteOnly | QIODevice::Append);
        item->title = QStringLiteral("song %1").arg(i);
        items << item;
    }
    return items;
}

QByteArray fileBytes(const QList<qint32> &values)
{
    // QDataStream writes each qint32 as four bytes, most significant first by default, so five
    // values make the 20-byte file that lastTrackFileLayout expects.
    QByteArray bytes;
    QDataStream stream(&bytes, QIODevice::WriteOnly);
    for (qint32 value : values) {
        stream << value;
    }
    return bytes;
}

// A failed QVERIFY or QCOMPARE here returns from this helper only; the calling test carries on,
// but it is already marked as failed.
void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // Comparing the count written with the size also catches a short write, not only a failed
    // open.
    QCOMPARE(file.write(bytes), qint64(bytes.size()));
}

} // namespace

// QTEST_MAIN runs each private slot as a test in declared order, calls init before every one, and
// feeds each test the rows of its _data slot one at a time.
class TestLPlayerList : public QObject
{
    Q_OBJECT

public:
    // QTEST_MAIN calls this before the application object exists, so the test environment is set
    // up ahead of everything else.
    static void initMain() { TestSupport::initTestEnvironment(); }

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void moves_data();
    void moves();
    void shuffleStaysInRangeAndMayRepeat();
    void removeMedia_data();
    void removeMedia();
    void addMediaAndLookups();
    void workerMovesInOrderAfterTheDelay();
    void onlyPlayableQueuesMoveOn();
    void closeWhileTheWorkerPauses();
    void lastTrackFileLayout();
    void restoreShowsWithoutPlaying();
    void restoreFromOddFiles_data();
    void restoreFromOddFiles();

private:
    // Built once for the whole run in initTestCase and released last in cleanupTestCase.
    std::unique_ptr<AppObjects> m_objects;
};

void TestLPlayerList::initTestCase()
{
    m_objects = TestSupport::makeAppObjects();
    // The returned instance is not kept; the call only obtains it before any test spies on its
    // sPlayMusic signal.
    DataManage::Instance();
}

void TestLPlayerList::cleanupTestCase()
{
    // Runs while m_objects is still alive; the reset follows.
    Brelvox::Instance()->TerminationAll();
    m_objects.reset();
}

void TestLPlayerList::init()
{
    // Without this, a last-track file written by an earlier test would be read back by a later
    // setCurrentIndex(-1), and its restore would change index, mode and signals.
    QFile::remove(LPlayerList::curMusicInfoPath());
}

void TestLPlayerList::moves_data()
{
    // One row per move. mode is the playback mode as an int, next picks the direction, and manual
    // chooses the button methods over the worker's onPlaylistOperate. current is -1 for no current
    // entry, currentPlayable sets that entry's valid flag, and back is the expected isBack
    // afterwards.
    QTest::addColumn<int>("mode");
    QTest::addColumn<bool>("next");
    QTest::addColumn<bool>("manual");
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("current");
    QTest::addColumn<bool>("currentPlayable");
    QTest::addColumn<int>("played"); // index, -1: nothing plays
    QTest::addColumn<bool>("back");

    // Kept as ints because the mode column holds ints. moves casts them back, which also lets a
    // row pass a value such as 7 that names no mode.
    const int loop = LPlayerList::Loop;
    const int repeat = LPlayerList::Repeat;
    QTest::newRow("loop next") << loop << true << true << 3 << 1 << true << 2 << false;
    // Worked case: with entries 0, 1, 2 and index 2 current, Loop's next goes round to index 0,
    // file id 100, title "song 0".
    QTest::newRow("loop next wraps") << loop << true << true << 3 << 2 << true << 0 << false;
    QTest::newRow("loop next from none") << loop << true << false << 3 << -1 << true << 0 << false;
    QTest::newRow("loop end of track") << loop << true << false << 3 << 1 << true << 2 << false;
    QTest::newRow("loop one entry replays") << loop << true << false << 1 << 0 << true << 0 << false;
    QTest::newRow("loop previous") << loop << false << true << 3 << 2 << true << 1 << true;
    // From index 0, a manual previous in Loop does not go round to the last entry. It starts index
    // 0 again and still sets back.
    QTest::newRow("loop previous from first replays it") << loop << false << true << 3 << 0 << true << 0 << true;
    QTest::newRow("loop automatic previous") << loop << false << false << 3 << 2 << true << 1 << true;
    QTest::newRow("previous needs two entries") << loop << false << true << 1 << 0 << true << -1 << false;
    QTest::newRow("next needs an entry") << loop << true << true << 0 << -1 << true << -1 << false;
    // Repeat replays only on the automatic move. The button rows below move on: next from 2 to 0,
    // and previous from 1 to 0.
    QTest::newRow("repeat end of track replays") << repeat << true << false << 3 << 1 << true << 1 << false;
    QTest::newRow("repeat next button") << repeat << true << true << 3 << 2 << true << 0 << false;
    QTest::newRow("repeat automatic previous replays") << repeat << false << false << 3 << 1 << true << 1 << true;
    QTest::newRow("repeat previous button") << repeat << false << true << 3 << 1 << true << 0 << true;
    // Seven is no playback mode, so nothing moves and the index stays at 1. A previous still sets
    // back, as the next row expects.
    QTest::newRow("unknown mode next") << 7 << true << true << 3 << 1 << true << -1 << false;
    QTest::newRow("unknown mode previous sets back") << 7 << false << true << 3 << 1 << true << -1 << true;
    // A track that failed is not started again by the automatic move that follows its failure.
    QTest::newRow("repeat after a failure moves on") << repeat << true << false << 3 << 1 << false << 2 << false;
    // Index 0 has failed and the automatic move goes backwards. With nothing before it, the queue
    // turns forward to index 1 and back ends false.
    QTest::newRow("backwards failure at the first entry turns forward")
        << loop << false << false << 3 << 0 << false << 1 << false;
    QTest::newRow("repeat button after a failure") << repeat << true << true << 3 << 1 << false << 2 << false;
}

void TestLPlayerList::moves()
{
    QFETCH(int, mode);
    QFETCH(bool, next);
    QFETCH(bool, manual);
    QFETCH(int, count);
    QFETCH(int, current);
    QFETCH(bool, currentPlayable);
    QFETCH(int, played);
    QFETCH(bool, back);

    // A fresh queue for each row, so no index, mode or back flag carries over.
    LPlayerList queue;
    queue.setItems(entries(count));
    queue.setPlaybackMode(LPlayerList::PlaybackMode(mode));
    // With current -1 the queue has no current entry, which the "from none" and "needs an entry"
    // rows depend on.
    if (current >= 0) {
        queue.setCurrentIndex(current);
        // Marks the current entry as failed before the move, as a failed load would.
        queue.currentMedia()->valid = currentPlayable;
    }
    // Both spies start after setup, so any signals from setCurrentIndex above are not counted.
    QSignalSpy changed(&queue, &LPlayerList::currentMediaChanged);
    QSignalSpy hubPlays(DataManage::Instance(), &DataManage::sPlayMusic);
    if (manual) {
        next ? queue.nextMedia(true) : queue.preMedia(true);
    } else {
        // The automatic path is called directly with the operation the worker would emit, without
        // the worker's delay.
        queue.onPlaylistOperate(next ? PlaylistThread::Next : PlaylistThread::Previous);
    }
    // No move means no signal and an unchanged index, -1 included.
    if (played < 0) {
        QCOMPARE(changed.count(), 0);
        QCOMPARE(queue.currentIndex(), current);
    } else {
        QCOMPARE(changed.count(), 1);
        // The three arguments are file id, media content and title. For played 2 that is 100 + 2 =
        // 102, a local-file URL for songPath(2), and "song 2".
        QCOMPARE(changed.at(0).at(0).toInt(), 100 + played);
        QCOMPARE(changed.at(0).at(1).value<QMediaContent>().request().url(), QUrl::fromLocalFile(songPath(played)));
        QCOMPARE(changed.at(0).at(2).toString(), QStringLiteral("song %1").arg(played));
        QCOMPARE(queue.currentIndex(), played);
        // Each move also reaches the hub once, with the same file id.
        QCOMPARE(hubPlays.count(), 1);
        QCOMPARE(hubPlays.at(0).at(0).toInt(), 100 + played);
    }
    // Checked in every row, since back can change even when nothing plays.
    QCOMPARE(queue.isBack(), back);
}

void TestLPlayerList::shuffleStaysInRangeAndMayRepeat()
{
    LPlayerList queue;
    queue.setItems(entries(4));
    queue.setPlaybackMode(LPlayerList::Shuffle);
    queue.setCurrentIndex(0);
    QSet<int> seen;
    int repeats = 0;
    for (int i = 0; i < 200; ++i) {
        const int before = queue.currentIndex();
        // Even i takes the automatic path and odd i the manual button, 100 moves of each.
        i % 2 ? queue.nextMedia(true) : queue.onPlaylistOperate(PlaylistThread::Next);
        QVERIFY(queue.currentIndex() >= 0 && queue.currentIndex() < 4);
        // Counts moves that land on the index they started from; shuffle may pick the current
        // entry again.
        repeats += queue.currentIndex() == before ? 1 : 0;
        seen << queue.currentIndex();
    }
    // All four indices, 0 to 3, must come up within the 200 moves.
    QCOMPARE(seen.size(), 4);
    QVERIFY(repeats > 0);
    // A manual previous sets back in shuffle mode too.
    queue.preMedia(true);
    QVERIFY(queue.isBack());
}

void TestLPlayerList::removeMedia_data()
{
    // removed is the index passed to removeMedia. currentFileAfter is the file id current
    // afterwards, and playedFile is the file id carried by currentMediaChanged.
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("current");
    QTest::addColumn<int>("removed");
    QTest::addColumn<int>("currentFileAfter"); // -1: none
    QTest::addColumn<int>("playedFile"); // -1: nothing starts

    const int loop = LPlayerList::Loop;
    const int repeat = LPlayerList::Repeat;
    const int shuffle = LPlayerList::Shuffle;
    // Worked case: entries 100, 101, 102 with index 1 current. Removing index 1 makes index 0,
    // file 100, current and starts it.
    QTest::newRow("loop: current goes, the one before plays") << loop << 3 << 1 << 1 << 100 << 100;
    QTest::newRow("repeat: current goes, the one before plays") << repeat << 3 << 1 << 1 << 100 << 100;
    QTest::newRow("current first goes, the new first plays") << loop << 3 << 0 << 0 << 101 << 101;
    // Removing the only entry leaves no current entry, getCurrentFileId returns -1, and nothing
    // starts.
    QTest::newRow("the only entry goes") << loop << 1 << 0 << 0 << -1 << -1;
    // The current index follows the entry that plays, in every mode, so the next move starts from it.
    QTest::newRow("loop: one before the current goes") << loop << 3 << 2 << 0 << 102 << -1;
    QTest::newRow("repeat: one before the current goes") << repeat << 3 << 2 << 0 << 102 << -1;
    QTest::newRow("shuffle: one before the current goes") << shuffle << 3 << 2 << 0 << 102 << -1;
    QTest::newRow("one after the current goes") << loop << 3 << 0 << 2 << 100 << -1;
    // Index 5 lies beyond the three entries, so nothing changes and 101 stays current.
    QTest::newRow("outside the queue") << loop << 3 << 1 << 5 << 101 << -1;
}

void TestLPlayerList::removeMedia()
{
    QFETCH(int, mode);
    QFETCH(int, count);
    QFETCH(int, current);
    QFETCH(int, removed);
    QFETCH(int, currentFileAfter);
    QFETCH(int, playedFile);

    LPlayerList queue;
    queue.setItems(entries(count));
    queue.setPlaybackMode(LPlayerList::PlaybackMode(mode));
    queue.setCurrentIndex(current);
    // Started after setCurrentIndex, so only signals from the removal are counted.
    QSignalSpy changed(&queue, &LPlayerList::currentMediaChanged);
    queue.removeMedia(removed);
    QCOMPARE(queue.getCurrentFileId(), currentFileAfter);
    QCOMPARE(changed.count(), playedFile < 0 ? 0 : 1);
    if (playedFile >= 0) {
        QCOMPARE(changed.at(0).at(0).toInt(), playedFile);
    }
    // Only Loop is checked, because only Loop's next is simply the following entry, wrapping
    // round. Shuffle picks at random and Repeat's automatic move replays.
    if (queue.mediaCount() > 0 && mode == LPlayerList::Loop) {
        // The next track is the one after the one that plays.
        const int expected = queue.items().at((queue.currentIndex() + 1) % queue.mediaCount())->fileId;
        queue.onPlaylistOperate(PlaylistThread::Next);
        QCOMPARE(queue.getCurrentFileId(), expected);
    }
}

void TestLPlayerList::addMediaAndLookups()
{
    LPlayerList queue;
    queue.addMedia(5, QStringLiteral("five"), QStringLiteral("/m/five.mp3"));
    // A second addMedia with file id 5 is dropped, and the count stays 1.
    queue.addMedia(5, QStringLiteral("again"), QStringLiteral("/m/again.mp3"));
    QCOMPARE(queue.mediaCount(), 1);
    // An entry added by file id gets id -1 and an empty duration.
    QCOMPARE(queue.items().first()->id, -1);
    QCOMPARE(queue.items().first()->duration, QString());
    // Two separate items that both have file id 100 are both kept, taking the count from 1 to 3.
    queue.addMedia(entries(1).first());
    queue.addMedia(entries(1).first());
    QCOMPARE(queue.mediaCount(), 3);
    // Adding entries makes none of them current.
    QCOMPARE(queue.getCurrentFileId(), -1);
    QVERIFY(!queue.currentMedia());
    // Pausing fails while nothing is current. playMusic(5) then makes file 5 current, so pausing
    // it succeeds.
    QVERIFY(!queue.pauseMusic(5));
    QVERIFY(queue.playMusic(5));
    QVERIFY(queue.pauseMusic(5));
    // File 100 is queued but not current, so pausing it fails. File 42 is not queued at all, so
    // playing it fails.
    QVERIFY(!queue.pauseMusic(100));
    QVERIFY(!queue.playMusic(42));
    // Index 1 is the first of the two file-100 entries; with it invalid, 2 of the 3 entries count
    // as valid.
    queue.items().at(1)->valid = false;
    QCOMPARE(queue.validCount(), 2);
    // Removing file 100 takes the count from 3 to 2.
    queue.removeMusic(100);
    QCOMPARE(queue.mediaCount(), 2);
    queue.clear();
    QCOMPARE(queue.mediaCount(), 0);
    // clear also resets the current index to -1.
    QCOMPARE(queue.currentIndex(), -1);
}

void TestLPlayerList::workerMovesInOrderAfterTheDelay()
{
    LPlayerList queue;
    queue.setItems(entries(3));
    // Starting from index 1, the first automatic move goes to 2 and the second back to 1.
    queue.setCurrentIndex(1);
    auto *worker = queue.findChild<PlaylistThread *>();
    QVERIFY(worker);
    // Timed on the worker as it emits: the GUI thread may take the queued moves late, and close together.
    QMutex lock;
    QList<qint64> times;
    QElapsedTimer clock;
    connect(
        worker,
        &PlaylistThread::playlistOperate,
        this,
        [&](int) {
            QMutexLocker locker(&lock);
            times << clock.elapsed();
        },
        Qt::DirectConnection);
    QSignalSpy changed(&queue, &LPlayerList::currentMediaChanged);
    // Started just before the first mediaEnded, so times are measured from the request.
    clock.start();
    queue.mediaEnded(); // Next: 2
    // Makes the next end of track count as a backward move.
    queue.setBack(true);
    queue.mediaEnded(); // Previous: 1
    QTRY_COMPARE_WITH_TIMEOUT(changed.count(), 2, 10000);
    QCOMPARE(changed.at(0).at(0).toInt(), 102);
    QCOMPARE(changed.at(1).at(0).toInt(), 101);
    // Held while times is read; by now both emissions have been recorded.
    QMutexLocker locker(&lock);
    QCOMPARE(times.size(), 2);
    // Worked case: with kDelayMs as D, the first move comes at least D after the start and the
    // second at least D after the first. The two pauses are taken one after the other, not
    // overlapping.
    QVERIFY2(times.at(0) >= PlaylistThread::kDelayMs, qPrintable(QString::number(times.at(0))));
    QVERIFY2(
        times.at(1) - times.at(0) >= PlaylistThread::kDelayMs, qPrintable(QString::number(times.at(1) - times.at(0))));
}

void TestLPlayerList::onlyPlayableQueuesMoveOn()
{
    LPlayerList queue;
    queue.setItems(entries(2));
    queue.setCurrentIndex(0);
    // Every entry is marked unplayable, so there is no entry to move on to.
    for (const PlaylistItemPtr &item : queue.items()) {
        item->valid = false;
    }
    auto *worker = queue.findChild<PlaylistThread *>();
    TestSupport::QueuedSpy operations(worker, &PlaylistThread::playlistOperate);
    queue.mediaEnded();
    // Operations run in order: once this marker arrives, a move asked for above would have come first.
    const int marker = 99;
    // Operation 99 is no real move; it only marks the end of what the worker was asked to do.
    worker->pushOperate(PlaylistThread::Operate(marker));
    QTRY_COMPARE_WITH_TIMEOUT(operations.size(), 1, 10000);
    QCOMPARE(operations.first().first().toInt(), marker);
    // Still at index 0, so no move reached the queue.
    QCOMPARE(queue.currentIndex(), 0);
}

void TestLPlayerList::closeWhileTheWorkerPauses()
{
    {
        LPlayerList queue;
        queue.setItems(entries(2));
        queue.setCurrentIndex(0);
        QSignalSpy moves(&queue, &LPlayerList::currentMediaChanged);
        // Asks for the delayed move, so the worker is in its pause when close is called.
        queue.mediaEnded();
        QElapsedTimer clock;
        clock.start();
        queue.close();
        // The pause is cut short; nothing moves afterwards.
        QVERIFY(clock.elapsed() < 5 * PlaylistThread::kDelayMs);
        // Delivers any move the worker may have queued to this thread before close stopped it.
        QCoreApplication::processEvents();
        QCOMPARE(moves.count(), 0);
        // A mediaEnded and a second close after the first close must neither move nor fail.
        queue.mediaEnded();
        queue.close();
    }
    // The destructor after a close, and a queue destroyed with its worker running.
    {
        LPlayerList queue;
        queue.setItems(entries(2));
        // Destroyed at the end of the block while the worker is still pausing, with no close call.
        queue.mediaEnded();
    }
}

void TestLPlayerList::lastTrackFileLayout()
{
    LPlayerList queue;
    queue.setItems(entries(3));
    // With no current entry yet, nothing is written.
    queue.recordCurrentMediaInfo(1000, 2000, 30);
    QVERIFY(!QFile::exists(LPlayerList::curMusicInfoPath()));
    queue.setPlaybackMode(LPlayerList::Repeat);
    queue.setCurrentIndex(2);
    // Worked case: the file holds file id 102 for index 2, position 61000, length 200000, mode 3
    // for Repeat and volume 70, as five qint32 values in that order.
    queue.recordCurrentMediaInfo(61000, 200000, 70);
    QFile file(LPlayerList::curMusicInfoPath());
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), fileBytes({102, 61000, 200000, 3, 70}));
    // The file name is fixed, as the restore reads from the same path.
    QCOMPARE(QFileInfo(file).fileName(), QStringLiteral("curnMusic.data"));
    // Rewritten whole, never appended to.
    queue.recordCurrentMediaInfo(62000, 200000, 70);
    // Reads again from the start, through the handle opened above.
    file.seek(0);
    QCOMPARE(file.readAll().size(), 20);
}

void TestLPlayerList::restoreShowsWithoutPlaying()
{
    // File id 101, position 4500, length 9000, Shuffle and volume 35, in the order the queue
    // writes them.
    writeFile(LPlayerList::curMusicInfoPath(), fileBytes({101, 4500, 9000, LPlayerList::Shuffle, 35}));
    LPlayerList queue;
    queue.setItems(entries(3));
    QSignalSpy shown(&queue, &LPlayerList::currentMediaShow);
    QSignalSpy played(&queue, &LPlayerList::currentMediaChanged);
    QSignalSpy thumbnail(&queue, &LPlayerList::sUpdatePlayerThumbnail);
    QSignalSpy modeSignal(&queue, &LPlayerList::playbackModeChanged);
    QSignalSpy hubPlays(DataManage::Instance(), &DataManage::sPlayMusic);
    QSignalSpy rowStates(Playlist::Instance(), &Playlist::sMediaStateChanged);
    QElapsedTimer clock;
    clock.start();
    // Passing -1 is the call that reads the last-track file back.
    queue.setCurrentIndex(-1);
    // currentMediaShow is sent once, carrying content, title, position, length, mode and volume in
    // that order.
    QCOMPARE(shown.count(), 1);
    const QList<QVariant> args = shown.first();
    QCOMPARE(args.at(0).value<QMediaContent>().request().url(), QUrl::fromLocalFile(songPath(1)));
    QCOMPARE(args.at(1).toString(), QStringLiteral("song 1"));
    QCOMPARE(args.at(2).toInt(), 4500);
    QCOMPARE(args.at(3).toInt(), 9000);
    QCOMPARE(args.at(4).toInt(), int(LPlayerList::Shuffle));
    QCOMPARE(args.at(5).toInt(), 35);
    // Index 1 is where file 101 sits among entries 100, 101, 102.
    QCOMPARE(queue.currentIndex(), 1);
    // The stored mode is taken over without playbackModeChanged being sent.
    QCOMPARE(queue.playbackMode(), LPlayerList::Shuffle);
    QCOMPARE(modeSignal.count(), 0);
    // The track is only shown: no currentMediaChanged, and no sPlayMusic on the hub.
    QCOMPARE(played.count(), 0);
    QCOMPARE(hubPlays.count(), 0);
    // The thumbnail is still updated for the restored track.
    QCOMPARE(thumbnail.count(), 1);
    // The rows learn 3 s later that the restored track does not play.
    QVERIFY(rowStates.wait(10000));
    // The notice comes no sooner than kRestoreNoticeMs after the restore.
    QVERIFY(clock.elapsed() >= LPlayerList::kRestoreNoticeMs);
    QCOMPARE(rowStates.first().at(0).toInt(), 101);
    QCOMPARE(rowStates.first().at(1).value<Playlist::PlaylistState>(), Playlist::Paused);
}

void TestLPlayerList::restoreFromOddFiles_data()
{
    QTest::addColumn<QByteArray>("bytes"); // empty: no file
    // mode is the expected playback mode afterwards, and shownVolume the expected volume argument
    // of currentMediaShow. logged says whether any message reached the "app.player" category.
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("shownVolume"); // -1: nothing restored
    QTest::addColumn<bool>("logged");

    QTest::newRow("no file") << QByteArray() << int(LPlayerList::Loop) << -1 << false;
    // Ten bytes is fewer than the 20 that five values of four bytes make.
    QTest::newRow("short file") << QByteArray(10, '\1') << int(LPlayerList::Loop) << -1 << true;
    // Six values make 24 bytes, more than the 20 expected.
    QTest::newRow("long file") << fileBytes({100, 0, 0, 2, 40, 0}) << int(LPlayerList::Loop) << -1 << true;
    // Worked case: a stored mode of 0 comes back as Loop and a volume of 0 is shown as 50, with
    // file 100 current.
    QTest::newRow("mode and volume 0") << fileBytes({100, 10, 20, 0, 0}) << int(LPlayerList::Loop) << 50 << false;
    // Mode 9 here, and volume 400 and position -5 in the next rows, each make the file rejected
    // and logged, leaving no entry shown.
    QTest::newRow("unknown mode") << fileBytes({100, 10, 20, 9, 40}) << int(LPlayerList::Loop) << -1 << true;
    QTest::newRow("volume beyond 100") << fileBytes({100, 10, 20, 1, 400}) << int(LPlayerList::Loop) << -1 << true;
    QTest::newRow("negative position") << fileBytes({100, -5, 20, 1, 40}) << int(LPlayerList::Loop) << -1 << true;
    // File 555 is not among the entries, so nothing is shown or logged, but the stored mode 2,
    // Shuffle, is still taken over.
    QTest::newRow("file no longer queued keeps the mode")
        << fileBytes({555, 10, 20, 2, 40}) << int(LPlayerList::Shuffle) << -1 << false;
    // With file id -1 nothing is shown or logged, and the stored Shuffle mode is still applied.
    QTest::newRow("no file id") << fileBytes({-1, 10, 20, 2, 40}) << int(LPlayerList::Shuffle) << -1 << false;
}

void TestLPlayerList::restoreFromOddFiles()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, mode);
    QFETCH(int, shownVolume);
    QFETCH(bool, logged);

    // An empty column leaves no file, since init has already removed any earlier one.
    if (!bytes.isEmpty()) {
        writeFile(LPlayerList::curMusicInfoPath(), bytes);
    }
    // Created before the queue, so it records messages from both construction and restore.
    TestSupport::LogCapture log;
    LPlayerList queue;
    queue.setItems(entries(2));
    // Repeat is set first, so the mode column shows what the restore put in its place: Loop where
    // the file gave no usable mode, Shuffle where it gave 2.
    queue.setPlaybackMode(LPlayerList::Repeat);
    QSignalSpy shown(&queue, &LPlayerList::currentMediaShow);
    queue.setCurrentIndex(-1);
    QCOMPARE(int(queue.playbackMode()), mode);
    QCOMPARE(shown.count(), shownVolume < 0 ? 0 : 1);
    if (shownVolume >= 0) {
        // Argument 5 is the volume.
        QCOMPARE(shown.first().at(5).toInt(), shownVolume);
        // Index 0 holds file 100, the one stored in that row.
        QCOMPARE(queue.currentIndex(), 0);
    } else {
        QCOMPARE(queue.currentIndex(), -1);
    }
    QCOMPARE(log.messages("app.player").size() > 0, logged);
}

QTEST_MAIN(TestLPlayerList)
#include "TestLPlayerList.moc"
