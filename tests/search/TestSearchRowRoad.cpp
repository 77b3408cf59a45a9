// The result row's road, end to end in the main window: a keyword search through the real engine and a stand-in
// extractor program lists rows; a row's Download parses the result page (media served by a site that
// stands on another machine's address), the detail
// panel offers its options, the chosen 720p MP4 is downloaded by the hub, archived into the video folder and
// recorded; the quick-download button downloads another result with the stored preset; a failed parse offers
// Retry, which parses again and shows the options.

#include "app/AppObjects.h"
#include "config/InitSkin.h"
#include "config/SouceInfo.h"
#include "config/StoragePath.h"
#include "data/Config.h"
#include "data/Database.h"
#include "dialogs/DiskFullDialog.h"
#include "dialogs/OpenFrameWebview.h"
#include "engine/Brelvox.h"
#include "engine/DataManage.h"
#include "mainwindow/MainMidWidget.h"
#include "mainwindow/MainWindow.h"
#include "qcef/QCefConfig.h"
#include "qcef/QCefContext.h"
#include "search/SearchCache.h"
#include "search/SearchListItemQualityWd.h"
#include "search/SearchListItemWd.h"
#include "search/SearchPage.h"
#include "search/SearchPages.h"
#include "support/FakeCefViewBackend.h"
#include "support/MediaFixtureSite.h"
#include "support/OwnNetwork.h"
#include "support/Prerequisites.h"
#include "support/Screenshots.h"
#include "support/TestAppObjects.h"
#include "support/TestEnvironment.h"
#include "web/CefBridge.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using TestSupport::FakeCefViewBackend;
using TestSupport::MediaFixtureSite;

namespace
{
// Generous: under a loaded machine the extractor, ffmpeg and the transfers take their time.
constexpr int kTimeoutMs = 180000;
} // namespace

class TestSearchRowRoad : public QObject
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
    void searchToPanelToLibrary();

private:
    SearchListItemWd *row(int index) const;
    LibraryItemPtr waitForArchive(QSignalSpy &archived, int count);

    MediaFixtureSite m_site;
    QTemporaryDir m_marks;
    std::unique_ptr<AppObjects> m_objects;
    QCefContext *m_context = nullptr;
    MainWindow *m_mainWindow = nullptr;
    SearchPage *m_page = nullptr;
};

void TestSearchRowRoad::initTestCase()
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
    qputenv("FAKE_EXTRACTOR_FAIL_ONCE", m_marks.filePath(QStringLiteral("fail-once")).toUtf8());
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
    m_mainWindow->setGeometry(40, 40, 1100, 800);
    m_mainWindow->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_mainWindow));
}

void TestSearchRowRoad::cleanupTestCase()
{
    delete m_mainWindow;
    m_objects->stopEngine();
    delete m_context;
    FakeCefViewBackend::uninstall();
    DiskFullDialog::setFreeSpaceTest({});
}

SearchListItemWd *TestSearchRowRoad::row(int index) const
{
    QListWidget *list = m_page->currentList();
    return qobject_cast<SearchListItemWd *>(list->itemWidget(list->item(index)));
}

LibraryItemPtr TestSearchRowRoad::waitForArchive(QSignalSpy &archived, int count)
{
    if (!QTest::qWaitFor([&] { return archived.count() >= count; }, kTimeoutMs)) {
        return LibraryItemPtr();
    }
    return archived.at(count - 1).at(0).value<LibraryItemPtr>();
}

void TestSearchRowRoad::searchToPanelToLibrary()
{
    SearchPages *pages = m_mainWindow->midWd()->searchPages();
    QVERIFY(pages);
    m_page = pages->page(Search::SiteYouTube);
    auto *edit = m_mainWindow->findChild<QLineEdit *>(QStringLiteral("title_searchedit"));
    edit->setFocus();
    QTest::keyClicks(edit, QStringLiteral("cats"));
    QTest::keyClick(edit, Qt::Key_Return);
    QTRY_VERIFY_WITH_TIMEOUT(
        m_page->isVisible() && m_page->currentList() && m_page->currentList()->count() >= 3, kTimeoutMs);
    DataManage *hub = DataManage::Instance();
    QSignalSpy archived(hub, &DataManage::sArchivesLibraryItem);

    // Download on the first row: the page is parsed, the panel offers the options.
    SearchListItemWd *first = row(0);
    QCOMPARE(first->titleText(), QStringLiteral("found entry 1"));
    first->findChild<QPushButton *>(QStringLiteral("searchItemDownloadBtn"))->click();
    QVERIFY(first->isDetailShowParsing());
    TestSupport::saveScreenshot(m_mainWindow, QStringLiteral("search_row_road_parsing"));
    QTRY_VERIFY_WITH_TIMEOUT(first->isDetailShowParseSuccess(), kTimeoutMs);
    QStringList qualities;
    SearchListItemQualityWd *hd = nullptr;
    for (SearchListItemQualityWd *option : first->options()) {
        qualities << option->m_quality;
        if (option->m_quality == QLatin1String("720p")) {
            hd = option;
        }
    }
    QVERIFY2(hd, qPrintable(qualities.join(',')));
    QCOMPARE(first->findChild<QComboBox *>(QStringLiteral("audioTrackCombo"))->currentText(),
        QStringLiteral("English original"));
    qobject_cast<QAbstractButton *>(hd->getButton())->click();
    QCOMPARE(first->checkedOption(), hd);
    TestSupport::saveScreenshot(m_mainWindow, QStringLiteral("search_row_road_options"));

    // The chosen 720p MP4 becomes a download that lands in the video folder and in the library.
    first->findChild<QPushButton *>(QStringLiteral("searchItemQualityDownloadBtn"))->click();
    const LibraryItemPtr video = waitForArchive(archived, 1);
    QVERIFY(video);
    const QString videoFolder = StoragePath::Instance()->locationVideoDir() + QLatin1Char('/');
    QCOMPARE(video->medialocation, int(FILE_VIDEO));
    QCOMPARE(QFileInfo(video->path).absolutePath() + QLatin1Char('/'), videoFolder);
    QVERIFY(QFileInfo(video->path).size() > 0);
    QCOMPARE(video->sourceUrl, first->itemData()->url);
    QCOMPARE(video->quality, 720);
    QVERIFY(MediaFixtureSite::probeDuration(video->path) > MediaFixtureSite::kClipSeconds - 0.5);
    QTRY_VERIFY(!hub->isArchiving());
    QVERIFY(hub->waitForDatabaseWrites(30000));
    // Recorded: the library row reads back with the archived file.
    const LibraryItemPtr recorded = hub->getLibraryItemPtr(video->fileId, false);
    QVERIFY(recorded);
    QCOMPARE(recorded->path, video->path);
    QCOMPARE(recorded->medialocation, int(FILE_VIDEO));

    // Quick download of the second row with the stored preset.
    Config::Instance()->setSettingDownloadFormat(QStringLiteral("mp4"));
    Config::Instance()->setSettingDownloadQuality(360);
    SearchListItemWd *second = row(1);
    second->findChild<QPushButton *>(QStringLiteral("searchItemQuickDownloadBtn"))->click();
    const LibraryItemPtr quick = waitForArchive(archived, 2);
    QVERIFY(quick);
    QCOMPARE(quick->medialocation, int(FILE_VIDEO));
    // A batch item keeps its parse request (the page, then the chosen format) as its source.
    QVERIFY2(quick->sourceUrl.startsWith(second->itemData()->url + QLatin1String("\"quality*360\"type*video")),
        qPrintable(quick->sourceUrl));
    QVERIFY(QFileInfo(quick->path).size() > 0);
    QVERIFY(quick->path != video->path);

    // A parse that fails once: the retry view, then Retry parses again and shows the options.
    QFile mark(m_marks.filePath(QStringLiteral("fail-once")));
    QVERIFY(mark.open(QIODevice::WriteOnly));
    mark.close();
    SearchListItemWd *third = row(2);
    third->findChild<QPushButton *>(QStringLiteral("searchItemDownloadBtn"))->click();
    QTRY_VERIFY_WITH_TIMEOUT(third->isDetailShowParseFailed(), kTimeoutMs);
    // Only one row's panel is open: the first row's options closed when the third row parsed.
    QVERIFY(!first->isDetailShowParseSuccess());
    QCOMPARE(third->findChild<QLabel *>(QStringLiteral("mp3BtnIcon_3"))->text(), QStringLiteral("Retry"));
    TestSupport::saveScreenshot(m_mainWindow, QStringLiteral("search_row_road_failed"));
    third->findChild<QPushButton *>(QStringLiteral("searchItemRetryBtn"))->click();
    QVERIFY(third->isDetailShowParsing());
    QTRY_VERIFY_WITH_TIMEOUT(third->isDetailShowParseSuccess(), kTimeoutMs);
    QVERIFY(!third->options().isEmpty());
    TestSupport::saveScreenshot(m_mainWindow, QStringLiteral("search_row_road_retried"));
}

QTEST_MAIN(TestSearchRowRoad)
#include "TestSearchRowRoad.moc"
