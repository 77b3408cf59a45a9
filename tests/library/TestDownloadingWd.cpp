// The active-downloads page over the real download hub and media engine, with media served on loopback: a
// download appears as a row at once, shows its progress and speed while a throttled server sends it, pauses,
// resumes and is removed with its files; a refused or missing file fails visibly; a finished one leaves the page.
// Also the window of 20 rows sliding over more entries, the downloads stored at the last exit, the page-wide
// operations, the parallel-task choice and the speed-up switch reaching the engine, the 403 replacement, and the
// downloading folder's clean-up.

#include "common/JsonHelpers.h"
#include "config/EditionSettings.h"
#include "config/InitSkin.h"
#include "config/LinkTranslatorManage.h"
#include "config/StoragePath.h"
#include "data/Config.h"
#include "data/Database.h"
#include "dialogs/DeleteMessageBox.h"
#include "dialogs/DialogRunner.h"
#include "dialogs/DiskFullDialog.h"
#include "dialogs/MessageDialog.h"
#include "engine/Brelvox.h"
#include "engine/DataManage.h"
#include "engine/HightSpeedManage.h"
#include "library/DownloadingOperateWd.h"
#include "library/DownloadingWd.h"
#include "library/NoFilesYet.h"
#include "support/BrelvoxCallLog.h"
#include "support/HttpTestServer.h"
#include "support/MediaFixtureSite.h"
#include "support/Prerequisites.h"
#include "support/RefusingPort.h"
#include "support/Screenshots.h"
#include "support/SmallDisk.h"
#include "support/TestAppObjects.h"
#include "support/TestEnvironment.h"
#include "widgets/DownloadBaseListWidget.h"
#include "widgets/Pages.h"
#include "widgets/StdIconDropdownGray.h"
#include "widgets/StdLabel.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QScopeGuard>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTextDocument>
#include <QWheelEvent>

#include <memory>

using TestSupport::BrelvoxCallLog;
using TestSupport::HttpResponse;
using TestSupport::MediaFixtureSite;

namespace
{
// Transfers on a loaded machine take their time; nothing waits longer than it must.
constexpr int kTransferTimeoutMs = 60000;
// A save folder on a small file system of its own (with a trailing "/"); empty where none could be mounted.
QString g_smallDisk;

// Returns what a user reads in the label. A label set to Qt::RichText holds markup, such as a
// status with a link ending "Report >". Its HTML is loaded into a QTextDocument and the plain text
// is returned, so the tests compare words rather than tags.
QString plainText(QLabel *label)
{
    // Only labels set explicitly to Qt::RichText are converted. Plain and auto-detected labels
    // come back exactly as text() holds them, markup included.
    if (label->textFormat() != Qt::RichText) {
        return label->text();
    }
    QTextDocument document;
    document.setHtml(label->text());
    return document.toPlainText();
}
} // namespace

// Qt Test drives one instance of this class through every private slot. init() makes a fresh page
// for each test and cleanup() deletes it. The hub, the engine and the application objects live
// from initTestCase() to cleanupTestCase() and are shared by all tests, so each test must leave
// the library as it found it.
class TestDownloadingWd : public QObject
{
    Q_OBJECT

public:
    // QTEST_MAIN calls this static before it constructs the application object and before any test
    // runs. The small-disk mount is attempted here for that reason, with a size argument of 64 *
    // 1024 = 65536.
    static void initMain()
    {
        // The test environment is set up first, because the folder below is placed under its test
        // root.
        TestSupport::initTestEnvironment();
        // Before any thread starts: a save folder on another, small file system, which a test fills.
        const QString folder = QDir(TestSupport::testRoot()).filePath(QStringLiteral("small-disk"));
        // On failure g_smallDisk stays empty. fullDiskRetryFilesIntoTheNewSaveFolder then skips,
        // or fails when the CI variable is set.
        if (TestSupport::mountSmallDisk(folder, 64 * 1024)) {
            // The trailing separator matters: the disk-full test appends "video" and "filler"
            // straight onto it and compares the save path with a value that also ends in '/'.
            g_smallDisk = folder + QLatin1Char('/');
        }
    }

private slots:
    // Qt Test runs initTestCase once first and cleanupTestCase once last, and calls init and
    // cleanup around every other slot. A slot named with the _data suffix supplies rows for the
    // slot of the same name, which then runs once per row.
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();
    void emptyPage();
    void downloadShowsProgressPausesResumesAndIsRemoved();
    void finishedDownloadLeavesThePage();
    void completionWaitsOnlyForRunningDownloads_data();
    void completionWaitsOnlyForRunningDownloads();
    void failureIsShown_data();
    void failureIsShown();
    void fullDiskIsSaidAndWarned();
    void fullDiskRetryFilesIntoTheNewSaveFolder();
    void rowsFollowTheirRecords();
    void shownRowsFollowALanguageSwitch();
    void qualityBadgeNamesTheChoice_data();
    void qualityBadgeNamesTheChoice();
    void windowOfRowsSlides();
    void storedDownloadsListedAfterRestart();
    void downloadStartedBeforeTheStoredRecordsArriveStaysLive();
    void startAllPauseAllDeleteAll();
    void maxTasksAndSpeedUpReachTheEngine();
    void refusedWith403IsReplacedFourTimes();
    void refusedRecordReplacedAtStartup();
    void refusedRecordReplacedAtScrollEnd();
    void liveRecordingEndsAndKeepsWhatWasRecorded();
    void downloadingFolderCleanup();
    void firstDownloadTipChangesTheFolder();

private:
    // A download handed to the hub as a pasted link's parse answer is.
    LibraryItemPtr download(const QString &title, const QString &link, const QString &ext = QStringLiteral("mp4"));
    // A record the hub keeps but never starts.
    LibraryItemPtr idleRecord(const QString &title);
    // What is wrong with the page's window of rows over `entries` entries; empty when nothing is.
    QString windowProblem(int entries);
    // Finds the row's status label by object name. The tests dereference the result at once, so a
    // row without this child crashes the test instead of failing it.
    QLabel *statusOf(DownloadingOperateWd *row) const
    {
        return row->findChild<QLabel *>(QStringLiteral("downloadingStatus"));
    }

    // Serves the fixture media folder, including clip.mp4, and pages a test adds with put(). Its
    // url() gives the watch links that download() stores as each record's source.
    MediaFixtureSite m_site;
    // Loopback server whose routes, set in initTestCase, send the same clip at different rates,
    // never answer, or answer 404.
    TestSupport::HttpTestServer m_server;
    // The clip's bytes. They set the throttle rates and are compared with a file once it has been
    // filed.
    QByteArray m_clip;
    // Made in initTestCase and destroyed in cleanupTestCase, after the page and after the engine
    // has been told to terminate every task.
    std::unique_ptr<AppObjects> m_objects;
    // Recreated by init() for every test, and by storedDownloadsListedAfterRestart() in the middle
    // of its test.
    std::unique_ptr<DownloadingWd> m_page;
    // Every record a test made or adopted. cleanup() removes each one from the library so the next
    // test starts empty.
    QList<LibraryItemPtr> m_items;
};

// Stops at the first failing check: the media tools, the media site, the clip, the server routes,
// the application objects and the style sheet, in that order.
void TestDownloadingWd::initTestCase()
{
    QString error;
    // The media site depends on ffmpeg and ffprobe, so they are checked before the site is
    // started.
    REQUIRE_PREREQUISITE(TestSupport::MediaFixtureSite::ffmpegAvailable(), QStringLiteral("ffmpeg and ffprobe"));
    QVERIFY2(m_site.start(&error), qPrintable(QStringLiteral("media site not available: ") + error));
    QFile clip(m_site.folder() + QStringLiteral("/media/clip.mp4"));
    QVERIFY(clip.open(QIODevice::ReadOnly));
    m_clip = clip.readAll();
    // The clip must be large enough to meter. For a 60000-byte clip, /slow.mp4 sends 60000 / 6 =
    // 10000 bytes per second and /paced.mp4 sends 2000.
    QVERIFY(m_clip.size() > 10000);

    // The whole clip over about six seconds, resumable.
    HttpResponse slow;
    slow.body = m_clip;
    slow.headers << qMakePair(QByteArray("Content-Type"), QByteArray("video/mp4"));
    // With ranges accepted, a paused download can continue from its offset rather than from the
    // start.
    slow.acceptRanges = true;
    slow.bytesPerSecond = m_clip.size() / 6;
    m_server.route(QStringLiteral("/slow.mp4"), slow);
    // /clip.mp4 is the same response with a rate of 0. The tests that expect a download to be
    // filed promptly use this route.
    HttpResponse fast = slow;
    fast.bytesPerSecond = 0;
    m_server.route(QStringLiteral("/clip.mp4"), fast);
    // The clip over half a minute on one connection: a download that is sure to be still running after the
    // database writes and reads that a busy machine may take many seconds for.
    HttpResponse paced = slow;
    // No ranges: the paced clip has to come over the single connection it started on.
    paced.acceptRanges = false;
    paced.bytesPerSecond = m_clip.size() / 30;
    m_server.route(QStringLiteral("/paced.mp4"), paced);
    HttpResponse stall;
    // The idle records point their download link here, so a record that does get started stays
    // unfinished.
    stall.neverReply = true;
    m_server.route(QStringLiteral("/stall.mp4"), stall);
    // failureIsShown and storedDownloadsListedAfterRestart expect this route to leave the item
    // failed with HTTP code 404.
    m_server.route(QStringLiteral("/missing.mp4"), HttpResponse::notFound());
    QVERIFY(m_server.start());

    // The application objects are made before the skin and the style sheet are applied, and before
    // the hub is first asked for.
    m_objects = TestSupport::makeAppObjects();
    // The edition's style sheet, as the application applies it, so the screenshots show what a user sees.
    QVERIFY(InitSkin());
    // The sheet's resource name comes from the edition's product key, so each edition is shot with
    // its own look.
    QFile sheet(QStringLiteral(":/qss/vellumcrest_%1.qss").arg(EditionSettings::productKey()));
    QVERIFY(sheet.open(QIODevice::ReadOnly));
    qApp->setStyleSheet(QString::fromUtf8(sheet.readAll()));
    qputenv("BRELVOX_EXTRACTOR", "");
    // Installed before any test runs, so that every engine call made by the tests is counted.
    // init() clears the counts before each test.
    BrelvoxCallLog::instance().install();
    // Creates the hub up front. The tests' signal spies and their emits on it then reach one
    // long-lived instance.
    DataManage::Instance();
}

// Teardown goes in dependency order: the page that shows the hub's records, then every engine
// task, then the application objects, and last the small disk.
void TestDownloadingWd::cleanupTestCase()
{
    // Deleting the page first means no row is left holding a record while the engine and objects
    // go.
    m_page.reset();
    Brelvox::Instance()->TerminationAll();
    m_objects.reset();
    if (!g_smallDisk.isEmpty()) {
        QVERIFY(TestSupport::unmountSmallDisk(g_smallDisk));
    }
}

// Clears the engine-call counts so that each test's counts start at zero. Turns the first-download
// save-path tip on again, because firstDownloadTipChangesTheFolder relies on it being shown.
void TestDownloadingWd::init()
{
    BrelvoxCallLog::instance().clear();
    Config::Instance()->setTipChangeSavePath(true);
    m_page = std::make_unique<DownloadingWd>();
    // A fixed size gives every screenshot the same frame and gives windowOfRowsSlides a list tall
    // enough to scroll.
    m_page->resize(1000, 700);
    m_page->show();
    // Tests click and send wheel events to the page, so it must be on screen before they begin.
    QVERIFY(QTest::qWaitForWindowExposed(m_page.get()));
}

// Records are removed while the page still exists, so it also sees them leave. The page is deleted
// afterwards.
void TestDownloadingWd::cleanup()
{
    // Each test's records go, so the next one starts from an empty library.
    for (const LibraryItemPtr &item : qAsConst(m_items)) {
        DataManage::Instance()->removeLibrary(item);
    }
    m_items.clear();
    m_page.reset();
    // Drops any parse fake a refusal test installed, so later tests parse for real.
    BrelvoxCallLog::instance().setParseFake(nullptr);
}

// Hands the hub the JSON a parsed link would produce and returns the record it inserted. The spy
// is read without a turn of the event loop, so the result is non-null only when the hub emits
// sInsertLibraryItem during its own download() call. The record is added to m_items for cleanup.
LibraryItemPtr TestDownloadingWd::download(const QString &title, const QString &link, const QString &ext)
{
    QSignalSpy inserted(DataManage::Instance(), &DataManage::sInsertLibraryItem);
    // downloadUrl is the title's watch page on the media site and becomes the record's source. The
    // retry in the disk-full test parses that page again. The media link sits under
    // downloadInfo.video.
    const QJsonObject request{{QStringLiteral("name"), title},
        {QStringLiteral("ext"), ext},
        {QStringLiteral("duration"), QStringLiteral("00:03")},
        {QStringLiteral("downloadUrl"), m_site.url(QStringLiteral("/watch/") + title)},
        {QStringLiteral("downloadInfo"),
            QJsonObject{{QStringLiteral("bit"), 2},
                {QStringLiteral("video"),
                    QJsonObject{{QStringLiteral("link"), link}, {QStringLiteral("quality"), 720}}}}}};
    // The retry handler in fullDiskRetryFilesIntoTheNewSaveFolder passes true here for the answer
    // to its re-parse. This path always passes false.
    DataManage::Instance()->download(request, false);
    if (inserted.isEmpty()) {
        // No insertion was emitted; callers check the result with QVERIFY.
        return {};
    }
    // Argument 0 of the first emission is the new record.
    const LibraryItemPtr item = inserted.first().at(0).value<LibraryItemPtr>();
    m_items << item;
    return item;
}

// Inserts a record straight into the library with a snapshot, so the hub never starts it. Tests
// set its state by hand and emit sUpdateLibraryItem as the hub would. Its download link is the
// never-answering route, and its source is a watch link on loopback port 1.
LibraryItemPtr TestDownloadingWd::idleRecord(const QString &title)
{
    const LibraryItemPtr item = DataManage::Instance()->insertLibraryWithSnapshot(QString(),
        QString(),
        720,
        0,
        0,
        title,
        0,
        QString(),
        m_server.url(QStringLiteral("/stall.mp4")).toString(),
        QStringLiteral("http://127.0.0.1:1/watch/") + title,
        QStringLiteral("mp4"),
        QString(),
        FILE_DOWNLOADING_VIDEO,
        0,
        QString(),
        false,
        QString());
    m_items << item;
    return item;
}

void TestDownloadingWd::emptyPage()
{
    // An empty page shows its empty panel, counts zero, and keeps the container named "widget"
    // disabled. Later tests check the same container as the toolbar.
    QVERIFY(m_page->isEmptyPageShown());
    QCOMPARE(m_page->downloadingCount(), 0);
    QVERIFY(!m_page->findChild<QWidget *>(QStringLiteral("widget"))->isEnabled());
    auto *panel = m_page->findChild<NoFilesYet *>();
    QVERIFY(panel->isDownloadedLink());
    // One click asks for the finished-downloads page once, however often the language was applied.
    panel->onLanguageChangedNotify();
    panel->onLanguageChangedNotify();
    QSignalSpy downloaded(Pages::Instance(), &Pages::sGotoDownloaded);
    QSignalSpy home(Pages::Instance(), &Pages::sGotoHome);
    // The link is clicked by emitting its signal directly, not by a mouse click on the label.
    emit panel->linkLabel()->sClicked();
    QCOMPARE(downloaded.count(), 1);
    QCOMPARE(home.count(), 0);
    // The link's colour is written into the label's markup, so the raw text is searched for it.
    QVERIFY(panel->linkLabel()->text().contains(QLatin1String("rgba(28, 141, 252, 1)")));
    QCoreApplication::processEvents();
    TestSupport::saveScreenshot(m_page.get(), QStringLiteral("downloading-page-empty"));
}

void TestDownloadingWd::downloadShowsProgressPausesResumesAndIsRemoved()
{
    // Watches the count the page announces. Its last value must already be 1 once the download is
    // handed over.
    QSignalSpy counts(m_page.get(), &DownloadingWd::sDownloadingCountChanged);
    const LibraryItemPtr item =
        download(QStringLiteral("Slow clip"), m_server.url(QStringLiteral("/slow.mp4")).toString());
    QVERIFY(item);
    // At once: the hub's own signal made the row, without a turn of the event loop.
    DownloadingOperateWd *row = m_page->rowOf(item->fileId);
    QVERIFY(row);
    QVERIFY(!m_page->isEmptyPageShown());
    QCOMPARE(m_page->downloadingCount(), 1);
    QCOMPARE(counts.last().at(0).toInt(), 1);
    QVERIFY(m_page->findChild<QWidget *>(QStringLiteral("widget"))->isEnabled());

    auto *speed = row->findChild<QLabel *>(QStringLiteral("downloadingSpeedLabel"));
    auto *data = row->findChild<QWidget *>(QStringLiteral("downloadingData"));
    auto *progress = row->findChild<QProgressBar *>();
    // Waits for both a progress value and a measured speed. At about six seconds per clip, the
    // first report can take a moment on a loaded machine.
    QTRY_VERIFY_WITH_TIMEOUT(progress->value() > 0 && item->getDownloadSpeed() > 0, kTransferTimeoutMs);
    QVERIFY(!data->isHidden());
    // The speed label shows a rate, such as a size followed by "/s".
    QVERIFY(speed->text().endsWith(QLatin1String("/s")));
    QCOMPARE(row->findChild<QLabel *>(QStringLiteral("downloadingFormatLabel"))->text(), QStringLiteral("MP4"));
    QCoreApplication::processEvents();
    TestSupport::saveScreenshot(m_page.get(), QStringLiteral("downloading-page-running"));

    // Pause from the row's button; the row says so.
    auto *state = row->findChild<QPushButton *>(QStringLiteral("downloading_op_btn"));
    // The same button pauses and resumes. The state change reaches the record asynchronously,
    // hence the QTRY checks that follow.
    state->click();
    QTRY_VERIFY(item->getProgressState() & PROGRESS_PAUSED);
    QTRY_COMPARE(plainText(statusOf(row)), QStringLiteral("Paused"));
    QVERIFY(!statusOf(row)->isHidden());
    // Kept to show that the resume goes further than the pause point. A value of 100 would mean
    // the clip finished before the pause took hold.
    const int pausedAt = progress->value();
    QVERIFY(pausedAt < 100);
    // One click gives exactly one pause call to the engine.
    QCOMPARE(BrelvoxCallLog::instance().count(QStringLiteral("pauseDownload")), 1);

    // Resume, and it goes on from where it was.
    state->click();
    // The resume call is counted at once, so it is made synchronously inside the click.
    QCOMPARE(BrelvoxCallLog::instance().count(QStringLiteral("goonDownload")), 1);
    QTRY_VERIFY_WITH_TIMEOUT(item->getProgressState() & PROGRESS_DOWNLOADING, kTransferTimeoutMs);
    QTRY_VERIFY_WITH_TIMEOUT(progress->value() > pausedAt, kTransferTimeoutMs);

    // Delete: the row, the entry, the record and its part file go.
    const QString partFile = item->path;
    row->findChild<QPushButton *>(QStringLiteral("download_erase_btn"))->click();
    // The entry, the row and the count drop at once on the click. Only the part file's removal is
    // waited for.
    QCOMPARE(m_page->entryCount(), 0);
    QCOMPARE(m_page->rowCount(), 0);
    QCOMPARE(m_page->downloadingCount(), 0);
    QVERIFY(m_page->isEmptyPageShown());
    QVERIFY(!m_page->findChild<QWidget *>(QStringLiteral("widget"))->isEnabled());
    QTRY_VERIFY(!QFile::exists(partFile));
    // The hub no longer knows the record by its file id.
    QVERIFY(!DataManage::Instance()->getLibraryItemPtr(item->fileId, false));
}

void TestDownloadingWd::finishedDownloadLeavesThePage()
{
    // sAllTaskComplete fires when nothing is left on its way; sArchivesLibraryItem fires when a
    // record is filed out of the downloading list.
    QSignalSpy complete(DataManage::Instance(), &DataManage::sAllTaskComplete);
    QSignalSpy archived(DataManage::Instance(), &DataManage::sArchivesLibraryItem);
    const LibraryItemPtr item =
        download(QStringLiteral("Quick clip"), m_server.url(QStringLiteral("/clip.mp4")).toString());
    QVERIFY(item);
    QVERIFY(m_page->rowOf(item->fileId));
    // The unthrottled /clip.mp4 lets the download finish and be filed well within the timeout.
    QTRY_COMPARE_WITH_TIMEOUT(archived.count(), 1, kTransferTimeoutMs);
    QCOMPARE(m_page->entryCount(), 0);
    QCOMPARE(m_page->rowCount(), 0);
    QCOMPARE(m_page->downloadingCount(), 0);
    QVERIFY(m_page->isEmptyPageShown());
    // With its only download filed, the hub announces completion exactly once.
    QCOMPARE(complete.count(), 1);
    // The filed file stays at the record's path; only the row and the entry go.
    QVERIFY(QFileInfo::exists(item->path));
    // Finishing the last item leaves the toolbar as it was.
    QVERIFY(m_page->findChild<QWidget *>(QStringLiteral("widget"))->isEnabled());
}

// Each row pairs the state and HTTP code of one record left in the list with whether finishing the
// other download should announce completion. Failed, paused and stopped records do not hold the
// notice back; waiting, running and converting ones do.
void TestDownloadingWd::completionWaitsOnlyForRunningDownloads_data()
{
    QTest::addColumn<int>("otherState");
    QTest::addColumn<int>("otherCode");
    QTest::addColumn<bool>("complete");

    QTest::newRow("beside a failed one") << int(PROGRESS_FAILED) << 404 << true;
    QTest::newRow("beside a paused one") << int(PROGRESS_PAUSED) << 200 << true;
    QTest::newRow("beside one stopped at the last exit") << int(PROGRESS_STOPPED) << 200 << true;
    QTest::newRow("beside a waiting one") << int(PROGRESS_WAITING) << 200 << false;
    QTest::newRow("beside a running one") << int(PROGRESS_DOWNLOADING) << 200 << false;
    QTest::newRow("beside a converting one") << int(PROGRESS_CONVERTING_MUSIC) << 200 << false;
}

void TestDownloadingWd::completionWaitsOnlyForRunningDownloads()
{
    QFETCH(int, otherState);
    QFETCH(int, otherCode);
    QFETCH(bool, complete);
    // The idle record is loaded as a stored one, then given its state and code by hand. The
    // emitted update then reaches the page and the hub as a report from the engine would.
    const LibraryItemPtr other = idleRecord(QStringLiteral("Left in the list"));
    m_page->loadAllDbLibraryItemVec({other});
    other->progressState = otherState;
    other->setHttpCode(otherCode);
    emit DataManage::Instance()->sUpdateLibraryItem(other);

    QSignalSpy completed(DataManage::Instance(), &DataManage::sAllTaskComplete);
    QSignalSpy archived(DataManage::Instance(), &DataManage::sArchivesLibraryItem);
    const LibraryItemPtr item =
        download(QStringLiteral("Quick clip"), m_server.url(QStringLiteral("/clip.mp4")).toString());
    QVERIFY(item);
    QTRY_COMPARE_WITH_TIMEOUT(archived.count(), 1, kTransferTimeoutMs);
    QVERIFY(!m_page->rowOf(item->fileId));
    // The other row stays for the user whatever its state; the notice comes once nothing is on its way.
    QVERIFY(m_page->rowOf(other->fileId));
    QCOMPARE(m_page->rowCount(), 1);
    // For example, "beside a waiting one" expects no completion signal, and "beside a failed one"
    // expects exactly one.
    QCOMPARE(completed.count(), complete ? 1 : 0);
    QCoreApplication::processEvents();
    // The data tag becomes part of the file name with spaces turned into hyphens. "beside a failed
    // one" saves "downloading-page-filed-beside-a-failed-one".
    TestSupport::saveScreenshot(m_page.get(),
        QStringLiteral("downloading-page-filed-%1")
            .arg(QString::fromLatin1(QTest::currentDataTag()).replace(QLatin1Char(' '), QLatin1Char('-'))));
}

void TestDownloadingWd::failureIsShown_data()
{
    // The link "refused" marks the row that uses the refusing port rather than a path on the test
    // server.
    QTest::addColumn<QString>("link");
    QTest::addColumn<int>("code");

    QTest::newRow("404") << QStringLiteral("/missing.mp4") << 404;
    // Code 7 is the code the record is expected to carry when the connection is refused.
    // shownRowsFollowALanguageSwitch shows the row text the page gives for it.
    QTest::newRow("refused connection") << QStringLiteral("refused") << 7;
}

void TestDownloadingWd::failureIsShown()
{
    QFETCH(QString, link);
    QFETCH(int, code);
    // The refusing port is made for both rows but used only when the link is the "refused" marker.
    TestSupport::RefusingPort refusing;
    QVERIFY(refusing.isValid());
    const QString url = link == QLatin1String("refused") ? refusing.url(QStringLiteral("/clip.mp4")).toString()
                                                         : m_server.url(link).toString();
    const LibraryItemPtr item = download(QStringLiteral("Broken clip"), url);
    QVERIFY(item);
    DownloadingOperateWd *row = m_page->rowOf(item->fileId);
    QVERIFY(row);
    QTRY_VERIFY_WITH_TIMEOUT(item->getProgressState() & PROGRESS_FAILED, kTransferTimeoutMs);
    QCOMPARE(item->getHttpCode(), code);
    // The status text starts with the code, as in "Error Code(404)", and ends with the report link
    // checked next.
    QTRY_VERIFY(plainText(statusOf(row)).startsWith(QStringLiteral("Error Code(%1)").arg(code)));
    QVERIFY(plainText(statusOf(row)).endsWith(QStringLiteral("Report >")));
    QVERIFY(!statusOf(row)->isHidden());
    // A failed item can be started again from its button.
    QVERIFY(row->findChild<QPushButton *>(QStringLiteral("downloading_op_btn"))->isEnabled());
    QCoreApplication::processEvents();
    TestSupport::saveScreenshot(m_page.get(), QStringLiteral("downloading-page-failed-%1").arg(code));
}

void TestDownloadingWd::fullDiskIsSaidAndWarned()
{
    // The engine's write error, for a download or its filing that found the disk full.
    const LibraryItemPtr item = idleRecord(QStringLiteral("No room left"));
    m_page->loadAllDbLibraryItemVec({item});
    DownloadingOperateWd *row = m_page->rowOf(item->fileId);
    QVERIFY(row);
    QStringList shown;
    // The next dialog the runner shows is answered by this lambda. It records the dialog's class
    // name and rejects it, so the test can check which dialog opened without a user.
    DialogRunner::setNextAnswer([&shown](QDialog *dialog) {
        shown << QString::fromLatin1(dialog->metaObject()->className());
        dialog->reject();
    });
    item->progressState = PROGRESS_FAILED;
    // The page is expected to show code 23 as a full disk, both in the status text and in a
    // DiskFullDialog.
    item->setHttpCode(23);
    emit DataManage::Instance()->sUpdateLibraryItem(item);
    QTRY_COMPARE(plainText(statusOf(row)), QStringLiteral("The disk is full. Retry >"));
    QTRY_COMPARE(shown, QStringList{QStringLiteral("DiskFullDialog")});
    // Once the dialog is rejected, its static flag is cleared, so a later full disk can show the
    // dialog again.
    QVERIFY(!DiskFullDialog::m_bOpened);
    QCoreApplication::processEvents();
    TestSupport::saveScreenshot(m_page.get(), QStringLiteral("downloading-page-disk-full"));
    // The answer queue is shared by all tests, so it is cleared here.
    DialogRunner::clearAnswers();
}

void TestDownloadingWd::fullDiskRetryFilesIntoTheNewSaveFolder()
{
    if (g_smallDisk.isEmpty()) {
        // Under CI the missing mount is a failure; elsewhere the test is skipped.
        if (qEnvironmentVariableIsSet("CI")) {
            QFAIL("no mount namespace for a small disk here");
        }
        QSKIP("no mount namespace for a small disk here");
    }
    // The save folder lies on a file system of its own, and that one is full.
    StoragePath *paths = StoragePath::Instance();
    // The current save folder, restored by the scope guard below.
    const QString previous = paths->path(false);
    // The save folder moves onto the small file system. A positive id means the location was
    // taken.
    QVERIFY(paths->useLocationAndGetId(g_smallDisk) > 0);
    // Downloads are filed into a kind folder under the save folder, "video" here. Making it now
    // rules out a missing folder as the cause of the failure.
    QVERIFY(QDir().mkpath(g_smallDisk + QStringLiteral("video")));
    const QString filler = g_smallDisk + QStringLiteral("filler");
    // Fills the small file system, so filing the download fails for lack of room.
    QVERIFY(TestSupport::fillDisk(filler));
    // Runs on every exit, including an early return from a failed check. It frees the disk,
    // restores the previous save folder and clears dialog answers.
    const auto cleanUp = qScopeGuard([&] {
        QFile::remove(filler);
        paths->useLocationAndGetId(previous);
        DialogRunner::clearAnswers();
    });

    // Told so, the user takes the offer to change the save folder and picks one with room in the settings.
    QTemporaryDir roomy;
    QVERIFY(roomy.isValid());
    // With the trailing '/', it compares equal to paths->path(false) after the change.
    const QString chosen = roomy.path() + QLatin1Char('/');
    QSignalSpy settings(Pages::Instance(), &Pages::sShowSettingPage);
    // Stands in for the user: when the settings page is asked for, the save folder becomes the
    // roomy temporary one.
    connect(Pages::Instance(), &Pages::sShowSettingPage, this, [paths, chosen] { paths->useLocationAndGetId(chosen); });
    // Removes every connection from Pages to this test object on exit, so later tests do not run
    // this handler.
    const auto disconnectSettings = qScopeGuard([this] { disconnect(Pages::Instance(), nullptr, this, nullptr); });
    // The disk-full dialog's OK button takes the offer to change the save folder, which leads to
    // sShowSettingPage.
    DialogRunner::setNextAnswer([](QDialog *dialog) {
        QCOMPARE(QString::fromLatin1(dialog->metaObject()->className()), QStringLiteral("DiskFullDialog"));
        dialog->findChild<QPushButton *>(QStringLiteral("okBtn"))->click();
    });

    // The download's page, which a retry parses again; its answer goes to the hub as the main window hands it on.
    m_site.put(QStringLiteral("/watch/Roomless"),
        "<html><head><title>Roomless</title></head><body><video src=\"/media/clip.mp4\"></video></body></html>",
        "text/html");
    // Passes the engine's remote answers on as the main window does. Only status 200 with text
    // that parse_json reads (return 0) goes to the hub, with true as the second argument.
    connect(
        Brelvox::Instance(), &Brelvox::sRequestFromRemoteWwebServer, this, [](int, int status, const QString &text) {
            QJsonObject answer;
            if (status == 200 && parse_json(text, &answer) == 0) {
                DataManage::Instance()->download(answer, true);
            }
        });
    // Disconnects this handler on every exit, like the settings connection above.
    const auto disconnectAnswers = qScopeGuard([this] { disconnect(Brelvox::Instance(), nullptr, this, nullptr); });

    QSignalSpy archived(DataManage::Instance(), &DataManage::sArchivesLibraryItem);
    const LibraryItemPtr item =
        download(QStringLiteral("Roomless"), m_server.url(QStringLiteral("/clip.mp4")).toString());
    QVERIFY(item);
    DownloadingOperateWd *row = m_page->rowOf(item->fileId);
    QVERIFY(row);
    // The first attempt writes to the full disk and fails with code 23.
    QTRY_VERIFY_WITH_TIMEOUT(item->getProgressState() & PROGRESS_FAILED, kTransferTimeoutMs);
    QCOMPARE(item->getHttpCode(), 23);
    QTRY_COMPARE(plainText(statusOf(row)), QStringLiteral("The disk is full. Retry >"));
    // The settings request comes through the dialog's OK button. Its handler has already switched
    // the save folder, as the next check shows.
    QTRY_COMPARE(settings.count(), 1);
    QCOMPARE(paths->path(false), chosen);
    QCoreApplication::processEvents();
    TestSupport::saveScreenshot(m_page.get(), QStringLiteral("downloading-page-disk-full-folder-changed"));

    // Retry files it into the kind folder of the folder now chosen, whole, and nothing into the full one.
    QTest::mouseClick(statusOf(row), Qt::LeftButton);
    // Finished means either no longer downloading or failed. The check after the wait tells which
    // one happened.
    const auto ended = [&item] { return !item->isDownloading() || (item->getProgressState() & PROGRESS_FAILED); };
    QTRY_VERIFY_WITH_TIMEOUT(ended(), kTransferTimeoutMs);
    QVERIFY2(!(item->getProgressState() & PROGRESS_FAILED), qPrintable(item->getDownloadErrorString()));
    QCOMPARE(archived.count(), 1);
    // The file lands in the new folder's kind folder under its title and extension, here chosen +
    // "video/Roomless.mp4".
    QCOMPARE(item->path, chosen + QStringLiteral("video/Roomless.mp4"));
    QFile filed(item->path);
    QVERIFY(filed.open(QIODevice::ReadOnly));
    // The whole clip arrived: its bytes equal the served clip.
    QVERIFY(filed.readAll() == m_clip);
    // Nothing was left in the full folder's kind folder, hidden and system entries included.
    QCOMPARE(QDir(g_smallDisk + QStringLiteral("video"))
                 .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
        QStringList());
    QVERIFY(!m_page->rowOf(item->fileId));
    // The row of the record says so too, for the next start.
    QVERIFY(DataManage::Instance()->waitForDatabaseWrites(30000));
    QVERIFY(Database::Instance()->flushLibraryQueue());
    const LibraryItemPtr stored = Database::Instance()->libraryGetByFileId(item->fileId);
    QVERIFY(stored);
    QCOMPARE(stored->path, item->path);
}

void TestDownloadingWd::rowsFollowTheirRecords()
{
    // Five idle records are given different states by hand. One update each must bring their rows
    // in line with the records.
    const LibraryItemPtr running = idleRecord(QStringLiteral("Running along"));
    const LibraryItemPtr paused = idleRecord(QStringLiteral("Paused by the user"));
    const LibraryItemPtr failed = idleRecord(QStringLiteral("Missing on the server"));
    const LibraryItemPtr parsing = idleRecord(QStringLiteral("Being parsed first"));
    const LibraryItemPtr converting = idleRecord(QStringLiteral("Converting to MP3"));
    m_page->loadAllDbLibraryItemVec({running, paused, failed, parsing, converting});
    DataManage *hub = DataManage::Instance();

    running->progressState = PROGRESS_DOWNLOADING;
    // 1000 * 1024 = 1024000 bytes, of which 2 / 5 = 409600 are downloaded, so the bar is expected
    // at 40.
    running->filesize = 1000 * 1024;
    running->downloadedTotalSize = running->filesize;
    running->setDownloadedSize(running->filesize * 2 / 5);
    running->setDownloadSpeed(700 * 1024);
    paused->progressState = PROGRESS_PAUSED;
    failed->progressState = PROGRESS_FAILED;
    failed->setHttpCode(404);
    // A record waiting for its parse and in the queue reads "Waiting in queue", and its state
    // button stays disabled.
    parsing->progressState = PROGRESS_WAITING_FOR_PARSE | PROGRESS_WAITING;
    converting->progressState = PROGRESS_CONVERTING_MUSIC;
    converting->medialocation = FILE_DOWNLOADING_MUSIC;
    converting->format = QStringLiteral("mp3");
    // The convert progress is already 30 before the first update, but entering the conversion
    // still shows 0.
    converting->setConvertProgress(30);
    for (const LibraryItemPtr &item : {running, paused, failed, parsing, converting}) {
        emit hub->sUpdateLibraryItem(item);
    }

    const auto row = [this](const LibraryItemPtr &item) { return m_page->rowOf(item->fileId); };
    QVERIFY(statusOf(row(running))->isHidden());
    QCOMPARE(row(running)->findChild<QProgressBar *>()->value(), 40);
    QCOMPARE(row(running)->findChild<QLabel *>(QStringLiteral("downloadingSpeedLabel"))->text(),
        running->getDownloadSpeedString());
    QCOMPARE(plainText(statusOf(row(paused))), QStringLiteral("Paused"));
    QCOMPARE(plainText(statusOf(row(failed))), failed->getDownloadErrorString() + QStringLiteral(" Report >"));
    QCOMPARE(plainText(statusOf(row(parsing))), QStringLiteral("Waiting in queue"));
    QVERIFY(!row(parsing)->findChild<QPushButton *>(QStringLiteral("downloading_op_btn"))->isEnabled());
    QCOMPARE(plainText(statusOf(row(converting))), QStringLiteral("Converting music ..."));
    // statusKey() returns the untranslated key, here the same as the English text.
    QCOMPARE(row(converting)->statusKey(), QStringLiteral("Converting music ..."));
    // Entering the conversion starts its bar at 0; the next report shows how far it is.
    QCOMPARE(row(converting)->findChild<QProgressBar *>()->value(), 0);
    emit hub->sUpdateLibraryItem(converting);
    QCOMPARE(row(converting)->findChild<QProgressBar *>()->value(), 30);
    QCoreApplication::processEvents();
    TestSupport::saveScreenshot(m_page.get(), QStringLiteral("downloading-page-states"));

    // A failure whose code counts as success shows the transfer's figures, not an error.
    failed->setHttpCode(206);
    emit hub->sUpdateLibraryItem(failed);
    QVERIFY(statusOf(row(failed))->isHidden());
}

void TestDownloadingWd::shownRowsFollowALanguageSwitch()
{
    const LibraryItemPtr paused = idleRecord(QStringLiteral("Paused by the user"));
    const LibraryItemPtr failed = idleRecord(QStringLiteral("Server away"));
    const LibraryItemPtr parsing = idleRecord(QStringLiteral("Being parsed first"));
    const LibraryItemPtr converting = idleRecord(QStringLiteral("Converting to MP3"));
    m_page->loadAllDbLibraryItemVec({paused, failed, parsing, converting});
    paused->progressState = PROGRESS_PAUSED;
    failed->progressState = PROGRESS_FAILED;
    failed->setHttpCode(7);
    // The best-quality marker gives the failed row the badge "Best", which is translated along
    // with the status texts.
    failed->quality = LibraryItem::kBestQuality;
    parsing->progressState = PROGRESS_WAITING_FOR_PARSE | PROGRESS_WAITING;
    converting->progressState = PROGRESS_CONVERTING_MUSIC;
    converting->medialocation = FILE_DOWNLOADING_MUSIC;
    for (const LibraryItemPtr &item : {paused, failed, parsing, converting}) {
        emit DataManage::Instance()->sUpdateLibraryItem(item);
    }
    // Each helper reads a row's current text from the page, so the comparisons see what the page
    // shows after the switch.
    const auto status = [this](const LibraryItemPtr &item) { return plainText(statusOf(m_page->rowOf(item->fileId))); };
    const auto badge = [this](const LibraryItemPtr &item) {
        return m_page->rowOf(item->fileId)->findChild<QLabel *>(QStringLiteral("downloadingQuality"))->text();
    };
    const auto texts = [&] {
        return QStringList{status(paused), status(failed), badge(failed), status(parsing), status(converting)};
    };
    const QStringList english{QStringLiteral("Paused"),
        QStringLiteral("Error Code(7): COULDNT CONNECT Report >"),
        QStringLiteral("Best"),
        QStringLiteral("Waiting in queue"),
        QStringLiteral("Converting music ...")};
    QCOMPARE(texts(), english);

    // The rows on the page when the language changes say the same in the new one, without a word from the hub.
    LinkTranslatorManage::Instance()->changeLanguage(QStringLiteral("de"));
    // Restores English on any exit. The explicit switch back below repeats this so the English
    // texts can be checked again.
    const auto back = qScopeGuard([] { LinkTranslatorManage::Instance()->changeLanguage(QStringLiteral("en")); });
    QCOMPARE(texts(),
        QStringList({QStringLiteral("Angehalten"),
            QStringLiteral("Error Code(7): Verbindung fehlgeschlagen Melden >"),
            QStringLiteral("Beste"),
            QStringLiteral("In der Warteschlange"),
            QStringLiteral("Musik wird konvertiert …")}));
    QCoreApplication::processEvents();
    TestSupport::saveScreenshot(m_page.get(), QStringLiteral("downloading-page-states-de"));
    LinkTranslatorManage::Instance()->changeLanguage(QStringLiteral("en"));
    QCOMPARE(texts(), english);
}

void TestDownloadingWd::qualityBadgeNamesTheChoice_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("quality");
    QTest::addColumn<QString>("badge");

    // A video at the quality value 8640 is expected to show "Best". Heights show with "P", and a
    // song's bit rate shows with "K", for example 320 gives "320K".
    QTest::newRow("video in the best quality") << int(FILE_DOWNLOADING_VIDEO) << 8640 << "Best";
    QTest::newRow("video of a height") << int(FILE_DOWNLOADING_VIDEO) << 720 << "720P";
    QTest::newRow("song of a bit rate") << int(FILE_DOWNLOADING_MUSIC) << 320 << "320K";
}

void TestDownloadingWd::qualityBadgeNamesTheChoice()
{
    QFETCH(int, kind);
    QFETCH(int, quality);
    QFETCH(QString, badge);
    // Failed before its parse told the quality it gets: the record keeps the one asked for.
    const LibraryItemPtr item = idleRecord(QStringLiteral("As asked"));
    item->medialocation = kind;
    // Both the quality and the quality asked for are set to the row's value, so the badge reads
    // the same whichever of the two the row uses.
    item->quality = quality;
    item->spec_quality = quality;
    m_page->loadAllDbLibraryItemVec({item});
    item->progressState = PROGRESS_FAILED;
    item->setHttpCode(404);
    emit DataManage::Instance()->sUpdateLibraryItem(item);
    DownloadingOperateWd *row = m_page->rowOf(item->fileId);
    QVERIFY(row);
    auto *shown = row->findChild<QLabel *>(QStringLiteral("downloadingQuality"));
    QVERIFY(!shown->isHidden());
    QCOMPARE(shown->text(), badge);
    QCoreApplication::processEvents();
    TestSupport::saveScreenshot(m_page.get(), QStringLiteral("downloading-page-quality-%1").arg(quality));
}

void TestDownloadingWd::windowOfRowsSlides()
{
    // 25 records are more than the page's window of 20 rows. All 25 become entries and count, but
    // only the first 20 get rows.
    QVector<LibraryItemPtr> records;
    for (int i = 0; i < 25; ++i) {
        records << idleRecord(QStringLiteral("Stored %1").arg(i));
    }
    m_page->loadAllDbLibraryItemVec(records);
    QCOMPARE(m_page->entryCount(), 25);
    QCOMPARE(m_page->rowCount(), 20);
    QCOMPARE(m_page->downloadingCount(), 25);
    QVERIFY(m_page->rowOf(records.at(19)->fileId));
    QVERIFY(!m_page->rowOf(records.at(20)->fileId));

    // A new item while 20 rows show: counted, no row.
    const LibraryItemPtr extra = idleRecord(QStringLiteral("Extra"));
    // Emitted by hand, as the hub emits it for a new download.
    emit DataManage::Instance()->sInsertLibraryItem(extra);
    QCOMPARE(m_page->entryCount(), 26);
    QCOMPARE(m_page->downloadingCount(), 26);
    QVERIFY(!m_page->rowOf(extra->fileId));

    // The end of the list: the top row goes, the next entry comes.
    emit m_page->list()->sScrollBarMax();
    QCOMPARE(m_page->rowCount(), 20);
    QVERIFY(!m_page->rowOf(records.at(0)->fileId));
    QVERIFY(m_page->rowOf(records.at(20)->fileId));
    auto *index = m_page->rowOf(records.at(20)->fileId)->findChild<QLabel *>(QStringLiteral("downloadingIndex"));
    QCOMPARE(index->text(), QStringLiteral("21"));
    // The start: back again.
    emit m_page->list()->sScrollBarMin();
    QVERIFY(m_page->rowOf(records.at(0)->fileId));
    QVERIFY(!m_page->rowOf(records.at(20)->fileId));
    QCOMPARE(m_page->rowCount(), 20);

    // The wheel at the end of a real list asks for the next row.
    QScrollBar *bar = m_page->list()->verticalScrollBar();
    // The scroll range exists only after layout, so it is waited for.
    QTRY_VERIFY(bar->maximum() > 0);
    bar->setValue(bar->maximum());
    // One notch down (angle delta -120) at the bottom of the range must slide the window itself,
    // without either signal being emitted by the test.
    QWheelEvent wheel(QPointF(50, 50),
        m_page->list()->viewport()->mapToGlobal(QPoint(50, 50)),
        QPoint(),
        QPoint(0, -120),
        Qt::NoButton,
        Qt::NoModifier,
        Qt::NoScrollPhase,
        false);
    QApplication::sendEvent(m_page->list()->viewport(), &wheel);
    QVERIFY(m_page->rowOf(records.at(20)->fileId));
    QCoreApplication::processEvents();
    TestSupport::saveScreenshot(m_page.get(), QStringLiteral("downloading-page-stopped-rows"));
}

void TestDownloadingWd::storedDownloadsListedAfterRestart()
{
    // Two idle records and one download that the 404 route fails are left behind, like those of an
    // earlier run.
    const LibraryItemPtr first = idleRecord(QStringLiteral("Left at exit"));
    const LibraryItemPtr second = idleRecord(QStringLiteral("Also left"));
    const LibraryItemPtr failed =
        download(QStringLiteral("Failed before exit"), m_server.url(QStringLiteral("/missing.mp4")).toString());
    QVERIFY(failed);
    QTRY_VERIFY_WITH_TIMEOUT(failed->getProgressState() & PROGRESS_FAILED, kTransferTimeoutMs);
    // The database queue must be empty and its writes finished before the page goes, so the read
    // below sees all three records.
    QTRY_COMPARE_WITH_TIMEOUT(Database::Instance()->libraryQueueSize(), 0, 30000);
    QVERIFY(DataManage::Instance()->waitForDatabaseWrites(30000));
    // The in-memory records are dropped from cleanup's list. The reloaded records are added at the
    // end in their place.
    m_items.clear();
    m_page.reset();

    // A new start: the hub reads the library; the middle area hands the unfinished records to the page.
    DataManage *hub = DataManage::Instance();
    m_page = std::make_unique<DownloadingWd>();
    m_page->resize(1000, 700);
    m_page->show();
    QSignalSpy library(hub, &DataManage::sAllLibraryData);
    // The signal may already have been emitted during the call, which is why the count is checked
    // before waiting.
    hub->allLibrarys();
    QVERIFY(library.count() == 1 || library.wait(30000));
    QVector<LibraryItemPtr> unfinished;
    const QVector<LibraryItemPtr> records = library.first().at(0).value<QVector<LibraryItemPtr>>();
    // Read from last to first, keeping only unfinished records, which the page gets as stored
    // downloads.
    for (int i = records.size() - 1; i >= 0; --i) {
        if (records.at(i)->isDownloading()) {
            unfinished << records.at(i);
        }
    }
    m_page->loadAllDbLibraryItemVec(unfinished);
    QCOMPARE(m_page->entryCount(), 3);
    QCOMPARE(m_page->downloadingCount(), 3);
    // The failed one still says why.
    DownloadingOperateWd *failedRow = m_page->rowOf(failed->fileId);
    QVERIFY(failedRow);
    QVERIFY2(plainText(statusOf(failedRow)).startsWith(QStringLiteral("Error Code(404)")),
        qPrintable(plainText(statusOf(failedRow))));
    for (const LibraryItemPtr &stored : {first, second}) {
        DownloadingOperateWd *row = m_page->rowOf(stored->fileId);
        QVERIFY2(row, qPrintable(stored->title));
        // An unfinished record that was not running reads "Stop" and can be started from its
        // button.
        QCOMPARE(plainText(statusOf(row)), QStringLiteral("Stop"));
        QCOMPARE(row->findChild<QLabel *>(QStringLiteral("downloadingTitle"))->text(), stored->title);
        QVERIFY(row->findChild<QPushButton *>(QStringLiteral("downloading_op_btn"))->isEnabled());
    }
    // These are the objects the hub now knows, so they are the ones cleanup removes.
    for (const LibraryItemPtr &record : qAsConst(unfinished)) {
        m_items << record;
    }
}

// The paced route keeps the transfer running for about 30 seconds, longer than the database waits
// below.
void TestDownloadingWd::downloadStartedBeforeTheStoredRecordsArriveStaysLive()
{
    // A link pasted in the first half second of a start: its download runs before the middle area hands over the
    // stored records, and the hub's read of the library already holds its row.
    DataManage *hub = DataManage::Instance();
    QSignalSpy archived(hub, &DataManage::sArchivesLibraryItem);
    const LibraryItemPtr live =
        download(QStringLiteral("Pasted at once"), m_server.url(QStringLiteral("/paced.mp4")).toString());
    QVERIFY(live);
    DownloadingOperateWd *row = m_page->rowOf(live->fileId);
    QVERIFY(row);
    // The running download's record must be written before the library is read, or the read would
    // not contain it.
    QTRY_COMPARE_WITH_TIMEOUT(Database::Instance()->libraryQueueSize(), 0, 30000);
    QVERIFY(hub->waitForDatabaseWrites(30000));

    QSignalSpy library(hub, &DataManage::sAllLibraryData);
    hub->allLibrarys();
    QVERIFY(library.count() == 1 || library.wait(30000));
    QVector<LibraryItemPtr> unfinished;
    for (const LibraryItemPtr &record : library.first().at(0).value<QVector<LibraryItemPtr>>()) {
        if (record->isDownloading() && record->fileId == live->fileId) {
            unfinished << record;
        }
    }
    QCOMPARE(unfinished.size(), 1);
    // The library read returns a separate object with the same file id. Loading it must not
    // replace the live record.
    QVERIFY(unfinished.first() != live);
    m_page->loadAllDbLibraryItemVec(unfinished);

    // The running download keeps its entry, its row and its place in the hub; the copy is not shown stopped.
    QCOMPARE(m_page->entryCount(), 1);
    QCOMPARE(m_page->rowCount(), 1);
    QCOMPARE(m_page->downloadingCount(), 1);
    QCOMPARE(m_page->rowOf(live->fileId), row);
    QCOMPARE(hub->getLibraryItemPtr(live->fileId, true), live);
    QVERIFY(plainText(statusOf(row)) != QStringLiteral("Stop"));
    QCoreApplication::processEvents();
    TestSupport::saveScreenshot(m_page.get(), QStringLiteral("downloading-page-live-after-load"));
    // It is filed as itself, and its row leaves the page.
    QTRY_COMPARE_WITH_TIMEOUT(archived.count(), 1, 2 * kTransferTimeoutMs);
    // The object filed is the live record, not the copy read from the library.
    QCOMPARE(archived.first().at(0).value<LibraryItemPtr>(), live);
    QVERIFY2(!live->isDownloading(), qPrintable(live->getDownloadErrorString()));
    QVERIFY(QFileInfo::exists(live->path));
    QCOMPARE(m_page->entryCount(), 0);
    QCOMPARE(m_page->rowCount(), 0);
    QCOMPARE(m_page->downloadingCount(), 0);
}

void TestDownloadingWd::startAllPauseAllDeleteAll()
{
    const LibraryItemPtr a = idleRecord(QStringLiteral("First"));
    const LibraryItemPtr b = idleRecord(QStringLiteral("Second"));
    const LibraryItemPtr c = idleRecord(QStringLiteral("Third"));
    m_page->loadAllDbLibraryItemVec({a, b, c});
    // A merge under way is left alone while the others start.
    b->progressState = PROGRESS_MERGING_VIDEO;
    m_page->findChild<QPushButton *>(QStringLiteral("downloading_startallBtn"))->click();
    // Two downloadFile calls, one for each of the other records.
    QCOMPARE(BrelvoxCallLog::instance().count(QStringLiteral("downloadFile")), 2);
    QVERIFY(a->getCallbackId() > 0);
    QCOMPARE(b->getCallbackId(), -1);
    QVERIFY(c->getCallbackId() > 0);
    // Given a plain stopped state, so Pause All acts on all three records.
    b->progressState = PROGRESS_STOPPED;
    QTRY_COMPARE(plainText(statusOf(m_page->rowOf(a->fileId))), QStringLiteral("Waiting in queue"));
    QCoreApplication::processEvents();
    TestSupport::saveScreenshot(m_page.get(), QStringLiteral("downloading-page-waiting"));

    m_page->findChild<QPushButton *>(QStringLiteral("downloading_pausedAllBtn"))->click();
    // Pause All leaves every record exactly paused, and each row says so.
    for (const LibraryItemPtr &item : {a, b, c}) {
        QCOMPARE(item->getProgressState(), int(PROGRESS_PAUSED));
        QCOMPARE(plainText(statusOf(m_page->rowOf(item->fileId))), QStringLiteral("Paused"));
    }
    // Pausing everything also clears batch parsing in the engine.
    QVERIFY(BrelvoxCallLog::instance().count(QStringLiteral("clearBatchParse")) >= 1);
    QCoreApplication::processEvents();
    TestSupport::saveScreenshot(m_page.get(), QStringLiteral("downloading-page-paused"));

    // Delete All asks first; Delete then empties the page and removes every part file.
    const QStringList partFiles{a->path, b->path, c->path};
    m_page->findChild<QPushButton *>(QStringLiteral("downloading_emptyAllBtn"))->click();
    QPointer<DeleteMessageBox> box = m_page->findChild<DeleteMessageBox *>();
    QVERIFY(box);
    // While the confirmation box is open, the hub's batch pause flag is set.
    QVERIFY(DataManage::Instance()->m_batchPause);
    TestSupport::saveScreenshot(box, QStringLiteral("downloading-delete-all"));
    // Confirming clears the flag, and the entries are then removed.
    box->findChild<QPushButton *>(QStringLiteral("deleteMsgBox_deleteBtn"))->click();
    QVERIFY(!DataManage::Instance()->m_batchPause);
    QTRY_COMPARE(m_page->entryCount(), 0);
    QCOMPARE(m_page->rowCount(), 0);
    QCOMPARE(m_page->downloadingCount(), 0);
    QVERIFY(m_page->isEmptyPageShown());
    QVERIFY(!m_page->findChild<QWidget *>(QStringLiteral("widget"))->isEnabled());
    for (const QString &path : partFiles) {
        QVERIFY(!QFile::exists(path));
    }
    for (const LibraryItemPtr &item : {a, b, c}) {
        QVERIFY(!DataManage::Instance()->getLibraryItemPtr(item->fileId, true));
    }
    // The box is deleted later, so the QPointer is waited on until it becomes null.
    QTRY_VERIFY(!box);
}

void TestDownloadingWd::maxTasksAndSpeedUpReachTheEngine()
{
    StdIconDropdownGray *combo = m_page->maxTasksCombo();
    // Six choices from "1 Task" to "6 Tasks". Index i stands for i + 1 tasks, so index 2 stores 3
    // and sends "3".
    QCOMPARE(combo->count(), 6);
    QCOMPARE(combo->itemText(0), QStringLiteral("1 Task"));
    QCOMPARE(combo->itemText(5), QStringLiteral("6 Tasks"));
    combo->setCurrentIndex(2);
    QCOMPARE(Config::Instance()->getSettingMaxDownloadTasks(), 3);
    QCOMPARE(BrelvoxCallLog::instance().last(QStringLiteral("setDownloadTask")).args.value(0), QStringLiteral("3"));
    // The same count again stores and sends nothing.
    BrelvoxCallLog::instance().clear();
    // Calling the handler with the index already current must neither store nor call the engine.
    m_page->onMaxDownloadTasksIndexChange(2);
    QCOMPARE(BrelvoxCallLog::instance().count(QStringLiteral("setDownloadTask")), 0);
    // A change made elsewhere (the settings) shows here and reaches the engine.
    Config::Instance()->setSettingMaxDownloadTasks(5);
    QCOMPARE(combo->currentIndex(), 4);
    QCOMPARE(BrelvoxCallLog::instance().last(QStringLiteral("setDownloadTask")).args.value(0), QStringLiteral("5"));
    // Back to one task for the download below and for later tests.
    Config::Instance()->setSettingMaxDownloadTasks(1);

    // The speed-up switch puts a running download into high-speed mode.
    const LibraryItemPtr item =
        download(QStringLiteral("Boosted"), m_server.url(QStringLiteral("/slow.mp4")).toString());
    QVERIFY(item);
    QTRY_VERIFY_WITH_TIMEOUT(item->getProgressState() & PROGRESS_DOWNLOADING, kTransferTimeoutMs);
    auto *speedUp = m_page->findChild<QPushButton *>(QStringLiteral("downloading_speedBtn"));
    QVERIFY(!speedUp->isChecked());
    // The switch turns on high-speed mode at once. The engine call for the running item may come
    // later, hence the wait.
    speedUp->click();
    QVERIFY(HightSpeedManage::Instance()->isHighSpeed());
    QVERIFY(speedUp->isChecked());
    QTRY_VERIFY_WITH_TIMEOUT(
        BrelvoxCallLog::instance().count(QStringLiteral("setHightSpeedDownload")) >= 1, kTransferTimeoutMs);
    const TestSupport::EngineCall boost = BrelvoxCallLog::instance().last(QStringLiteral("setHightSpeedDownload"));
    // The engine call names the item by its callback id as a decimal string.
    QCOMPARE(boost.args.value(0), QString::number(item->getCallbackId()));
    // A second click turns the mode off again and unchecks the switch.
    speedUp->click();
    QVERIFY(!HightSpeedManage::Instance()->isHighSpeed());
    QVERIFY(!speedUp->isChecked());
}

void TestDownloadingWd::refusedWith403IsReplacedFourTimes()
{
    // The fake parse returns an unused call id, so no parse answer ever comes back. Each
    // replacement stays a bare record in the list.
    BrelvoxCallLog::instance().setParseFake(
        [](const QString &, const QString &) { return BrelvoxCallLog::unusedCallId(); });
    LibraryItemPtr item = idleRecord(QStringLiteral("Refused"));
    // The replacements ask for no particular quality; neither does this record, so all five share one counter.
    item->spec_quality = 0;
    m_page->loadAllDbLibraryItemVec({item});
    const QString source = item->sourceUrl;
    // Each of the first four 403 starts replaces the record: one insertion, a new file id, the
    // same source and title, and the row moves to the new record. The parse call passes the source
    // as argument 1 and the new file id as argument 8.
    for (int round = 1; round <= 4; ++round) {
        item->setHttpCode(403);
        QSignalSpy inserted(DataManage::Instance(), &DataManage::sInsertLibraryItem);
        m_page->onOprateBtnClicked(item->fileId, PROGRESS_DOWNLOADING);
        QCOMPARE(inserted.count(), 1);
        const LibraryItemPtr replacement = inserted.first().at(0).value<LibraryItemPtr>();
        m_items << replacement;
        QVERIFY(replacement->fileId != item->fileId);
        QCOMPARE(replacement->sourceUrl, source);
        QCOMPARE(replacement->title, item->title);
        QVERIFY(!m_page->rowOf(item->fileId));
        QVERIFY(m_page->rowOf(replacement->fileId));
        QCOMPARE(m_page->entryCount(), 1);
        QCOMPARE(m_page->downloadingCount(), 1);
        const TestSupport::EngineCall parse = BrelvoxCallLog::instance().last(QStringLiteral("parseUrl"));
        QCOMPARE(parse.args.value(1), source);
        QCOMPARE(parse.args.value(8), QString::number(replacement->fileId));
        // The next round refuses the replacement, so the four rounds make a chain of four
        // replacements.
        item = replacement;
    }
    // The fifth refusal in a row starts the item as it is; the hub then parses it again itself.
    item->setHttpCode(403);
    QSignalSpy inserted(DataManage::Instance(), &DataManage::sInsertLibraryItem);
    m_page->onOprateBtnClicked(item->fileId, PROGRESS_DOWNLOADING);
    // On the fifth refusal no record is inserted, and the same row stays.
    QCOMPARE(inserted.count(), 0);
    QVERIFY(m_page->rowOf(item->fileId));
}

// Returns a description of the first broken rule, so QVERIFY2 can print it. The entry count and
// the downloading count must both equal entries, the row count must equal the window size, and the
// rows must follow in strictly rising file id with each row mapped back to itself.
QString TestDownloadingWd::windowProblem(int entries)
{
    if (m_page->entryCount() != entries || m_page->downloadingCount() != entries) {
        return QStringLiteral("%1 entries, count %2, expected %3")
            .arg(m_page->entryCount())
            .arg(m_page->downloadingCount())
            .arg(entries);
    }
    if (m_page->rowCount() != DownloadingWd::kWindowSize) {
        return QStringLiteral("%1 rows").arg(m_page->rowCount());
    }
    // Each row is its entry's, and the rows follow the entries' order.
    int previous = 0;
    for (int i = 0; i < m_page->rowCount(); ++i) {
        // Reads the rows in list order from the list widget itself, not from the page's map of
        // rows.
        auto *row = qobject_cast<DownloadingOperateWd *>(m_page->list()->itemWidget(m_page->list()->item(i)));
        if (!row || m_page->rowOf(row->fileId()) != row || row->fileId() <= previous) {
            return QStringLiteral("row %1 out of place").arg(i);
        }
        previous = row->fileId();
    }
    return QString();
}

void TestDownloadingWd::refusedRecordReplacedAtStartup()
{
    BrelvoxCallLog::instance().setParseFake(
        [](const QString &, const QString &) { return BrelvoxCallLog::unusedCallId(); });
    // Stored with the refusal of the last run: making its row replaces the record and removes that row at once.
    QVector<LibraryItemPtr> records;
    for (int i = 0; i < 25; ++i) {
        records << idleRecord(QStringLiteral("Stored %1").arg(i));
    }
    records.at(3)->setHttpCode(403);
    QSignalSpy inserted(DataManage::Instance(), &DataManage::sInsertLibraryItem);
    m_page->loadAllDbLibraryItemVec(records);
    // Exactly one replacement, and the count stays 25: the refused record is gone and its
    // replacement is added.
    QCOMPARE(inserted.count(), 1);
    const LibraryItemPtr replacement = inserted.first().at(0).value<LibraryItemPtr>();
    m_items << replacement;
    QString problem = windowProblem(25);
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
    QVERIFY(!m_page->rowOf(records.at(3)->fileId));
    QVERIFY(!DataManage::Instance()->getLibraryItemPtr(records.at(3)->fileId, false));
    // With record 3 gone, the window's 20 rows run from record 0 to record 20.
    QVERIFY(m_page->rowOf(records.at(20)->fileId));
    // The replacement comes last, once, when the window reaches it.
    for (int i = 0; i < 8; ++i) {
        emit m_page->list()->sScrollBarMax();
        problem = windowProblem(25);
        QVERIFY2(problem.isEmpty(), qPrintable(problem));
    }
    QVERIFY(m_page->rowOf(replacement->fileId));
}

void TestDownloadingWd::refusedRecordReplacedAtScrollEnd()
{
    BrelvoxCallLog::instance().setParseFake(
        [](const QString &, const QString &) { return BrelvoxCallLog::unusedCallId(); });
    QVector<LibraryItemPtr> records;
    for (int i = 0; i < 25; ++i) {
        records << idleRecord(QStringLiteral("Stored %1").arg(i));
    }
    // Outside the window: its row is made, and refreshed, when the end of the list reaches it.
    records.at(21)->setHttpCode(403);
    m_page->loadAllDbLibraryItemVec(records);
    QSignalSpy inserted(DataManage::Instance(), &DataManage::sInsertLibraryItem);
    // The first step shows records 1..20, with no refused row yet. The second brings record 21's
    // row in, which replaces it.
    emit m_page->list()->sScrollBarMax();
    QCOMPARE(inserted.count(), 0);
    emit m_page->list()->sScrollBarMax();
    QCOMPARE(inserted.count(), 1);
    const LibraryItemPtr replacement = inserted.first().at(0).value<LibraryItemPtr>();
    m_items << replacement;
    QString problem = windowProblem(25);
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
    QVERIFY(!m_page->rowOf(records.at(21)->fileId));
    QVERIFY(!DataManage::Instance()->getLibraryItemPtr(records.at(21)->fileId, false));
    // With record 21 gone, record 22 takes the last row of the window.
    QVERIFY(m_page->rowOf(records.at(22)->fileId));
    // On to the end and back through the same rows.
    for (int i = 0; i < 5; ++i) {
        emit m_page->list()->sScrollBarMax();
        problem = windowProblem(25);
        QVERIFY2(problem.isEmpty(), qPrintable(problem));
    }
    QVERIFY(m_page->rowOf(replacement->fileId));
    // Eight steps back bring the window to its start, with record 0 on top again.
    for (int i = 0; i < 8; ++i) {
        emit m_page->list()->sScrollBarMin();
        problem = windowProblem(25);
        QVERIFY2(problem.isEmpty(), qPrintable(problem));
    }
    QVERIFY(m_page->rowOf(records.at(0)->fileId));
    QCoreApplication::processEvents();
    TestSupport::saveScreenshot(m_page.get(), QStringLiteral("downloading-page-refused-replaced"));
}

void TestDownloadingWd::liveRecordingEndsAndKeepsWhatWasRecorded()
{
    // A live playlist: no end mark, so the engine records until it is told to stop.
    m_site.put(QStringLiteral("/live/index.m3u8"),
        "#EXTM3U\n#EXT-X-TARGETDURATION:1\n#EXT-X-MEDIA-SEQUENCE:0\n#EXTINF:1,\n../hls/v0/seg000.ts\n"
        "#EXTINF:1,\n../hls/v0/seg001.ts\n",
        {});
    QSignalSpy archived(DataManage::Instance(), &DataManage::sArchivesLibraryItem);
    const LibraryItemPtr item =
        download(QStringLiteral("Live show"), m_site.url(QStringLiteral("/live/index.m3u8")), QStringLiteral("m3u8"));
    QVERIFY(item);
    DownloadingOperateWd *row = m_page->rowOf(item->fileId);
    QVERIFY(row);
    // The row shows live recording only after the engine reports it. Some data must have been
    // recorded before it is ended.
    QTRY_VERIFY_WITH_TIMEOUT(row->isLiveShown() && item->getDownloadedSize() > 0, kTransferTimeoutMs);
    auto *end = row->findChild<QPushButton *>(QStringLiteral("download_end_btn"));
    // A live row offers End in place of pause and resume.
    QVERIFY(end->isVisible());
    QVERIFY(!row->findChild<QPushButton *>(QStringLiteral("downloading_op_btn"))->isVisible());
    QCOMPARE(archived.count(), 0);
    QCoreApplication::processEvents();
    TestSupport::saveScreenshot(m_page.get(), QStringLiteral("downloading-page-live"));

    bool asked = false;
    // Confirms the stop dialog. The flag shows whether the click opened it at all.
    DialogRunner::setNextAnswer([&asked](QDialog *dialog) {
        asked = true;
        dialog->findChild<QPushButton *>(QStringLiteral("stopDlMsgBox_confirmBtn"))->click();
    });
    end->click();
    // The dialog was answered during the click itself.
    QVERIFY(asked);
    QTRY_COMPARE_WITH_TIMEOUT(archived.count(), 1, kTransferTimeoutMs);
    QVERIFY(!m_page->rowOf(item->fileId));
    QCOMPARE(m_page->entryCount(), 0);
    // The kept file has to play for more than half a second, which means more than a stub.
    const double seconds = MediaFixtureSite::probeDuration(item->path);
    QVERIFY2(seconds > 0.5, qPrintable(item->path + QStringLiteral(": ") + QString::number(seconds)));
}

void TestDownloadingWd::downloadingFolderCleanup()
{
    // The default downloading folder gets media and part files, a subfolder, two other kinds of
    // file and a link to a folder outside.
    const QString folder = StoragePath::defaultDownloadingPath();
    QDir dir(folder);
    QVERIFY(dir.mkpath(QStringLiteral("sub")));
    const auto write = [](const QString &path) {
        QFile file(path);
        return file.open(QIODevice::WriteOnly) && file.write("x") == 1;
    };
    QVERIFY(write(dir.filePath(QStringLiteral("leftover.mp4"))));
    QVERIFY(write(dir.filePath(QStringLiteral(".hidden.part"))));
    QVERIFY(write(dir.filePath(QStringLiteral("sub/piece.ts"))));
    QVERIFY(write(dir.filePath(QStringLiteral("keep.png"))));
    QVERIFY(write(dir.filePath(QStringLiteral("keep.zip"))));
    // A link out of the folder: the link goes, never what it points at.
    QTemporaryDir outside;
    QVERIFY(write(outside.filePath(QStringLiteral("precious.mp4"))));
    QVERIFY(QFile::link(outside.path(), dir.filePath(QStringLiteral("elsewhere"))));

    // Delete All on an empty list asks nothing and only cleans the folder.
    m_page->findChild<QWidget *>(QStringLiteral("widget"))->setEnabled(true);
    m_page->onEmptyall();
    QVERIFY(!m_page->findChild<DeleteMessageBox *>());
    QVERIFY(!QFile::exists(dir.filePath(QStringLiteral("leftover.mp4"))));
    QVERIFY(!QFile::exists(dir.filePath(QStringLiteral(".hidden.part"))));
    QVERIFY(!QFile::exists(dir.filePath(QStringLiteral("sub/piece.ts"))));
    // The .png and .zip files are kept.
    QVERIFY(QFile::exists(dir.filePath(QStringLiteral("keep.png"))));
    QVERIFY(QFile::exists(dir.filePath(QStringLiteral("keep.zip"))));
    // The link itself is gone.
    QVERIFY(!QFileInfo(dir.filePath(QStringLiteral("elsewhere"))).isSymLink());
    QVERIFY(QFile::exists(outside.filePath(QStringLiteral("precious.mp4"))));

    // The folder stays for the next download's part file.
    QVERIFY(QFileInfo(folder).isDir());
}

void TestDownloadingWd::firstDownloadTipChangesTheFolder()
{
    // A save folder whose name reads like markup: the tip shows it as text.
    QTemporaryDir base;
    // A folder name holding tags and an ampersand. Shown unescaped, it would render as markup and
    // not as the name.
    const QString current = base.filePath(QStringLiteral("<b>x</b> & co"));
    QVERIFY(QDir().mkpath(current));
    QVERIFY(StoragePath::Instance()->useLocationAndGetId(current) > 0);
    QTemporaryDir target;
    QString chosen = target.path();
    // The folder dialog is replaced by one that returns whatever chosen holds when it is called.
    // The lambda captures chosen by reference, so it is replaced again at the end.
    DownloadingWd::setFolderChooser([&chosen](QWidget *, const QString &, const QString &) { return chosen; });
    QString tip;
    // Reads the tip's label, shoots the dialog, and takes its offer to change the folder, which
    // calls the folder chooser.
    const auto answerChange = [&tip](QDialog *dialog) {
        auto *message = qobject_cast<MessageDialog *>(dialog);
        QVERIFY(message);
        tip = message->messageLabel()->text();
        TestSupport::saveScreenshot(dialog, QStringLiteral("downloading-first-download-tip"));
        message->getTryBtn()->click();
    };
    DialogRunner::setNextAnswer(answerChange);
    m_page->onChangeSavePath();
    // The path is elided in its middle; its end is there, escaped.
    QVERIFY2(tip.contains(QStringLiteral("x&lt;/b&gt; &amp; co</span>")), qPrintable(tip));
    QVERIFY(!tip.contains(QStringLiteral("</b> &")));
    // The chosen folder becomes the save folder, with a trailing '/'.
    QCOMPARE(StoragePath::Instance()->path(false), target.path() + QLatin1Char('/'));

    // A choice that is no folder changes nothing.
    QFile file(target.filePath(QStringLiteral("a-file")));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.close();
    // The chooser now returns a regular file, which must be refused.
    chosen = file.fileName();
    DialogRunner::setNextAnswer(answerChange);
    m_page->onChangeSavePath();
    QCOMPARE(StoragePath::Instance()->path(false), target.path() + QLatin1Char('/'));
    // The chooser no longer refers to this test's local chosen once the test returns.
    DownloadingWd::setFolderChooser([](QWidget *, const QString &, const QString &) { return QString(); });
}

// Creates the application, calls initMain first, and runs the slots. The moc include that follows
// is needed because the Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(TestDownloadingWd)
#include "TestDownloadingWd.moc"
