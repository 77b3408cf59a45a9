// The container of the nine per-site search pages: what exists after construction, the shared preview container,
// and the mapping of a site chosen in a page's site list.

#include "app/AppObjects.h"
#include "config/InitSkin.h"
#include "config/SouceInfo.h"
#include "engine/Brelvox.h"
#include "qcef/QCefConfig.h"
#include "qcef/QCefContext.h"
#include "search/ListItemPrivateData.h"
#include "search/SearchCache.h"
#include "search/SearchInsListItemWd.h"
#include "search/SearchPage.h"
#include "search/SearchPages.h"
#include "support/FakeCefViewBackend.h"
#include "support/TestAppObjects.h"
#include "support/TestEnvironment.h"
#include "web/CefBridge.h"
#include "web/CefViewWidget.h"

#include <QApplication>
#include <QJsonObject>
#include <QPointer>
#include <QScopeGuard>
#include <QTest>

using TestSupport::FakeCefViewBackend;

// Runs a Qt Test suite for SearchPages against a fake CEF view backend. initTestCase builds the
// data-stage app objects, skin, source info and a QCefContext, then starts the engine;
// cleanupTestCase tears these down in roughly the reverse order. Each test builds its own
// SearchPages, so every slot relies on that shared setup having run first. The data-driven slots
// read the columns their matching _data function declares, using QFETCH and QTEST.
class TestSearchPages : public QObject
{
    Q_OBJECT

public:
    static void initMain()
    {
        // QTEST_MAIN calls initMain before it creates the application object, which is when this
        // attribute must already be set.
        TestSupport::initTestEnvironment();
        QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    }

private slots:
    void initTestCase();
    void cleanupTestCase();
    void constructed();
    void sourceNames_data();
    void sourceNames();
    void previewContainerSurvivesThePages();
    void photoPreviewsGoThroughTheMediaProxy_data();
    void photoPreviewsGoThroughTheMediaProxy();

private:
    std::unique_ptr<AppObjects> m_objects;
    QCefContext *m_context = nullptr;
};

void TestSearchPages::initTestCase()
{
    // Set to empty before the app objects are made, so whatever reads it during setup sees an
    // empty value rather than the caller's environment.
    qputenv("BRELVOX_EXTRACTOR", "");
    m_objects = TestSupport::makeAppObjects(AppObjects::Stage::Data);
    QVERIFY(InitSkin());
    SouceInfo::instance()->parse();
    // The fake is installed before the context is created, and cleanup uninstalls it only after
    // the context is deleted.
    FakeCefViewBackend::install();
    QCefConfig config;
    m_context = new QCefContext(qobject_cast<QApplication *>(qApp), 0, nullptr, &config);
    m_objects->startEngine();
}

void TestSearchPages::cleanupTestCase()
{
    // The engine is terminated and stopped while the CEF context still exists; the context is
    // deleted afterwards.
    Brelvox::Instance()->TerminationAll();
    m_objects->stopEngine();
    delete m_context;
    FakeCefViewBackend::uninstall();
}

void TestSearchPages::constructed()
{
    SearchPages pages;
    const QStringList names{"archiveSearchListWd",
        "foursharedSearchListWd",
        "instagramSearchListWd",
        "jamendoSearchListWd",
        "soundcloundSearchListWd",
        "unknownSearchListWd",
        "youtubeSearchListWd",
        "tiktokSearchListWd",
        "quadroSearchListWd"};
    // This list is index-aligned with names. For example, youtubeSearchListWd at index 6 expects
    // site 1, the same value the "youtube" row of sourceNames expects.
    const QList<int> sites{3, 2, 6, 5, 4, 0, 1, 7, 8};
    QCOMPARE(pages.pages().size(), 9);
    for (int i = 0; i < names.size(); ++i) {
        SearchPage *page = pages.findChild<SearchPage *>(names.at(i));
        QVERIFY2(page, qPrintable(names.at(i)));
        QCOMPARE(int(page->siteType()), sites.at(i));
        QVERIFY(page->isHidden());
        // Every page has its tabs' stores and has selected the first.
        QVERIFY(!page->caches().isEmpty());
        QCOMPARE(page->currentCache(), page->caches().first());
        QCOMPARE(page->requestId(), -1);
    }
    // YouTube: three keyword tabs and four link tabs, in file order.
    SearchPage *youtube = pages.page(Search::SiteYouTube);
    QStringList tabs;
    for (const SearchCache *cache : youtube->caches()) {
        tabs << cache->m_searchType;
    }
    QCOMPARE(tabs,
        (QStringList{
            "Music", "Videos", "Shorts", "yt_channel_videos", "yt_channel_shorts", "yt_channel_streams", "playlist"}));
    // A tab named "Videos" exists, yet the lowercase "videos" finds nothing, so this lookup does
    // not fold case.
    QVERIFY(!youtube->getCurrSearchCache(Search::SiteYouTube, QStringLiteral("videos")));

    QWidget *player = pages.itemParam()->playerWidget;
    QVERIFY(player);
    QVERIFY(player->isHidden());
    QCOMPARE(player->parentWidget(), &pages);
    // The preview container is expected at a fixed 688 by 284, not a size taken from a page.
    QCOMPARE(player->size(), QSize(688, 284));
    auto *view = player->findChild<CefViewWidget *>();
    QVERIFY(view);
    QCOMPARE(view->getCustomPageId(), int(PAGE_PREVIEW_PLAYER));
    // A positive page id shows the view obtained a page from the installed backend.
    QVERIFY(view->getPageId() > 0);
}

void TestSearchPages::sourceNames_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("site");
    QTest::addColumn<int>("index");
    // Names match regardless of case, as "Jamendo" and "FOURSHARED" show. "youtubeMusic" and the
    // unmatched "other" both fall back to site 1 with index 0.
    QTest::newRow("youtube") << "youtube" << 1 << 0;
    QTest::newRow("jamendo") << "Jamendo" << 5 << 1;
    QTest::newRow("fourshared") << "FOURSHARED" << 2 << 2;
    QTest::newRow("soundcloud") << "SoundCloud" << 4 << 3;
    QTest::newRow("youtube music") << "youtubeMusic" << 1 << 0;
    QTest::newRow("unknown") << "other" << 1 << 0;
}

void TestSearchPages::sourceNames()
{
    QFETCH(QString, name);
    const QPair<Search::SiteType, int> chosen = SearchPages::sourceOf(name);
    QTEST(int(chosen.first), "site");
    QTEST(chosen.second, "index");
}

void TestSearchPages::previewContainerSurvivesThePages()
{
    auto pages = std::make_unique<SearchPages>();
    QPointer<QWidget> player = pages->itemParam()->playerWidget;
    QSharedPointer<BaseSearchItemObject::BaseItemParam> param = pages->itemParam();
    // Destroying the pages deletes their child container, which nulls the QPointer. The shared
    // parameter record outlives them because this test still holds a reference.
    pages.reset();
    // The container goes with its owner; the shared record no longer names it as held by a row.
    QVERIFY(player.isNull());
    QVERIFY(!param->playerHost);
}

void TestSearchPages::photoPreviewsGoThroughTheMediaProxy_data()
{
    QTest::addColumn<QByteArray>("proxyHost");
    QTest::addColumn<QString>("expected");
    const QString post = QStringLiteral(
        "<video poster=\"https://scontent.instagram.com/p.jpg\"><source src=\"https://scontent.instagram.com/p.mp4\">"
        "</video>");
    QTest::newRow("proxy of the build") << QByteArray("media.example:8443")
                                        << "<video poster=\"https://media.example:8443/https://scontent.instagram.com/"
                                           "p.jpg\"><source src=\"https://media.example:8443/https://"
                                           "scontent.instagram.com/p.mp4\"></video>";
    // An empty host, or the reserved .invalid host below, leaves both URLs in the markup
    // unchanged.
    QTest::newRow("no proxy") << QByteArray() << post;
    QTest::newRow("reserved host") << QByteArray("media.korvane.invalid") << post;
}

void TestSearchPages::photoPreviewsGoThroughTheMediaProxy()
{
    QFETCH(QByteArray, proxyHost);
    qputenv("KORVANE_MEDIA_PROXY_HOST", proxyHost);
    // The guard unsets the variable on every exit, including a failed QTEST, so the next row
    // starts without a leftover proxy.
    const auto restore = qScopeGuard([] { qunsetenv("KORVANE_MEDIA_PROXY_HOST"); });
    // The search area takes the proxy of the build when it is made; every photo row's preview follows it.
    SearchPages pages;
    ListItemPrivateData record(
        QJsonObject{{QStringLiteral("url"), QStringLiteral("https://www.instagram.com/p/x/")}}, nullptr);
    SearchInsListItemWd row(nullptr, &record, nullptr);
    row.setPlayer(QStringLiteral("<video poster=\"https://scontent.instagram.com/p.jpg\"><source "
                                 "src=\"https://scontent.instagram.com/p.mp4\"></video>"));
    // Compares the rewritten markup against the row's "expected" column.
    QTEST(row.player(), "expected");
}

QTEST_MAIN(TestSearchPages)
#include "TestSearchPages.moc"
