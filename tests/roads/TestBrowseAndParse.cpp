// The site-browser road in a real window: the Sites button shows the site browser (the first time with its guide,
// which the user closes); a loopback video site's address typed into its address box opens the site's front page in
// the real browser engine, and a click on a video's card in the page opens the video's page. The fast-download
// button beside the page opens the parse panel, where the media engine's parse of the page offers its options; the
// user picks the video and downloads it, and the file arrives in the video folder, listed in the finished-downloads
// page. Then a list page's fast-download button sends the page to the in-app search, which lists the playlist.

#include "RoadProgram.h"
#include "config/StoragePath.h"
#include "engine/DataManage.h"
#include "library/DownloadedMainWd.h"
#include "library/DownloadedWd.h"
#include "library/VideoWd.h"
#include "mainwindow/HowToDownloadForSites10.h"
#include "mainwindow/MainWindow.h"
#include "search/SearchCache.h"
#include "search/SearchListItemQualityWd.h"
#include "search/SearchListItemWd.h"
#include "search/SearchPage.h"
#include "search/SearchPages.h"
#include "search/SearchTitlesWd.h"
#include "search/WebParseWd.h"
#include "support/MediaFixtureSite.h"
#include "support/Prerequisites.h"
#include "web/CefBrowserWidget.h"
#include "web/CefViewWidget.h"
#include "web/MultiCefBrowser.h"
#include "widgets/BallWd.h"
#include "widgets/FocusLineEdit.h"
#include "widgets/ImageButton.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFileInfo>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QProcess>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include <algorithm>
#include <memory>

using TestSupport::MediaFixtureSite;

namespace
{
// Generous: on a loaded machine the browser engine, the parse, the transfer and the archive step take their time.
constexpr int kTimeoutMs = 120000;

// The site's front page: one video card at a fixed place, so that a click at its middle opens it.
constexpr int kCardLeft = 40;
constexpr int kCardTop = 96;
constexpr int kCardWidth = 360;
constexpr int kCardHeight = 250;

bool dark(const QColor &colour)
{
    return colour.lightness() < 110;
}

bool vivid(const QColor &colour)
{
    return colour.hsvSaturation() > 150 && colour.value() > 100;
}

bool white(const QColor &colour)
{
    return colour.rgb() == qRgb(255, 255, 255);
}

QByteArray frontPage()
{
    return QStringLiteral(
        "<!doctype html><html><head><meta charset=\"utf-8\"><title>Loopback Videos</title><style>"
        "body{margin:0;font-family:sans-serif;background:#f4f5f7;color:#222}"
        "header{height:64px;background:#1f2937;color:#fff;font-size:24px;line-height:64px;padding-left:40px}"
        "a.card{position:absolute;left:%1px;top:%2px;width:%3px;height:%4px;display:block;background:#fff;"
        "border-radius:8px;box-shadow:0 1px 4px #0003;text-decoration:none;color:#222;overflow:hidden}"
        "a.card img{width:100%;height:190px;object-fit:cover;display:block}"
        "a.card span{display:block;padding:16px;font-size:18px}"
        ".other{position:absolute;left:430px;top:96px;width:360px;height:250px;background:#e3e6eb;border-radius:8px}"
        "</style></head><body><header>Loopback Videos</header>"
        "<a class=\"card\" id=\"card\" href=\"/watch/road-clip.html\"><img src=\"/media/road-poster.jpg\">"
        "<span>Road clip</span></a><div class=\"other\"></div></body></html>")
        .arg(kCardLeft)
        .arg(kCardTop)
        .arg(kCardWidth)
        .arg(kCardHeight)
        .toUtf8();
}

QByteArray videoPage()
{
    return QByteArrayLiteral(
        "<!doctype html><html><head><meta charset=\"utf-8\"><title>Road clip - Loopback Videos</title>"
        "<meta property=\"og:title\" content=\"Road clip\">"
        "<meta property=\"og:image\" content=\"/media/road-poster.jpg\"><style>"
        "body{margin:0;font-family:sans-serif;background:#fff;color:#222}"
        "header{height:64px;background:#1f2937;color:#fff;font-size:24px;line-height:64px;padding-left:40px}"
        "video{margin:24px 40px 8px;width:560px;height:315px;background:#000}h1{margin:0 40px;font-size:22px}"
        "</style></head><body><header>Loopback Videos</header>"
        "<video controls poster=\"/media/road-poster.jpg\"><source src=\"/media/clip.mp4\" type=\"video/mp4\"></video>"
        "<h1>Road clip</h1></body></html>");
}
} // namespace

class TestBrowseAndParse : public QObject
{
    Q_OBJECT

public:
    static void initMain()
    {
        Road::initMain();
        // Pages are read by the engine's own page reader; lists, which it cannot read, by a stand-in extractor program,
        // never by one installed on the machine.
        qputenv("BRELVOX_EXTRACTOR", QByteArray(KORVANE_TEST_DATA_DIR "/../fake-extractor"));
    }

private slots:
    void initTestCase();
    void cleanupTestCase();
    void browseToPanelToDownload();
    void listPageToSearch();

private:
    // The loopback site under a host name of its own, as an outside site is reached.
    QString siteUrl(const QString &path) const
    {
        QUrl url(m_site.url(path));
        url.setHost(QStringLiteral("localhost"));
        return url.toString();
    }

    MediaFixtureSite m_site;
    std::unique_ptr<Road::Program> m_program;
};

void TestBrowseAndParse::initTestCase()
{
    QString error;
    REQUIRE_PREREQUISITE(TestSupport::MediaFixtureSite::ffmpegAvailable(), QStringLiteral("ffmpeg and ffprobe"));
    QVERIFY2(m_site.start(&error), qPrintable(QStringLiteral("media site not available: ") + error));
    // The clip's first picture stands for it on the site.
    QProcess ffmpeg;
    ffmpeg.start(QStringLiteral("ffmpeg"),
        {QStringLiteral("-hide_banner"),
            QStringLiteral("-loglevel"),
            QStringLiteral("error"),
            QStringLiteral("-y"),
            QStringLiteral("-i"),
            m_site.folder() + QStringLiteral("/media/clip.mp4"),
            QStringLiteral("-frames:v"),
            QStringLiteral("1"),
            m_site.folder() + QStringLiteral("/media/road-poster.jpg")});
    QVERIFY(ffmpeg.waitForFinished(120000) && ffmpeg.exitCode() == 0);
    m_site.put(QStringLiteral("/index.html"), frontPage(), "text/html");
    m_site.put(QStringLiteral("/watch/road-clip.html"), videoPage(), "text/html");
    // A list page: the stand-in extractor lists it as a playlist of 45 entries, 20 to a page.
    m_site.server().route(QStringLiteral("/playlist"),
        TestSupport::HttpResponse::text("<!doctype html><html><head><title>Long list</title></head><body>"
                                        "<h1>Long list</h1></body></html>",
            "text/html; charset=utf-8"));
    qputenv("FAKE_EXTRACTOR_THUMBNAILS", m_site.url(QStringLiteral("/thumb/")).toUtf8());

    m_program = std::make_unique<Road::Program>();
    QVERIFY2(m_program->start(&error), qPrintable(error));
}

void TestBrowseAndParse::cleanupTestCase()
{
    m_program.reset();
}

void TestBrowseAndParse::browseToPanelToDownload()
{
    MainWindow *window = m_program->window();

    // 1. The Sites button shows the site browser; on its first showing the guide to downloading from sites comes
    // up over the window, and the user reads it and presses "Got it!".
    QVERIFY(Road::click(m_program->find<QWidget>("mid_sitesbtn")));
    auto *sites = m_program->find<CefBrowserWidget>("mid_siteswd");
    QVERIFY(sites);
    QTRY_VERIFY(sites->isVisible());
    QPointer<HowToDownloadForSites10> guide;
    QTRY_VERIFY((guide = window->findChild<HowToDownloadForSites10 *>()) && guide->isVisible());
    QCOMPARE(QApplication::activeModalWidget(), guide.data());
    Road::screenshot(window, QStringLiteral("browse-1-guide"));
    QVERIFY(Road::click(guide->findChild<QWidget *>(QStringLiteral("howtodownloadforsites_gotitBtn"))));
    QTRY_VERIFY_WITH_TIMEOUT(!guide, 30000);
    MultiCefBrowser *tab = sites->currentWebWd();
    QVERIFY(tab);
    QTRY_VERIFY_WITH_TIMEOUT(tab->view() && tab->view()->isLoadFinished(), kTimeoutMs);
    // The page's heading and lead, above its tiles, once its fonts are in.
    QTRY_VERIFY_WITH_TIMEOUT(
        Road::countPixels(Road::shown(tab->view(), QRect(0, 0, tab->view()->width(), 100)), dark) > 200, kTimeoutMs);
    Road::screenshot(window, QStringLiteral("browse-2-sites"));

    // 2. The site's address, typed into the address box: its front page in the browser engine.
    FocusLineEdit *address = tab->addressBox();
    QVERIFY(address && address->isVisible());
    const QString front = siteUrl(QStringLiteral("/index.html"));
    QVERIFY(Road::click(address));
    QTest::keyClick(address, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(address, front);
    QTest::keyClick(address, Qt::Key_Return);
    QTRY_VERIFY_WITH_TIMEOUT(tab->pageUrl() == front && tab->view()->isLoadFinished()
            && tab->view()->getTitle() == QLatin1String("Loopback Videos"),
        kTimeoutMs);
    // The card's picture drawn.
    QTRY_VERIFY_WITH_TIMEOUT(
        Road::countPixels(Road::shown(tab->view(), QRect(kCardLeft, kCardTop, kCardWidth, 190)), vivid) > 5000,
        kTimeoutMs);
    Road::screenshot(window, QStringLiteral("browse-3-site"));

    // 3. A click on the video's card in the page opens the video's page; the address box follows it and the
    // fast-download button stands beside it.
    QWidget *web = tab->view()->backend()->widget();
    QVERIFY(web);
    QTRY_VERIFY(web->focusProxy());
    const QString video = siteUrl(QStringLiteral("/watch/road-clip.html"));
    QVERIFY(Road::click(web->focusProxy(), QPoint(kCardLeft + kCardWidth / 2, kCardTop + kCardHeight / 2)));
    QTRY_VERIFY_WITH_TIMEOUT(tab->pageUrl() == video && tab->view()->isLoadFinished()
            && tab->view()->getTitle() == QLatin1String("Road clip - Loopback Videos"),
        kTimeoutMs);
    QCOMPARE(address->text(), video);
    QPushButton *fastDownload = tab->parseButton();
    QTRY_VERIFY_WITH_TIMEOUT(fastDownload->isVisible(), kTimeoutMs);
    // The video's page drawn in place of the front page, whose second card stood at the right.
    const QRect right(kCardLeft + kCardWidth + 250, kCardTop, 150, kCardHeight);
    QTRY_VERIFY_WITH_TIMEOUT(
        Road::countPixels(Road::shown(tab->view(), right), white) == right.width() * right.height(), kTimeoutMs);
    Road::screenshot(window, QStringLiteral("browse-4-video-page"));

    // 4. The fast-download button opens the parse panel on this page; the engine's parse fills it with the
    // page's options, and the user picks the video.
    QVERIFY(Road::click(fastDownload));
    QVERIFY(tab->isParsePanelOpen());
    auto *panel = tab->parseFloatWd()->findChild<WebParseWd *>();
    QVERIFY(panel);
    QTRY_VERIFY(panel->isVisible());
    QCOMPARE(panel->url(), video);
    QTRY_VERIFY_WITH_TIMEOUT(panel->state() != WebParseWd::State::Loading, kTimeoutMs);
    QCOMPARE(panel->state(), WebParseWd::State::Details);
    QCOMPARE(panel->titleText(), QStringLiteral("Road clip"));
    SearchListItemQualityWd *videoOption = nullptr;
    for (SearchListItemQualityWd *option : panel->options()) {
        if (option->m_optionType == SearchListItemQualityWd::OptionVideo) {
            videoOption = option;
        }
    }
    QVERIFY(videoOption);
    auto *optionButton = qobject_cast<QAbstractButton *>(videoOption->getButton());
    QTRY_VERIFY(optionButton && optionButton->isVisible());
    QVERIFY(Road::click(optionButton));
    QCOMPARE(panel->checkedOption(), videoOption);
    // The page's picture in the panel.
    auto *picture = panel->findChild<QWidget *>(QStringLiteral("searchItemSnapshot"));
    QVERIFY(picture);
    QTRY_VERIFY_WITH_TIMEOUT(Road::countPixels(Road::shown(picture), vivid) > 1000, kTimeoutMs);
    Road::screenshot(window, QStringLiteral("browse-5-parse-panel"));

    // 5. Download: the panel closes, the file comes in, lands in the video folder and is listed as finished.
    DataManage *hub = DataManage::Instance();
    QSignalSpy archived(hub, &DataManage::sArchivesLibraryItem);
    auto *download = panel->findChild<QPushButton *>(QStringLiteral("searchItemQualityDownloadBtn"));
    QVERIFY(download && download->isVisible());
    QVERIFY(Road::click(download));
    QTRY_VERIFY(!tab->isParsePanelOpen() && !panel->isVisible());
    QTRY_COMPARE_WITH_TIMEOUT(archived.count(), 1, kTimeoutMs);
    const LibraryItemPtr item = archived.first().at(0).value<LibraryItemPtr>();
    QVERIFY2(!(item->getProgressState() & PROGRESS_FAILED), qPrintable(item->getDownloadErrorString()));
    QCOMPARE(item->medialocation, int(FILE_VIDEO));
    QCOMPARE(item->sourceUrl, video);
    QCOMPARE(QFileInfo(item->path).absolutePath(), StoragePath::Instance()->locationVideoDir());
    QVERIFY(MediaFixtureSite::probeDuration(item->path) > MediaFixtureSite::kClipSeconds - 0.5);
    QTRY_VERIFY(!hub->isArchiving());

    QVERIFY(Road::click(m_program->find<QWidget>("mid_downloadedbtn")));
    auto *downloaded = window->findChild<DownloadedMainWd *>();
    QTRY_VERIFY(downloaded->isVisible());
    QTRY_VERIFY(downloaded->allTab()->rowOf(item->fileId));
    QVERIFY(Road::click(downloaded->tabButton(FILE_VIDEO)));
    QTRY_VERIFY(downloaded->videoTab()->isVisible());
    QTRY_VERIFY(downloaded->videoTab()->rowOf(item->fileId));
    const QList<BallWd *> balls = window->findChildren<BallWd *>();
    // The ball that flew to the downloading entry has landed.
    QTRY_VERIFY(std::none_of(
        balls.begin(), balls.end(), [](BallWd *ball) { return ball->isVisible() && !ball->geometry().isEmpty(); }));
    Road::screenshot(window, QStringLiteral("browse-6-downloaded"));
}

void TestBrowseAndParse::listPageToSearch()
{
    MainWindow *window = m_program->window();

    // A list page in the site browser (one whose address carries the whole-playlist marker, by which the engine knows
    // a list on any host): its fast-download button hands the page to the title bar's search, which lists it.
    QVERIFY(Road::click(m_program->find<QWidget>("mid_sitesbtn")));
    auto *sites = m_program->find<CefBrowserWidget>("mid_siteswd");
    QTRY_VERIFY(sites->isVisible());
    MultiCefBrowser *tab = sites->currentWebWd();
    QVERIFY(tab);
    FocusLineEdit *address = tab->addressBox();
    const QString list = siteUrl(QStringLiteral("/playlist?list=long&VellumcrestList=1"));
    QVERIFY(Road::click(address));
    QTest::keyClick(address, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(address, list);
    QTest::keyClick(address, Qt::Key_Return);
    QTRY_VERIFY_WITH_TIMEOUT(tab->pageUrl() == list && tab->view()->isLoadFinished()
            && tab->view()->getTitle() == QLatin1String("Long list"),
        kTimeoutMs);
    QPushButton *fastDownload = tab->parseButton();
    QTRY_VERIFY_WITH_TIMEOUT(fastDownload->isVisible(), kTimeoutMs);
    QVERIFY(Road::click(fastDownload));
    QVERIFY(!tab->isParsePanelOpen());

    auto *pages = m_program->find<SearchPages>("mid_search_page");
    QVERIFY(pages);
    QTRY_VERIFY_WITH_TIMEOUT(pages->isVisible(), kTimeoutMs);
    QCOMPARE(m_program->find<QLineEdit>("title_searchedit")->text(), list);
    // The search page of the list's site shows the playlist's first page under its header.
    SearchPage *page = nullptr;
    QTRY_VERIFY_WITH_TIMEOUT(
        [&] {
            page = nullptr;
            for (SearchPage *shown : pages->pages()) {
                if (shown->isVisible()) {
                    page = shown;
                }
            }
            return page && page->currentCache() && page->currentCache()->getItemCnt() == 20 && page->currentList()
                && page->currentList()->count() >= 3;
        }(),
        kTimeoutMs);
    QListWidget *rows = page->currentList();
    auto *first = qobject_cast<SearchListItemWd *>(rows->itemWidget(rows->item(0)));
    QVERIFY(first);
    QCOMPARE(first->titleText(), QStringLiteral("long entry 1"));
    auto *playlistDownload = page->header()->findChild<QPushButton *>(QStringLiteral("playlist_batch_down"));
    QVERIFY(playlistDownload);
    QTRY_VERIFY(playlistDownload->isVisible());
    Road::screenshot(window, QStringLiteral("browse-7-list-page-searched"));

    QVERIFY(m_program->quit());
}

QTEST_MAIN(TestBrowseAndParse)
#include "TestBrowseAndParse.moc"
