// The browser view over a scripted engine: what each browser notification becomes.

#include "qcef/QCefContext.h"
#include "support/FakeCefViewBackend.h"
#include "support/HttpTestServer.h"
#include "support/TestAppObjects.h"
#include "support/TestEnvironment.h"
#include "web/CefViewWidget.h"
#include "web/DownloadManager.h"

#include <QApplication>
#include <QBuffer>
#include <QImage>
#include <QNetworkCookie>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>

using TestSupport::FakeCefDownloadItem;
using TestSupport::FakeCefViewBackend;
using TestSupport::HttpResponse;
using TestSupport::HttpTestServer;

// Each test builds a CefViewWidget, takes its scripted backend through FakeCefViewBackend::of, and
// feeds it notifications or emits the view's own signals directly. It then checks what the view
// emits in turn. A loopback HTTP server supplies favicons.
class TestCefViewWidget : public QObject
{
    Q_OBJECT

public:
    static void initMain() { TestSupport::initTestEnvironment(); }

private slots:
    void initTestCase();
    void cleanupTestCase();
    void constructionLoadsUrlAndKeepsIds();
    void loadNotifications();
    void failedLoadReportsFalse();
    void progressIsTruncatedPercent();
    void pageCallBecomesWebCall();
    void pageCallFromForeignOriginIsDropped();
    void resizeScriptOnlyAfterLoad();
    void loadEndAsksForCookies();
    void faviconFetch();
    void faviconIgnoredWhileBusyOrUnusable();
    void newWindowAndCloseRequests();
    void pageDownloadGoesToDownloadManager();

private:
    // A 4×4 red PNG made in memory; served as /icon.png, it decodes into a non-null icon.
    static QByteArray pngBytes();

    QCefContext *m_context = nullptr;
    HttpTestServer m_server;
    QCefSetting m_setting;

private:
    std::unique_ptr<AppObjects> m_objects;
};

QByteArray TestCefViewWidget::pngBytes()
{
    QImage image(4, 4, QImage::Format_ARGB32);
    image.fill(Qt::red);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

void TestCefViewWidget::initTestCase()
{
    m_objects = TestSupport::makeAppObjects();
    // Installed before any view exists, so every CefViewWidget built here gets the scripted
    // backend; it is uninstalled only after the context is deleted.
    FakeCefViewBackend::install();
    QCefConfig config;
    m_context = new QCefContext(qobject_cast<QApplication *>(qApp), 0, nullptr, &config);
    // Only pages from this origin may pass bridge calls on as sWebCall;
    // pageCallFromForeignOriginIsDropped depends on it.
    m_context->addTrustedOrigin(QUrl(QStringLiteral("https://app.example.test")));
    QVERIFY(m_server.start());
    m_server.route(QStringLiteral("/icon.png"), HttpResponse::text(pngBytes(), "image/png"));
    // Answers with not found, so a fetch of it ends in a null icon.
    m_server.route(QStringLiteral("/broken.png"), HttpResponse::notFound());
}

void TestCefViewWidget::cleanupTestCase()
{
    delete m_context;
    FakeCefViewBackend::uninstall();
    m_objects.reset();
}

void TestCefViewWidget::constructionLoadsUrlAndKeepsIds()
{
    // Set before construction and read back through the backend's setting, so the view hands it
    // on.
    m_setting.setJavascriptAccessClipboard(true);
    CefViewWidget view(QStringLiteral("https://app.example.test/home"), &m_setting, 0x8001);
    FakeCefViewBackend *engine = FakeCefViewBackend::of(&view);
    QVERIFY(engine);
    QCOMPARE(engine->loads(), QList<QUrl>{QUrl(QStringLiteral("https://app.example.test/home"))});
    QVERIFY(engine->setting().javascriptAccessClipboard());
    QCOMPARE(view.getCustomPageId(), 0x8001);
    // The page id stays -1 until setPageId is called; the custom id is kept as given.
    QCOMPARE(view.getPageId(), -1);
    view.setPageId(0x10000004);
    QCOMPARE(view.getPageId(), 0x10000004);

    // -1 as a custom id is also kept as is.
    CefViewWidget unlabelled(QStringLiteral("https://app.example.test/"), &m_setting, -1);
    QCOMPARE(unlabelled.getCustomPageId(), -1);
}

void TestCefViewWidget::loadNotifications()
{
    CefViewWidget view(QString(), &m_setting, 0x8000);
    FakeCefViewBackend *engine = FakeCefViewBackend::of(&view);
    QSignalSpy started(&view, &CefViewWidget::sLoadStarted);
    QSignalSpy finished(&view, &CefViewWidget::sLoadFinished);
    QSignalSpy urls(&view, &CefViewWidget::sUrlChanged);
    QSignalSpy titles(&view, &CefViewWidget::sTitleChanged);

    engine->emitLoadStarted();
    QCOMPARE(started.count(), 1);
    QVERIFY(!view.isLoadFinished());
    engine->emitUrlChanged(QUrl(QStringLiteral("https://site.example.test/a?b=1")));
    engine->emitTitleChanged(QStringLiteral("A page"));
    engine->emitLoadFinished(true);

    // isLoadFinished turns true only at the load's end, after the URL and title have been taken.
    QVERIFY(view.isLoadFinished());
    QCOMPARE(finished.count(), 1);
    QCOMPARE(finished.first().at(0).toBool(), true);
    QCOMPARE(urls.first().at(0).toUrl(), QUrl(QStringLiteral("https://site.example.test/a?b=1")));
    QCOMPARE(view.getUrl(), QStringLiteral("https://site.example.test/a?b=1"));
    QCOMPARE(titles.first().at(0).toString(), QStringLiteral("A page"));
    QCOMPARE(view.getTitle(), QStringLiteral("A page"));

    // The next load clears the flag until it ends.
    engine->emitLoadStarted();
    QVERIFY(!view.isLoadFinished());
}

void TestCefViewWidget::failedLoadReportsFalse()
{
    // A load that fails still ends in one sLoadFinished, carrying false.
    CefViewWidget view(QString(), &m_setting, 0x800000);
    FakeCefViewBackend *engine = FakeCefViewBackend::of(&view);
    QSignalSpy finished(&view, &CefViewWidget::sLoadFinished);
    engine->finishLoad(QUrl(QStringLiteral("https://unreachable.example.test/")), false);
    QCOMPARE(finished.count(), 1);
    QCOMPARE(finished.first().at(0).toBool(), false);

    // A later good load of the same view reports true again.
    engine->finishLoad(QUrl(QStringLiteral("https://app.example.test/")), true);
    QCOMPARE(finished.last().at(0).toBool(), true);

    // A frame inside the page finishing is not the page finishing.
    emit view.loadEnd(view.browserId(), 5, false, 200);
    // The count stays at 2, so a non-main frame's end emits nothing.
    QCOMPARE(finished.count(), 2);
}

void TestCefViewWidget::progressIsTruncatedPercent()
{
    CefViewWidget view(QString(), &m_setting, 1);
    QSignalSpy progress(&view, &CefViewWidget::sLoadProgress);
    emit view.loadingProgressChanged(0.999);
    emit view.loadingProgressChanged(0.5);
    FakeCefViewBackend::of(&view)->emitLoadProgress(37);
    QCOMPARE(progress.count(), 3);
    QCOMPARE(progress.at(0).at(0).toInt(), 99);
    QCOMPARE(progress.at(1).at(0).toInt(), 50);
    QCOMPARE(progress.at(2).at(0).toInt(), 37);
}

void TestCefViewWidget::pageCallBecomesWebCall()
{
    CefViewWidget view(QString(), &m_setting, 0x8001);
    view.setPageId(0x10000005);
    FakeCefViewBackend *engine = FakeCefViewBackend::of(&view);
    engine->finishLoad(QUrl(QStringLiteral("https://app.example.test/download2/#/index")));
    QSignalSpy calls(&view, &CefViewWidget::sWebCall);
    const QString message = QStringLiteral("{\"key\":\"home_page_ready\",\"value\":true}");
    // The extra bridge arguments are dropped; only the message goes on, with the custom id 0x8001
    // and the page id 0x10000005.
    engine->callBridge(message, {QStringLiteral("ignored")});
    QCOMPARE(calls.count(), 1);
    QCOMPARE(calls.first().at(0).toString(), message);
    QCOMPARE(calls.first().at(1).toInt(), 0x8001);
    QCOMPARE(calls.first().at(2).toInt(), 0x10000005);
}

void TestCefViewWidget::pageCallFromForeignOriginIsDropped()
{
    CefViewWidget view(QString(), &m_setting, 0x8000);
    FakeCefViewBackend *engine = FakeCefViewBackend::of(&view);
    QSignalSpy calls(&view, &CefViewWidget::sWebCall);
    // A site tab that navigated away from the application's page, and a look-alike host.
    engine->finishLoad(QUrl(QStringLiteral("https://site.example.test/")));
    // ignoreMessage both silences the warning naming the key and makes the test fail if it never
    // comes.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("key: open-outside-browser")));
    engine->callBridge(QStringLiteral("{\"key\":\"open-outside-browser\",\"value\":\"file:///etc/passwd\"}"));
    engine->finishLoad(QUrl(QStringLiteral("https://app.example.test.evil.test/")));
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("key: download")));
    engine->callBridge(QStringLiteral("{\"key\":\"download\",\"value\":{}}"));
    QCOMPARE(calls.count(), 0);

    // Back on the trusted origin, the same call now passes.
    engine->finishLoad(QUrl(QStringLiteral("https://app.example.test/download2/#/index")));
    engine->callBridge(QStringLiteral("{\"key\":\"download\",\"value\":{}}"));
    QCOMPARE(calls.count(), 1);
}

void TestCefViewWidget::resizeScriptOnlyAfterLoad()
{
    CefViewWidget view(QString(), &m_setting, 0x8001);
    FakeCefViewBackend *engine = FakeCefViewBackend::of(&view);
    view.resize(300, 200);
    view.show();
    view.resize(320, 220);
    // Before the first load ends, a resize runs no script, whether the view is shown or not.
    QCOMPARE(engine->scripts().size(), 0);

    engine->finishLoad(QUrl(QStringLiteral("https://app.example.test/")));
    view.resize(500, 400);
    QCOMPARE(engine->scripts().size(), 1);
    QVERIFY(engine->scripts().first().contains(QStringLiteral("customLoader")));
}

void TestCefViewWidget::loadEndAsksForCookies()
{
    CefViewWidget view(QString(), &m_setting, 0x8000);
    FakeCefViewBackend *engine = FakeCefViewBackend::of(&view);
    QNetworkCookie cookie("SID", "42");
    cookie.setDomain(QStringLiteral(".site.example.test"));
    m_context->cookieCache()->insert(cookie);

    // Reports of earlier views' loads are still queued; deliver them first.
    QCoreApplication::sendPostedEvents();
    QSignalSpy reported(m_context, &QCefContext::sGetUrlCookiesComplete);
    engine->finishLoad(QUrl(QStringLiteral("https://www.site.example.test/watch")));
    QVERIFY(reported.wait());
    QCOMPARE(reported.first().at(0).toString(), QStringLiteral("https://www.site.example.test/watch"));
    // The dotted cookie on site.example.test covers the www host.
    QCOMPARE(reported.first().at(1).toString(), QStringLiteral("SID=42"));
    // Cleared so later tests start with an empty cache.
    m_context->cookieCache()->clear();
}

void TestCefViewWidget::faviconFetch()
{
    CefViewWidget view(QString(), &m_setting, 0x8000);
    FakeCefViewBackend *engine = FakeCefViewBackend::of(&view);
    QSignalSpy icons(&view, &CefViewWidget::sIconChanged);

    engine->emitIconUrlChanged(m_server.url(QStringLiteral("/broken.png")));
    QVERIFY(icons.wait());
    // A failed fetch still emits sIconChanged, with a null icon.
    QVERIFY(icons.last().at(0).value<QIcon>().isNull());

    // A failed fetch does not stop later ones.
    engine->emitIconUrlChanged(m_server.url(QStringLiteral("/icon.png")));
    QVERIFY(icons.wait());
    QCOMPARE(icons.count(), 2);
    QVERIFY(!icons.last().at(0).value<QIcon>().isNull());
}

void TestCefViewWidget::faviconIgnoredWhileBusyOrUnusable()
{
    CefViewWidget view(QString(), &m_setting, 0x8000);
    QSignalSpy icons(&view, &CefViewWidget::sIconChanged);
    const int before = m_server.requestCount(QStringLiteral("/icon.png"));

    // An empty list and a file URL start no fetch; the second identical URL arrives while the
    // first fetch is on its way and is ignored.
    emit view.faviconURLChanged(QStringList());
    emit view.faviconURLChanged(QStringList{QStringLiteral("file:///etc/hostname")});
    emit view.faviconURLChanged(QStringList{m_server.url(QStringLiteral("/icon.png")).toString()});
    emit view.faviconURLChanged(QStringList{m_server.url(QStringLiteral("/icon.png")).toString()});
    QVERIFY(icons.wait());
    QCOMPARE(icons.count(), 1);
    // Exactly one request reached the server, so the repeated URL was not fetched.
    QCOMPARE(m_server.requestCount(QStringLiteral("/icon.png")), before + 1);

    // A view closed while its favicon is on the way is simply gone; nothing comes back into it.
    auto *closing = new CefViewWidget(QString(), &m_setting, 0x8000);
    emit closing->faviconURLChanged(QStringList{m_server.url(QStringLiteral("/icon.png")).toString()});
    delete closing;
    emit view.faviconURLChanged(QStringList{m_server.url(QStringLiteral("/icon.png")).toString()});
    QVERIFY(icons.wait());
    // Only the live view's fetch comes back; the deleted view's reply adds no signal here.
    QCOMPARE(icons.count(), 2);
}

void TestCefViewWidget::newWindowAndCloseRequests()
{
    CefViewWidget view(QString(), &m_setting, 0x8000);
    FakeCefViewBackend *engine = FakeCefViewBackend::of(&view);
    QSignalSpy browsers(&view, &CefViewWidget::sNewBrowser);
    QSignalSpy closes(&view, &CefViewWidget::sWindowCloseRequested);

    engine->requestNewWindow(
        QUrl(QStringLiteral("https://site.example.test/next")), QCefViewBackend::WindowKind::BackgroundTab);
    QCOMPARE(browsers.count(), 1);
    QCOMPARE(browsers.first().at(1).toString(), QStringLiteral("https://site.example.test/next"));
    // The backend's BackgroundTab kind becomes CefDispositionNewBackgroundTab, the fourth
    // argument; the URL is the second.
    QCOMPARE(browsers.first().at(3).value<CefWindowOpenDisposition>(), CefDispositionNewBackgroundTab);

    engine->requestClose();
    QCOMPARE(closes.count(), 1);
}

void TestCefViewWidget::pageDownloadGoesToDownloadManager()
{
    CefViewWidget view(QString(), &m_setting, 0x8000);
    FakeCefViewBackend *engine = FakeCefViewBackend::of(&view);
    auto item = QSharedPointer<FakeCefDownloadItem>::create(77, QStringLiteral("clip.mp4"));
    engine->offerDownload(item);
    // The offered item is started once, with a save dialog, and the manager keeps it under id 77
    // until it completes.
    QCOMPARE(item->startCount(), 1);
    QVERIFY(item->startShowedDialog());
    QVERIFY(DownloadManager::getInstance()->contains(77));

    item->setComplete(true);
    engine->updateDownload(item);
    // An update reporting the item complete removes it from the manager.
    QVERIFY(!DownloadManager::getInstance()->contains(77));
}

QTEST_MAIN(TestCefViewWidget)
#include "TestCefViewWidget.moc"
