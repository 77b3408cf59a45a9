// Reads a library of 100,000 records through the worker-thread reader, as the download manager does at start-up,
// and reports the time until the records reach the main thread and the memory the process needed for them. The
// reference (the floor) is the same query stepped through on SQLite's C interface, every value fetched and nothing
// built from it. Reader and floor run in alternating rounds, each in a fresh process (as at start-up: a new heap,
// no memory left over from an earlier round); the figures are medians over the rounds.
//
// Usage: bench_library_reader [rounds]   (default 7)

#include "common/AesText.h"
#include "config/EditionSettings.h"
#include "config/StoragePath.h"
#include "data/LibraryData.h"
#include "support/TestEnvironment.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QThread>
#include <QTimer>
#include <QVariant>
#include <QVector>

#include <sqlite3.h>
#include <sys/resource.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace
{

const int kRows = 100000;

// Both the reader round and the floor run this exact text. Every fixture row has state 1 or 3, so
// it selects all of them, highest fileId first.
const char *kSelect =
    "SELECT insert_time, title, filesize, downloadUrl, sourceUrl, format, medialocation, locationId, duration, "
    "createtm, relativepath, lt.path AS location, state, snapshot, favicon, quality, has_cc, show_snapshot, "
    "is_batch, spec_quality, meta ,playlist_head FROM library lib INNER JOIN location lt ON lib.locationId = lt.id "
    "WHERE (lib.state = 1 OR lib.state = 3) ORDER BY fileId DESC";

// Kernel counters of this process in kB: "VmRSS" now, "VmHWM" the peak since start or the last reset.
long statusKb(const char *field)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly)) {
        return -1;
    }
    // The colon keeps a field from matching another field whose name merely starts with it.
    const QByteArray prefix = QByteArray(field) + ':';
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith(prefix)) {
            // A line reads like "VmRSS:   123456 kB": the text after the prefix is trimmed and its
            // first space-separated word is taken, giving 123456. A missing file or field gives
            // -1.
            return line.mid(prefix.size()).trimmed().split(' ').value(0).toLong();
        }
    }
    return -1;
}

// CPU time of all threads of this process, in milliseconds. Other work on the machine stretches the wall-clock
// figure but hardly this one.
double cpuMs()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    // Seconds and microseconds of user plus system time are folded into milliseconds: 2 s and
    // 250,000 µs give 2250 ms.
    return (usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) * 1e3
        + (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e3;
}

double loadAverage()
{
    double load[1] = {0};
    // -1 marks a failed call and is printed as is in the summary.
    return getloadavg(load, 1) == 1 ? load[0] : -1;
}

bool resetPeak()
{
    QFile refs(QStringLiteral("/proc/self/clear_refs"));
    // Writing "5" sets the VmHWM peak back to the present resident size. The result is true only
    // when the file opened and the single byte was written.
    return refs.open(QIODevice::WriteOnly) && refs.write("5") == 1;
}

bool run(QSqlDatabase &db, const QString &sql)
{
    QSqlQuery query(db);
    if (!query.exec(sql)) {
        std::fprintf(stderr, "fixture: %s\n", qPrintable(query.lastError().text()));
        return false;
    }
    return true;
}

bool makeLibrary()
{
    // A named connection, kept apart from the default one, on the file that floorMs later opens.
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("fixture"));
    db.setDatabaseName(StoragePath::defaultDBPathName());
    if (!db.open()) {
        return false;
    }
    bool ok = run(db,
                  QStringLiteral("CREATE TABLE library (fileId  INTEGER PRIMARY KEY AUTOINCREMENT NOT NULL,title  "
                                 "TEXT,filesize  INTEGER,downloadUrl  TEXT,sourceUrl  TEXT,format  TEXT,duration "
                                 "TEXT,meta TEXT DEFAULT '' NOT NULL,createtm TIMESTAMP default (datetime('now', "
                                 "'localtime')),medialocation  INTEGER,state  INTEGER default 1 not null,locationId "
                                 "INTEGER default 1 not null,relativepath  TEXT, snapshot TEXT DEFAULT '' NOT NULL, "
                                 "favicon TEXT DEFAULT '' NOT NULL, quality INTEGER DEFAULT 0 NOT NULL, has_cc "
                                 "INTEGER DEFAULT 0 NOT NULL, show_snapshot INTEGER DEFAULT 0 NOT NULL, is_batch "
                                 "INTEGER DEFAULT 0 NOT NULL, spec_quality INTEGER DEFAULT 0 NOT NULL, playlist_head "
                                 "TEXT DEFAULT '' NOT NULL, insert_time INTEGER DEFAULT 0 NOT NULL)"))
        && run(db,
            QStringLiteral("CREATE TABLE location ( id  INTEGER PRIMARY KEY AUTOINCREMENT NOT NULL, path  "
                           "TEXT NOT NULL)"))
        && run(db, QStringLiteral("INSERT INTO location(id, path) VALUES(1, '/home/user/Downloads/Korvane/')"));
    // One transaction around all 100,000 inserts; otherwise SQLite commits each statement on its
    // own.
    if (!ok || !db.transaction()) {
        return false;
    }
    QSqlQuery insert(db);
    // Fifteen placeholders fill seventeen columns: locationId and show_snapshot are fixed at 1, so
    // every row joins the single location row.
    insert.prepare(QStringLiteral(
        "INSERT INTO library(insert_time, title, filesize, downloadUrl, sourceUrl, format, duration, meta, "
        "medialocation, state, locationId, relativepath, snapshot, favicon, quality, show_snapshot, spec_quality) "
        "VALUES(?, ?, ?, ?, ?, ?, ?, ?, ?, ?, 1, ?, ?, ?, ?, 1, ?)"));
    const QByteArray key = EditionSettings::libraryUrlKey();
    // The loop stops at the first failed insert, and ok then skips the commit.
    for (int i = 0; i < kRows && ok; ++i) {
        const QString id = QString::number(i);
        // Every third row (i = 0, 3, 6, ...) is music: mp3, medialocation 1, quality 128. The rest
        // are mp4 with 2 and 720.
        const bool music = i % 3 == 0;
        const QString url = QStringLiteral("https://rr%1---sn-cdn.example.com/videoplayback?expire=1765432100&id=o-"
                                           "AbCdEfGhIjKlMnOp%2&itag=%3&mime=video%2Fmp4&sig=AOq0QJ8wRQIgXyZ")
                                .arg(i % 9)
                                .arg(id)
                                .arg(music ? 140 : 22);
        insert.addBindValue(1765000000 + i);
        insert.addBindValue(QStringLiteral("A downloaded title number %1 with a few more words").arg(id));
        insert.addBindValue(qint64(3000000 + i));
        insert.addBindValue(aes_encoder(url, key));
        insert.addBindValue(QStringLiteral("https://video.example/watch?v=%1").arg(id));
        insert.addBindValue(music ? QStringLiteral("mp3") : QStringLiteral("mp4"));
        // Two-digit seconds: i = 7 gives 04:07, and i = 65 gives 04:05.
        insert.addBindValue(QStringLiteral("04:%1").arg(i % 60, 2, 10, QLatin1Char('0')));
        insert.addBindValue(
            QStringLiteral("{\"artist\":\"Artist %1\",\"album\":\"Album\",\"track\":%2}").arg(id).arg(i % 20));
        insert.addBindValue(music ? 1 : 2);
        // Odd rows get state 1 and even rows state 3; both pass the query's filter.
        insert.addBindValue(i % 2 ? 1 : 3);
        insert.addBindValue((music ? QStringLiteral("music/") : QStringLiteral("video/")) + id
            + (music ? QStringLiteral(".mp3") : QStringLiteral(".mp4")));
        insert.addBindValue(QStringLiteral("https://img.example/vi/%1/hqdefault.jpg").arg(id));
        insert.addBindValue(QStringLiteral("https://video.example/favicon.ico"));
        insert.addBindValue(music ? 128 : 720);
        insert.addBindValue(music ? 128 : 720);
        ok = insert.exec();
    }
    ok = ok && db.commit();
    // Releases the prepared statement so that no query is still active on the connection when it
    // closes.
    insert = QSqlQuery();
    db.close();
    return ok;
}

// The floor: the same statement on SQLite's C interface, every column fetched in the form it is stored in.
double floorMs()
{
    sqlite3 *db = nullptr;
    const QByteArray path = QFile::encodeName(StoragePath::defaultDBPathName());
    // SQLite may hand back a handle even when opening fails, so the handle is closed on that path
    // too.
    if (sqlite3_open_v2(path.constData(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
        std::fprintf(stderr, "floor: %s\n", sqlite3_errmsg(db));
        sqlite3_close(db);
        return -1;
    }
    // The clock starts after the open, so prepare, every step and finalize are timed but opening
    // the file is not.
    QElapsedTimer timer;
    timer.start();
    sqlite3_stmt *statement = nullptr;
    sqlite3_prepare_v2(db, kSelect, -1, &statement, nullptr);
    const int columns = sqlite3_column_count(statement);
    long long checksum = 0;
    while (sqlite3_step(statement) == SQLITE_ROW) {
        for (int c = 0; c < columns; ++c) {
            // Integers add their value and anything else adds its text length, with NULL adding 0.
            // Each value is therefore really fetched, and an empty result shows as a zero sum.
            if (sqlite3_column_type(statement, c) == SQLITE_INTEGER) {
                checksum += sqlite3_column_int64(statement, c);
            } else {
                checksum += sqlite3_column_text(statement, c) ? sqlite3_column_bytes(statement, c) : 0;
            }
        }
    }
    sqlite3_finalize(statement);
    const double ms = timer.nsecsElapsed() / 1e6;
    sqlite3_close(db);
    if (checksum == 0) {
        std::fprintf(stderr, "floor read nothing\n");
    }
    return ms;
}

double median(QVector<double> values)
{
    if (values.isEmpty()) {
        return 0;
    }
    std::sort(values.begin(), values.end());
    const int n = values.size();
    // The vector is a sorted copy. With an even count the two middle values are averaged: {3, 1,
    // 4, 2} gives (2 + 3) / 2 = 2.5.
    return n % 2 ? values.at(n / 2) : (values.at(n / 2 - 1) + values.at(n / 2)) / 2;
}

// Holds what a reader child reports; main reads it back from one printed line of six fields in
// this order.
struct ReaderRound {
    double ms = 0;
    double cpuMs = 0;
    // Memory growth in kB times 1024, divided by kRows: 50,000 kB above the baseline gives 512
    // bytes per record.
    double peakBytesPerRecord = 0;
    double heldBytesPerRecord = 0;
    bool peakReset = false;
    bool correct = false;
};

// One read through the worker-thread reader, timed until the records reach this (the main) thread.
ReaderRound readerRound(QCoreApplication &app)
{
    QThread thread;
    // The reader is freed by deleteLater in the worker thread when that thread finishes, never
    // deleted here directly.
    auto *reader = new LibraryData;
    reader->moveToThread(&thread);
    QObject::connect(&thread, &QThread::finished, reader, &QObject::deleteLater);
    thread.start();
    // Blocks until doInit has run on the worker, so whatever the initialisation allocates is
    // already in the baseline taken next.
    QMetaObject::invokeMethod(reader, &LibraryData::doInit, Qt::BlockingQueuedConnection);

    ReaderRound round;
    const long baselineKb = statusKb("VmRSS");
    // The peak is reset after the baseline is taken, so VmHWM minus the baseline is the read's own
    // growth.
    round.peakReset = resetPeak();
    QVector<LibraryItemPtr> records;
    QElapsedTimer timer;
    // With app as context the lambda runs on the main thread, so round.ms measures the time until
    // the vector arrives there, not until the worker emits it.
    QObject::connect(reader, &LibraryData::sLibraryGet, &app, [&](const QVector<LibraryItemPtr> &items) {
        round.ms = timer.nsecsElapsed() / 1e6;
        records = items;
        app.quit();
    });
    const double cpuStart = cpuMs();
    timer.start();
    const QString sql = QString::fromLatin1(kSelect);
    QMetaObject::invokeMethod(
        reader, [reader, sql] { reader->doLibraryGet(sql); }, Qt::QueuedConnection);
    // Returns once the lambda above quits the event loop.
    app.exec();
    round.cpuMs = cpuMs() - cpuStart;
    const long peakKb = statusKb("VmHWM");
    // Taken while records still holds the delivered items, so the held figure includes them.
    const long heldKb = statusKb("VmRSS");
    round.peakBytesPerRecord = (peakKb - baselineKb) * 1024.0 / kRows;
    round.heldBytesPerRecord = (heldKb - baselineKb) * 1024.0 / kRows;
    // Ending the thread also sets off the reader's deleteLater.
    thread.quit();
    thread.wait();

    int withUrl = 0;
    int withMeta = 0;
    for (const LibraryItemPtr &item : qAsConst(records)) {
        withUrl += item->downloadUrl.startsWith(QLatin1String("https://rr")) ? 1 : 0;
        withMeta += item->meta.startsWith(QLatin1String("{\"artist\"")) ? 1 : 0;
    }
    // The size test comes first, so first() and last() are reached only with exactly kRows
    // records. Every record must carry both the decoded URL and the meta text.
    round.correct = records.size() == kRows && withUrl == kRows && withMeta == kRows
        && records.first()->fileId == 1765000000 + kRows - 1 && records.last()->fileId == 1765000000;
    return round;
}

// Runs this program again for one round of the given kind and reads the line it prints.
QList<QByteArray> childRound(const char *kind)
{
    QProcess child;
    // The child's stderr passes through to this process; its stdout is kept for the single line it
    // prints.
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.start(QCoreApplication::applicationFilePath(), {QString::fromLatin1(kind)});
    // A child that runs past two minutes or exits non-zero gives an empty list, which main treats
    // as a failed round.
    if (!child.waitForFinished(120000) || child.exitCode() != 0) {
        std::fprintf(stderr, "%s round failed\n", kind);
        return {};
    }
    // Split on spaces: a floor child yields one field and a reader child six.
    return child.readAllStandardOutput().trimmed().split(' ');
}

} // namespace

int main(int argc, char **argv)
{
    // In a child this is its round flag; in the parent it is the number of rounds.
    const QByteArray mode = argc > 1 ? QByteArray(argv[1]) : QByteArray();
    // A child round inherits the parent's test folders, and so its library.
    if (mode == "--floor-round") {
        QCoreApplication app(argc, argv);
        std::printf("%.3f\n", floorMs());
        return 0;
    }
    if (mode == "--reader-round") {
        QCoreApplication app(argc, argv);
        const ReaderRound round = readerRound(app);
        std::printf("%.3f %.3f %.1f %.1f %d %d\n",
            round.ms,
            round.cpuMs,
            round.peakBytesPerRecord,
            round.heldBytesPerRecord,
            round.peakReset ? 1 : 0,
            round.correct ? 1 : 0);
        return 0;
    }

    TestSupport::initTestEnvironment();
    QCoreApplication app(argc, argv);
    // A non-numeric count makes toInt() return 0 and so gives one round; "3" gives three.
    const int rounds = mode.isEmpty() ? 7 : qMax(1, mode.toInt());

    if (!makeLibrary()) {
        std::fprintf(stderr, "could not build the fixture library\n");
        return 1;
    }
    const double loadBefore = loadAverage();

    QVector<double> readerMs;
    QVector<double> floors;
    QVector<double> ratios;
    QVector<double> cpu;
    QVector<double> peakPerRecord;
    QVector<double> heldPerRecord;
    bool correct = true;
    bool peakReset = true;
    for (int i = 0; i < rounds; ++i) {
        // Alternate which of the two goes first, so neither always meets a warmer cache.
        QList<QByteArray> floor = i % 2 ? QList<QByteArray>() : childRound("--floor-round");
        const QList<QByteArray> reader = childRound("--reader-round");
        if (i % 2) {
            floor = childRound("--floor-round");
        }
        // Any failed or malformed child ends the run at once with exit code 1 and no summary.
        if (floor.size() != 1 || reader.size() != 6) {
            return 1;
        }
        const double floorValue = floor.at(0).toDouble();
        const double readerValue = reader.at(0).toDouble();
        readerMs << readerValue;
        floors << floorValue;
        // The ratio is taken within each round and its median reported, rather than dividing the
        // two medians. A round with the reader at 600 ms and the floor at 200 ms adds 3.00.
        ratios << readerValue / floorValue;
        cpu << reader.at(1).toDouble();
        peakPerRecord << reader.at(2).toDouble();
        heldPerRecord << reader.at(3).toDouble();
        peakReset = peakReset && reader.at(4) == "1";
        correct = correct && reader.at(5) == "1";
        std::printf("  round %d: reader %.0f ms, floor %.0f ms, ratio %.2f, peak %.0f B/record\n",
            i + 1,
            readerValue,
            floorValue,
            readerValue / floorValue,
            peakPerRecord.last());
    }

    const double readerMedian = median(readerMs);
    const double ratioMedian = median(ratios);
    std::printf(
        "library reader: %d rows, %d rounds, records %s\n", kRows, rounds, correct ? "complete and in order" : "WRONG");
    std::printf("  machine: %d cores, load average %.1f before, %.1f after\n",
        QThread::idealThreadCount(),
        loadBefore,
        loadAverage());
    // The 500 ms and ratio-3 targets change only the printed verdict; the exit code depends on
    // correctness alone.
    std::printf("  read to main thread: median %.0f ms (target < 500 ms: %s), %.0f ms CPU\n",
        readerMedian,
        readerMedian < 500 ? "met" : "missed",
        median(cpu));
    std::printf("  floor (same query on SQLite's C interface, values fetched, nothing built): median %.0f ms\n",
        median(floors));
    std::printf(
        "  ratio reader / floor: median %.2f (target <= 3: %s)\n", ratioMedian, ratioMedian <= 3 ? "met" : "missed");
    std::printf("  memory per record: peak %.0f bytes during the read%s, %.0f bytes held once delivered\n",
        median(peakPerRecord),
        peakReset ? "" : " (peak since process start)",
        median(heldPerRecord));
    return correct ? 0 : 1;
}
