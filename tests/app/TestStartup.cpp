// Runs the real executable: start, window, event loop, and a clean end through the quit sequence.

#include "support/HttpTestServer.h"
#include "support/TestEnvironment.h"

#include <QCoreApplication>
#include <QDir>
#include <QProcess>
#include <QRegularExpression>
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
    void settingsWrittenBeforeTheWindow();

private:
    // Starts the app with the arguments and waits until it has built its window; returns what it logged.
    bool startApp(QProcess &app, const QStringList &arguments, QByteArray *log);
    QString databaseFile() const;
    QString configValue(const QString &key);
    bool setConfigValue(const QString &key, const QString &value);
    // Ends the app through the system's request to end and waits for it.
    bool stopApp(QProcess &app, const QByteArray &log);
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

QString TestStartup::databaseFile() const
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation)
        + QStringLiteral("/korvane/.10c5d0172/dd03a29b/257bd3/ef764b/.link.db");
}

bool TestStartup::setConfigValue(const QString &key, const QString &value)
{
    bool ok = false;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("change"));
        db.setDatabaseName(databaseFile());
        if (db.open()) {
            QSqlQuery remove(db);
            remove.prepare(QStringLiteral("DELETE FROM config WHERE param = ?"));
            remove.addBindValue(key);
            QSqlQuery insert(db);
            insert.prepare(QStringLiteral("INSERT INTO config(param, value) VALUES(?, ?)"));
            insert.addBindValue(key);
            insert.addBindValue(value.isNull() ? QStringLiteral("") : value);
            ok = remove.exec() && insert.exec();
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("change"));
    return ok;
}

bool TestStartup::stopApp(QProcess &app, const QByteArray &log)
{
    app.terminate();
    if (!finishes(app)) {
        qWarning().noquote() << "the app did not end; log:\n" << log;
        return false;
    }
    return app.exitStatus() == QProcess::NormalExit && app.exitCode() == 0;
}

QString TestStartup::configValue(const QString &key)
{
    QString value;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("check"));
        db.setDatabaseName(databaseFile());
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

void TestStartup::settingsWrittenBeforeTheWindow()
{
    const QString flag = QStringLiteral("cache/clear_web_cache_flag");
    const QString clientId = QStringLiteral("ga_client_id");
    if (!QFileInfo::exists(databaseFile())) {
        QProcess first;
        QByteArray log;
        QVERIFY2(startApp(first, {}, &log), log.constData());
        QVERIFY(stopApp(first, log));
    }
    // As a run that did not end cleanly leaves the flag, and a stored empty client id.
    QVERIFY(setConfigValue(flag, QStringLiteral("1")));
    QVERIFY(setConfigValue(clientId, QString()));

    // Started at login: while the window exists the flag says the run has not ended in order, as in every run, and
    // the orderly end writes "0". The empty client id was replaced by a new braced one.
    QProcess atLogin;
    QByteArray log;
    QVERIFY2(startApp(atLogin, {QStringLiteral("-m")}, &log), log.constData());
    QCOMPARE(configValue(flag), QStringLiteral("1"));
    const QString id = configValue(clientId);
    QVERIFY2(
        QRegularExpression(QStringLiteral("^\\{[0-9a-f]{8}(-[0-9a-f]{4}){3}-[0-9a-f]{12}\\}$")).match(id).hasMatch(),
        qPrintable(id));
    QVERIFY2(stopApp(atLogin, log), log.constData());
    QCOMPARE(configValue(flag), QStringLiteral("0"));

    // An ordinary start leaves the flag alone until the window goes, and keeps the client id.
    QVERIFY(setConfigValue(flag, QStringLiteral("1")));
    QProcess plain;
    log.clear();
    QVERIFY2(startApp(plain, {}, &log), log.constData());
    QCOMPARE(configValue(flag), QStringLiteral("1"));
    QCOMPARE(configValue(clientId), id);
    QVERIFY2(stopApp(plain, log), log.constData());
    QCOMPARE(configValue(clientId), id);
}

QTEST_GUILESS_MAIN(TestStartup)
#include "TestStartup.moc"
