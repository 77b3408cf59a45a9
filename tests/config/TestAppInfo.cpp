/*
 * Tests InitSkin and InitSkinFrom, which load the edition's info, color and url JSON tables into
 * jsInfo, colorInfo and urlInfo. It also tests how AppInfo reads an optional config.json for
 * version overrides, and what AppInfo's accessors return over jsInfo. brokenEditionFile writes
 * files named <kind>_test.json into a temporary folder and loads them as edition "test". Its
 * expectations show the tables load in the order info, color, url, and a failure leaves every
 * table after it empty. versionOverrides builds AppInfo straight from a path, so that case needs
 * no loaded edition.
 */
#include "config/AppInfo.h"
#include "config/EditionSettings.h"
#include "config/InitSkin.h"
#include "config/SouceInfo.h"
#include "support/TestAppObjects.h"
#include "support/TestEnvironment.h"

#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

// Test class run by QTEST_GUILESS_MAIN; everything it touches is non-graphical.
class TestAppInfo : public QObject
{
    Q_OBJECT

public:
    static void initMain() { TestSupport::initTestEnvironment(); }

private slots:
    void cleanupTestCase() { m_objects.reset(); }
    void initTestCase() { m_objects = TestSupport::makeAppObjects(AppObjects::Stage::Edition); }
    void editionFilesLoad();
    void brokenEditionFile_data();
    void brokenEditionFile();
    void versionOverrides_data();
    void versionOverrides();
    void editionInformation();

private:
    // A failed open records the failure and returns from this helper only; the calling test keeps
    // running and fails at its own checks.
    static void writeFile(const QString &path, const QByteArray &content)
    {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(content);
    }

private:
    std::unique_ptr<AppObjects> m_objects;
};

void TestAppInfo::editionFilesLoad()
{
    QVERIFY(InitSkin());
    QCOMPARE(jsInfo.value("appName").toString(), QStringLiteral("Korvane"));
    // 42 is the number of keys in the shipped colour file; it must change along with that file.
    QCOMPARE(colorInfo.size(), 42);
    QCOMPARE(colorInfo.value("appButtonShadowA").toInt(), 128);
    QCOMPARE(urlInfo.value("login").toString(), QStringLiteral("/win/v4/korvane/login"));
    QCOMPARE(urlInfo.value("argSite").toInt(), 8);
    // The search sources are read as part of the edition.
    QCOMPARE(SouceInfo::instance()->getUrlSearchMap(7).size(), 7);
}

void TestAppInfo::brokenEditionFile_data()
{
    QTest::addColumn<QString>("broken"); // which file is replaced
    QTest::addColumn<QByteArray>("content"); // empty: the file is missing
    QTest::addColumn<bool>("infoFilled");
    QTest::addColumn<bool>("colorFilled");

    // Rows show the load order: a broken info file leaves both other tables empty, a broken colour
    // file leaves only info filled, and a broken URL file leaves info and colours filled.
    QTest::newRow("information missing") << "info" << QByteArray() << false << false;
    QTest::newRow("information not JSON") << "info" << QByteArray("{\"appName\": ") << false << false;
    QTest::newRow("colours an array") << "color" << QByteArray("[{\"appTheme\": \"rgb(1,2,3)\"}]") << true << false;
    QTest::newRow("URL table a number") << "url" << QByteArray("42") << true << true;
}

void TestAppInfo::brokenEditionFile()
{
    QFETCH(QString, broken);
    QFETCH(QByteArray, content);
    QFETCH(bool, infoFilled);
    QFETCH(bool, colorFilled);

    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    // Every intact file holds one key, so a table that loaded is non-empty; the broken kind gets
    // the row's content, or no file at all when that content is empty.
    for (const QString &kind : {QStringLiteral("info"), QStringLiteral("color"), QStringLiteral("url")}) {
        const QString path = folder.filePath(kind + QStringLiteral("_test.json"));
        if (kind != broken) {
            writeFile(path, "{\"key\": \"" + kind.toUtf8() + "\"}");
        } else if (!content.isEmpty()) {
            writeFile(path, content);
        }
    }

    QVERIFY(!InitSkinFrom(folder.path(), QStringLiteral("test")));
    QCOMPARE(!jsInfo.isEmpty(), infoFilled);
    QCOMPARE(!colorInfo.isEmpty(), colorFilled);
    // The URL table stays empty in every row: either it is the broken file or loading stopped
    // before reaching it.
    QVERIFY(urlInfo.isEmpty());

    // A complete set loads.
    writeFile(folder.filePath(broken + QStringLiteral("_test.json")), "{}");
    // An empty object is accepted for any of the three tables, so replacing the broken file is
    // enough for the load to succeed.
    QVERIFY(InitSkinFrom(folder.path(), QStringLiteral("test")));
}

void TestAppInfo::versionOverrides_data()
{
    QTest::addColumn<QByteArray>("configJson"); // empty: no file
    QTest::addColumn<QString>("version");
    QTest::addColumn<QString>("webVersion");
    QTest::addColumn<QString>("upgradeDate");

    // Defaults stand whenever the file is missing, is not valid JSON, is not an object, or gives a
    // value that is not a non-empty string. Each of the three keys overrides on its own.
    QTest::newRow("no file") << QByteArray() << "10.9.5"
                             << "1095"
                             << "2025/11/03";
    QTest::newRow("version only") << QByteArray(R"({"INFO_APP_VERSION": "11.0.0"})") << "11.0.0"
                                  << "1095"
                                  << "2025/11/03";
    QTest::newRow("version as a number") << QByteArray(R"({"INFO_APP_VERSION": 11})") << "10.9.5"
                                         << "1095"
                                         << "2025/11/03";
    QTest::newRow("all three") << QByteArray(
        R"({"INFO_APP_VERSION": "11.1.0", "INFO_APP_VERSION_FOR_WEB": "1110", "INFO_APP_UPGRADE_DATE": "2026/01/02"})")
                               << "11.1.0"
                               << "1110"
                               << "2026/01/02";
    QTest::newRow("syntax error") << QByteArray(R"({"INFO_APP_VERSION": "11.0.0",,})") << "10.9.5"
                                  << "1095"
                                  << "2025/11/03";
    QTest::newRow("array") << QByteArray(R"(["INFO_APP_VERSION", "11.0.0"])") << "10.9.5"
                           << "1095"
                           << "2025/11/03";
    QTest::newRow("empty text") << QByteArray(R"({"INFO_APP_VERSION": ""})") << "10.9.5"
                                << "1095"
                                << "2025/11/03";
}

void TestAppInfo::versionOverrides()
{
    QFETCH(QByteArray, configJson);
    QFETCH(QString, version);
    QFETCH(QString, webVersion);
    QFETCH(QString, upgradeDate);

    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString path = folder.filePath(QStringLiteral("config.json"));
    if (!configJson.isEmpty()) {
        writeFile(path, configJson);
    }
    // Built directly from the path rather than through Instance, so the singleton and the loaded
    // edition play no part.
    const AppInfo info(path);
    QCOMPARE(info.appVersion(), version);
    QCOMPARE(info.appVersionForWeb(), webVersion);
    QCOMPARE(info.appUpgradeDate(), upgradeDate);
    // 86400 is 24 × 60 × 60 seconds, and no row of the file changes it.
    QCOMPARE(info.userTokenLoginRetrySecond(), 86400);
}

void TestAppInfo::editionInformation()
{
    QVERIFY(InitSkin());
    AppInfo *info = AppInfo::Instance();
    // Instance returns the same object on every call.
    QCOMPARE(AppInfo::Instance(), info);
    QCOMPARE(info->appName(), QStringLiteral("Korvane"));
    QCOMPARE(info->appFileName(), QStringLiteral("korvane"));
    QCOMPARE(info->hideUser(), false);
    QCOMPARE(info->useMP4(), false);
    // The analytics ids are build settings, never part of the committed edition file.
    for (const char *key : {"gaMeasurementId", "gaApiSecret", "gaMeasurementIdMac", "gaApiSecretMac"}) {
        // The key name is the failure message, naming the entry that turned up in the edition
        // table.
        QVERIFY2(!jsInfo.contains(QLatin1String(key)), key);
    }
    // The Mac analytics ids come from EditionSettings, as the table holds none.
    QCOMPARE(info->gaMeasurementIdMac(), EditionSettings::analyticsMeasurementId());
    QCOMPARE(info->gaApiSecretMac(), EditionSettings::analyticsApiSecret());

    // Switches of another type, or missing, read false; reading adds no key to the table.
    jsInfo = QJsonObject{{"hideUser", "true"}};
    // The switches read false when the value is the text "true" rather than a JSON boolean, and
    // useMP4 reads false when its key is absent.
    QCOMPARE(info->hideUser(), false);
    QCOMPARE(info->useMP4(), false);
    // With the appName key gone the name reads as an empty string.
    QCOMPARE(info->appName(), QString());
    // Size 1 shows that the reads above inserted no defaults into the table.
    QCOMPARE(jsInfo.size(), 1);

    // The Python version is set and read back; it does not come from the edition file.
    info->setPyVersion(QStringLiteral("3.11.7"));
    QCOMPARE(info->pyVersion(), QStringLiteral("3.11.7"));
}

QTEST_GUILESS_MAIN(TestAppInfo)
#include "TestAppInfo.moc"
