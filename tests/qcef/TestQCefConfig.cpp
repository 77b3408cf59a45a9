/*
 * Checks the web-view configuration the program builds at start-up. Its setters read back
 * unchanged, and effectiveSwitches decides which command-line switches reach Chromium. A
 * QCefContext built from it writes the allowed switches into QTWEBENGINE_CHROMIUM_FLAGS without
 * creating a browser profile. startUpConfig is the one shared builder, so every test starts from
 * the same eight switches. The filter drops the file-access, remote-debugging and allowed-origins
 * switches, and drops --no-sandbox for a normal user but passes it as root.
 */
#include "qcef/QCefConfig.h"
#include "qcef/QCefContext.h"
#include "support/TestEnvironment.h"

#include <QApplication>
#include <QTest>

class TestQCefConfig : public QObject
{
    Q_OBJECT

public:
    static void initMain() { TestSupport::initTestEnvironment(); }

private slots:
    void settingsAreKept();
    void switchesReachingChromium_data();
    void switchesReachingChromium();
    void contextSetsSwitchesAndStartsNoBrowser();

private:
    static QCefConfig startUpConfig();
};

// The configuration the program makes at start-up.
QCefConfig TestQCefConfig::startUpConfig()
{
    QCefConfig config;
    config.setUserAgent(QStringLiteral("Agent/1.0"));
    config.setLogLevel(99);
    config.setBridgeObjectName(QStringLiteral("CefViewClient"));
    config.setBuiltinSchemeName(QStringLiteral("CefView"));
    config.setRemoteDebuggingPort(9000);
    config.setWindowlessRenderingEnabled(true);
    config.setSandboxDisabled(true);
    // Switches are added without leading dashes; effectiveSwitches returns them as "--name" or
    // "--name=value", the forms used in the data table.
    config.addCommandLineSwitch(QStringLiteral("use-mock-keychain"));
    config.addCommandLineSwitch(QStringLiteral("allow-file-access-from-files"));
    config.addCommandLineSwitchWithValue(QStringLiteral("renderer-process-limit"), QStringLiteral("1"));
    config.addCommandLineSwitch(QStringLiteral("allow-universal-access-from-file-urls"));
    config.addCommandLineSwitch(QStringLiteral("enable-begin-frame-scheduling"));
    config.addCommandLineSwitch(QStringLiteral("disable-pinch"));
    config.addCommandLineSwitchWithValue(QStringLiteral("remote-allow-origins"), QStringLiteral("*"));
    config.addCommandLineSwitchWithValue(QStringLiteral("autoplay-policy"), QStringLiteral("no-user-gesture-required"));
    config.setCachePath(QStringLiteral("/tmp/cache-path"));
    return config;
}

void TestQCefConfig::settingsAreKept()
{
    const QCefConfig config = startUpConfig();
    QCOMPARE(config.userAgent(), QStringLiteral("Agent/1.0"));
    QCOMPARE(config.logLevel(), 99);
    QCOMPARE(config.bridgeObjectName(), QStringLiteral("CefViewClient"));
    QCOMPARE(config.builtinSchemeName(), QStringLiteral("CefView"));
    QCOMPARE(config.remoteDebuggingPort(), 9000);
    QVERIFY(config.windowlessRenderingEnabled());
    QVERIFY(config.sandboxDisabled());
    // The eight switches are kept in the order they were added, each as a name/value pair, so
    // index 2 is renderer-process-limit with "1".
    QCOMPARE(config.commandLineSwitches().size(), 8);
    QCOMPARE(
        config.commandLineSwitches().at(2), qMakePair(QStringLiteral("renderer-process-limit"), QStringLiteral("1")));
    QCOMPARE(config.cachePath(), QStringLiteral("/tmp/cache-path"));
}

void TestQCefConfig::switchesReachingChromium_data()
{
    QTest::addColumn<QString>("argument");
    QTest::addColumn<bool>("asRoot");
    QTest::addColumn<bool>("passed");
    // Each row gives the full argument, whether effectiveSwitches runs as root, and whether the
    // argument must appear in its result.
    QTest::newRow("plain switch") << "--disable-pinch" << false << true;
    QTest::newRow("switch with value") << "--renderer-process-limit=1" << false << true;
    QTest::newRow("autoplay") << "--autoplay-policy=no-user-gesture-required" << false << true;
    QTest::newRow("file access") << "--allow-file-access-from-files" << false << false;
    QTest::newRow("universal file access") << "--allow-universal-access-from-file-urls" << false << false;
    QTest::newRow("debugging origins") << "--remote-allow-origins=*" << false << false;
    QTest::newRow("debugging port") << "--remote-debugging-port=9000" << false << false;
    // These two are never added by startUpConfig, so effectiveSwitches must supply them itself.
    QTest::newRow("no background networking") << "--disable-background-networking" << false << true;
    QTest::newRow("no component updates") << "--disable-component-update" << false << true;
    QTest::newRow("sandbox kept as user") << "--no-sandbox" << false << false;
    QTest::newRow("sandbox off as root") << "--no-sandbox" << true << true;
}

void TestQCefConfig::switchesReachingChromium()
{
    QFETCH(QString, argument);
    QFETCH(bool, asRoot);
    QFETCH(bool, passed);
    QCefConfig config = startUpConfig();
    // Asked for directly, the refused ones stay refused, also when a value tries to carry them in.
    config.addCommandLineSwitch(QStringLiteral("--remote-debugging-port=9222"));
    // This value hides another switch after a space. The loop below checks that no resulting
    // switch mentions remote-debugging at all, so neither the direct request nor the embedded one
    // gets through.
    config.addCommandLineSwitchWithValue(QStringLiteral("lang"), QStringLiteral("en --remote-debugging-port=9223"));
    config.addCommandLineSwitch(QStringLiteral("no-sandbox"));
    const QStringList switches = config.effectiveSwitches(asRoot);
    QCOMPARE(switches.contains(argument), passed);
    for (const QString &flag : switches) {
        QVERIFY2(!flag.contains(QStringLiteral("remote-debugging")), qPrintable(flag));
    }
}

void TestQCefConfig::contextSetsSwitchesAndStartsNoBrowser()
{
    // These variables play the part of settings already in the environment. The context must keep
    // the plain inherited flag, strip the debugging port and unset QTWEBENGINE_REMOTE_DEBUGGING.
    qputenv("QTWEBENGINE_CHROMIUM_FLAGS", "--inherited-flag --remote-debugging-port=1234");
    qputenv("QTWEBENGINE_REMOTE_DEBUGGING", "9000");
    // Checking liveCount and instance before and after the inner scope shows that the context is
    // registered only while it is alive.
    QCOMPARE(QCefContext::liveCount(), 0);
    QVERIFY(!QCefContext::instance());
    const QCefConfig config = startUpConfig();
    {
        QCefContext context(qobject_cast<QApplication *>(qApp), 0, nullptr, &config);
        QCOMPARE(QCefContext::instance(), &context);
        QCOMPARE(QCefContext::liveCount(), 1);
        // Building the context prepares the engine's settings without creating a browser profile.
        QVERIFY(!context.hasProfile());
        QCOMPARE(context.cefConfig()->userAgent(), QStringLiteral("Agent/1.0"));
        QCOMPARE(context.bridgeObjectName(), QStringLiteral("CefViewClient"));

        // The variable is split on single spaces, which matches how the flags were written at the
        // top of the test.
        const QStringList flags = QString::fromLocal8Bit(qgetenv("QTWEBENGINE_CHROMIUM_FLAGS")).split(QLatin1Char(' '));
        QVERIFY(flags.contains(QStringLiteral("--inherited-flag")));
        QVERIFY(flags.contains(QStringLiteral("--disable-pinch")));
        QVERIFY(!flags.contains(QStringLiteral("--remote-debugging-port=1234")));
        QVERIFY(!flags.contains(QStringLiteral("--allow-file-access-from-files")));
        QVERIFY(!qEnvironmentVariableIsSet("QTWEBENGINE_REMOTE_DEBUGGING"));
    }
    QCOMPARE(QCefContext::liveCount(), 0);
    QVERIFY(!QCefContext::instance());
}

QTEST_MAIN(TestQCefConfig)
#include "TestQCefConfig.moc"
