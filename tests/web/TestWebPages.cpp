// The application's own web pages, as they ship inside the program, in the real engine (Qt WebEngine, headless):
// every page the program opens loads from the program's own scheme without a network error, the home block's
// height reaches the native home page, the suggestion and history pages show what the program hands them and send
// the chosen word back, the help page's links reach the page-message dispatcher, and pages of other origins,
// including what the preview player shows, cannot send a message.

#include "config/AppUrl.h"
#include "config/EditionSettings.h"
#include "config/InitSkin.h"
#include "mainwindow/MusicHomePage.h"
#include "mainwindow/PageMessageDispatcher.h"
#include "qcef/QCefContext.h"
#include "services/Ad.h"
#include "support/HttpTestServer.h"
#include "support/LogCapture.h"
#include "support/Screenshots.h"
#include "support/TestAppObjects.h"
#include "support/TestEnvironment.h"
#include "web/CefBridge.h"
#include "web/CefViewWidget.h"
#include "web/JsArgument.h"

#include <QApplication>
#include <QFile>
#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QPair>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTest>
#include <QTranslator>

#include <memory>

using TestSupport::HttpResponse;
using TestSupport::HttpTestServer;

namespace
{
const int kWait = 30000;

// What the page messages ask of the middle area and of the desktop, one line a call.
class RecordingMidArea : public PageMessageDispatcher::MidArea
{
public:
    QWidget *pageMessageParent() override { return &widget; }
    void switchToPage(int pageId, bool insertQueue) override
    {
        calls << QStringLiteral("switch %1 %2").arg(pageId).arg(int(insertQueue));
    }
    void goMidToPage(const QString &url, int customPageId) override
    {
        calls << QStringLiteral("goMid %1 %2").arg(url).arg(customPageId);
    }
    void siteBrowserLoadUrl(const QString &url, bool newTab) override
    {
        calls << QStringLiteral("browse %1 %2").arg(url).arg(int(newTab));
    }
    bool isSitesPageVisible() const override { return false; }
    void parseShowFullScreen(bool) override {}
    int currentParseFloatPageId() const override { return -1; }
    OpenFrameWebview *openFrameWindow() const override { return nullptr; }
    void openFrame(const QString &url, bool) override { calls << QStringLiteral("frame ") + url; }
    QString pendingSearchText() const override { return QString(); }
    void searchKeyword(const QString &text) override { calls << QStringLiteral("search ") + text; }
    void openHelpCenter() override { calls << QStringLiteral("helpCenter"); }

    QWidget widget;
    QStringList calls;
};

class RecordingServices : public PageMessageDispatcher::Services
{
public:
    explicit RecordingServices(QStringList *calls)
        : m_calls(calls)
    {
    }
    void checkUpdate() override { *m_calls << QStringLiteral("checkUpdate"); }
    void openUrl(const QUrl &url) override { *m_calls << QStringLiteral("open ") + url.toString(); }
    QString userCountry() const override { return QStringLiteral("NZ"); }

private:
    QStringList *m_calls;
};

// A page of another origin that tries to talk to the program as the application's pages do.
const char kForeignPage[] = "<html><body><script>"
                            "window.addEventListener('load', function () {"
                            "  window.CefViewClient.invokeMethod(JSON.stringify({key: 'to-search', value: {search: "
                            "'foreign'}}));"
                            "});"
                            "</script>foreign</body></html>";
} // namespace

class TestWebPages : public QObject
{
    Q_OBJECT

public:
    static void initMain() { TestSupport::initTestEnvironment(); }

private slots:
    void initTestCase();
    void cleanupTestCase();
    void cleanup();
    void everyPageLoads();
    void homeBlockHeightReachesTheHomePage();
    void wordPagesSendTheChosenWord();
    void helpLinksReachTheDispatcher();
    void helpNamesTheBrowseEntryAsTheMenuDoes();
    void otherOriginsCannotSend();

private:
    CefViewWidget *openAppPage(const QString &url, int code, const QSize &size = QSize(820, 560));
    // Runs the script in the page and returns its result.
    QVariant evaluate(CefViewWidget *view, const QString &script);
    // Clicks the first button of the page whose text is `text`.
    void click(CefViewWidget *view, const QString &text);

    std::unique_ptr<AppObjects> m_objects;
    QCefContext *m_context = nullptr;
    QCefSetting m_setting;
    QList<QPointer<CefViewWidget>> m_views;
    RecordingMidArea m_mid;
    std::unique_ptr<PageMessageDispatcher> m_dispatcher;
    HttpTestServer m_foreign;
};

void TestWebPages::initTestCase()
{
    qunsetenv("KORVANE_WEBAPP_ORIGIN");
    m_objects = TestSupport::makeAppObjects(AppObjects::Stage::Data);
    QVERIFY(InitSkin());
    QCOMPARE(AppUrl::Instance()->jsServer(), EditionSettings::bundledPagesOrigin());

    QCefConfig config;
    config.setBridgeObjectName(QStringLiteral("CefViewClient"));
    config.setCachePath(
        QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation) + QStringLiteral("/Cache"));
    m_context = new QCefContext(qobject_cast<QApplication *>(qApp), 0, nullptr, &config);
    m_objects->startEngine();

    // The middle area's dispatcher acts on every message, as in the program.
    m_dispatcher = std::make_unique<PageMessageDispatcher>(&m_mid, new RecordingServices(&m_mid.calls));
    connect(CefBridge::Instance(),
        &CefBridge::webJsNotify,
        m_dispatcher.get(),
        [this](const QString &key, const QJsonValue &value) { m_dispatcher->midAreaMessage(key, value); });

    QVERIFY(m_foreign.start());
    m_foreign.route(QStringLiteral("/page"), HttpResponse::text(kForeignPage, "text/html"));
}

void TestWebPages::cleanup()
{
    for (const QPointer<CefViewWidget> &view : qAsConst(m_views)) {
        delete view.data();
    }
    m_views.clear();
    m_mid.calls.clear();
    // Pages opened by the next test start in English, whatever this one switched to.
    CefBridge::Instance()->changeLanguage(QStringLiteral("en"));
}

void TestWebPages::cleanupTestCase()
{
    m_dispatcher.reset();
    CefBridge::Instance()->terminationAll();
    m_objects->stopEngine();
    delete m_context;
    Ad::KillInstance();
    m_objects.reset();
}

CefViewWidget *TestWebPages::openAppPage(const QString &url, int code, const QSize &size)
{
    CefBridge *bridge = CefBridge::Instance();
    auto *view = new CefViewWidget(url, &m_setting, code);
    view->setPageId(bridge->newWebSiteViewPage(false));
    connect(view, &CefViewWidget::sWebCall, bridge, &CefBridge::onWebCall);
    bridge->addAppPage(view);
    view->resize(size);
    view->show();
    m_views.append(view);
    return view;
}

QVariant TestWebPages::evaluate(CefViewWidget *view, const QString &script)
{
    static int next = 0;
    const QString context = QString::number(++next);
    QVariant result;
    bool answered = false;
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
    [&] { QTRY_VERIFY_WITH_TIMEOUT(answered, kWait); }();
    disconnect(connection);
    return result;
}

void TestWebPages::click(CefViewWidget *view, const QString &text)
{
    const QString script =
        QStringLiteral("(function (text) {"
                       "  var buttons = Array.prototype.slice.call(document.querySelectorAll('button'));"
                       "  var button = buttons.filter(function (b) {"
                       "    var name = b.querySelector('.name');"
                       "    return b.textContent === text || (name && name.firstChild.textContent === text);"
                       "  })[0];"
                       "  if (!button) { return false; }"
                       "  button.click();"
                       "  return true;"
                       "})(%1)")
            .arg(JsArgument::literal(text));
    QVERIFY2(evaluate(view, script).toBool(), qPrintable(QStringLiteral("no button ") + text));
}

void TestWebPages::everyPageLoads()
{
    struct Page {
        QString name;
        QString url;
        int code;
        QString title;
    };
    const QString unknownRoute =
        CefBridge::getUrl(PAGE_HOME).replace(QStringLiteral("#/index"), QStringLiteral("#/nope"));
    const QList<Page> pages = {
        {QStringLiteral("home_block"), CefBridge::getUrl(PAGE_HOME_SITES), PAGE_HOME_SITES, QStringLiteral("Home")},
        {QStringLiteral("search"), CefBridge::getUrl(PAGE_SEARCH), PAGE_SEARCH, QStringLiteral("Search")},
        {QStringLiteral("discover"), CefBridge::getUrl(PAGE_DISCOVER), PAGE_DISCOVER, QStringLiteral("Discover")},
        {QStringLiteral("user"), CefBridge::getUrl(PAGE_USER), PAGE_USER, QStringLiteral("Account")},
        {QStringLiteral("help"), CefBridge::getUrl(PAGE_HELP), PAGE_HELP, QStringLiteral("Help Center")},
        {QStringLiteral("all_playlists"),
            CefBridge::getUrl(PAGE_ALL_PLAYLISTS),
            PAGE_ALL_PLAYLISTS,
            QStringLiteral("Playlists")},
        {QStringLiteral("suggestions"),
            CefBridge::getUrl(PAGE_SEARCH_ASSOCIATE),
            PAGE_SEARCH_ASSOCIATE,
            QStringLiteral("Suggestions")},
        {QStringLiteral("history"),
            CefBridge::getUrl(PAGE_SEARCH_HISTORY),
            PAGE_SEARCH_HISTORY,
            QStringLiteral("Search history")},
        {QStringLiteral("products"), CefBridge::getUrl(PAGE_PRODUCTS), PAGE_PRODUCTS, QStringLiteral("Products")},
        {QStringLiteral("player"),
            CefBridge::getUrl(PAGE_PREVIEW_PLAYER),
            PAGE_PREVIEW_PLAYER,
            QStringLiteral("Preview")},
        {QStringLiteral("sites_default"), AppUrl::Instance()->sitesDefaultUrl(), PAGE_SITE_TAB, QStringLiteral("Home")},
        {QStringLiteral("unknown_route"), unknownRoute, PAGE_EXTRA_WEB, QStringLiteral("Page not found")},
        {QStringLiteral("unknown_file"),
            EditionSettings::bundledPagesOrigin() + QStringLiteral("/no/such/page.html"),
            PAGE_EXTRA_WEB,
            QStringLiteral("Page not found")},
    };
    for (const Page &page : pages) {
        QVERIFY2(page.url.startsWith(EditionSettings::bundledPagesOrigin() + QLatin1Char('/')), qPrintable(page.url));
        CefViewWidget *view = openAppPage(page.url, page.code);
        QSignalSpy loaded(view, &CefViewWidget::sLoadFinished);
        QSignalSpy failed(view, &QCefView::loadError);
        QVERIFY2(loaded.wait(kWait), qPrintable(page.name));
        QVERIFY2(loaded.last().at(0).toBool(), qPrintable(page.name));
        QVERIFY2(failed.isEmpty(), qPrintable(page.name));
        // The page drew itself: its own title and its own text, and its style sheet and fonts came along.
        QTRY_COMPARE_WITH_TIMEOUT(evaluate(view, QStringLiteral("document.title")).toString(), page.title, kWait);
        QVERIFY2(
            evaluate(view, QStringLiteral("document.body.innerText.trim().length")).toInt() > 0, qPrintable(page.name));
        // The interface font comes from the program when the build embedded it.
        if (QFile::exists(QStringLiteral(":/font/Poppins-Regular.ttf")) && page.name != QLatin1String("player")
            && page.name != QLatin1String("unknown_file")) {
            QTRY_VERIFY_WITH_TIMEOUT(
                evaluate(view,
                    QStringLiteral("(function () { var loaded = false;"
                                   "  document.fonts.forEach(function (f) {"
                                   "    loaded = loaded || (f.family.replace(/\"/g, '') === 'Poppins'"
                                   "        && f.status === 'loaded'); });"
                                   "  return loaded; })()"))
                    .toBool(),
                kWait);
        }
        TestSupport::saveScreenshot(view, QStringLiteral("web_page_") + page.name);
        delete view;
    }

    // The language of the address is the page's language, and the page shows its texts in it; the program's
    // language switch redraws the page in the new language; a language the program does not ship reads as English.
    const QString heading = QStringLiteral("document.querySelector('h1').textContent + '|' + document.title");
    QString german = CefBridge::getUrl(PAGE_HELP);
    german.replace(QStringLiteral("language=en"), QStringLiteral("language=de"));
    CefViewWidget *help = openAppPage(german, PAGE_HELP, QSize(820, 900));
    QTRY_COMPARE_WITH_TIMEOUT(
        evaluate(help, QStringLiteral("document.documentElement.lang")).toString(), QStringLiteral("de"), kWait);
    QTRY_COMPARE_WITH_TIMEOUT(evaluate(help, heading).toString(), QStringLiteral("Hilfe-Center|Hilfe-Center"), kWait);
    TestSupport::saveScreenshot(help, QStringLiteral("web_page_help_de"));
    const QList<QPair<QString, QString>> switches = {
        {QStringLiteral("fr"), QStringLiteral("Centre d'aide")},
        {QStringLiteral("ja"), QStringLiteral("ヘルプセンター")},
        {QStringLiteral("zh"), QStringLiteral("帮助中心")},
        {QStringLiteral("zh-tw"), QStringLiteral("說明中心")},
    };
    for (const auto &language : switches) {
        CefBridge::Instance()->changeLanguage(language.first);
        QTRY_COMPARE_WITH_TIMEOUT(
            evaluate(help, QStringLiteral("document.documentElement.lang")).toString(), language.first, kWait);
        QTRY_COMPARE_WITH_TIMEOUT(
            evaluate(help, heading).toString(), language.second + QLatin1Char('|') + language.second, kWait);
    }
    TestSupport::saveScreenshot(help, QStringLiteral("web_page_help_zh_tw"));
    help->runJavaScript(QStringLiteral("window.languageChange('<b>');"));
    QTRY_COMPARE_WITH_TIMEOUT(
        evaluate(help, QStringLiteral("document.documentElement.lang")).toString(), QStringLiteral("en"), kWait);
    QTRY_COMPARE_WITH_TIMEOUT(evaluate(help, heading).toString(), QStringLiteral("Help Center|Help Center"), kWait);

    // The suggestion page's texts live in its route table and still follow the switch. A page opened later gets
    // the program's language too.
    CefBridge::Instance()->changeLanguage(QStringLiteral("ja"));
    QString suggestions = CefBridge::getUrl(PAGE_SEARCH_ASSOCIATE);
    suggestions.replace(QStringLiteral("language=en"), QStringLiteral("language=ja"));
    CefViewWidget *words = openAppPage(suggestions, PAGE_SEARCH_ASSOCIATE);
    QTRY_COMPARE_WITH_TIMEOUT(
        evaluate(words, QStringLiteral("document.title + '|' + document.body.innerText.trim()")).toString(),
        QStringLiteral("候補|候補はありません"),
        kWait);
    CefBridge::Instance()->changeLanguage(QStringLiteral("de"));
    QTRY_COMPARE_WITH_TIMEOUT(
        evaluate(words, QStringLiteral("document.title + '|' + document.body.innerText.trim()")).toString(),
        QStringLiteral("Vorschläge|Keine Vorschläge"),
        kWait);
    CefBridge::Instance()->changeLanguage(QStringLiteral("en"));
}

void TestWebPages::homeBlockHeightReachesTheHomePage()
{
    QSignalSpy notes(CefBridge::Instance(), &CefBridge::webJsNotify);
    QSignalSpy settled(CefBridge::Instance(), &CefBridge::sContentsSizeChanged);
    MusicHomePage home;
    home.resize(820, 640);
    home.show();
    m_views.append(home.webView());
    auto *block = home.findChild<QWidget *>(QStringLiteral("homeBlockWd"));
    QVERIFY(block);

    // The block takes the height the page reports, which is the height of the page's content.
    const auto lastReported = [&notes] {
        int height = -1;
        for (const QList<QVariant> &note : qAsConst(notes)) {
            if (note.at(0).toString() == QLatin1String("browse-page-height")) {
                height = note.at(1).value<QJsonValue>().toObject().value(QStringLiteral("height")).toInt();
            }
        }
        return height;
    };
    // The wait is for the page's own height, passed on once it settled: on a busy machine the page may report
    // after the home page's wait ran out and it took its fallback height.
    QTRY_VERIFY_WITH_TIMEOUT(
        !settled.isEmpty() && lastReported() > 0 && settled.constLast().at(1).toSizeF().height() == lastReported(),
        kWait);
    QVERIFY(home.isContentSizeKnown());
    const int reported = lastReported();
    QVERIFY(reported > 200);
    QVERIFY(reported < 1000);
    QTRY_COMPARE_WITH_TIMEOUT(block->minimumHeight(), reported, kWait);
    QTRY_COMPARE_WITH_TIMEOUT(
        evaluate(home.webView(), QStringLiteral("Math.ceil(document.body.getBoundingClientRect().height)")).toInt(),
        reported,
        kWait);
    // The home block is the sites view: it said it is ready.
    QVERIFY(std::any_of(notes.cbegin(), notes.cend(), [](const QList<QVariant> &note) {
        return note.at(0).toString() == QLatin1String("sites_page_ready");
    }));

    // A tile opens its site in the site browser; the guide link opens the how-to guide.
    click(home.webView(), QStringLiteral("SoundCloud"));
    QTRY_VERIFY_WITH_TIMEOUT(m_mid.calls.contains(QStringLiteral("browse https://soundcloud.com/ 0")), kWait);
    QTRY_VERIFY_WITH_TIMEOUT(m_mid.calls.contains(QStringLiteral("switch 4 0")), kWait);
    TestSupport::saveScreenshot(&home, QStringLiteral("web_home_page_with_content_block"));
    m_views.removeAll(home.webView());
}

void TestWebPages::wordPagesSendTheChosenWord()
{
    CefBridge *bridge = CefBridge::Instance();
    CefViewWidget *suggestions = openAppPage(CefBridge::getUrl(PAGE_SEARCH_ASSOCIATE), PAGE_SEARCH_ASSOCIATE);
    CefViewWidget *history = openAppPage(CefBridge::getUrl(PAGE_SEARCH_HISTORY), PAGE_SEARCH_HISTORY);
    QSignalSpy suggestionsLoaded(suggestions, &CefViewWidget::sLoadFinished);
    QSignalSpy historyLoaded(history, &CefViewWidget::sLoadFinished);
    QVERIFY(suggestionsLoaded.wait(kWait));
    QVERIFY(historyLoaded.count() > 0 || historyLoaded.wait(kWait));

    // A word is shown as text, whatever it holds.
    const QString hostile = QStringLiteral("<img src=x onerror=\"document.title='pwned'\"> lo-fi");
    bridge->runJsEx(-1,
        PAGE_SEARCH_ASSOCIATE,
        JsArgument::call(QStringLiteral("window.setSearchAssociate"),
            {QJsonValue(QJsonArray{QStringLiteral("lofi beats"), hostile, 7, QStringLiteral("  ")})}));
    bridge->runJsEx(-1,
        PAGE_SEARCH_HISTORY,
        JsArgument::call(QStringLiteral("window.setSearchHistory"),
            {QJsonValue(QJsonArray{QStringLiteral("jazz piano"), QStringLiteral("rain sounds")})}));
    QTRY_COMPARE_WITH_TIMEOUT(
        evaluate(suggestions, QStringLiteral("document.querySelectorAll('#associate button').length")).toInt(),
        2,
        kWait);
    QTRY_COMPARE_WITH_TIMEOUT(
        evaluate(history, QStringLiteral("document.querySelectorAll('#history button').length")).toInt(), 2, kWait);
    QCOMPARE(evaluate(suggestions, QStringLiteral("document.querySelectorAll('img').length")).toInt(), 0);
    TestSupport::saveScreenshot(suggestions, QStringLiteral("web_page_suggestions_filled"));
    TestSupport::saveScreenshot(history, QStringLiteral("web_page_history_filled"));

    click(suggestions, hostile);
    QTRY_COMPARE_WITH_TIMEOUT(m_mid.calls, QStringList{QStringLiteral("search ") + hostile.trimmed()}, kWait);
    click(history, QStringLiteral("rain sounds"));
    QTRY_COMPARE_WITH_TIMEOUT(m_mid.calls.size(), 2, kWait);
    QCOMPARE(m_mid.calls.last(), QStringLiteral("search rain sounds"));
    QCOMPARE(evaluate(suggestions, QStringLiteral("document.title")).toString(), QStringLiteral("Suggestions"));

    // An empty list shows that there is nothing, not an empty box.
    bridge->runJsEx(-1,
        PAGE_SEARCH_HISTORY,
        JsArgument::call(QStringLiteral("window.setSearchHistory"), {QJsonValue(QJsonArray())}));
    QTRY_COMPARE_WITH_TIMEOUT(
        evaluate(history, QStringLiteral("document.querySelector('#history').innerText.trim()")).toString(),
        QStringLiteral("No searches yet"),
        kWait);
}

void TestWebPages::helpLinksReachTheDispatcher()
{
    QSignalSpy notes(CefBridge::Instance(), &CefBridge::webJsNotify);
    CefViewWidget *help = openAppPage(CefBridge::getUrl(PAGE_HELP), PAGE_HELP);
    QSignalSpy loaded(help, &CefViewWidget::sLoadFinished);
    QVERIFY(loaded.wait(kWait));
    QTRY_COMPARE_WITH_TIMEOUT(
        evaluate(help, QStringLiteral("document.title")).toString(), QStringLiteral("Help Center"), kWait);
    // What it says of encrypted streams is what the engine does: AES-128 downloads, DRM does not.
    const QString limits = evaluate(help, QStringLiteral("document.getElementById('limits').innerText")).toString();
    QVERIFY2(limits.contains(QLatin1String("AES-128 download")), qPrintable(limits));
    QVERIFY2(!limits.contains(QLatin1String("encrypted HLS streams and")), qPrintable(limits));

    // A web link opens in the user's browser.
    click(help, QStringLiteral("How to install yt-dlp"));
    QTRY_COMPARE_WITH_TIMEOUT(
        m_mid.calls, QStringList{QStringLiteral("open https://github.com/yt-dlp/yt-dlp#installation")}, kWait);

    // The support link sends a mail link in the page-message form: the address, a subject and, after "&body=", the
    // body text as it stands (the dispatcher encodes it and adds the product, system and country lines).
    click(help, QStringLiteral("Write to support"));
    QTRY_VERIFY_WITH_TIMEOUT(
        std::any_of(notes.cbegin(),
            notes.cend(),
            [](const QList<QVariant> &note) { return note.at(0).toString() == QLatin1String("mail-to"); }),
        kWait);
    QString link;
    for (const QList<QVariant> &note : qAsConst(notes)) {
        if (note.at(0).toString() == QLatin1String("mail-to")) {
            link = note.at(1).value<QJsonValue>().toObject().value(QStringLiteral("link")).toString();
        }
    }
    const QString head = QStringLiteral("mailto:") + AppUrl::Instance()->supportEmail()
        + QStringLiteral("?subject=Korvane%20help&body=");
    QVERIFY2(link.startsWith(head), qPrintable(link));
    QVERIFY(link.mid(head.size()).startsWith(QStringLiteral("Please describe what happened")));

    // The other links of the help page are the site browser, the quick guide and the update check.
    m_mid.calls.clear();
    click(help, QStringLiteral("Open the site browser"));
    click(help, QStringLiteral("Show the quick guide"));
    click(help, QStringLiteral("Check for updates"));
    QTRY_COMPARE_WITH_TIMEOUT(m_mid.calls.size(), 2, kWait);
    QCOMPARE(m_mid.calls.first(), QStringLiteral("switch 4 1"));
    QCOMPARE(m_mid.calls.last(), QStringLiteral("checkUpdate"));
}

void TestWebPages::helpNamesTheBrowseEntryAsTheMenuDoes()
{
    // The help page's word for the site browser is the left menu's, in every language the program ships.
    CefViewWidget *help = openAppPage(CefBridge::getUrl(PAGE_HELP), PAGE_HELP, QSize(820, 900));
    QTRY_COMPARE_WITH_TIMEOUT(
        evaluate(help, QStringLiteral("document.title")).toString(), QStringLiteral("Help Center"), kWait);
    const QString paragraph = QStringLiteral("document.querySelector('#browse p').textContent");
    for (const char *code : {"en", "de", "es", "fr", "it", "ja", "ko", "nl", "pl", "pt", "sv", "zh-cn", "zh-tw"}) {
        const QString language = QString::fromLatin1(code);
        QTranslator translator;
        QString entry = QStringLiteral("Browse");
        if (language != QLatin1String("en")) {
            QVERIFY2(translator.load(QStringLiteral(":/ts/%1.qm").arg(language)), code);
            entry = translator.translate("MainMidWidget", "Browse");
            QVERIFY2(!entry.isEmpty(), code);
        }
        CefBridge::Instance()->changeLanguage(language);
        QTRY_COMPARE_WITH_TIMEOUT(
            evaluate(help, QStringLiteral("document.documentElement.lang")).toString(), language, kWait);
        const QString text = evaluate(help, paragraph).toString();
        QVERIFY2(text.contains(entry), qPrintable(language + QStringLiteral(": ") + text));
    }
    TestSupport::saveScreenshot(help, QStringLiteral("web_page_help_browse_zh_tw"));
}

void TestWebPages::otherOriginsCannotSend()
{
    QSignalSpy notes(CefBridge::Instance(), &CefBridge::webJsNotify);
    TestSupport::LogCapture log;

    // Another web site, and another host on the program's own scheme, shown in views the program registered.
    openAppPage(m_foreign.url(QStringLiteral("/page")).toString(), PAGE_EXTRA_WEB);
    CefViewWidget *otherHost = openAppPage(QStringLiteral("%1://elsewhere/download2/#/search2")
                                               .arg(QString::fromLatin1(EditionSettings::bundledPagesScheme())),
        PAGE_EXTRA_WEB);
    QTRY_COMPARE_WITH_TIMEOUT(log.count(QStringLiteral("untrusted page dropped, key: to-search")), 1, kWait);
    QTRY_COMPARE_WITH_TIMEOUT(log.count(QStringLiteral("untrusted page dropped, key: search_page_ready")), 1, kWait);
    QCOMPARE(evaluate(otherHost, QStringLiteral("document.title")).toString(), QStringLiteral("Search"));

    // What the preview player shows comes from a site: it plays in a frame that can reach neither the player page
    // nor the program's bridge.
    CefViewWidget *player = openAppPage(CefBridge::getUrl(PAGE_PREVIEW_PLAYER), PAGE_PREVIEW_PLAYER);
    QSignalSpy loaded(player, &CefViewWidget::sLoadFinished);
    QVERIFY(loaded.wait(kWait));
    player->runJavaScript(QStringLiteral(
        "window.addEventListener('message', function (event) {"
        "  window.CefViewClient.invokeMethod(JSON.stringify({key: 'frame-report', value: String(event.data)}));"
        "});"));
    const QString markup = QStringLiteral(
        "<script>"
        "var transport = typeof qt !== 'undefined' && !!qt.webChannelTransport;"
        "var bridge = false;"
        "try { bridge = !!window.parent.CefViewClient; } catch (e) {}"
        "try { window.parent.CefViewClient.invokeMethod('{\"key\":\"to-search\",\"value\":{\"search\":\"x\"}}'); }"
        " catch (e) {}"
        "window.parent.postMessage(JSON.stringify({transport: transport, bridge: bridge}), '*');"
        "</script><video controls></video>");
    CefBridge::playOnline(markup);
    QTRY_VERIFY_WITH_TIMEOUT(
        std::any_of(notes.cbegin(),
            notes.cend(),
            [](const QList<QVariant> &note) { return note.at(0).toString() == QLatin1String("frame-report"); }),
        kWait);
    for (const QList<QVariant> &note : qAsConst(notes)) {
        QVERIFY2(note.at(0).toString() != QLatin1String("to-search"), "a foreign page's message got through");
        if (note.at(0).toString() == QLatin1String("frame-report")) {
            QCOMPARE(
                note.at(1).value<QJsonValue>().toString(), QStringLiteral("{\"transport\":false,\"bridge\":false}"));
        }
    }
    QVERIFY(m_mid.calls.isEmpty());
    CefBridge::playOnline(QString());
    QTRY_COMPARE_WITH_TIMEOUT(
        evaluate(player, QStringLiteral("document.querySelectorAll('iframe').length")).toInt(), 0, kWait);
}

QTEST_MAIN(TestWebPages)
#include "TestWebPages.moc"
