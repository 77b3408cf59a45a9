// The view's mapping of engine events to its signals and hooks, and its origin check, over a scripted engine.

#include "qcef/QCefContext.h"
#include "qcef/QCefView.h"
#include "support/FakeCefViewBackend.h"
#include "support/TestEnvironment.h"

#include <QApplication>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>

using TestSupport::FakeCefDownloadItem;
using TestSupport::FakeCefViewBackend;

namespace
{
// Records each hook call so a test can check which hooks ran, with which URLs and dispositions;
// refusePopups sets what the popup hook returns.
class HookView : public QCefView
{
public:
    using QCefView::QCefView;

    // Returned by onNewPopup; in the "refused" row it is true, and the test then expects no
    // onNewBrowser call.
    bool refusePopups = false;
    QStringList popups;
    QStringList browsers;
    QList<CefWindowOpenDisposition> dispositions;
    int closeRequests = 0;

protected:
    // Records the URL; the value returned decides whether the new window goes on to onNewBrowser.
    bool onNewPopup(
        qint64, const QString &url, QString &, CefWindowOpenDisposition, QRect &, QCefSetting &, bool &) override
    {
        popups.append(url);
        return refusePopups;
    }
    // Reached only after onNewPopup returned false; it records the URL and the disposition that
    // the window kind was mapped to.
    void onNewBrowser(qint64,
        const QString &url,
        const QString &,
        CefWindowOpenDisposition disposition,
        QRect &,
        QCefSetting &) override
    {
        browsers.append(url);
        dispositions.append(disposition);
    }
    // Counts requests and returns true, accepting each close.
    bool onRequestCloseFromWeb() override
    {
        ++closeRequests;
        return true;
    }
};
} // namespace

class TestQCefView : public QObject
{
    Q_OBJECT

public:
    static void initMain() { TestSupport::initTestEnvironment(); }

private slots:
    void initTestCase();
    void cleanupTestCase();
    void trustedOrigins_data();
    void trustedOrigins();
    void bridgeCallsPassOnlyFromTrustedPages();
    void bridgeCallsWithoutContextAreDropped();
    void loadEventsMapToViewSignals();
    void navigationAndScripts();
    void newWindowsGoThroughPopupHookFirst_data();
    void newWindowsGoThroughPopupHookFirst();
    void closeRequestReachesHook();
    void unwantedDownloadIsRefused();

private:
    // Owned here: deleted in cleanupTestCase, and also deleted and rebuilt inside
    // bridgeCallsWithoutContextAreDropped.
    QCefContext *m_context = nullptr;
};

void TestQCefView::initTestCase()
{
    // The fake engine is installed before the context and any view are built, and it is removed
    // only after the context is deleted.
    FakeCefViewBackend::install();
    QCefConfig config;
    m_context = new QCefContext(qobject_cast<QApplication *>(qApp), 0, nullptr, &config);
    // Two trusted origins: an https origin, and a single local file for which only the exact path
    // counts.
    m_context->setTrustedOrigins({QUrl(QStringLiteral("https://app.example.test")),
        QUrl::fromLocalFile(QStringLiteral("/opt/korvane/player/play.html"))});
}

void TestQCefView::cleanupTestCase()
{
    delete m_context;
    FakeCefViewBackend::uninstall();
}

void TestQCefView::trustedOrigins_data()
{
    QTest::addColumn<QString>("url");
    QTest::addColumn<bool>("trusted");
    QTest::newRow("same origin, other path") << "https://app.example.test/user2/#/help-exe?x=1" << true;
    // An explicit 443 equals the https default, so it counts as the same origin.
    QTest::newRow("explicit default port") << "https://app.example.test:443/" << true;
    QTest::newRow("host case") << "https://APP.example.test/" << true;
    QTest::newRow("other port") << "https://app.example.test:8443/" << false;
    QTest::newRow("plain http") << "http://app.example.test/" << false;
    // A sub-domain is a different host and is not trusted.
    QTest::newRow("sub-domain") << "https://evil.app.example.test/" << false;
    QTest::newRow("look-alike suffix") << "https://app.example.test.evil.test/" << false;
    // The host here is the part after "@", so this URL's origin is the other site.
    QTest::newRow("user info trick") << "https://app.example.test@evil.test/" << false;
    QTest::newRow("player page") << "file:///opt/korvane/player/play.html" << true;
    // For the trusted local file, a query string does not change the match.
    QTest::newRow("player page with query") << "file:///opt/korvane/player/play.html?v=1" << true;
    QTest::newRow("other local file") << "file:///opt/korvane/player/other.html" << false;
    QTest::newRow("blank") << "about:blank" << false;
    // An empty URL has no origin and is never trusted.
    QTest::newRow("empty") << "" << false;
}

void TestQCefView::trustedOrigins()
{
    QFETCH(QString, url);
    QFETCH(bool, trusted);
    // The context's check is tested directly, with no view involved.
    QCOMPARE(m_context->isTrustedOrigin(QUrl(url)), trusted);
}

void TestQCefView::bridgeCallsPassOnlyFromTrustedPages()
{
    QCefView view(QStringLiteral("https://app.example.test/"), nullptr);
    // of() gives the scripted engine attached to this view, so the test can drive its events.
    FakeCefViewBackend *engine = FakeCefViewBackend::of(&view);
    QSignalSpy calls(&view, &QCefView::invokeMethod);

    // Trust follows the page the last finished load shows, not the URL the view was created with.
    engine->finishLoad(QUrl(QStringLiteral("https://app.example.test/download2/#/index")));
    QVERIFY(view.isShowingTrustedOrigin());
    const QString text = QStringLiteral("{\"key\":\"to-page\",\"value\":4}");
    // From a trusted page, one call yields exactly one invokeMethod carrying browser id,
    // main-frame id, the raw message text and the argument list.
    engine->callBridge(text, {1, QStringLiteral("two")});
    QCOMPARE(calls.count(), 1);
    QCOMPARE(calls.first().at(0).toInt(), view.browserId());
    QCOMPARE(calls.first().at(1).toLongLong(), QCefView::MainFrameID);
    QCOMPARE(calls.first().at(2).toString(), text);
    QCOMPARE(calls.first().at(3).toList(), (QVariantList{1, QStringLiteral("two")}));

    // The same view after a link took it to another site: logged by key, never with the value.
    engine->finishLoad(QUrl(QStringLiteral("https://evil.test/page")));
    QVERIFY(!view.isShowingTrustedOrigin());
    // ignoreMessage both expects and hides the warning, and the test fails if it never comes; the
    // "$" makes sure nothing, such as the value, follows the origin.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("key: save-info origin: https://evil.test$")));
    engine->callBridge(QStringLiteral("{\"key\":\"save-info\",\"value\":\"token-123\"}"));
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("key: \\(not a message object\\)")));
    // Text that is not a JSON object is refused as well, and logged with a placeholder key.
    engine->callBridge(QStringLiteral("not json"));
    // Still one: neither call from the untrusted page was passed on.
    QCOMPARE(calls.count(), 1);
}

void TestQCefView::bridgeCallsWithoutContextAreDropped()
{
    QCefView view(QString(), nullptr);
    FakeCefViewBackend *engine = FakeCefViewBackend::of(&view);
    engine->finishLoad(QUrl(QStringLiteral("https://app.example.test/")));
    QSignalSpy calls(&view, &QCefView::invokeMethod);
    // The view already shows a trusted origin, so only the missing context can explain the dropped
    // call.
    delete m_context;
    m_context = nullptr;
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("key: early")));
    engine->callBridge(QStringLiteral("{\"key\":\"early\"}"));
    QCOMPARE(calls.count(), 0);
    // Rerunning initTestCase rebuilds the context with the same trusted origins, which later tests
    // depend on.
    initTestCase();
}

void TestQCefView::loadEventsMapToViewSignals()
{
    QCefView view(QString(), nullptr);
    FakeCefViewBackend *engine = FakeCefViewBackend::of(&view);
    QSignalSpy starts(&view, &QCefView::loadStart);
    QSignalSpy ends(&view, &QCefView::loadEnd);
    QSignalSpy errors(&view, &QCefView::loadError);
    QSignalSpy states(&view, &QCefView::loadingStateChanged);
    QSignalSpy progress(&view, &QCefView::loadingProgressChanged);
    QSignalSpy addresses(&view, &QCefView::addressChanged);
    QSignalSpy icons(&view, &QCefView::faviconURLChanged);
    QSignalSpy status(&view, &QCefView::statusMessage);
    QSignalSpy console(&view, &QCefView::consoleMessage);
    QSignalSpy fullscreen(&view, &QCefView::fullscreenModeChanged);

    // The second argument marks the load as successful; the failed load below passes false.
    engine->finishLoad(QUrl(QStringLiteral("https://a.example.test/")), true);
    QCOMPARE(starts.count(), 1);
    QCOMPARE(starts.first().at(2).toBool(), true);
    QCOMPARE(ends.count(), 1);
    QCOMPARE(ends.first().at(1).toLongLong(), QCefView::MainFrameID);
    QCOMPARE(errors.count(), 0);
    // Progress ends at 1.0 once the load is done.
    QCOMPARE(progress.last().at(0).toDouble(), 1.0);
    QCOMPARE(addresses.last().at(1).toString(), QStringLiteral("https://a.example.test/"));
    // The loading state goes true at the start and false at the end.
    QCOMPARE(states.first().at(1).toBool(), true);
    QCOMPARE(states.last().at(1).toBool(), false);

    // A failed load reports its error before its end.
    QSignalSpy order(&view, &QCefView::loadError);
    // Runs while loadEnd is emitted and checks that loadError had already fired by then.
    connect(&view, &QCefView::loadEnd, this, [&order] { QCOMPARE(order.count(), 1); });
    engine->finishLoad(QUrl(QStringLiteral("https://b.example.test/")), false);
    QCOMPARE(errors.count(), 1);
    QCOMPARE(errors.first().at(5).toString(), QStringLiteral("https://b.example.test/"));
    QCOMPARE(ends.count(), 2);
    // Disconnects the lambda, which holds the local spy by reference, so it does not run after
    // this check.
    disconnect(&view, &QCefView::loadEnd, this, nullptr);
    QVERIFY(states.last().at(2).toBool());

    // An empty icon URL emits nothing, so only the second call counts.
    engine->emitIconUrlChanged(QUrl());
    engine->emitIconUrlChanged(QUrl(QStringLiteral("https://b.example.test/favicon.ico")));
    QCOMPARE(icons.count(), 1);
    QCOMPARE(icons.first().at(0).toStringList(), QStringList{QStringLiteral("https://b.example.test/favicon.ico")});
    engine->emitLinkHovered(QStringLiteral("https://b.example.test/next"));
    QCOMPARE(status.first().at(0).toString(), QStringLiteral("https://b.example.test/next"));
    engine->emitConsoleMessage(QStringLiteral("hello"), 2);
    QCOMPARE(console.first().at(0).toString(), QStringLiteral("hello"));
    QCOMPARE(console.first().at(1).toInt(), 2);
    engine->requestFullScreen(true);
    QCOMPARE(fullscreen.first().at(0).toBool(), true);
}

void TestQCefView::navigationAndScripts()
{
    QCefView view(QString(), nullptr);
    FakeCefViewBackend *engine = FakeCefViewBackend::of(&view);
    // An empty URL is refused, and no load reaches the engine.
    QVERIFY(!view.navigateToUrl(QString()));
    QVERIFY(engine->loads().isEmpty());
    QVERIFY(view.navigateToUrl(QStringLiteral("https://a.example.test/x")));
    QCOMPARE(engine->loads().last(), QUrl(QStringLiteral("https://a.example.test/x")));

    // Two URL changes make a history of two entries; after going back to the first, forward
    // becomes possible.
    engine->emitUrlChanged(QUrl(QStringLiteral("https://a.example.test/1")));
    engine->emitUrlChanged(QUrl(QStringLiteral("https://a.example.test/2")));
    QVERIFY(view.browserCanGoBack());
    QVERIFY(!view.browserCanGoForward());
    view.browserGoBack();
    QCOMPARE(view.currentUrl(), QUrl(QStringLiteral("https://a.example.test/1")));
    QVERIFY(view.browserCanGoForward());
    // A reload is passed on to the engine exactly once.
    view.browserReload();
    QCOMPARE(engine->reloads(), 1);

    QSignalSpy results(&view, &QCefView::reportJavascriptResult);
    // Scripts may run only in the main frame; frame 7 is refused.
    QVERIFY(!view.executeJavascriptWithResult(7, QStringLiteral("1"), QString(), QStringLiteral("sub-frame")));
    // An empty script is refused as well.
    QVERIFY(!view.executeJavascriptWithResult(QCefView::MainFrameID, QString(), QString(), QStringLiteral("empty")));
    engine->setScriptResult(QStringLiteral("done"));
    QVERIFY(view.executeJavascriptWithResult(QCefView::MainFrameID, QStringLiteral("go()"), QString(), "ctx"));
    // The result arrives later: nothing right after the call, and then wait() runs the event loop
    // until it comes.
    QCOMPARE(results.count(), 0);
    QVERIFY(results.wait());
    QCOMPARE(results.first().at(2).toString(), QStringLiteral("ctx"));
    QCOMPARE(results.first().at(3).toString(), QStringLiteral("done"));
    // Only the accepted script reached the engine.
    QCOMPARE(engine->scripts(), QStringList{QStringLiteral("go()")});

    QObject scrolled;
    // The name and the object are passed to the engine as one pair.
    view.addChannelObject(QStringLiteral("qtObject"), &scrolled);
    QCOMPARE(engine->channelObjects().size(), 1);
    QCOMPARE(engine->channelObjects().first().first, QStringLiteral("qtObject"));
}

void TestQCefView::newWindowsGoThroughPopupHookFirst_data()
{
    // Each row pairs a window kind with the disposition it must map to; the "refused" row's -1 is
    // never compared.
    QTest::addColumn<int>("kind");
    QTest::addColumn<bool>("refuse");
    QTest::addColumn<int>("disposition");
    QTest::newRow("tab") << int(QCefViewBackend::WindowKind::ForegroundTab) << false
                         << int(CefDispositionNewForegroundTab);
    QTest::newRow("background tab") << int(QCefViewBackend::WindowKind::BackgroundTab) << false
                                    << int(CefDispositionNewBackgroundTab);
    QTest::newRow("window") << int(QCefViewBackend::WindowKind::Window) << false << int(CefDispositionNewWindow);
    QTest::newRow("popup") << int(QCefViewBackend::WindowKind::Popup) << false << int(CefDispositionNewPopup);
    QTest::newRow("refused") << int(QCefViewBackend::WindowKind::Popup) << true << -1;
}

void TestQCefView::newWindowsGoThroughPopupHookFirst()
{
    QFETCH(int, kind);
    QFETCH(bool, refuse);
    QFETCH(int, disposition);
    HookView view(QString(), nullptr);
    view.refusePopups = refuse;
    // Whatever the kind, the popup hook is called first.
    FakeCefViewBackend::of(&view)->requestNewWindow(
        QUrl(QStringLiteral("https://a.example.test/new")), QCefViewBackend::WindowKind(kind));
    QCOMPARE(view.popups, QStringList{QStringLiteral("https://a.example.test/new")});
    // A refusal stops there, and onNewBrowser is never called.
    if (refuse) {
        QVERIFY(view.browsers.isEmpty());
        return;
    }
    QCOMPARE(view.browsers, QStringList{QStringLiteral("https://a.example.test/new")});
    QCOMPARE(int(view.dispositions.first()), disposition);
}

void TestQCefView::closeRequestReachesHook()
{
    HookView view(QString(), nullptr);
    // A close request from the page reaches onRequestCloseFromWeb exactly once.
    FakeCefViewBackend::of(&view)->requestClose();
    QCOMPARE(view.closeRequests, 1);
}

void TestQCefView::unwantedDownloadIsRefused()
{
    QCefView view(QString(), nullptr);
    // A download offered to a plain view is cancelled once and never started.
    auto item = QSharedPointer<FakeCefDownloadItem>::create(1, QStringLiteral("x.bin"));
    FakeCefViewBackend::of(&view)->offerDownload(item);
    QCOMPARE(item->startCount(), 0);
    QCOMPARE(item->cancelCount(), 1);
}

QTEST_MAIN(TestQCefView)
#include "TestQCefView.moc"
