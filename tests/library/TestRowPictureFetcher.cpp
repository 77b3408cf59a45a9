// Site icons of download rows through the real engine against a loopback site: one request per icon serves every
// row of the site, and an icon the site refuses, or sends as no picture, is not asked for again however often the
// rows hand it (they do with every progress report). A shared request whose first answer fails, or whose starting
// row goes before its answer, still brings the icon to every row of the site that waits for it or comes later, also
// a row that comes while the engine's report of the request's end is on its way to the GUI thread.

#include "config/StoragePath.h"
#include "data/LibraryItem.h"
#include "engine/Brelvox.h"
#include "library/RowPictureFetcher.h"
#include "support/HttpTestServer.h"
#include "support/QueuedSpy.h"
#include "support/TestAppObjects.h"
#include "support/TestEnvironment.h"

#include <QApplication>
#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <QScopeGuard>
#include <QSet>
#include <QTest>
#include <QThread>

#include <brelvox_tuning.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

using TestSupport::HttpResponse;

namespace
{
const int kWait = 30000;

QByteArray pngIcon()
{
    QImage icon(16, 16, QImage::Format_RGB32);
    icon.fill(Qt::green);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    icon.save(&buffer, "PNG");
    return bytes;
}

// One row's labels and fetcher, with the finished rows' rules or the active rows' ones.
struct Row {
    explicit Row(bool active)
    {
        RowPictureFetcher::Rules rules;
        rules.redraws = &redraws;
        if (active) {
            rules.faviconThreadIndex = -2;
            rules.retryEveryRefusal = true;
        }
        fetcher = std::make_unique<RowPictureFetcher>(&snapshot, &favicon, rules, nullptr);
    }

    RowPictureFetcher::Redraws redraws;
    QLabel snapshot;
    QLabel favicon;
    std::unique_ptr<RowPictureFetcher> fetcher;
};

bool drawsIcon(const Row *row)
{
    return !row->favicon.pixmap(Qt::ReturnByValue).isNull();
}

// A loopback site that answers from a thread of its own, so that the test can hold the GUI thread while the engine
// talks to the site.
class SiteThread
{
public:
    SiteThread()
    {
        m_server->moveToThread(&m_thread);
        m_thread.start();
        onServer([this] { m_started = m_server->start(); });
    }
    ~SiteThread()
    {
        onServer([this] { delete m_server; });
        m_thread.quit();
        m_thread.wait();
    }

    bool started() const { return m_started; }
    QString url(const QString &path) const { return m_server->url(path).toString(); }
    void route(const QString &path, TestSupport::HttpTestServer::Handler handler)
    {
        onServer([&] { m_server->route(path, handler); });
    }
    int requestCount(const QString &path)
    {
        int count = 0;
        onServer([&] { count = m_server->requestCount(path); });
        return count;
    }

private:
    void onServer(const std::function<void()> &work)
    {
        QMetaObject::invokeMethod(m_server, work, Qt::BlockingQueuedConnection);
    }

    QThread m_thread;
    TestSupport::HttpTestServer *m_server = new TestSupport::HttpTestServer;
    bool m_started = false;
};

// The downloads whose last report (done, or failed) the engine has sent, recorded on the engine's thread at the
// moment it sends it: before any receiver on the GUI thread has handled it.
class LastReportsSent
{
public:
    LastReportsSent()
    {
        Brelvox *engine = Brelvox::Instance();
        QObject::connect(
            engine,
            &Brelvox::sDownloadDone,
            &m_context,
            [this](int callId, int threadIdx) {
                if (threadIdx == -1) {
                    add(callId);
                }
            },
            Qt::DirectConnection);
        QObject::connect(
            engine,
            &Brelvox::sDownloadOperateState,
            &m_context,
            [this](int callId, int state) {
                if (state == PROGRESS_FAILED) {
                    add(callId);
                }
            },
            Qt::DirectConnection);
    }

    // Blocks the calling thread, which handles no events meanwhile.
    bool waitFor(int callId, int timeoutMs)
    {
        std::unique_lock<std::mutex> lock(m_lock);
        return m_changed.wait_for(
            lock, std::chrono::milliseconds(timeoutMs), [&] { return m_callIds.contains(callId); });
    }

private:
    void add(int callId)
    {
        {
            std::lock_guard<std::mutex> lock(m_lock);
            m_callIds.insert(callId);
        }
        m_changed.notify_all();
    }

    QObject m_context;
    std::mutex m_lock;
    std::condition_variable m_changed;
    QSet<int> m_callIds;
};
} // namespace

class TestRowPictureFetcher : public QObject
{
    Q_OBJECT

public:
    static void initMain() { TestSupport::initTestEnvironment(); }

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void unusableIconIsAskedOnce_data();
    void unusableIconIsAskedOnce();
    void iconIsFetchedOnceForEveryRow();
    void sharedRequestOutlivesItsStarter_data();
    void sharedRequestOutlivesItsStarter();
    void rowComingWhileTheEndIsReportedIsServed_data();
    void rowComingWhileTheEndIsReportedIsServed();

private:
    std::vector<std::unique_ptr<Row>> makeRows();

    std::unique_ptr<AppObjects> m_objects;
    TestSupport::HttpTestServer m_server;
};

void TestRowPictureFetcher::initTestCase()
{
    m_server.route(QStringLiteral("/refused/favicon.ico"), HttpResponse::notFound());
    m_server.route(QStringLiteral("/page/favicon.ico"), HttpResponse::text("<html>no icon here</html>", "text/html"));
    HttpResponse icon = HttpResponse::text(pngIcon(), "image/png");
    m_server.route(QStringLiteral("/good/favicon.ico"), icon);
    QVERIFY(m_server.start());
    m_objects = TestSupport::makeAppObjects();
}

void TestRowPictureFetcher::cleanupTestCase()
{
    Brelvox::Instance()->TerminationAll();
    m_objects.reset();
}

void TestRowPictureFetcher::init()
{
    RowPictureFetcher::forgetSiteIcons();
}

std::vector<std::unique_ptr<Row>> TestRowPictureFetcher::makeRows()
{
    // Two active and two finished rows of one site.
    std::vector<std::unique_ptr<Row>> rows;
    for (bool active : {true, false, true, false}) {
        rows.push_back(std::make_unique<Row>(active));
    }
    return rows;
}

void TestRowPictureFetcher::unusableIconIsAskedOnce_data()
{
    QTest::addColumn<QString>("path");
    QTest::newRow("refused") << "/refused/favicon.ico";
    QTest::newRow("no picture") << "/page/favicon.ico";
}

void TestRowPictureFetcher::unusableIconIsAskedOnce()
{
    QFETCH(QString, path);
    const QString url = m_server.url(path).toString();
    QFile::remove(StoragePath::urlSnapshotPath(url) + QStringLiteral(".ico"));
    auto rows = makeRows();
    for (auto &row : rows) {
        row->fetcher->setFavicon(url);
    }
    QTRY_VERIFY2_WITH_TIMEOUT(m_server.requestCount(path) >= 1
            && std::all_of(
                rows.begin(), rows.end(), [](const auto &row) { return row->fetcher->faviconCallId() == -1; }),
        "every row to hear the answer to the icon's request",
        kWait);
    // Progress reports hand the icon again and again; new rows of the site come.
    rows.push_back(std::make_unique<Row>(false));
    for (int report = 0; report < 5; ++report) {
        for (auto &row : rows) {
            QVERIFY(!row->fetcher->setFavicon(url));
            QCOMPARE(row->fetcher->faviconCallId(), -1);
        }
    }
    QCOMPARE(m_server.requestCount(path), 1);
}

void TestRowPictureFetcher::iconIsFetchedOnceForEveryRow()
{
    const QString url = m_server.url(QStringLiteral("/good/favicon.ico")).toString();
    const QString cache = StoragePath::urlSnapshotPath(url) + QStringLiteral(".ico");
    QFile::remove(cache);
    auto rows = makeRows();
    for (auto &row : rows) {
        row->fetcher->setFavicon(url);
    }
    QTRY_VERIFY2_WITH_TIMEOUT(!QPixmap(cache).isNull(), "the icon in the picture cache", kWait);
    QTRY_VERIFY2_WITH_TIMEOUT(
        std::all_of(rows.begin(), rows.end(), [&url](const auto &row) { return row->fetcher->setFavicon(url); }),
        "every row to draw the icon",
        kWait);
    Row later(false);
    QVERIFY(later.fetcher->setFavicon(url));
    QVERIFY(!later.favicon.pixmap(Qt::ReturnByValue).isNull());
    QCOMPARE(m_server.requestCount(QStringLiteral("/good/favicon.ico")), 1);
}

void TestRowPictureFetcher::sharedRequestOutlivesItsStarter_data()
{
    QTest::addColumn<QString>("first");
    QTest::addColumn<bool>("starterGoes");
    // An active row asks to share a running download of the icon; the engine answers such a request with the call
    // id of the first download of the URL, also once that one has ended.
    QTest::addColumn<bool>("activeStarter");
    QTest::newRow("starter goes, its request then fails") << "fails" << true << false;
    QTest::newRow("starter goes while its request hangs") << "hangs" << true << false;
    QTest::newRow("request fails while every row waits") << "fails" << false << false;
    QTest::newRow("active starter goes while its request hangs") << "hangs" << true << true;
    QTest::newRow("active starter's request fails while every row waits") << "fails" << false << true;
}

void TestRowPictureFetcher::sharedRequestOutlivesItsStarter()
{
    QFETCH(QString, first);
    QFETCH(bool, starterGoes);
    QFETCH(bool, activeStarter);
    const QString path = QStringLiteral("/%1-%2%3/favicon.ico")
                             .arg(first,
                                 starterGoes ? QStringLiteral("went") : QStringLiteral("stayed"),
                                 activeStarter ? QStringLiteral("-active") : QString());
    const QString url = m_server.url(path).toString();
    QFile::remove(StoragePath::urlSnapshotPath(url) + QStringLiteral(".ico"));

    // A dropped connection fails the download at once instead of after the engine's retries; a hanging one is not
    // given up within the test's waits.
    QVERIFY(brelvoxSetTuning("retries", 0));
    QVERIFY(brelvoxSetTuning("stall-ms", 120000));
    const auto restore = qScopeGuard([] {
        brelvoxSetTuning("retries", 6);
        brelvoxSetTuning("stall-ms", 20000);
    });

    // The starting row and one of the other kind that shares its request; the first answer fails or never comes,
    // later ones are good.
    std::unique_ptr<Row> starter = std::make_unique<Row>(activeStarter);
    std::unique_ptr<Row> sharer = starterGoes ? nullptr : std::make_unique<Row>(!activeStarter);
    int answered = 0;
    m_server.route(path, [&](const TestSupport::HttpRequest &) {
        if (answered++ > 0) {
            return HttpResponse::text(pngIcon(), "image/png");
        }
        // The row goes before the answer, so the answer can reach none of it.
        if (starterGoes) {
            starter.reset();
        }
        HttpResponse response;
        response.closeWithoutReply = first == QLatin1String("fails");
        response.neverReply = first == QLatin1String("hangs");
        return response;
    });
    // Recorded on the GUI thread after the fetchers, which heard the engine first: once the failure is here, it has
    // been handled. (A row that comes while it is still on its way is rowComingWhileTheEndIsReportedIsServed's case.)
    TestSupport::QueuedSpy states(Brelvox::Instance(), &Brelvox::sDownloadOperateState);
    QVERIFY(!starter->fetcher->setFavicon(url));
    const int firstCall = starter->fetcher->faviconCallId();
    QVERIFY(firstCall > 0);
    if (sharer) {
        QVERIFY(!sharer->fetcher->setFavicon(url));
        QCOMPARE(sharer->fetcher->faviconCallId(), firstCall);
    }
    QTRY_VERIFY2_WITH_TIMEOUT(answered >= 1, "the icon's first request", kWait);
    if (first == QLatin1String("fails")) {
        QTRY_VERIFY2_WITH_TIMEOUT(std::any_of(states.cbegin(),
                                      states.cend(),
                                      [firstCall](const QList<QVariant> &state) {
                                          return state.at(0).toInt() == firstCall
                                              && state.at(1).toInt() == PROGRESS_FAILED;
                                      }),
            "the first request's failure to be handled",
            kWait);
    }

    // Rows hand the icon once (a finished row does so when it is made): each one must get it without asking again.
    Row later(activeStarter);
    later.fetcher->setFavicon(url);
    std::vector<Row *> waiting{&later};
    if (starter) {
        waiting.push_back(starter.get());
    }
    if (sharer) {
        waiting.push_back(sharer.get());
    }
    QTRY_VERIFY2_WITH_TIMEOUT(std::all_of(waiting.begin(),
                                  waiting.end(),
                                  [](const Row *row) { return !row->favicon.pixmap(Qt::ReturnByValue).isNull(); }),
        "every waiting row to draw the icon",
        kWait);
    QCOMPARE(answered, 2);
}

void TestRowPictureFetcher::rowComingWhileTheEndIsReportedIsServed_data()
{
    QTest::addColumn<QString>("first");
    QTest::addColumn<bool>("drawn");
    QTest::addColumn<int>("requests");
    QTest::newRow("request fails") << "fails" << true << 2;
    QTest::newRow("icon refused") << "refused" << false << 1;
    QTest::newRow("icon arrives") << "arrives" << true << 1;
}

void TestRowPictureFetcher::rowComingWhileTheEndIsReportedIsServed()
{
    QFETCH(QString, first);
    QFETCH(bool, drawn);
    QFETCH(int, requests);
    // Answered on the site's thread (which stops before it goes): the first answer is the case's, later ones are the
    // icon.
    std::atomic<int> answered{0};
    SiteThread site;
    QVERIFY(site.started());
    const QString path = QStringLiteral("/window-%1/favicon.ico").arg(first);
    const QString url = site.url(path);
    QFile::remove(StoragePath::urlSnapshotPath(url) + QStringLiteral(".ico"));
    QVERIFY(brelvoxSetTuning("retries", 0));
    const auto restore = qScopeGuard([] { brelvoxSetTuning("retries", 6); });
    site.route(path, [&answered, first](const TestSupport::HttpRequest &) {
        if (answered++ > 0 || first == QLatin1String("arrives")) {
            return HttpResponse::text(pngIcon(), "image/png");
        }
        if (first == QLatin1String("refused")) {
            return HttpResponse::notFound();
        }
        HttpResponse response;
        response.closeWithoutReply = true;
        return response;
    });

    LastReportsSent sent;
    std::vector<std::unique_ptr<Row>> rows;
    rows.push_back(std::make_unique<Row>(false));
    rows.push_back(std::make_unique<Row>(true));
    for (auto &row : rows) {
        QVERIFY(!row->fetcher->setFavicon(url));
    }
    const int firstCall = rows.front()->fetcher->faviconCallId();
    QVERIFY(firstCall > 0);
    // The GUI thread handles no event from here until the late rows have come: the engine's report of the request's
    // end is sent, but waits in the GUI thread's queue while they join.
    QVERIFY2(sent.waitFor(firstCall, kWait), "the engine to send the first request's last report");
    for (bool active : {false, true}) {
        rows.push_back(std::make_unique<Row>(active));
        rows.back()->fetcher->setFavicon(url);
    }
    rows.front()->fetcher->setFavicon(url);

    QTRY_VERIFY2_WITH_TIMEOUT(
        std::all_of(rows.begin(),
            rows.end(),
            [drawn](const auto &row) { return drawsIcon(row.get()) == drawn && row->fetcher->faviconCallId() == -1; }),
        drawn ? "every row to draw the icon" : "every row to stop waiting for the refused icon",
        kWait);
    for (auto &row : rows) {
        QCOMPARE(row->fetcher->setFavicon(url), drawn);
        QCOMPARE(row->fetcher->faviconCallId(), -1);
    }
    QCOMPARE(site.requestCount(path), requests);
}

QTEST_MAIN(TestRowPictureFetcher)
#include "TestRowPictureFetcher.moc"
