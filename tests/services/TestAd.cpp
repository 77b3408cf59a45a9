// The advertisement feed against a loopback HTTPS backend (test authority trusted, verification on): a feed fills the
// slots and is kept for the next start, pictures become ready only once they decode, invalid feeds are neither used
// nor kept and are asked again with a growing delay, a refusal is not asked again, failing pictures are given up,
// and an http address or a bad certificate gets nothing.

#include "app/AppObjects.h"
#include "config/InitSkin.h"
#include "config/StoragePath.h"
#include "data/Config.h"
#include "services/Ad.h"
#include "support/HttpsTestServer.h"
#include "support/LogCapture.h"
#include "support/TestAppObjects.h"
#include "support/TestEnvironment.h"

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLoggingCategory>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

using TestSupport::HttpRequest;
using TestSupport::HttpResponse;
using TestSupport::HttpsTestServer;

namespace
{

// Encodes a solid 40 by 30 picture into memory in the given format, so the routes serve files that
// really decode; tests read pixel (0, 0) back to tell which picture a slot received.
QByteArray pictureBytes(const char *format, QColor colour)
{
    QImage image(40, 30, QImage::Format_RGB32);
    image.fill(colour);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return bytes;
}

// A PNG of some 14 KB (noise after the first row, which is `colour`), larger than the server's unpaced burst.
QByteArray noisyPictureBytes(QColor colour)
{
    QImage image(80, 60, QImage::Format_RGB32);
    image.fill(colour);
    // A fixed seed gives the same noise, and so the same PNG size, on every run, which the size
    // check in initTestCase relies on.
    quint32 seed = 12345;
    // Row 0 is left in the plain colour because the tests read pixel (0, 0); the noise below it
    // keeps PNG compression from shrinking the file.
    for (int y = 1; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            seed = seed * 1103515245u + 12345u;
            image.setPixel(x, y, seed >> 8);
        }
    }
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// Builds one feed entry: a single broadcast for slot `bar` plus its rectangle. Keys in `extra` are
// inserted into the broadcast, replacing any of the same name. The rectangle's values are chosen
// so the first test can check how they read back: width "120" as 120, height "match-parent" as 0,
// and X 10.9 and Y -3.5 as 10 and -3, cut toward zero.
QJsonObject feedItem(const QString &bar, const QString &picture, const QJsonObject &extra = {})
{
    QJsonObject broadcast{
        {QStringLiteral("Picture"), picture},
        {QStringLiteral("Text"), QStringLiteral("Offer for ") + bar},
        {QStringLiteral("Behavior"),
            QJsonObject{{QStringLiteral("ClickType"), QStringLiteral("browse")},
                {QStringLiteral("Url"), QStringLiteral("https://ads.example.test/") + bar}}},
    };
    for (auto it = extra.begin(); it != extra.end(); ++it) {
        broadcast.insert(it.key(), it.value());
    }
    return QJsonObject{
        {QStringLiteral("Broadcasts"), QJsonArray{broadcast}},
        {QStringLiteral("BroadcastRect"),
            QJsonObject{{QStringLiteral("Bar"), bar},
                {QStringLiteral("Width"), QStringLiteral("120")},
                {QStringLiteral("Height"), QStringLiteral("match-parent")},
                {QStringLiteral("Pos"),
                    QJsonObject{{QStringLiteral("Direction"), QStringLiteral("LeftBottom")},
                        {QStringLiteral("Point"),
                            QJsonObject{{QStringLiteral("X"), 10.9}, {QStringLiteral("Y"), -3.5}}}}}}},
    };
}

// Wraps `data` in the backend's reply shape as compact JSON; the default code is the one the tests
// treat as success, and refusalIsNotAskedAgain passes another to get a refusal.
QByteArray envelope(const QJsonValue &data, const QString &code = QStringLiteral("00000"))
{
    const QJsonObject reply{
        {QStringLiteral("code"), QJsonObject{{QStringLiteral("error"), code}, {QStringLiteral("msg"), QString()}}},
        {QStringLiteral("data"), data},
    };
    return QJsonDocument(reply).toJson(QJsonDocument::Compact);
}

} // namespace

class TestAd : public QObject
{
    Q_OBJECT

public:
    // QTEST_MAIN calls this before the application object exists, so the environment is set up
    // before anything reads it.
    static void initMain() { TestSupport::initTestEnvironment(); }

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void feedFillsSlotsAndIsKeptForTheNextStart();
    void cachedFileThatIsNotAPictureIsFetchedAgain();
    void slotsSharingAPictureAllFill();
    void invalidFeedIsNeitherUsedNorKept_data();
    void invalidFeedIsNeitherUsedNorKept();
    void refusalIsNotAskedAgain();
    void failingPicturesAreGivenUp_data();
    void failingPicturesAreGivenUp();
    void refusedAddresses_data();
    void refusedAddresses();

private:
    QString pictureUrl(const QString &path) const;
    void serveFeed(const QByteArray &body);

    std::unique_ptr<AppObjects> m_objects;
    HttpsTestServer m_server;
    // The body the feed route answers with; the route reads it at each request, so a test can
    // change it before asking again.
    QByteArray m_feed;
    int m_run = 0; // makes every test's picture addresses its own, so the picture cache starts empty for it
};

void TestAd::initTestCase()
{
    m_objects = TestSupport::makeAppObjects();
    QVERIFY(InitSkin());
    TestSupport::trustTestAuthority();
    // The tests that count or parse log lines need the debug messages of this category switched
    // on.
    QLoggingCategory::setFilterRules(QStringLiteral("app.services.debug=true"));
    QVERIFY(m_server.start());
    // The lambda reads m_feed when a request arrives, not when the route is registered.
    m_server.route(QStringLiteral("/advertisement/getAdvertisement"),
        [this](const HttpRequest &) { return HttpResponse::json(m_feed); });
    m_server.route(QStringLiteral("/pic/blue.png"), HttpResponse::text(pictureBytes("PNG", Qt::blue), "image/png"));
    m_server.route(QStringLiteral("/pic/red.jpg"), HttpResponse::text(pictureBytes("JPEG", Qt::red), "image/jpeg"));
    m_server.route(QStringLiteral("/pic/missing.png"), HttpResponse::notFound());
    m_server.route(QStringLiteral("/pic/page.png"), HttpResponse::text("<html>error page</html>", "text/html"));
    // Slow enough that a rebuild comes while it is still on its way: about a second beyond the server's first burst.
    HttpResponse slow = HttpResponse::text(noisyPictureBytes(Qt::green), "image/png");
    // The body must be larger than the server's unpaced burst, or pacing would never slow it down.
    QVERIFY(slow.body.size() > 8000);
    // The bytes past the first 4096 take about one second: a 14000-byte body is paced at 9904
    // bytes a second.
    slow.bytesPerSecond = slow.body.size() - 4096;
    m_server.route(QStringLiteral("/pic/shared.png"), slow);
    HttpResponse serverError = HttpResponse::text("oops");
    serverError.status = 503;
    m_server.route(QStringLiteral("/pic/unavailable.png"), serverError);
}

void TestAd::init()
{
    // Each test gets a new `run` query in its picture addresses, and so new cache files.
    ++m_run;
    qputenv("KORVANE_BACKEND_ORIGIN", m_server.url().toString(QUrl::StripTrailingSlash).toUtf8());
    // The stored feed is cleared and the instance re-created, in that order, so the new instance
    // does not restore slots from an earlier test.
    Config::Instance()->setAdData(QString());
    Ad::KillInstance();
    Ad::createInstance();
    // From these first two values the invalid-feed test expects delays of 50, 100, 200, 400, 400:
    // doubling from 50 and capped at 400.
    Ad::Instance()->setRetryDelays(50, 400, 10);
}

void TestAd::cleanup()
{
    Ad::KillInstance();
}

QString TestAd::pictureUrl(const QString &path) const
{
    // For run 3 and "/pic/blue.png" this gives ".../pic/blue.png?run=3"; the request counts used
    // by the tests are by path alone.
    return m_server.url(path + QStringLiteral("?run=%1").arg(m_run)).toString();
}

void TestAd::serveFeed(const QByteArray &body)
{
    m_feed = body;
}

void TestAd::feedFillsSlotsAndIsKeptForTheNextStart()
{
    // The Home item has a picture that is not a link and a banner link that is not a web link; the
    // last item repeats LeftBar with the red picture.
    const QJsonArray feed{
        feedItem(QStringLiteral("LeftBar"), pictureUrl(QStringLiteral("/pic/blue.png"))),
        feedItem(QStringLiteral("Home"),
            QStringLiteral("not a link"),
            QJsonObject{{QStringLiteral("showBanner"), true},
                {QStringLiteral("bannerUrl"), QStringLiteral("javascript:alert(1)")},
                {QStringLiteral("allBannerUrlText"), QJsonObject{{QStringLiteral("en"), QStringLiteral("Try it")}}}}),
        feedItem(QStringLiteral("Music"), pictureUrl(QStringLiteral("/pic/red.jpg"))),
        // A second item for a slot is ignored.
        feedItem(QStringLiteral("LeftBar"), pictureUrl(QStringLiteral("/pic/red.jpg"))),
    };
    serveFeed(envelope(feed));
    Ad *ad = Ad::Instance();
    QSignalSpy updates(ad, &Ad::sAdInfoUpdate);
    ad->getHttpAdData();

    // The picture slots appear only once their pictures have downloaded and decoded, so this waits
    // for both.
    QTRY_VERIFY(ad->getAdByType(QStringLiteral("LeftBar")) && ad->getAdByType(QStringLiteral("Music")));
    QVERIFY(ad->feedReceived);
    const QSharedPointer<AdItem> leftBar = ad->getAdByType(QStringLiteral("LeftBar"));
    QCOMPARE(leftBar->picture, pictureUrl(QStringLiteral("/pic/blue.png")));
    QCOMPARE(leftBar->pos, int(AdItem::LeftBottom));
    QCOMPARE(leftBar->x, 10);
    QCOMPARE(leftBar->y, -3);
    QCOMPARE(leftBar->width, 120);
    QCOMPARE(leftBar->height, 0);
    QCOMPARE(leftBar->clickType, int(AdItem::Browse));
    QCOMPARE(leftBar->url, QStringLiteral("https://ads.example.test/LeftBar"));
    QCOMPARE(leftBar->callbackId, -1);
    // Blue proves LeftBar kept the first item's picture, not the repeated item's red one.
    QCOMPARE(QImage(leftBar->picturePath).pixelColor(0, 0), QColor(Qt::blue));
    QVERIFY(!QImage(ad->getAdByType(QStringLiteral("Music"))->picturePath).isNull());
    // The banner is ready without a picture, and its link is dropped: it is not a web link.
    const QSharedPointer<AdItem> home = ad->getAdByType(QStringLiteral("Home"));
    QVERIFY(home && home->showBanner);
    QCOMPARE(home->bannerText, QStringLiteral("Try it"));
    QCOMPARE(home->bannerUrl, QString());
    QVERIFY(home->picturePath.isEmpty());
    QVERIFY(updates.size() >= 3);
    // One request for red.jpg shows only Music fetched it; the repeated LeftBar item caused none.
    QCOMPARE(m_server.requestCount(QStringLiteral("/pic/red.jpg")), 1);

    const QString stored = Config::Instance()->getAdData();
    // The stored text parses back to exactly the array that was served.
    QCOMPARE(QJsonDocument::fromJson(stored.toUtf8()).array(), feed);
    for (const HttpRequest &request : m_server.requests()) {
        if (request.path == QLatin1String("/advertisement/getAdvertisement")) {
            QCOMPARE(request.url.query(), QStringLiteral("product=korvane&platform=linux&lang=") + StoragePath::lan());
        }
    }

    // The next start: every slot is back from the stored feed and the picture cache, without a request.
    const int requestsBefore = m_server.requests().size();
    Ad::KillInstance();
    Ad::createInstance();
    ad = Ad::Instance();
    QVERIFY(ad->getAdByType(QStringLiteral("LeftBar")));
    QVERIFY(ad->getAdByType(QStringLiteral("Music")));
    QVERIFY(ad->getAdByType(QStringLiteral("Home")));
    // An unchanged request count shows the slots were rebuilt from the stored feed and cached
    // files alone.
    QCOMPARE(m_server.requests().size(), requestsBefore);

    // A later feed without a slot leaves that slot's earlier record.
    serveFeed(envelope(QJsonArray{feed.at(0)}));
    // The Music record is taken before the new feed so the test can check it is the very same
    // object afterwards.
    const QSharedPointer<AdItem> music = ad->getAdByType(QStringLiteral("Music"));
    ad->getHttpAdData();
    QTRY_COMPARE(m_server.requests().size(), requestsBefore + 1);
    // The stored feed is replaced by the new array in indented form, while the slot missing from
    // it keeps its record.
    QTRY_COMPARE(Config::Instance()->getAdData(),
        QString::fromUtf8(QJsonDocument(QJsonArray{feed.at(0)}).toJson(QJsonDocument::Indented)));
    QCOMPARE(ad->getAdByType(QStringLiteral("Music")), music);
}

void TestAd::cachedFileThatIsNotAPictureIsFetchedAgain()
{
    const QString url = pictureUrl(QStringLiteral("/pic/blue.png"));
    // The broken file is written where the picture cache keeps this address, before any instance
    // reads it.
    QFile broken(StoragePath::urlSnapshotPath(url));
    QVERIFY(broken.open(QIODevice::WriteOnly));
    broken.write("\x89PNG\r\n\x1a\n but not really a picture");
    broken.close();
    Config::Instance()->setAdData(
        QString::fromUtf8(QJsonDocument(QJsonArray{feedItem(QStringLiteral("Video"), url)}).toJson()));
    Ad::KillInstance();
    Ad::createInstance();
    Ad *ad = Ad::Instance();
    // Right after the start the file does not decode, so the slot stays empty until the picture is
    // fetched again.
    QVERIFY(!ad->getAdByType(QStringLiteral("Video")));
    QTRY_VERIFY(ad->getAdByType(QStringLiteral("Video")));
    QVERIFY(!QImage(ad->getAdByType(QStringLiteral("Video"))->picturePath).isNull());
}

void TestAd::slotsSharingAPictureAllFill()
{
    // Two slots show one picture, and the language changes (a rebuild) while it downloads: every slot fills, with its
    // latest record, from one download of the file.
    const QString url = pictureUrl(QStringLiteral("/pic/shared.png"));
    serveFeed(envelope(QJsonArray{feedItem(QStringLiteral("LeftBar"), url), feedItem(QStringLiteral("Video"), url)}));
    const int before = m_server.requestCount(QStringLiteral("/pic/shared.png"));
    Ad *ad = Ad::Instance();
    ad->getHttpAdData();
    // Waiting for the feed, then rebuilding, puts the rebuild inside the paced download of
    // shared.png.
    QTRY_VERIFY(ad->feedReceived);
    ad->reloadData();
    QTRY_VERIFY(ad->getAdByType(QStringLiteral("LeftBar")) && ad->getAdByType(QStringLiteral("Video")));
    for (const QString &slot : {QStringLiteral("LeftBar"), QStringLiteral("Video")}) {
        const QSharedPointer<AdItem> record = ad->getAdByType(slot);
        QCOMPARE(QImage(record->picturePath).pixelColor(0, 0), QColor(Qt::green));
        QCOMPARE(record->callbackId, -1);
    }
    // Both slots and the rebuild were served by a single request for the file.
    QCOMPARE(m_server.requestCount(QStringLiteral("/pic/shared.png")), before + 1);
}

void TestAd::invalidFeedIsNeitherUsedNorKept_data()
{
    QTest::addColumn<QByteArray>("body");
    const QString picture = QStringLiteral("https://127.0.0.1:1/p.png");
    QJsonObject noBroadcasts = feedItem(QStringLiteral("Music"), picture);
    noBroadcasts.remove(QStringLiteral("Broadcasts"));
    QJsonObject textX = feedItem(QStringLiteral("Music"), picture);
    QJsonObject rect = textX.value(QStringLiteral("BroadcastRect")).toObject();
    QJsonObject pos = rect.value(QStringLiteral("Pos")).toObject();
    pos.insert(
        QStringLiteral("Point"), QJsonObject{{QStringLiteral("X"), QStringLiteral("10")}, {QStringLiteral("Y"), 0}});
    rect.insert(QStringLiteral("Pos"), pos);
    textX.insert(QStringLiteral("BroadcastRect"), rect);
    // A valid item comes first in the rows that use it, so the test shows that one bad item
    // rejects the whole feed, good items included.
    const QJsonObject good = feedItem(QStringLiteral("Home"), picture, {{QStringLiteral("showBanner"), true}});
    QTest::newRow("second of three lacks Broadcasts")
        << envelope(QJsonArray{good, noBroadcasts, feedItem(QStringLiteral("Video"), picture)});
    QTest::newRow("X given as text") << envelope(QJsonArray{good, textX});
    QTest::newRow("data is not an array") << envelope(QJsonObject{});
    QTest::newRow("not JSON") << QByteArray("<html>gateway error</html>");
    QTest::newRow("JSON but not an object") << QByteArray("[1, 2]");
    QTest::newRow("empty") << QByteArray("  \n");
}

void TestAd::invalidFeedIsNeitherUsedNorKept()
{
    QFETCH(QByteArray, body);
    serveFeed(body);
    Ad *ad = Ad::Instance();
    const int before = m_server.requestCount(QStringLiteral("/advertisement/getAdvertisement"));
    // The delays are read from the log as each retry is armed: on a loaded machine a short retry can run and the next
    // be armed before a poll of the timer would see the first.
    TestSupport::LogCapture log;
    // Collects the retry delays from the log. 34 is the length of the searched phrase, so the text
    // after it starts at the number, and section keeps it up to the first space: "... asked again
    // in 200 ..." gives 200.
    const auto delays = [&log] {
        QList<int> found;
        for (const QString &line : log.messages("app.services")) {
            const int at = line.indexOf(QLatin1String("advertisement feed asked again in "));
            if (at >= 0) {
                found.append(line.mid(at + 34).section(QLatin1Char(' '), 0, 0).toInt());
            }
        }
        return found;
    };
    ad->getHttpAdData();
    // Asked again, each time a little later: 50, 100, 200, then no more than 400 ms.
    QTRY_VERIFY_WITH_TIMEOUT(delays().size() >= 5, 20000);
    QCOMPARE(delays().mid(0, 5), (QList<int>{50, 100, 200, 400, 400}));
    // Each armed retry should have led to a new feed request.
    QTRY_VERIFY(m_server.requestCount(QStringLiteral("/advertisement/getAdvertisement")) >= before + 5);
    QVERIFY(!ad->getAdByType(QStringLiteral("Home")));
    QCOMPARE(Config::Instance()->getAdData(), QString());
}

void TestAd::refusalIsNotAskedAgain()
{
    TestSupport::LogCapture log;
    serveFeed(envelope(QJsonArray{feedItem(QStringLiteral("Home"), QString(), {{QStringLiteral("showBanner"), true}})},
        QStringLiteral("10001")));
    Ad *ad = Ad::Instance();
    ad->getHttpAdData();
    QTRY_COMPARE(log.count(QStringLiteral("refused with code")), 1);
    // A refusal arms no retry, unlike an invalid feed.
    QVERIFY(!ad->feedRetryTimer()->isActive());
    QVERIFY(!ad->feedReceived);
    QVERIFY(!ad->getAdByType(QStringLiteral("Home")));
}

void TestAd::failingPicturesAreGivenUp_data()
{
    QTest::addColumn<QString>("path");
    QTest::newRow("404") << "/pic/missing.png";
    QTest::newRow("503") << "/pic/unavailable.png";
    QTest::newRow("an HTML page") << "/pic/page.png";
}

void TestAd::failingPicturesAreGivenUp()
{
    QFETCH(QString, path);
    TestSupport::LogCapture log;
    const QString url = pictureUrl(path);
    const int before = m_server.requestCount(path);
    serveFeed(envelope(QJsonArray{feedItem(QStringLiteral("Downloaded"), url)}));
    Ad *ad = Ad::Instance();
    ad->getHttpAdData();
    QTRY_COMPARE(log.count(QStringLiteral("advert picture given up")), 1);
    // Exactly the allowed number of attempts reached the server before the picture was given up.
    QCOMPARE(m_server.requestCount(path), before + Ad::kMaxPictureAttempts);
    // A rebuild does not ask again in this run.
    ad->reloadData();
    // Checked at once, with no waiting, since any new request would come from the rebuild itself.
    QCOMPARE(m_server.requestCount(path), before + Ad::kMaxPictureAttempts);
    QVERIFY(!ad->getAdByType(QStringLiteral("Downloaded")));
    // A failed picture leaves no cache file behind.
    QVERIFY(!QFile::exists(StoragePath::urlSnapshotPath(url)));
}

void TestAd::refusedAddresses_data()
{
    QTest::addColumn<QString>("origin");
    QTest::addColumn<int>("identity");
    // -1 means no impostor server: the plain http origin is used as given.
    QTest::newRow("plain http to another host") << "http://ads.example.com" << -1;
    QTest::newRow("unknown issuer") << "" << int(HttpsTestServer::Identity::UnknownIssuer);
    QTest::newRow("wrong host") << "" << int(HttpsTestServer::Identity::WrongHost);
}

void TestAd::refusedAddresses()
{
    QFETCH(QString, origin);
    QFETCH(int, identity);
    TestSupport::LogCapture log;
    std::unique_ptr<HttpsTestServer> impostor;
    // For the certificate rows the origin is replaced by an impostor's address whose certificate
    // must fail verification.
    if (identity >= 0) {
        impostor = std::make_unique<HttpsTestServer>(static_cast<HttpsTestServer::Identity>(identity));
        QVERIFY(impostor->start());
        impostor->setFallback([](const HttpRequest &) {
            return HttpResponse::json(envelope(
                QJsonArray{feedItem(QStringLiteral("Home"), QString(), {{QStringLiteral("showBanner"), true}})}));
        });
        origin = impostor->url().toString(QUrl::StripTrailingSlash);
    }
    qputenv("KORVANE_BACKEND_ORIGIN", origin.toUtf8());
    Ad *ad = Ad::Instance();
    ad->getHttpAdData();
    if (impostor) {
        // The handshake fails, so no request ever reaches the impostor, and the failure arms a
        // retry; the http origin is refused before any connection and arms none.
        QTRY_VERIFY(impostor->failedHandshakes() >= 1);
        QCOMPARE(impostor->requests().size(), 0);
        QTRY_VERIFY(ad->feedRetryTimer()->isActive());
    } else {
        QCOMPARE(log.count(QStringLiteral("advertisement feed refused: not https")), 1);
        QVERIFY(!ad->feedRetryTimer()->isActive());
    }
    QVERIFY(!ad->getAdByType(QStringLiteral("Home")));
}

QTEST_MAIN(TestAd)
#include "TestAd.moc"
