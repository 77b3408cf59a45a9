// Reads a library of 100,000 records through the worker-thread reader, as the download manager does at start-up,
// and reports the time until the records reach the main thread and the memory the process needed for it. The
// reference is a bare query over the same rows that builds no records and deciphers nothing.

#include "common/AesText.h"
#include "config/EditionSettings.h"
#include "config/StoragePath.h"
#include "data/LibraryData.h"
#include "support/TestEnvironment.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QThread>
#include <QTimer>
#include <QVariant>

#include <sys/resource.h>

#include <cstdio>
#include <cstdlib>

namespace
{

const int kRows = 100000;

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
    const QByteArray prefix = QByteArray(field) + ':';
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith(prefix)) {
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
    return (usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) * 1e3
        + (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e3;
}

double loadAverage()
{
    double load[1] = {0};
    return getloadavg(load, 1) == 1 ? load[0] : -1;
}

bool resetPeak()
{
    QFile refs(QStringLiteral("/proc/self/clear_refs"));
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
    if (!ok || !db.transaction()) {
        return false;
    }
    QSqlQuery insert(db);
    insert.prepare(QStringLiteral(
        "INSERT INTO library(insert_time, title, filesize, downloadUrl, sourceUrl, format, duration, meta, "
        "medialocation, state, locationId, relativepath, snapshot, favicon, quality, show_snapshot, spec_quality) "
        "VALUES(?, ?, ?, ?, ?, ?, ?, ?, ?, ?, 1, ?, ?, ?, ?, 1, ?)"));
    const QByteArray key = EditionSettings::libraryUrlKey();
    for (int i = 0; i < kRows && ok; ++i) {
        const QString id = QString::number(i);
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
        insert.addBindValue(QStringLiteral("04:%1").arg(i % 60, 2, 10, QLatin1Char('0')));
        insert.addBindValue(
            QStringLiteral("{\"artist\":\"Artist %1\",\"album\":\"Album\",\"track\":%2}").arg(id).arg(i % 20));
        insert.addBindValue(music ? 1 : 2);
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
    insert = QSqlQuery();
    db.close();
    return ok;
}

// The same rows, every column read as a value and nothing built from them.
double referenceMs()
{
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("reference"));
    db.setDatabaseName(StoragePath::defaultDBPathName());
    db.open();
    QElapsedTimer timer;
    timer.start();
    QSqlQuery query(db);
    query.setForwardOnly(true);
    query.exec(QString::fromLatin1(kSelect));
    long long checksum = 0;
    while (query.next()) {
        for (int c = 0; c < 22; ++c) {
            checksum += query.value(c).toString().size();
        }
    }
    const double ms = timer.nsecsElapsed() / 1e6;
    if (checksum == 0) {
        std::fprintf(stderr, "reference read nothing\n");
    }
    query = QSqlQuery();
    db.close();
    return ms;
}

} // namespace

int main(int argc, char **argv)
{
    TestSupport::initTestEnvironment();
    QCoreApplication app(argc, argv);

    if (!makeLibrary()) {
        std::fprintf(stderr, "could not build the fixture library\n");
        return 1;
    }
    const double reference = referenceMs();

    QThread thread;
    auto *reader = new LibraryData;
    reader->moveToThread(&thread);
    QObject::connect(&thread, &QThread::finished, reader, &QObject::deleteLater);
    thread.start();
    QMetaObject::invokeMethod(reader, &LibraryData::doInit, Qt::BlockingQueuedConnection);

    const long baselineKb = statusKb("VmRSS");
    const bool peakReset = resetPeak();
    QElapsedTimer timer;
    double cpuStart = 0;
    double cpuUsed = 0;
    int records = 0;
    int withUrl = 0;
    double elapsedMs = 0;
    QObject::connect(reader, &LibraryData::sLibraryGet, &app, [&](const QVector<LibraryItemPtr> &items) {
        elapsedMs = timer.nsecsElapsed() / 1e6;
        cpuUsed = cpuMs() - cpuStart;
        records = items.size();
        for (const LibraryItemPtr &item : items) {
            withUrl += item->downloadUrl.startsWith(QLatin1String("https://")) ? 1 : 0;
        }
        app.quit();
    });
    QTimer::singleShot(0, &app, [&] {
        cpuStart = cpuMs();
        timer.start();
        const QString sql = QString::fromLatin1(kSelect);
        QMetaObject::invokeMethod(
            reader, [reader, sql] { reader->doLibraryGet(sql); }, Qt::QueuedConnection);
    });
    app.exec();
    const long peakKb = statusKb("VmHWM");
    thread.quit();
    thread.wait();

    std::printf(
        "library reader: %d rows, %d records delivered, %d with a plain download URL\n", kRows, records, withUrl);
    std::printf("  read to main thread: %.0f ms (target < 1000 ms), %.0f ms CPU over %d cores; load average %.1f\n",
        elapsedMs,
        cpuUsed,
        QThread::idealThreadCount(),
        loadAverage());
    std::printf("  reference bare query: %.0f ms; ratio %.2f\n", reference, elapsedMs / reference);
    std::printf("  peak resident memory: %.1f MB%s (target < 200 MB); before the read %.1f MB, so %.1f MB for it\n",
        peakKb / 1024.0,
        peakReset ? "" : " (since process start)",
        baselineKb / 1024.0,
        (peakKb - baselineKb) / 1024.0);
    return records == kRows && withUrl == kRows ? 0 : 1;
}
