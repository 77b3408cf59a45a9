// Site icons of download rows through the real engine against a loopback site: one request per icon serves every
// row of the site, and an icon the site refuses, or sends as no picture, is not asked for again however often the
// rows hand it (they do with every progress report).

#include "config/StoragePath.h"
#include "engine/Brelvox.h"
#include "library/RowPictureFetcher.h"
#include "support/HttpTestServer.h"
#include "support/TestAppObjects.h"
#include "support/TestEnvironment.h"

#include <QApplication>
#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <QTest>

#include <algorithm>
#include <memory>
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

QTEST_MAIN(TestRowPictureFetcher)
#include "TestRowPictureFetcher.moc"
