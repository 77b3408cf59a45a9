// Pasted list links through the playlist loader, the engine's list search and the extractor program (a fake in
// tests/support that never uses the network): pages become batch downloads, one loader loads at a time, and the
// entries take their type and quality from the paste settings. Batch parse requests are answered in the engine's
// place.

#include "app/AppObjects.h"
#include "data/Config.h"
#include "engine/Brelvox.h"
#include "engine/DataManage.h"
#include "engine/PlaylistLoadMananger.h"
#include "support/BrelvoxCallLog.h"
#include "support/TestAppObjects.h"
#include "support/TestEnvironment.h"

#include <QSignalSpy>
#include <QTest>

#include <atomic>
#include <memory>

using TestSupport::BrelvoxCallLog;

namespace
{
// The remote parse fake below returns ++g_nextParseId, so its first id is one above this start
// value and each later call gets the next integer; being atomic, the counter stays distinct even
// if the fake is called from more than one thread.
std::atomic<int> g_nextParseId{2100000000};
// The fake extractor answers this list in three pages; threePagesBecomeThreeBatches expects 20, 20
// and 5 entries, 45 in all, titled "long entry 1" to "long entry 45".
const QString kLongList = QStringLiteral("https://www.youtube.com/playlist?list=long");
const QString kShortList = QStringLiteral("https://www.youtube.com/playlist?list=short");
} // namespace

class TestPlaylistLoadMananger : public QObject
{
    Q_OBJECT

public:
    // QTEST_MAIN calls initMain before it constructs the application object, so the test
    // environment is in place before any Qt object exists.
    static void initMain() { TestSupport::initTestEnvironment(); }

private slots:
    void initTestCase();
    void cleanupTestCase();
    void quality_data();
    void quality();
    void threePagesBecomeThreeBatches();
    void oneLoaderAtATime();

private:
    std::unique_ptr<AppObjects> m_objects;
    DataManage *m_hub = nullptr;
};

void TestPlaylistLoadMananger::initTestCase()
{
    qputenv("BRELVOX_EXTRACTOR", QByteArray(KORVANE_TEST_DATA_DIR "/../fake-extractor"));
    m_objects = TestSupport::makeAppObjects();
    BrelvoxCallLog::instance().install();
    // Both strings are ignored; every batch parse request gets a fresh id from g_nextParseId, so
    // no two requests share one.
    BrelvoxCallLog::instance().setRemoteParseFake([](const QString &, const QString &) { return ++g_nextParseId; });
    Brelvox::Instance()->CheckUpdateYoutbueDl(TestSupport::testRoot() + QStringLiteral("/data/\"/nowhere/python3.zip"));
    m_hub = DataManage::Instance();
    m_hub->setBatchInterval(1);
}

void TestPlaylistLoadMananger::cleanupTestCase()
{
    // Loaders and engine processes are stopped before the app objects they work against are
    // destroyed.
    PlaylistLoadMananger::instance()->deleteAll();
    Brelvox::Instance()->TerminationAll();
    m_objects.reset();
}

void TestPlaylistLoadMananger::quality_data()
{
    QTest::addColumn<QString>("format");
    QTest::addColumn<QString>("setting");
    QTest::addColumn<QString>("quality");

    // Video settings become "<n>p", and the format matches regardless of case ("mp4" and "MP4"
    // alike).
    QTest::newRow("mp4 1080") << "mp4"
                              << "1080"
                              << "1080p";
    QTest::newRow("MP4 4320") << "MP4"
                              << "4320"
                              << "4320p";
    // A video setting outside the known values falls back to 8640p rather than being passed
    // through.
    QTest::newRow("mp4 other") << "mp4"
                               << "1000"
                               << "8640p";
    // MP3 256 is mapped up to 320k.
    QTest::newRow("MP3 256") << "MP3"
                             << "256"
                             << "320k";
    QTest::newRow("mp3 192") << "mp3"
                             << "192"
                             << "192k";
    // An empty format is handled as audio, so 128 gives "128k".
    QTest::newRow("empty 128") << ""
                               << "128"
                               << "128k";
    // Any format other than mp4 or mp3 yields an empty quality.
    QTest::newRow("other format") << "m4a"
                                  << "128"
                                  << "";
}

void TestPlaylistLoadMananger::quality()
{
    QFETCH(QString, format);
    QFETCH(QString, setting);
    QFETCH(QString, quality);
    Config::Instance()->setPasteUrlFormat(format);
    Config::Instance()->setPasteUrlQuality(setting);
    // getQuality is static and reads only the two paste settings from Config, so no loader needs
    // to exist.
    QCOMPARE(PlaylistAutoLoad::getQuality(), quality);
}

void TestPlaylistLoadMananger::threePagesBecomeThreeBatches()
{
    Config::Instance()->setPasteUrlFormat(QStringLiteral("mp4"));
    Config::Instance()->setPasteUrlQuality(QStringLiteral("1080"));
    // The call log is shared by all tests, so counts are taken as differences from this baseline.
    const int searches = BrelvoxCallLog::instance().count(QStringLiteral("search"));
    QSignalSpy counts(m_hub, &DataManage::sBatchNewItemCount);
    QSignalSpy inserted(m_hub, &DataManage::sInsertLibraryItem);
    QSignalSpy placeholdersDone(m_hub, &DataManage::sRemoVevirtualLibraryItem);
    QSignalSpy balls(m_hub, &DataManage::sShowBallAnimation);

    PlaylistLoadMananger::instance()->insertPlaylist(
        kLongList, true, QPoint(5, 7), LibraryItemPtr(), 0, QStringLiteral("mp4"));
    // Loading begins within insertPlaylist itself, before any event loop runs.
    QVERIFY(PlaylistLoadMananger::instance()->isLoading());
    // The placeholder stands for the list at once, with the ball from the paste dialog's point.
    QVERIFY(!inserted.isEmpty());
    const LibraryItemPtr placeholder = inserted.first().value(0).value<LibraryItemPtr>();
    QCOMPARE(placeholder->medialocation, 112);
    QCOMPARE(placeholder->title, kLongList);
    QCOMPARE(balls.first().value(0).toPoint(), QPoint(5, 7));

    // One batch per page: 20 + 20 + 5 entries, with one extractor search per page checked below.
    QTRY_COMPARE_WITH_TIMEOUT(counts.size(), 3, 60000);
    QCOMPARE(counts.at(0).value(0).toInt(), 20);
    QCOMPARE(counts.at(1).value(0).toInt(), 20);
    QCOMPARE(counts.at(2).value(0).toInt(), 5);
    QTRY_VERIFY(!PlaylistLoadMananger::instance()->isLoading());
    QCOMPARE(BrelvoxCallLog::instance().count(QStringLiteral("search")), searches + 3);
    QVERIFY(placeholdersDone.size() >= 1);
    QCOMPARE(placeholdersDone.first().value(0).value<LibraryItemPtr>(), placeholder);

    // Every entry became a video item of the paste quality, in its list's folder, and was sent to be parsed.
    QTRY_VERIFY_WITH_TIMEOUT(m_hub->isBatchIdle(), 30000);
    QList<LibraryItemPtr> entries;
    for (const QList<QVariant> &args : inserted) {
        const LibraryItemPtr item = args.value(0).value<LibraryItemPtr>();
        if (item != placeholder) {
            entries << item;
        }
    }
    // The placeholder is excluded above, so exactly the 45 list entries remain.
    QCOMPARE(entries.size(), 45);
    QCOMPARE(entries.first()->title, QStringLiteral("long entry 1"));
    QCOMPARE(entries.last()->title, QStringLiteral("long entry 45"));
    QCOMPARE(entries.first()->medialocation, int(FILE_DOWNLOADING_VIDEO));
    QCOMPARE(entries.first()->quality, 1080);
    QVERIFY(entries.first()->playlist_head.contains(QStringLiteral("Long list")));
    // The quality suffix "1080p" is the value getQuality gives for mp4 and the setting 1080.
    QVERIFY(
        entries.first()->sourceUrl.startsWith(QStringLiteral("https://www.youtube.com/watch?v=long1\"quality*1080p")));
}

void TestPlaylistLoadMananger::oneLoaderAtATime()
{
    QSignalSpy inserted(m_hub, &DataManage::sInsertLibraryItem);
    QSignalSpy balls(m_hub, &DataManage::sShowBallAnimation);
    const int searches = BrelvoxCallLog::instance().count(QStringLiteral("search"));
    PlaylistLoadMananger *manager = PlaylistLoadMananger::instance();
    manager->insertPlaylist(kLongList, true, QPoint(), LibraryItemPtr(), 0, QStringLiteral("mp4"));
    manager->insertPlaylist(kShortList, false, QPoint(), LibraryItemPtr(), 0, QStringLiteral("mp4"));
    QCOMPARE(inserted.size(), 2);
    // Only the first call passes true, and only one ball animation is expected for the two
    // inserts.
    QCOMPARE(balls.size(), 1);
    // Only the first asks for a page; the second waits its turn.
    QCOMPARE(BrelvoxCallLog::instance().count(QStringLiteral("search")), searches + 1);

    // Starting the waiting placeholder again queues nothing new.
    const LibraryItemPtr second = inserted.at(1).value(0).value<LibraryItemPtr>();
    m_hub->downloadItem(second);
    QCOMPARE(BrelvoxCallLog::instance().count(QStringLiteral("search")), searches + 1);

    // Removing the loading placeholder's row stops its loader; the waiting one takes its turn.
    const LibraryItemPtr first = inserted.at(0).value(0).value<LibraryItemPtr>();
    manager->stopLoad(first->fileId);
    // The count is checked without waiting, so the waiting loader issues its search inside
    // stopLoad itself.
    QCOMPARE(BrelvoxCallLog::instance().count(QStringLiteral("search")), searches + 2);
    QCOMPARE(BrelvoxCallLog::instance().last(QStringLiteral("search")).args.value(0), kShortList);
    // Waiting until the short list has loaded and its batch is idle keeps leftover work out of
    // cleanupTestCase.
    QTRY_VERIFY_WITH_TIMEOUT(!manager->isLoading(), 60000);
    QTRY_VERIFY_WITH_TIMEOUT(m_hub->isBatchIdle(), 30000);
}

QTEST_MAIN(TestPlaylistLoadMananger)
#include "TestPlaylistLoadMananger.moc"
