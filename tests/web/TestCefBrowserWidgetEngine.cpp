// The site browser over the real engine (Qt WebEngine, headless, pages from a loopback server): three sites in
// three tabs with their titles on the strip; closing the middle one takes its view out of the registry once the
// close has run its course.

#include "app/AppObjects.h"
#include "config/EditionSettings.h"
#include "config/InitSkin.h"
#include "data/SecretStore.h"
#include "qcef/QCefContext.h"
#include "support/HttpTestServer.h"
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

#include <QApplication>
#include <QFile>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTest>
#include <QUrl>

#include <memory>

using TestSupport::HttpRequest;
using TestSupport::HttpResponse;
using TestSupport::HttpTestServer;

class TestCefBrowserWidgetEngine : public QObject
{
    Q_OBJECT

public:
    static void initMain() { TestSupport::initTestEnvironment(); }

private slots:
    void initTestCase();
    void cleanupTestCase();
    void threeSitesCloseTheMiddleOne();

private:
    // The sites are the same loopback server under another host name, so that they are not the application's.
    QString siteUrl(const QString &path) const
    {
        QUrl url = m_server.url(path);
        url.setHost(QStringLiteral("localhost"));
        return url.toString();
    }

    std::unique_ptr<AppObjects> m_objects;
    QCefContext *m_context = nullptr;
    HttpTestServer m_server;
};

void TestCefBrowserWidgetEngine::initTestCase()
{
    QVERIFY(m_server.start());
    for (const char *name : {"one", "two", "three"}) {
        const QByteArray body = QByteArray("<html><head><title>Site ") + name
            + "</title></head><body style='background:#f0f6ff'><h1>Site " + name + "</h1></body></html>";
        m_server.route(QStringLiteral("/") + QString::fromLatin1(name), HttpResponse::text(body, "text/html"));
    }
    // The application's own pages (the first tab's home page) come from the same loopback server.
    m_server.setFallback([](const HttpRequest &) {
        return HttpResponse::text("<html><head><title>Home</title></head><body>home</body></html>", "text/html");
    });
    qputenv("KORVANE_WEBAPP_ORIGIN", m_server.url().adjusted(QUrl::RemovePath).toString().toUtf8());
    m_objects = TestSupport::makeAppObjects(AppObjects::Stage::Data);
    QVERIFY(InitSkin());
    // The edition's style sheet, as start-up applies it, so that the picture shows the real toolbar.
    QFile sheet(QStringLiteral(":/qss/vellumcrest_%1.qss").arg(EditionSettings::productKey()));
    QVERIFY(sheet.open(QIODevice::ReadOnly));
    qApp->setStyleSheet(QString::fromUtf8(sheet.readAll()));

    QCefConfig config;
    config.setBridgeObjectName(QStringLiteral("CefViewClient"));
    config.setCachePath(
        QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation) + QStringLiteral("/Cache"));
    m_context = new QCefContext(qobject_cast<QApplication *>(qApp), 0, nullptr, &config);
    m_objects->startEngine();
}

void TestCefBrowserWidgetEngine::cleanupTestCase()
{
    m_objects->stopEngine();
    delete m_context;
}

void TestCefBrowserWidgetEngine::threeSitesCloseTheMiddleOne()
{
    CefBridge *bridge = CefBridge::Instance();
    auto browser = std::make_unique<CefBrowserWidget>();
    browser->resize(1024, 680);
    browser->show();
    TabWidget *tabs = browser->tabWidget();

    // The first tab opens on the application's home page. It is let finish before the tab gets the first site:
    // on a busy machine a home page still on its way could otherwise arrive after the site and replace it.
    MultiCefBrowser *first = browser->currentWebWd();
    // The page's address carries the minute it was made in ("dt"): a busy machine may pass a minute between the
    // tab's address and this one, so the minute is left out of the comparison.
    const auto withoutMinute = [](const QString &url) {
        static const QRegularExpression minute(QStringLiteral("([?&])dt=[0-9]*"));
        return QUrl(QString(url).replace(minute, QStringLiteral("\\1dt="))).adjusted(QUrl::StripTrailingSlash);
    };
    const QUrl home = withoutMinute(CefBridge::getUrl(PAGE_HOME));
    QTRY_VERIFY_WITH_TIMEOUT(first->view()->isLoadFinished() && withoutMinute(first->view()->getUrl()) == home
            && tabs->head()->getHeaderBtn(0)->title() == QLatin1String("Home"),
        30000);

    // The first tab takes the first site; the two others open tabs of their own.
    first->loadUrl(siteUrl(QStringLiteral("/one")), false);
    browser->loadUrl(siteUrl(QStringLiteral("/two")), true);
    browser->loadUrl(siteUrl(QStringLiteral("/three")), true);
    QCOMPARE(tabs->count(), 3);

    QList<int> ids;
    for (int i = 0; i < 3; ++i) {
        auto *page = qobject_cast<MultiCefBrowser *>(tabs->getTabWidget(i));
        ids << page->pageId();
        QCOMPARE(bridge->getPage(page->pageId()), page->view());
    }
    const QStringList titles = {QStringLiteral("Site one"), QStringLiteral("Site two"), QStringLiteral("Site three")};
    for (int i = 0; i < 3; ++i) {
        QTRY_COMPARE_WITH_TIMEOUT(tabs->head()->getHeaderBtn(i)->title(), titles.at(i), 30000);
    }
    tabs->setCurrentTab(0);
    QCOMPARE(qobject_cast<MultiCefBrowser *>(tabs->getTabWidget(0)), first);
    QVERIFY(first->parseButton()->isVisible());
    TestSupport::saveScreenshot(browser.get(), QStringLiteral("web-site-browser"));

    auto *middle = qobject_cast<MultiCefBrowser *>(tabs->getTabWidget(1));
    QPointer<CefViewWidget> middleView = middle->view();
    QTest::mouseClick(tabs->head()->getHeaderBtn(1)->closeButton(), Qt::LeftButton);
    QCOMPARE(tabs->count(), 2);
    // Closed, the page goes blank first; the view and its entry stay until the close timer has run.
    QTRY_VERIFY_WITH_TIMEOUT(middleView.isNull() || middleView->getUrl() == QLatin1String("about:blank"), 30000);
    QVERIFY(middleView);
    QTRY_VERIFY_WITH_TIMEOUT(middleView.isNull(), 30000);
    QVERIFY(!bridge->getPage(ids.at(1)));
    QVERIFY(bridge->getPage(ids.at(0)));
    QVERIFY(bridge->getPage(ids.at(2)));
    QCOMPARE(tabs->head()->getHeaderBtn(1)->title(), titles.at(2));
}

QTEST_MAIN(TestCefBrowserWidgetEngine)
#include "TestCefBrowserWidgetEngine.moc"
