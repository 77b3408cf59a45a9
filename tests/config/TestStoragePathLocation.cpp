// The current save location: folder normalisation, sub-folders, the fallbacks when a folder is gone, and how it is
// recorded in the application database.

#include "app/AppObjects.h"
#include "config/StoragePath.h"
#include "data/Database.h"
#include "support/TestAppObjects.h"
#include "support/TestEnvironment.h"

#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QUrl>
#include <QtTest>

// Stands in for the desktop's file opener: once it is registered for file URLs, each URL that
// QDesktopServices would open is only recorded, so folder opening is checked without launching
// anything.
class OpenedUrls : public QObject
{
    Q_OBJECT

public:
    QList<QUrl> urls;

public slots:
    // setUrlHandler invokes this by name, so it must stay a slot called open that takes one QUrl.
    void open(const QUrl &url) { urls.append(url); }
};

// All cases share one StoragePath and database, so location ids keep growing from case to case.
class TestStoragePathLocation : public QObject
{
    Q_OBJECT

public:
    static void initMain() { TestSupport::initTestEnvironment(); }

private slots:
    void initTestCase();
    void useLocation_data();
    void useLocation();
    void subFolders();
    void openFileFolder_data();
    void openFileFolder();
    void goneFolderIsMadeAgain();
    void uncreatableFolderFallsBack();
    void locationLookups();

private:
    // Every folder a case chooses lies under testRoot()/saves/; name may carry backslashes or a
    // trailing separator to exercise normalisation.
    QString folder(const QString &name) const { return TestSupport::testRoot() + QStringLiteral("/saves/") + name; }

    // Created once in initTestCase and kept for every case, so locations saved by one case remain
    // in the database for the next.
    std::unique_ptr<AppObjects> m_objects;
    StoragePath *m_paths = nullptr;
    // A member, so it outlives every openUrl call made while the handler is registered.
    OpenedUrls m_opened;
};

void TestStoragePathLocation::initTestCase()
{
    m_objects = TestSupport::makeAppObjects(AppObjects::Stage::Data);
    m_paths = StoragePath::Instance();
    QCOMPARE(StoragePath::Instance(), m_paths);
    // The application database opens with the default folder as location 1.
    QCOMPARE(Database::Instance()->getLocation(1), StoragePath::defaultDownloadedPath());
    // Registered once for the whole run; each case that opens a folder clears urls first.
    QDesktopServices::setUrlHandler(QStringLiteral("file"), &m_opened, "open");
}

void TestStoragePathLocation::useLocation_data()
{
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<QString>("stored");
    // Backslashes become '/', and a missing trailing separator is added.
    QTest::newRow("backslashes, no separator at the end") << folder("win\\Music") << folder("win/Music/");
    QTest::newRow("trailing slash") << folder("plain/") << folder("plain/");
    QTest::newRow("trailing backslash") << folder("back\\") << folder("back/");
    // Quotes and non-ASCII characters pass through unchanged apart from the added separator.
    QTest::newRow("apostrophe and non-ASCII") << folder("O'Brien's Müsik 日本") << folder("O'Brien's Müsik 日本/");
}

void TestStoragePathLocation::useLocation()
{
    QFETCH(QString, chosen);
    QFETCH(QString, stored);
    QSignalSpy changed(m_paths, &StoragePath::sGlobalLocationChange);
    QSignalSpy used(m_paths, &StoragePath::sUseLocation);

    // Ids above 1 are new locations, since location 1 is the default Downloads folder; the id also
    // becomes CurLocationId.
    const int id = m_paths->useLocationAndGetId(chosen);
    QVERIFY(id > 1);
    // sGlobalLocationChange fires at once and only once, carrying the normalised path, not the
    // chosen text.
    QCOMPARE(changed.size(), 1);
    QCOMPARE(changed.at(0).at(0).toString(), stored);
    QCOMPARE(Database::Instance()->getLocation(id), stored);
    QCOMPARE(Database::Instance()->configValue("CurLocationId"), QString::number(id));
    QCOMPARE(m_paths->locationId(QString()), id);
    QVERIFY(QDir(stored).exists());

    // Announced once the event loop has run for half a second.
    QVERIFY(used.wait(20000));
    QCOMPARE(used.last(), QVariantList({id, stored}));

    // The same folder again keeps its id.
    QCOMPARE(m_paths->useLocationAndGetId(chosen), id);
}

void TestStoragePathLocation::subFolders()
{
    // path(false) keeps the trailing separator and locationDir() drops it; the sub-folder getters
    // also create their folders, and subtitles share the video folder.
    const QString base = folder("sub/");
    m_paths->useLocationAndGetId(base);
    QCOMPARE(m_paths->path(false), base);
    QCOMPARE(m_paths->locationDir(), folder("sub"));
    QCOMPARE(m_paths->locationMusicDir(), base + "music");
    QCOMPARE(m_paths->locationVideoDir(), base + "video");
    QCOMPARE(m_paths->locationSubtitlesDir(), base + "video");
    QVERIFY(QDir(base + "music").exists());
    QVERIFY(QDir(base + "video").exists());
}

void TestStoragePathLocation::openFileFolder_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("opened");
    // type is a flag value: 1 opens music, 2 and 4 both open video, while the rows 3, 8 and 17
    // open the location's base folder itself.
    QTest::newRow("music") << 1 << "music";
    QTest::newRow("video") << 2 << "video";
    QTest::newRow("subtitles") << 4 << "video";
    QTest::newRow("music and video") << 3 << "";
    QTest::newRow("image") << 8 << "";
    QTest::newRow("downloading music") << 17 << "";
}

void TestStoragePathLocation::openFileFolder()
{
    QFETCH(int, type);
    QFETCH(QString, opened);
    const QString base = folder("open/");
    m_paths->useLocationAndGetId(base);
    // Cleared so the size check sees only this call's URL, not earlier cases'.
    m_opened.urls.clear();

    m_paths->openFileFolder(type);
    QCOMPARE(m_opened.urls.size(), 1);
    QCOMPARE(m_opened.urls.first(), QUrl::fromLocalFile(base + opened));
}

// path() makes a chosen folder again after it was deleted, and the location keeps its id.
void TestStoragePathLocation::goneFolderIsMadeAgain()
{
    const QString base = folder("gone/");
    const int id = m_paths->useLocationAndGetId(base);
    QVERIFY(QDir(base).removeRecursively());

    QCOMPARE(m_paths->path(false), base);
    QVERIFY(QDir(base).exists());
    QCOMPARE(m_paths->locationId(QString()), id);
}

void TestStoragePathLocation::uncreatableFolderFallsBack()
{
    // A folder below a regular file can never be made (not even by root).
    const QString blocker = folder("blocker");
    // mkpath makes the saves folder so the blocker file can be written inside it.
    QDir().mkpath(folder(""));
    QFile file(blocker);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.close();

    // Making it current already finds it cannot be made, and replaces it once.
    QSignalSpy used(m_paths, &StoragePath::sUseLocation);
    // The new location cannot be made, so setIdAndPath falls back to the default storage folder,
    // saves it as a location and announces it once; the count is checked without waiting, so that
    // announcement is not delayed.
    m_paths->setIdAndPath(m_paths->saveNewLocationAndGetId(blocker + "/x/"), blocker + "/x/");
    const QString storage = StoragePath::defaultStoragePath();
    QCOMPARE(m_paths->path(false), storage);
    const int id = Database::Instance()->locationGetId(storage);
    QVERIFY(id > 0);
    QCOMPARE(used.size(), 1);
    QCOMPARE(used.first(), QVariantList({id, storage}));
    QCOMPARE(m_paths->locationId(QString()), id);
    QCOMPARE(Database::Instance()->configValue("CurLocationId"), QString::number(id));

    // pathV2 does not try to make a missing folder again: it falls back to the Downloads sub-folder (location 1).
    const QString removed = folder("v2/");
    m_paths->useLocationAndGetId(removed);
    QVERIFY(QDir(removed).removeRecursively());
    used.clear();
    // Unlike path(), pathV2 reports the default Downloads folder instead of making the removed
    // folder again.
    QCOMPARE(m_paths->pathV2(false), StoragePath::defaultDownloadedPath());
    QCOMPARE(used.size(), 1);
    // The announced id is 1, the default Downloads location.
    QCOMPARE(used.first().at(0).toInt(), 1);
}

void TestStoragePathLocation::locationLookups()
{
    const QString base = folder("lookup/");
    const int current = m_paths->useLocationAndGetId(base);

    // Saving a location adds the trailing separator but does not make it current, as the last
    // check shows.
    const int bare = m_paths->saveNewLocationAndGetId(folder("noslash"));
    QCOMPARE(m_paths->getLocation(bare), folder("noslash/"));
    QCOMPARE(m_paths->getLocation(current), base);
    // An id with no location falls back to the current location's path.
    QCOMPARE(m_paths->getLocation(9999), base);
    QCOMPARE(m_paths->locationId(folder("noslash")), bare);
    // An unknown folder gives -1, while an empty argument means the current location.
    QCOMPARE(m_paths->locationId(folder("never")), -1);
    QCOMPARE(m_paths->locationId(QString()), current);
}

QTEST_MAIN(TestStoragePathLocation)
#include "TestStoragePathLocation.moc"
