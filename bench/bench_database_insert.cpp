// New library rows through the insert queue and back: how many rows a second the insert thread writes, and how
// fast they read back, against the queue's own writer run once on the calling thread: the same rows queued, then
// written in one call (one transaction, one prepared statement, each download URL enciphered as always) with no
// insert thread. The ratio is what the thread's passes (at most 500 rows each, a pause between them) and the wait
// for the rows to show on another connection cost over one write of them all.
// Each round writes both sides to new files, which goes first alternating; the figures are medians of the rounds.
//
//   build/bench/bench_database_insert [rows, default 10000] [rounds, default 5, at least 5]

#include "BenchSupport.h"
#include "common/AesText.h"
#include "config/EditionSettings.h"
#include "data/Database.h"
#include "support/TestEnvironment.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QThread>

#include <algorithm>
#include <cstdio>
#include <vector>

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

const QString kReader = QStringLiteral("bench_reader");

int countRows()
{
    QSqlQuery query(QSqlDatabase::database(kReader));
    return query.exec(QStringLiteral("SELECT count(*) FROM library")) && query.next() ? query.value(0).toInt() : -1;
}

// Reads every row with the columns the library reader uses and deciphers the download URL; returns rows read.
int readBack(const QByteArray &key)
{
    QSqlQuery query(QSqlDatabase::database(kReader));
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

// Reference: the same rows through the same queue on a new file of the same schema, but with no insert thread: the
// rows are queued, then written by one flush on this thread (the queue's writer: one transaction, one prepared
// statement, every download URL enciphered). Rows a second, from the first enqueue to the flush's end.
double directRate(const QString &file, int count)
{
    Database reference;
    reference.init(file, false);
    QElapsedTimer timer;
    timer.start();
    for (int i = 0; i < count; ++i) {
        LibraryInfoStruct row = makeRow(reference.getIndexFromQueue(), i);
        reference.libraryEnqueue(row);
    }
    if (!reference.flushLibraryQueue()) {
        return -1;
    }
    return count * 1e9 / double(qMax<qint64>(1, timer.nsecsElapsed()));
}

struct QueueRound {
    double enqueueMs = 0; // the caller's cost
    double rate = 0; // rows a second, from the first enqueue to every row readable from another connection
    double readRate = 0; // rows a second read back and deciphered
    int read = 0;
};

// The rows through the insert queue of a new database file.
QueueRound throughQueue(const QString &file, int count, const QByteArray &key)
{
    QueueRound round;
    Database db;
    db.init(file);
    {
        QSqlDatabase reader = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), kReader);
        reader.setDatabaseName(file);
        reader.open();
    }
    QElapsedTimer timer;
    timer.start();
    for (int i = 0; i < count; ++i) {
        LibraryInfoStruct row = makeRow(db.getIndexFromQueue(), i);
        db.libraryEnqueue(row);
    }
    round.enqueueMs = timer.nsecsElapsed() / 1e6;
    while (countRows() < count) {
        QThread::msleep(2);
    }
    round.rate = count * 1e9 / double(qMax<qint64>(1, timer.nsecsElapsed()));
    timer.restart();
    round.read = readBack(key);
    round.readRate = round.read * 1e9 / double(qMax<qint64>(1, timer.nsecsElapsed()));
    QSqlDatabase::removeDatabase(kReader);
    return round;
}
} // namespace

int main(int argc, char **argv)
{
    TestSupport::initTestEnvironment();
    QCoreApplication app(argc, argv);
    const int count = argc > 1 ? QByteArray(argv[1]).toInt() : 10000;
    const int rounds = argc > 2 ? qMax(5, QByteArray(argv[2]).toInt()) : 5;
    const QByteArray key = EditionSettings::libraryUrlKey();

    std::vector<double> enqueueMs, queueRates, directRates, ratios, readRates;
    bool complete = true;
    for (int round = 0; round < rounds; ++round) {
        const QString directFile = TestSupport::testRoot() + QStringLiteral("/reference-%1.db").arg(round);
        const QString queueFile = TestSupport::testRoot() + QStringLiteral("/bench-%1.db").arg(round);
        double direct = 0;
        QueueRound queued;
        if (round % 2 == 0) {
            direct = directRate(directFile, count);
            queued = throughQueue(queueFile, count, key);
        } else {
            queued = throughQueue(queueFile, count, key);
            direct = directRate(directFile, count);
        }
        if (direct <= 0 || queued.read != count) {
            std::fprintf(stderr,
                "round %d: one flush %.0f rows/s, %d of %d rows read back\n",
                round,
                direct,
                queued.read,
                count);
            complete = false;
            break;
        }
        enqueueMs.push_back(queued.enqueueMs);
        queueRates.push_back(queued.rate);
        directRates.push_back(direct);
        ratios.push_back(queued.rate / direct);
        readRates.push_back(queued.readRate);
    }
    if (!complete) {
        return 1;
    }

    using Bench::median;
    std::printf("rows:                          %d, %d rounds (medians)\n", count, rounds);
    std::printf("enqueue (caller's cost):       %.1f ms\n", median(enqueueMs));
    std::printf("through the insert queue:      %.0f rows/s\n", median(queueRates));
    std::printf("one flush on this thread:      %.0f rows/s\n", median(directRates));
    std::printf("insert thread / one flush:     %.2f (median of the rounds' ratios; lowest %.2f)\n",
        median(ratios),
        *std::min_element(ratios.begin(), ratios.end()));
    std::printf("read back and deciphered:      %.0f rows/s\n", median(readRates));
    return 0;
}
