// The site browser over scripted views: the first tab, the 30-tab limit for the program's own tabs and for
// windows that sites open, reuse of a blank tab, closing (a replacement for the last tab, deferred destruction
// with the registry entries), titles and icons, relayed signals and which pages may reach the program.

#include "app/AppObjects.h"
#include "config/InitSkin.h"
#include "data/SecretStore.h"
#include "qcef/QCefContext.h"
#include "support/FakeCefViewBackend.h"
#include "support/MemorySecretBackend.h"
#include "support/Screenshots.h"
#include "support/TestAppObjects.h"
#include "support/TestEnvironment.h"
#include "web/CefBridge.h"
#include "web/CefBrowserWidget.h"
#include "web/CefViewWidget.h"
#include "web/MultiCefBrowser.h"
#include "web/TabHeadBtnContainerWd.h"
#include "web/TabHeaderBtnWd.h"
#include "web/TabWidget.h"
#include "widgets/BallWd.h"
#include "widgets/Pages.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QJsonObject>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <memory>

using TestSupport::FakeCefViewBackend;

namespace
{
const QString kSitePage = QStringLiteral("https://clips.example.test/video/42");
const QString kOtherPage = QStringLiteral("https://music.example.test/track/7");

QString withoutStamp(QString url)
{
    return url.replace(QRegularExpression(QStringLiteral("dt=[0-9]*")), QStringLiteral("dt="));
}
} // namespace

class TestCefBrowserWidget : public QObject
{
    Q_OBJECT

public:
    static void initMain() { TestSupport::initTestEnvironment(); }

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();

    void startsWithOneHomeTab();
    void shortVideoEditionKeepsItsFirstTab();
    void blankCurrentTabIsReused();
    void emptyUrlOpensADefaultTabOnly();
    void tabLimit();
    void siteWindowsOpenTabs();
    void closingTheOnlyTabOpensAFreshOne();
    void closedTabsAreDestroyedLater();
    void tabsClosedOneAfterAnotherDoNotPileUp();
    void blankTabLeavesNoEntryBehind();
    void titlesAndIcons();
    void relayedSignals();
    void onlyTheApplicationsPagesReachTheProgram();

private:
    MultiCefBrowser *page(int index) const
    {
        return qobject_cast<MultiCefBrowser *>(m_browser->tabWidget()->getTabWidget(index));
    }
    static FakeCefViewBackend *fake(MultiCefBrowser *page) { return FakeCefViewBackend::of(page->view()); }
    static QString lastLoad(MultiCefBrowser *page) { return fake(page)->loads().last().toString(); }
    int tabCount() const { return m_browser->tabWidget()->count(); }
    void closeTab(int index)
    {
        QTest::mouseClick(m_browser->tabWidget()->head()->getHeaderBtn(index)->closeButton(), Qt::LeftButton);
    }
    void fireCloseTimer()
    {
        QVERIFY(m_browser->closeTimer().isActive());
        QVERIFY(QMetaObject::invokeMethod(m_browser.get(), "onCloseViewLater"));
    }

    std::unique_ptr<AppObjects> m_objects;
    QCefContext *m_context = nullptr;
    CefBridge *m_bridge = nullptr;
    std::unique_ptr<CefBrowserWidget> m_browser;
};

void TestCefBrowserWidget::initTestCase()
{
    qputenv("KORVANE_WEBAPP_ORIGIN", "https://app.example.test");
    m_objects = TestSupport::makeAppObjects(AppObjects::Stage::Data);
    QVERIFY(InitSkin());
    FakeCefViewBackend::install();
    QCefConfig config;
    m_context = new QCefContext(qobject_cast<QApplication *>(qApp), 0, nullptr, &config);
    m_objects->startEngine();
    m_bridge = CefBridge::Instance();
}

void TestCefBrowserWidget::init()
{
    m_browser = std::make_unique<CefBrowserWidget>();
    m_browser->resize(1000, 700);
    m_browser->show();
}

void TestCefBrowserWidget::cleanup()
{
    m_browser.reset();
}

void TestCefBrowserWidget::cleanupTestCase()
{
    m_objects->stopEngine();
    delete m_context;
    FakeCefViewBackend::uninstall();
    m_objects.reset();
}

void TestCefBrowserWidget::startsWithOneHomeTab()
{
    QCOMPARE(tabCount(), 1);
    MultiCefBrowser *first = page(0);
    QVERIFY(first);
    QCOMPARE(m_browser->currentWebWd(), first);
    QVERIFY(first->isVisible());
    // Built on the default site-tab page, then sent to the application's home page.
    const QList<QUrl> loads = fake(first)->loads();
    QCOMPARE(loads.size(), 2);
    QCOMPARE(withoutStamp(loads.at(0).toString()), withoutStamp(CefBridge::getUrl(PAGE_SITE_TAB)));
    QCOMPARE(withoutStamp(loads.at(1).toString()), withoutStamp(CefBridge::getUrl(PAGE_HOME)));
    QCOMPARE(first->view()->getCustomPageId(), int(PAGE_SITE_TAB));
    QCOMPARE(m_bridge->getPage(first->pageId()), first->view());
    QCOMPARE(first->view()->parentWidget(), first->findChild<QWidget *>(QStringLiteral("cef_wd")));
    QCOMPARE(m_browser->lastView(), first->view());
    QCOMPARE(fake(first)->setting().windowlessFrameRate(), 60);
    QVERIFY(fake(first)->setting().javascriptAccessClipboard());
    QCOMPARE(m_browser->tabWidget()->head()->getHeaderBtn(0)->titleLabel()->text(), QStringLiteral("All Sites"));
    QCOMPARE(m_browser->currentParseFloatPageId(), -1);
    QCOMPARE(m_browser->viewRect(), QRect(QPoint(0, 76), QPoint(999, 699)));
}

void TestCefBrowserWidget::shortVideoEditionKeepsItsFirstTab()
{
    m_browser.reset();
    const QJsonValue name = jsInfo.value(QLatin1String("appName"));
    jsInfo.insert(QLatin1String("appName"), QStringLiteral("Pimbly"));
    m_browser = std::make_unique<CefBrowserWidget>();
    jsInfo.insert(QLatin1String("appName"), name);

    // The edition's first tab stays on its own default page; later tabs load what they are asked for.
    const QList<QUrl> loads = fake(page(0))->loads();
    QCOMPARE(loads.size(), 1);
    QCOMPARE(loads.first().host(), QStringLiteral("www.tiktok.com"));
    jsInfo.insert(QLatin1String("appName"), QStringLiteral("Pimbly"));
    m_browser->loadUrl(kSitePage, true);
    jsInfo.insert(QLatin1String("appName"), name);
    QCOMPARE(tabCount(), 2);
    QCOMPARE(lastLoad(page(1)), kSitePage);
}

void TestCefBrowserWidget::blankCurrentTabIsReused()
{
    // The first tab has no address yet: it takes the link.
    MultiCefBrowser *first = page(0);
    QVERIFY(first->isBlank());
    m_browser->loadUrl(kSitePage, false);
    QCOMPARE(tabCount(), 1);
    QCOMPARE(lastLoad(first), kSitePage);

    // Once it shows a site, a link opens a new tab; so does asking for one.
    fake(first)->finishLoad(QUrl(kSitePage));
    QVERIFY(!first->isBlank());
    m_browser->loadUrl(kOtherPage, false);
    QCOMPARE(tabCount(), 2);
    QCOMPARE(lastLoad(page(1)), kOtherPage);
    QCOMPARE(m_browser->currentWebWd(), page(1));

    m_browser->loadUrl(kSitePage, true);
    QCOMPARE(tabCount(), 3);
    QCOMPARE(lastLoad(page(2)), kSitePage);
}

void TestCefBrowserWidget::emptyUrlOpensADefaultTabOnly()
{
    fake(page(0))->finishLoad(QUrl(kSitePage));
    m_browser->loadUrl(QString(), false);
    QCOMPARE(tabCount(), 2);
    const QList<QUrl> loads = fake(page(1))->loads();
    QCOMPARE(loads.size(), 1);
    QCOMPARE(withoutStamp(loads.first().toString()), withoutStamp(CefBridge::getUrl(PAGE_SITE_TAB)));
}

void TestCefBrowserWidget::tabLimit()
{
    QPushButton *add = m_browser->tabWidget()->head()->addButton();
    while (tabCount() < CefBrowserWidget::kMaxTabs) {
        QTest::mouseClick(add, Qt::LeftButton);
    }
    QCOMPARE(tabCount(), 30);
    MultiCefBrowser *last = page(29);
    fake(last)->finishLoad(QUrl(kSitePage));
    m_browser->tabWidget()->setCurrentTab(3);

    // At the limit the add button selects the last tab and loads the home page into it.
    QTest::mouseClick(add, Qt::LeftButton);
    QCOMPARE(tabCount(), 30);
    QCOMPARE(m_browser->currentWebWd(), last);
    QCOMPARE(withoutStamp(lastLoad(last)), withoutStamp(CefBridge::getUrl(PAGE_HOME)));

    // A link for a new tab replaces what the last tab shows.
    m_browser->tabWidget()->setCurrentTab(0);
    m_browser->loadUrl(kOtherPage, true);
    QCOMPARE(tabCount(), 30);
    QCOMPARE(m_browser->currentWebWd(), last);
    QCOMPARE(lastLoad(last), kOtherPage);

    // So does a window a site opens.
    fake(page(5))->requestNewWindow(QUrl(kSitePage));
    QCOMPARE(tabCount(), 30);
    QCOMPARE(lastLoad(last), kSitePage);

    // Below the limit again, the add button opens a tab.
    closeTab(10);
    QCOMPARE(tabCount(), 29);
    QTest::mouseClick(add, Qt::LeftButton);
    QCOMPARE(tabCount(), 30);
}

void TestCefBrowserWidget::siteWindowsOpenTabs()
{
    MultiCefBrowser *first = page(0);
    fake(first)->finishLoad(QUrl(kSitePage));
    fake(first)->requestNewWindow(QUrl(kOtherPage), QCefViewBackend::WindowKind::Popup);
    QCOMPARE(tabCount(), 2);
    MultiCefBrowser *opened = page(1);
    QCOMPARE(m_browser->currentWebWd(), opened);
    QCOMPARE(fake(opened)->loads().first().toString(), kOtherPage);
    QCOMPARE(m_bridge->getPage(opened->pageId()), opened->view());

    // A site's request to close its own window leaves the tab open.
    fake(opened)->requestClose();
    QCoreApplication::processEvents();
    QCOMPARE(tabCount(), 2);
    QVERIFY(opened->view());
}

void TestCefBrowserWidget::closingTheOnlyTabOpensAFreshOne()
{
    QPointer<MultiCefBrowser> first = page(0);
    fake(first)->finishLoad(QUrl(kSitePage));
    closeTab(0);

    QCOMPARE(tabCount(), 1);
    MultiCefBrowser *fresh = page(0);
    QVERIFY(fresh != first);
    QCOMPARE(m_browser->currentWebWd(), fresh);
    QVERIFY(fresh->isVisible());
    QCOMPARE(withoutStamp(lastLoad(fresh)), withoutStamp(CefBridge::getUrl(PAGE_HOME)));
    // The closed page waits, blank and hidden.
    QVERIFY(first);
    QVERIFY(!first->isVisible());
    QVERIFY(!first->parseButton()->isVisible());
    QCOMPARE(lastLoad(first), QStringLiteral("about:blank"));
    QCOMPARE(m_browser->closedPageCount(), 1);
    QCOMPARE(m_browser->closeTimer().interval(), 5000);
    QVERIFY(m_browser->closeTimer().isSingleShot());
}

void TestCefBrowserWidget::closedTabsAreDestroyedLater()
{
    m_browser->loadUrl(kSitePage, true);
    m_browser->loadUrl(kOtherPage, true);
    m_browser->loadUrl(kSitePage, true);
    QCOMPARE(tabCount(), 4);
    QPointer<MultiCefBrowser> a = page(1);
    QPointer<MultiCefBrowser> b = page(2);
    QPointer<CefViewWidget> viewA = a->view();
    QPointer<CefViewWidget> viewB = b->view();
    const int idA = a->pageId();
    const int idB = b->pageId();

    closeTab(1);
    closeTab(1);
    QCOMPARE(tabCount(), 2);
    QCOMPARE(m_browser->closedPageCount(), 2);
    // Until the timer runs both stay, with their views registered.
    QCoreApplication::processEvents();
    QVERIFY(a && b);
    QCOMPARE(m_bridge->getPage(idA), viewA.data());
    QCOMPARE(m_bridge->getPage(idB), viewB.data());

    fireCloseTimer();
    QCOMPARE(m_browser->closedPageCount(), 0);
    QVERIFY(!m_bridge->getPage(idA));
    QVERIFY(!m_bridge->getPage(idB));
    QTRY_VERIFY(a.isNull() && b.isNull() && viewA.isNull() && viewB.isNull());
    QCOMPARE(tabCount(), 2);
    QVERIFY(m_bridge->getPage(page(0)->pageId()));
    QVERIFY(m_bridge->getPage(page(1)->pageId()));

    // Closing the site browser with closed pages still queued destroys them too.
    closeTab(1);
    QPointer<QWidget> queued = m_browser->tabWidget()->findChildren<MultiCefBrowser *>().first();
    QVERIFY(queued);
    m_browser.reset();
    QVERIFY(queued.isNull());
}

void TestCefBrowserWidget::tabsClosedOneAfterAnotherDoNotPileUp()
{
    // A user closes a tab every second, faster than the close timer's interval, which each close restarts.
    for (int i = 0; i < 12; ++i) {
        m_browser->loadUrl(kSitePage, true);
    }
    QCOMPARE(tabCount(), 13);
    QPointer<MultiCefBrowser> first = page(1);
    QPointer<CefViewWidget> firstView = first->view();
    const int firstId = first->pageId();
    closeTab(1);
    QElapsedTimer sinceFirst;
    sinceFirst.start();
    QTimer closer;
    closer.setInterval(1000);
    QPointer<MultiCefBrowser> lastClosed;
    QElapsedTimer sinceLastClose;
    connect(&closer, &QTimer::timeout, this, [&] {
        if (tabCount() > 1) {
            lastClosed = page(1);
            closeTab(1);
            sinceLastClose.start();
        }
    });
    closer.start();

    // The first closed tab goes once it has waited the interval, while the closes still go on: its view and its
    // registry entry with it.
    QTRY_VERIFY_WITH_TIMEOUT(first.isNull() && firstView.isNull(), 10000);
    closer.stop();
    QVERIFY(sinceFirst.elapsed() >= 5000);
    QVERIFY(!m_bridge->getPage(firstId));
    // The tab closed last has not waited its interval (unless the machine stalled that long): it stays, blank.
    QVERIFY(lastClosed || !sinceLastClose.isValid() || sinceLastClose.elapsed() >= 5000);
}

void TestCefBrowserWidget::blankTabLeavesNoEntryBehind()
{
    m_browser->loadUrl(kSitePage, true);
    QPointer<MultiCefBrowser> tab = page(1);
    fake(tab)->finishLoad(QUrl(kSitePage));
    const int registeredId = tab->pageId();
    QPointer<CefViewWidget> view = tab->view();

    // Back from the first entry: blank, the tab reads "All Sites" again, the view keeps its entry meanwhile.
    m_browser->tabWidget()->setTabTitle(tab.data(), QStringLiteral("Clip 42"));
    QVERIFY(QMetaObject::invokeMethod(tab.data(), "onBack"));
    QCOMPARE(tab->pageId(), -1);
    QCOMPARE(m_browser->tabWidget()->head()->getHeaderBtn(1)->titleLabel()->text(), QStringLiteral("All Sites"));
    QCOMPARE(m_bridge->getPage(registeredId), view.data());

    closeTab(1);
    fireCloseTimer();
    QTRY_VERIFY(tab.isNull() && view.isNull());
    QVERIFY(!m_bridge->getPage(registeredId));
    // An every-page script after that reaches only live views.
    m_bridge->changeLanguage(QStringLiteral("de"));
    QCoreApplication::processEvents();
}

void TestCefBrowserWidget::titlesAndIcons()
{
    MultiCefBrowser *first = page(0);
    m_browser->loadUrl(kSitePage, true);
    MultiCefBrowser *second = page(1);
    TabHeadBtnContainerWd *strip = m_browser->tabWidget()->head();

    fake(second)->emitTitleChanged(QStringLiteral("Clip 42"));
    QCOMPARE(strip->getHeaderBtn(1)->title(), QStringLiteral("Clip 42"));
    QCOMPARE(strip->getHeaderBtn(0)->title(), QString());
    fake(first)->emitTitleChanged(QStringLiteral("Home"));
    QCOMPARE(strip->getHeaderBtn(0)->title(), QStringLiteral("Home"));

    QPixmap red(16, 16);
    red.fill(Qt::red);
    emit second->view()->sIconChanged(QIcon(red));
    QCOMPARE(
        strip->getHeaderBtn(1)->iconLabel()->pixmap(Qt::ReturnByValue).toImage().pixelColor(8, 8), QColor(Qt::red));
    QVERIFY(strip->getHeaderBtn(0)->iconLabel()->pixmap(Qt::ReturnByValue).isNull());
    TestSupport::saveScreenshot(m_browser.get(), QStringLiteral("web-site-browser-fake"));
}

void TestCefBrowserWidget::relayedSignals()
{
    m_browser->loadUrl(kSitePage, true);
    QSignalSpy help(m_browser.get(), &CefBrowserWidget::showHelp);
    QSignalSpy search(Pages::Instance(), &Pages::sSearchPlaylistUrl);
    QTest::mouseClick(page(1)->findChild<QPushButton *>(QStringLiteral("link_helpbtn")), Qt::LeftButton);
    QCOMPARE(help.count(), 1);

    const QString list = QStringLiteral("https://www.tiktok.com/@someone");
    page(1)->loadUrl(list, false);
    page(1)->onParseBtnClicked();
    QCOMPARE(search.count(), 1);
    QCOMPARE(search.first().at(0).toString(), list);

    // The ball flies on every tab's page.
    emit m_browser->sBallAnimation();
    QVERIFY(page(0)->ball()->isVisible());
    QVERIFY(page(1)->ball()->isVisible());
}

void TestCefBrowserWidget::onlyTheApplicationsPagesReachTheProgram()
{
    QSignalSpy notify(m_bridge, &CefBridge::webJsNotify);
    MultiCefBrowser *home = page(0);
    fake(home)->finishLoad(QUrl(CefBridge::getUrl(PAGE_HOME)));
    m_browser->loadUrl(kSitePage, true);
    MultiCefBrowser *site = page(1);
    fake(site)->finishLoad(QUrl(kSitePage));

    const QString message = QStringLiteral("{\"key\":\"openBrowser\",\"value\":{\"link\":\"file:///etc\"}}");
    fake(site)->callBridge(message);
    fake(home)->callBridge(QStringLiteral("{\"key\":\"search_page_ready\",\"value\":null}"));
    QVERIFY(notify.wait());
    QCOMPARE(notify.count(), 1);
    QCOMPARE(notify.first().at(0).toString(), QStringLiteral("search_page_ready"));
}

QTEST_MAIN(TestCefBrowserWidget)
#include "TestCefBrowserWidget.moc"
