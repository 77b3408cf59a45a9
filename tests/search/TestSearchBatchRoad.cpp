// The batch download road, end to end in the main window: a playlist link typed in the title bar's search box is
// listed by the real engine through a stand-in extractor program (45 entries, 20 to a page); the header's
// "Download Playlist" enters batch mode and loads the remaining pages; Download in the bar sends one batch
// request, and every entry is parsed, downloaded by the engine from a media site on another machine's address, archived
// into the playlist's folder and recorded in the library.

#include "app/AppObjects.h"
#include "config/InitSkin.h"
#include "config/SouceInfo.h"
#include "config/StoragePath.h"
#include "data/Database.h"
#include "dialogs/DiskFullDialog.h"
#include "dialogs/OpenFrameWebview.h"
#include "engine/Brelvox.h"
#include "engine/DataManage.h"
#include "mainwindow/MainMidWidget.h"
#include "mainwindow/MainWindow.h"
#include "qcef/QCefConfig.h"
#include "qcef/QCefContext.h"
#include "search/BatchTitleWd.h"
#include "search/HowToDownloadForSearch.h"
#include "search/SearchCache.h"
#include "search/SearchPage.h"
#include "search/SearchPages.h"
#include "search/SearchTitlesWd.h"
#include "support/FakeCefViewBackend.h"
#include "support/MediaFixtureSite.h"
#include "support/OwnNetwork.h"
#include "support/Prerequisites.h"
#include "support/Screenshots.h"
#include "support/TestAppObjects.h"
#include "support/TestEnvironment.h"
#include "web/CefBridge.h"

#include <QApplication>
#include <QComboBox>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSet>
#include <QSignalSpy>
#include <QTest>

using TestSupport::FakeCefViewBackend;
using TestSupport::MediaFixtureSite;

namespace
{
// Generous: under a loaded machine the extractor runs and the transfers take their time.
constexpr int kTimeoutMs = 240000;
constexpr int kEntries = 45;
} // namespace

class TestSearchBatchRoad : public QObject
{
    Q_OBJECT

public:
    static void initMain()
    {
        TestSupport::initTestEnvironment();
        // The result pages are elsewhere, so their media and pictures are too: the site stands on the other machine's
        // address in a network of the test's own, entered before any second thread.
        TestSupport::enterOwnNetworkFromInitMain();
        QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    }

private slots:
    void initTestCase();
    void cleanupTestCase();
    void playlistToBatchToLibrary();

private:
    MediaFixtureSite m_site;
    std::unique_ptr<AppObjects> m_objects;
    QCefContext *m_context = nullptr;
    MainWindow *m_mainWindow = nullptr;
};

void TestSearchBatchRoad::initTestCase()
{
    QString error;
    REQUIRE_PREREQUISITE(TestSupport::ownNetworkEntered(&error),
        QStringLiteral("a network of the test's own (root or user namespaces): %1").arg(error));
    REQUIRE_PREREQUISITE(TestSupport::MediaFixtureSite::ffmpegAvailable(), QStringLiteral("ffmpeg and ffprobe"));
    QVERIFY2(m_site.start(&error, TestSupport::otherMachineAddress()),
        qPrintable(QStringLiteral("media site not available: ") + error));
    qputenv("BRELVOX_EXTRACTOR", QByteArray(KORVANE_TEST_DATA_DIR "/../fake-extractor"));
    qputenv("FAKE_EXTRACTOR_THUMBNAILS", m_site.url(QStringLiteral("/thumb/")).toUtf8());
    qputenv("FAKE_EXTRACTOR_MEDIA", m_site.url(QStringLiteral("/media/")).toUtf8());
    qputenv("KORVANE_WEBAPP_ORIGIN", "https://app.example.test");
    m_objects = TestSupport::makeAppObjects(AppObjects::Stage::Data);
    QVERIFY(InitSkin());
    SouceInfo::instance()->parse();
    TestSupport::quietRoadSettings();
    DiskFullDialog::setFreeSpaceTest([](const QString &) { return true; });
    FakeCefViewBackend::install();
    QCefConfig config;
    m_context = new QCefContext(qobject_cast<QApplication *>(qApp), 0, nullptr, &config);
    m_objects->startEngine();
    m_mainWindow = new MainWindow;
    m_mainWindow->setGeometry(40, 40, 1100, 860);
    m_mainWindow->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_mainWindow));
}

void TestSearchBatchRoad::cleanupTestCase()
{
    delete m_mainWindow;
    m_objects->stopEngine();
    delete m_context;
    FakeCefViewBackend::uninstall();
    DiskFullDialog::setFreeSpaceTest({});
}

void TestSearchBatchRoad::playlistToBatchToLibrary()
{
    SearchPages *pages = m_mainWindow->midWd()->searchPages();
    QVERIFY(pages);
    SearchPage *page = pages->page(Search::SiteYouTube);
    auto *edit = m_mainWindow->findChild<QLineEdit *>(QStringLiteral("title_searchedit"));
    edit->setFocus();
    QTest::keyClicks(edit, QStringLiteral("https://www.youtube.com/playlist?list=long"));
    QTest::keyClick(edit, Qt::Key_Return);

    // The first page of the playlist, under its header.
    QTRY_VERIFY_WITH_TIMEOUT(page->isVisible() && page->currentCache()
            && page->currentCache()->m_searchType == QLatin1String("playlist")
            && page->currentCache()->getItemCnt() == 20,
        kTimeoutMs);
    auto *download = page->header()->findChild<QPushButton *>(QStringLiteral("playlist_batch_down"));
    QTRY_VERIFY(download->isVisible() && download->isEnabled());
    TestSupport::saveScreenshot(m_mainWindow, QStringLiteral("search_batch_road_playlist"));

    // Batch mode loads the two remaining pages.
    download->click();
    QVERIFY(page->batchState() == SearchPage::StateBatch);
    QTRY_VERIFY_WITH_TIMEOUT(!page->isLoopLoading(), kTimeoutMs);
    QCOMPARE(page->currentCache()->getItemCnt(), kEntries);
    auto *count = page->findChild<QLabel *>(QStringLiteral("batch_title_number_label"));
    QCOMPARE(count->text(), QStringLiteral("(45/45)"));
    QVERIFY(page->findChild<QWidget *>(QStringLiteral("loadingErrorWd"))->isHidden());

    // MP4 at 360p for all of them.
    BatchTitleWd *bar = page->batchBar();
    bar->findChild<QComboBox *>(QStringLiteral("fmtCombox"))->setCurrentText(QStringLiteral("MP4"));
    bar->findChild<QComboBox *>(QStringLiteral("qualityCombox"))->setCurrentText(QStringLiteral("360P"));
    QVERIFY(bar->isAllDownBtnEnabled());
    TestSupport::saveScreenshot(m_mainWindow, QStringLiteral("search_batch_road_batch_mode"));

    DataManage *hub = DataManage::Instance();
    QSignalSpy archived(hub, &DataManage::sArchivesLibraryItem);
    bar->findChild<QPushButton *>(QStringLiteral("batch_title_download_btn"))->click();
    QVERIFY(QTest::qWaitFor([&] { return archived.count() >= kEntries; }, kTimeoutMs));
    TestSupport::saveScreenshot(m_mainWindow, QStringLiteral("search_batch_road_done"));

    // Every entry downloaded once, as a whole clip, into the playlist's own folder under the save location, and
    // recorded.
    QTRY_VERIFY_WITH_TIMEOUT(!hub->isArchiving(), kTimeoutMs);
    QVERIFY(hub->waitForDatabaseWrites(30000));
    const QString listFolder = StoragePath::Instance()->path(false) + QStringLiteral("playlist/Long list/");
    QSet<QString> sources;
    QSet<QString> paths;
    for (const QList<QVariant> &emitted : qAsConst(archived)) {
        const LibraryItemPtr item = emitted.at(0).value<LibraryItemPtr>();
        QVERIFY(item);
        QCOMPARE(item->medialocation, int(FILE_VIDEO));
        QVERIFY2(item->path.startsWith(listFolder), qPrintable(item->path));
        QVERIFY(QFileInfo(item->path).size() > 0);
        QVERIFY2(item->sourceUrl.startsWith(QLatin1String("https://www.youtube.com/watch?v=long")),
            qPrintable(item->sourceUrl));
        sources << item->sourceUrl.section(QLatin1Char('"'), 0, 0);
        paths << item->path;
        const LibraryItemPtr recorded = hub->getLibraryItemPtr(item->fileId, false);
        QVERIFY(recorded);
        QCOMPARE(recorded->path, item->path);
    }
    QCOMPARE(sources.size(), kEntries);
    QCOMPARE(paths.size(), kEntries);
    QVERIFY(MediaFixtureSite::probeDuration(*paths.begin()) > MediaFixtureSite::kClipSeconds - 0.5);
    // Batch mode stays, with its ticks; the one-click tip, which points at a row's download buttons, stays away.
    QVERIFY(page->findChild<HowToDownloadForSearch *>()->isHidden());
    QCOMPARE(page->batchState(), SearchPage::StateBatch);
    QCOMPARE(count->text(), QStringLiteral("(45/45)"));
}

QTEST_MAIN(TestSearchBatchRoad)
#include "TestSearchBatchRoad.moc"
