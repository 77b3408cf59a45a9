// The search road in a real window: a keyword typed into the title bar's search box brings the searched site's
// result rows (through the real engine and a stand-in extractor program, pictures and media on a site on another
// machine's address); the first row's Download opens its detail panel, which parses the result into its options; the
// user picks 720p and downloads it, and the file arrives in the video folder, listed in the finished-downloads page.

#include "RoadProgram.h"
#include "config/StoragePath.h"
#include "engine/DataManage.h"
#include "library/DownloadedMainWd.h"
#include "library/DownloadedWd.h"
#include "mainwindow/MainWindow.h"
#include "search/HowToDownloadForSearch.h"
#include "search/SearchListItemQualityWd.h"
#include "search/SearchListItemWd.h"
#include "search/SearchPage.h"
#include "search/SearchPages.h"
#include "support/MediaFixtureSite.h"
#include "support/OwnNetwork.h"
#include "support/Prerequisites.h"

#include <QAbstractButton>
#include <QBuffer>
#include <QFileInfo>
#include <QImage>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include <memory>

using TestSupport::MediaFixtureSite;

namespace
{
// Generous: on a loaded machine the extractor, the transfers and ffmpeg take their time.
constexpr int kTimeoutMs = 180000;
} // namespace

class TestSearchAndDownload : public QObject
{
    Q_OBJECT

public:
    static void initMain()
    {
        Road::initMain();
        // The result pages are elsewhere, so their media and pictures are too: the site stands on the other machine's
        // address in a network of the test's own, entered before any second thread.
        TestSupport::enterOwnNetworkFromInitMain();
        qputenv("BRELVOX_EXTRACTOR", QByteArray(KORVANE_TEST_DATA_DIR "/../fake-extractor"));
    }

private slots:
    void initTestCase();
    void cleanupTestCase();
    void keywordToRowToPanelToDownload();

private:
    MediaFixtureSite m_site;
    std::unique_ptr<Road::Program> m_program;
};

void TestSearchAndDownload::initTestCase()
{
    QString error;
    REQUIRE_PREREQUISITE(TestSupport::ownNetworkEntered(&error),
        QStringLiteral("a network of the test's own (root or user namespaces): %1").arg(error));
    REQUIRE_PREREQUISITE(TestSupport::MediaFixtureSite::ffmpegAvailable(), QStringLiteral("ffmpeg and ffprobe"));
    QVERIFY2(m_site.start(&error, TestSupport::otherMachineAddress()),
        qPrintable(QStringLiteral("media site not available: ") + error));
    // A picture for every result, each of its own colour.
    for (int i = 0; i <= 20; ++i) {
        QImage picture(320, 180, QImage::Format_RGB32);
        picture.fill(QColor::fromHsv((i * 37) % 360, 140, 210));
        QByteArray jpeg;
        QBuffer buffer(&jpeg);
        buffer.open(QIODevice::WriteOnly);
        picture.save(&buffer, "JPEG");
        m_site.put(i == 0 ? QStringLiteral("/thumb/found.jpg") : QStringLiteral("/thumb/found%1.jpg").arg(i),
            jpeg,
            "image/jpeg");
    }
    qputenv("FAKE_EXTRACTOR_THUMBNAILS", m_site.url(QStringLiteral("/thumb/")).toUtf8());
    qputenv("FAKE_EXTRACTOR_MEDIA", m_site.url(QStringLiteral("/media/")).toUtf8());

    m_program = std::make_unique<Road::Program>();
    QVERIFY2(m_program->start(&error), qPrintable(error));
}

void TestSearchAndDownload::cleanupTestCase()
{
    m_program.reset();
}

void TestSearchAndDownload::keywordToRowToPanelToDownload()
{
    MainWindow *window = m_program->window();

    // 1. A keyword in the title bar's search box: the site's page fills with rows and their pictures.
    auto *edit = window->findChild<QLineEdit *>(QStringLiteral("title_searchedit"));
    QVERIFY(edit && edit->isVisible());
    QTest::mouseClick(edit, Qt::LeftButton);
    QTest::keyClicks(edit, QStringLiteral("cats"));
    QTest::keyClick(edit, Qt::Key_Return);
    auto *pages = window->findChild<SearchPages *>(QStringLiteral("mid_search_page"));
    QVERIFY(pages);
    SearchPage *page = pages->page(Search::SiteYouTube);
    QVERIFY(page);
    QTRY_VERIFY_WITH_TIMEOUT(page->isVisible() && page->currentList() && page->currentList()->count() >= 3, kTimeoutMs);
    QListWidget *list = page->currentList();
    auto *first = qobject_cast<SearchListItemWd *>(list->itemWidget(list->item(0)));
    QVERIFY(first);
    QCOMPARE(first->titleText(), QStringLiteral("found entry 1"));
    QTRY_VERIFY_WITH_TIMEOUT(first->hasThumbnail(), kTimeoutMs);
    // On a first search the one-click tip comes up over the page; the user reads it and presses OK.
    auto *tip = page->findChild<HowToDownloadForSearch *>();
    QVERIFY(tip);
    QTRY_VERIFY_WITH_TIMEOUT(tip->isVisible(), 30000);
    Road::screenshot(window, QStringLiteral("search-1-results"));
    QTest::mouseClick(tip->findChild<QWidget *>(QStringLiteral("close")), Qt::LeftButton);
    QTRY_VERIFY(!tip->isVisible());

    // 2. The row's Download opens its detail panel: parsing, then the options of the result.
    QTest::mouseClick(first->findChild<QPushButton *>(QStringLiteral("searchItemDownloadBtn")), Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(first->isDetailShowParseSuccess(), kTimeoutMs);
    SearchListItemQualityWd *hd = nullptr;
    QStringList qualities;
    for (SearchListItemQualityWd *option : first->options()) {
        qualities << option->m_quality;
        if (option->m_quality == QLatin1String("720p")) {
            hd = option;
        }
    }
    QVERIFY2(hd, qPrintable(qualities.join(',')));
    auto *hdButton = qobject_cast<QAbstractButton *>(hd->getButton());
    QVERIFY(hdButton && hdButton->isVisible());
    QTest::mouseClick(hdButton, Qt::LeftButton);
    QCOMPARE(first->checkedOption(), hd);
    Road::screenshot(window, QStringLiteral("search-2-detail-panel"));

    // 3. Download the chosen quality: the file comes in, lands in the video folder and is listed as finished.
    DataManage *hub = DataManage::Instance();
    QSignalSpy archived(hub, &DataManage::sArchivesLibraryItem);
    auto *download = first->findChild<QPushButton *>(QStringLiteral("searchItemQualityDownloadBtn"));
    QVERIFY(download && download->isVisible());
    QTest::mouseClick(download, Qt::LeftButton);
    QTRY_COMPARE_WITH_TIMEOUT(archived.count(), 1, kTimeoutMs);
    const LibraryItemPtr video = archived.first().at(0).value<LibraryItemPtr>();
    QVERIFY2(!(video->getProgressState() & PROGRESS_FAILED), qPrintable(video->getDownloadErrorString()));
    QCOMPARE(video->medialocation, int(FILE_VIDEO));
    QCOMPARE(video->quality, 720);
    QCOMPARE(video->sourceUrl, first->itemData()->url);
    QCOMPARE(QFileInfo(video->path).absolutePath(), StoragePath::Instance()->locationVideoDir());
    QVERIFY(MediaFixtureSite::probeDuration(video->path) > MediaFixtureSite::kClipSeconds - 0.5);
    QTRY_VERIFY(!hub->isArchiving());

    QTest::mouseClick(window->findChild<QWidget *>(QStringLiteral("mid_downloadedbtn")), Qt::LeftButton);
    auto *downloaded = window->findChild<DownloadedMainWd *>();
    QTRY_VERIFY(downloaded->isVisible());
    QTRY_VERIFY(downloaded->allTab()->rowOf(video->fileId));
    Road::screenshot(window, QStringLiteral("search-3-downloaded"));

    QVERIFY(m_program->quit());
}

QTEST_MAIN(TestSearchAndDownload)
#include "TestSearchAndDownload.moc"
