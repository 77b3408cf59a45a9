// The page-message dispatcher: every key against a recording middle area and recording services, what reaches the
// application's pages (scripts, ready flags, language), the mail link, dialogs, and messages that must change
// nothing (refused links and languages, a page on a foreign origin).

#include "../dialogs/DialogTestUtil.h"
#include "accountui/ForgetpwdWindow.h"
#include "config/InitSkin.h"
#include "config/LinkTranslatorManage.h"
#include "config/StoragePath.h"
#include "data/Config.h"
#include "dialogs/DialogRunner.h"
#include "dialogs/OpenFrameWebview.h"
#include "mainwindow/HowToDownload10.h"
#include "mainwindow/PageMessageDispatcher.h"
#include "qcef/QCefContext.h"
#include "support/FakeCefViewBackend.h"
#include "support/Screenshots.h"
#include "support/TestEnvironment.h"
#include "web/CefBridge.h"
#include "web/CefViewWidget.h"
#include "web/WebFunctions.h"
#include "widgets/Pages.h"

#include <QApplication>
#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QPointer>
#include <QSignalSpy>
#include <QSysInfo>
#include <QTemporaryDir>
#include <QTest>
#include <QUrlQuery>

#include <memory>

using TestSupport::FakeCefViewBackend;

namespace
{
// Its origin matches the web application origin set in initTestCase, so messages from views on
// this address are accepted; kForeignPage is on another host.
const QUrl kAppPage(QStringLiteral("https://app.example.test/korv/download2/#/index"));
const QUrl kForeignPage(QStringLiteral("https://sites.example.test/watch"));

// Records what the messages ask of the middle area, one line a call.
class RecordingMidArea : public PageMessageDispatcher::MidArea
{
public:
    // Dialogs and guides the dispatcher opens are parented here, so the tests find them among this
    // widget's children.
    QWidget *pageMessageParent() override { return &widget; }
    // Each recorded line holds the call's arguments, with flags as 0 or 1; for example, switching
    // to page 256 without queueing is recorded as "switch 256 0".
    void switchToPage(int pageId, bool insertQueue) override
    {
        calls << QStringLiteral("switch %1 %2").arg(pageId).arg(int(insertQueue));
    }
    void goMidToPage(const QString &url, int customPageId) override
    {
        calls << QStringLiteral("goMid ") + url + QLatin1Char(' ') + QString::number(customPageId);
    }
    void siteBrowserLoadUrl(const QString &url, bool newTab) override
    {
        calls << QStringLiteral("browse ") + url + QLatin1Char(' ') + QString::number(int(newTab));
    }
    // Cleared by fullScreenOnlyWithTheSiteBrowser to show that fullscreen requests need the sites
    // page.
    bool isSitesPageVisible() const override { return sitesVisible; }
    void parseShowFullScreen(bool fullScreen) override
    {
        calls << QStringLiteral("fullscreen %1").arg(int(fullScreen));
    }
    // -1 means no floating parse page, which is the page number a detail-url parse gets while the
    // site browser is current.
    int currentParseFloatPageId() const override { return -1; }
    // frame is a QPointer, so once the framed window is deleted this returns null.
    OpenFrameWebview *openFrameWindow() const override { return frame; }
    void openFrame(const QString &url, bool backgroundTrans) override
    {
        calls << QStringLiteral("frame ") + url + QLatin1Char(' ') + QString::number(int(backgroundTrans));
    }
    QString pendingSearchText() const override { return pendingSearch; }
    void searchKeyword(const QString &text) override { calls << QStringLiteral("search ") + text; }
    void openHelpCenter() override { calls << QStringLiteral("helpCenter"); }

    QWidget widget;
    QStringList calls;
    bool sitesVisible = true;
    QString pendingSearch;
    QPointer<OpenFrameWebview> frame;
};

// Records engine calls, dialogs and desktop requests into the middle area's list, so one list shows their order.
class RecordingServices : public PageMessageDispatcher::Services
{
public:
    // Writes into the middle area's list, so service calls and middle-area calls appear in one
    // order.
    explicit RecordingServices(QStringList *calls)
        : m_calls(calls)
    {
    }
    void parseUtubedlUrl(const QString &url, int page, int downloadIndex) override
    {
        *m_calls << QStringLiteral("parse %1 %2 %3").arg(url, QString::number(page), QString::number(downloadIndex));
    }
    void download(const QJsonObject &request) override
    {
        *m_calls << QStringLiteral("download ")
                + QString::fromUtf8(QJsonDocument(request).toJson(QJsonDocument::Compact));
    }
    void batchDownload(const QJsonObject &request) override
    {
        *m_calls << QStringLiteral("batch ") + QString::fromUtf8(QJsonDocument(request).toJson(QJsonDocument::Compact));
    }
    void checkUpdate() override { *m_calls << QStringLiteral("checkUpdate"); }
    // Returns savePath, and an empty savePath stands for a cancelled dialog; the recorded line
    // joins caption, suggested name and filter with "|".
    QString getSaveFileName(QWidget *, const QString &caption, const QString &name, const QString &filter) override
    {
        *m_calls << QStringLiteral("saveDialog %1|%2|%3").arg(caption, name, filter);
        return savePath;
    }
    // Keeps the start folder for checking and returns folder; folder starts empty, which reads as
    // a cancelled dialog.
    QString getExistingDirectory(QWidget *, const QString &caption, const QString &start) override
    {
        *m_calls << QStringLiteral("folderDialog %1").arg(caption);
        startFolder = start;
        return folder;
    }
    void downloadFile(const QString &url, const QString &path) override
    {
        *m_calls << QStringLiteral("downloadFile ") + url + QLatin1Char(' ') + path;
    }
    // Recorded fully encoded, so the line can be compared character for character with
    // mailToLink's result.
    void openUrl(const QUrl &url) override { *m_calls << QStringLiteral("open ") + url.toString(QUrl::FullyEncoded); }
    // The country is fixed at "NZ", the value the mail tests expect at the end of the body.
    QString userCountry() const override { return QStringLiteral("NZ"); }

    QString savePath = QStringLiteral("/chosen/file.png");
    QString folder;
    QString startFolder;

private:
    QStringList *m_calls;
};

// The saved interface language ("en" is saved as nothing).
QString savedLanguage()
{
    const QString code = StoragePath::lan();
    return code.isEmpty() ? QStringLiteral("en") : code;
}

// Wraps the text in an array so that a bare number or quoted string parses in the same way as an
// object; empty text gives a null value, as for messages that carry no value.
QJsonValue parse(const QString &json)
{
    if (json.isEmpty()) {
        return QJsonValue();
    }
    return QJsonDocument::fromJson(QStringLiteral("[%1]").arg(json).toUtf8()).array().at(0);
}
} // namespace

class TestPageMessageDispatcher : public QObject
{
    Q_OBJECT

public:
    static void initMain() { TestSupport::initTestEnvironment(); }

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();

    void keyTable_data();
    void keyTable();
    void downloadIndexGoesWithLaterParses();
    void framedWindowMessages();
    void fullScreenOnlyWithTheSiteBrowser();
    void readyMessages();
    void sitesPageReadyActsInBothHandlers();
    void mailTo_data();
    void mailTo();
    void pageFrameOpensLater();
    void popPageOpensOneFullPage();
    void saveInfoCancelled();
    void locationsAnswerThePageThatAsked();
    void multiLanguage_data();
    void multiLanguage();
    void browsePageHeightOnlyForNumbers();
    void downloadGuideOverTheMiddleArea();
    void resetPassword();
    void foreignOriginChangesNothing();

private:
    CefViewWidget *makeView(int code, const QUrl &url);
    // Scripts the installed backend recorded as run in the given view, in order.
    static QStringList scriptsOf(CefViewWidget *view) { return FakeCefViewBackend::of(view)->scripts(); }

    std::unique_ptr<AppObjects> m_objects;
    QCefContext *m_context = nullptr;
    QCefSetting m_setting;
    // QPointers, so cleanup deletes only the views still alive; deleting a null pointer does
    // nothing.
    QList<QPointer<CefViewWidget>> m_views;
    std::unique_ptr<RecordingMidArea> m_mid;
    std::unique_ptr<RecordingServices> m_services;
    std::unique_ptr<PageMessageDispatcher> m_dispatcher;
};

void TestPageMessageDispatcher::initTestCase()
{
    // Set before the application objects and the engine are built; kAppPage's origin matches it
    // and kForeignPage's does not.
    qputenv("KORVANE_WEBAPP_ORIGIN", "https://app.example.test");
    m_objects = DialogTest::makeAppObjects();
    QVERIFY(InitSkin());
    // The backend is installed before the CEF context exists, so every view made afterwards uses
    // it and keeps a record of its scripts.
    FakeCefViewBackend::install();
    QCefConfig config;
    m_context = new QCefContext(qobject_cast<QApplication *>(qApp), 0, nullptr, &config);
    m_objects->startEngine();
    QVERIFY(CefBridge::Instance());
}

void TestPageMessageDispatcher::init()
{
    // The services write into the middle area's list and the dispatcher holds both, so cleanup
    // resets them in the reverse order.
    m_mid = std::make_unique<RecordingMidArea>();
    m_services = std::make_unique<RecordingServices>(&m_mid->calls);
    m_dispatcher = std::make_unique<PageMessageDispatcher>(m_mid.get(), m_services.get());
    // Each test starts with the home page as the current page; some tests then switch to the site
    // browser.
    CefBridge::Instance()->setShowCurrentPageHistory(PAGE_HOME, true);
    WebFunctions::setSearchPageReady(false);
    WebFunctions::setSitesPageReady(false);
    WebFunctions::setHomePageReady(false);
}

void TestPageMessageDispatcher::cleanup()
{
    m_dispatcher.reset();
    m_services.reset();
    m_mid.reset();
    for (const QPointer<CefViewWidget> &view : qAsConst(m_views)) {
        delete view.data();
    }
    m_views.clear();
    // Drops any dialog answers a test queued but did not use, so they cannot answer a dialog in a
    // later test.
    DialogRunner::clearAnswers();
}

void TestPageMessageDispatcher::cleanupTestCase()
{
    CefBridge::Instance()->terminationAll();
    delete m_context;
    FakeCefViewBackend::uninstall();
    m_objects.reset();
}

CefViewWidget *TestPageMessageDispatcher::makeView(int code, const QUrl &url)
{
    // Page ids come from the bridge; site tabs are registered as ordinary pages and every other
    // code as an application page.
    auto *view = new CefViewWidget(QString(), &m_setting, code);
    view->setPageId(CefBridge::Instance()->newWebSiteViewPage(false));
    // The current address decides the view's origin, which the bridge checks for messages coming
    // from the view.
    FakeCefViewBackend::of(view)->setCurrentUrl(url);
    if (code == PAGE_SITE_TAB) {
        CefBridge::Instance()->addPage(view);
    } else {
        CefBridge::Instance()->addAppPage(view);
    }
    m_views.append(view);
    return view;
}

void TestPageMessageDispatcher::keyTable_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("value");
    QTest::addColumn<bool>("known");
    QTest::addColumn<QStringList>("calls");

    const QString link = QStringLiteral("https://app.example.test/korv/page");
    // known is what midAreaMessage returns, and calls is everything recorded; a known key whose
    // value is refused still returns true and records nothing.
    QTest::newRow("search ready") << "search_page_ready"
                                  << "" << true << QStringList();
    QTest::newRow("sites ready") << "sites_page_ready"
                                 << "true" << true << QStringList();
    QTest::newRow("home ready") << "home_page_ready"
                                << "" << true << QStringList();
    // to-page switches to page 256 first and then loads the link there with custom page id -1.
    QTest::newRow("to-page") << "to-page" << QStringLiteral("{\"link\":\"%1\"}").arg(link) << true
                             << QStringList{"switch 256 0", "goMid " + link + " -1"};
    QTest::newRow("to-page empty link still switches") << "to-page"
                                                       << "{}" << true << QStringList{"switch 256 0", "goMid  -1"};
    // A file link is refused before any switch happens, so not even the page change is recorded.
    QTest::newRow("to-page file link refused") << "to-page"
                                               << "{\"link\":\"file:///etc/passwd\"}" << true << QStringList();
    QTest::newRow("openBrowser new tab") << "openBrowser"
                                         << "{\"link\":\"https://s.test/a\",\"new_tab\":\"true\"}" << true
                                         << QStringList{"switch 4 0", "browse https://s.test/a 1"};
    // Only the string "true" opens a new tab; a JSON true reads as false.
    QTest::newRow("openBrowser new_tab as boolean means false")
        << "openBrowser"
        << "{\"link\":\"https://s.test/a\",\"new_tab\":true}" << true
        << QStringList{"switch 4 0", "browse https://s.test/a 0"};
    QTest::newRow("openBrowser script link refused")
        << "openBrowser"
        << "{\"link\":\"javascript:alert(1)\",\"new_tab\":\"true\"}" << true << QStringList();
    // The address is percent-decoded before parsing, including the UTF-8 bytes; with no download
    // index given, the index is -1.
    QTest::newRow("detail-url decoded") << "detail-url"
                                        << "{\"url\":\"https://v.test/%E4%BD%A0?q=a%20b\"}" << true
                                        << QStringList{QStringLiteral("parse https://v.test/\u4F60?q=a b 1 -1")};
    // download-index only stores the index for later parses; see downloadIndexGoesWithLaterParses.
    QTest::newRow("download-index") << "download-index"
                                    << "{\"index\":3}" << true << QStringList();
    QTest::newRow("download") << "download"
                              << "{\"url\":\"https://v.test/a\"}" << true
                              << QStringList{"download {\"url\":\"https://v.test/a\"}"};
    QTest::newRow("batch-download") << "batch-download"
                                    << "{\"url\":[\"https://v.test/a\"]}" << true
                                    << QStringList{"batch {\"url\":[\"https://v.test/a\"]}"};
    // Without a framed window, page-close queues a switch to page 1.
    QTest::newRow("page-close without a framed window") << "page-close"
                                                        << "" << true << QStringList{"switch 1 1"};
    QTest::newRow("user-renovate") << "user-renovate"
                                   << "{\"close\":true}" << true << QStringList();
    QTest::newRow("progress-update") << "progress-update"
                                     << "{\"progress\":50}" << true << QStringList();
    QTest::newRow("user-name") << "user-name"
                               << "" << true << QStringList();
    QTest::newRow("page-fullscreen") << "page-fullscreen"
                                     << "" << true << QStringList();
    QTest::newRow("main-full-page-close") << "main-full-page-close"
                                          << "" << true << QStringList();
    QTest::newRow("is-first-tip1") << "is-first-tip1"
                                   << "" << true << QStringList();
    QTest::newRow("mail-to web link refused") << "mail-to"
                                              << "{\"link\":\"https://x.test/?body=a\"}" << true << QStringList();
    // Blanks are trimmed only at the ends; the double blank inside the text is kept, and keyTable
    // checks that searchTextUpdate fires for this key.
    QTest::newRow("to-search trimmed") << "to-search"
                                       << "{\"search\":\"  red  cats \"}" << true << QStringList{"search red  cats"};
    QTest::newRow("fullscreen") << "fullscreen"
                                << "" << true << QStringList{"fullscreen 1"};
    QTest::newRow("close") << "close"
                           << "" << true << QStringList{"fullscreen 0"};
    QTest::newRow("check-update") << "check-update"
                                  << "" << true << QStringList{"checkUpdate"};
    // page-frame opens nothing at once; see pageFrameOpensLater.
    QTest::newRow("page-frame waits") << "page-frame" << QStringLiteral("{\"url\":\"%1\"}").arg(link) << true
                                      << QStringList();
    QTest::newRow("search-history empty") << "search-history"
                                          << "[]" << true << QStringList();
    // A history with one entry switches to page 131072; an empty history does nothing.
    QTest::newRow("search-history one entry hides every page")
        << "search-history"
        << "[\"cats\"]" << true << QStringList{"switch 131072 0"};
    // The suggested name is the last path segment decoded and without the query, while the
    // download uses the address exactly as given.
    QTest::newRow("save-info") << "save-info"
                               << "{\"url\":\"https://img.test/p/cat%20x.png?s=1\"}" << true
                               << QStringList{"saveDialog Save File|cat x.png|Images (*.png *.jpg)",
                                      "downloadFile https://img.test/p/cat%20x.png?s=1 /chosen/file.png"};
    QTest::newRow("save-info local file refused") << "save-info"
                                                  << "{\"url\":\"file:///etc/passwd\"}" << true << QStringList();
    // Here the value is a bare JSON string, not an object; an object value is ignored, as two rows
    // below show.
    QTest::newRow("open-outside-browser")
        << "open-outside-browser"
        << "\"https://x.test/help\"" << true << QStringList{"open https://x.test/help"};
    QTest::newRow("open-outside-browser file refused") << "open-outside-browser"
                                                       << "\"file:///etc/passwd\"" << true << QStringList();
    QTest::newRow("open-outside-browser other program refused") << "open-outside-browser"
                                                                << "\"smb://host/share\"" << true << QStringList();
    QTest::newRow("open-outside-browser object ignored") << "open-outside-browser"
                                                         << "{\"link\":\"https://x.test\"}" << true << QStringList();
    // The folder dialog opens, but it returns nothing, so the location change goes no further.
    QTest::newRow("change-location cancelled") << "change-location"
                                               << "" << true << QStringList{"folderDialog Change file location"};
    QTest::newRow("download-location cancelled") << "download-location"
                                                 << "" << true << QStringList{"folderDialog Change file location"};
    QTest::newRow("to-sites") << "to-sites"
                              << "" << true << QStringList{"switch 4 1"};
    QTest::newRow("to-pop-page") << "to-pop-page" << QStringLiteral("{\"link\":\"%1\"}").arg(link) << true
                                 << QStringList();
    QTest::newRow("multi-language unknown") << "multi-language"
                                            << "{\"language\":\"xx\"}" << true << QStringList();
    QTest::newRow("browse-page-height") << "browse-page-height"
                                        << "{\"height\":900}" << true << QStringList();
    // Unknown keys return false; matching is case-sensitive, so "To-Sites" is unknown as well.
    QTest::newRow("unknown key") << "no-such-key"
                                 << "{}" << false << QStringList();
    QTest::newRow("key compared case-sensitively") << "To-Sites"
                                                   << "" << false << QStringList();
}

void TestPageMessageDispatcher::keyTable()
{
    QFETCH(QString, key);
    QFETCH(QString, value);
    QFETCH(bool, known);
    QFETCH(QStringList, calls);

    QSignalSpy update(m_dispatcher.get(), &PageMessageDispatcher::searchTextUpdate);
    // Each row starts from a fresh dispatcher and an empty record, made in init.
    QCOMPARE(m_dispatcher->midAreaMessage(key, parse(value)), known);
    QCOMPARE(m_mid->calls, calls);
    // Only to-search emits searchTextUpdate, once.
    QCOMPARE(update.count(), key == QLatin1String("to-search") ? 1 : 0);
}

void TestPageMessageDispatcher::downloadIndexGoesWithLaterParses()
{
    const QJsonValue detail = parse(QStringLiteral("{\"url\":\"https://v.test/a\"}"));
    // Before any download-index message the parse goes with index -1.
    m_dispatcher->midAreaMessage(QStringLiteral("detail-url"), detail);
    m_dispatcher->midAreaMessage(QStringLiteral("download-index"), parse(QStringLiteral("{\"index\":3}")));
    // A stored index is not used up: both later parses carry 3, on page 1.
    m_dispatcher->midAreaMessage(QStringLiteral("detail-url"), detail);
    m_dispatcher->midAreaMessage(QStringLiteral("detail-url"), detail);
    // In the site browser the parse goes with the floating panel's page (none here).
    CefBridge::Instance()->setShowCurrentPageHistory(PAGE_SITES_BROWSER, true);
    m_dispatcher->midAreaMessage(QStringLiteral("detail-url"), detail);
    // A missing index reads as 0.
    m_dispatcher->midAreaMessage(QStringLiteral("download-index"), parse(QStringLiteral("{}")));
    m_dispatcher->midAreaMessage(QStringLiteral("detail-url"), detail);
    // The five lines trace the cases in order: no index yet, the stored 3 twice, page -1 in the
    // site browser, and 0 once the index is missing.
    QCOMPARE(m_mid->calls,
        (QStringList{"parse https://v.test/a 1 -1",
            "parse https://v.test/a 1 3",
            "parse https://v.test/a 1 3",
            "parse https://v.test/a -1 3",
            "parse https://v.test/a -1 0"}));
}

void TestPageMessageDispatcher::framedWindowMessages()
{
    m_mid->widget.resize(800, 600);
    m_mid->widget.show();
    // The framed window is parented to the middle area's widget and reached by the dispatcher
    // through openFrameWindow.
    auto *frame = new OpenFrameWebview(&m_mid->widget, false);
    frame->loadUrl(QStringLiteral("https://app.example.test/korv/frame"), false);
    m_mid->frame = frame;
    frame->show();
    QVERIFY(frame->isVisible());

    // While a framed window is up, "page-close" does not take the user away from the page below it.
    m_dispatcher->midAreaMessage(QStringLiteral("page-close"), QJsonValue());
    QVERIFY(m_mid->calls.isEmpty());
    // Only a boolean true "close" closes it.
    m_dispatcher->midAreaMessage(QStringLiteral("user-renovate"), parse(QStringLiteral("{\"close\":\"true\"}")));
    m_dispatcher->midAreaMessage(QStringLiteral("user-renovate"), parse(QStringLiteral("{}")));
    QVERIFY(frame->isVisible());
    m_dispatcher->midAreaMessage(QStringLiteral("user-renovate"), parse(QStringLiteral("{\"close\":true}")));
    QVERIFY(!frame->isVisible());
    // Closing also gives up the frame's web view.
    QVERIFY(!frame->view());

    // Closed, "page-close" goes back home.
    m_dispatcher->midAreaMessage(QStringLiteral("page-close"), QJsonValue());
    QCOMPARE(m_mid->calls, QStringList{"switch 1 1"});
    // Deleting the frame clears the middle area's QPointer to it.
    delete frame;
}

void TestPageMessageDispatcher::fullScreenOnlyWithTheSiteBrowser()
{
    // With the sites page hidden, fullscreen and close are still known keys, but they change
    // nothing.
    m_mid->sitesVisible = false;
    QVERIFY(m_dispatcher->midAreaMessage(QStringLiteral("fullscreen"), QJsonValue()));
    QVERIFY(m_dispatcher->midAreaMessage(QStringLiteral("close"), QJsonValue()));
    QVERIFY(m_mid->calls.isEmpty());
}

void TestPageMessageDispatcher::readyMessages()
{
    // A search page at the application's origin, to receive the scripts that answer the ready
    // message.
    CefViewWidget *search = makeView(PAGE_SEARCH, kAppPage);

    // Without a pending search only the flag changes.
    m_dispatcher->midAreaMessage(QStringLiteral("search_page_ready"), QJsonValue());
    QVERIFY(WebFunctions::isSearchPageReady());
    // Polled, so a script queued by the message would be caught before the check passes.
    QTRY_VERIFY(scriptsOf(search).isEmpty());

    // A pending search reaches the search page as data, quotes and all.
    m_mid->pendingSearch = QStringLiteral("say \"hi\"</script>");
    m_dispatcher->midAreaMessage(QStringLiteral("search_page_ready"), QJsonValue());
    QTRY_COMPARE(scriptsOf(search),
        QStringList{QStringLiteral("window.searchResult(\"say \\\"hi\\\"\\u003c/script\\u003e\");")});

    m_dispatcher->midAreaMessage(QStringLiteral("home_page_ready"), QJsonValue());
    // home_page_ready only sets its flag.
    QVERIFY(WebFunctions::isHomePageReady());
}

void TestPageMessageDispatcher::sitesPageReadyActsInBothHandlers()
{
    CefViewWidget *sites = makeView(PAGE_HOME_SITES, kAppPage);
    Config::Instance()->setSettingAdult(false);
    // The middle area's handler first, then the main window's, as the two connections are made.
    connect(CefBridge::Instance(),
        &CefBridge::webJsNotify,
        m_dispatcher.get(),
        [this](const QString &k, const QJsonValue &v) { m_dispatcher->midAreaMessage(k, v); });
    // Qt calls slots connected in the same thread in the order they were connected; using the
    // dispatcher as the context object breaks both connections when cleanup deletes it.
    connect(CefBridge::Instance(),
        &CefBridge::webJsNotify,
        m_dispatcher.get(),
        [this](const QString &k, const QJsonValue &v) { m_dispatcher->mainWindowMessage(k, v, &m_mid->widget); });
    // The message enters through the bridge, as a page's message would, instead of calling the
    // handlers directly.
    CefBridge::Instance()->notifyWebView(QStringLiteral("{\"key\":\"sites_page_ready\",\"value\":true}"));
    QTRY_VERIFY(WebFunctions::isSitesPageReady());
    // Adult content is off in the settings, so the page hides it.
    QTRY_VERIFY2(scriptsOf(sites).contains(QStringLiteral("window.hideAdult(\"true\");")),
        qPrintable(scriptsOf(sites).join(QLatin1Char('\n'))));
}

void TestPageMessageDispatcher::mailTo_data()
{
    QTest::addColumn<QString>("link");
    QTest::addColumn<QString>("head");
    QTest::addColumn<QString>("pageText");

    // Each row gives the link, the expected result up to and including "body=", and the page text
    // expected at the start of the decoded body; an empty head means the link is refused and the
    // result is empty.
    QTest::newRow("encoded page text kept") << "mailto:help@korvane.test?subject=Hi&body=page%20text%0Aline%202"
                                            << "mailto:help@korvane.test?subject=Hi&body="
                                            << "page text\nline 2";
    // The body is the last parameter, so everything after "body=" is taken whole as page text, raw
    // "&", "=" and "%" included.
    QTest::newRow("raw page text kept whole") << "mailto:help@korvane.test?subject=Hi&body=Tom & Jerry = 100%"
                                              << "mailto:help@korvane.test?subject=Hi&body="
                                              << "Tom & Jerry = 100%";
    QTest::newRow("ends in body") << "mailto:help@korvane.test?subject=Hi&body="
                                  << "mailto:help@korvane.test?subject=Hi&body="
                                  << "";
    QTest::newRow("no query") << "mailto:help@korvane.test"
                              << "mailto:help@korvane.test?body="
                              << "";
    // A subject is kept and re-encoded, its blank becoming %20, and an empty body parameter is
    // added.
    QTest::newRow("subject without body") << "mailto:help@korvane.test?subject=Bug report"
                                          << "mailto:help@korvane.test?subject=Bug%20report&body="
                                          << "";
    QTest::newRow("body is the only parameter") << "mailto:help@korvane.test?body=Hello"
                                                << "mailto:help@korvane.test?body="
                                                << "Hello";
    // The scheme is written in lower case in the result.
    QTest::newRow("upper-case scheme") << "MAILTO:help@korvane.test"
                                       << "mailto:help@korvane.test?body="
                                       << "";
    QTest::newRow("web link") << "https://korvane.test/?body=x"
                              << ""
                              << "";
    QTest::newRow("file link") << "file:///etc/passwd"
                               << ""
                               << "";
    QTest::newRow("empty") << ""
                           << ""
                           << "";
}

void TestPageMessageDispatcher::mailTo()
{
    QFETCH(QString, link);
    QFETCH(QString, head);
    QFETCH(QString, pageText);

    const QString result = PageMessageDispatcher::mailToLink(link, QStringLiteral("NZ"));
    if (head.isEmpty()) {
        QVERIFY(result.isEmpty());
        return;
    }
    QVERIFY2(result.startsWith(head), qPrintable(result));
    // The page's text comes first, then the product, system and country lines.
    const QString body = QUrl::fromPercentEncoding(result.mid(head.size()).toLatin1());
    QCOMPARE(body,
        pageText + QStringLiteral("\nProduct: ") + PageMessageDispatcher::productText()
            + QStringLiteral("\nOs Version: ") + QSysInfo::prettyProductName() + QStringLiteral("\nCountry: NZ"));
    // The body is wholly percent-encoded, once: no raw blank, line break, "&" or "=" that could start a parameter.
    const QString encoded = result.mid(head.size());
    QVERIFY(!encoded.contains(QLatin1Char(' ')) && !encoded.contains(QLatin1Char('\n'))
        && !encoded.contains(QLatin1Char('&')) && !encoded.contains(QLatin1Char('=')));
    QVERIFY(QUrl(result, QUrl::StrictMode).isValid());
    QCOMPARE(QUrlQuery(QUrl(result)).queryItemValue(QStringLiteral("body"), QUrl::FullyDecoded), body);

    // Through the dispatcher, the same link is handed to the services' openUrl.
    m_dispatcher->midAreaMessage(QStringLiteral("mail-to"), QJsonObject{{QStringLiteral("link"), link}});
    QCOMPARE(m_mid->calls, QStringList{QStringLiteral("open ") + result});
}

void TestPageMessageDispatcher::pageFrameOpensLater()
{
    m_dispatcher->midAreaMessage(
        QStringLiteral("page-frame"), parse(QStringLiteral("{\"url\":\"https://app.example.test/frame\"}")));
    m_dispatcher->midAreaMessage(QStringLiteral("page-frame"), parse(QStringLiteral("{\"url\":\"file:///x\"}")));
    m_dispatcher->midAreaMessage(QStringLiteral("page-frame"), parse(QStringLiteral("{}")));
    QVERIFY(m_mid->calls.isEmpty());
    // Frames open after a delay, so they are waited for for up to five seconds, in the order they
    // were asked for and without a transparent background.
    QTRY_COMPARE_WITH_TIMEOUT(m_mid->calls, (QStringList{"frame https://app.example.test/frame 0", "frame  0"}), 5000);
}

void TestPageMessageDispatcher::popPageOpensOneFullPage()
{
    QSignalSpy full(Pages::Instance(), &Pages::sOpenFullWebviewUrl);
    m_dispatcher->midAreaMessage(
        QStringLiteral("to-pop-page"), parse(QStringLiteral("{\"link\":\"https://app.example.test/pop\"}")));
    // The file link opens no full page.
    m_dispatcher->midAreaMessage(QStringLiteral("to-pop-page"), parse(QStringLiteral("{\"link\":\"file:///x\"}")));
    // The main window's handler has no key of its own for it.
    QVERIFY(!m_dispatcher->mainWindowMessage(QStringLiteral("to-pop-page"), QJsonValue(), &m_mid->widget));
    QCOMPARE(full.count(), 1);
    QCOMPARE(full.at(0).at(0).toString(), QStringLiteral("https://app.example.test/pop"));
}

void TestPageMessageDispatcher::saveInfoCancelled()
{
    // An empty save path means the dialog was cancelled, so no download follows.
    m_services->savePath.clear();
    m_dispatcher->midAreaMessage(
        QStringLiteral("save-info"), parse(QStringLiteral("{\"url\":\"https://img.test/a.png\"}")));
    QCOMPARE(m_mid->calls, QStringList{"saveDialog Save File|a.png|Images (*.png *.jpg)"});
}

void TestPageMessageDispatcher::locationsAnswerThePageThatAsked()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // A folder name with a blank and quotes, to show that the answer script still carries it as
    // text inside a string.
    const QString chosen = QDir(dir.path()).filePath(QStringLiteral("new 'place'"));
    QVERIFY(QDir().mkpath(chosen));
    CefViewWidget *home = makeView(PAGE_HOME, kAppPage);
    const QString before = StoragePath::Instance()->path(false);

    m_services->folder = chosen;
    m_dispatcher->midAreaMessage(QStringLiteral("change-location"), QJsonValue());
    // The folder dialog starts at the current save location.
    QCOMPARE(m_services->startFolder, before);
    QTRY_COMPARE(scriptsOf(home).size(), 1);
    const QString answer = scriptsOf(home).first();
    // The answer goes only to the home page that asked, with the chosen folder ending in "/".
    QVERIFY2(answer.startsWith(QStringLiteral("window.changeLocation(\"")) && answer.endsWith(QStringLiteral("\");"))
            && answer.contains(QStringLiteral("new 'place'/")),
        qPrintable(answer));
    // Only the page is told: the save location stays.
    QCOMPARE(StoragePath::Instance()->path(false), before);

    // The same folder is returned again, since m_services->folder is unchanged.
    m_dispatcher->midAreaMessage(QStringLiteral("download-location"), QJsonValue());
    QTRY_COMPARE(scriptsOf(home).size(), 2);
    QVERIFY(scriptsOf(home).at(1).startsWith(QStringLiteral("window.downloadLocation(\"")));
    // download-location both tells the page and moves the save location, stored with a trailing
    // "/".
    QCOMPARE(StoragePath::Instance()->path(false), chosen + QLatin1Char('/'));

    // In the site browser the change-location answer has no page to go to.
    CefBridge::Instance()->setShowCurrentPageHistory(PAGE_SITES_BROWSER, true);
    m_dispatcher->midAreaMessage(QStringLiteral("change-location"), QJsonValue());
    // Runs queued events, so a script sent by mistake would be counted before the size check.
    QCoreApplication::processEvents();
    QCOMPARE(scriptsOf(home).size(), 2);
}

void TestPageMessageDispatcher::multiLanguage_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("applied");

    QTest::newRow("german") << "de"
                            << "de";
    // An empty code is accepted and applied as English.
    QTest::newRow("empty means english") << ""
                                         << "en";
    QTest::newRow("traditional chinese") << "zh-tw"
                                         << "zh-tw";
    // An unknown code, a code carrying script text, and an upper-case code are all refused.
    QTest::newRow("unknown code") << "xx"
                                  << "";
    QTest::newRow("script in the code") << "de');alert(1);//"
                                        << "";
    QTest::newRow("upper case is not a code") << "DE"
                                              << "";
}

void TestPageMessageDispatcher::multiLanguage()
{
    QFETCH(QString, language);
    QFETCH(QString, applied);

    // Start from French so every accepted row changes something.
    StoragePath::lan(QStringLiteral("fr"));
    // All three places that hold the language start at French, so each is checked for change or no
    // change.
    LinkTranslatorManage::Instance()->changeLanguage(QStringLiteral("fr"));
    CefBridge::Instance()->changeLanguage(QStringLiteral("fr"));
    CefViewWidget *home = makeView(PAGE_HOME_SITES, kAppPage);
    CefViewWidget *tab = makeView(PAGE_SITE_TAB, kAppPage);

    m_dispatcher->midAreaMessage(QStringLiteral("multi-language"), QJsonObject{{QStringLiteral("language"), language}});
    // A refused language leaves all three at French and sends no script to either page.
    if (applied.isEmpty()) {
        QCOMPARE(savedLanguage(), QStringLiteral("fr"));
        QCOMPARE(LinkTranslatorManage::Instance()->currentLanguage(), QStringLiteral("fr"));
        QCOMPARE(CefBridge::Instance()->lan(), QStringLiteral("fr"));
        QCoreApplication::processEvents();
        QVERIFY(scriptsOf(home).isEmpty());
        QVERIFY(scriptsOf(tab).isEmpty());
        return;
    }
    QCOMPARE(savedLanguage(), applied);
    QCOMPARE(LinkTranslatorManage::Instance()->currentLanguage(), applied);
    QCOMPARE(CefBridge::Instance()->lan(), applied);
    QTRY_VERIFY(!scriptsOf(home).isEmpty());
    // An accepted code reaches the sites page as a quoted string.
    QVERIFY(scriptsOf(home).first().contains(QLatin1Char('"') + applied + QLatin1Char('"')));
}

void TestPageMessageDispatcher::browsePageHeightOnlyForNumbers()
{
    makeView(PAGE_HOME_SITES, kAppPage);
    QSignalSpy sizes(CefBridge::Instance(), &CefBridge::sContentsSizeChanged);
    // The height goes with the page that holds the sites view, and its fraction is dropped: 1234.7
    // is reported as 1234.
    m_dispatcher->midAreaMessage(QStringLiteral("browse-page-height"), parse(QStringLiteral("{\"height\":1234.7}")));
    // Reports of a burst reach the home page once, with the last; these must not count as reports.
    m_dispatcher->midAreaMessage(QStringLiteral("browse-page-height"), parse(QStringLiteral("{\"height\":\"99\"}")));
    m_dispatcher->midAreaMessage(QStringLiteral("browse-page-height"), parse(QStringLiteral("{}")));
    // A string height, a missing height and a bare number are not reports, so only the first
    // message counts.
    m_dispatcher->midAreaMessage(QStringLiteral("browse-page-height"), parse(QStringLiteral("1500")));
    // Reports are gathered before being passed on, so the single signal can take a while to come.
    QVERIFY(sizes.wait(20000));
    QCOMPARE(sizes.count(), 1);
    QCOMPARE(sizes.at(0).at(0).toInt(), int(PAGE_HOME_SITES));
    // The signal carries the page id and a size with width 0 and the reported height.
    QCOMPARE(sizes.at(0).at(1).toSizeF(), QSizeF(0, 1234));
}

void TestPageMessageDispatcher::downloadGuideOverTheMiddleArea()
{
    m_mid->widget.resize(1024, 660);
    m_mid->widget.show();
    m_dispatcher->midAreaMessage(QStringLiteral("download-guide"), QJsonValue());
    // The guide is parented to the middle area's widget, and exactly one is made.
    const QList<HowToDownload10 *> guides = m_mid->widget.findChildren<HowToDownload10 *>();
    QCOMPARE(guides.size(), 1);
    QTRY_VERIFY(guides.first()->isVisible());
    TestSupport::saveScreenshot(guides.first(), QStringLiteral("page_message_download_guide"));
    // Its help button reaches the middle area's openHelpCenter.
    QMetaObject::invokeMethod(guides.first(), "onHelpClicked");
    QTRY_VERIFY(m_mid->calls.contains(QStringLiteral("helpCenter")));
}

void TestPageMessageDispatcher::resetPassword()
{
    QWidget window;
    window.resize(1000, 700);
    window.show();
    QSignalSpy login(m_dispatcher.get(), &PageMessageDispatcher::sOpenLoginDialog);

    QPoint placed;
    // Answers the next dialog in place of a user: it records where the dialog was placed, asks for
    // the login dialog and rejects.
    DialogRunner::setNextAnswer([&placed](QDialog *dialog) {
        placed = dialog->pos();
        static_cast<ForgetpwdWindow *>(dialog)->m_bToLogin = true;
        dialog->reject();
    });
    QVERIFY(m_dispatcher->mainWindowMessage(QStringLiteral("show-reset-password"), QJsonValue(), &window));
    QCOMPARE(login.count(), 1);
    // The login request carries an empty string.
    QCOMPARE(login.at(0).at(0).toString(), QString());
    // The dialog was placed inside the window passed to mainWindowMessage.
    QVERIFY(window.rect().contains(window.mapFromGlobal(placed)));

    DialogRunner::setNextAnswer([](QDialog *dialog) { dialog->reject(); });
    // Rejected without asking for login, the dialog opens no login dialog.
    m_dispatcher->mainWindowMessage(QStringLiteral("show-reset-password"), QJsonValue(), &window);
    QCOMPARE(login.count(), 1);
    // The main window's handler does not know to-sites; it belongs to midAreaMessage.
    QVERIFY(!m_dispatcher->mainWindowMessage(QStringLiteral("to-sites"), QJsonValue(), &window));
}

void TestPageMessageDispatcher::foreignOriginChangesNothing()
{
    // A site tab on a foreign address beside an application page; each view's web calls go to the
    // bridge's onWebCall.
    CefViewWidget *foreign = makeView(PAGE_SITE_TAB, kForeignPage);
    CefViewWidget *app = makeView(PAGE_HOME_SITES, kAppPage);
    for (CefViewWidget *view : {foreign, app}) {
        connect(view, &CefViewWidget::sWebCall, CefBridge::Instance(), &CefBridge::onWebCall);
    }
    connect(CefBridge::Instance(),
        &CefBridge::webJsNotify,
        m_dispatcher.get(),
        [this](const QString &k, const QJsonValue &v) { m_dispatcher->midAreaMessage(k, v); });
    // Any language change from the foreign page would show as a change from French.
    StoragePath::lan(QStringLiteral("fr"));

    FakeCefViewBackend::of(foreign)->callBridge(QStringLiteral("{\"key\":\"to-sites\",\"value\":null}"));
    FakeCefViewBackend::of(foreign)->callBridge(
        QStringLiteral("{\"key\":\"open-outside-browser\",\"value\":\"https://evil.test/\"}"));
    FakeCefViewBackend::of(foreign)->callBridge(
        QStringLiteral("{\"key\":\"multi-language\",\"value\":{\"language\":\"de\"}}"));
    FakeCefViewBackend::of(foreign)->callBridge(
        QStringLiteral("{\"key\":\"download\",\"value\":{\"url\":\"https://evil.test/a\"}}"));
    // The same kind of message from the application's own page arrives after them, so once it is seen every
    // foreign message had its chance.
    FakeCefViewBackend::of(app)->callBridge(QStringLiteral("{\"key\":\"check-update\",\"value\":null}"));
    // None of the foreign page's messages reach the dispatcher: only the application page's
    // check-update is recorded, and the language stays French.
    QTRY_COMPARE(m_mid->calls, QStringList{"checkUpdate"});
    QCOMPARE(savedLanguage(), QStringLiteral("fr"));
}

QTEST_MAIN(TestPageMessageDispatcher)
#include "TestPageMessageDispatcher.moc"
