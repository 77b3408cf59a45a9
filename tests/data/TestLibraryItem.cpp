/*
 * Qt Test suite for LibraryItem's in-memory rules: the defaults of a fresh item, the media-type
 * bit tests, download and per-thread progress arithmetic, status and size texts, pause and parse
 * state, and the conversion to a playlist entry. initMain prepares the test environment before the
 * test application starts. initTestCase builds the application objects at the Edition stage once
 * for every test, and cleanupTestCase releases them. Data-driven tests pair a _data function with
 * the test of the same name, and each row reaches the test through QFETCH.
 */
#include "data/LibraryItem.h"
#include "data/PlaylistItem.h"
#include "support/TestAppObjects.h"
#include "support/TestEnvironment.h"

#include <QDateTime>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <limits>

class TestLibraryItem : public QObject
{
    Q_OBJECT

public:
    // QTest's main calls initMain before it constructs the application object, so the environment
    // is ready for everything that follows.
    static void initMain() { TestSupport::initTestEnvironment(); }

private slots:
    void cleanupTestCase() { m_objects.reset(); }
    // Runs once before the first test function. The objects stay alive until cleanupTestCase, so
    // every test sees the same application setup.
    void initTestCase() { m_objects = TestSupport::makeAppObjects(AppObjects::Stage::Edition); }
    void defaults()
    {
        // The stamp is taken just before and just after construction at minute precision, so the
        // check passes even when the minute turns. For example, from 10:59:59 to 11:00:00 the item
        // may hold either the "10:59" or the "11:00" form.
        const QString before = QDateTime::currentDateTime().toString(QStringLiteral("yyyy/MM/dd hh:mm"));
        const LibraryItem item;
        const QString after = QDateTime::currentDateTime().toString(QStringLiteral("yyyy/MM/dd hh:mm"));
        QVERIFY(item.createtm == before || item.createtm == after);
        QCOMPARE(item.fileId, -1);
        QCOMPARE(item.state, int(FILE_STATE_NEW));
        QVERIFY(item.isNewFile());
        QCOMPARE(item.show_snapshot, 1);
        QCOMPARE(item.httpCode, 200);
        QVERIFY(item.isOk());
        QCOMPARE(item.downloadCallbackId, -1);
        QCOMPARE(item.parseCallbackId, -1);
        QVERIFY(!item.isParseValid());
        QCOMPARE(item.convertProgress, -1);
        QCOMPARE(item.filesize, 0LL);
        QCOMPARE(item.downloadedSize, 0LL);
        QCOMPARE(item.downloadedTotalSize, 0LL);
        QCOMPARE(item.progressState, 0);
        QVERIFY(item.countOnInsert);
        QCOMPARE(item.loginRetry, -1);
        QVERIFY(!item.httpLive);
        QVERIFY(!item.isAutoRetryParsed());
        // Every one of the kMaxThreads slots must start with no activity, no block size and no
        // downloaded bytes.
        for (int i = 0; i < LibraryItem::kMaxThreads; ++i) {
            QCOMPARE(item.threadActive(i), 0);
            QCOMPARE(item.threadBlockSize(i), 0LL);
            QCOMPARE(item.threadDownloadedSize(i), 0LL);
        }
    }

    void typeBits_data()
    {
        // A bitmask as the rows show it: 1 music, 2 video, 4 subtitles, 8 image, 16 downloading,
        // 32 m3u8, 64 mpd.
        QTest::addColumn<int>("medialocation");
        QTest::addColumn<QString>("expected"); // letters of the tests that answer true
        // m music, v video, s subtitles, i image, d downloading, h m3u8, p mpd, M/V/S downloading music/video/subs
        QTest::newRow("music") << 1 << "m";
        QTest::newRow("video") << 2 << "v";
        QTest::newRow("subtitles") << 4 << "s";
        QTest::newRow("image") << 8 << "i";
        QTest::newRow("downloading music") << int(FILE_DOWNLOADING_MUSIC) << "mdM";
        QTest::newRow("downloading video") << int(FILE_DOWNLOADING_VIDEO) << "vdV";
        // 20 = 4 | 16: subtitles plus downloading, so it also answers as downloading subtitles.
        QTest::newRow("downloading subtitles") << 20 << "sdS";
        // The letter list has no downloading-image test, so only i and d answer here.
        QTest::newRow("downloading photo") << int(FILE_DOWNLOADING_PHOTO) << "id";
        // 2 | 16 | 32 sets video, downloading and m3u8, so v, d, h and V answer. p stays off
        // because bit 64 is clear.
        QTest::newRow("hls video downloading") << (2 | 16 | 32) << "vdhV";
        QTest::newRow("dash video") << (2 | 64) << "vp";
        // 112 = 16 | 32 | 64 sets no media-type bit, so none of the typed downloading tests (M, V,
        // S) answer.
        QTest::newRow("playlist placeholder") << 112 << "dhp";
        QTest::newRow("nothing") << 0 << "";
    }

    void typeBits()
    {
        QFETCH(int, medialocation);
        QFETCH(QString, expected);
        LibraryItem item;
        item.medialocation = medialocation;
        QString actual;
        // Letters are appended in this list's order, so every expected string must keep the order
        // m v s i d h p M V S.
        const QList<QPair<QChar, bool>> answers = {
            {QLatin1Char('m'), item.isMusic()},
            {QLatin1Char('v'), item.isVideo()},
            {QLatin1Char('s'), item.isSubtitles()},
            {QLatin1Char('i'), item.isImage()},
            {QLatin1Char('d'), item.isDownloading()},
            {QLatin1Char('h'), item.isM3u8()},
            {QLatin1Char('p'), item.isMPD()},
            {QLatin1Char('M'), item.isDownloadingMusic()},
            {QLatin1Char('V'), item.isDownloadingVideo()},
            {QLatin1Char('S'), item.isDownloadingSubtitles()},
        };
        for (const auto &answer : answers) {
            if (answer.second) {
                actual += answer.first;
            }
        }
        QCOMPARE(actual, expected);
    }

    void downloadProgress_data()
    {
        QTest::addColumn<int>("convertProgress");
        QTest::addColumn<qlonglong>("downloaded");
        QTest::addColumn<qlonglong>("filesize");
        QTest::addColumn<qlonglong>("total");
        QTest::addColumn<int>("percent");
        // A convert progress of 0 or more takes precedence over the byte counts, even when it is 0
        // and half the file is downloaded.
        QTest::newRow("conversion wins even at 0") << 0 << 500LL << 1000LL << 1000LL << 0;
        QTest::newRow("conversion percent") << 42 << 500LL << 1000LL << 1000LL << 42;
        QTest::newRow("nothing downloaded") << -1 << 0LL << 1000LL << 1000LL << 0;
        // With no total reported the result is 0, even though a file size of 1000 is known.
        QTest::newRow("no total reported") << -1 << 500LL << 1000LL << 0LL << 0;
        // When the file size is known it is the divisor, not the total: 250 * 100 / 1000 = 25, and
        // the total of 4000 plays no part.
        QTest::newRow("against file size") << -1 << 250LL << 1000LL << 4000LL << 25;
        // There is no cap at 100: 150 bytes of an announced 100 give 150.
        QTest::newRow("beyond the announced size") << -1 << 150LL << 100LL << 100LL << 150;
        // With no file size the total is the divisor: 50 * 100 / 200 = 25.
        QTest::newRow("against total without size") << -1 << 50LL << 0LL << 200LL << 25;
        // 2 * 100 / 3 = 66.67 becomes 66, so the division truncates.
        QTest::newRow("truncated, not rounded") << -1 << 2LL << 3LL << 3LL << 66;
        // A quotient beyond the int range is clamped to INT_MAX rather than wrapping.
        QTest::newRow("too large for an int")
            << -1 << std::numeric_limits<qlonglong>::max() << 1LL << 1LL << std::numeric_limits<int>::max();
    }

    void downloadProgress()
    {
        QFETCH(int, convertProgress);
        QFETCH(qlonglong, downloaded);
        QFETCH(qlonglong, filesize);
        QFETCH(qlonglong, total);
        QFETCH(int, percent);
        LibraryItem item;
        item.setConvertProgress(convertProgress);
        item.setDownloadedSize(downloaded);
        item.filesize = filesize;
        item.setDownloadedTotalSize(total);
        QCOMPARE(item.getDownloadProgress(), percent);
    }

    void totalSizeNeverShrinks()
    {
        LibraryItem item;
        // The total only grows: 100 after 500 is ignored, and 800 replaces it.
        item.setDownloadedTotalSize(500);
        item.setDownloadedTotalSize(100);
        QCOMPARE(item.getDownloadedTotalSize(), 500LL);
        item.setDownloadedTotalSize(800);
        QCOMPARE(item.getDownloadedTotalSize(), 800LL);
    }

    void threads()
    {
        LibraryItem item;
        // Indices -1 and 64 must leave every slot untouched, including slot 64 if kMaxThreads were
        // larger.
        item.setThreadBlockAndDownloadSize(-1, 100, 50);
        item.setThreadBlockAndDownloadSize(64, 100, 50);
        for (int i = 0; i < LibraryItem::kMaxThreads; ++i) {
            QCOMPARE(item.threadActive(i), 0);
        }

        item.setThreadBlockAndDownloadSize(63, 400, 100);
        // Slot 1 is reported with a block size of 0. The later progress check shows that a zero
        // block yields 0, with no division.
        item.setThreadBlockAndDownloadSize(1, 0, 0);
        QCOMPARE(item.threadActive(63), 1);
        QCOMPARE(item.threadBlockSize(63), 400LL);
        QCOMPARE(item.threadDownloadedSize(63), 100LL);
        // Without a running download no thread shows progress.
        QCOMPARE(item.getIndexThreadDownloadProgress(63), 0);
        item.setDownloadCallbackId(7);
        QCOMPARE(item.getCallbackId(), 7);
        // After a download callback id is set, slot 63 gives 100 * 100 / 400 = 25.
        QCOMPARE(item.getIndexThreadDownloadProgress(63), 25);
        QCOMPARE(item.getIndexThreadDownloadProgress(1), 0); // block size still unknown
        QCOMPARE(item.getIndexThreadDownloadProgress(2), 0); // never reported
        QCOMPARE(item.getIndexThreadDownloadProgress(64), 0);

        // The reset clears the active flag and the block size as well as the downloaded bytes.
        item.resetThreadsDownloadedSize();
        QCOMPARE(item.threadActive(63), 0);
        QCOMPARE(item.threadBlockSize(63), 0LL);
        QCOMPARE(item.getIndexThreadDownloadProgress(63), 0);
    }

    void threadNumber_data()
    {
        // Only the lowest three bits are counted: 8 gives 0, 5 gives 2, and -1, with every bit
        // set, still gives 3.
        QTest::addColumn<int>("bits");
        QTest::addColumn<int>("count");
        QTest::newRow("none") << 0 << 0;
        QTest::newRow("only a higher thread") << 8 << 0;
        QTest::newRow("first three") << 7 << 3;
        QTest::newRow("first and third") << 5 << 2;
        QTest::newRow("all bits") << -1 << 3;
    }

    void threadNumber()
    {
        QFETCH(int, bits);
        QFETCH(int, count);
        LibraryItem item;
        item.setThreadNumber(bits);
        QCOMPARE(item.getThreadNumber(), count);
    }

    void statusTexts_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("error");
        QTest::addColumn<QString>("info");
        // 200 and 206 both count as success and show the speed. Every other code, including ones
        // the table does not list, gives "Error Code(n): text" and "Error: n".
        QTest::newRow("ok") << 200 << "success"
                            << "2.00KB/s";
        QTest::newRow("partial content") << 206 << "success"
                                         << "2.00KB/s";
        QTest::newRow("not found") << 404 << "Error Code(404): HTTP FILE NOT FOUND"
                                   << "Error: 404";
        QTest::newRow("engine code") << 3007 << "Error Code(3007): DOWNLOAD ERROR"
                                     << "Error: 3007";
        QTest::newRow("unlisted") << 299 << "Error Code(299): UNKNOWN"
                                  << "Error: 299";
    }

    void statusTexts()
    {
        QFETCH(int, code);
        QFETCH(QString, error);
        QFETCH(QString, info);
        LibraryItem item;
        // 2048 bytes per second reads as 2048 / 1024 = "2.00KB/s", with two decimals.
        item.setDownloadSpeed(2048);
        item.setHttpCode(code);
        QCOMPARE(item.getHttpCode(), code);
        QCOMPARE(item.getDownloadErrorString(), error);
        QCOMPARE(item.getDownloadingInfo(), info);
        QCOMPARE(item.getDownloadSpeedString(), QStringLiteral("2.00KB/s"));
    }

    void formatFileSize_data()
    {
        QTest::addColumn<int>("medialocation");
        QTest::addColumn<int>("progressState");
        QTest::addColumn<qlonglong>("downloaded");
        QTest::addColumn<qlonglong>("filesize");
        QTest::addColumn<int>("speed");
        QTest::addColumn<QString>("text");
        // Medialocation 2 is a finished video, so only the file size shows.
        QTest::newRow("finished") << 2 << 0 << 0LL << 2048LL << 0 << "2.00KB";
        // 18 is a downloading video with progress state 1, so the text is downloaded/total.
        QTest::newRow("running") << 18 << 1 << 1024LL << 2048LL << 100 << "1.00KB/2.00KB";
        // An unknown size shows "--" while bytes are moving.
        QTest::newRow("running, size unknown") << 18 << 1 << 512LL << 0LL << 100 << "512B/--";
        // With no speed and no size the text reads "0B/0B" instead of "--".
        QTest::newRow("stalled, size unknown") << 18 << 1 << 0LL << 0LL << 0 << "0B/0B";
        // Progress states 0x10 and 0x20 show the plain file size even while the downloading bit is
        // set.
        QTest::newRow("converting shows the file size") << 17 << 0x10 << 512LL << 2048LL << 100 << "2.00KB";
        QTest::newRow("merging shows the file size") << 18 << 0x20 << 512LL << 2048LL << 100 << "2.00KB";
    }

    void formatFileSize()
    {
        QFETCH(int, medialocation);
        QFETCH(int, progressState);
        QFETCH(qlonglong, downloaded);
        QFETCH(qlonglong, filesize);
        QFETCH(int, speed);
        QFETCH(QString, text);
        LibraryItem item;
        item.medialocation = medialocation;
        item.progressState = progressState;
        item.setDownloadedSize(downloaded);
        item.filesize = filesize;
        item.setDownloadSpeed(speed);
        QCOMPARE(item.getFormatFileSize(), text);
    }

    void stateChanges()
    {
        LibraryItem item;
        // Unpausing keeps PROGRESS_WAITING but drops the waiting-for-parse flag. Pausing leaves
        // exactly PROGRESS_PAUSED.
        item.progressState = PROGRESS_WAITING | PROGRESS_WAITING_FOR_PARSE;
        item.setPauseState(false);
        QCOMPARE(item.getProgressState(), int(PROGRESS_WAITING));
        item.setPauseState(true);
        QCOMPARE(item.getProgressState(), int(PROGRESS_PAUSED));

        // A parse is valid whenever its callback id is not -1, and -1 is also the default.
        item.resetParseCallbackId(12);
        QVERIFY(item.isParseValid());
        item.resetParseCallbackId(-1);
        QVERIFY(!item.isParseValid());

        item.setAutoRetryParsed();
        QVERIFY(item.isAutoRetryParsed());
    }

    void fileAndPlaylistEntry()
    {
        QTemporaryDir dir;
        LibraryItem item;
        item.fileId = 4711;
        item.title = QStringLiteral("It's a song");
        item.duration = QStringLiteral("03:12");
        // The file name in the still-empty temporary directory does not exist yet. Creating an
        // empty file is enough for fileExists to turn true.
        item.path = dir.filePath(QStringLiteral("song.mp3"));
        QVERIFY(!item.fileExists());
        QFile file(item.path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();
        QVERIFY(item.fileExists());

        // The entry copies fileId, path, title and duration from the item. It has id -1 and
        // category 1, and it is marked valid.
        const PlaylistItemPtr entry = item.playListItemPtr();
        QVERIFY(entry);
        QCOMPARE(entry->id, -1);
        QCOMPARE(entry->fileId, 4711);
        QCOMPARE(entry->categoryId, 1);
        QCOMPARE(entry->path, item.path);
        QCOMPARE(entry->title, item.title);
        QCOMPARE(entry->duration, item.duration);
        QVERIFY(entry->valid);
    }

private:
    // Owned for the whole test case by initTestCase and cleanupTestCase.
    std::unique_ptr<AppObjects> m_objects;
};

// Runs the suite with a QCoreApplication and no GUI.
QTEST_GUILESS_MAIN(TestLibraryItem)
#include "TestLibraryItem.moc"
