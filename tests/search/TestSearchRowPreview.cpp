// The inline preview of a result row in the real browser engine: the row borrows the search pages' one preview
// view (the program's own player page), which plays the result's player markup, a clip served on loopback, in its
// sandboxed frame; closing the preview empties the page.

#include "app/AppObjects.h"
#include "config/InitSkin.h"
#include "qcef/QCefConfig.h"
#include "qcef/QCefContext.h"
#include "search/ListItemPrivateData.h"
#include "search/SearchListItemWd.h"
#include "search/SearchPages.h"
#include "support/MediaFixtureSite.h"
#include "support/Prerequisites.h"
#include "support/Screenshots.h"
#include "support/TestAppObjects.h"
#include "support/TestEnvironment.h"
#include "web/CefBridge.h"
#include "web/CefViewWidget.h"

#include <QApplication>
#include <QFile>
#include <QJsonObject>
#include <QListWidget>
#include <QProcess>
#include <QPushButton>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using TestSupport::MediaFixtureSite;

namespace
{
// One timeout in milliseconds covers the engine's page load, ffmpeg's encode, the clip fetch and
// every script answer.
constexpr int kWait = 60000;
} // namespace

class TestSearchRowPreview : public QObject
{
    Q_OBJECT

public:
    // AA_ShareOpenGLContexts must be set before the QApplication exists, which is why it is set
    // here rather than in initTestCase.
    static void initMain()
    {
        TestSupport::initTestEnvironment();
        QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    }

private slots:
    void initTestCase();
    void cleanupTestCase();
    void previewPlaysTheClip();

private:
    QVariant evaluate(CefViewWidget *view, const QString &script);

    // Declared first, the site is destroyed last, after the app objects that may still reach it.
    MediaFixtureSite m_site;
    std::unique_ptr<AppObjects> m_objects;
    QCefContext *m_context = nullptr;
};

void TestSearchRowPreview::initTestCase()
{
    QString error;
    REQUIRE_PREREQUISITE(TestSupport::MediaFixtureSite::ffmpegAvailable(), QStringLiteral("ffmpeg and ffprobe"));
    // A missing ffmpeg skips the test, but a site that fails to start fails it.
    QVERIFY2(m_site.start(&error), qPrintable(QStringLiteral("media site not available: ") + error));
    qunsetenv("KORVANE_WEBAPP_ORIGIN");
    m_objects = TestSupport::makeAppObjects(AppObjects::Stage::Data);
    QVERIFY(InitSkin());
    QCefConfig config;
    // Both settings must be in the config before it is passed to the QCefContext constructor.
    config.setBridgeObjectName(QStringLiteral("CefViewClient"));
    config.setCachePath(
        QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation) + QStringLiteral("/Cache"));
    m_context = new QCefContext(qobject_cast<QApplication *>(qApp), 0, nullptr, &config);
    // The browser context exists before the engine starts, and cleanup tears them down in the
    // reverse order.
    m_objects->startEngine();
}

void TestSearchRowPreview::cleanupTestCase()
{
    m_objects->stopEngine();
    delete m_context;
    m_objects.reset();
}

QVariant TestSearchRowPreview::evaluate(CefViewWidget *view, const QString &script)
{
    // Each call tags its script with a new counter value, so a late answer to an earlier call
    // cannot satisfy this one.
    static int next = 0;
    const QString context = QString::number(++next);
    QVariant result;
    bool answered = false;
    // The lambda captures locals by reference. The connection is dropped before returning, so it
    // never fires after they are gone.
    auto connection = connect(view,
        &QCefView::reportJavascriptResult,
        this,
        [&](int, qint64, const QString &answerContext, const QVariant &value) {
            if (answerContext == context) {
                result = value;
                answered = true;
            }
        });
    view->executeJavascriptWithResult(QCefView::MainFrameID, script, QString(), context);
    // QTRY_ macros return void on failure, so a void lambda lets them run inside a function
    // returning QVariant. After a timeout the failure is recorded and result stays an invalid
    // QVariant.
    [&] { QTRY_VERIFY_WITH_TIMEOUT(answered, kWait); }();
    disconnect(connection);
    return result;
}

void TestSearchRowPreview::previewPlaysTheClip()
{
    QWidget window;
    window.resize(900, 600);
    auto *pages = new SearchPages(&window);
    // The search pages stay hidden; they are kept only for their single preview view, which must
    // finish its own page load first.
    pages->hide();
    auto *view = pages->findChild<CefViewWidget *>(QStringLiteral("searchPreviewView"));
    QVERIFY(view);
    QTRY_VERIFY_WITH_TIMEOUT(view->isLoadFinished(), kWait);

    auto *list = new QListWidget(&window);
    list->setGeometry(0, 0, 900, 600);
    const QString page = QStringLiteral("https://www.youtube.com/watch?v=clip");
    // The row keeps a pointer to this record, which outlives the row because the list and the row
    // are deleted first.
    ListItemPrivateData record(QJsonObject{{QStringLiteral("url"), page}}, nullptr);
    auto *item = new QListWidgetItem(list);
    auto *row = new SearchListItemWd(Search::SiteYouTube, item, &record, list);
    row->setUuid(-2);
    // The row borrows the shared preview view instead of creating its own.
    row->setWebview(pages->itemParam());
    row->setRow(1);
    row->setUrl(page);
    row->setTitle(QStringLiteral("A clip on loopback"));
    row->setDuration(QStringLiteral("0:03"), false);
    // A WebM clip (the browser engine plays no H.264 here): its frame tells the page once its time runs.
    QTemporaryDir dir;
    const QString webm = dir.filePath(QStringLiteral("clip.webm"));
    QProcess ffmpeg;
    // Encodes a 4-second 320x240 test pattern at 10 fps to VP8. The realtime deadline keeps the
    // encode quick.
    ffmpeg.start(QStringLiteral("ffmpeg"),
        {QStringLiteral("-hide_banner"),
            QStringLiteral("-loglevel"),
            QStringLiteral("error"),
            QStringLiteral("-f"),
            QStringLiteral("lavfi"),
            QStringLiteral("-i"),
            QStringLiteral("testsrc=duration=4:size=320x240:rate=10"),
            QStringLiteral("-c:v"),
            QStringLiteral("libvpx"),
            QStringLiteral("-deadline"),
            QStringLiteral("realtime"),
            webm});
    QVERIFY(ffmpeg.waitForFinished(kWait));
    QCOMPARE(ffmpeg.exitCode(), 0);
    QFile clipFile(webm);
    QVERIFY(clipFile.open(QIODevice::ReadOnly));
    // Served with the video/webm MIME type so the browser treats the response as playable media.
    m_site.put(QStringLiteral("/media/clip.webm"), clipFile.readAll(), QByteArrayLiteral("video/webm"));
    const QString clip = m_site.url(QStringLiteral("/media/clip.webm"));
    // Once playback passes 0.3 s, the video posts "preview-playing" to its parent, the preview
    // page.
    row->setPlayer(QStringLiteral("<video src=\"%1\" autoplay muted playsinline ontimeupdate=\"if (this.currentTime > "
                                  "0.3) parent.postMessage('preview-playing', '*')\"></video>")
                       .arg(clip));
    list->setItemWidget(item, row);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    // The listener goes in before Play is clicked, so the first message cannot be missed.
    evaluate(view,
        QStringLiteral("window.previewPlaying = false; window.addEventListener('message', function (e) { if (e.data "
                       "=== 'preview-playing') window.previewPlaying = true; }); true"));
    row->findChild<QPushButton *>(QStringLiteral("searchItemPlayBtn"))->click();
    QVERIFY(row->isDetailShowPlayer());
    // Playing moves the shared view into the row, which grows by the player area from its
    // collapsed 114.
    QVERIFY(row->isAncestorOf(view));
    QVERIFY(view->isVisible());
    QCOMPARE(row->height(), 114 + 296);

    // The page puts the markup in its sandboxed frame, whose video fetches the clip and plays.
    QTRY_COMPARE_WITH_TIMEOUT(
        evaluate(view, QStringLiteral("document.querySelectorAll('#stage iframe').length")).toInt(), 1, kWait);
    // A request for the clip's path shows that the frame's video is fetching from the site.
    QTRY_VERIFY_WITH_TIMEOUT(m_site.server().requestCount(QStringLiteral("/media/clip.webm")) > 0, kWait);
    // Playing: the clip's time runs.
    QTRY_VERIFY_WITH_TIMEOUT(evaluate(view, QStringLiteral("window.previewPlaying === true")).toBool(), kWait);
    TestSupport::saveScreenshot(&window, QStringLiteral("search_row_preview_engine"));

    // Stop: the page is emptied, the row shrinks and offers play again.
    row->findChild<QPushButton *>(QStringLiteral("searchItemPlayBtn"))->click();
    // The same button toggles: a second click closes the player and collapses the row.
    QVERIFY(!row->isDetailShowPlayer());
    QCOMPARE(row->height(), 114);
    QTRY_COMPARE_WITH_TIMEOUT(
        evaluate(view, QStringLiteral("document.querySelectorAll('#stage iframe').length")).toInt(), 0, kWait);

    // The row goes; the view stays with the search pages.
    delete list;
    // Deleting the list deletes the row, but the view has returned to the search pages, so it
    // survives until the pages are deleted.
    QVERIFY(pages->isAncestorOf(view));
    delete pages;
}

QTEST_MAIN(TestSearchRowPreview)
#include "TestSearchRowPreview.moc"
