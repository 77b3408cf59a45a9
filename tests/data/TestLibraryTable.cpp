// The library table's statements against a real SQLite file: new rows, updates by file id (also while the row
// still waits in the insert queue), removals, record reads and searches.

#include "app/AppObjects.h"
#include "common/AesText.h"
#include "config/EditionSettings.h"
#include "config/StoragePath.h"
#include "data/Database.h"
#include "data/DatabaseTestUtil.h"
#include "data/LibraryItem.h"
#include "support/TestEnvironment.h"

#include <QDir>
#include <QTest>

#include <functional>
#include <memory>

using namespace DatabaseTestUtil;

namespace
{

// Carries a query string. The table stores this URL enciphered, so a lookup by the plain form
// finds nothing.
const QString kUrl = QStringLiteral("https://cdn.example/media/clip.mp4?token=abc");

// One update applied to a fresh row, paired with the SQL column or expression to read back and the
// value it must yield.
struct RowChange {
    const char *name;
    std::function<void(Database &, int fileId)> change;
    const char *column; // what to read back from the row
    QVariant expected;
};

} // namespace

class TestLibraryTable : public QObject
{
    Q_OBJECT

public:
    static void initMain() { TestSupport::initTestEnvironment(); }

private:
    // Path of the current test function's database file, which init sets anew each time.
    QString m_file;
    std::unique_ptr<Database> m_db;

    // A new download record as the download manager queues it; the row waits for a flush, since these tests run
    // without the insert thread.
    int queue(const QString &title, int medialocation = FILE_VIDEO, int locationId = 1, int quality = 720)
    {
        // The source URL ends in the title, so libraryGetBySourceUrl can find each row. The
        // relative path is the title plus ".mp4", and the file size is 4096. The returned file id
        // is also what the row stores in insert_time.
        return m_db->libraryWithSnapshotInsert(QStringLiteral("https://img.example/t.jpg"),
            QStringLiteral("https://site.example/favicon.ico"),
            quality,
            0,
            0,
            title,
            4096,
            QStringLiteral("mp4"),
            QStringLiteral("{\"artist\":\"a\"}"),
            medialocation,
            locationId,
            title + QStringLiteral(".mp4"),
            QStringLiteral("01:00"),
            kUrl,
            QStringLiteral("https://site.example/watch?v=") + title,
            0,
            FILE_STATE_NEW,
            QStringLiteral("{\"list\":\"l\"}"));
    }

    int stored(const QString &title, int medialocation = FILE_VIDEO, int locationId = 1)
    {
        // The flush writes the row before the caller acts on it. This is the written counterpart
        // to a row that is only queued.
        const int id = queue(title, medialocation, locationId);
        m_db->flushLibraryQueue();
        return id;
    }

    QVariant column(int fileId, const char *name) const
    {
        // The column name is spliced in as SQL text, so callers may pass an expression built with
        // ||. A missing row gives an invalid QVariant, because QList::value returns a
        // default-constructed value out of range.
        return rows(m_file, QStringLiteral("SELECT %1 FROM library WHERE insert_time = %2").arg(name).arg(fileId))
            .value(0)
            .value(0);
    }

private slots:
    void init()
    {
        // The static counter gives each test function its own directory (library1, library2, …),
        // so no test sees rows left by an earlier one.
        static int round = 0;
        const QString dir = TestSupport::testRoot() + QStringLiteral("/library%1/").arg(++round);
        QDir().mkpath(dir);
        m_file = dir + QStringLiteral("library.db");
        m_db = std::make_unique<Database>();
        m_db->init(m_file, false);
    }

    // Destroys the database before the next init opens a fresh file.
    void cleanup() { m_db.reset(); }

    void newRows()
    {
        // Apostrophe, quotes, percent, underscore and an emoji. The insert path must store all of
        // them unchanged, unlike libraryUpdate, which strips the emoji.
        const QString title = QStringLiteral("Zoë's \"clip\" 50% _off_ 🎵");
        const int shown = m_db->libraryWithSnapshotInsert(QString(),
            QString(),
            320,
            0,
            0,
            title,
            123,
            QStringLiteral("mp3"),
            QString(),
            FILE_DOWNLOADING_MUSIC,
            1,
            QStringLiteral("a.mp3"),
            QStringLiteral("02:00"),
            kUrl,
            QStringLiteral("https://site.example/a"),
            1,
            FILE_STATE_NEW,
            QString());
        const int hidden = m_db->libraryWithSnapshotInsert(QStringLiteral("t.jpg"),
            QString(),
            720,
            0,
            5,
            QStringLiteral("hidden"),
            1,
            QStringLiteral("mp4"),
            QStringLiteral("{}"),
            FILE_VIDEO,
            1,
            QStringLiteral("b.mp4"),
            QString(),
            QString(),
            QStringLiteral("https://site.example/b"),
            0,
            FILE_STATE_NEW,
            QString());
        // Ids are handed out consecutively in queue order.
        QCOMPARE(hidden, shown + 1);
        // The id is the record's identity at once, before the row exists.
        QCOMPARE(value(m_file, "SELECT count(*) FROM library"), QStringLiteral("0"));
        QVERIFY(m_db->flushLibraryQueue());

        const auto row = rows(m_file,
            QStringLiteral("SELECT title, snapshot, meta, show_snapshot, quality, spec_quality, "
                           "is_batch, state, downloadUrl FROM library WHERE insert_time = %1")
                .arg(shown))
                             .value(0);
        // An empty snapshot and empty meta are stored as a single space. The quality of 320 is
        // also written to spec_quality, and FILE_STATE_NEW reads back as 3.
        QCOMPARE(row.mid(0, 8), QVariantList({title, " ", " ", 1, 320, 320, 1, 3}));
        // downloadUrl is stored enciphered under libraryUrlKey, and deciphering it returns the
        // original URL.
        QVERIFY(!row.at(8).toString().startsWith(QLatin1String("http")));
        QCOMPARE(aes_decoder(row.at(8).toString(), EditionSettings::libraryUrlKey()), kUrl);
        QCOMPARE(column(hidden, "show_snapshot").toInt(), 0);
        // A row given no URL keeps an empty downloadUrl instead of an enciphered empty string.
        QCOMPARE(column(hidden, "downloadUrl").toString(), QString());
    }

    void changesByFileId()
    {
        const QString otherUrl = QStringLiteral("https://cdn2.example/x.mp4?sig=1");
        // Each change runs once against a row still in the insert queue and once against a written
        // row, and both must read back the same value.
        const QVector<RowChange> changes = {
            {"state", [](Database &db, int id) { db.libraryChangeFileState(id, FILE_STATE_NORMAL); }, "state", 1},
            {"removal", [](Database &db, int id) { db.libraryRemoveFile(id); }, "state", 2},
            {"removal in a list",
                [](Database &db, int id) {
                    // The list holds a second id next to the real one, and the real row must still
                    // be marked removed.
                    db.libraryRemoveFiles({id - 100, id});
                },
                "state",
                2},
            {"file size", [](Database &db, int id) { db.libraryUpdateFileSize(id, 1000); }, "filesize", 1000},
            {"location", [](Database &db, int id) { db.libraryUpdateLocationId(id, 7); }, "locationId", 7},
            {"failure", [](Database &db, int id) { db.libraryUpdateErrorCode(id, 404); }, "error_code", 404},
            {"format",
                [](Database &db, int id) { db.libraryUpdateFormat(id, QStringLiteral("mp3")); },
                "format",
                "mp3"},
            {"archive",
                [](Database &db, int id) {
                    // The relative path contains an apostrophe. It reads back unchanged, and the
                    // medialocation becomes 1 for FILE_MUSIC.
                    db.libraryUpdateFileSizeTypeAndRelativePath(
                        id, 2000, FILE_MUSIC, QStringLiteral("music/it's.mp3"), QStringLiteral("04:00"));
                },
                "filesize || ' ' || medialocation || ' ' || relativepath || ' ' || duration",
                "2000 1 music/it's.mp3 04:00"},
            {"duration and url",
                [otherUrl](Database &db, int id) {
                    // The downloading-video location reads back as 18.
                    db.libraryUpdateDurationAndDownloadUrl(
                        id, QStringLiteral("03:00"), otherUrl, FILE_DOWNLOADING_VIDEO);
                },
                "duration || ' ' || medialocation",
                "03:00 18"},
            {"whole record",
                [otherUrl](Database &db, int id) {
                    // The empty favicon argument keeps the stored favicon, and show_snapshot reads
                    // 0 here. spec_quality stays 720 from the insert.
                    db.libraryUpdate(id,
                        QStringLiteral("05:00"),
                        otherUrl,
                        QStringLiteral("New"),
                        99,
                        QStringLiteral("s.jpg"),
                        QString(),
                        720,
                        1,
                        FILE_VIDEO,
                        0,
                        QStringLiteral("{}"));
                },
                "title || ' ' || filesize || ' ' || snapshot || ' ' || favicon || ' ' || show_snapshot || ' ' || "
                "quality || ' ' || spec_quality || ' ' || has_cc || ' ' || meta",
                "New 99 s.jpg https://site.example/favicon.ico 0 720 720 1 {}"},
            {"whole record with another quality",
                [otherUrl](Database &db, int id) {
                    // Quality changes to 1080 while spec_quality keeps the inserted 720, and a
                    // non-empty favicon replaces the stored one.
                    db.libraryUpdate(id,
                        QStringLiteral("05:00"),
                        otherUrl,
                        QStringLiteral("New"),
                        99,
                        QStringLiteral("s.jpg"),
                        QStringLiteral("f.ico"),
                        1080,
                        1,
                        FILE_VIDEO,
                        1,
                        QStringLiteral("{}"));
                },
                "favicon || ' ' || show_snapshot || ' ' || quality || ' ' || spec_quality",
                "f.ico 1 1080 720"},
        };
        // Queued rows go first. Each change gets a new row, so the changes do not affect one
        // another.
        for (bool queued : {true, false}) {
            for (const RowChange &change : changes) {
                const QString what = QStringLiteral("%1 (%2)").arg(change.name, queued ? "queued" : "written");
                const int id = queued ? queue(QStringLiteral("row")) : stored(QStringLiteral("row"));
                change.change(*m_db, id);
                // The flush writes the queued case's row, with its change, before the read. For a
                // written row it does nothing visible.
                m_db->flushLibraryQueue();
                QVERIFY2(column(id, change.column) == change.expected, qPrintable(what));
            }
        }
        // The enciphered URL of both update paths reads back as given.
        const int id = queue(QStringLiteral("url"));
        // An empty duration is passed here. Only the URL is checked, after it goes through the
        // queued update path and is enciphered.
        m_db->libraryUpdateDurationAndDownloadUrl(id, QString(), otherUrl, FILE_VIDEO);
        m_db->flushLibraryQueue();
        QCOMPARE(aes_decoder(column(id, "downloadUrl").toString(), EditionSettings::libraryUrlKey()), otherUrl);
    }

    void removalsOfDownloadingRows()
    {
        // Row a is written by the following flush. Row c is still queued when
        // libraryRemoveDownloading runs, so both paths are covered.
        const int queuedRunning = queue(QStringLiteral("a"), FILE_DOWNLOADING_VIDEO);
        const int queuedDone = queue(QStringLiteral("b"), FILE_VIDEO);
        m_db->flushLibraryQueue();
        // Downloading combined with the m3u8 bit still counts as a download to remove.
        const int writtenRunning = queue(QStringLiteral("c"), FILE_DOWNLOADING_MUSIC | FILE_M3U8);
        m_db->libraryRemoveDownloading();
        m_db->flushLibraryQueue();
        QCOMPARE(column(queuedRunning, "state").toInt(), 2);
        QCOMPARE(column(writtenRunning, "state").toInt(), 2);
        // The finished video keeps state 3 (new). Only the downloading rows get 2.
        QCOMPARE(column(queuedDone, "state").toInt(), 3);

        // Long lists go in slices; an empty list changes nothing.
        QVector<int> ids;
        for (int i = 0; i < 1200; ++i) {
            ids << queue(QStringLiteral("many"));
        }
        m_db->flushLibraryQueue();
        m_db->libraryRemoveFiles({});
        // The empty list removed nothing: only the two downloading rows from above are in state 2.
        QCOMPARE(value(m_file, "SELECT count(*) FROM library WHERE state = 2"), QStringLiteral("2"));
        m_db->libraryRemoveFiles(ids);
        // 2 earlier rows + 1200 new ones = 1202, so every slice of the long list was applied.
        QCOMPARE(value(m_file, "SELECT count(*) FROM library WHERE state = 2"), QStringLiteral("1202"));
    }

    void updateCleansTitleAndBindsEverything()
    {
        const int id = stored(QStringLiteral("old"));
        const int other = stored(QStringLiteral("other"));
        // Symbols and emoji go; letters of any script, marks, punctuation and quotes stay.
        const QString title = QStringLiteral("Tom's “Mix” – Vol. 2 🎵™ (live) café_x ñ");
        // Quote characters that would end an SQL string literal. The snapshot reads back verbatim
        // and the other row's title stays "other", which shows the values are bound and not
        // spliced.
        const QString snapshot = QStringLiteral("x', title='pwned");
        QVERIFY(m_db->libraryUpdate(id,
            QStringLiteral("1'00"),
            kUrl,
            title,
            1,
            snapshot,
            QString(),
            720,
            0,
            FILE_VIDEO,
            1,
            QStringLiteral("{\"a\":\"it's\"}")));
        // 🎵 and ™ are removed and the spaces around them stay, which leaves two spaces before
        // "(live)". Curly quotes, the dash, the accents and the underscore remain.
        QCOMPARE(column(id, "title").toString(), QStringLiteral("Tom's “Mix” – Vol. 2  (live) café_x ñ"));
        QCOMPARE(column(id, "snapshot").toString(), snapshot);
        // The duration's apostrophe survives as well.
        QCOMPARE(column(id, "duration").toString(), QStringLiteral("1'00"));
        QCOMPARE(column(id, "favicon").toString(), QStringLiteral("https://site.example/favicon.ico"));
        QCOMPARE(column(other, "title").toString(), QStringLiteral("other"));
        // An empty snapshot is written; an empty favicon keeps the stored one.
        QVERIFY(
            m_db->libraryUpdate(id, QString(), kUrl, title, 1, QString(), QString(), 720, 0, FILE_VIDEO, 1, QString()));
        QCOMPARE(column(id, "snapshot").toString(), QString());
        QCOMPARE(column(id, "favicon").toString(), QStringLiteral("https://site.example/favicon.ico"));
    }

    void recordReads()
    {
        // One location has no trailing slash, one has one and one is empty. The paths checked
        // below show a single separator in both of the first two cases, and just the relative path
        // for the empty one.
        const int slashless = m_db->insertLocation(QStringLiteral("/media/a"));
        const int slashed = m_db->insertLocation(QStringLiteral("/media/b/"));
        const int empty = m_db->insertLocation(QStringLiteral(""));
        const int a = stored(QStringLiteral("a"), FILE_VIDEO, slashless);
        const int b = stored(QStringLiteral("b"), FILE_MUSIC, slashed);
        const int c = stored(QStringLiteral("c"), FILE_VIDEO, empty);
        const int running = stored(QStringLiteral("running"), FILE_DOWNLOADING_VIDEO, slashed);
        const int removed = stored(QStringLiteral("removed"), FILE_VIDEO, slashed);
        // Location 999 was never inserted, so reads that join the location table do not return
        // this row.
        const int orphan = stored(QStringLiteral("orphan"), FILE_VIDEO, 999);
        m_db->libraryRemoveFile(removed);
        // createtm is stored in SQL datetime form and read back as "yyyy/MM/dd hh:mm", with the
        // seconds dropped.
        run(m_file,
            {QStringLiteral("UPDATE library SET createtm = '2026-03-04 05:06:07' WHERE insert_time = %1").arg(a)});

        const LibraryItemPtr first = m_db->libraryGetByFileId(a);
        QVERIFY(first);
        QCOMPARE(first->fileId, a);
        QCOMPARE(first->path, QStringLiteral("/media/a/a.mp4"));
        QCOMPARE(first->createtm, QStringLiteral("2026/03/04 05:06"));
        QCOMPARE(first->title, QStringLiteral("a"));
        QCOMPARE(first->state, int(FILE_STATE_NEW));
        QCOMPARE(first->filesize, 4096LL);
        QCOMPARE(first->quality, 720);
        QCOMPARE(first->show_snapshot, 1);
        QCOMPARE(first->locationId, slashless);
        // These reads keep the stored form of the URL, carry meta and leave the playlist heading out.
        QCOMPARE(first->downloadUrl, column(a, "downloadUrl").toString());
        QCOMPARE(first->meta, QStringLiteral("{\"artist\":\"a\"}"));
        QCOMPARE(first->playlist_head, QString());

        QVERIFY(m_db->libraryGetByFileId(b) && m_db->libraryGetByFileId(c) && m_db->libraryGetByFileId(running));
        QCOMPARE(m_db->libraryGetByFileId(b)->path, QStringLiteral("/media/b/b.mp4"));
        QCOMPARE(m_db->libraryGetByFileId(c)->path, QStringLiteral("c.mp4"));
        // The downloading row reads its path from the default storage path, not from its location
        // /media/b/.
        QCOMPARE(m_db->libraryGetByFileId(running)->path, StoragePath::defaultStoragePath() + "running.mp4");
        // A download's final failure reads back with its code; started again, it reads as waiting to run.
        QCOMPARE(m_db->libraryGetByFileId(running)->getProgressState(), 0);
        // A nonzero error code reads back as PROGRESS_FAILED carrying that code. Resetting it to 0
        // gives progress state 0 and HTTP code 200 again.
        m_db->libraryUpdateErrorCode(running, 7);
        QCOMPARE(m_db->libraryGetByFileId(running)->getProgressState(), int(PROGRESS_FAILED));
        QCOMPARE(m_db->libraryGetByFileId(running)->getHttpCode(), 7);
        m_db->libraryUpdateErrorCode(running, 0);
        QCOMPARE(m_db->libraryGetByFileId(running)->getProgressState(), 0);
        QCOMPARE(m_db->libraryGetByFileId(running)->getHttpCode(), 200);
        // A removed row reads as null, and so does the orphan.
        QVERIFY(!m_db->libraryGetByFileId(removed));
        QVERIFY(!m_db->libraryGetByFileId(orphan));
        // Removed rows still give paths. The order is not the argument order: b comes before
        // removed.
        QCOMPARE(
            m_db->getFilePathsByFileIds({removed, b}), QVector<QString>({"/media/b/b.mp4", "/media/b/removed.mp4"}));
        QCOMPARE(m_db->getFilePathsByFileIds({}), QVector<QString>());

        QVector<int> newestFirst;
        for (const LibraryItemPtr &item :
            m_db->librarysGet(Database::libraryVisibleRowSelect() + QStringLiteral(" ORDER BY fileId DESC"))) {
            newestFirst << item->fileId;
        }
        QCOMPARE(newestFirst, QVector<int>({running, c, b, a}));
        // Invalid SQL yields a null item instead of an error.
        QVERIFY(!m_db->libraryItemGet(QStringLiteral("SELECT broken FROM nowhere")));
        // The raw count includes the removed row and the orphan: 6. Invalid SQL counts as 0.
        QCOMPARE(m_db->librarysCount(QStringLiteral("SELECT count(*) AS count FROM library")), 6);
        QCOMPARE(m_db->librarysCount(QStringLiteral("SELECT nothing")), 0);

        QCOMPARE(m_db->libraryGetByDownloadUrl(first->downloadUrl)->fileId, a);
        // The comparison is with the stored, enciphered URL, as the existing comment says, so the
        // plain kUrl matches nothing.
        QVERIFY(!m_db->libraryGetByDownloadUrl(kUrl)); // the comparison is with the stored form
        QCOMPARE(m_db->libraryGetBySourceUrl(QStringLiteral("https://site.example/watch?v=b"))->fileId, b);
    }

    void subtitlesOfAVideo()
    {
        const int video = stored(QStringLiteral("video"));
        // The fourth argument ties these subtitles to the video's file id.
        const int subtitles = m_db->libraryWithSnapshotInsert(QString(),
            QString(),
            0,
            video,
            0,
            "subs",
            1,
            "vtt",
            QString(),
            FILE_SUBTITLES,
            1,
            "subs.vtt",
            QString(),
            QString(),
            QStringLiteral("https://site.example/s"),
            0,
            FILE_STATE_NEW,
            QString());
        m_db->flushLibraryQueue();
        QCOMPARE(m_db->libraryVideoFileIdGetSubtitles(video)->fileId, subtitles);
        // Asking with the subtitles' own id finds no subtitles.
        QVERIFY(!m_db->libraryVideoFileIdGetSubtitles(subtitles));
    }

    void searches()
    {
        const int music = stored(QStringLiteral("It's music"), FILE_MUSIC);
        const int video = stored(QStringLiteral("It's video"), FILE_VIDEO);
        const int subs = stored(QStringLiteral("It's subtitles"), FILE_SUBTITLES);
        const int image = stored(QStringLiteral("It's an image"), FILE_IMAGE);
        const int running = stored(QStringLiteral("It's running"), FILE_DOWNLOADING_MUSIC);
        const int unrelated = stored(QStringLiteral("Its music"), FILE_MUSIC);
        // Oldest first: give the rows distinct times in the opposite order of their ids.
        run(m_file,
            {QStringLiteral("UPDATE library SET createtm = datetime('2026-01-01', '-' || fileId || ' minutes')")});

        // With 7 the search returns the subtitles, video and music rows. The image, the
        // downloading row and "Its music" are left out.
        QCOMPARE(m_db->librarySearchIdsByType(QStringLiteral("It's"), 7), QVector<int>({subs, video, music}));
        // Matching ignores case. The downloading music row is still excluded under FILE_MUSIC.
        QCOMPARE(m_db->librarySearchIdsByType(QStringLiteral("it's"), FILE_MUSIC), QVector<int>({music}));
        // With 3 the image and downloading rows also match.
        QCOMPARE(m_db->librarySearchIdsByType(QStringLiteral("It's"), 3),
            QVector<int>({running, image, subs, video, music}));
        // With 0 both rows whose titles contain "music" match, the older "Its music" first.
        QCOMPARE(m_db->librarySearchIdsByType(QStringLiteral("music"), 0), QVector<int>({unrelated, music}));
        // Text that would change an SQL condition if it were spliced in matches nothing.
        QCOMPARE(m_db->librarySearchIdsByType(QStringLiteral("' OR 1=1 --"), 3), QVector<int>());
        // This search keeps only the video and music rows that match the title.
        QCOMPARE(m_db->librarySearchFileIdsByTitleAndType(QStringLiteral("It's")), QVector<int>({video, music}));
        const QVector<LibraryItemPtr> items = m_db->librarySearchItemsByTitleAndType(QStringLiteral("It's"), 2);
        QCOMPARE(items.size(), 1);
        QCOMPARE(items.first()->fileId, video);
    }

    void importedRowsHaveTheirOwnIdentity()
    {
        // Imported rows get positive, consecutive keys and their own increasing insert_time
        // values.
        const int key1 = m_db->libraryInsert("one",
            1,
            "mp3",
            QString(),
            FILE_MUSIC,
            1,
            "one.mp3",
            "01:00",
            128,
            kUrl,
            QStringLiteral("https://site.example/1"),
            FILE_STATE_NORMAL);
        const int key2 = m_db->libraryInsert("two",
            2,
            "mp3",
            "{}",
            FILE_MUSIC,
            1,
            "two.mp3",
            "01:00",
            128,
            QString(),
            QStringLiteral("https://site.example/2"),
            FILE_STATE_NORMAL);
        QVERIFY(key1 > 0);
        QCOMPARE(key2, key1 + 1);
        const auto imported = rows(m_file, "SELECT insert_time, meta, spec_quality FROM library ORDER BY fileId");
        QCOMPARE(imported.size(), 2);
        QVERIFY(imported[0][0].toInt() > 0);
        QVERIFY(imported[1][0].toInt() > imported[0][0].toInt());
        // Empty meta is stored as a single space here as well.
        QCOMPARE(imported[0][1].toString(), QStringLiteral(" "));
        // The 128 passed on import lands in spec_quality.
        QCOMPARE(imported[1][2].toInt(), 128);
        // Removing one imported record leaves the other alone.
        m_db->libraryRemoveFile(imported[0][0].toInt());
        QCOMPARE(value(m_file, "SELECT count(*) FROM library WHERE state = 1"), QStringLiteral("1"));
    }

    void playedPlaylistEntryMarksItsRecord()
    {
        const int queued = queue(QStringLiteral("queued"), FILE_MUSIC);
        const int written = stored(QStringLiteral("written"), FILE_MUSIC);
        const int entryOfQueued = m_db->playlistInsert(queued, 1, "p", "t", "d");
        const int entryOfWritten = m_db->playlistInsert(written, 1, "p", "t", "d");
        // The queued row is marked before any flush, and both records must end up in state 1.
        m_db->playlistFileStatePlayed(entryOfQueued);
        m_db->playlistFileStatePlayed(entryOfWritten);
        m_db->flushLibraryQueue();
        QCOMPARE(column(queued, "state").toInt(), 1);
        QCOMPARE(column(written, "state").toInt(), 1);
    }

    void recordMarksItselfSeen()
    {
        // The record writes through the process-wide database.
        AppObjects objects;
        // The AppObjects constructed above is what makes this process-wide instance available.
        // LibraryItem writes through it.
        Database *db = Database::Instance();
        const int id = db->libraryWithSnapshotInsert(QString(),
            QString(),
            0,
            0,
            0,
            "seen",
            1,
            "mp4",
            QString(),
            FILE_VIDEO,
            1,
            "seen.mp4",
            QString(),
            kUrl,
            QStringLiteral("https://site.example/seen"),
            0,
            FILE_STATE_NEW,
            QString());
        db->flushLibraryQueue();
        LibraryItemPtr item = db->libraryGetByFileId(id);
        QVERIFY(item);
        QVERIFY(item->isNewFile());
        // setNotNewFile changes the item and also writes FILE_STATE_NORMAL to the table, as the
        // fresh read below shows.
        item->setNotNewFile();
        QVERIFY(!item->isNewFile());
        QCOMPARE(db->libraryGetByFileId(id)->state, int(FILE_STATE_NORMAL));
    }
};

// Runs the suite with a QCoreApplication and no GUI.
QTEST_GUILESS_MAIN(TestLibraryTable)
#include "TestLibraryTable.moc"
