/*
 * Tests how LibraryData turns stored library rows into records: decoding download URLs kept as
 * plain text, in the current enciphered form (sealed) or in the older form (legacyEncipher), and
 * reading whole queries on another thread through TestSupport::readLibraryOnThread. initTestCase
 * builds the library and location tables in the file at StoragePath::defaultDBPathName() through a
 * connection named "fixture", and the reads in each test see the rows written there through run
 * and addRow. cleanup empties library after every test and data row, while location rows stay for
 * the rest of the run. Results are checked field by field, against Qt's own driver read row by row
 * through queryToLibraryItemPtr, for log messages free of URLs, and for empty answers on failure.
 */
#include "common/AesText.h"
#include "common/QAESEncryption.h"
#include "config/EditionSettings.h"
#include "config/StoragePath.h"
#include "data/LibraryData.h"
#include "support/LibraryReads.h"
#include "support/LogCapture.h"
#include "support/TestEnvironment.h"

#include <QSignalSpy>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTest>
#include <QThread>
#include <QTimer>

namespace
{

// What older releases stored: the same wrapping, enciphered with the key text itself.
QString legacyEncipher(const QString &url)
{
    // Base64 of the URL's UTF-8 is enciphered with AES-128 in ECB mode with ISO padding, using the
    // key text as the key, and the cipher bytes are Base64-encoded again as Latin-1 text.
    const QByteArray cipher = QAESEncryption(QAESEncryption::AES_128, QAESEncryption::ECB, QAESEncryption::ISO)
                                  .encode(url.toUtf8().toBase64(), EditionSettings::libraryUrlKey());
    return QString::fromLatin1(cipher.toBase64());
}

QString sealed(const QString &url)
{
    // Uses the same key as legacyEncipher but goes through aes_encoder; decodeDownloadUrl must
    // turn both forms back into the URL.
    return aes_encoder(url, EditionSettings::libraryUrlKey());
}

} // namespace

class TestLibraryData : public QObject
{
    Q_OBJECT

public:
    static void initMain() { TestSupport::initTestEnvironment(); }

private:
    // The fixture connection, opened in initTestCase and removed in cleanupTestCase; the reader
    // under test does not go through it.
    QSqlDatabase m_db;

    // Binds values positionally in list order; a failed QVERIFY2 here only returns from this
    // helper, marking the test failed while the caller goes on.
    void run(const QString &sql, const QVariantList &values = {})
    {
        QSqlQuery query(m_db);
        QVERIFY2(query.prepare(sql), qPrintable(query.lastError().text()));
        for (const QVariant &value : values) {
            query.addBindValue(value);
        }
        QVERIFY2(query.exec(), qPrintable(query.lastError().text()));
    }

    // The given fileId goes into insert_time, and the fileId column is left to AUTOINCREMENT;
    // tests find rows by insert_time, and records report this number as fileId, as
    // readsRowsOnItsThread expects 101. Each row sits in location 1 with relativepath title +
    // ".mp4", state 3 and filesize 1234.
    void addRow(int fileId, const QString &title, const QString &downloadUrl, int medialocation = 2)
    {
        run(QStringLiteral("INSERT INTO library(insert_time, title, downloadUrl, sourceUrl, medialocation, locationId, "
                           "relativepath, state, meta, playlist_head, createtm, filesize) "
                           "VALUES(?, ?, ?, 'https://page.example/watch', ?, 1, ?, 3, '{\"artist\":\"a\"}', "
                           "'{\"list\":\"l\"}', '2026-03-04 05:06:07', 1234)"),
            {fileId, title, downloadUrl, medialocation, title + QStringLiteral(".mp4")});
    }

    // Every field a row sets, with null texts told apart from empty ones.
    static QStringList describe(const LibraryItem &item)
    {
        // Null and empty strings print differently ("<null>" against ""), so a reader that turns
        // one into the other fails the comparison.
        const auto text = [](const QString &value) {
            return value.isNull() ? QStringLiteral("<null>") : QLatin1Char('"') + value + QLatin1Char('"');
        };
        // As a list of "name=value" texts, a QCOMPARE failure shows which field differs.
        return {QStringLiteral("fileId=%1").arg(item.fileId),
            QStringLiteral("title=") + text(item.title),
            QStringLiteral("relativepath=") + text(item.relativepath),
            QStringLiteral("path=") + text(item.path),
            QStringLiteral("format=") + text(item.format),
            QStringLiteral("sourceUrl=") + text(item.sourceUrl),
            QStringLiteral("downloadUrl=") + text(item.downloadUrl),
            QStringLiteral("medialocation=%1").arg(item.medialocation),
            QStringLiteral("filesize=%1").arg(item.filesize),
            QStringLiteral("downloadedTotalSize=%1").arg(item.downloadedTotalSize),
            QStringLiteral("state=%1").arg(item.state),
            QStringLiteral("locationId=%1").arg(item.locationId),
            QStringLiteral("duration=") + text(item.duration),
            QStringLiteral("createtm=") + text(item.createtm),
            QStringLiteral("snapshot=") + text(item.snapshot),
            QStringLiteral("favicon=") + text(item.favicon),
            QStringLiteral("quality=%1").arg(item.quality),
            QStringLiteral("spec_quality=%1").arg(item.spec_quality),
            QStringLiteral("has_cc=%1").arg(item.has_cc),
            QStringLiteral("show_snapshot=%1").arg(item.show_snapshot),
            QStringLiteral("is_batch=%1").arg(item.is_batch),
            QStringLiteral("meta=") + text(item.meta),
            QStringLiteral("playlist_head=") + text(item.playlist_head)};
    }

    // Only rows with state 1 or 3 that have a matching location show up; the inner join drops rows
    // whose locationId has no location, and state 2 hides a row.
    QString visibleRows() const
    {
        return QStringLiteral(
            "SELECT insert_time, title, filesize, downloadUrl, sourceUrl, format, medialocation, locationId, "
            "duration, createtm, relativepath, lt.path AS location, state, snapshot, favicon, quality, has_cc, "
            "show_snapshot, is_batch, spec_quality, meta ,playlist_head FROM library lib INNER JOIN location lt ON "
            "lib.locationId = lt.id WHERE (lib.state = 1 OR lib.state = 3)");
    }

private slots:
    void initTestCase()
    {
        // A named connection keeps Qt's default connection untouched; the QSQLITE driver creates
        // the file when it opens it.
        m_db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("fixture"));
        m_db.setDatabaseName(StoragePath::defaultDBPathName());
        QVERIFY(m_db.open());
        // The base columns come first and the others follow through ALTER TABLE in the listed
        // order, which fixes the column order seen by "SELECT lib.*" in matchesQtDriver.
        run(QStringLiteral(
            "CREATE TABLE library (fileId  INTEGER PRIMARY KEY AUTOINCREMENT NOT NULL,title  TEXT,filesize  "
            "INTEGER,downloadUrl  TEXT,sourceUrl  TEXT,format  TEXT,duration TEXT,meta TEXT DEFAULT '' NOT "
            "NULL,createtm TIMESTAMP default (datetime('now', 'localtime')),medialocation  INTEGER,state  INTEGER "
            "default 1 not null,locationId INTEGER default 1 not null,relativepath  TEXT)"));
        for (const char *column : {"snapshot TEXT DEFAULT '' NOT NULL",
                 "favicon TEXT DEFAULT '' NOT NULL",
                 "quality INTEGER DEFAULT 0 NOT NULL",
                 "has_cc INTEGER DEFAULT 0 NOT NULL",
                 "show_snapshot INTEGER DEFAULT 0 NOT NULL",
                 "is_batch INTEGER DEFAULT 0 NOT NULL",
                 "spec_quality INTEGER DEFAULT 0 NOT NULL",
                 "playlist_head TEXT DEFAULT '' NOT NULL",
                 "insert_time INTEGER DEFAULT 0 NOT NULL"}) {
            run(QStringLiteral("ALTER TABLE library ADD COLUMN %1;").arg(QLatin1String(column)));
        }
        run(QStringLiteral("CREATE TABLE location ( id  INTEGER PRIMARY KEY AUTOINCREMENT NOT NULL, path  TEXT NOT "
                           "NULL)"));
        // Location 1 supplies the folder that readsRowsOnItsThread expects in front of
        // relativepath, as in "/media/save/plain.mp4".
        run(QStringLiteral("INSERT INTO location(id, path) VALUES(1, '/media/save')"));
    }

    // Runs after every test and data row so row counts start from zero; location rows added by
    // matchesQtDriver stay, which is why it inserts them with OR IGNORE.
    void cleanup() { run(QStringLiteral("DELETE FROM library")); }

    void cleanupTestCase()
    {
        // The handle is closed and reset before removeDatabase, since Qt warns when a connection
        // is removed while a QSqlDatabase still refers to it.
        m_db.close();
        m_db = QSqlDatabase();
        QSqlDatabase::removeDatabase(QStringLiteral("fixture"));
    }

    void decodeDownloadUrl_data()
    {
        // An empty expected URL means decoding gives up: text that is neither plain http(s) nor
        // deciphers to an http(s) address (the ftp case, an upper-case scheme, empty input) yields
        // "".
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("url");
        const QString url = QStringLiteral("https://cdn.example/v/a%20b.mp4?sig=Zm9v&exp=1");
        QTest::newRow("plain https") << url << url;
        QTest::newRow("plain http") << "http://cdn.example/x"
                                    << "http://cdn.example/x";
        QTest::newRow("enciphered") << sealed(url) << url;
        QTest::newRow("enciphered, non-ASCII") << sealed(QStringLiteral("https://cdn.example/\u00e9t\u00e9.mp3"))
                                               << QStringLiteral("https://cdn.example/\u00e9t\u00e9.mp3");
        QTest::newRow("legacy enciphered") << legacyEncipher(url) << url;
        QTest::newRow("enciphered text that is no address") << sealed(QStringLiteral("ftp://cdn.example/x")) << "";
        QTest::newRow("not enciphered at all") << "bm90IGEgdXJs"
                                               << "";
        QTest::newRow("upper-case scheme is not plain") << "HTTP://cdn.example/x"
                                                        << "";
        QTest::newRow("empty") << ""
                               << "";
    }

    void decodeDownloadUrl()
    {
        QFETCH(QString, stored);
        QFETCH(QString, url);
        QCOMPARE(LibraryData::decodeDownloadUrl(stored), url);
    }

    // Rows 101 to 106 cover each stored form; 104 is then set to state 2 so the query hides it,
    // leaving five visible records.
    void readsRowsOnItsThread()
    {
        const QString url = QStringLiteral("https://cdn.example/video.mp4?token=secret");
        addRow(101, QStringLiteral("plain"), url);
        addRow(102, QStringLiteral("sealed"), sealed(url));
        addRow(103, QStringLiteral("legacy"), legacyEncipher(url));
        // A Base64 text that deciphers to no address; it is hidden again by the state update
        // below.
        addRow(104, QStringLiteral("garbage"), QStringLiteral("AAAAAAAAAAAAAAAAAAAAAA=="));
        // medialocation marks this row as a running video download, which changes where its path
        // points.
        addRow(105, QStringLiteral("running"), sealed(url), FILE_DOWNLOADING_VIDEO);
        run(QStringLiteral("UPDATE library SET state = 2 WHERE insert_time = 104"));
        addRow(106, QStringLiteral("undecodable"), QStringLiteral("AAAAAAAAAAAAAAAAAAAAAA=="));

        QStringList messages;
        QVector<LibraryItemPtr> items;
        {
            // The capture is scoped to the read alone, so only messages logged while reading are
            // checked below.
            TestSupport::LogCapture log;
            items = TestSupport::readLibraryOnThread(visibleRows() + QStringLiteral(" ORDER BY fileId DESC"));
            messages = log.messages();
        }

        // Ordered by fileId descending, so the last inserted row, 106, comes first.
        QCOMPARE(items.size(), 5);
        QStringList titles;
        for (const LibraryItemPtr &item : items) {
            titles << item->title;
        }
        QCOMPARE(titles, QStringList({"undecodable", "running", "legacy", "sealed", "plain"}));
        // The undecodable URL reads as empty, while every other visible row, plain, sealed or
        // legacy, decodes to the same URL.
        QCOMPARE(items.at(0)->downloadUrl, QString());
        for (int i = 1; i < items.size(); ++i) {
            QCOMPARE(items.at(i)->downloadUrl, url);
        }

        const LibraryItemPtr &plain = items.last();
        QCOMPARE(plain->fileId, 101);
        QCOMPARE(plain->path, QStringLiteral("/media/save/plain.mp4"));
        // createtm comes back with slashes and without seconds.
        QCOMPARE(plain->createtm, QStringLiteral("2026/03/04 05:06"));
        QCOMPARE(plain->filesize, 1234LL);
        // For this row the downloaded total equals filesize, 1234.
        QCOMPARE(plain->getDownloadedTotalSize(), 1234LL);
        QCOMPARE(plain->sourceUrl, QStringLiteral("https://page.example/watch"));
        QCOMPARE(plain->playlist_head, QStringLiteral("{\"list\":\"l\"}"));
        QCOMPARE(plain->meta, QStringLiteral("{\"artist\":\"a\"}"));
        // A running download is read from the storage folder, not from its save folder.
        QCOMPARE(items.at(1)->path, StoragePath::defaultStoragePath() + QStringLiteral("running.mp4"));

        // There must be messages, so the check is not empty, and none may carry the URL's host or
        // its token.
        QVERIFY(!messages.isEmpty());
        for (const QString &message : qAsConst(messages)) {
            QVERIFY2(!message.contains(QLatin1String("cdn.example")), qPrintable(message));
            QVERIFY2(!message.contains(QLatin1String("secret")), qPrintable(message));
        }
    }

    // Archiving a finished download writes its tags from meta, so a download resumed after a restart needs the
    // column read back.
    void carriesMeta_data()
    {
        // The last case is the single space stored for a record without metadata; it must come
        // back unchanged and not trimmed to empty.
        QTest::addColumn<QString>("meta");
        QTest::newRow("tags") << QStringLiteral("{\"artist\":\"Ada\",\"album\":\"Live\",\"track\":3}");
        QTest::newRow("non-ASCII tags") << QStringLiteral("{\"artist\":\"Bj\u00f6rk \u6e2c\u8a66\"}");
        QTest::newRow("none, as stored for a record without metadata") << QStringLiteral(" ");
    }

    void carriesMeta()
    {
        QFETCH(QString, meta);
        // Stored as a running music download; meta is then overwritten with the data row's text
        // through a bound value.
        addRow(301,
            QStringLiteral("resumed"),
            sealed(QStringLiteral("https://cdn.example/a.mp3")),
            FILE_DOWNLOADING_MUSIC);
        run(QStringLiteral("UPDATE library SET meta = ? WHERE insert_time = 301"), {meta});
        const QVector<LibraryItemPtr> items = TestSupport::readLibraryOnThread(visibleRows());
        QCOMPARE(items.size(), 1);
        QCOMPARE(items.at(0)->meta, meta);
        QCOMPARE(items.at(0)->playlist_head, QStringLiteral("{\"list\":\"l\"}"));
    }

    // The reader reads whole libraries on SQLite's own interface and builds the records on several threads; the
    // records must be exactly those Qt's driver gives row by row, for every kind of value a row can hold.
    void matchesQtDriver_data()
    {
        QTest::addColumn<QString>("sql");
        QTest::newRow("visible rows, newest first") << visibleRows() + QStringLiteral(" ORDER BY fileId DESC");
        QTest::newRow("every row, left join")
            << QStringLiteral("SELECT lib.*, lt.path AS location FROM library lib LEFT JOIN location lt ON "
                              "lib.locationId = lt.id ORDER BY fileId");
        QTest::newRow("some columns, other case, quoted, numbers as text")
            << QStringLiteral("SELECT \"TITLE\", Insert_Time, fileId AS meta, quality AS format, title AS title "
                              "FROM library ORDER BY fileId DESC");
    }

    void matchesQtDriver()
    {
        QFETCH(QString, sql);
        // Location 2 has a trailing slash and location 3 an empty path, so joined paths are built
        // from both shapes; OR IGNORE keeps a second data row from failing on the existing ids.
        run(QStringLiteral("INSERT OR IGNORE INTO location(id, path) VALUES(2, '/media/other/'), (3, '')"));
        const QString url = QStringLiteral("https://cdn.example/v.mp4?sig=1");
        const QString insert = QStringLiteral(
            "INSERT INTO library(insert_time, title, filesize, downloadUrl, sourceUrl, format, duration, meta, "
            "createtm, medialocation, state, locationId, relativepath, snapshot, favicon, quality, has_cc, "
            "show_snapshot, is_batch, spec_quality, playlist_head) VALUES(?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, "
            "?, ?, ?, ?, ?, ?, ?)");
        struct Row {
            const char *name;
            QVariantList values;
        };
        // A QVariant of string type with no value binds as SQL NULL.
        const QVariant null{QVariant::String};
        // A high surrogate with no low half cannot be written as valid UTF-8, so the reader's
        // handling of it must match the driver's.
        const QString loneSurrogate = QStringLiteral("half ") + QChar(0xd83c) + QStringLiteral(" pair");
        // Values follow the column order of insert. The odd rows put other kinds of value in typed
        // columns: 5000000000 and 2147483648, both beyond 32 bits, a real 3.7, the text "12abc"
        // and " 7", a byte array in an integer column, an impossible date, a number in createtm,
        // and combined medialocation flags for an HLS download.
        const QList<Row> rows = {
            {"nulls", {1, null, null, null, null, null, null, "", null, null, 3, 1, null, "", "", 0, 0, 0, 0, 0, ""}},
            {"empty texts", {2, "", 0, "", "", "", "", "", "", 0, 1, 2, "", "", "", 0, 0, 0, 0, 0, ""}},
            {"non-ASCII",
                {3,
                    QStringLiteral("Bj\u00f6rk \u6e2c\u8a66 \U0001F3B5"),
                    10,
                    sealed(url),
                    QStringLiteral("https://s.example/\u00e9"),
                    "mp3",
                    "03:00",
                    QStringLiteral("{\"a\":\"\u00fc\"}"),
                    "2026-03-04 05:06:07",
                    1,
                    3,
                    1,
                    QStringLiteral("music/\u00e9.mp3"),
                    " ",
                    " ",
                    128,
                    0,
                    1,
                    0,
                    128,
                    QStringLiteral("\u6e2c")}},
            {"lone surrogate, noncharacter",
                {4,
                    QChar(0xfeff) + QStringLiteral("title"),
                    10,
                    url,
                    loneSurrogate,
                    "mp4",
                    QString(QChar(0xfffe)),
                    QChar(0xfeff) + QStringLiteral("{}"),
                    "2026-03-04T05:06:07",
                    2,
                    1,
                    3,
                    "v/4.mp4",
                    "",
                    "",
                    720,
                    0,
                    1,
                    0,
                    720,
                    ""}},
            {"large and odd numbers",
                {5,
                    "big",
                    Q_INT64_C(5000000000),
                    legacyEncipher(url),
                    "",
                    "mp4",
                    "",
                    "",
                    "2026-02-30 10:00:00",
                    2,
                    3,
                    2,
                    "v/5.mp4",
                    "",
                    "",
                    3.7,
                    "12abc",
                    QByteArray("1"),
                    " 7",
                    Q_INT64_C(2147483648),
                    ""}},
            {"downloading, HLS, garbage URL",
                {6,
                    "running",
                    77,
                    "AAAAAAAAAAAAAAAAAAAAAA==",
                    "",
                    "mp4",
                    "",
                    "",
                    "garbage",
                    FILE_DOWNLOADING_VIDEO | FILE_M3U8,
                    3,
                    1,
                    "tmp/6.mp4",
                    "",
                    "",
                    0,
                    0,
                    1,
                    0,
                    0,
                    ""}},
            {"number in a date column",
                {7, "t", 1, "", "", "", "", "", 1234, 8, 1, 1, "i/7.png", "", "", 0, 0, 1, 0, 0, ""}},
        };
        // One transaction around all inserts, so the 1500-row loop commits at once.
        QVERIFY(m_db.transaction());
        for (const Row &row : rows) {
            run(insert, row.values);
        }
        // Ill-formed UTF-8 and a leading byte-order mark cannot be bound from Qt (SQLite drops the mark of bound
        // text); written as bytes cast to text.
        run(QStringLiteral("INSERT INTO library(insert_time, title, medialocation, state, locationId, meta, sourceUrl) "
                           "VALUES(8, CAST(X'41C3284220ED9FBFF0' AS TEXT), 2, 3, 1, CAST(X'C0AF' AS TEXT), "
                           "CAST(X'EFBBBF68747470733A2F2F782E6578616D706C65' AS TEXT))"));
        run(QStringLiteral(
            "INSERT INTO library(insert_time, title, medialocation, state, locationId, meta, downloadUrl) "
            "VALUES(9, CAST(X'EFBBBF7469746C65' AS TEXT), 2, 1, 1, CAST(X'EFBBBF7B7D' AS TEXT), "
            "CAST(X'EFBBBF68747470733A2F2F782E6578616D706C652F61' AS TEXT))"));
        // Enough rows for several batches, with repeated texts in the shared columns: more distinct icons than a
        // thread keeps at once, so remembered texts are replaced while others repeat.
        for (int i = 0; i < 1500; ++i) {
            // Favicons cycle through 150 texts and snapshots through 5; every fifth row is a
            // running music download; state alternates 3 and 1 and locationId cycles 1 to 3, so
            // every row stays visible.
            run(insert,
                {1000 + i,
                    QStringLiteral("Title %1").arg(i),
                    1000 + i,
                    sealed(url + QString::number(i)),
                    QStringLiteral("https://page.example/%1").arg(i),
                    i % 3 ? "mp4" : "mp3",
                    QStringLiteral("0%1:00").arg(i % 7),
                    i % 2 ? QStringLiteral(" ") : QStringLiteral("{\"n\":%1}").arg(i),
                    QStringLiteral("2026-01-0%1 10:%2:00").arg(1 + i % 9).arg(i % 60, 2, 10, QLatin1Char('0')),
                    i % 5 ? 2 : FILE_DOWNLOADING_MUSIC,
                    i % 2 ? 1 : 3,
                    1 + i % 3,
                    QStringLiteral("f/%1.mp4").arg(i),
                    QStringLiteral("https://img.example/%1.jpg").arg(i % 5),
                    QStringLiteral("https://site%1.example/favicon.ico").arg(i % 150),
                    720,
                    0,
                    1,
                    i % 2,
                    720,
                    ""});
        }

        QVERIFY(m_db.commit());

        // Both sides run the same SQL over the same file, so records line up index by index.
        const QVector<LibraryItemPtr> read = TestSupport::readLibraryOnThread(sql);
        QVector<LibraryItemPtr> expected;
        LibraryData rowByRow;
        QSqlQuery query(m_db);
        QVERIFY(query.exec(sql));
        while (query.next()) {
            expected << rowByRow.queryToLibraryItemPtr(LibraryItemPtr::create(), query);
        }
        // All 1509 rows (7 + 2 + 1500) pass each query's filter; more than 1500 shows the query
        // did not stop early.
        QVERIFY(expected.size() > 1500);
        QCOMPARE(read.size(), expected.size());
        for (int i = 0; i < read.size(); ++i) {
            // Each record is compared field by field, null against empty included.
            QCOMPARE(describe(*read.at(i)), describe(*expected.at(i)));
        }
    }

    // The reader runs one statement, as Qt's driver does; a second one or an unbound parameter fails the query.
    void refusesWhatTheDriverRefuses_data()
    {
        QTest::addColumn<QString>("sql");
        // One case appends a second statement after the SELECT, the other a parameter that is
        // never bound.
        QTest::newRow("two statements") << visibleRows() + QStringLiteral("; DELETE FROM library");
        QTest::newRow("unbound parameter") << visibleRows() + QStringLiteral(" AND insert_time = ?");
    }

    void refusesWhatTheDriverRefuses()
    {
        QFETCH(QString, sql);
        addRow(401, QStringLiteral("kept"), QStringLiteral("http://cdn.example/a"));
        // The failed query answers with nothing, and the row is still read back afterwards, so the
        // appended DELETE never ran.
        QVERIFY(TestSupport::readLibraryOnThread(sql).isEmpty());
        QCOMPARE(TestSupport::readLibraryOnThread(visibleRows()).size(), 1);
    }

    // Another connection writing the file makes the reader wait for it, not answer with an empty library.
    void waitsForALockedFile()
    {
        addRow(501, QStringLiteral("waited for"), QStringLiteral("http://cdn.example/a"));
        // The exclusive transaction on the fixture connection holds the file; the COMMIT fires 300
        // ms later, and only if this thread's event loop runs during the read.
        run(QStringLiteral("BEGIN EXCLUSIVE"));
        QTimer::singleShot(300, this, [this] { run(QStringLiteral("COMMIT")); });
        const QVector<LibraryItemPtr> items = TestSupport::readLibraryOnThread(visibleRows());
        QCOMPARE(items.size(), 1);
        QCOMPARE(items.at(0)->title, QStringLiteral("waited for"));
    }

    void emptyAnswers()
    {
        addRow(201, QStringLiteral("removed"), QStringLiteral("http://cdn.example/a"));
        // State 2 on every row leaves the visible query nothing to return.
        run(QStringLiteral("UPDATE library SET state = 2"));
        QVERIFY(TestSupport::readLibraryOnThread(visibleRows()).isEmpty());
        // A statement that fails is answered with no records as well.
        QVERIFY(TestSupport::readLibraryOnThread(QStringLiteral("SELECT nothing FROM nowhere")).isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestLibraryData)
#include "TestLibraryData.moc"
