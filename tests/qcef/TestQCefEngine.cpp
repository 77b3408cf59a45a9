// The browser layer over the real engine (Qt WebEngine, headless): pages come from loopback servers.

#include "qcef/QCefConfig.h"
#include "qcef/QCefContext.h"
#include "qcef/QCefView.h"
#include "support/HttpTestServer.h"
#include "support/TestEnvironment.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMutex>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

using TestSupport::HttpResponse;
using TestSupport::HttpTestServer;

namespace
{
// Warnings from any thread are collected under g_logLock, and every message is still passed on to
// the previously installed handler, so output is not lost.
QMutex g_logLock;
QStringList g_warnings;
QtMessageHandler g_previousHandler = nullptr;

void recordWarnings(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (type == QtWarningMsg) {
        QMutexLocker locker(&g_logLock);
        g_warnings.append(message);
    }
    g_previousHandler(type, context, message);
}

// Reports whether any recorded warning contains the given text. The foreign-origin test uses it to
// see that a call was dropped and that its value was never logged.
bool warned(const QString &part)
{
    QMutexLocker locker(&g_logLock);
    for (const QString &warning : qAsConst(g_warnings)) {
        if (warning.contains(part)) {
            return true;
        }
    }
    return false;
}

HttpResponse html(const QByteArray &body)
{
    return HttpResponse::text(body, "text/html; charset=utf-8");
}
} // namespace

// A program object a page reaches over its own web channel, beside the bridge object.
class ScrollProbe : public QObject
{
    Q_OBJECT

public:
    // Each pageScrolled call from the page is recorded as a (direction, position) pair.
    QList<QPair<int, int>> calls;

public slots:
    void pageScrolled(int direction, int position) { calls.append(qMakePair(direction, position)); }
};

// Records what the hooks receive.
class RecordingView : public QCefView
{
public:
    using QCefView::QCefView;

    // newBrowserUrls and dispositions fill in step, one entry each per onNewBrowser call.
    QStringList newBrowserUrls;
    QList<CefWindowOpenDisposition> dispositions;
    QString downloadFolder;
    QList<QSharedPointer<QCefDownloadItem>> offered;
    QList<QSharedPointer<QCefDownloadItem>> updates;

protected:
    void onNewBrowser(qint64,
        const QString &url,
        const QString &,
        CefWindowOpenDisposition disposition,
        QRect &,
        QCefSetting &) override
    {
        newBrowserUrls.append(url);
        dispositions.append(disposition);
    }
    void onNewDownloadItem(const QSharedPointer<QCefDownloadItem> &item, const QString &) override
    {
        offered.append(item);
        // The item is started inside the hook with the folder the test set, so the file lands
        // where pageDownloadReachesHook looks for it.
        item->start(downloadFolder, false);
    }
    void onUpdateDownloadItem(const QSharedPointer<QCefDownloadItem> &item) override { updates.append(item); }
};

class TestQCefEngine : public QObject
{
    Q_OBJECT

public:
    static void initMain() { TestSupport::initTestEnvironment(); }

private slots:
    void initTestCase();
    void cleanupTestCase();
    void loadsPageAndRunsScript();
    void laterLoadWinsOverOneNotStarted_data();
    void laterLoadWinsOverOneNotStarted();
    void bridgeCallsReachProgramInOrder();
    void bridgeCallFromForeignOriginIsDropped();
    void pageChannelObjectsBesideBridge();
    void pageCookiesReachCache();
    void newWindowBecomesHook();
    void pageDownloadReachesHook();

private:
    std::unique_ptr<RecordingView> loadedView(const QUrl &url);

    // Created in initTestCase and deleted in cleanupTestCase, so one context serves every view in
    // the run.
    QCefContext *m_context = nullptr;
    // Two loopback servers: m_app's origin is made trusted and m_foreign's is not, which gives
    // both sides of the bridge origin check.
    HttpTestServer m_app;
    HttpTestServer m_foreign;
    QTemporaryDir m_downloads;
};

void TestQCefEngine::initTestCase()
{
    // The handler is installed before the context is built, so warnings raised during start-up are
    // recorded too.
    g_previousHandler = qInstallMessageHandler(recordWarnings);
    QCefConfig config;
    config.setUserAgent(QStringLiteral("KorvaneTest/1.0"));
    config.setBridgeObjectName(QStringLiteral("CefViewClient"));
    config.setCachePath(
        QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation) + QStringLiteral("/Cache"));
    m_context = new QCefContext(qobject_cast<QApplication *>(qApp), 0, nullptr, &config);

    QVERIFY(m_app.start());
    QVERIFY(m_foreign.start());
    m_context->addTrustedOrigin(m_app.url(QStringLiteral("/")));

    m_app.route(QStringLiteral("/page"), html("<html><head><title>Loopback page</title></head><body>hi</body></html>"));
    m_app.route(
        QStringLiteral("/page/"), html("<html><head><title>Loopback page</title></head><body>hi</body></html>"));
    m_app.route(QStringLiteral("/second"), html("<html><head><title>Second page</title></head><body>2</body></html>"));
    // The page calls the bridge twice: once while the head is parsed, with a non-ASCII value
    // written as a JSON escape, and once on load, with an extra argument.
    m_app.route(QStringLiteral("/bridge"),
        html("<html><head><script>"
             "window.CefViewClient.invokeMethod('{\"key\":\"early\",\"value\":\"\\u00e9\"}');"
             "window.addEventListener('load', function () {"
             "  window.CefViewClient.invokeMethod('{\"key\":\"loaded\",\"value\":2}', 'extra');"
             "});"
             "</script></head><body>bridge</body></html>"));
    m_foreign.route(QStringLiteral("/bridge"),
        html("<html><head><script>"
             "window.CefViewClient.invokeMethod('{\"key\":\"evil\",\"value\":\"secret\"}');"
             "</script></head><body>foreign</body></html>"));
    // One cookie comes from a Set-Cookie header and another from script, so both ways into the
    // cache are covered.
    HttpResponse cookiePage =
        html("<html><body><script>document.cookie = 'fromScript=2; path=/';</script></body></html>");
    cookiePage.headers.append(qMakePair(QByteArray("Set-Cookie"), QByteArray("sid=abc; Path=/")));
    m_app.route(QStringLiteral("/cookies"), cookiePage);
    m_app.route(QStringLiteral("/popup-target"), html("<html><body>popup</body></html>"));
    // The attachment disposition makes the response a download with report.txt as its suggested
    // name.
    HttpResponse file = HttpResponse::text("downloaded bytes", "application/octet-stream");
    file.headers.append(
        qMakePair(QByteArray("Content-Disposition"), QByteArray("attachment; filename=\"report.txt\"")));
    m_app.route(QStringLiteral("/file"), file);
    QVERIFY(m_downloads.isValid());
}

void TestQCefEngine::cleanupTestCase()
{
    delete m_context;
    qInstallMessageHandler(g_previousHandler);
}

// Builds and shows a 400×300 view and waits up to 20 s for loadEnd; it returns null on timeout,
// and every caller checks for that with QVERIFY.
std::unique_ptr<RecordingView> TestQCefEngine::loadedView(const QUrl &url)
{
    QCefSetting setting;
    auto view = std::make_unique<RecordingView>(url.toString(), &setting);
    view->resize(400, 300);
    view->show();
    QSignalSpy loaded(view.get(), &QCefView::loadEnd);
    if (!loaded.wait(20000)) {
        return nullptr;
    }
    return view;
}

// After load, the title and address signals carry the page's values and the server saw the
// configured user agent. A script result then comes back through reportJavascriptResult with the
// context string "answer" and the value 42.
void TestQCefEngine::loadsPageAndRunsScript()
{
    QCefSetting setting;
    RecordingView view(m_app.url(QStringLiteral("/page")).toString(), &setting);
    QSignalSpy title(&view, &QCefView::titleChanged);
    QSignalSpy address(&view, &QCefView::addressChanged);
    QSignalSpy loaded(&view, &QCefView::loadEnd);
    QSignalSpy failed(&view, &QCefView::loadError);
    view.show();
    QVERIFY(loaded.wait(20000));
    QCOMPARE(failed.count(), 0);
    QTRY_VERIFY(!title.isEmpty() && title.last().at(0).toString() == QLatin1String("Loopback page"));
    QCOMPARE(address.last().at(1).toString(), m_app.url(QStringLiteral("/page")).toString());
    QCOMPARE(m_app.requests().first().headers.value("user-agent"), QByteArray("KorvaneTest/1.0"));

    QSignalSpy result(&view, &QCefView::reportJavascriptResult);
    QVERIFY(view.executeJavascriptWithResult(QCefView::MainFrameID, QStringLiteral("6 * 7"), QString(), "answer"));
    QVERIFY(result.wait(10000));
    QCOMPARE(result.first().at(2).toString(), QStringLiteral("answer"));
    QCOMPARE(result.first().at(3).toInt(), 42);
}

void TestQCefEngine::laterLoadWinsOverOneNotStarted_data()
{
    QTest::addColumn<int>("busyMs");
    QTest::newRow("sent on at once") << 0;
    // A busy machine: the program's thread gets no time for a while before the second load is asked for, and the
    // engine has not started the first one yet when that thread runs again.
    QTest::newRow("engine slow to start") << 1500;
}

void TestQCefEngine::laterLoadWinsOverOneNotStarted()
{
    // A new view is sent on while its first load (an address with a fragment, as the application's pages have) is
    // still being set up: the engine would keep the first and drop the second.
    QFETCH(int, busyMs);
    QCefSetting setting;
    RecordingView view(m_app.url(QStringLiteral("/page/#/index?x=1")).toString(), &setting);
    QSignalSpy title(&view, &QCefView::titleChanged);
    view.show();
    // Sleeping blocks the GUI thread, and processEvents then runs whatever queued up, before the
    // second load is requested.
    if (busyMs > 0) {
        QThread::msleep(static_cast<unsigned long>(busyMs));
        QCoreApplication::processEvents();
    }
    QVERIFY(view.navigateToUrl(m_app.url(QStringLiteral("/second")).toString()));
    QTRY_VERIFY_WITH_TIMEOUT(!title.isEmpty() && title.last().at(0).toString() == QLatin1String("Second page"), 20000);
    // Both the title and currentUrl must end on /second; if either stays on the first page, the
    // earlier load won.
    QTRY_COMPARE_WITH_TIMEOUT(view.currentUrl(), m_app.url(QStringLiteral("/second")), 20000);
}

void TestQCefEngine::bridgeCallsReachProgramInOrder()
{
    QCefSetting setting;
    RecordingView view(m_app.url(QStringLiteral("/bridge")).toString(), &setting);
    QSignalSpy calls(&view, &QCefView::invokeMethod);
    view.show();
    // Argument 1 is the frame id, 2 the message and 3 the extra arguments; both calls must arrive,
    // in the order the page made them.
    QTRY_COMPARE_WITH_TIMEOUT(calls.count(), 2, 20000);
    // The first call was made while the document was still being parsed, before the channel was up.
    QCOMPARE(calls.at(0).at(2).toString(), QString::fromUtf8("{\"key\":\"early\",\"value\":\"\xc3\xa9\"}"));
    QCOMPARE(calls.at(1).at(2).toString(), QStringLiteral("{\"key\":\"loaded\",\"value\":2}"));
    QCOMPARE(calls.at(1).at(3).toList(), QVariantList{QStringLiteral("extra")});
    QCOMPARE(calls.at(0).at(1).toLongLong(), QCefView::MainFrameID);
    // True because the app server's origin was added as trusted in initTestCase.
    QVERIFY(view.isShowingTrustedOrigin());
}

void TestQCefEngine::bridgeCallFromForeignOriginIsDropped()
{
    QCefSetting setting;
    RecordingView view(m_foreign.url(QStringLiteral("/bridge")).toString(), &setting);
    QSignalSpy calls(&view, &QCefView::invokeMethod);
    view.show();
    // A dropped call is reported in a warning that names its key. Waiting for that warning ensures
    // the page script has run before zero calls are asserted, and the value itself must never
    // reach the log.
    QTRY_VERIFY_WITH_TIMEOUT(warned(QStringLiteral("key: evil")), 20000);
    QCOMPARE(calls.count(), 0);
    QVERIFY(!warned(QStringLiteral("secret")));
    QVERIFY(!view.isShowingTrustedOrigin());
}

// A page script that opens its own channel after load must not cut the bridge object off.
void TestQCefEngine::pageChannelObjectsBesideBridge()
{
    auto view = loadedView(m_app.url(QStringLiteral("/page")));
    QVERIFY(view);
    ScrollProbe probe;
    // The probe is registered as "qtObject" after load. The script then opens its own QWebChannel,
    // and the bridge object must still answer on the same page.
    view->addChannelObject(QStringLiteral("qtObject"), &probe);
    QSignalSpy calls(view.get(), &QCefView::invokeMethod);
    view->executeJavascript(QCefView::MainFrameID,
        QStringLiteral("new QWebChannel(qt.webChannelTransport, function (channel) {"
                       "  channel.objects.qtObject.pageScrolled(-1, 25);"
                       "  window.CefViewClient.invokeMethod('after');"
                       "});"),
        QString());
    QTRY_COMPARE_WITH_TIMEOUT(probe.calls.size(), 1, 20000);
    QCOMPARE(probe.calls.first(), qMakePair(-1, 25));
    QTRY_COMPARE_WITH_TIMEOUT(calls.count(), 1, 20000);
    QCOMPARE(calls.first().at(2).toString(), QStringLiteral("after"));
}

void TestQCefEngine::pageCookiesReachCache()
{
    auto view = loadedView(m_app.url(QStringLiteral("/cookies")));
    QVERIFY(view);
    // The header cookie is looked up under the dotted form of the loopback host and the script
    // cookie under the undotted form.
    QTRY_VERIFY_WITH_TIMEOUT(m_context->getUrlCookiesCache(QStringLiteral(".127.0.0.1")).contains("sid=abc"), 10000);
    QTRY_VERIFY_WITH_TIMEOUT(
        m_context->getUrlCookiesCache(QStringLiteral("127.0.0.1")).contains("fromScript=2"), 10000);

    QSignalSpy visited(m_context, &QCefContext::sGetUrlCookiesComplete);
    const QString url = m_app.url(QStringLiteral("/cookies")).toString();
    m_context->VisitUrlCookies(url);
    // VisitUrlCookies answers asynchronously: nothing is emitted during the call, and the URL and
    // its cookie text arrive later.
    QCOMPARE(visited.count(), 0);
    QVERIFY(visited.wait());
    QCOMPARE(visited.first().at(0).toString(), url);
    QVERIFY(visited.first().at(1).toString().contains(QStringLiteral("sid=abc")));
    // A domain with no cookies gives an empty string.
    QCOMPARE(m_context->getUrlCookiesCache(QStringLiteral(".example.com")), QString());
}

void TestQCefEngine::newWindowBecomesHook()
{
    auto view = loadedView(m_app.url(QStringLiteral("/page")));
    QVERIFY(view);
    // window.open goes to onNewBrowser with the relative address resolved to an absolute URL, and
    // the view itself stays on /page.
    view->executeJavascript(
        QCefView::MainFrameID, QStringLiteral("window.open('/popup-target', '_blank');"), QString());
    QTRY_COMPARE_WITH_TIMEOUT(view->newBrowserUrls.size(), 1, 20000);
    QCOMPARE(view->newBrowserUrls.first(), m_app.url(QStringLiteral("/popup-target")).toString());
    QVERIFY(view->dispositions.first() != CefDispositionUnknown);
    QCOMPARE(view->currentUrl(), m_app.url(QStringLiteral("/page")));
}

void TestQCefEngine::pageDownloadReachesHook()
{
    auto view = loadedView(m_app.url(QStringLiteral("/page")));
    QVERIFY(view);
    view->downloadFolder = m_downloads.path();
    // A report.txt already exists, so the download must be saved as "report (1).txt" and leave the
    // older file's contents untouched.
    QFile existing(m_downloads.filePath(QStringLiteral("report.txt")));
    QVERIFY(existing.open(QIODevice::WriteOnly));
    existing.write("older file");
    existing.close();

    view->executeJavascript(QCefView::MainFrameID, QStringLiteral("location.href = '/file';"), QString());
    QTRY_COMPARE_WITH_TIMEOUT(view->offered.size(), 1, 20000);
    QCOMPARE(view->offered.first()->suggestedFileName(), QStringLiteral("report.txt"));
    QTRY_VERIFY_WITH_TIMEOUT(!view->updates.isEmpty() && view->updates.last()->isComplete(), 20000);
    const QString saved = view->offered.first()->fullPath();
    QCOMPARE(saved, m_downloads.filePath(QStringLiteral("report (1).txt")));
    QFile file(saved);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), QByteArray("downloaded bytes"));
    QVERIFY(existing.open(QIODevice::ReadOnly));
    QCOMPARE(existing.readAll(), QByteArray("older file"));
    // The last update belongs to the same item that was offered in onNewDownloadItem.
    QCOMPARE(view->updates.last()->id(), view->offered.first()->id());
}

QTEST_MAIN(TestQCefEngine)
#include "TestQCefEngine.moc"
