// The two web-page dialogs over a scripted browser engine: registration with the page bridge (only for the
// application's own pages), the X, page messages, load failures, resizing, dragging and how each dialog ends its
// view.

#include "config/InitSkin.h"
#include "dialogs/FullFrameWebview.h"
#include "dialogs/OpenFrameWebview.h"
#include "qcef/QCefConfig.h"
#include "qcef/QCefContext.h"
#include "support/FakeCefViewBackend.h"
#include "support/Screenshots.h"
#include "support/TestAppObjects.h"
#include "support/TestEnvironment.h"
#include "web/CefBridge.h"
#include "web/CefViewWidget.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

using TestSupport::FakeCefViewBackend;

namespace
{
// Scheme, host and default port match the origin that initMain puts in the environment, so the
// dialogs treat this address as the application's own page. outsideAddressGetsNoBridge changes one
// of those parts at a time.
const QString kAppPage = QStringLiteral("https://app.example.test/download2/#/popup");

// Sent with sendEvent, so the widget's handler has run when this returns and the result can be
// checked at once. The button is passed both as the event's button and as the held buttons, so a
// move reports it as still pressed.
void sendMouse(QWidget *widget, QEvent::Type type, const QPoint &local, Qt::MouseButton button)
{
    QMouseEvent event(type, local, widget->mapToGlobal(local), button, button, Qt::NoModifier);
    QCoreApplication::sendEvent(widget, &event);
}
} // namespace

// Slots run in declaration order and share the context, application objects and main widget that
// initTestCase creates and cleanupTestCase destroys.
class TestWebPageDialogs : public QObject
{
    Q_OBJECT

public:
    // QTEST_MAIN calls this before it builds the QApplication, so the origin is in the environment
    // before any object that reads it exists.
    static void initMain()
    {
        TestSupport::initTestEnvironment();
        qputenv("KORVANE_WEBAPP_ORIGIN", "https://app.example.test");
    }

private slots:
    void initTestCase();
    void cleanupTestCase();
    void fullWindowPageGetsTheBridge();
    void fullWindowPageMessages_data();
    void fullWindowPageMessages();
    void fullWindowFailedLoadCloses();
    void fullWindowGeometryAndDrag();
    void outsideAddressGetsNoBridge();
    void framedFirstPageStays();
    void framedCloseByXEndsTheView();
    void framedTransparentNeitherDragsNorShowsX();

private:
    std::unique_ptr<AppObjects> m_objects;
    QCefContext *m_context = nullptr;
    QWidget *m_main = nullptr;
};

void TestWebPageDialogs::initTestCase()
{
    m_objects = TestSupport::makeAppObjects(AppObjects::Stage::Data);
    QVERIFY(InitSkin());
    // The scripted backend is installed before the context is created and the engine is started.
    // It stays until cleanupTestCase removes it after the context is gone.
    FakeCefViewBackend::install();
    QCefConfig config;
    m_context = new QCefContext(qobject_cast<QApplication *>(qApp), 0, nullptr, &config);
    m_objects->startEngine();
    m_main = new QWidget;
    m_main->setGeometry(50, 50, 1100, 700);
    m_main->show();
}

void TestWebPageDialogs::cleanupTestCase()
{
    // Teardown runs in reverse order: the main widget goes first with any dialogs still parented
    // to it, then every bridge page is terminated, then the context, and the backend is removed
    // last.
    delete m_main;
    CefBridge::Instance()->terminationAll();
    delete m_context;
    FakeCefViewBackend::uninstall();
}

void TestWebPageDialogs::fullWindowPageGetsTheBridge()
{
    // Heap-allocated so the slot can destroy it part way through and check that its view leaves
    // the bridge.
    auto *owned = new FullFrameWebview(m_main);
    FullFrameWebview &dialog = *owned;
    dialog.loadUrl(kAppPage, true);
    CefViewWidget *view = dialog.view();
    QVERIFY(view);
    QCOMPARE(view->getCustomPageId(), int(PAGE_FULL_WINDOW_WEB));
    QVERIFY(view->getPageId() >= 0x10000004);
    QCOMPARE(CefBridge::Instance()->getAppPage(view->getPageId(), -1), view);
    // Application pages get clipboard access from script, a fully transparent background colour
    // and a windowless rate of 60 frames per second.
    const QCefSetting setting = FakeCefViewBackend::of(view)->setting();
    QVERIFY(setting.javascriptAccessClipboard());
    QCOMPARE(setting.backgroundColor().alpha(), 0);
    QCOMPARE(setting.windowlessFrameRate(), 60);

    // The page's own messages reach the bridge.
    QSignalSpy notified(CefBridge::Instance(), &CefBridge::webJsNotify);
    FakeCefViewBackend *engine = FakeCefViewBackend::of(view);
    // The load is finished first, then the page posts the hide-the-X message. It reaches the
    // dialog through the event loop, which is why the spy waits before the X is checked.
    engine->finishLoad(QUrl(kAppPage));
    engine->callBridge(QStringLiteral("{\"key\":\"hide-webview-close\",\"value\":\"\"}"));
    QVERIFY(notified.wait());
    QVERIFY(dialog.closeButton()->isHidden());

    // Destroying the dialog takes its view out of the bridge.
    const int pageId = view->getPageId();
    QPointer<CefViewWidget> guard(view);
    delete owned;
    // Unregistration is seen at once after the delete, while the view itself goes later, so only
    // its guard needs QTRY.
    QVERIFY(!CefBridge::Instance()->getAppPage(pageId, -1));
    QTRY_VERIFY(guard.isNull());
}

void TestWebPageDialogs::fullWindowPageMessages_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<bool>("closes");
    QTest::addColumn<bool>("hidesX");
    QTest::newRow("close") << QStringLiteral("main-full-page-close") << true << false;
    QTest::newRow("hide the X") << QStringLiteral("hide-webview-close") << false << true;
    // Keys are compared with case: the close key in mixed case neither closes the dialog nor hides
    // anything.
    QTest::newRow("close, other case") << QStringLiteral("Main-Full-Page-Close") << false << false;
    QTest::newRow("other key") << QStringLiteral("to-pop-page") << false << false;
}

void TestWebPageDialogs::fullWindowPageMessages()
{
    QFETCH(QString, key);
    QFETCH(bool, closes);
    QFETCH(bool, hidesX);
    FullFrameWebview dialog(m_main);
    dialog.loadUrl(kAppPage, true);
    dialog.show();
    QVERIFY(dialog.isVisible());
    QVERIFY(!dialog.closeButton()->isHidden());
    // Emitted straight on the bridge rather than by a page; the dialog acts on the key whatever
    // value comes with it, and the result is checked without waiting.
    emit CefBridge::Instance()->webJsNotify(key, QJsonValue(QStringLiteral("ignored")));
    QCOMPARE(!dialog.isVisible(), closes);
    QCOMPARE(dialog.closeButton()->isHidden(), hidesX);
}

void TestWebPageDialogs::fullWindowFailedLoadCloses()
{
    FullFrameWebview loaded(m_main);
    loaded.loadUrl(kAppPage, true);
    loaded.show();
    // A successful load keeps the dialog open and hides its X, a failed load hides the dialog, and
    // the X button hides it too.
    FakeCefViewBackend::of(loaded.view())->finishLoad(QUrl(kAppPage), true);
    QVERIFY(loaded.isVisible());
    QVERIFY(loaded.closeButton()->isHidden());

    FullFrameWebview failed(m_main);
    failed.loadUrl(kAppPage, true);
    failed.show();
    FakeCefViewBackend::of(failed.view())->finishLoad(QUrl(kAppPage), false);
    QVERIFY(!failed.isVisible());

    FullFrameWebview byX(m_main);
    byX.loadUrl(kAppPage, true);
    byX.show();
    byX.closeButton()->click();
    QVERIFY(!byX.isVisible());
}

void TestWebPageDialogs::fullWindowGeometryAndDrag()
{
    FullFrameWebview dialog(m_main);
    // False keeps the background opaque, which is what lets the drag below happen.
    dialog.loadUrl(kAppPage, false);
    dialog.setGeometry(0, 0, m_main->width(), m_main->height());
    dialog.show();
    QCOMPARE(dialog.parentWidget(), m_main);
    QVERIFY(!dialog.isWindow());
    // Resizing to a 900 by 640 rectangle moves the dialog onto it and lays out its children: the X
    // at 20,20, the web view over the whole area and the navigation bar across the full width.
    dialog.onMainWindowSizeChange(QRect(0, 0, 900, 640));
    QCOMPARE(dialog.geometry(), QRect(0, 0, 900, 640));
    QCOMPARE(dialog.closeButton()->pos(), QPoint(20, 20));
    QCOMPARE(dialog.findChild<QWidget *>(QStringLiteral("webView"))->geometry(), QRect(0, 0, 900, 640));
    QCOMPARE(dialog.findChild<QWidget *>(QStringLiteral("openFrameWebNav"))->width(), 900);
    TestSupport::saveScreenshot(m_main, QStringLiteral("dialogs-fullframewebview"));

    // Any mouse button drags while the background is not transparent.
    sendMouse(&dialog, QEvent::MouseButtonPress, QPoint(100, 100), Qt::RightButton);
    QVERIFY(dialog.isDragging());
    // The dialog starts at 0,0. Pressing at 100,100 and moving to 130,110 moves it by the
    // pointer's travel, 30 across and 10 down.
    sendMouse(&dialog, QEvent::MouseMove, QPoint(130, 110), Qt::RightButton);
    QCOMPARE(dialog.pos(), QPoint(30, 10));
    sendMouse(&dialog, QEvent::MouseButtonRelease, QPoint(130, 110), Qt::RightButton);
    QVERIFY(!dialog.isDragging());
}

void TestWebPageDialogs::outsideAddressGetsNoBridge()
{
    // Each address differs from the origin in one part: another host, the origin's host as the
    // start of a longer one, plain http, and a non-default port.
    for (const QString &address : {QStringLiteral("https://ads.example.net/offer"),
             QStringLiteral("https://app.example.test.evil.test/"),
             QStringLiteral("http://app.example.test/"),
             QStringLiteral("https://app.example.test:8443/")}) {
        FullFrameWebview dialog(m_main);
        dialog.loadUrl(address, true);
        CefViewWidget *view = dialog.view();
        QVERIFY(view);
        QVERIFY2(
            !CefBridge::Instance()->getAppPage(view->getPageId(), -1) || view->getPageId() == -1, qPrintable(address));
        // Outside pages get -1 as their page id, not merely an id the bridge lacks, and no
        // clipboard access, in both dialog kinds.
        QCOMPARE(view->getPageId(), -1);
        QVERIFY(!FakeCefViewBackend::of(view)->setting().javascriptAccessClipboard());

        OpenFrameWebview framed(nullptr, true);
        framed.loadUrl(address, false);
        QCOMPARE(framed.view()->getPageId(), -1);
        QVERIFY(!FakeCefViewBackend::of(framed.view())->setting().javascriptAccessClipboard());
    }
}

void TestWebPageDialogs::framedFirstPageStays()
{
    OpenFrameWebview dialog(m_main, false);
    // Taken out of the main widget, the framed dialog becomes a window of its own, which
    // qWaitForWindowExposed below needs.
    dialog.setParent(nullptr);
    dialog.loadUrl(kAppPage, false);
    CefViewWidget *view = dialog.view();
    QCOMPARE(view->getCustomPageId(), OpenFrameWebview::kCustomPageId);
    QCOMPARE(CefBridge::Instance()->getAppPage(view->getPageId(), -1), view);
    QVERIFY(FakeCefViewBackend::of(view)->setting().javascriptAccessClipboard());
    // An opaque load gives a grey border and a visible X.
    QVERIFY(dialog.styleSheet().contains(QStringLiteral("border-color: #cccccc")));
    QVERIFY(dialog.closeButton()->isVisibleTo(&dialog));

    // A second load, with another address and a transparent background, reuses the view without
    // loading anything. It only changes the look: the border style is cleared and the X hidden.
    dialog.loadUrl(QStringLiteral("https://app.example.test/other"), true);
    QCOMPARE(dialog.view(), view);
    QCOMPARE(FakeCefViewBackend::of(view)->loads().size(), 1);
    QCOMPARE(dialog.styleSheet(), QString());
    QVERIFY(!dialog.closeButton()->isVisibleTo(&dialog));

    dialog.loadUrl(kAppPage, false);
    dialog.resize(800, 500);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    // Back to opaque, the X sits at the window's top-left corner and the web view fills all 800 by
    // 500.
    QCOMPARE(dialog.closeButton()->pos(), QPoint(0, 0));
    QCOMPARE(dialog.findChild<QWidget *>(QStringLiteral("webView"))->geometry(), QRect(0, 0, 800, 500));
    TestSupport::saveScreenshot(&dialog, QStringLiteral("dialogs-openframewebview"));

    // Closed any way but its X, the window only hides and its view stays with the bridge.
    dialog.reject();
    QVERIFY(!dialog.isVisible());
    QCOMPARE(CefBridge::Instance()->getAppPage(view->getPageId(), -1), view);
}

void TestWebPageDialogs::framedCloseByXEndsTheView()
{
    OpenFrameWebview dialog(nullptr, true);
    dialog.loadUrl(kAppPage, false);
    dialog.show();
    QPointer<CefViewWidget> view = dialog.view();
    const int pageId = view->getPageId();
    // The X, unlike reject, drops the view: the dialog no longer returns it, it is gone from the
    // bridge under both its page id and the dialog's custom id, and it is deleted later.
    dialog.closeButton()->click();
    QVERIFY(!dialog.isVisible());
    QVERIFY(!dialog.view());
    QVERIFY(!CefBridge::Instance()->getAppPage(pageId, -1));
    QVERIFY(!CefBridge::Instance()->getAppPage(-1, OpenFrameWebview::kCustomPageId));
    QTRY_VERIFY(view.isNull());

    // A dialog destroyed with its view still registered unregisters it first.
    QPointer<CefViewWidget> kept;
    int keptId = -1;
    {
        OpenFrameWebview other(nullptr, false);
        other.loadUrl(kAppPage, false);
        kept = other.view();
        keptId = kept->getPageId();
    }
    QVERIFY(!CefBridge::Instance()->getAppPage(keptId, -1));
}

void TestWebPageDialogs::framedTransparentNeitherDragsNorShowsX()
{
    OpenFrameWebview dialog(nullptr, false);
    // True makes the background transparent, which hides the X and turns off dragging, so a
    // left-button press and move leave the window where it was.
    dialog.loadUrl(kAppPage, true);
    dialog.move(200, 200);
    dialog.show();
    QVERIFY(!dialog.closeButton()->isVisible());
    const QPoint before = dialog.pos();
    sendMouse(&dialog, QEvent::MouseButtonPress, QPoint(50, 50), Qt::LeftButton);
    sendMouse(&dialog, QEvent::MouseMove, QPoint(90, 90), Qt::LeftButton);
    QVERIFY(!dialog.isDragging());
    QCOMPARE(dialog.pos(), before);
}

QTEST_MAIN(TestWebPageDialogs)
#include "TestWebPageDialogs.moc"
