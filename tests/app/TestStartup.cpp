// Runs the real executable: start, window, event loop, and a clean end through the quit sequence.

#include "support/HttpTestServer.h"
#include "support/TestEnvironment.h"

#include <QCoreApplication>
#include <QDir>
#include <QProcess>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QtTest>

using TestSupport::HttpResponse;

class TestStartup : public QObject
{
    Q_OBJECT

public:
    static void initMain() { TestSupport::initTestEnvironment(); }

private slots:
    void initTestCase();
    void startsShowsAndQuits_data();
    void startsShowsAndQuits();
    void onBootArgumentIsExact_data();
    void onBootArgumentIsExact();

private:
    // Starts the app with the arguments and waits until it has built its window; returns what it logged.
    bool startApp(QProcess &app, const QStringList &arguments, QByteArray *log);
    QString configValue(const QString &key);
    // Waits for the app to end while its log keeps being read.
    static bool finishes(QProcess &app)
    {
        return QTest::qWaitFor([&app] { return app.state() == QProcess::NotRunning; }, 30000);
    }

    TestSupport::HttpTestServer m_services;
    QString m_executable;
};

void TestStartup::initTestCase()
{
    m_executable = QCoreApplication::applicationDirPath() + QStringLiteral("/../bin/korvane");
    QVERIFY2(QFileInfo(m_executable).isExecutable(), qPrintable(m_executable));
    // The maker's services are this loopback server: the configuration service refuses, the geolocation
    // service answers.
    QVERIFY(m_services.start());
    m_services.route("/json", HttpResponse::json(R"({"city":"Lyon","country":"France"})"));
    m_services.setFallback([](const TestSupport::HttpRequest &) { return HttpResponse::notFound(); });
}

bool TestStartup::startApp(QProcess &app, const QStringList &arguments, QByteArray *log)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    const QString origin = m_services.url().toString(QUrl::StripTrailingSlash);
    for (const char *name : {"KORVANE_BACKEND_ORIGIN",
             "KORVANE_WEBAPP_ORIGIN",
             "KORVANE_CONFIG_SERVICE_ORIGIN",
             "KORVANE_GEOLOCATION_ORIGIN"}) {
        environment.insert(QString::fromLatin1(name), origin);
    }
    environment.insert(QStringLiteral("QT_LOGGING_RULES"), QStringLiteral("app.startup.info=true"));
    // Headless: no display, software rendering for the browser runtime.
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    environment.insert(QStringLiteral("QT_QUICK_BACKEND"), QStringLiteral("software"));
    app.setProcessEnvironment(environment);
    app.setProcessChannelMode(QProcess::SeparateChannels);
    QObject::connect(
        &app, &QProcess::readyReadStandardError, &app, [&app, log] { *log += app.readAllStandardError(); });
    app.start(m_executable, arguments);
    if (!app.waitForStarted(10000)) {
        return false;
    }
    // The app's own event loop keeps running while this one waits for its log line.
    const bool settled = QTest::qWaitFor(
        [&app, log] { return log->contains("main window") || app.state() == QProcess::NotRunning; }, 30000);
    return settled && app.state() == QProcess::Running;
}

QString TestStartup::configValue(const QString &key)
{
    const QString path = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation)
        + QStringLiteral("/korvane/.10c5d0172/dd03a29b/257bd3/ef764b/.link.db");
    QString value;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("check"));
        db.setDatabaseName(path);
        if (db.open()) {
            QSqlQuery query(db);
            query.prepare(QStringLiteral("SELECT value FROM config WHERE param = ?"));
            query.addBindValue(key);
            if (query.exec() && query.next()) {
                value = query.value(0).toString();
            }
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("check"));
    return value;
}

void TestStartup::startsShowsAndQuits_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QByteArray>("expected");
    QTest::newRow("shown") << QStringList() << QByteArray("main window shown");
    QTest::newRow("at login, hidden") << QStringList{"--foo", "-m", "bar"}
                                      << QByteArray("main window hidden (started at login)");
}

void TestStartup::startsShowsAndQuits()
{
    QFETCH(QStringList, arguments);
    QFETCH(QByteArray, expected);
    QProcess app;
    QByteArray log;
    QVERIFY2(startApp(app, arguments, &log), log.constData());
    QVERIFY2(log.contains(expected), log.constData());

    // The system's request to end (as at logout) runs the quit sequence and ends the loop with 0.
    app.terminate();
    QVERIFY2(finishes(app), log.constData());
    if (app.exitStatus() != QProcess::NormalExit || app.exitCode() != 0) {
        qWarning().noquote() << "exit status" << app.exitStatus() << "code" << app.exitCode() << "log:\n" << log;
    }
    QCOMPARE(app.exitStatus(), QProcess::NormalExit);
    QCOMPARE(app.exitCode(), 0);
    QCOMPARE(configValue(QStringLiteral("cache/clear_web_cache_flag")), QStringLiteral("0"));
}

void TestStartup::onBootArgumentIsExact_data()
{
    QTest::addColumn<QString>("argument");
    QTest::newRow("upper case") << "-M";
    QTest::newRow("double dash") << "--m";
}

void TestStartup::onBootArgumentIsExact()
{
    QFETCH(QString, argument);
    QProcess app;
    QByteArray log;
    QVERIFY2(startApp(app, {argument}, &log), log.constData());
    QVERIFY2(log.contains("main window shown"), log.constData());
    app.terminate();
    QVERIFY2(finishes(app), log.constData());
    QCOMPARE(app.exitCode(), 0);
}

QTEST_GUILESS_MAIN(TestStartup)
#include "TestStartup.moc"
