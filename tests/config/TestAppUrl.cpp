/*
 * Tests how AppUrl builds service and page addresses from the edition's URL table urlInfo, the
 * origins EditionSettings supplies, environment overrides of two origins, and the lookups that
 * depend on the saved UI language. init reloads the skin before each test function and data row
 * and saves English through StoragePath::lan. cleanup unsets the origin variables, so no override
 * carries into the next case. Many tests replace urlInfo wholesale with a hand-built table to
 * cover one rule. Member-function-pointer tables let one data-driven test exercise many builders
 * with the same expectations.
 */
#include "config/AppUrl.h"
#include "config/EditionSettings.h"
#include "config/InitSkin.h"
#include "config/StoragePath.h"
#include "support/TestAppObjects.h"
#include "support/TestEnvironment.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QRegularExpression>
#include <QTest>

// Test class run without a GUI; each test reads AppUrl::Instance against the current urlInfo.
class TestAppUrl : public QObject
{
    Q_OBJECT

public:
    static void initMain() { TestSupport::initTestEnvironment(); }

private slots:
    void cleanupTestCase() { m_objects.reset(); }
    void initTestCase() { m_objects = TestSupport::makeAppObjects(AppObjects::Stage::Edition); }
    void init();
    void cleanup();
    void defaultOriginsResolveNowhere();
    void apiBuilders_data();
    void apiBuilders();
    void originOverride();
    void editionValues();
    void platformNameIsThisPlatforms();
    void valueTypes();
    void urlLanguage_data();
    void urlLanguage();
    void partnerPages_data();
    void partnerPages();
    void repairTexts_data();
    void repairTexts();
    void advertisementLine();

private:
    std::unique_ptr<AppObjects> m_objects;
};

// Runs before every test function and every data row.
void TestAppUrl::init()
{
    QVERIFY(InitSkin());
    // StoragePath::lan stores the given language and returns it, so a non-empty result means
    // English is now the saved UI language.
    QVERIFY(!StoragePath::lan(QStringLiteral("en")).isEmpty());
}

// Runs after every case, so an origin set in originOverride never reaches later tests.
void TestAppUrl::cleanup()
{
    qunsetenv("KORVANE_BACKEND_ORIGIN");
    qunsetenv("KORVANE_WEBAPP_ORIGIN");
}

void TestAppUrl::defaultOriginsResolveNowhere()
{
    // A default build must reach no outside host: the services are reserved hosts, the web application's pages
    // are the ones the program serves itself.
    QCOMPARE(EditionSettings::webAppOrigin(), QStringLiteral("korvane://app"));
    // By default the web application's origin and the origin of the bundled pages are the same.
    QCOMPARE(EditionSettings::bundledPagesOrigin(), QStringLiteral("korvane://app"));
    // No configuration service is set up in a default build, so none is contacted.
    QVERIFY(!AppUrl::isConfigServiceConfigured());
    for (const QString &origin : {EditionSettings::backendOrigin(),
             EditionSettings::configServiceOrigin(),
             EditionSettings::geolocationOrigin(),
             AppUrl::Instance()->pageServer()}) {
        const QUrl url(origin);
        QCOMPARE(url.scheme(), QStringLiteral("https"));
        // The origin text is the failure message, naming the entry whose host is not under the
        // reserved .invalid top-level name.
        QVERIFY2(url.host().endsWith(QLatin1String(".invalid")), qPrintable(origin));
        // No trailing slash, because the builders append paths that begin with '/', giving e.g.
        // origin + "/win/v4/korvane/login".
        QVERIFY(!origin.endsWith(QLatin1Char('/')));
    }
    QCOMPARE(QUrl(EditionSettings::backendOrigin()).port(), 8086);
    // Only the lengths of the client configuration key and IV are checked, not their contents.
    QCOMPARE(EditionSettings::clientConfigKey().size(), 64);
    QCOMPARE(EditionSettings::clientConfigIv().size(), 16);
    QCOMPARE(EditionSettings::productKey(), QStringLiteral("korv"));
    // The backend client key must be exactly 32 ASCII letters or digits.
    QVERIFY(QRegularExpression(QStringLiteral("^[A-Za-z0-9]{32}$"))
                .match(QString::fromLatin1(EditionSettings::backendClientKey()))
                .hasMatch());
    QCOMPARE(EditionSettings::libraryUrlKey(), QByteArray("mesa7381?6403?@"));
}

void TestAppUrl::apiBuilders_data()
{
    // Each row names a builder and the path it must take from the URL table.
    QTest::addColumn<QString>("builder");
    QTest::addColumn<QString>("path");

    QTest::newRow("getAdvertisement") << "getAdvertisement"
                                      << "/advertisement/getAdvertisement";
    QTest::newRow("getOnlineSearch") << "getOnlineSearch"
                                     << "/onlineSearch";
    QTest::newRow("downloadRecord") << "downloadRecord"
                                    << "/downloadRecord";
    QTest::newRow("addFeedback") << "addFeedback"
                                 << "/feedback/addFeedback";
    QTest::newRow("homeSitesData") << "homeSitesData"
                                   << "/win/v4/korvane/home/getChunkData";
    QTest::newRow("registerUser") << "registerUser"
                                  << "/win/v4/korvane/register";
    QTest::newRow("resetPassword") << "resetPassword"
                                   << "/win/v4/korvane/reset";
    QTest::newRow("changeEmail") << "changeEmail"
                                 << "/win/v4/korvane/changeEmail";
    QTest::newRow("checkEmail") << "checkEmail"
                                << "/win/v4/korvane/checkEmail";
    QTest::newRow("login") << "login"
                           << "/win/v4/korvane/login";
    QTest::newRow("getUserInfo") << "getUserInfo"
                                 << "/win/v4/korvane/getUserInfo";
    QTest::newRow("forgetPasswordEmail") << "forgetPasswordEmail"
                                         << "/win/v4/korvane/password/email";
    QTest::newRow("setPassword") << "setPassword"
                                 << "/win/v4/korvane/setPassword";
}

void TestAppUrl::apiBuilders()
{
    QFETCH(QString, builder);
    QFETCH(QString, path);

    // Maps a row's name to the member function under test; every builder takes no arguments and
    // returns a QString.
    const QHash<QString, QString (AppUrl::*)() const> builders = {
        {"getAdvertisement", &AppUrl::getAdvertisement},
        {"getOnlineSearch", &AppUrl::getOnlineSearch},
        {"downloadRecord", &AppUrl::downloadRecord},
        {"addFeedback", &AppUrl::addFeedback},
        {"homeSitesData", &AppUrl::homeSitesData},
        {"registerUser", &AppUrl::registerUser},
        {"resetPassword", &AppUrl::resetPassword},
        {"changeEmail", &AppUrl::changeEmail},
        {"checkEmail", &AppUrl::checkEmail},
        {"login", &AppUrl::login},
        {"getUserInfo", &AppUrl::getUserInfo},
        {"forgetPasswordEmail", &AppUrl::forgetPasswordEmail},
        {"setPassword", &AppUrl::setPassword},
    };
    // An unknown row name gives a null pointer from value(), which the next check catches before
    // it is called.
    const auto build = builders.value(builder);
    QVERIFY(build);
    const AppUrl *urls = AppUrl::Instance();

    // In normal mode a builder is the backend origin followed by the table's path, and jsServer is
    // the web application's origin.
    QCOMPARE((urls->*build)(), EditionSettings::backendOrigin() + path);
    QCOMPARE(urls->jsServer(), EditionSettings::webAppOrigin());

    // Partner mode takes the partner's origins.
    urlInfo.insert(QStringLiteral("useOemSitePage"), true);
    // With useOemSitePage set, both the API origin and the page origin come from the partner keys.
    urlInfo.insert(QStringLiteral("oemApiServer"), QStringLiteral("https://api.partner.invalid"));
    urlInfo.insert(QStringLiteral("oemJsServer"), QStringLiteral("https://pages.partner.invalid"));
    QCOMPARE((urls->*build)(), QStringLiteral("https://api.partner.invalid") + path);
    QCOMPARE(urls->jsServer(), QStringLiteral("https://pages.partner.invalid"));

    // ... and without them the bare path and no page origin.
    urlInfo.remove(QStringLiteral("oemApiServer"));
    urlInfo.remove(QStringLiteral("oemJsServer"));
    // Partner mode without partner origins leaves the bare path and an empty page origin; there is
    // no fallback to the edition's origins.
    QCOMPARE((urls->*build)(), path);
    QCOMPARE(urls->jsServer(), QString());

    // A table without the key gives the origin alone.
    urlInfo = QJsonObject();
    // After the table is emptied, partner mode is off again and the path lookup gives an empty
    // string, so only backendOrigin() is left.
    QCOMPARE((urls->*build)(), EditionSettings::backendOrigin());
}

void TestAppUrl::originOverride()
{
    // The trailing slash here is dropped: the login address comes out with a single slash between
    // the port and "/win".
    qputenv("KORVANE_BACKEND_ORIGIN", "http://127.0.0.1:4711/");
    qputenv("KORVANE_WEBAPP_ORIGIN", "http://127.0.0.1:4712");
    QCOMPARE(AppUrl::Instance()->login(), QStringLiteral("http://127.0.0.1:4711/win/v4/korvane/login"));
    QCOMPARE(AppUrl::Instance()->jsServer(), QStringLiteral("http://127.0.0.1:4712"));
    // A web-application origin that names no real host means the pages the program ships.
    for (const char *none : {"https://app.korvane.invalid", "https://invalid", "not an origin"}) {
        // Hosts under .invalid, the bare host "invalid" and text that is not a URL all fall back
        // to the bundled pages' origin.
        qputenv("KORVANE_WEBAPP_ORIGIN", none);
        QCOMPARE(AppUrl::Instance()->jsServer(), EditionSettings::bundledPagesOrigin());
    }
}

void TestAppUrl::editionValues()
{
    const AppUrl *urls = AppUrl::Instance();
    // These entries are stored as paths relative to a site.
    QCOMPARE(urls->about(), QStringLiteral("/"));
    QCOMPARE(urls->productPage(), QStringLiteral("/youtube-downloader/"));
    QCOMPARE(urls->downloadPage(), QStringLiteral("/download/youtube-downloader-for-linux"));
    QCOMPARE(urls->downloadFileUrl(), QStringLiteral("/download-software/korvane_amd64.deb"));
    QCOMPARE(urls->upgradeJson(), QStringLiteral("/download-software/updates/korvane-linux.json"));
    QCOMPARE(urls->jsServerDirectory(), QStringLiteral("/client-korvane/11.0.0"));
    // The site browser's default page and the products page are pages the program ships.
    QCOMPARE(urls->sitesDefaultUrl(), QStringLiteral("korvane://app/client-korvane/11.0.0/download2/#/index"));
    // The numeric site, product and platform arguments are read as JSON integers from the table.
    QCOMPARE(urls->argSite(), 8);
    QCOMPARE(urls->argProduct(), 1);
    QCOMPARE(urls->argPlatform(), 2);
    QCOMPARE(urls->argProductName(), QStringLiteral("korvane"));
    QCOMPARE(urls->argPlatformName(), QStringLiteral("linux"));
    QVERIFY(urls->supportEmail().contains(QLatin1Char('@')));
    // The edition leaves the contact page empty.
    QCOMPARE(urls->contactUs(), QString());
    QCOMPARE(urls->useOemSitePage(), false);
    QCOMPARE(urls->useSysBrowseOemSitePage(), false);
    QCOMPARE(urls->showProductTab(), false);
    QCOMPARE(urls->productPageUrl(), QStringLiteral("korvane://app/client-korvane/11.0.0/products/"));
    // The edition has no home page advert, which reads as an empty object.
    QCOMPARE(urls->homePageAd(), QJsonObject());
}

void TestAppUrl::platformNameIsThisPlatforms()
{
    // Reports, support mails and advert requests name Linux, also under a client configuration from the service,
    // which carries only the other platforms' names; the account requests keep the number the service knows.
    const QJsonObject edition = urlInfo;
    // The table holds only the other platforms' name keys and a Mac number. The name still reads
    // "linux", and the platform number still reads 2.
    urlInfo = QJsonObject{{"argPlatformNameMac", "mac"}, {"argPlatformNameWin", "win"}, {"argPlatformMac", 2}};
    QCOMPARE(AppUrl::Instance()->argPlatformName(), QStringLiteral("linux"));
    QCOMPARE(AppUrl::Instance()->argPlatform(), 2);
    // Restores the edition table after the case.
    urlInfo = edition;
}

void TestAppUrl::valueTypes()
{
    const AppUrl *urls = AppUrl::Instance();
    // Every value has the wrong JSON type for its accessor: a numeric key as text, a fractional
    // number, a boolean as text, the page server as a number and the advert as an array.
    urlInfo = QJsonDocument::fromJson(R"({"argSite": "8", "argProduct": 1.5, "showProductTab": "true",
                                          "pageServer": 7, "homePageAd": [1], "productTabUrl": "https://p.invalid"})")
                  .object();
    const int keys = urlInfo.size();
    // The text "8" is not converted, so argSite reads 0.
    QCOMPARE(urls->argSite(), 0);
    // 1.5 is not rounded down to 1; a non-integral number reads 0.
    QCOMPARE(urls->argProduct(), 0);
    // argPlatform has no key in this table, so it reads 0 too.
    QCOMPARE(urls->argPlatform(), 0);
    QCOMPARE(urls->showProductTab(), false);
    // A page server given as a number reads as an empty string.
    QCOMPARE(urls->pageServer(), QString());
    QCOMPARE(urls->homePageAd(), QJsonObject());
    // A productTabUrl entry replaces the bundled products page that productPageUrl otherwise
    // builds.
    QCOMPARE(urls->productPageUrl(), QStringLiteral("https://p.invalid"));
    // A missing support address reads as an empty string.
    QCOMPARE(urls->supportEmail(), QString());
    // Lookups add nothing to the table.
    QCOMPARE(urlInfo.size(), keys);
}

void TestAppUrl::urlLanguage_data()
{
    QTest::addColumn<QString>("saved");
    QTest::addColumn<QString>("lang");
    QTest::addColumn<QString>("urlLang");

    // English and simplified Chinese use no language segment in URLs; any other language becomes
    // "/" + its code, e.g. "de" gives "/de".
    QTest::newRow("English") << "en"
                             << "en"
                             << "";
    // With nothing saved the language reads as English.
    QTest::newRow("nothing saved") << ""
                                   << "en"
                                   << "";
    QTest::newRow("simplified Chinese") << "zh-cn"
                                        << "zh-cn"
                                        << "";
    QTest::newRow("German") << "de"
                            << "de"
                            << "/de";
    QTest::newRow("traditional Chinese") << "zh-tw"
                                         << "zh-tw"
                                         << "/zh-tw";
}

void TestAppUrl::urlLanguage()
{
    QFETCH(QString, saved);
    QFETCH(QString, lang);
    QFETCH(QString, urlLang);

    if (saved.isEmpty()) {
        // Passes if the saved-language file was removed or was never there; either way nothing is
        // saved.
        QVERIFY(QFile::remove(StoragePath::UiLanguageFile()) || !QFile::exists(StoragePath::UiLanguageFile()));
    } else {
        // lan stores the row's language and echoes it back.
        QCOMPARE(StoragePath::lan(saved), saved);
    }
    QCOMPARE(AppUrl::Instance()->getLang(), lang);
    QCOMPARE(AppUrl::Instance()->getUrlLang(), urlLang);
}

void TestAppUrl::partnerPages_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QJsonObject>("table");
    QTest::addColumn<QString>("page");

    const QString base = QStringLiteral("https://partner.invalid/help");
    const QString pt = QStringLiteral("https://partner.invalid/pt/help");
    const QString en = QStringLiteral("https://partner.invalid/en/help");
    // The rule: use "<page>_<language>" when it is a non-empty string, else the plain "<page>"
    // key; an empty table gives an empty string.
    QTest::newRow("language page") << "pt" << QJsonObject{{"oemHelpCenterPage", base}, {"oemHelpCenterPage_pt", pt}}
                                   << pt;
    // An empty language-specific entry counts as absent.
    QTest::newRow("empty language page") << "pt"
                                         << QJsonObject{{"oemHelpCenterPage", base}, {"oemHelpCenterPage_pt", ""}}
                                         << base;
    QTest::newRow("other language only") << "de"
                                         << QJsonObject{{"oemHelpCenterPage", base}, {"oemHelpCenterPage_pt", pt}}
                                         << base;
    // English also looks up its own suffixed key first.
    QTest::newRow("English tries _en") << "en" << QJsonObject{{"oemHelpCenterPage", base}, {"oemHelpCenterPage_en", en}}
                                       << en;
    QTest::newRow("nothing") << "en" << QJsonObject() << "";
}

void TestAppUrl::partnerPages()
{
    QFETCH(QString, language);
    QFETCH(QJsonObject, table);
    QFETCH(QString, page);

    // Saves the row's language so that the page lookups pick their suffix from it.
    QCOMPARE(StoragePath::lan(language), language);
    const AppUrl *urls = AppUrl::Instance();
    // The three partner pages share one rule; each reads its own keys.
    for (const QString &name : {QStringLiteral("oemHelpCenterPage"),
             QStringLiteral("oemProductPage"),
             QStringLiteral("oemProductsRecommendPage")}) {
        // Rewrites the help-centre key names into the page under test, so one row's table checks
        // all three accessors.
        QJsonObject renamed;
        for (auto it = table.constBegin(); it != table.constEnd(); ++it) {
            renamed.insert(QString(it.key()).replace(QLatin1String("oemHelpCenterPage"), name), it.value());
        }
        // Replaces the whole table, so no key from the previous page under test is left over.
        urlInfo = renamed;
        const QString got = name == QLatin1String("oemHelpCenterPage")
            ? urls->oemHelpCenterPage()
            : (name == QLatin1String("oemProductPage") ? urls->oemProductPage() : urls->oemProductsRecommendPage());
        QCOMPARE(got, page);
    }
}

void TestAppUrl::repairTexts_data()
{
    QTest::addColumn<QJsonValue>("open"); // undefined: no "open" member
    QTest::addColumn<bool>("progressShown");
    QTest::addColumn<bool>("completedShown");

    // Progress texts are shown only when "open" is the boolean true; the completed texts are shown
    // in every other case, including the text "true".
    QTest::newRow("open") << QJsonValue(true) << true << false;
    QTest::newRow("closed") << QJsonValue(false) << false << true;
    QTest::newRow("no open member") << QJsonValue(QJsonValue::Undefined) << false << true;
    QTest::newRow("open as text") << QJsonValue("true") << false << true;
}

void TestAppUrl::repairTexts()
{
    QFETCH(QJsonValue, open);
    QFETCH(bool, progressShown);
    QFETCH(bool, completedShown);

    // Sets German as the UI language, so the German entry is the one expected.
    QCOMPARE(StoragePath::lan(QStringLiteral("de")), QStringLiteral("de"));
    const QJsonObject german{{"title", "Reparatur"}, {"content", "..."}, {"button", "OK"}};
    // The texts are keyed by language code, and both dialogs share the same object for this case.
    QJsonObject texts{{"de", german}, {"en", QJsonObject{{"title", "Repair"}}}};
    if (!open.isUndefined()) {
        texts.insert(QStringLiteral("open"), open);
    }
    urlInfo = QJsonObject{{"fix_dialog_progress", texts}, {"fix_dialog_completed", texts}};

    const AppUrl *urls = AppUrl::Instance();
    // A dialog that is not shown yields an empty object.
    QCOMPARE(urls->getFixProgress(), progressShown ? german : QJsonObject());
    QCOMPARE(urls->getFixCompleted(), completedShown ? german : QJsonObject());

    // Without the dialog entries both lookups give empty objects.
    urlInfo = QJsonObject();
    QCOMPARE(urls->getFixProgress(), QJsonObject());
    QCOMPARE(urls->getFixCompleted(), QJsonObject());
}

void TestAppUrl::advertisementLine()
{
    const AppUrl *urls = AppUrl::Instance();
    // With no "target" entry there is no advert line.
    QCOMPARE(urls->getAdvertisementObj(), QJsonObject());
    urlInfo.insert(QStringLiteral("target"), QJsonObject{{"search", QJsonObject{{"text", "x"}}}});
    // A target with only a "search" entry still gives nothing; only its "downloaded" entry is
    // read.
    QCOMPARE(urls->getAdvertisementObj(), QJsonObject());
    const QJsonObject line{{"text", "Get more"}, {"url", "https://ads.invalid/1"}};
    urlInfo.insert(QStringLiteral("target"), QJsonObject{{"downloaded", line}});
    // The "downloaded" object is returned whole, with text and URL unchanged.
    QCOMPARE(urls->getAdvertisementObj(), line);
    urlInfo.insert(QStringLiteral("homePageAd"), QJsonObject{{"banner", QJsonArray{1, 2}}});
    // homePageAd returns the stored object as it is, so the two-element banner array comes
    // through.
    QCOMPARE(urls->homePageAd().value("banner").toArray().size(), 2);
}

QTEST_GUILESS_MAIN(TestAppUrl)
#include "TestAppUrl.moc"
