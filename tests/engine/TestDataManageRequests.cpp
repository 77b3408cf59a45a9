// Download requests through the hub: what a DownloadRequestJson becomes (item, row and the engine call, recorded on
// the way to the real engine), the save folders and extensions a request may name, image requests, the flying
// ball, the quality words, and the record bodies as a loopback backend receives them.

#include "app/AppObjects.h"
#include "common/SystemHelpers.h"
#include "config/AppInfo.h"
#include "config/InitSkin.h"
#include "config/StoragePath.h"
#include "data/Database.h"
#include "engine/Brelvox.h"
#include "engine/DataManage.h"
#include "engine/DownloadRecords.h"
#include "support/BrelvoxCallLog.h"
#include "support/HttpTestServer.h"
#include "support/LogCapture.h"
#include "support/TestAppObjects.h"
#include "support/TestEnvironment.h"

#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkProxy>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTest>
#include <QThread>
#include <QUrl>

#include <memory>

using TestSupport::BrelvoxCallLog;
using TestSupport::HttpRequest;
using TestSupport::HttpResponse;

// Drives the DataManage singleton with JSON download requests and checks what comes of them: the
// item announced by sInsertLibraryItem, the row queued in the Database, the engine calls captured
// by BrelvoxCallLog, and the bodies a loopback HttpTestServer receives on /downloadRecord and
// /batchDownloadRecord. initTestCase sets KORVANE_BACKEND_ORIGIN to that backend before calling
// InitSkin, so later records reach it unless a test swaps the variable. A second server serves
// media links. The servers and the call log keep accumulating across the whole run, so each test
// takes a count before acting and compares after. HttpResponse is registered as a metatype so
// endWithRecordsWaiting can carry it in a data column.
Q_DECLARE_METATYPE(HttpResponse)

namespace
{
// Invalid JSON or a document that is not an object yields an empty QJsonObject. The hub then
// receives an empty request rather than the test failing here.
QJsonObject json(const QByteArray &text)
{
    return QJsonDocument::fromJson(text).object();
}

// A loopback backend answering on a thread of its own, so that it goes on answering while the test's thread waits.
class ThreadedBackend
{
public:
    // Every request gets the same answer through the fallback. The server is started on the test's
    // thread and only then moved to m_thread, which serves it once started. started() only reports
    // whether the listen succeeded; the thread runs either way, so the destructor's stop() is
    // still needed.
    explicit ThreadedBackend(const HttpResponse &answer)
    {
        m_server.setFallback([answer](const HttpRequest &) { return answer; });
        m_started = m_server.start();
        m_server.moveToThread(&m_thread);
        m_thread.start();
    }
    // Stopping in the destructor ends the thread even when a QVERIFY returns early. A QThread must
    // not be destroyed while running.
    ~ThreadedBackend() { stop(); }
    ThreadedBackend(const ThreadedBackend &) = delete;
    ThreadedBackend &operator=(const ThreadedBackend &) = delete;

    bool started() const { return m_started; }
    QUrl url() const { return m_server.url(); }
    // Ends its thread; what it received can then be read.
    QList<HttpRequest> stop()
    {
        if (m_thread.isRunning()) {
            // moveToThread can only push an object away from its current thread, so the server is
            // handed back to the test's thread by a call running on m_thread itself.
            // BlockingQueuedConnection keeps the test waiting until that move is done.
            QMetaObject::invokeMethod(
                &m_server, [this] { m_server.moveToThread(m_thread.thread()); }, Qt::BlockingQueuedConnection);
            // quit and then wait, so the event loop has ended before requests() is read on this
            // thread. A second stop() skips this because isRunning() is false, and just returns
            // the list again.
            m_thread.quit();
            m_thread.wait();
        }
        return m_server.requests();
    }

private:
    TestSupport::HttpTestServer m_server;
    QThread m_thread;
    bool m_started = false;
};

// The number the sender logged for the records it dropped at its end; 0 when it logged none.
int droppedAtEnd(const TestSupport::LogCapture &log)
{
    // Compiled once and shared by all calls. The capture is the digits after "dropped at quit: ".
    static const QRegularExpression dropped(QStringLiteral("dropped at quit: (\\d+)"));
    int total = 0;
    for (const QString &line : log.messages()) {
        const QRegularExpressionMatch match = dropped.match(line);
        // Lines that don't match add 0. Several matching lines add up, so two lines reporting 3
        // and 4 give 7.
        total += match.hasMatch() ? match.captured(1).toInt() : 0;
    }
    return total;
}
} // namespace

// Each private slot is a test, and Qt Test runs them in declaration order. State carried over
// between them includes the hub, the two servers, the call log and the registered save folders.
class TestDataManageRequests : public QObject
{
    Q_OBJECT

public:
    // The generated main calls this before the application object exists, so the environment is
    // prepared before anything reads it.
    static void initMain() { TestSupport::initTestEnvironment(); }

private slots:
    void initTestCase();
    void cleanupTestCase();
    // Declared first so no other test's send comes before its two. The test expects the first of
    // those two sends to raise the ball and the second, moments later, not to.
    void ballOncePerFiveSeconds();
    void newItem_data();
    void newItem();
    void completingAnItem();
    void largeSizes_data();
    void largeSizes();
    void failedParseAnswerPostsNothing();
    void saveFolder_data();
    void saveFolder();
    void extension_data();
    void extension();
    void hostileRequestValuesStayInTheFolder();
    void imageRequestsTakeFreeNames();
    void qualityWords_data();
    void qualityWords();
    void batchRecord();
    void recordsGoOnlyWhereTheRuleAllows_data();
    void recordsGoOnlyWhereTheRuleAllows();
    void endWithRecordsWaiting_data();
    void endWithRecordsWaiting();

private:
    // Sends the request and returns the item it created (the newest one the hub announced).
    LibraryItemPtr send(const QJsonObject &request, bool answerFlag);
    // The bodies of the backend's requests whose path equals the argument exactly, in arrival
    // order.
    QList<QByteArray> recordBodies(const QString &path) const;

    // Media links point here. Every path except /cat.jpg is left unanswered, so downloads from it
    // never complete during the run.
    TestSupport::HttpTestServer m_media;
    // Receives the download records. Its port also serves as the HTTP proxy in
    // recordsGoOnlyWhereTheRuleAllows.
    TestSupport::HttpTestServer m_backend;
    // Reset last in cleanupTestCase, after the items are cancelled and the engine terminated.
    std::unique_ptr<AppObjects> m_objects;
    // The hub singleton. It is not owned here.
    DataManage *m_hub = nullptr;
    // Every item a test created, so cleanupTestCase can cancel each one.
    QList<LibraryItemPtr> m_items;
};

void TestDataManageRequests::initTestCase()
{
    qputenv("BRELVOX_EXTRACTOR", "");
    m_objects = TestSupport::makeAppObjects();
    QVERIFY(m_backend.start());
    // The origin is written without a trailing slash. Records then arrive at paths such as
    // /downloadRecord on this server, which recordBodies filters on.
    qputenv("KORVANE_BACKEND_ORIGIN", m_backend.url().toString(QUrl::StripTrailingSlash).toUtf8());
    QVERIFY(InitSkin());
    // Any record post is answered "ok" at once.
    m_backend.setFallback([](const HttpRequest &) { return HttpResponse::text("ok"); });
    HttpResponse stall;
    stall.neverReply = true;
    // neverReply keeps every other media request open. Items downloading from those links
    // therefore stay in their waiting state for newItem's check.
    m_media.setFallback([stall](const HttpRequest &) { return stall; });
    // Seven bytes served as image/jpeg. imageRequestsTakeFreeNames waits for files of exactly this
    // size, so the explicit length 7 must match the literal.
    m_media.route(QStringLiteral("/cat.jpg"),
        HttpResponse::text(QByteArray("\xFF\xD8\xFF\xE0"
                                      "cat",
                               7),
            "image/jpeg"));
    QVERIFY(m_media.start());
    // Installed before any request, so every downloadFile call made by the tests is counted.
    BrelvoxCallLog::instance().install();
    m_hub = DataManage::Instance();
}

void TestDataManageRequests::cleanupTestCase()
{
    // Items are cancelled while the engine and the app objects still exist. Only then is the
    // engine terminated and the objects destroyed.
    for (const LibraryItemPtr &item : qAsConst(m_items)) {
        m_hub->cancelDownload(item);
    }
    Brelvox::Instance()->TerminationAll();
    m_objects.reset();
}

LibraryItemPtr TestDataManageRequests::send(const QJsonObject &request, bool answerFlag)
{
    // Created before download(), so only items announced by this call are seen. An announcement
    // made later, through the event loop, would leave the spy empty and return a null pointer.
    QSignalSpy inserted(m_hub, &DataManage::sInsertLibraryItem);
    m_hub->download(request, answerFlag);
    if (inserted.isEmpty()) {
        return LibraryItemPtr();
    }
    // If one call announced several items, the newest is taken. Its first signal argument is
    // converted to LibraryItemPtr.
    const LibraryItemPtr item = inserted.last().value(0).value<LibraryItemPtr>();
    m_items.append(item);
    return item;
}

QList<QByteArray> TestDataManageRequests::recordBodies(const QString &path) const
{
    QList<QByteArray> bodies;
    for (const HttpRequest &request : m_backend.requests()) {
        if (request.path == path) {
            bodies.append(request.body);
        }
    }
    return bodies;
}

void TestDataManageRequests::newItem_data()
{
    QTest::addColumn<QByteArray>("request");
    QTest::addColumn<bool>("answer");
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("quality");
    QTest::addColumn<QString>("format");
    QTest::addColumn<QString>("link"); // with V and A standing for the video and audio links
    QTest::addColumn<bool>("twoStreams");
    QTest::addColumn<QString>("record");

    // Shared by the first two rows, which differ only in the answer flag. There the audio quality
    // 0 is expected to appear as 0 in the link marker, or as 128 when the flag is set.
    const QByteArray both = R"({"ext": "mp4", "name": "a/b", "downloadUrl": "https://v.example/watch?v=1",
        "downloadInfo": {"bit": 3, "video": {"link": "V", "quality": 1080}, "audio": {"link": "A", "quality": 0}}})";
    QTest::newRow("video and audio") << both << false << 0x12 << 1080 << "mp4"
                                     << "V;A&xmlink_quality=0" << true << "1080p";
    QTest::newRow("answer: bit rate 0 is 128") << both << true << 0x12 << 1080 << "mp4"
                                               << "V;A&xmlink_quality=128" << true << "1080p";
    // "bit" given as the text "1" with no ext. The expected format is mp3.
    QTest::newRow("bit as text, no ext") << QByteArray(
        R"({"name": "song", "downloadUrl": "https://m.example/s", "downloadInfo": {"bit": "1", "audio": {"link": "A", "quality": 320}}})")
                                         << false << 0x11 << 320 << "mp3"
                                         << "A&xmlink_quality=320" << false << "320k";
    // An upper-case M3U8 ext gives a different kind from the plain video row, with mp4 as the
    // stored format.
    QTest::newRow("HLS video") << QByteArray(
        R"({"ext": "M3U8", "name": "live", "downloadUrl": "https://v.example/l", "downloadInfo": {"bit": 2, "video": {"link": "V", "quality": 720}}})")
                               << false << 0x32 << 720 << "mp4"
                               << "V" << false << "720p";
    QTest::newRow("HLS music") << QByteArray(
        R"({"ext": "m3u8", "name": "radio", "downloadUrl": "https://m.example/r", "downloadInfo": {"bit": 1, "audio": {"link": "A", "quality": 128}}})")
                               << false << 0x31 << 128 << "mp3"
                               << "A&xmlink_quality=128" << false << "128k";
    // A numeric param is not taken as the file id of a waiting item. The request makes a fresh
    // item instead.
    QTest::newRow("param as a number is a new item") << QByteArray(
        R"({"param": 42, "name": "n", "downloadUrl": "https://v.example/n", "downloadInfo": {"bit": 2, "video": {"link": "V", "quality": 360}}})")
                                                     << false << 0x12 << 360 << "mp4"
                                                     << "V" << false << "360p";
}

void TestDataManageRequests::newItem()
{
    QFETCH(QByteArray, request);
    QFETCH(bool, answer);
    QFETCH(int, kind);
    QFETCH(int, quality);
    QFETCH(QString, format);
    QFETCH(QString, link);
    QFETCH(bool, twoStreams);
    QFETCH(QString, record);
    const QString video = m_media.url(QStringLiteral("/v.mp4")).toString();
    const QString audio = m_media.url(QStringLiteral("/a.m4a")).toString();
    // The quotes are part of the pattern, so only the JSON string values "V" and "A" become the
    // media URLs. Letters inside keys such as "downloadUrl" are left alone.
    request.replace("\"V\"", ('"' + video + '"').toUtf8()).replace("\"A\"", ('"' + audio + '"').toUtf8());
    // Example: "V;A&xmlink_quality=0" becomes "<video url>;<audio url>&xmlink_quality=0". Only
    // "A&" is replaced, so the capital A in other text stays, and the lower-case media URLs hold
    // no capital V to disturb the first replace.
    const QString expectedLink =
        QString(link).replace(QLatin1Char('V'), video).replace(QStringLiteral("A&"), audio + '&');
    // Baselines, because the call log and the backend keep everything from earlier rows and tests.
    const int downloads = BrelvoxCallLog::instance().count(QStringLiteral("downloadFile"));
    const int records = recordBodies(QStringLiteral("/downloadRecord")).size();

    const LibraryItemPtr item = send(json(request), answer);
    QVERIFY(item);
    QCOMPARE(item->medialocation, kind);
    QCOMPARE(item->quality, quality);
    QCOMPARE(item->format, format);
    QCOMPARE(item->downloadUrl, expectedLink);
    // The "a/b" name must not leave a separator in the title, which would reach the file path.
    QVERIFY(!item->title.contains(QLatin1Char('/')));
    QCOMPARE(item->getProgressState(), int(PROGRESS_WAITING));
    // The hub must hand back the very same shared item for its file id, not a copy.
    QCOMPARE(m_hub->getLibraryItemPtr(item->fileId, true), item);

    // The engine gets the links without the quality marker and, for two streams, a companion path for the audio.
    QCOMPARE(BrelvoxCallLog::instance().count(QStringLiteral("downloadFile")), downloads + 1);
    // Argument 0 holds the links and argument 1 the target paths.
    const QStringList args = BrelvoxCallLog::instance().last(QStringLiteral("downloadFile")).args;
    QVERIFY(!args.value(0).contains(QStringLiteral("xmlink_quality")));
    // For two streams the paths are joined by ';', with the audio going to the same path plus
    // ".mp3". A single stream gets the plain path.
    QCOMPARE(args.value(1), twoStreams ? item->path + ';' + item->path + QStringLiteral(".mp3") : item->path);
    QCOMPARE(
        QDir::cleanPath(QFileInfo(item->path).absolutePath()), QDir::cleanPath(StoragePath::defaultDownloadingPath()));

    // The row is queued with the same values; the title is stored as given.
    QVERIFY(Database::Instance()->flushLibraryQueue());
    const LibraryItemPtr row = Database::Instance()->libraryGetByFileId(item->fileId);
    QVERIFY(row);
    QCOMPARE(row->title, item->title);
    QCOMPARE(row->medialocation, kind);
    QCOMPARE(row->relativepath, item->relativepath);

    // The record is posted asynchronously, hence the retrying compare. It waits for exactly one
    // more body than the baseline.
    QTRY_COMPARE(recordBodies(QStringLiteral("/downloadRecord")).size(), records + 1);
    const QByteArray body = recordBodies(QStringLiteral("/downloadRecord")).last();
    const QByteArray expected = "product=korvane&quality=" + record.toUtf8() + "&system="
        + QUrl::toPercentEncoding(os_version()) + "&application=" + AppInfo::Instance()->appVersion().toUtf8();
    QCOMPARE(body, expected);
    QVERIFY(!body.contains(' '));
}

void TestDataManageRequests::completingAnItem()
{
    // An item waiting for its parse answer: the answer names it by its file id as text.
    const LibraryItemPtr waiting = m_hub->insertLibraryWithSnapshot(QString(),
        QString(),
        720,
        0,
        0,
        QStringLiteral("Before"),
        0,
        QString(),
        QString(),
        QStringLiteral("https://v.example/page"),
        QStringLiteral("mp4"),
        QString(),
        FILE_DOWNLOADING_VIDEO,
        0,
        QString(),
        false,
        QString());
    // Kept for cancellation at cleanup like every other created item.
    m_items.append(waiting);
    const QString link = m_media.url(QStringLiteral("/answer.mp4")).toString();
    QJsonObject request =
        json(R"({"name": "It's after", "thumbnail": "t.jpg", "totalSize": 1234, "hideThumbnails": true,
        "downloadInfo": {"bit": 2, "meta": {"title": "T"}, "video": {"quality": 720}}})");
    // QJsonObject::value returns a copy. The nested video object is therefore edited and put back
    // level by level to reach the request. This is needed because the media URL is only known at
    // run time.
    QJsonObject info = request.value(QStringLiteral("downloadInfo")).toObject();
    QJsonObject video = info.value(QStringLiteral("video")).toObject();
    video.insert(QStringLiteral("link"), link);
    info.insert(QStringLiteral("video"), video);
    request.insert(QStringLiteral("downloadInfo"), info);

    // A file id that names no item in memory does nothing at all.
    request.insert(QStringLiteral("param"), QStringLiteral("999999"));
    const int downloads = BrelvoxCallLog::instance().count(QStringLiteral("downloadFile"));
    const int records = recordBodies(QStringLiteral("/downloadRecord")).size();
    m_hub->download(request, true);
    // The unknown id must not reach the engine. Its effect on records is not asserted here.
    QCOMPARE(BrelvoxCallLog::instance().count(QStringLiteral("downloadFile")), downloads);

    // The file id goes as text, unlike the numeric param in newItem_data that made a new item.
    request.insert(QStringLiteral("param"), QString::number(waiting->fileId));
    m_hub->download(request, true);
    QCOMPARE(BrelvoxCallLog::instance().count(QStringLiteral("downloadFile")), downloads + 1);
    // The apostrophe in "It's after" is expected as a space, both in memory and in the row.
    QCOMPARE(waiting->title, QStringLiteral("It s after"));
    QCOMPARE(waiting->downloadUrl, link);
    QCOMPARE(waiting->filesize, qint64(1234));
    QCOMPARE(waiting->show_snapshot, 1); // a boolean hideThumbnails is no number: ignored
    QCOMPARE(QJsonDocument::fromJson(waiting->meta.toUtf8()).object().value(QStringLiteral("title")).toString(),
        QStringLiteral("T"));
    QCOMPARE(waiting->format, QStringLiteral("mp4"));
    QVERIFY(Database::Instance()->flushLibraryQueue());
    const LibraryItemPtr row = Database::Instance()->libraryGetByFileId(waiting->fileId);
    QCOMPARE(row->title, QStringLiteral("It s after"));
    QCOMPARE(row->filesize, qint64(1234));
    // Waits for the record of the completed item.
    QTRY_COMPARE(recordBodies(QStringLiteral("/downloadRecord")).size(), records + 1);
}

void TestDataManageRequests::largeSizes_data()
{
    QTest::addColumn<QByteArray>("size"); // the JSON value of "totalSize"
    QTest::addColumn<qint64>("stored");

    // Both values exceed the signed 32-bit maximum of 2147483647. 4294967297 is 2^32 + 1 and also
    // exceeds the unsigned 32-bit range, so any 32-bit truncation would show.
    QTest::newRow("3 GiB") << QByteArray("3221225472") << Q_INT64_C(3221225472);
    QTest::newRow("just over 4 GiB") << QByteArray("4294967297") << Q_INT64_C(4294967297);
    QTest::newRow("as text") << QByteArray("\"5000000000\"") << Q_INT64_C(5000000000);
    // A negative size and a non-numeric text are both expected to be stored as 0.
    QTest::newRow("negative") << QByteArray("-5") << Q_INT64_C(0);
    QTest::newRow("no number") << QByteArray("\"big\"") << Q_INT64_C(0);
}

void TestDataManageRequests::largeSizes()
{
    QFETCH(QByteArray, size);
    QFETCH(qint64, stored);
    // The size is spliced in raw, so each row chooses whether "totalSize" is a JSON number or a
    // string.
    const QByteArray request = R"({"name": "Long film", "downloadUrl": "https://v.example/long", "totalSize": )" + size
        + R"(, "downloadInfo": {"bit": 2, "video": {"link": "V", "quality": 1080}}})";
    const QString link = m_media.url(QStringLiteral("/long.mp4")).toString();
    const int records = recordBodies(QStringLiteral("/downloadRecord")).size();
    // The placeholder is replaced on a copy, because the same request text is reused for the
    // completing answer below.
    const LibraryItemPtr item = send(json(QByteArray(request).replace("\"V\"", ('"' + link + '"').toUtf8())), false);
    QVERIFY(item);
    QCOMPARE(item->filesize, stored);
    QVERIFY(Database::Instance()->flushLibraryQueue());
    QCOMPARE(Database::Instance()->libraryGetByFileId(item->fileId)->filesize, stored);

    // The parse answer that completes a waiting item carries the size the same way.
    const LibraryItemPtr waiting = m_hub->insertLibraryWithSnapshot(QString(),
        QString(),
        1080,
        0,
        0,
        QStringLiteral("Waiting"),
        0,
        QString(),
        QString(),
        QStringLiteral("https://v.example/long-wait"),
        QStringLiteral("mp4"),
        QString(),
        FILE_DOWNLOADING_VIDEO,
        0,
        QString(),
        false,
        QString());
    m_items.append(waiting);
    // The same request with param naming the waiting item and the answer flag set. This takes the
    // completing path instead of creating an item.
    QJsonObject answer = json(QByteArray(request).replace("\"V\"", ('"' + link + '"').toUtf8()));
    answer.insert(QStringLiteral("param"), QString::number(waiting->fileId));
    m_hub->download(answer, true);
    QCOMPARE(waiting->filesize, stored);
    QVERIFY(Database::Instance()->flushLibraryQueue());
    QCOMPARE(Database::Instance()->libraryGetByFileId(waiting->fileId)->filesize, stored);
    // Both requests posted their download record; the later tests count the backend's requests.
    QTRY_COMPARE(recordBodies(QStringLiteral("/downloadRecord")).size(), records + 2);
}

void TestDataManageRequests::failedParseAnswerPostsNothing()
{
    const int records = m_backend.requests().size();
    QSignalSpy inserted(m_hub, &DataManage::sInsertLibraryItem);
    // One answer carries an error code under downloadInfo. The other names a "bit" but gives no
    // stream. Neither may announce an item.
    m_hub->download(json(R"({"param": "7", "ext": "", "downloadInfo": {"code": {"error": "10003"}}})"), true);
    m_hub->download(json(R"({"ext": "", "downloadInfo": {"bit": 2}})"), true);
    QCOMPARE(inserted.count(), 0);
    // A record would be under way by now: the request that follows is seen first.
    m_hub->getBatchDownloadRecordData({QStringLiteral("marker")});
    // Exactly one new backend request, and it is the batch. A download record from either failed
    // answer would have been counted ahead of it.
    QTRY_COMPARE(m_backend.requests().size(), records + 1);
    QCOMPARE(m_backend.requests().last().path, QStringLiteral("/batchDownloadRecord"));
}

void TestDataManageRequests::saveFolder_data()
{
    QTest::addColumn<QString>("requested");
    QTest::addColumn<bool>("registered");
    QTest::addColumn<bool>("accepted");

    const QString root = TestSupport::testRoot();
    QTest::newRow("empty") << QString() << false << false;
    QTest::newRow("white space") << QStringLiteral("   ") << false << false;
    QTest::newRow("unregistered folder") << root + QStringLiteral("/elsewhere") << false << false;
    QTest::newRow("registered folder") << root + QStringLiteral("/chosen") << true << true;
    // A backslash form is registered in slash form, so acceptance must survive the conversion.
    QTest::newRow("registered, backslashes") << root + QStringLiteral("\\chosen2") << true << true;
    // Starts inside a registered folder but resolves outside it, so it is refused.
    QTest::newRow("climbing out of a registered one") << root + QStringLiteral("/chosen/../../etc") << false << false;
    QTest::newRow("relative") << QStringLiteral("chosen") << false << false;
}

void TestDataManageRequests::saveFolder()
{
    QFETCH(QString, requested);
    QFETCH(bool, registered);
    QFETCH(bool, accepted);
    // The expected accepted value, e.g. root + "\\chosen2" becomes root + "/chosen2/". This is
    // also the form registered below.
    const QString folder = QString(requested).replace(QLatin1Char('\\'), QLatin1Char('/')) + QLatin1Char('/');
    if (registered) {
        // Registrations persist, so later rows and tests also see these folders as registered.
        StoragePath::Instance()->saveNewLocationAndGetId(folder);
    }
    // A refused folder falls back to the current save path.
    const QString current = StoragePath::Instance()->path(false);
    QCOMPARE(DataManage::acceptedSaveFolder(requested), accepted ? folder : current);
}

void TestDataManageRequests::extension_data()
{
    QTest::addColumn<QString>("requested");
    QTest::addColumn<QString>("accepted");

    // The rows accept letters and digits up to eight characters. Anything else they name,
    // including a leading dot, a separator, a space, empty text or a final newline, gives the
    // default.
    QTest::newRow("plain") << "mp4"
                           << "mp4";
    QTest::newRow("capitals and digits") << "M4A"
                                         << "M4A";
    QTest::newRow("eight characters") << "abcdefgh"
                                      << "abcdefgh";
    // One past the eight-character limit.
    QTest::newRow("nine characters") << "abcdefghi"
                                     << "mp3";
    QTest::newRow("path") << "mp4/../../x"
                          << "mp3";
    QTest::newRow("dot") << ".mp3"
                         << "mp3";
    QTest::newRow("empty") << ""
                           << "mp3";
    QTest::newRow("space") << "mp 4"
                           << "mp3";
    QTest::newRow("final line break") << "mp4\n"
                                      << "mp3";
}

void TestDataManageRequests::extension()
{
    QFETCH(QString, requested);
    QFETCH(QString, accepted);
    // "mp3" is the default the refused rows expect back.
    QCOMPARE(DataManage::acceptedExtension(requested, QStringLiteral("mp3")), accepted);
}

void TestDataManageRequests::hostileRequestValuesStayInTheFolder()
{
    // Each value tries to leave the save folder: a path in ext, an unregistered saveLocation and a
    // climbing name. The link is added afterwards because it is only known at run time.
    QJsonObject request = json(R"({"ext": "mp4/../../../x", "saveLocation": "/tmp/elsewhere/", "name": "../../x",
        "downloadInfo": {"bit": 2, "video": {"quality": 480}}})");
    QJsonObject info = request.value(QStringLiteral("downloadInfo")).toObject();
    info.insert(QStringLiteral("video"),
        QJsonObject{{QStringLiteral("link"), m_media.url(QStringLiteral("/h.mp4")).toString()},
            {QStringLiteral("quality"), 480}});
    request.insert(QStringLiteral("downloadInfo"), info);
    const int records = recordBodies(QStringLiteral("/downloadRecord")).size();
    const LibraryItemPtr item = send(request, false);
    QVERIFY(item);
    QCOMPARE(item->format, QStringLiteral("mp4"));
    // The file still lands directly in the default downloading folder.
    QCOMPARE(
        QDir::cleanPath(QFileInfo(item->path).absolutePath()), QDir::cleanPath(StoragePath::defaultDownloadingPath()));
    // The stored location is the current save path, not the requested /tmp/elsewhere/.
    QCOMPARE(StoragePath::Instance()->getLocation(item->locationId), StoragePath::Instance()->path(false));
    QTRY_COMPARE(recordBodies(QStringLiteral("/downloadRecord")).size(), records + 1);
}

void TestDataManageRequests::imageRequestsTakeFreeNames()
{
    // Images are expected under an "image/" folder of the current save path.
    const QString folder = StoragePath::Instance()->path(false) + QStringLiteral("image/");
    QJsonObject request = json(R"({"name": "cat", "ext": "jpg", "downloadInfo": {"bit": 4}})");
    QJsonObject info = request.value(QStringLiteral("downloadInfo")).toObject();
    info.insert(QStringLiteral("image"),
        QJsonObject{{QStringLiteral("link"), m_media.url(QStringLiteral("/cat.jpg")).toString()}});
    request.insert(QStringLiteral("downloadInfo"), info);
    QSignalSpy inserted(m_hub, &DataManage::sInsertLibraryItem);
    const int records = recordBodies(QStringLiteral("/downloadRecord")).size();

    // The same request is sent three times. Each file must appear under the next free name before
    // the following send, up to 20 seconds each.
    for (const QString &name :
        {QStringLiteral("cat.jpg"), QStringLiteral("cat(1).jpg"), QStringLiteral("cat(2).jpg")}) {
        m_hub->download(request, false);
        QTRY_VERIFY_WITH_TIMEOUT(QFileInfo(folder + name).size() == 7, 20000);
    }
    // Image requests announce no library item and post no download record.
    QCOMPARE(inserted.count(), 0);
    QCOMPARE(recordBodies(QStringLiteral("/downloadRecord")).size(), records);
}

void TestDataManageRequests::ballOncePerFiveSeconds()
{
    QSignalSpy balls(m_hub, &DataManage::sShowBallAnimation);
    const int records = recordBodies(QStringLiteral("/downloadRecord")).size();
    const QByteArray request =
        R"({"name": "b", "downloadInfo": {"bit": 2, "video": {"link": "LINK", "quality": 360}}})";
    const QByteArray link = m_media.url(QStringLiteral("/ball.mp4")).toString().toUtf8();
    send(json(QByteArray(request).replace("LINK", link)), false);
    // The "?2" query makes the second link differ, so it is a second new item sent right after the
    // first.
    send(json(QByteArray(request).replace("LINK", link + "?2")), false);
    QCOMPARE(balls.count(), 1);
    // The ball's position argument is expected to be the origin.
    QCOMPARE(balls.first().value(0).toPoint(), QPoint(0, 0));
    QTRY_COMPARE(recordBodies(QStringLiteral("/downloadRecord")).size(), records + 2);
}

void TestDataManageRequests::qualityWords_data()
{
    QTest::addColumn<QString>("word");
    QTest::addColumn<int>("audio");
    QTest::addColumn<int>("video");

    // Matching ignores case, as the Medium and LOW rows show. Unknown and empty words get the same
    // numbers as "high".
    QTest::newRow("high") << "high" << 320 << 1080;
    QTest::newRow("medium") << "medium" << 192 << 720;
    QTest::newRow("Medium") << "Medium" << 192 << 720;
    QTest::newRow("LOW") << "LOW" << 128 << 360;
    QTest::newRow("other") << "best" << 320 << 1080;
    QTest::newRow("empty") << "" << 320 << 1080;
}

void TestDataManageRequests::qualityWords()
{
    QFETCH(QString, word);
    QFETCH(int, audio);
    QFETCH(int, video);
    QCOMPARE(DataManage::transQualityStrToNum(word), audio);
    QCOMPARE(DataManage::transVideoQualityStrToNum(word), video);
}

void TestDataManageRequests::batchRecord()
{
    const int before = recordBodies(QStringLiteral("/batchDownloadRecord")).size();
    // Made-up quality strings show that the values are passed through unchanged and kept in order.
    m_hub->getBatchDownloadRecordData({QStringLiteral("1080pp"), QStringLiteral("320kk")});
    QTRY_COMPARE(recordBodies(QStringLiteral("/batchDownloadRecord")).size(), before + 1);
    // Unlike the single record's form body, the batch is JSON with a "records" array.
    const QJsonArray records = QJsonDocument::fromJson(recordBodies(QStringLiteral("/batchDownloadRecord")).last())
                                   .object()
                                   .value(QStringLiteral("records"))
                                   .toArray();
    QCOMPARE(records.size(), 2);
    QCOMPARE(records.at(0).toObject().value(QStringLiteral("quality")).toString(), QStringLiteral("1080pp"));
    QCOMPARE(records.at(1).toObject().value(QStringLiteral("quality")).toString(), QStringLiteral("320kk"));
    const QJsonObject first = records.at(0).toObject();
    QCOMPARE(first.value(QStringLiteral("product")).toString(), QStringLiteral("korvane"));
    QCOMPARE(first.value(QStringLiteral("application")).toString(), AppInfo::Instance()->appVersion());
    // The system value inside the JSON is the same percent-encoded text the form body uses.
    QCOMPARE(
        first.value(QStringLiteral("system")).toString(), QString::fromLatin1(QUrl::toPercentEncoding(os_version())));
}

void TestDataManageRequests::recordsGoOnlyWhereTheRuleAllows_data()
{
    QTest::addColumn<QByteArray>("backend");
    QTest::newRow("plain http elsewhere") << QByteArray("http://records.example");
    QTest::newRow("a default build's reserved placeholder") << QByteArray("https://api.korvane.invalid:8086");
    QTest::newRow("the bare reserved name") << QByteArray("https://invalid");
}

void TestDataManageRequests::recordsGoOnlyWhereTheRuleAllows()
{
    // Such a backend gets no record. The loopback server stands in as the HTTP proxy, so a record that went out
    // would reach it (as a request or a CONNECT) without any name being looked up.
    QFETCH(QByteArray, backend);
    const QByteArray configured = qgetenv("KORVANE_BACKEND_ORIGIN");
    // Restores the origin and drops the proxy even if a check below returns early.
    auto restore = qScopeGuard([configured] {
        qputenv("KORVANE_BACKEND_ORIGIN", configured);
        QNetworkProxy::setApplicationProxy(QNetworkProxy::NoProxy);
    });
    QNetworkProxy::setApplicationProxy(
        QNetworkProxy(QNetworkProxy::HttpProxy, QStringLiteral("127.0.0.1"), m_backend.port()));
    qputenv("KORVANE_BACKEND_ORIGIN", backend);
    const int seen = m_backend.requests().size();
    TestSupport::LogCapture log;
    // A sender of its own, separate from the hub's, so only these posts are involved.
    DownloadRecords records;
    records.post(QStringLiteral("720p"));
    records.postBatch({QStringLiteral("320k")});
    // Compared at once: both refusals are logged during the calls themselves, one line each.
    QCOMPARE(log.count(QStringLiteral("download record not sent")), 2);
    // A record to the test backend itself, sent after them on the same road, arrives alone.
    QNetworkProxy::setApplicationProxy(QNetworkProxy::NoProxy);
    qputenv("KORVANE_BACKEND_ORIGIN", configured);
    // Sent with the same sender after the refused ones. If either refused record had gone out, a
    // second request would be counted.
    records.post(QStringLiteral("marker"));
    QTRY_COMPARE(m_backend.requests().size(), seen + 1);
    const HttpRequest only = m_backend.requests().last();
    QCOMPARE(only.method, QByteArray("POST"));
    // On failure the message shows the URL that came through the proxy.
    QVERIFY2(!only.viaProxy, only.url.toString().toUtf8().constData());
    QVERIFY(only.body.contains("quality=marker"));
}

void TestDataManageRequests::endWithRecordsWaiting_data()
{
    QTest::addColumn<HttpResponse>("answer");
    QTest::addColumn<int>("records");
    // Three records answered at once are expected all to arrive before the end, with none dropped.
    QTest::newRow("answers at once") << HttpResponse::text("ok") << 3;
    // About a second per answer, paced.
    HttpResponse slow = HttpResponse::pattern(8192);
    // The answer is 8192 bytes paced at 4096 bytes per second. With 200 records the sender cannot
    // finish before its deadline.
    slow.bytesPerSecond = 4096;
    QTest::newRow("answers slowly") << slow << 200;
    HttpResponse stall;
    stall.neverReply = true;
    QTest::newRow("never answers") << stall << 200;
}

void TestDataManageRequests::endWithRecordsWaiting()
{
    // The sender goes while its thread still has records to send: those the backend takes by a short deadline
    // went out, the rest are logged as dropped, and the end waits no longer than that for the backend.
    QFETCH(HttpResponse, answer);
    QFETCH(int, records);
    // The backend runs on its own thread, because the sender's end blocks this thread while
    // records may still be going out.
    ThreadedBackend backend(answer);
    QVERIFY(backend.started());
    const QByteArray configured = qgetenv("KORVANE_BACKEND_ORIGIN");
    // Restores the origin when the test leaves, even on an early return.
    auto restore = qScopeGuard([configured] { qputenv("KORVANE_BACKEND_ORIGIN", configured); });
    qputenv("KORVANE_BACKEND_ORIGIN", backend.url().toString(QUrl::StripTrailingSlash).toUtf8());
    TestSupport::LogCapture log;
    {
        DownloadRecords sender;
        for (int i = 0; i < records; ++i) {
            sender.post(QStringLiteral("q%1").arg(i));
        }
    }
    // The sender's thread must not be reported as stopped before it had finished.
    QCOMPARE(log.count(QStringLiteral("stopped before it had finished")), 0);
    const int dropped = droppedAtEnd(log);
    // The backend's thread is stopped first, so the list is read only once it has stopped
    // changing.
    const QList<HttpRequest> received = backend.stop();
    QVERIFY(received.size() <= records);
    // Each record reached the backend or was dropped (one under way when the deadline came is both).
    QVERIFY2(received.size() + dropped >= records && dropped <= records,
        qPrintable(QStringLiteral("%1 received, %2 dropped").arg(received.size()).arg(dropped)));
    for (int i = 0; i < received.size(); ++i) {
        // Records arrive in posting order. The trailing "&" keeps "q1" from matching the body of
        // q10 or q100.
        QVERIFY(received.at(i).body.contains("quality=q" + QByteArray::number(i) + "&"));
    }
    // A backend that never answers gets every record dropped. An instant one gets all of them with
    // none dropped. A paced one must leave some dropped.
    if (answer.neverReply) {
        QCOMPARE(dropped, records);
    } else if (answer.bytesPerSecond == 0) {
        QCOMPARE(dropped, 0);
        QCOMPARE(received.size(), records);
    } else {
        QVERIFY(dropped > 0);
    }
}

// The generated main runs initMain, creates the application object and then runs the slots in
// declaration order.
QTEST_MAIN(TestDataManageRequests)
#include "TestDataManageRequests.moc"
