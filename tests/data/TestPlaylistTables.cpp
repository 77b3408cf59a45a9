// The small tables against a real SQLite file: music play lists read together with the library, remembered login
// e-mails, subtitle files of a record, and the search history this database has no table for.

#include "data/Database.h"
#include "data/DatabaseTestUtil.h"
#include "data/LibraryItem.h"
#include "data/PlaylistItem.h"
#include "support/TestEnvironment.h"

#include <QDir>
#include <QRegularExpression>
#include <QTest>

#include <memory>

using namespace DatabaseTestUtil;

class TestPlaylistTables : public QObject
{
    Q_OBJECT

public:
    static void initMain() { TestSupport::initTestEnvironment(); }

private:
    // Path of this round's database file. The DatabaseTestUtil helpers open it directly to read
    // rows back independently of Database.
    QString m_file;
    std::unique_ptr<Database> m_db;
    // Id of the location row that every song's relative path belongs to.
    int m_location = 0;

    // Inserts a music record under m_location with the relative path "music/<title>.mp3" and
    // returns its id. The library queue is flushed before any test reads the record back.
    int song(const QString &title, const QString &duration = QStringLiteral("03:00"))
    {
        const int id = m_db->libraryWithSnapshotInsert(QString(),
            QString(),
            128,
            0,
            0,
            title,
            1,
            QStringLiteral("mp3"),
            QString(),
            FILE_MUSIC,
            m_location,
            QStringLiteral("music/") + title + QStringLiteral(".mp3"),
            duration,
            QString(),
            QStringLiteral("https://site.example/s"),
            0,
            FILE_STATE_NEW,
            QString());
        m_db->flushLibraryQueue();
        return id;
    }

    // Entry titles in the order the query returns them, for comparing whole lists at once.
    static QStringList titles(const QVector<PlaylistItemPtr> &entries)
    {
        QStringList result;
        for (const PlaylistItemPtr &entry : entries) {
            result << entry->title;
        }
        return result;
    }

private slots:
    void init()
    {
        // The static counter gives each test its own directory (tables1, tables2, ...), so no test
        // opens a file left by another.
        static int round = 0;
        const QString dir = TestSupport::testRoot() + QStringLiteral("/tables%1/").arg(++round);
        QDir().mkpath(dir);
        m_file = dir + QStringLiteral("tables.db");
        m_db = std::make_unique<Database>();
        m_db->init(m_file, false);
        // The apostrophe in the location reaches every joined path, so quoting is exercised
        // wherever paths are built.
        m_location = m_db->insertLocation(QStringLiteral("/home/o'neil/Music/"));
    }

    void cleanup() { m_db.reset(); }

    void playlistReadsTheLibrary()
    {
        const int first = song(QStringLiteral("It's first"));
        const int second = song(QStringLiteral("second"));
        const int removed = song(QStringLiteral("removed"));
        // Entry a stores a stale path and title. Reads by category are expected to show the
        // library's values instead.
        const int a = m_db->playlistInsert(first, 1, "stale path", "stale title", "stale");
        const int b = m_db->playlistInsert(second, 1, QString(), QStringLiteral("Tom's"), QString());
        const int c = m_db->playlistInsert(removed, 1, QString(), QString(), QString());
        const int other = m_db->playlistInsert(first, 2, QString(), QString(), QString());
        // 424242 has no library record, so this entry is an orphan.
        const int orphan = m_db->playlistInsert(424242, 1, QString(), QString(), QString());
        // Row ids are handed out in insert order, with b and c directly after a.
        QVERIFY(a > 0 && b == a + 1 && c == b + 1 && other > c && orphan > other);
        QCOMPARE(rows(m_file, QStringLiteral("SELECT title FROM playlist WHERE id = %1").arg(b)).value(0).value(0),
            QVariant(QStringLiteral("Tom's")));

        // The record behind c is removed and second is renamed with a new duration. The category
        // read below must show both changes.
        m_db->libraryRemoveFile(removed);
        m_db->libraryUpdate(second,
            QStringLiteral("04:44"),
            QString(),
            QStringLiteral("renamed"),
            1,
            QString(),
            QString(),
            128,
            0,
            FILE_MUSIC,
            1,
            QString());

        // Only two titles come back: the removed record's entry and the orphan are left out,
        // although their rows remain (the index lookups below still count them).
        const QVector<PlaylistItemPtr> queue = m_db->playlistGetByCategoryId(1);
        QCOMPARE(titles(queue), QStringList({"It's first", "renamed"}));
        const PlaylistItemPtr head = queue.first();
        QCOMPARE(head->id, a);
        QCOMPARE(head->fileId, first);
        QCOMPARE(head->categoryId, 1);
        // The path is the location text followed by the record's relative path.
        QCOMPARE(head->path, QStringLiteral("/home/o'neil/Music/music/It's first.mp3"));
        QCOMPARE(head->duration, QStringLiteral("03:00"));
        QVERIFY(head->valid);
        QCOMPARE(queue.at(1)->duration, QStringLiteral("04:44"));

        // A removed record's entry is still found by its row id.
        const PlaylistItemPtr gone = m_db->getPlaylistItem(c);
        QVERIFY(gone);
        QCOMPARE(gone->fileId, removed);
        // An orphan entry with no library record yields a null item, and so does an unknown row
        // id.
        QVERIFY(!m_db->getPlaylistItem(orphan));
        QVERIFY(!m_db->getPlaylistItem(999999));

        QCOMPARE(m_db->playlistGetIdByFileIdAndCategoryId(first, 2), other);
        QCOMPARE(m_db->playlistGetIdByFileIdAndCategoryId(second, 2), -1);
        // A file's entries are found across all categories, in id order.
        QCOMPARE(m_db->playlistGetIdsByFileId(first), QVector<int>({a, other}));
        QCOMPARE(m_db->playlistGetFileIdById(b), second);
        QCOMPARE(m_db->playlistGetFileIdById(999999), -1);
        // Indexes count every row of the category in id order, removed and orphan entries
        // included: index 3 is the orphan and index 4 is past the end, giving -1.
        QCOMPARE(m_db->playlistGetIdByIndexAndCategoryId(0, 1), a);
        QCOMPARE(m_db->playlistGetIdByIndexAndCategoryId(3, 1), orphan);
        QCOMPARE(m_db->playlistGetIdByIndexAndCategoryId(4, 1), -1);
        QCOMPARE(m_db->playlistGetIndexByCategoryAndId(1, c), 2);
        // other is in category 2, so it has no index in category 1.
        QCOMPARE(m_db->playlistGetIndexByCategoryAndId(1, other), -1);

        // Removal by row id, then by file id across categories, then of every row.
        m_db->playlistRemoveById(a);
        QCOMPARE(titles(m_db->playlistGetByCategoryId(1)), QStringList({"renamed"}));
        m_db->playlistRemoveByFileId(first);
        QCOMPARE(m_db->playlistGetByCategoryId(2).size(), 0);
        m_db->playlistCleanAll();
        QCOMPARE(value(m_file, "SELECT count(*) FROM playlist"), QStringLiteral("0"));
    }

    void manyEntriesAtOnce()
    {
        QVector<LibraryItemPtr> records;
        for (const QString &title : {QStringLiteral("a'b"), QStringLiteral("c"), QStringLiteral("d")}) {
            LibraryItemPtr record = m_db->libraryGetByFileId(song(title));
            QVERIFY(record);
            records << record;
        }
        // An empty vector writes no rows.
        m_db->playlistInsertItems(QVector<LibraryItemPtr>(), 3);
        QCOMPARE(value(m_file, "SELECT count(*) FROM playlist"), QStringLiteral("0"));
        m_db->playlistInsertItems(records, 3);
        // Title, path and duration are copied from the library records into the playlist rows, in
        // vector order.
        QCOMPARE(column(m_file, "SELECT title || '|' || path || '|' || duration FROM playlist ORDER BY id"),
            QStringList({"a'b|/home/o'neil/Music/music/a'b.mp3|03:00",
                "c|/home/o'neil/Music/music/c.mp3|03:00",
                "d|/home/o'neil/Music/music/d.mp3|03:00"}));
        QCOMPARE(titles(m_db->playlistGetByCategoryId(3)), QStringList({"a'b", "c", "d"}));

        // More entries than one statement takes still go in together.
        QVector<LibraryItemPtr> many;
        // 450 entries, cycling through the three records 150 times.
        for (int i = 0; i < 450; ++i) {
            many << records.at(i % 3);
        }
        m_db->playlistInsertItems(many, 4);
        QCOMPARE(m_db->playlistGetByCategoryId(4).size(), 450);
    }

    // Inserting PlaylistItem entries writes the new row ids back into the items. The database is
    // fresh, so the ids start at 1.
    void entriesWithTheirOwnIds()
    {
        QVector<PlaylistItemPtr> entries;
        for (const QString &title : {QStringLiteral("x'y"), QStringLiteral("z")}) {
            PlaylistItemPtr entry(new PlaylistItem);
            entry->fileId = 5;
            entry->title = title;
            entries << entry;
        }
        m_db->playlistInsertItems(entries);
        QCOMPARE(entries.at(0)->id, 1);
        QCOMPARE(entries.at(1)->id, 2);
        m_db->playlistInsertItems(QVector<PlaylistItemPtr>());
        // A default-constructed entry still gets a row, id 3 with an empty title.
        m_db->playlistInsertItems(QVector<PlaylistItemPtr>({PlaylistItemPtr(new PlaylistItem)}));
        QCOMPARE(
            column(m_file, "SELECT id || ':' || title FROM playlist ORDER BY id"), QStringList({"1:x'y", "2:z", "3:"}));
    }

    void loginEmails()
    {
        m_db->insertLoginEmail(QStringLiteral("first@example.com"), QString());
        m_db->insertLoginEmail(QStringLiteral("o'brien@example.com"), QStringLiteral("hunter2"));
        run(m_file, {QStringLiteral("UPDATE login_emails SET createtm = '2020-01-01 00:00:00'")});
        m_db->insertLoginEmail(QStringLiteral("first@example.com"), QStringLiteral("secret"));

        QCOMPARE(m_db->allLoginEmailList(), QStringList({"first@example.com", "o'brien@example.com"}));
        QCOMPARE(value(m_file, "SELECT count(*) FROM login_emails"), QStringLiteral("2"));
        // The table keeps addresses only.
        QCOMPARE(column(m_file, "SELECT pwd FROM login_emails"), QStringList({"", ""}));

        for (int i = 0; i < 8; ++i) {
            m_db->insertLoginEmail(QStringLiteral("user%1@example.org").arg(i), QString());
        }
        // Eight addresses contain "example.org", but only six come back.
        QCOMPARE(m_db->loginEmailList(QStringLiteral("example.org")).size(), 6);
        // Matching works on a fragment containing an apostrophe.
        QCOMPARE(m_db->loginEmailList(QStringLiteral("o'b")), QVector<QString>({"o'brien@example.com"}));

        m_db->deleteLoginEmail(QStringLiteral("o'brien@example.com"));
        QVERIFY(!m_db->allLoginEmailList().contains(QStringLiteral("o'brien@example.com")));
    }

    void subtitleFiles()
    {
        // An unknown record has no subtitles. Updating one that has no rows adds no row.
        QCOMPARE(m_db->getDownloadedSubtitles(7), QVector<QString>());
        m_db->updateDownloadedSubtitles(7, QStringLiteral("/nowhere.srt"));
        QCOMPARE(value(m_file, "SELECT count(*) FROM downloaded_subtitles"), QStringLiteral("0"));

        m_db->insertDownloadedSubtitles(7, QStringLiteral("/subs/it's.en.vtt"));
        m_db->insertDownloadedSubtitles(7, QStringLiteral("/subs/it's.de.vtt"));
        m_db->insertDownloadedSubtitles(8, QStringLiteral("/subs/other.vtt"));
        QVector<QString> paths = m_db->getDownloadedSubtitles(7);
        // Sorted first, because the order the rows come back in is not relied on.
        std::sort(paths.begin(), paths.end());
        QCOMPARE(paths, QVector<QString>({"/subs/it's.de.vtt", "/subs/it's.en.vtt"}));

        m_db->updateDownloadedSubtitles(7, QStringLiteral("/moved/it's.vtt"));
        // The update rewrites the path of every row of record 7, so both become the same path.
        QCOMPARE(m_db->getDownloadedSubtitles(7), QVector<QString>({"/moved/it's.vtt", "/moved/it's.vtt"}));
        m_db->removeDownloadedSubtitles(7);
        QCOMPARE(m_db->getDownloadedSubtitles(7), QVector<QString>());
        // Record 8's row is untouched by record 7's update and removal.
        QCOMPARE(m_db->getDownloadedSubtitles(8), QVector<QString>({"/subs/other.vtt"}));
    }

    void searchHistoryHasNoTable()
    {
        // Each call must log a warning naming search_history, and QTest fails the test if the
        // expected message never appears.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("search_history")));
        m_db->searchNewKeyword(QStringLiteral("cats"));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("search_history")));
        QCOMPARE(m_db->searchList(QStringLiteral("cat")), QVector<QString>());
        // Neither call created the table.
        QCOMPARE(
            value(m_file, "SELECT count(*) FROM sqlite_master WHERE name = 'search_history'"), QStringLiteral("0"));
    }
};

QTEST_GUILESS_MAIN(TestPlaylistTables)
#include "TestPlaylistTables.moc"
