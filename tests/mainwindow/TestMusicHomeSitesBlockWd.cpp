// The popular-sites block against a loopback backend: a hidden block stays quiet, answers become tiles eight a row,
// the interface language falls back to English, the last good list is cached and used when an answer is bad, and
// the tiles' icons and clicks.

#include "../dialogs/DialogTestUtil.h"
#include "config/InitSkin.h"
#include "config/StoragePath.h"
#include "data/Config.h"
#include "engine/Brelvox.h"
#include "engine/Search.h"
#include "mainwindow/MusicHomeSite.h"
#include "mainwindow/MusicHomeSitesBlockWd.h"
#include "support/HttpTestServer.h"
#include "support/Screenshots.h"
#include "support/TestEnvironment.h"
#include "widgets/Pages.h"

#include <QGridLayout>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include <memory>

using TestSupport::HttpResponse;
using TestSupport::HttpTestServer;

namespace
{
// Builds count site entries whose names run "prefix 0", "prefix 1" and so on, each with its own
// https address and a loopback icon address; sites("Site", 2) gives "Site 0" and "Site 1".
QJsonArray sites(const QString &prefix, int count)
{
    QJsonArray list;
    for (int i = 0; i < count; ++i) {
        list.append(QJsonObject{{QStringLiteral("name"), QStringLiteral("%1 %2").arg(prefix).arg(i)},
            {QStringLiteral("url"), QStringLiteral("https://site%1.test/").arg(i)},
            {QStringLiteral("icon"), QStringLiteral("http://127.0.0.1:9/icon%1.png").arg(i)}});
    }
    return list;
}

// Wraps per-language lists in the answer envelope the backend serves here: code 0, with the lists
// under "data".
QByteArray answer(const QJsonObject &data)
{
    return QJsonDocument(QJsonObject{{QStringLiteral("code"), 0}, {QStringLiteral("data"), data}}).toJson();
}

// Indented JSON text of the lists; the stored cache is compared to this string exactly, so the
// layout of the text matters as well as its content.
QString indented(const QJsonObject &data)
{
    return QString::fromUtf8(QJsonDocument(data).toJson(QJsonDocument::Indented));
}
} // namespace

class TestMusicHomeSitesBlockWd : public QObject
{
    Q_OBJECT

public:
    static void initMain() { TestSupport::initTestEnvironment(); }

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();

    void hiddenBlockSendsNothing();
    void answerBecomesTiles();
    void languageFallsBackToEnglish();
    void badAnswersUseTheCache_data();
    void badAnswersUseTheCache();
    void noListAtAll();
    void onlyItsOwnAnswer();
    void tiles();

private:
    QStringList tileNames() const;

    // Shared application objects, built once for all tests and released last in cleanupTestCase.
    std::unique_ptr<AppObjects> m_objects;
    std::unique_ptr<HttpTestServer> m_server;
    std::unique_ptr<QWidget> m_parent;
    // Owned by m_parent, so resetting m_parent in cleanup deletes the block too.
    MusicHomeSitesBlockWd *m_block = nullptr;
};

void TestMusicHomeSitesBlockWd::initTestCase()
{
    m_objects = DialogTest::makeAppObjects();
    QVERIFY(InitSkin());
}

void TestMusicHomeSitesBlockWd::init()
{
    // A new server for each test, so request counts and routes start empty.
    m_server = std::make_unique<HttpTestServer>();
    QVERIFY(m_server->start());
    // The parent is never shown: the block counts as shown until it is hidden on its own.
    m_parent = std::make_unique<QWidget>();
    m_block = new MusicHomeSitesBlockWd(m_parent.get());
    // Clears the cached list and sets English, so no test sees a list or language left by an
    // earlier one.
    Config::Instance()->setHomeSitesData(QString());
    StoragePath::lan(QStringLiteral("en"));
}

void TestMusicHomeSitesBlockWd::cleanup()
{
    // The parent, and with it the block, goes before the server it sends requests to.
    m_parent.reset();
    m_server.reset();
}

void TestMusicHomeSitesBlockWd::cleanupTestCase()
{
    // Search and the engine are stopped before the application objects they belong with are
    // released.
    Search::Instance()->stop();
    Brelvox::Instance()->TerminationAll();
    m_objects.reset();
}

// Names of the tile widgets in layout order; spacers and any other layout items are skipped.
QStringList TestMusicHomeSitesBlockWd::tileNames() const
{
    QStringList names;
    QGridLayout *grid = m_block->grid();
    for (int i = 0; i < grid->count(); ++i) {
        if (auto *site = qobject_cast<MusicHomeSite *>(grid->itemAt(i)->widget())) {
            names << site->name();
        }
    }
    return names;
}

void TestMusicHomeSitesBlockWd::hiddenBlockSendsNothing()
{
    // The block refreshes every 360000 ms, six minutes, and its timer already runs once the block
    // is constructed.
    QCOMPARE(m_block->refreshTimer()->interval(), 360000);
    QVERIFY(m_block->refreshTimer()->isActive());
    m_server->route(QStringLiteral("/sites"), HttpResponse::json(answer({{"en", sites("Site", 2)}})));

    m_block->hide();
    // A hidden block starts no request, even when it is handed an address.
    m_block->showData(m_server->url(QStringLiteral("/sites")).toString());
    QVERIFY(!m_block->isRequestPending());
    // Nor on its timer.
    QSignalSpy tick(m_block->refreshTimer(), &QTimer::timeout);
    // Starting the timer at 1 ms forces a tick at once; restarting it at kRefreshMs afterwards
    // keeps it from ticking again during the rest of the test.
    m_block->refreshTimer()->start(1);
    QVERIFY(tick.wait());
    m_block->refreshTimer()->start(MusicHomeSitesBlockWd::kRefreshMs);
    QVERIFY(!m_block->isRequestPending());
    QCOMPARE(m_server->requests().size(), 0);

    // Shown again, the next tick asks.
    m_block->show();
    m_block->refreshTimer()->start(1);
    QVERIFY(tick.wait());
    m_block->refreshTimer()->start(MusicHomeSitesBlockWd::kRefreshMs);
    // The request is sent asynchronously, so the count is polled until it arrives.
    QTRY_COMPARE(m_server->requestCount(QStringLiteral("/sites")), 1);
    QCOMPARE(m_server->requests().first().method, QByteArray("GET"));
    QVERIFY(m_server->requests().first().body.isEmpty());
}

void TestMusicHomeSitesBlockWd::answerBecomesTiles()
{
    // Nine sites fill the first row of eight and put one tile in a second row.
    const QJsonObject data{{"en", sites("Site", 9)}};
    m_server->route(QStringLiteral("/sites"), HttpResponse::json(answer(data)));
    QSignalSpy shown(m_block, &MusicHomeSitesBlockWd::sHideNetworkError);
    m_block->showData(m_server->url(QStringLiteral("/sites")).toString());
    // showData starts the request before it returns.
    QVERIFY(m_block->isRequestPending());
    // A pending request holds back the next.
    m_block->getData();
    // sHideNetworkError is emitted once an answer has been taken, which makes it the point at
    // which the tiles are built.
    QVERIFY(shown.wait());
    QCOMPARE(m_server->requestCount(QStringLiteral("/sites")), 1);
    QVERIFY(!m_block->isRequestPending());

    QGridLayout *grid = m_block->grid();
    QStringList names;
    int spacerRow = -1;
    for (int i = 0; i < grid->count(); ++i) {
        int row = 0;
        int column = 0;
        int rowSpan = 0;
        int columnSpan = 0;
        grid->getItemPosition(i, &row, &column, &rowSpan, &columnSpan);
        if (auto *site = qobject_cast<MusicHomeSite *>(grid->itemAt(i)->widget())) {
            const int index = names.size();
            // Tile n sits at row n / 8, column n % 8; the ninth tile, index 8, is at row 1, column
            // 0.
            QCOMPARE(row, index / 8);
            QCOMPARE(column, index % 8);
            names << site->name();
        } else if (grid->itemAt(i)->spacerItem()) {
            QCOMPARE(column, 0);
            spacerRow = row;
        }
    }
    QCOMPARE(names.size(), 9);
    QCOMPARE(names.first(), QStringLiteral("Site 0"));
    QCOMPARE(names.last(), QStringLiteral("Site 8"));
    // The closing spacer is expected in column 0 of row 4, below the two rows the tiles use.
    QCOMPARE(spacerRow, 4);
    // A good answer is kept in the configuration as the new cache, in indented form.
    QCOMPARE(Config::Instance()->getHomeSitesData(), indented(data));
    // The parent is shown only for the screenshot; from here on the block sits in a visible
    // window.
    m_parent->resize(800, 300);
    m_parent->show();
    TestSupport::saveScreenshot(m_block, QStringLiteral("home_sites_block"));

    // A second list replaces the tiles; the cached list is shown at once by the next showData.
    const QJsonObject other{{"en", sites("Other", 2)}};
    m_server->route(QStringLiteral("/sites"), HttpResponse::json(answer(other)));
    // getData with no argument asks the same address again, now routed to the second list.
    m_block->getData();
    QVERIFY(shown.wait());
    QCOMPARE(tileNames(), (QStringList{"Other 0", "Other 1"}));
    // The old tiles are deleted, not just taken out of the grid, so only two tile children remain.
    QCOMPARE(m_block->findChildren<MusicHomeSite *>().size(), 2);
}

void TestMusicHomeSitesBlockWd::languageFallsBackToEnglish()
{
    StoragePath::lan(QStringLiteral("de"));
    // There is no German list here, so the English one is used.
    m_block->parseJsonData(QJsonObject{{"en", sites("English", 2)}, {"fr", sites("French", 1)}});
    QCOMPARE(tileNames(), (QStringList{"English 0", "English 1"}));
    m_block->parseJsonData(QJsonObject{{"en", sites("English", 2)}, {"de", sites("German", 1)}});
    QCOMPARE(tileNames(), QStringList{"German 0"});
    // An empty German list counts as no list and also falls back to English.
    m_block->parseJsonData(QJsonObject{{"en", sites("English", 1)}, {"de", QJsonArray()}});
    QCOMPARE(tileNames(), QStringList{"English 0"});
}

void TestMusicHomeSitesBlockWd::badAnswersUseTheCache_data()
{
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("body");

    // Each row is a bad answer: an empty data object, an error status with a good body, a body
    // that is not JSON, and data that is an array.
    QTest::newRow("empty data") << 200 << answer(QJsonObject());
    QTest::newRow("server error") << 500 << answer(QJsonObject{{"en", sites("Fresh", 1)}});
    QTest::newRow("not json") << 200 << QByteArray("<html>maintenance</html>");
    QTest::newRow("data not an object") << 200 << QByteArray("{\"data\":[1,2]}");
}

void TestMusicHomeSitesBlockWd::badAnswersUseTheCache()
{
    QFETCH(int, status);
    QFETCH(QByteArray, body);

    const QJsonObject cached{{"en", sites("Cached", 3)}};
    Config::Instance()->setHomeSitesData(indented(cached));
    HttpResponse response = HttpResponse::json(body);
    // The status is set after the body is built, so the 500 row serves a good list with an error
    // status, and the status alone must cause it to be refused.
    response.status = status;
    m_server->route(QStringLiteral("/sites"), response);
    QSignalSpy shown(m_block, &MusicHomeSitesBlockWd::sHideNetworkError);
    QSignalSpy failed(m_block, &MusicHomeSitesBlockWd::sShowNetworkError);

    m_block->showData(m_server->url(QStringLiteral("/sites")).toString());
    // The cached list shows before the answer comes.
    QCOMPARE(tileNames(), (QStringList{"Cached 0", "Cached 1", "Cached 2"}));
    QVERIFY(shown.wait());
    // With a cached list to fall back on, a bad answer still counts as shown, and no error is
    // signalled.
    QCOMPARE(failed.count(), 0);
    QCOMPARE(tileNames(), (QStringList{"Cached 0", "Cached 1", "Cached 2"}));
    QCOMPARE(m_block->siteData(), cached);
    // A refused answer overwrites neither the block's data nor the stored cache.
    QCOMPARE(Config::Instance()->getHomeSitesData(), indented(cached));
}

void TestMusicHomeSitesBlockWd::noListAtAll()
{
    // Tiles are put in place directly while the stored cache cannot be parsed, so neither the
    // cache nor the answer can give a list.
    m_block->parseJsonData(QJsonObject{{"en", sites("Old", 2)}});
    Config::Instance()->setHomeSitesData(QStringLiteral("not json"));
    HttpResponse response = HttpResponse::json("{}");
    response.status = 503;
    m_server->route(QStringLiteral("/sites"), response);
    QSignalSpy failed(m_block, &MusicHomeSitesBlockWd::sShowNetworkError);
    QSignalSpy shown(m_block, &MusicHomeSitesBlockWd::sHideNetworkError);
    m_block->showData(m_server->url(QStringLiteral("/sites")).toString());
    // With nothing usable anywhere, only the error signal fires.
    QVERIFY(failed.wait());
    QCOMPARE(shown.count(), 0);
    // The tiles stay as they were, and the broken cache is not replaced by nothing.
    QCOMPARE(tileNames(), (QStringList{"Old 0", "Old 1"}));
    QCOMPARE(Config::Instance()->getHomeSitesData(), QStringLiteral("not json"));
}

void TestMusicHomeSitesBlockWd::onlyItsOwnAnswer()
{
    m_server->route(QStringLiteral("/sites"), HttpResponse::json(answer({{"en", sites("Mine", 1)}})));
    QSignalSpy shown(m_block, &MusicHomeSitesBlockWd::sHideNetworkError);
    m_block->showData(m_server->url(QStringLiteral("/sites")).toString());
    // Another request's answer, even a good one, is not this block's.
    emit Brelvox::Instance()->sPerformRemoteUrl(
        m_block->requestId() + 1000, 200, QString::fromUtf8(answer({{"en", sites("Foreign", 4)}})));
    QVERIFY(m_block->isRequestPending());
    QVERIFY(tileNames().isEmpty());
    QVERIFY(shown.wait());
    QCOMPARE(tileNames(), QStringList{"Mine 0"});
}

void TestMusicHomeSitesBlockWd::tiles()
{
    // A tile on its own, outside any block; setIcon starts an icon request whose id must not be
    // negative.
    MusicHomeSite site;
    site.setName(QStringLiteral("Video site"));
    site.setUrl(QStringLiteral("https://video.test/"));
    site.setIcon(m_server->url(QStringLiteral("/missing-icon.png")).toString());
    QVERIFY(site.iconRequestId() >= 0);
    QCOMPARE(site.size(), QSize(95, 81));
    QCOMPARE(site.iconLabel()->graphicsEffect() != nullptr, true);
    // The cache key of the default pixmap lets the next steps tell whether the icon was replaced.
    const qint64 defaultIcon = site.iconLabel()->pixmap(Qt::ReturnByValue).cacheKey();

    QImage icon(40, 40, QImage::Format_ARGB32);
    icon.fill(Qt::red);
    // An image for another request id leaves the icon as it was.
    emit Search::Instance()->sUpdateImage(site.iconRequestId() + 1000, icon);
    QCOMPARE(site.iconLabel()->pixmap(Qt::ReturnByValue).cacheKey(), defaultIcon);
    emit Search::Instance()->sUpdateImage(site.iconRequestId(), icon);
    // The image for the tile's own id replaces the icon, so its centre pixel is red.
    QCOMPARE(site.iconLabel()->pixmap(Qt::ReturnByValue).toImage().pixelColor(20, 20), QColor(Qt::red));

    // events() lists the analytics events recorded after this point.
    DialogTest::AnalyticsEvents events;
    QSignalSpy browse(Pages::Instance(), &Pages::sBrowseUrl);
    QTest::mouseClick(site.button(), Qt::LeftButton);
    QCOMPARE(browse.count(), 1);
    QCOMPARE(browse.at(0).at(0).toString(), QStringLiteral("https://video.test/"));
    // A tile click asks Pages to browse the tile's address once, with false as the second
    // argument, and records a single sites_click event.
    QCOMPARE(browse.at(0).at(1).toBool(), false);
    QCOMPARE(events.events(), QStringList{QStringLiteral("event: \"sites_click\"")});
}

QTEST_MAIN(TestMusicHomeSitesBlockWd)
#include "TestMusicHomeSitesBlockWd.moc"
