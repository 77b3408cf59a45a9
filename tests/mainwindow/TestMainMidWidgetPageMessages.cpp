// Page messages reaching the real middle area through the page bridge: page switches, the site browser, searches
// from a page, and a message from a site tab on a foreign origin that changes nothing.

#include "../dialogs/DialogTestUtil.h"
#include "config/InitSkin.h"
#include "dialogs/OpenFrameWebview.h"
#include "engine/Brelvox.h"
#include "mainwindow/MainMidWidget.h"
#include "mainwindow/MainWindow.h"
#include "qcef/QCefContext.h"
#include "support/FakeCefViewBackend.h"
#include "support/TestEnvironment.h"
#include "web/CefBridge.h"
#include "web/CefBrowserWidget.h"
#include "web/CefViewWidget.h"

#include <QApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QSignalSpy>
#include <QTest>

#include <memory>

using TestSupport::FakeCefViewBackend;

class TestMainMidWidgetPageMessages : public QObject
{
    Q_OBJECT

public:
    static void initMain() { TestSupport::initTestEnvironment(); }

private slots:
    void initTestCase();
    void cleanupTestCase();

    void messagesSwitchPages();
    void openBrowserLoadsInTheSiteBrowser();
    void searchFromAPage();
    void siteTabMessagesChangeNothing();

private:
    // Sends a message as the application's own page would and waits until the bridge delivered it.
    void send(const QString &key, const QJsonValue &value);
    bool visible(const char *page) const
    {
        const QWidget *widget = m_mid->findChild<QWidget *>(QLatin1String(page));
        return widget && widget->isVisibleTo(m_mid);
    }

    std::unique_ptr<AppObjects> m_objects;
    QCefContext *m_context = nullptr;
    MainWindow *m_mainWindow = nullptr;
    MainMidWidget *m_mid = nullptr;
};

void TestMainMidWidgetPageMessages::initTestCase()
{
    qputenv("KORVANE_WEBAPP_ORIGIN", "https://app.example.test");
    qputenv("BRELVOX_EXTRACTOR", "");
    m_objects = DialogTest::makeAppObjects();
    QVERIFY(InitSkin());
    FakeCefViewBackend::install();
    QCefConfig config;
    m_context = new QCefContext(qobject_cast<QApplication *>(qApp), 0, nullptr, &config);
    m_objects->startEngine();
    m_mainWindow = new MainWindow;
    m_mainWindow->setGeometry(40, 40, 1100, 700);
    m_mid = new MainMidWidget(m_mainWindow);
    m_mid->setGeometry(0, 48, 1100, 652);
    m_mainWindow->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_mainWindow));
}

void TestMainMidWidgetPageMessages::cleanupTestCase()
{
    delete m_mainWindow;
    Brelvox::Instance()->TerminationAll();
    m_objects->stopEngine();
    delete m_context;
    FakeCefViewBackend::uninstall();
    m_objects.reset();
}

void TestMainMidWidgetPageMessages::send(const QString &key, const QJsonValue &value)
{
    QSignalSpy delivered(CefBridge::Instance(), &CefBridge::webJsNotify);
    const QJsonObject message{{QStringLiteral("key"), key}, {QStringLiteral("value"), value}};
    CefBridge::Instance()->notifyWebView(QString::fromUtf8(QJsonDocument(message).toJson(QJsonDocument::Compact)));
    QVERIFY(delivered.wait());
}

void TestMainMidWidgetPageMessages::messagesSwitchPages()
{
    send(QStringLiteral("to-sites"), QJsonValue());
    QVERIFY(visible("mid_siteswd"));
    QCOMPARE(CefBridge::Instance()->currentPageCode(), int(PAGE_SITES_BROWSER));
    QCOMPARE(m_mid->pageHistory().constLast(), int(PAGE_SITES_BROWSER));

    send(QStringLiteral("page-close"), QJsonValue());
    QVERIFY(visible("mid_home_page"));
    QCOMPARE(m_mid->pageHistory().constLast(), int(PAGE_HOME));

    // A non-empty search history hides every page.
    send(QStringLiteral("search-history"), QJsonArray{QStringLiteral("cats")});
    QVERIFY(!visible("mid_home_page"));
    QVERIFY(!visible("mid_siteswd"));
    send(QStringLiteral("to-sites"), QJsonValue());
}

void TestMainMidWidgetPageMessages::openBrowserLoadsInTheSiteBrowser()
{
    CefBrowserWidget *sites = m_mid->sitesBrowser();
    send(QStringLiteral("openBrowser"),
        QJsonObject{{QStringLiteral("link"), QStringLiteral("https://sites.example.test/watch")},
            {QStringLiteral("new_tab"), QStringLiteral("false")}});
    QVERIFY(visible("mid_siteswd"));
    QTRY_VERIFY(sites->lastView()
        && FakeCefViewBackend::of(sites->lastView())
               ->loads()
               .contains(QUrl(QStringLiteral("https://sites.example.test/watch"))));
}

void TestMainMidWidgetPageMessages::searchFromAPage()
{
    QSignalSpy shown(m_mid, &MainMidWidget::searchTextUpdate);
    send(QStringLiteral("to-search"), QJsonObject{{QStringLiteral("search"), QStringLiteral("  lofi beats ")}});
    QCOMPARE(shown.count(), 1);
    QCOMPARE(shown.at(0).at(0).toString(), QStringLiteral("lofi beats"));
}

void TestMainMidWidgetPageMessages::siteTabMessagesChangeNothing()
{
    send(QStringLiteral("to-sites"), QJsonValue());
    const QList<int> history = m_mid->pageHistory();
    QSignalSpy shown(m_mid, &MainMidWidget::searchTextUpdate);
    QCefSetting setting;
    auto *foreign = new CefViewWidget(QString(), &setting, PAGE_SITE_TAB);
    foreign->setPageId(CefBridge::Instance()->newWebSiteViewPage(false));
    FakeCefViewBackend::of(foreign)->setCurrentUrl(QUrl(QStringLiteral("https://sites.example.test/watch")));
    CefBridge::Instance()->addPage(foreign);
    connect(foreign, &CefViewWidget::sWebCall, CefBridge::Instance(), &CefBridge::onWebCall);
    FakeCefViewBackend::of(foreign)->callBridge(QStringLiteral("{\"key\":\"to-search\",\"value\":{\"search\":\"x\"}}"));
    FakeCefViewBackend::of(foreign)->callBridge(QStringLiteral("{\"key\":\"page-close\",\"value\":null}"));
    // A message of the application's own page comes after them through the same worker.
    send(QStringLiteral("user-name"), QJsonValue());
    QCOMPARE(shown.count(), 0);
    QCOMPARE(m_mid->pageHistory(), history);
    QVERIFY(visible("mid_siteswd"));
    delete foreign;
}

QTEST_MAIN(TestMainMidWidgetPageMessages)
#include "TestMainMidWidgetPageMessages.moc"
