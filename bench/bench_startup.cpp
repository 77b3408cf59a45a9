// Time from process start to the main window shown, headless, with the browser runtime up. The reference in
// the same run is a bare Qt widget program (this executable with --bare) started and shown the same way.
// Usage: bench_startup [runs] [--library ROWS] [--baseline EXECUTABLE]   (target: the app under 1.5 s)
//   --library ROWS        start over a database holding that many library rows (made by a first start, then filled)
//   --baseline EXECUTABLE also time another build of the program, in turn with this one, over the same data

#include "support/HttpTestServer.h"
#include "support/TestEnvironment.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QThread>
#include <QTimer>
#include <QWidget>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace
{

qint64 timeToShown(const QString &program, const QStringList &arguments, const QProcessEnvironment &environment)
{
    QProcess process;
    process.setProcessEnvironment(environment);
    QByteArray log;
    QElapsedTimer clock;
    clock.start();
    process.start(program, arguments);
    qint64 shown = -1;
    while (shown < 0 && clock.elapsed() < 60000) {
        if (!process.waitForReadyRead(100) && process.state() == QProcess::NotRunning) {
            break;
        }
        log += process.readAllStandardError();
        if (log.contains("main window shown")) {
            shown = clock.elapsed();
        }
    }
    process.terminate();
    if (!process.waitForFinished(30000)) {
        process.kill();
        process.waitForFinished();
    }
    return shown;
}

// Makes the program's database with a first start, then fills its library with `rows` rows like real ones.
bool fillLibrary(const QString &program, const QProcessEnvironment &environment, int rows)
{
    if (timeToShown(program, {}, environment) < 0) {
        return false;
    }
    const QString file = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation)
        + QStringLiteral("/korvane/.10c5d0172/dd03a29b/257bd3/ef764b/.link.db");
    bool ok = false;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("fill"));
        db.setDatabaseName(file);
        ok = db.open() && db.transaction();
        QSqlQuery query(db);
        ok = ok
            && query.prepare(QStringLiteral("INSERT INTO library(title, filesize, downloadUrl, sourceUrl, format, "
                                            "duration, medialocation, state, locationId, relativepath, snapshot, "
                                            "insert_time) VALUES(?, ?, ?, ?, 'mp4', '03:25', 2, 1, 1, ?, ?, ?)"));
        for (int i = 0; ok && i < rows; ++i) {
            const QString n = QString::number(i);
            query.addBindValue(QStringLiteral("A video title of ordinary length, number ") + n);
            query.addBindValue(qint64(10000000 + i));
            query.addBindValue(QStringLiteral("U2FsdGVkX1").repeated(12) + n);
            query.addBindValue(QStringLiteral("https://video.example/watch?v=") + n);
            query.addBindValue(
                QStringLiteral("video/A video title of ordinary length, number ") + n + QStringLiteral(".mp4"));
            query.addBindValue(QStringLiteral("https://img.example/vi/") + n + QStringLiteral("/hqdefault.jpg"));
            query.addBindValue(1700000000 + i);
            ok = query.exec();
        }
        ok = ok && db.commit();
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("fill"));
    return ok;
}

qint64 median(std::vector<qint64> values)
{
    std::sort(values.begin(), values.end());
    return values.empty() ? -1 : values[values.size() / 2];
}

} // namespace

int main(int argc, char **argv)
{
    if (argc > 1 && qstrcmp(argv[1], "--bare") == 0) {
        QApplication app(argc, argv);
        QWidget window;
        window.show();
        QTimer::singleShot(0, &app, [] { std::fprintf(stderr, "main window shown\n"); });
        return app.exec();
    }

    TestSupport::initTestEnvironment();
    QCoreApplication app(argc, argv);
    int runs = 5;
    int libraryRows = 0;
    QString baseline;
    const QStringList arguments = app.arguments();
    for (int i = 1; i < arguments.size(); ++i) {
        if (arguments.at(i) == QLatin1String("--library") && i + 1 < arguments.size()) {
            libraryRows = arguments.at(++i).toInt();
        } else if (arguments.at(i) == QLatin1String("--baseline") && i + 1 < arguments.size()) {
            baseline = arguments.at(++i);
        } else {
            runs = std::max(1, arguments.at(i).toInt());
        }
    }
    // The loopback services must answer while the app starts, so they run on their own thread's loop.
    QThread serverThread;
    serverThread.start();
    TestSupport::HttpTestServer services;
    services.moveToThread(&serverThread);
    QMetaObject::invokeMethod(
        &services, [&services] { services.start(); }, Qt::BlockingQueuedConnection);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    environment.insert(QStringLiteral("QT_QUICK_BACKEND"), QStringLiteral("software"));
    environment.insert(QStringLiteral("QT_LOGGING_RULES"), QStringLiteral("app.startup.info=true"));
    for (const char *name : {"KORVANE_BACKEND_ORIGIN",
             "KORVANE_WEBAPP_ORIGIN",
             "KORVANE_CONFIG_SERVICE_ORIGIN",
             "KORVANE_GEOLOCATION_ORIGIN"}) {
        environment.insert(QString::fromLatin1(name), services.url().toString(QUrl::StripTrailingSlash));
    }
    const QString korvane = QCoreApplication::applicationDirPath() + QStringLiteral("/../bin/korvane");
    if (libraryRows > 0 && !fillLibrary(korvane, environment, libraryRows)) {
        std::fprintf(stderr, "could not fill the library\n");
        return 1;
    }

    std::vector<qint64> bare;
    std::vector<qint64> full;
    std::vector<qint64> base;
    for (int i = 0; i < runs; ++i) {
        bare.push_back(timeToShown(QCoreApplication::applicationFilePath(), {QStringLiteral("--bare")}, environment));
        full.push_back(timeToShown(korvane, {}, environment));
        if (!baseline.isEmpty()) {
            base.push_back(timeToShown(baseline, {}, environment));
        }
    }
    QMetaObject::invokeMethod(
        &services, [&services, &app] { services.moveToThread(app.thread()); }, Qt::BlockingQueuedConnection);
    serverThread.quit();
    serverThread.wait();

    const qint64 reference = median(bare);
    const qint64 measured = median(full);
    std::printf("bare Qt window shown: %lld ms (median of %d)\n", reference, runs);
    std::printf("korvane main window shown: %lld ms (median of %d)\n", measured, runs);
    std::printf("ratio korvane / bare: %.2f\n", reference > 0 ? double(measured) / reference : 0.0);
    if (!baseline.isEmpty()) {
        const qint64 other = median(base);
        std::printf("baseline main window shown: %lld ms (median of %d)\n", other, runs);
        std::printf("ratio korvane / baseline: %.2f\n", other > 0 ? double(measured) / other : 0.0);
    }
    if (libraryRows > 0) {
        std::printf("library rows: %d\n", libraryRows);
    }
    std::printf("target: under 1500 ms -> %s\n", measured >= 0 && measured < 1500 ? "met" : "NOT met");
    return 0;
}
