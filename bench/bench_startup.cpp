// Start-up against the browser's own start, in a real window on an X server (Xvfb, started here, one display for
// the whole run, xcb platform). What is timed, the same way for both programs: from QProcess::start to the line
// "main window mapped" on the program's standard error. Both print it from the same moment: the first turn of the
// event loop after their top-level window's first Expose event, by which the X server has mapped the window and Qt
// has painted it. Neither waits for its web page to finish loading (the program does not wait for its home page).
//   floor:   bench_startup_floor, a program of its own that links only Qt and Qt WebEngine: a bare Qt window (the
//            program's size) holding one QWebEngineView that loads a small local page, the browser runtime's own start
//   program: bin/korvane, with its loopback services
// The line is read as it arrives (the process's signal for new standard-error data), so the figures have the
// resolution of the clock, not of a polling period. At that moment the processor time the process has used so far
// (its threads' schedstat) and the shared objects it has mapped (/proc/PID/maps) are read too: on a busy machine the
// wall time mostly measures the other processes, the processor time what each start itself did.
// One unmeasured warm-up round, then each round times a pair, floor and program (and baseline), which goes first
// turning with the round. The figure is the pairs' own ratio, program over the floor of the same round: its median,
// lowest and highest over the rounds.
// Usage: bench_startup [runs] [--library ROWS] [--baseline EXECUTABLE]   (target: program / floor at most 1.5)
//   --library ROWS        start over a database holding that many library rows (made by a first start, then filled)
//   --baseline EXECUTABLE also time another build of the program, in turn with the others, over the same data

#include "BenchSupport.h"
#include "support/HttpTestServer.h"
#include "support/TestEnvironment.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QProcess>
#include <QSet>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QThread>
#include <QTimer>
#include <QUrl>
#include <QVariant>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace
{

const char kMappedLine[] = "main window mapped";
const double kTargetRatio = 1.5;

// The shared objects (distinct files named *.so or *.so.N) process `pid` has mapped; -1 when its maps cannot be read.
int sharedObjects(qint64 pid)
{
    QFile maps(QStringLiteral("/proc/%1/maps").arg(pid));
    if (!maps.open(QIODevice::ReadOnly)) {
        return -1;
    }
    QSet<QByteArray> files;
    for (const QByteArray &line : maps.readAll().split('\n')) {
        const int slash = line.indexOf('/');
        if (slash < 0) {
            continue;
        }
        const QByteArray file = line.mid(slash);
        const QByteArray name = file.mid(file.lastIndexOf('/') + 1);
        if (name.endsWith(".so") || name.contains(".so.")) {
            files.insert(file);
        }
    }
    return files.size();
}

// The processor time in ms the threads of process `pid` have run so far (their schedstat, in ns; threads that have
// ended already are not counted); -1 when it cannot be read.
double processorMs(qint64 pid)
{
    const QDir tasks(QStringLiteral("/proc/%1/task").arg(pid));
    const QStringList ids = tasks.entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    if (ids.isEmpty()) {
        return -1;
    }
    qint64 ns = 0;
    for (const QString &id : ids) {
        QFile stat(tasks.filePath(id + QStringLiteral("/schedstat")));
        if (stat.open(QIODevice::ReadOnly)) {
            ns += stat.readAll().split(' ').value(0).toLongLong();
        }
    }
    return double(ns) / 1e6;
}

// What a start measured at its mapped line: the wall time from the start, the processor time the process had used
// (its own threads, not its helper processes) and the shared objects it had mapped.
struct Mapped {
    qint64 ms = -1; // -1: the line never came
    double processor = -1;
    int objects = -1;
};

Mapped timeToMapped(const QString &program, const QStringList &arguments, const QProcessEnvironment &environment)
{
    QProcess process;
    process.setProcessEnvironment(environment);
    QByteArray log;
    Mapped mapped;
    QElapsedTimer clock;
    QEventLoop loop;
    QObject::connect(&process, &QProcess::readyReadStandardError, &loop, [&] {
        log += process.readAllStandardError();
        if (mapped.ms < 0 && log.contains(kMappedLine)) {
            mapped.ms = clock.elapsed();
            mapped.processor = processorMs(process.processId());
            mapped.objects = sharedObjects(process.processId());
            loop.quit();
        }
    });
    QObject::connect(&process, qOverload<int, QProcess::ExitStatus>(&QProcess::finished), &loop, &QEventLoop::quit);
    QObject::connect(&process, &QProcess::errorOccurred, &loop, [&](QProcess::ProcessError error) {
        if (error == QProcess::FailedToStart) {
            loop.quit();
        }
    });
    // Bounded: a program that never maps its window in a minute has failed.
    QTimer::singleShot(60000, &loop, &QEventLoop::quit);
    clock.start();
    process.start(program, arguments);
    loop.exec();
    if (mapped.ms < 0) {
        log += process.readAllStandardError();
        std::fprintf(stderr, "%s never mapped its window:\n%s\n", qPrintable(program), log.right(2000).constData());
    }
    process.terminate();
    if (!process.waitForFinished(30000)) {
        process.kill();
        process.waitForFinished();
    }
    return mapped;
}

// Makes the program's database with a first start, then fills its library with `rows` rows like real ones.
bool fillLibrary(const QString &program, const QProcessEnvironment &environment, int rows)
{
    if (timeToMapped(program, {}, environment).ms < 0) {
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

using Bench::highest;
using Bench::lowest;
using Bench::median;

// An X server of its own for the run; Xvfb picks a free display number and writes it to its standard output.
bool startXvfb(QProcess &xvfb, QString *display)
{
    xvfb.start(QStringLiteral("Xvfb"),
        {QStringLiteral("-displayfd"),
            QStringLiteral("1"),
            QStringLiteral("-screen"),
            QStringLiteral("0"),
            QStringLiteral("1600x1000x24"),
            QStringLiteral("-nolisten"),
            QStringLiteral("tcp"),
            QStringLiteral("-noreset")});
    QByteArray out;
    QElapsedTimer clock;
    clock.start();
    while (!out.contains('\n') && clock.elapsed() < 30000) {
        if (!xvfb.waitForReadyRead(1000) && xvfb.state() == QProcess::NotRunning) {
            break;
        }
        out += xvfb.readAllStandardOutput();
    }
    const QByteArray number = out.trimmed();
    if (number.isEmpty()) {
        std::fprintf(stderr, "Xvfb did not start: %s\n", xvfb.readAllStandardError().constData());
        return false;
    }
    *display = QStringLiteral(":") + QString::fromLatin1(number);
    return true;
}

} // namespace

int main(int argc, char **argv)
{
    TestSupport::initTestEnvironment();
    QCoreApplication app(argc, argv);
    int runs = 7;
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
    QProcess xvfb;
    QString display;
    if (!startXvfb(xvfb, &display)) {
        return 1;
    }
    const QString page = TestSupport::testRoot() + QStringLiteral("/floor.html");
    {
        QFile file(page);
        if (!file.open(QIODevice::WriteOnly)
            || file.write("<!DOCTYPE html><html><head><meta charset=\"utf-8\"><title>Floor</title></head>"
                          "<body><h1>A small local page</h1><p>The browser's own start.</p></body></html>")
                < 0) {
            std::fprintf(stderr, "could not write %s\n", qPrintable(page));
            return 1;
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
    environment.insert(QStringLiteral("DISPLAY"), display);
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    environment.insert(QStringLiteral("QT_QUICK_BACKEND"), QStringLiteral("software"));
    environment.insert(QStringLiteral("QTWEBENGINE_DISABLE_SANDBOX"), QStringLiteral("1"));
    environment.insert(
        QStringLiteral("QT_LOGGING_RULES"), QStringLiteral("app.startup.info=true;qt.webenginecontext.debug=false"));
    for (const char *name : {"KORVANE_BACKEND_ORIGIN",
             "KORVANE_WEBAPP_ORIGIN",
             "KORVANE_CONFIG_SERVICE_ORIGIN",
             "KORVANE_GEOLOCATION_ORIGIN"}) {
        environment.insert(QString::fromLatin1(name), services.url().toString(QUrl::StripTrailingSlash));
    }
    const QString korvane = QCoreApplication::applicationDirPath() + QStringLiteral("/../bin/korvane");
    const QString floorProgram = QCoreApplication::applicationDirPath() + QStringLiteral("/bench_startup_floor");
    const QStringList floorArguments = {page};
    if (libraryRows > 0 && !fillLibrary(korvane, environment, libraryRows)) {
        std::fprintf(stderr, "could not fill the library\n");
        return 1;
    }

    std::vector<double> floor;
    std::vector<double> full;
    std::vector<double> base;
    std::vector<double> ratios;
    std::vector<double> baseRatios;
    std::vector<double> floorProcessor;
    std::vector<double> fullProcessor;
    std::vector<double> baseProcessor;
    std::vector<double> processorRatios;
    bool failed = false;
    // The first round brings the libraries into the page cache and makes both programs' data folders.
    const Mapped floorFirst = timeToMapped(floorProgram, floorArguments, environment);
    const Mapped korvaneFirst = timeToMapped(korvane, {}, environment);
    const Mapped baselineFirst = baseline.isEmpty() ? Mapped() : timeToMapped(baseline, {}, environment);
    const int sides = baseline.isEmpty() ? 2 : 3;
    for (int i = 0; i < runs && !failed; ++i) {
        // Which goes first turns with the round: floor, program(, baseline); program(, baseline), floor; ...
        Mapped times[3];
        QByteArray order;
        for (int turn = 0; turn < sides; ++turn) {
            const int side = (i + turn) % sides;
            if (side == 0) {
                times[0] = timeToMapped(floorProgram, floorArguments, environment);
                order += "floor ";
            } else if (side == 1) {
                times[1] = timeToMapped(korvane, {}, environment);
                order += "korvane ";
            } else {
                times[2] = timeToMapped(baseline, {}, environment);
                order += "baseline ";
            }
        }
        failed = times[0].ms <= 0 || times[1].ms <= 0 || (sides == 3 && times[2].ms <= 0);
        if (failed) {
            break;
        }
        floor.push_back(double(times[0].ms));
        full.push_back(double(times[1].ms));
        ratios.push_back(double(times[1].ms) / double(times[0].ms));
        floorProcessor.push_back(times[0].processor);
        fullProcessor.push_back(times[1].processor);
        processorRatios.push_back(times[1].processor / std::max(times[0].processor, 0.001));
        if (sides == 3) {
            base.push_back(double(times[2].ms));
            baseRatios.push_back(double(times[2].ms) / double(times[0].ms));
            baseProcessor.push_back(times[2].processor);
        }
        std::printf(
            "round %d (%s): floor %lld ms, korvane %lld ms, korvane / floor %.2f (processor %.0f / %.0f ms)%s\n",
            i + 1,
            order.trimmed().replace(' ', ", ").constData(),
            times[0].ms,
            times[1].ms,
            ratios.back(),
            times[1].processor,
            times[0].processor,
            sides == 3 ? qPrintable(QStringLiteral("; baseline %1 ms, baseline / floor %2 (processor %3 ms)")
                                        .arg(times[2].ms)
                                        .arg(baseRatios.back(), 0, 'f', 2)
                                        .arg(times[2].processor, 0, 'f', 0))
                       : "");
        std::fflush(stdout);
    }
    QMetaObject::invokeMethod(
        &services, [&services, &app] { services.moveToThread(app.thread()); }, Qt::BlockingQueuedConnection);
    serverThread.quit();
    serverThread.wait();
    xvfb.terminate();
    xvfb.waitForFinished(10000);

    if (failed) {
        std::fprintf(stderr, "a round failed\n");
        return 1;
    }
    std::printf("shared objects mapped at the line (warm-up round): floor %d, korvane %d%s\n",
        floorFirst.objects,
        korvaneFirst.objects,
        baseline.isEmpty() ? "" : qPrintable(QStringLiteral(", baseline %1").arg(baselineFirst.objects)));
    std::printf("processor time of the process to the line (median of %d): floor %.0f ms, korvane %.0f ms%s; "
                "korvane / floor pair by pair: median %.2f, lowest %.2f, highest %.2f\n",
        runs,
        median(floorProcessor),
        median(fullProcessor),
        baseline.isEmpty() ? "" : qPrintable(QStringLiteral(", baseline %1 ms").arg(median(baseProcessor), 0, 'f', 0)),
        median(processorRatios),
        lowest(processorRatios),
        highest(processorRatios));
    std::printf("floor (Qt window with one QWebEngineView) mapped: %.0f ms (median of %d; %.0f to %.0f)\n",
        median(floor),
        runs,
        lowest(floor),
        highest(floor));
    std::printf("korvane main window mapped: %.0f ms (median of %d; %.0f to %.0f)\n",
        median(full),
        runs,
        lowest(full),
        highest(full));
    const double ratio = median(ratios);
    std::printf("korvane / floor, pair by pair: median %.2f, lowest %.2f, highest %.2f\n",
        ratio,
        lowest(ratios),
        highest(ratios));
    if (!baseline.isEmpty()) {
        std::printf("baseline main window mapped: %.0f ms (median of %d)\n", median(base), runs);
        std::printf("baseline / floor, pair by pair: median %.2f, lowest %.2f, highest %.2f\n",
            median(baseRatios),
            lowest(baseRatios),
            highest(baseRatios));
    }
    if (libraryRows > 0) {
        std::printf("library rows: %d\n", libraryRows);
    }
    std::printf("target: at most %.1fx the floor (median of the pairs) -> %s\n",
        kTargetRatio,
        ratio <= kTargetRatio ? "met" : "NOT met");
    return 0;
}
