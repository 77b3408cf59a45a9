/*
 * Checks WebCache's static helpers against the real cache folder, which init wipes before every
 * test, so each test starts from a missing folder and expected sizes are exact sums of what
 * writeFile wrote. getCacheSize must add up files in hidden and nested folders, skip symbolic
 * links and count past 32 bits. needToClearWebCache is false when the cache is empty and true at 5
 * GiB. clearWebCache(true) deletes top-level files except Cookies and keeps subfolders, and
 * removeFilesInDirectory deletes only a folder's direct files.
 */
#include "support/Prerequisites.h"
#include "support/TestEnvironment.h"
#include "web/WebCache.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTest>

class TestWebCache : public QObject
{
    Q_OBJECT

public:
    static void initMain() { TestSupport::initTestEnvironment(); }

private slots:
    void init();
    void sizeOfMissingOrEmptyFolderIsZero();
    void sizeCountsHiddenFilesAndFolders();
    void sizeIgnoresSymbolicLinks();
    void sizeBeyondFourGibibytes();
    void clearKeepsCookiesAndSubfolders();
    void removeFilesInDirectory();

private:
    static void writeFile(const QString &path, int bytes);
};

// Writes the given number of 'x' bytes, so the file's size equals that count; a failed open leaves
// only this helper through QVERIFY but still fails the test.
void TestWebCache::writeFile(const QString &path, int bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(QByteArray(bytes, 'x'));
}

void TestWebCache::init()
{
    QDir(WebCache::cacheFolder()).removeRecursively();
}

void TestWebCache::sizeOfMissingOrEmptyFolderIsZero()
{
    // A missing folder counts as 0, and so do empty nested folders.
    QCOMPARE(WebCache::getCacheSize(), qint64(0));
    QVERIFY(QDir().mkpath(WebCache::cacheFolder() + QStringLiteral("/a/b/c")));
    QCOMPARE(WebCache::getCacheSize(), qint64(0));
    QVERIFY(!WebCache::needToClearWebCache());
}

void TestWebCache::sizeCountsHiddenFilesAndFolders()
{
    const QString root = WebCache::cacheFolder();
    writeFile(root + QStringLiteral("/Cookies"), 100);
    writeFile(root + QStringLiteral("/.hidden"), 20);
    writeFile(root + QStringLiteral("/.store/deep/data"), 3);
    writeFile(root + QStringLiteral("/Cache/index"), 7);
    // 100 + 20 + 3 + 7 = 130: dot-files, a dot-folder and Cookies all count.
    QCOMPARE(WebCache::getCacheSize(), qint64(130));
}

void TestWebCache::sizeIgnoresSymbolicLinks()
{
    const QString root = WebCache::cacheFolder();
    writeFile(root + QStringLiteral("/sub/file"), 10);
    const QString outside = TestSupport::testRoot() + QStringLiteral("/outside");
    writeFile(outside + QStringLiteral("/big"), 5000);
    // A loop back to the cache itself and a link to a folder elsewhere.
    QVERIFY(QFile::link(root, root + QStringLiteral("/sub/loop")));
    QVERIFY(QFile::link(outside, root + QStringLiteral("/elsewhere")));
    QVERIFY(QFile::link(outside + QStringLiteral("/big"), root + QStringLiteral("/big-link")));
    // 10 is sub/file alone; the 5000-byte file reached through two links is not counted, and the
    // loop back to the root is not followed.
    QCOMPARE(WebCache::getCacheSize(), qint64(10));
}

void TestWebCache::sizeBeyondFourGibibytes()
{
    // A sparse file: its size is large, the disk space it takes is not.
    const QString path = WebCache::cacheFolder() + QStringLiteral("/blob");
    QDir().mkpath(WebCache::cacheFolder());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // 5 GiB is 5368709120 bytes, above 2^32 (4294967296), so a total kept in 32 bits would not
    // match.
    const qint64 size = Q_INT64_C(5) * 1024 * 1024 * 1024;
    REQUIRE_PREREQUISITE(file.resize(size), QStringLiteral("a file system that holds a sparse file of 5 GB"));
    file.close();
    QCOMPARE(WebCache::getCacheSize(), size);
    QVERIFY(WebCache::needToClearWebCache());
}

void TestWebCache::clearKeepsCookiesAndSubfolders()
{
    const QString root = WebCache::cacheFolder();
    writeFile(root + QStringLiteral("/Cookies"), 4);
    writeFile(root + QStringLiteral("/index"), 4);
    writeFile(root + QStringLiteral("/.hidden"), 4);
    writeFile(root + QStringLiteral("/Cache/data_0"), 4);

    // false removes nothing: 16 is the four 4-byte files.
    WebCache::clearWebCache(false);
    QCOMPARE(WebCache::getCacheSize(), qint64(16));

    // true removes the top-level files, hidden ones too, except Cookies, and leaves the Cache
    // subfolder's file in place.
    WebCache::clearWebCache(true);
    QVERIFY(QFile::exists(root + QStringLiteral("/Cookies")));
    QVERIFY(QFile::exists(root + QStringLiteral("/Cache/data_0")));
    QVERIFY(!QFile::exists(root + QStringLiteral("/index")));
    QVERIFY(!QFile::exists(root + QStringLiteral("/.hidden")));
}

void TestWebCache::removeFilesInDirectory()
{
    const QString folder = TestSupport::testRoot() + QStringLiteral("/remove");
    writeFile(folder + QStringLiteral("/a"), 1);
    writeFile(folder + QStringLiteral("/inner/b"), 1);
    WebCache::removeFilesInDirectory(folder);
    QVERIFY(!QFile::exists(folder + QStringLiteral("/a")));
    QVERIFY(QFile::exists(folder + QStringLiteral("/inner/b")));

    // QTest fails the test unless this warning is logged for the missing folder.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^Directory does not exist:")));
    WebCache::removeFilesInDirectory(folder + QStringLiteral("/missing"));
}

// No widgets are needed, so a core application is enough.
QTEST_GUILESS_MAIN(TestWebCache)
#include "TestWebCache.moc"
