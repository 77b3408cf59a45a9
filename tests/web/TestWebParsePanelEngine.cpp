// The site browser's parse panel over the real engines: Qt WebEngine shows a loopback video page, the page's
// fast-download button opens the parse panel, the media engine parses the page (its video tag), the panel offers
// the options, and the chosen one is downloaded by the hub, archived into its folder and recorded: the video as it
// is, or its sound turned into an MP3 of the bit rate chosen, tagged from the page and not from the video file.

#include "app/AppObjects.h"
#include "config/EditionSettings.h"
#include "config/InitSkin.h"
#include "config/StoragePath.h"
#include "data/Config.h"
#include "data/LibraryItem.h"
#include "dialogs/DiskFullDialog.h"
#include "engine/Brelvox.h"
#include "engine/DataManage.h"
#include "mainwindow/RemoteParseReplies.h"
#include "qcef/QCefConfig.h"
#include "qcef/QCefContext.h"
#include "search/SearchListItemQualityWd.h"
#include "search/WebParseWd.h"
#include "support/MediaFixtureSite.h"
#include "support/Prerequisites.h"
#include "support/Screenshots.h"
#include "support/TestAppObjects.h"
#include "support/TestEnvironment.h"
#include "web/CefBridge.h"
#include "web/CefBrowserWidget.h"
#include "web/CefViewWidget.h"
#include "web/MultiCefBrowser.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonObject>
#include <QProcess>
#include <QPushButton>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

#include <memory>

using TestSupport::MediaFixtureSite;

namespace
{
// Under a loaded machine the page, the parse, the transfer and the archive step take their time; each wait stays
// well under ctest's limit (300 s), and one that times out fails at once (support/TestWaits.h).
constexpr int kTimeoutMs = 90000;
} // namespace

class TestWebParsePanelEngine : public QObject
{
    Q_OBJECT

public:
    static void initMain()
    {
        TestSupport::initTestEnvironment();
        QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    }

private slots:
    void initTestCase();
    void cleanupTestCase();
    void videoPageToLibrary();
    void videoPageToChosenMp3();

private:
    // Shows the page in a browser tab, opens the parse panel on it and waits for its options.
    WebParseWd *openParsePanel(CefBrowserWidget *browser, const QString &url);

    // The loopback site under another host name, so that it is not the application's own origin.
    QString siteUrl(const QString &path) const
    {
        QUrl url(m_site.url(path));
        url.setHost(QStringLiteral("localhost"));
        return url.toString();
    }

    MediaFixtureSite m_site;
    QTemporaryDir m_saveRoot;
    std::unique_ptr<AppObjects> m_objects;
    QCefContext *m_context = nullptr;
};

void TestWebParsePanelEngine::initTestCase()
{
    QString error;
    REQUIRE_PREREQUISITE(TestSupport::MediaFixtureSite::ffmpegAvailable(), QStringLiteral("ffmpeg and ffprobe"));
    QVERIFY2(m_site.start(&error), qPrintable(QStringLiteral("media site not available: ") + error));
    qputenv("BRELVOX_EXTRACTOR", "");
    m_objects = TestSupport::makeAppObjects(AppObjects::Stage::Data);
    QVERIFY(InitSkin());
    QFile sheet(QStringLiteral(":/qss/vellumcrest_%1.qss").arg(EditionSettings::productKey()));
    QVERIFY(sheet.open(QIODevice::ReadOnly));
    qApp->setStyleSheet(QString::fromUtf8(sheet.readAll()));
    DiskFullDialog::setFreeSpaceTest([](const QString &) { return true; });
    StoragePath::Instance()->useLocationAndGetId(m_saveRoot.path() + QStringLiteral("/"));

    QCefConfig config;
    config.setBridgeObjectName(QStringLiteral("CefViewClient"));
    config.setCachePath(
        QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation) + QStringLiteral("/Cache"));
    m_context = new QCefContext(qobject_cast<QApplication *>(qApp), 0, nullptr, &config);
    m_objects->startEngine();
    MultiCefBrowser::setParsePanelMaker([](MultiCefBrowser *page) { WebParseWd::attachTo(page); });
}

void TestWebParsePanelEngine::cleanupTestCase()
{
    MultiCefBrowser::setParsePanelMaker({});
    // The hub's batch thread ends with the hub, before the engine stops.
    DataManage::destroyInstance();
    m_objects->stopEngine();
    delete m_context;
    m_objects.reset();
    DiskFullDialog::setFreeSpaceTest({});
}

void TestWebParsePanelEngine::videoPageToLibrary()
{
    auto browser = std::make_unique<CefBrowserWidget>();
    browser->resize(1100, 720);
    browser->show();
    QVERIFY(QTest::qWaitForWindowExposed(browser.get()));
    MultiCefBrowser *page = browser->currentWebWd();
    QVERIFY(page);
    auto *panel = page->parseFloatWd()->findChild<WebParseWd *>();
    QVERIFY(panel);

    // The video page, shown by the real browser engine.
    const QString url = siteUrl(QStringLiteral("/page/tags.html"));
    page->loadUrl(url, false);
    // The browser engine shows the video page itself, not the site page the new tab opened with.
    QTRY_VERIFY_WITH_TIMEOUT(
        page->view()->currentUrl() == QUrl(url) && page->view()->isLoadFinished() && page->pageUrl() == url,
        kTimeoutMs);
    QTRY_VERIFY_WITH_TIMEOUT(page->parseButton()->isVisible(), kTimeoutMs);

    // The fast-download button opens the panel on this page; the engine parses it.
    page->parseButton()->click();
    QVERIFY(page->isParsePanelOpen());
    QCOMPARE(panel->url(), url);
    QVERIFY(panel->isVisible());
    QTRY_VERIFY_WITH_TIMEOUT(panel->state() != WebParseWd::State::Loading, kTimeoutMs);
    QCOMPARE(panel->state(), WebParseWd::State::Details);
    SearchListItemQualityWd *videoOption = nullptr;
    for (SearchListItemQualityWd *option : panel->options()) {
        if (option->m_optionType == SearchListItemQualityWd::OptionVideo) {
            videoOption = option;
        }
    }
    QVERIFY(videoOption);
    qobject_cast<QAbstractButton *>(videoOption->getButton())->click();
    QTRY_VERIFY(videoOption->isVisible());
    QVERIFY(!TestSupport::saveScreenshot(browser.get(), QStringLiteral("web_parse_panel_over_page")).isEmpty());

    // Download: the panel closes, the hub downloads the chosen video and files it.
    QSignalSpy archived(DataManage::Instance(), &DataManage::sArchivesLibraryItem);
    panel->findChild<QPushButton *>(QStringLiteral("searchItemQualityDownloadBtn"))->click();
    QVERIFY(!page->isParsePanelOpen());
    QVERIFY(!panel->parentWidget()->isVisible());
    QVERIFY2(archived.wait(kTimeoutMs), "the chosen video was not downloaded and archived in time");
    const LibraryItemPtr item = archived.at(0).at(0).value<LibraryItemPtr>();
    QVERIFY(item->isVideo());
    QCOMPARE(item->sourceUrl, url);
    QVERIFY2(item->path.startsWith(m_saveRoot.path()), qPrintable(item->path));
    QVERIFY(QFileInfo(item->path).size() > 0);
    QVERIFY(MediaFixtureSite::probeDuration(item->path) > 1.0);
}

WebParseWd *TestWebParsePanelEngine::openParsePanel(CefBrowserWidget *browser, const QString &url)
{
    MultiCefBrowser *page = browser->currentWebWd();
    auto *panel = page ? page->parseFloatWd()->findChild<WebParseWd *>() : nullptr;
    if (!panel) {
        return nullptr;
    }
    page->loadUrl(url, false);
    const auto shown = [&] {
        return page->view()->currentUrl() == QUrl(url) && page->view()->isLoadFinished() && page->pageUrl() == url
            && page->parseButton()->isVisible();
    };
    [&] { QTRY_VERIFY_WITH_TIMEOUT(shown(), kTimeoutMs); }();
    if (!shown()) {
        return nullptr;
    }
    page->parseButton()->click();
    [&] { QTRY_VERIFY_WITH_TIMEOUT(panel->state() != WebParseWd::State::Loading, kTimeoutMs); }();
    return panel->url() == url && panel->state() == WebParseWd::State::Details ? panel : nullptr;
}

void TestWebParsePanelEngine::videoPageToChosenMp3()
{
    // A video whose container carries tags of its own; none of them describes the song.
    const QStringList videoTags{QStringLiteral("title=Container title"),
        QStringLiteral("artist=Video uploader"),
        QStringLiteral("comment=Cut with a video editor"),
        QStringLiteral("description=Behind the scenes of the video")};
    QStringList arguments{QStringLiteral("-hide_banner"),
        QStringLiteral("-loglevel"),
        QStringLiteral("error"),
        QStringLiteral("-y"),
        QStringLiteral("-i"),
        QStringLiteral("media/clip.mp4"),
        QStringLiteral("-c"),
        QStringLiteral("copy")};
    for (const QString &tag : videoTags) {
        arguments << QStringLiteral("-metadata") << tag;
    }
    arguments << QStringLiteral("media/tagged.mp4");
    QProcess ffmpeg;
    ffmpeg.setWorkingDirectory(m_site.folder());
    ffmpeg.start(QStringLiteral("ffmpeg"), arguments);
    QVERIFY2(ffmpeg.waitForFinished(kTimeoutMs) && ffmpeg.exitCode() == 0, ffmpeg.readAllStandardError().constData());
    const QJsonObject source = MediaFixtureSite::probe(m_site.folder() + QStringLiteral("/media/tagged.mp4"))
                                   .value(QStringLiteral("format"))
                                   .toObject();
    QCOMPARE(source.value(QStringLiteral("tags")).toObject().value(QStringLiteral("comment")).toString(),
        QStringLiteral("Cut with a video editor"));
    m_site.put(QStringLiteral("/page/song.html"),
        "<!doctype html><html><head><title>Song of the page</title></head><body>"
        "<video controls src=\"/media/tagged.mp4\"></video></body></html>",
        "text/html");

    // The batch download's parse answer reaches the hub as the main window hands it on.
    RemoteParseReplies replies;
    connect(Brelvox::Instance(),
        &Brelvox::sRequestFromRemoteWwebServer,
        &replies,
        &RemoteParseReplies::onRequestFromRemoteWwebServer);

    auto browser = std::make_unique<CefBrowserWidget>();
    browser->resize(1100, 720);
    browser->show();
    QVERIFY(QTest::qWaitForWindowExposed(browser.get()));
    WebParseWd *panel = openParsePanel(browser.get(), siteUrl(QStringLiteral("/page/song.html")));
    QVERIFY2(panel, "the parse panel did not show the page's options");
    // The page offers no sound of its own: the panel offers its conversion to MP3, "320k" (HQ) and "128k".
    SearchListItemQualityWd *hq = nullptr;
    for (SearchListItemQualityWd *option : panel->options()) {
        if (option->m_optionType == SearchListItemQualityWd::OptionAudio && option->getUrl().isEmpty()
            && option->m_quality == QLatin1String("320k")) {
            hq = option;
        }
    }
    QVERIFY(hq);
    QVERIFY(hq->m_isHighQuality);
    qobject_cast<QAbstractButton *>(hq->getButton())->click();

    QSignalSpy archived(DataManage::Instance(), &DataManage::sArchivesLibraryItem);
    panel->findChild<QPushButton *>(QStringLiteral("searchItemQualityDownloadBtn"))->click();
    QVERIFY2(archived.wait(kTimeoutMs), "the chosen MP3 was not downloaded, converted and archived in time");
    const LibraryItemPtr item = archived.at(0).at(0).value<LibraryItemPtr>();
    QVERIFY(item->isMusic());
    QCOMPARE(item->format, QStringLiteral("mp3"));
    QVERIFY2(item->path.startsWith(m_saveRoot.path() + QStringLiteral("/music/")), qPrintable(item->path));

    // The file is an MP3 of the chosen bit rate ...
    const QJsonObject probed = MediaFixtureSite::probe(item->path);
    const QJsonArray streams = probed.value(QStringLiteral("streams")).toArray();
    QCOMPARE(streams.size(), 1);
    const QJsonObject sound = streams.at(0).toObject();
    QCOMPARE(sound.value(QStringLiteral("codec_name")).toString(), QStringLiteral("mp3"));
    const int bitRate = sound.value(QStringLiteral("bit_rate")).toString().toInt();
    QVERIFY2(qAbs(bitRate - 320000) <= 16000, qPrintable(QString::number(bitRate)));
    // ... tagged with what the page says of the song, and nothing of the video's own tags.
    const QJsonObject tags = probed.value(QStringLiteral("format")).toObject().value(QStringLiteral("tags")).toObject();
    QCOMPARE(tags.value(QStringLiteral("title")).toString(), QStringLiteral("Song of the page"));
    for (auto it = tags.begin(); it != tags.end(); ++it) {
        for (const QString &tag : videoTags) {
            const QString value = tag.section(QLatin1Char('='), 1);
            QVERIFY2(it.value().toString() != value, qPrintable(it.key() + QStringLiteral(" = ") + value));
        }
    }
    // The record shows the quality chosen.
    QCOMPARE(item->quality, 320);
}

QTEST_MAIN(TestWebParsePanelEngine)
#include "TestWebParsePanelEngine.moc"
