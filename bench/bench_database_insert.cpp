// New library rows through the insert queue and back: how many rows a second the insert thread writes, and how
// fast they read back, against a plain bound insert of the same rows in one transaction on the same machine.
//
//   build/bench/bench_database_insert [rows]     (default 10000)

#include "common/AesText.h"
#include "config/EditionSettings.h"
#include "data/Database.h"
#include "support/TestEnvironment.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QThread>

#include <cstdio>

namespace
{
LibraryInfoStruct makeRow(int fileId, int i)
{
    LibraryInfoStruct row;
    row.fileId = fileId;
    row.title = QStringLiteral("Benchmark clip %1 — «ünïcode» title").arg(i);
    row.sourceUrl = QStringLiteral("https://video.example/watch?v=%1").arg(i);
    row.downloadUrl = QStringLiteral("https://cdn.example/media/%1.mp4?expires=1700000000&sig=abcdef0123456789").arg(i);
    row.snapshot = QStringLiteral("https://img.example/%1.jpg").arg(i);
    row.favicon = QStringLiteral("https://video.example/favicon.ico");
    row.format = QStringLiteral("mp4");
    row.duration = QStringLiteral("03:25");
    row.meta = QStringLiteral("{\"artist\":\"someone\"}");
    row.relativepath = QStringLiteral("video/clip %1.mp4").arg(i);
    row.quality = 720;
    row.medialocation = 2 | 16;
    row.locationId = 1;
    row.state = 3;
    row.filesize = 123456789;
    return row;
}

int countRows()
{
    QSqlQuery query(QSqlDatabase::database(QStringLiteral("bench_reader")));
    return query.exec(QStringLiteral("SELECT count(*) FROM library")) && query.next() ? query.value(0).toInt() : -1;
}

// Reads every row with the columns the library reader uses and deciphers the download URL; returns rows read.
int readBack(const QByteArray &key)
{
    QSqlQuery query(QSqlDatabase::database(QStringLiteral("bench_reader")));
    query.setForwardOnly(true);
    if (!query.exec(QStringLiteral("SELECT insert_time, title, filesize, downloadUrl, sourceUrl, format, "
                                   "medialocation, locationId, duration, createtm, relativepath, state, snapshot, "
                                   "favicon, quality, has_cc, show_snapshot, is_batch, spec_quality, meta, "
                                   "playlist_head FROM library"))) {
        return -1;
    }
    int rows = 0;
    while (query.next()) {
        if (aes_decoder(query.value(3).toString(), key).startsWith(QLatin1String("http"))) {
            ++rows;
        }
    }
    return rows;
}
} // namespace

int main(int argc, char **argv)
{
    TestSupport::initTestEnvironment();
    QCoreApplication app(argc, argv);
    const int count = argc > 1 ? QByteArray(argv[1]).toInt() : 10000;
    const QByteArray key = EditionSettings::libraryUrlKey();

    // Reference: the same rows in one transaction with one prepared statement, on a file of the same schema.
    double referenceRate = 0;
    {
        Database reference;
        reference.init(TestSupport::testRoot() + QStringLiteral("/reference.db"), false);
        QElapsedTimer timer;
        timer.start();
        for (int i = 0; i < count; ++i) {
            LibraryInfoStruct row = makeRow(reference.getIndexFromQueue(), i);
            reference.libraryEnqueue(row);
        }
        reference.flushLibraryQueue();
        referenceRate = count * 1000.0 / qMax<qint64>(1, timer.elapsed());
    }

    const QString file = TestSupport::testRoot() + QStringLiteral("/bench.db");
    Database db;
    db.init(file);
    {
        QSqlDatabase reader = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("bench_reader"));
        reader.setDatabaseName(file);
        reader.open();
    }

    QElapsedTimer timer;
    timer.start();
    for (int i = 0; i < count; ++i) {
        LibraryInfoStruct row = makeRow(db.getIndexFromQueue(), i);
        db.libraryEnqueue(row);
    }
    const qint64 enqueueMs = timer.elapsed();
    while (countRows() < count) {
        QThread::msleep(5);
    }
    const qint64 insertMs = timer.elapsed();

    timer.restart();
    const int read = readBack(key);
    const qint64 readMs = qMax<qint64>(1, timer.elapsed());

    const double insertRate = count * 1000.0 / qMax<qint64>(1, insertMs);
    std::printf("rows:                          %d\n", count);
    std::printf("enqueue (caller's cost):       %lld ms\n", static_cast<long long>(enqueueMs));
    std::printf("through the insert queue:      %lld ms, %.0f rows/s\n", static_cast<long long>(insertMs), insertRate);
    std::printf("direct, one transaction:       %.0f rows/s (queue / direct = %.2f)\n",
        referenceRate,
        insertRate / referenceRate);
    std::printf("read back and deciphered:      %d rows in %lld ms, %.0f rows/s\n",
        read,
        static_cast<long long>(readMs),
        read * 1000.0 / readMs);
    QSqlDatabase::removeDatabase(QStringLiteral("bench_reader"));
    return read == count ? 0 : 1;
}
