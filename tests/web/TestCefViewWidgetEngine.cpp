// The browser view over the real engine (Qt WebEngine, headless), end to end: page calls, load results,
// cookies after a load and a page download saved through the download manager.

#include "qcef/QCefContext.h"
#include "support/HttpTestServer.h"
#include "support/TestAppObjects.h"
#include "support/TestEnvironment.h"
#include "web/CefViewWidget.h"
#include "web/DownloadManager.h"

#include <QApplication>
#include <QFile>
#include <QPointer>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using TestSupport::HttpResponse;
using TestSupport::HttpTestServer;

// Shares one engine context, one local HTTP server and one temporary save folder across all four
// tests. initTestCase creates them once and cleanupTestCase tears them down, so no test may stop
// the server, delete the context or remove the folder.
class TestCefViewWidgetEngine : public QObject
{
    Q_OBJECT

public:
    // QTest calls initMain before it constructs the application object, so environment set-up done
    // here applies to the whole process, including the engine.
    static void initMain() { TestSupport::initTestEnvironment(); }

private slots:
    void initTestCase();
    void cleanupTestCase();
    void pageCallAndCookiesAfterLoad();
    void failedLoadReportsFalse();
    void pageDownloadIsSavedWhereTheUserChose();
    void closeRequestMayDeleteTheViewAtOnce();

private:
    QCefContext *m_context = nullptr;
    HttpTestServer m_server;
    // Every view gets this setting by address, so it must outlive them; as a member of the test
    // object it does.
    QCefSetting m_setting;
    // The download test saves its file here; the folder and its contents go when the test object
    // is destroyed.
    QTemporaryDir m_saveDir;

private:
    std::unique_ptr<AppObjects> m_objects;
};

void TestCefViewWidgetEngine::initTestCase()
{
    // The app objects are created before the context and released after it, in reverse order in
    // cleanupTestCase.
    m_objects = TestSupport::makeAppObjects();
    QCefConfig config;
    // The /home page script calls window.CefViewClient.invokeMethod, so this bridge name must
    // match that script or no sWebCall ever arrives.
    config.setBridgeObjectName(QStringLiteral("CefViewClient"));
    config.setCachePath(
        QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation) + QStringLiteral("/Cache"));
    // The context is built with no command-line arguments; the test owns it and deletes it in
    // cleanupTestCase.
    m_context = new QCefContext(qobject_cast<QApplication *>(qApp), 0, nullptr, &config);
    QVERIFY(m_server.start());
    // Marks the local server's root as a trusted origin before any view loads from it.
    m_context->addTrustedOrigin(m_server.url(QStringLiteral("/")));
    QVERIFY(m_saveDir.isValid());

    // /home sends exactly one bridge message once the page's load event fires, and links to /clip
    // for the download test.
    HttpResponse home =
        HttpResponse::text("<html><body><script>"
                           "window.addEventListener('load', function () {"
                           "  window.CefViewClient.invokeMethod(JSON.stringify({key: 'home_page_ready', value: true}));"
                           "});"
                           "</script><a id='get' href='/clip'>clip</a></body></html>",
            "text/html");
    // This cookie is what pageCallAndCookiesAfterLoad later looks for in the context's cookie
    // cache.
    home.headers.append(qMakePair(QByteArray("Set-Cookie"), QByteArray("LOGIN_INFO=xyz; Path=/")));
    m_server.route(QStringLiteral("/home"), home);
    HttpResponse clip = HttpResponse::text("clip bytes", "video/mp4");
    // The attachment header makes the engine treat /clip as a download and propose clip.mp4 as its
    // name; the body "clip bytes" is the ten bytes the download test waits for.
    clip.headers.append(qMakePair(QByteArray("Content-Disposition"), QByteArray("attachment; filename=\"clip.mp4\"")));
    m_server.route(QStringLiteral("/clip"), clip);
}

void TestCefViewWidgetEngine::cleanupTestCase()
{
    // The chooser is static and outlives the download test, whose lambda captures that test's
    // local string by reference, so it is cleared before anything else.
    QCefDownloadItem::setSavePathChooser({});
    // The context is deleted before the app objects, the reverse of their creation order.
    delete m_context;
    m_objects.reset();
}

void TestCefViewWidgetEngine::pageCallAndCookiesAfterLoad()
{
    const QString url = m_server.url(QStringLiteral("/home")).toString();
    // The spy is attached before the view exists, so a cookie report sent right after the load
    // cannot be missed.
    QSignalSpy cookies(m_context, &QCefContext::sGetUrlCookiesComplete);
    // The third argument comes back unchanged as the second argument of sWebCall, and the page id
    // set next comes back as the third.
    CefViewWidget view(url, &m_setting, 0x8001);
    view.setPageId(0x10000004);
    QSignalSpy calls(&view, &CefViewWidget::sWebCall);
    QSignalSpy finished(&view, &CefViewWidget::sLoadFinished);
    view.show();

    // Waits up to 20 s for the page's single load-handler message; its arguments are the message
    // text, the view's third constructor argument and the page id.
    QTRY_COMPARE_WITH_TIMEOUT(calls.count(), 1, 20000);
    QCOMPARE(calls.first().at(0).toString(), QStringLiteral("{\"key\":\"home_page_ready\",\"value\":true}"));
    QCOMPARE(calls.first().at(1).toInt(), 0x8001);
    QCOMPARE(calls.first().at(2).toInt(), 0x10000004);
    QTRY_VERIFY_WITH_TIMEOUT(!finished.isEmpty(), 20000);
    QCOMPARE(finished.first().at(0).toBool(), true);
    QVERIFY(view.isLoadFinished());
    // The address the view reports must equal the exact string it was built with.
    QCOMPARE(view.getUrl(), url);

    // The context emits the cookie report for the loaded address without the test asking for it;
    // its first argument is that address.
    QTRY_VERIFY_WITH_TIMEOUT(!cookies.isEmpty(), 10000);
    QCOMPARE(cookies.first().at(0).toString(), url);
    qWarning() << "REPORT" << cookies.first().at(1).toString();
    // The cookie report answers from the cache, which the store may fill a moment after the load.
    QTRY_VERIFY_WITH_TIMEOUT(
        m_context->getUrlCookiesCache(QStringLiteral(".127.0.0.1")).contains("LOGIN_INFO=xyz"), 10000);
}

void TestCefViewWidgetEngine::failedLoadReportsFalse()
{
    // Gets the address of a server that no longer runs: the inner scope starts it only to learn a
    // port, and leaving the scope destroys it, so the load below cannot connect.
    QUrl closed;
    {
        HttpTestServer gone;
        QVERIFY(gone.start());
        closed = gone.url(QStringLiteral("/nothing"));
    }
    CefViewWidget view(closed.toString(), &m_setting, 0x800000);
    QSignalSpy finished(&view, &CefViewWidget::sLoadFinished);
    view.show();
    // sLoadFinished is still emitted when the load fails, with false as its first argument.
    QVERIFY(finished.wait(20000));
    QCOMPARE(finished.first().at(0).toBool(), false);
}

void TestCefViewWidgetEngine::pageDownloadIsSavedWhereTheUserChose()
{
    // The chosen name differs from the one the server proposes, so the file's final location shows
    // that the chooser's answer, not the proposal, decides where it lands.
    const QString chosen = m_saveDir.filePath(QStringLiteral("my clip.mp4"));
    QString proposed;
    // Records the path the engine proposes and returns the chosen one instead; cleanupTestCase
    // removes this chooser because it captures proposed by reference.
    QCefDownloadItem::setSavePathChooser([&proposed, chosen](const QString &path) {
        proposed = path;
        return chosen;
    });
    CefViewWidget view(m_server.url(QStringLiteral("/home")).toString(), &m_setting, 0x8000);
    QSignalSpy finished(&view, &CefViewWidget::sLoadFinished);
    view.show();
    QVERIFY(finished.wait(20000));

    // Clicking the page's link starts the /clip download from inside the page, as a user would.
    view.runJavaScript(QStringLiteral("document.getElementById('get').click();"));
    // Waits for the full ten bytes, not only for the file to exist, so the content check below
    // reads a finished file.
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(chosen) && QFile(chosen).size() == 10, 20000);
    QVERIFY(proposed.endsWith(QStringLiteral("/clip.mp4")));
    QFile file(chosen);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), QByteArray("clip bytes"));
    // Once the download is done, the shared manager must drop it again.
    QTRY_COMPARE_WITH_TIMEOUT(DownloadManager::getInstance()->count(), 0, 10000);
}

// The registry closes a view as soon as its page asks; the engine must be done with the page by then.
void TestCefViewWidgetEngine::closeRequestMayDeleteTheViewAtOnce()
{
    // The view is created on the heap because the close handler deletes it; the QPointer becomes
    // null when that happens, which is what the wait below checks.
    auto *view = new CefViewWidget(m_server.url(QStringLiteral("/home")).toString(), &m_setting, 0x400);
    QPointer<CefViewWidget> alive(view);
    // The view is deleted from inside its own signal's handler, which is the case this test exists
    // for.
    connect(view, &CefViewWidget::sWindowCloseRequested, this, [view] { delete view; });
    QSignalSpy finished(view, &CefViewWidget::sLoadFinished);
    view->show();
    QVERIFY(finished.wait(20000));
    view->runJavaScript(QStringLiteral("window.close();"));
    QTRY_VERIFY_WITH_TIMEOUT(!alive, 20000);

    // The engine goes on serving other views.
    CefViewWidget next(m_server.url(QStringLiteral("/home")).toString(), &m_setting, 0x400);
    QSignalSpy nextFinished(&next, &CefViewWidget::sLoadFinished);
    // The second view is never shown and must still report a successful load after the first was
    // deleted mid-signal.
    QVERIFY(nextFinished.wait(20000));
    QCOMPARE(nextFinished.first().at(0).toBool(), true);
}

// Builds a QApplication, which the widgets need; initMain runs before it.
QTEST_MAIN(TestCefViewWidgetEngine)
#include "TestCefViewWidgetEngine.moc"
