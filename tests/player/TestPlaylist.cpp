// The playlist model over a real database file: what each operation writes to the play-queue rows and which signals
// it sends, in which order.

#include "data/Database.h"
#include "data/DatabaseTestUtil.h"
#include "player/PlayerFixture.h"
#include "player/Playlist.h"
#include "support/TestAppObjects.h"
#include "support/TestEnvironment.h"

#include <QSignalSpy>
#include <QTest>

#include <memory>

using PlayerFixture::Library;

class TestPlaylist : public QObject
{
    Q_OBJECT

public:
    // QTEST_MAIN calls initMain before it creates the application object, so the test environment
    // is set up before any Qt object exists.
    static void initMain() { TestSupport::initTestEnvironment(); }

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void playAllWithNoMusicChangesNothing();
    void playQueuesOnceAndAlwaysMakesCurrent();
    void addAnnouncesDuplicates();
    void unknownFilesAreIgnored();
    void titlesAndPathsAreStoredAsGiven();
    void playAllReplacesTheQueueNewestFirst();
    void removeReachesEveryCategory();
    void removedRecordsLeaveTheQueue();
    void clearHidesThePlayer();
    void operateAndNotify();
    void failedWritesKeepTheQueue();

private:
    QStringList rows(int category) const;

    // Application-wide objects that the model and database need; they live for the whole test case
    // and are released in cleanupTestCase.
    std::unique_ptr<AppObjects> m_objects;
    // Song records added through this helper are never deleted between test functions, so each
    // later test also sees the library entries of the earlier ones, such as the "clip" video.
    std::unique_ptr<Library> m_library;
    // Every signal of the model, in order, as "name:args".
    QStringList m_events;
};

void TestPlaylist::initTestCase()
{
    // The application objects are made first, then the library, and only then is the Playlist
    // singleton fetched.
    m_objects = TestSupport::makeAppObjects();
    m_library = std::make_unique<Library>(TestSupport::testRoot() + QStringLiteral("/Music"));
    Playlist *model = Playlist::Instance();
    // Formats one signal as its name, a colon and its arguments joined by commas; for example id
    // 5, title "one" and path "/m/one.mp3" give "current:5,one,/m/one.mp3". QVariant turns a bool
    // into "true" or "false".
    auto note = [this](const QString &name, const QVariantList &args) {
        QStringList texts;
        for (const QVariant &arg : args) {
            texts << arg.toString();
        }
        m_events << name + QLatin1Char(':') + texts.join(QLatin1Char(','));
    };
    // The model is a singleton, so these connections are made once and stay live for every test
    // function; init only empties m_events. The state enums are cast to int so they are recorded
    // as numbers.
    connect(model, &Playlist::sCurrentMediaChanged, this, [note](int id, const QString &title, const QString &path) {
        note(QStringLiteral("current"), {id, title, path});
    });
    connect(model, &Playlist::sCurrentMediaStateChanged, this, [note](int id, Playlist::PlaylistState state) {
        note(QStringLiteral("operate"), {id, int(state)});
    });
    connect(model, &Playlist::sMediaStateChanged, this, [note](int id, Playlist::PlaylistState state) {
        note(QStringLiteral("state"), {id, int(state)});
    });
    // The second argument of sAddMusic is ignored; only the id is recorded.
    connect(model, &Playlist::sAddMusic, this, [note](int id, int) { note(QStringLiteral("add"), {id}); });
    connect(model, &Playlist::sRemoveMusic, this, [note](int id) { note(QStringLiteral("remove"), {id}); });
    connect(model, &Playlist::sAlreadyInPlaylist, this, [note](int id) { note(QStringLiteral("already"), {id}); });
    connect(model, &Playlist::sClearMusics, this, [note](int c) { note(QStringLiteral("clear"), {c}); });
    connect(model, &Playlist::sRefreshMusics, this, [note](int c) { note(QStringLiteral("refresh"), {c}); });
    connect(model, &Playlist::sShowPlayer, this, [note](bool show) { note(QStringLiteral("show"), {show}); });
}

void TestPlaylist::cleanupTestCase()
{
    // Released in reverse order of creation.
    m_library.reset();
    m_objects.reset();
}

void TestPlaylist::init()
{
    // Empties the queue rows of both categories the tests use, so each test starts with an empty
    // queue but not an empty library.
    Database::Instance()->playlistRemoveByCategoryId(1);
    Database::Instance()->playlistRemoveByCategoryId(2);
    m_events.clear();
}

// Titles in the order getCategoryItems returns them; queue rows whose library record is marked
// removed do not appear here, as removedRecordsLeaveTheQueue shows.
QStringList TestPlaylist::rows(int category) const
{
    QStringList titles;
    for (const PlaylistItemPtr &item : Playlist::Instance()->getCategoryItems(category)) {
        titles << item->title;
    }
    return titles;
}

void TestPlaylist::playAllWithNoMusicChangesNothing()
{
    // A video is no music.
    const int video = m_library->addSong(
        QStringLiteral("clip"), QStringLiteral("video/clip.mp4"), QStringLiteral("00:03"), QString(), FILE_VIDEO);
    // The row is written straight to the database, bypassing the model, so the queue is not empty
    // when playAllLibraryMusic runs.
    QVERIFY(
        Database::Instance()->playlistInsert(video, 1, QStringLiteral("/x"), QStringLiteral("clip"), QString()) > 0);
    m_events.clear();
    // With no music in the library, the call sends no signal at all and leaves the existing row in
    // place.
    Playlist::Instance()->playAllLibraryMusic(1);
    QCOMPARE(m_events, QStringList());
    QCOMPARE(rows(1), QStringList{QStringLiteral("clip")});
}

void TestPlaylist::playQueuesOnceAndAlwaysMakesCurrent()
{
    const int id = m_library->addSong(QStringLiteral("one"), QStringLiteral("music/one.mp3"));
    // The second call queues nothing new: it sends no "add", but it still shows the player and
    // makes the file current again.
    Playlist::Instance()->playMusic(id, 1);
    Playlist::Instance()->playMusic(id, 1);
    const QString path = m_library->path(QStringLiteral("music/one.mp3"));
    const QString current = QStringLiteral("current:%1,one,%2").arg(id).arg(path);
    QCOMPARE(m_events,
        QStringList({QStringLiteral("show:true"),
            QStringLiteral("add:%1").arg(id),
            current,
            QStringLiteral("show:true"),
            current}));
    QCOMPARE(rows(1), QStringList{QStringLiteral("one")});
}

void TestPlaylist::addAnnouncesDuplicates()
{
    const int id = m_library->addSong(QStringLiteral("two"), QStringLiteral("music/two.mp3"));
    // The first add returns true; the same file in the same category returns false, and the model
    // then sends "already" after showing the player.
    QVERIFY(Playlist::Instance()->addMusic(id, 1));
    QVERIFY(!Playlist::Instance()->addMusic(id, 1));
    QCOMPARE(m_events,
        QStringList({QStringLiteral("show:true"),
            QStringLiteral("add:%1").arg(id),
            QStringLiteral("show:true"),
            QStringLiteral("already:%1").arg(id)}));
    // The record form asks for the notice itself.
    m_events.clear();
    // With false as the third argument the duplicate is still refused, but no "already" is sent;
    // only the player is shown.
    QVERIFY(!Playlist::Instance()->addMusic(Database::Instance()->libraryGetByFileId(id), 1, false));
    QCOMPARE(m_events, QStringList{QStringLiteral("show:true")});
}

void TestPlaylist::unknownFilesAreIgnored()
{
    const int removed = m_library->addSong(QStringLiteral("gone"), QStringLiteral("music/gone.mp3"));
    Database::Instance()->libraryChangeFileState(removed, FILE_STATE_REMOVED);
    // Two cases: a record marked removed and an id with no record. Neither sends any signal, not
    // even "show", and neither writes a row.
    for (int id : {removed, 987654321}) {
        QVERIFY(!Playlist::Instance()->addMusic(id, 1));
        Playlist::Instance()->playMusic(id, 1);
    }
    QCOMPARE(m_events, QStringList());
    QCOMPARE(rows(1), QStringList());
}

void TestPlaylist::titlesAndPathsAreStoredAsGiven()
{
    // Quotes, semicolons and comment marks must come back unchanged in both the title and the
    // path.
    const QString title = QStringLiteral("It's a \"quote\"; DROP TABLE playlist; --");
    const QString file = QStringLiteral("music/O'Neil's song.mp3");
    const int id = m_library->addSong(title, file);
    QVERIFY(Playlist::Instance()->addMusic(id, 1));
    const QVector<PlaylistItemPtr> items = Playlist::Instance()->getCategoryItems(1);
    QCOMPARE(items.size(), 1);
    QCOMPARE(items.first()->title, title);
    QCOMPARE(items.first()->path, m_library->path(file));
    QCOMPARE(items.first()->fileId, id);
    QVERIFY(items.first()->valid);
    const PlaylistItemPtr byId = Playlist::Instance()->getPlaylistItem(items.first()->id);
    QVERIFY(byId);
    QCOMPARE(byId->title, title);
    // Zero does not match any queue row, so the lookup returns a null pointer.
    QVERIFY(!Playlist::Instance()->getPlaylistItem(0));
}

void TestPlaylist::playAllReplacesTheQueueNewestFirst()
{
    const int older = m_library->addSong(QStringLiteral("older"), QStringLiteral("music/older.mp3"));
    const int newer = m_library->addSong(QStringLiteral("newer's"), QStringLiteral("music/newer's.mp3"));
    const int hidden = m_library->addSong(QStringLiteral("hidden"), QStringLiteral("music/hidden.mp3"));
    Database::Instance()->libraryChangeFileState(hidden, FILE_STATE_REMOVED);
    // Queuing "older" first checks that the replacement leaves it exactly once and does not append
    // to the old queue.
    Playlist::Instance()->playMusic(older, 1);
    m_events.clear();

    Playlist::Instance()->playAllLibraryMusic(1);
    const QStringList queue = rows(1);
    // Every music record of the library is queued, newest first, each once; the removed one and the video are not.
    QCOMPARE(queue.first(), QStringLiteral("newer's"));
    // "newer's" was added after "older", so newest first puts it ahead.
    QCOMPARE(queue.indexOf(QStringLiteral("newer's")) < queue.indexOf(QStringLiteral("older")), true);
    QCOMPARE(queue.count(QStringLiteral("older")), 1);
    QVERIFY(!queue.contains(QStringLiteral("hidden")));
    QVERIFY(!queue.contains(QStringLiteral("clip")));
    // Replacing the queue sends one "refresh" for the category, not an "add" per row, then makes
    // the first queued entry current.
    QCOMPARE(m_events,
        QStringList({QStringLiteral("show:true"),
            QStringLiteral("refresh:1"),
            QStringLiteral("current:%1,newer's,%2")
                .arg(newer)
                .arg(m_library->path(QStringLiteral("music/newer's.mp3")))}));
}

void TestPlaylist::removeReachesEveryCategory()
{
    const int id = m_library->addSong(QStringLiteral("both"), QStringLiteral("music/both.mp3"));
    QVERIFY(Playlist::Instance()->addMusic(id, 1));
    QVERIFY(Playlist::Instance()->addMusic(id, 2));
    m_events.clear();
    // removeMusic takes a file id and no category, and it removes that file from every category.
    Playlist::Instance()->removeMusic(id);
    QCOMPARE(rows(1), QStringList());
    QCOMPARE(rows(2), QStringList());
    // Also for a file that is not queued.
    Playlist::Instance()->removeMusic(id);
    // Each call sends one "remove", even the second one, which has nothing left to delete.
    QCOMPARE(m_events, QStringList({QStringLiteral("remove:%1").arg(id), QStringLiteral("remove:%1").arg(id)}));
}

void TestPlaylist::removedRecordsLeaveTheQueue()
{
    const int kept = m_library->addSong(QStringLiteral("kept"), QStringLiteral("music/kept.mp3"));
    const int dropped = m_library->addSong(QStringLiteral("dropped"), QStringLiteral("music/dropped.mp3"));
    QVERIFY(Playlist::Instance()->addMusic(kept, 1));
    QVERIFY(Playlist::Instance()->addMusic(dropped, 1));
    // The file state changes after both files are queued.
    Database::Instance()->libraryChangeFileState(dropped, FILE_STATE_REMOVED);
    QCOMPARE(rows(1), QStringList{QStringLiteral("kept")});
    // The row of the removed record is still in the database; only the model's listing leaves it
    // out.
    QVERIFY(Database::Instance()->playlistGetIdByFileIdAndCategoryId(dropped, 1) > 0);
}

void TestPlaylist::clearHidesThePlayer()
{
    const int id = m_library->addSong(QStringLiteral("cleared"), QStringLiteral("music/cleared.mp3"));
    QVERIFY(Playlist::Instance()->addMusic(id, 1));
    m_events.clear();
    Playlist::Instance()->clearAllMusics(1);
    QCOMPARE(rows(1), QStringList());
    // Clearing sends "clear" for the category first, then hides the player.
    QCOMPARE(m_events, QStringList({QStringLiteral("clear:1"), QStringLiteral("show:false")}));
}

void TestPlaylist::operateAndNotify()
{
    // The bool maps to a state: true is recorded as 1 and false as 2, both through
    // sCurrentMediaStateChanged.
    Playlist::Instance()->operateMusicState(7, true);
    Playlist::Instance()->operateMusicState(7, false);
    // The id, even -1, is passed through to sMediaStateChanged unchanged; Stopped is recorded as
    // 0.
    Playlist::Instance()->notifyMusicPlayState(-1, Playlist::Stopped);
    QCOMPARE(m_events,
        QStringList({QStringLiteral("operate:7,1"), QStringLiteral("operate:7,2"), QStringLiteral("state:-1,0")}));
}

void TestPlaylist::failedWritesKeepTheQueue()
{
    const int queued = m_library->addSong(QStringLiteral("queued"), QStringLiteral("music/queued.mp3"));
    const int other = m_library->addSong(QStringLiteral("other"), QStringLiteral("music/other.mp3"));
    QVERIFY(Playlist::Instance()->addMusic(queued, 1));
    // A full disk, as the database reports it, for every new queue row.
    const QString path = Database::Instance()->path();
    // The trigger is created over a separate connection to the same database file; run returns an
    // empty string when every statement succeeds.
    QCOMPARE(DatabaseTestUtil::run(path,
                 {QStringLiteral("CREATE TRIGGER full_disk BEFORE INSERT ON playlist "
                                 "BEGIN SELECT RAISE(FAIL, 'database or disk is full'); END")}),
        QString());
    m_events.clear();
    // The refused insert makes addMusic return false. The player is still shown first, but no
    // "add" follows.
    QVERIFY(!Playlist::Instance()->addMusic(other, 1));
    // Under the same failure playAllLibraryMusic sends nothing, neither "refresh" nor "current",
    // and the rows queued before the call stay.
    Playlist::Instance()->playAllLibraryMusic(1);
    // The trigger is dropped before any comparison, because a failing QCOMPARE returns from the
    // function and would leave it in place for later tests.
    QCOMPARE(DatabaseTestUtil::run(path, {QStringLiteral("DROP TRIGGER full_disk")}), QString());
    // Nothing is announced as added or replaced, and the queue the user had is still there.
    QCOMPARE(m_events, QStringList{QStringLiteral("show:true")});
    QCOMPARE(rows(1), QStringList{QStringLiteral("queued")});
}

// Creates the application object, calls initMain and runs each private slot, calling init before
// every test function.
QTEST_MAIN(TestPlaylist)
#include "TestPlaylist.moc"
