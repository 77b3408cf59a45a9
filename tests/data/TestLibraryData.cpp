#include "common/AesText.h"
#include "common/QAESEncryption.h"
#include "config/EditionSettings.h"
#include "config/StoragePath.h"
#include "data/LibraryData.h"
#include "support/TestEnvironment.h"

#include <QSignalSpy>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTest>
#include <QThread>

namespace
{

// What older releases stored: the same wrapping, enciphered with the key text itself.
QString legacyEncipher(const QString &url)
{
    const QByteArray cipher = QAESEncryption(QAESEncryption::AES_128, QAESEncryption::ECB, QAESEncryption::ISO)
                                  .encode(url.toUtf8().toBase64(), EditionSettings::libraryUrlKey());
    return QString::fromLatin1(cipher.toBase64());
}

QString sealed(const QString &url)
{
    return aes_encoder(url, EditionSettings::libraryUrlKey());
}

QStringList g_messages;

void captureMessage(QtMsgType, const QMessageLogContext &, const QString &message)
{
    g_messages << message;
}

} // namespace

class TestLibraryData : public QObject
{
    Q_OBJECT

public:
    static void initMain() { TestSupport::initTestEnvironment(); }

private:
    QSqlDatabase m_db;

    void run(const QString &sql, const QVariantList &values = {})
    {
        QSqlQuery query(m_db);
        QVERIFY2(query.prepare(sql), qPrintable(query.lastError().text()));
        for (const QVariant &value : values) {
            query.addBindValue(value);
        }
        QVERIFY2(query.exec(), qPrintable(query.lastError().text()));
    }

    void addRow(int fileId, const QString &title, const QString &downloadUrl, int medialocation = 2)
    {
        run(QStringLiteral("INSERT INTO library(insert_time, title, downloadUrl, sourceUrl, medialocation, locationId, "
                           "relativepath, state, meta, playlist_head, createtm, filesize) "
                           "VALUES(?, ?, ?, 'https://page.example/watch', ?, 1, ?, 3, '{\"artist\":\"a\"}', "
                           "'{\"list\":\"l\"}', '2026-03-04 05:06:07', 1234)"),
            {fileId, title, downloadUrl, medialocation, title + QStringLiteral(".mp4")});
    }

    // Runs one query on a reader living on its own thread, the way the download manager drives it.
    QVector<LibraryItemPtr> readOnThread(const QString &sql)
    {
        QThread thread;
        auto *reader = new LibraryData;
        reader->moveToThread(&thread);
        connect(&thread, &QThread::finished, reader, &QObject::deleteLater);
        QSignalSpy answers(reader, &LibraryData::sLibraryGet);
        thread.start();
        QMetaObject::invokeMethod(reader, &LibraryData::doInit, Qt::QueuedConnection);
        QMetaObject::invokeMethod(
            reader, [reader, sql] { reader->doLibraryGet(sql); }, Qt::QueuedConnection);
        const bool answered = answers.wait(10000);
        thread.quit();
        thread.wait();
        if (!answered || answers.size() != 1) {
            return {};
        }
        return answers.at(0).at(0).value<QVector<LibraryItemPtr>>();
    }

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
        m_db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("fixture"));
        m_db.setDatabaseName(StoragePath::defaultDBPathName());
        QVERIFY(m_db.open());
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
        run(QStringLiteral("INSERT INTO location(id, path) VALUES(1, '/media/save')"));
    }

    void cleanup() { run(QStringLiteral("DELETE FROM library")); }

    void cleanupTestCase()
    {
        m_db.close();
        m_db = QSqlDatabase();
        QSqlDatabase::removeDatabase(QStringLiteral("fixture"));
    }

    void decodeDownloadUrl_data()
    {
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

    void readsRowsOnItsThread()
    {
        const QString url = QStringLiteral("https://cdn.example/video.mp4?token=secret");
        addRow(101, QStringLiteral("plain"), url);
        addRow(102, QStringLiteral("sealed"), sealed(url));
        addRow(103, QStringLiteral("legacy"), legacyEncipher(url));
        addRow(104, QStringLiteral("garbage"), QStringLiteral("AAAAAAAAAAAAAAAAAAAAAA=="));
        addRow(105, QStringLiteral("running"), sealed(url), FILE_DOWNLOADING_VIDEO);
        run(QStringLiteral("UPDATE library SET state = 2 WHERE insert_time = 104"));
        addRow(106, QStringLiteral("undecodable"), QStringLiteral("AAAAAAAAAAAAAAAAAAAAAA=="));

        g_messages.clear();
        const QtMessageHandler previous = qInstallMessageHandler(captureMessage);
        const QVector<LibraryItemPtr> items = readOnThread(visibleRows() + QStringLiteral(" ORDER BY fileId DESC"));
        qInstallMessageHandler(previous);

        QCOMPARE(items.size(), 5);
        QStringList titles;
        for (const LibraryItemPtr &item : items) {
            titles << item->title;
        }
        QCOMPARE(titles, QStringList({"undecodable", "running", "legacy", "sealed", "plain"}));
        QCOMPARE(items.at(0)->downloadUrl, QString());
        for (int i = 1; i < items.size(); ++i) {
            QCOMPARE(items.at(i)->downloadUrl, url);
        }

        const LibraryItemPtr &plain = items.last();
        QCOMPARE(plain->fileId, 101);
        QCOMPARE(plain->path, QStringLiteral("/media/save/plain.mp4"));
        QCOMPARE(plain->createtm, QStringLiteral("2026/03/04 05:06"));
        QCOMPARE(plain->filesize, 1234LL);
        QCOMPARE(plain->getDownloadedTotalSize(), 1234LL);
        QCOMPARE(plain->sourceUrl, QStringLiteral("https://page.example/watch"));
        QCOMPARE(plain->playlist_head, QStringLiteral("{\"list\":\"l\"}"));
        QCOMPARE(plain->meta, QStringLiteral("{\"artist\":\"a\"}"));
        // A running download is read from the storage folder, not from its save folder.
        QCOMPARE(items.at(1)->path, StoragePath::defaultStoragePath() + QStringLiteral("running.mp4"));

        QVERIFY(!g_messages.isEmpty());
        for (const QString &message : qAsConst(g_messages)) {
            QVERIFY2(!message.contains(QLatin1String("cdn.example")), qPrintable(message));
            QVERIFY2(!message.contains(QLatin1String("secret")), qPrintable(message));
        }
    }

    // Archiving a finished download writes its tags from meta, so a download resumed after a restart needs the
    // column read back.
    void carriesMeta_data()
    {
        QTest::addColumn<QString>("meta");
        QTest::newRow("tags") << QStringLiteral("{\"artist\":\"Ada\",\"album\":\"Live\",\"track\":3}");
        QTest::newRow("non-ASCII tags") << QStringLiteral("{\"artist\":\"Bj\u00f6rk \u6e2c\u8a66\"}");
        QTest::newRow("none, as stored for a record without metadata") << QStringLiteral(" ");
    }

    void carriesMeta()
    {
        QFETCH(QString, meta);
        addRow(301,
            QStringLiteral("resumed"),
            sealed(QStringLiteral("https://cdn.example/a.mp3")),
            FILE_DOWNLOADING_MUSIC);
        run(QStringLiteral("UPDATE library SET meta = ? WHERE insert_time = 301"), {meta});
        const QVector<LibraryItemPtr> items = readOnThread(visibleRows());
        QCOMPARE(items.size(), 1);
        QCOMPARE(items.at(0)->meta, meta);
        QCOMPARE(items.at(0)->playlist_head, QStringLiteral("{\"list\":\"l\"}"));
    }

    void emptyAnswers()
    {
        addRow(201, QStringLiteral("removed"), QStringLiteral("http://cdn.example/a"));
        run(QStringLiteral("UPDATE library SET state = 2"));
        QVERIFY(readOnThread(visibleRows()).isEmpty());
        // A statement that fails is answered with no records as well.
        QVERIFY(readOnThread(QStringLiteral("SELECT nothing FROM nowhere")).isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestLibraryData)
#include "TestLibraryData.moc"
