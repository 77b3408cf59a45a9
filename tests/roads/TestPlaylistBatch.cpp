// The playlist road in a real window: a playlist's link typed into the title bar's search box lists its first page
// (through the real engine and a stand-in extractor program, pictures and media on a site on another machine's
// address); the header's "Download Playlist" enters batch mode and loads the remaining pages; MP4 at 360P is picked in
// the batch bar's drop-down lists and Download sends one batch; the active-downloads page shows the entries coming
// in, and every one arrives in the playlist's own folder and is listed in the finished-downloads page.

#include "RoadProgram.h"
#include "config/StoragePath.h"
#include "engine/DataManage.h"
#include "library/DownloadedMainWd.h"
#include "library/DownloadedWd.h"
#include "library/DownloadingOperateWd.h"
#include "library/DownloadingWd.h"
#include "mainwindow/MainWindow.h"
#include "search/BatchTitleWd.h"
#include "search/HowToDownloadForSearch.h"
#include "search/SearchCache.h"
#include "search/SearchListItemWd.h"
#include "search/SearchPage.h"
#include "search/SearchPages.h"
#include "search/SearchTitlesWd.h"
#include "support/MediaFixtureSite.h"
#include "support/OwnNetwork.h"
#include "support/Prerequisites.h"
#include "support/ProgressWaits.h"
#include "widgets/DownloadBaseListWidget.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QBuffer>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollBar>
#include <QSet>
#include <QSignalSpy>
#include <QTest>
#include <QWheelEvent>

#include <memory>

using TestSupport::HttpResponse;
using TestSupport::MediaFixtureSite;

namespace
{
// One step of the road: the first page's search, a picture. On a loaded machine the extractor runs slowly.
constexpr int kTimeoutMs = 120000;
// The steps through many entries (the remaining pages, the batch's downloads) wait while the entries move: they fail
// when nothing moved for kStallMs, or as a guard when the whole step passes its cap. The extractor runs once per page
// and per entry, and with many copies of the road beside busy processes one run can take tens of seconds.
constexpr int kStallMs = 120000;
// The first entries' parses before their rows show (each may take the engine's 90 s limit), and the remaining pages.
constexpr int kStepCapMs = 300000;
constexpr int kBatchCapMs = 900000;
// The stand-in extractor's playlist: three pages of 20.
constexpr int kEntries = 45;
constexpr int kPageSize = 20;
// Each entry's clip is sent over about this many seconds while the road looks at the active downloads.
constexpr int kSendSeconds = 5;
} // namespace

class TestPlaylistBatch : public QObject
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
    void playlistToBatchToLibrary();

private:
    // Opens a drop-down list with a click and walks to `text` with the arrow keys, as a user does.
    void chooseInDropdown(QComboBox *combo, const QString &text, const QString &screenshot);

    MediaFixtureSite m_site;
    QByteArray m_clip;
    bool m_paced = true;
    std::unique_ptr<Road::Program> m_program;
};

void TestPlaylistBatch::initTestCase()
{
    QString error;
    REQUIRE_PREREQUISITE(TestSupport::ownNetworkEntered(&error),
        QStringLiteral("a network of the test's own (root or user namespaces): %1").arg(error));
    REQUIRE_PREREQUISITE(TestSupport::MediaFixtureSite::ffmpegAvailable(), QStringLiteral("ffmpeg and ffprobe"));
    QVERIFY2(m_site.start(&error, TestSupport::otherMachineAddress()),
        qPrintable(QStringLiteral("media site not available: ") + error));
    // A picture for every entry, each of its own colour.
    for (int i = 1; i <= kEntries; ++i) {
        QImage picture(320, 180, QImage::Format_RGB32);
        picture.fill(QColor::fromHsv((i * 29) % 360, 130, 215));
        QByteArray jpeg;
        QBuffer buffer(&jpeg);
        buffer.open(QIODevice::WriteOnly);
        picture.save(&buffer, "JPEG");
        m_site.put(QStringLiteral("/thumb/long%1.jpg").arg(i), jpeg, "image/jpeg");
    }
    // The picture the parse of every entry names, kept with the finished download.
    QImage found(320, 180, QImage::Format_RGB32);
    found.fill(QColor(0x3C, 0x8D, 0xE0));
    QVERIFY(found.save(m_site.folder() + QStringLiteral("/thumb/found.jpg"), "JPEG"));
    QFile clip(m_site.folder() + QStringLiteral("/media/clip.mp4"));
    QVERIFY(clip.open(QIODevice::ReadOnly));
    // Paced until the road has seen the downloads on their way, then sent as fast as the socket takes it.
    m_clip = clip.readAll();
    m_site.server().route(QStringLiteral("/paced/clip.mp4"), [this](const TestSupport::HttpRequest &) {
        HttpResponse answer;
        answer.body = m_clip;
        answer.bytesPerSecond = m_paced ? qMax<qint64>(1, m_clip.size() / kSendSeconds) : 0;
        answer.headers.append({QByteArray("Content-Type"), QByteArray("video/mp4")});
        return answer;
    });
    qputenv("FAKE_EXTRACTOR_THUMBNAILS", m_site.url(QStringLiteral("/thumb/")).toUtf8());
    qputenv("FAKE_EXTRACTOR_MEDIA", m_site.url(QStringLiteral("/paced/")).toUtf8());

    m_program = std::make_unique<Road::Program>();
    QVERIFY2(m_program->start(&error), qPrintable(error));
}

void TestPlaylistBatch::cleanupTestCase()
{
    m_program.reset();
}

void TestPlaylistBatch::chooseInDropdown(QComboBox *combo, const QString &text, const QString &screenshot)
{
    QVERIFY(combo && combo->isVisible());
    const int row = combo->findText(text);
    QVERIFY2(row >= 0, qPrintable(text));
    QVERIFY(Road::click(combo));
    QAbstractItemView *list = combo->view();
    QTRY_VERIFY(list->isVisible());
    QVERIFY(QTest::qWaitForWindowExposed(list->window()));
    if (!screenshot.isEmpty()) {
        Road::screenshot(m_program->window(), screenshot);
    }
    for (int step = 0; step < combo->count() && list->currentIndex().row() != row; ++step) {
        QTest::keyClick(list, list->currentIndex().row() < row ? Qt::Key_Down : Qt::Key_Up);
    }
    QCOMPARE(list->currentIndex().row(), row);
    QTest::keyClick(list, Qt::Key_Return);
    QTRY_VERIFY(!list->isVisible());
    QCOMPARE(combo->currentText(), text);
}

void TestPlaylistBatch::playlistToBatchToLibrary()
{
    MainWindow *window = m_program->window();

    // 1. The playlist's link in the title bar's search box: the site's page lists its first page under the
    // playlist's header, every row with its picture.
    auto *edit = m_program->find<QLineEdit>("title_searchedit");
    QVERIFY(edit && edit->isVisible());
    QVERIFY(Road::click(edit));
    QTest::keyClicks(edit, QStringLiteral("https://www.youtube.com/playlist?list=long"));
    QTest::keyClick(edit, Qt::Key_Return);
    auto *pages = m_program->find<SearchPages>("mid_search_page");
    QVERIFY(pages);
    SearchPage *page = pages->page(Search::SiteYouTube);
    QVERIFY(page);
    QTRY_VERIFY_WITH_TIMEOUT(page->isVisible() && page->currentCache()
            && page->currentCache()->m_searchType == QLatin1String("playlist")
            && page->currentCache()->getItemCnt() == kPageSize && page->currentList()
            && page->currentList()->count() >= 3,
        kTimeoutMs);
    QListWidget *list = page->currentList();
    auto *first = qobject_cast<SearchListItemWd *>(list->itemWidget(list->item(0)));
    QVERIFY(first);
    QCOMPARE(first->titleText(), QStringLiteral("long entry 1"));
    QTRY_VERIFY_WITH_TIMEOUT(first->hasThumbnail(), kTimeoutMs);
    auto *playlistDownload = page->header()->findChild<QPushButton *>(QStringLiteral("playlist_batch_down"));
    QVERIFY(playlistDownload);
    QTRY_VERIFY(playlistDownload->isVisible() && playlistDownload->isEnabled());
    // On a first search the one-click tip comes up over the page; the user reads it and presses OK.
    auto *tip = page->findChild<HowToDownloadForSearch *>();
    QVERIFY(tip);
    QTRY_VERIFY_WITH_TIMEOUT(tip->isVisible(), 30000);
    Road::screenshot(window, QStringLiteral("playlist-1-first-page"));
    QVERIFY(Road::click(tip->findChild<QWidget *>(QStringLiteral("close"))));
    QTRY_VERIFY(!tip->isVisible());

    // 2. "Download Playlist": batch mode, every entry ticked, and the two remaining pages loaded into the list.
    QVERIFY(Road::click(playlistDownload));
    QCOMPARE(page->batchState(), SearchPage::StateBatch);
    BatchTitleWd *bar = page->batchBar();
    QTRY_VERIFY(bar->isVisible());
    QTRY_VERIFY_WHILE_MOVING(!page->isLoopLoading() && page->currentCache()->getItemCnt() == kEntries,
        QStringLiteral("%1 entries listed, %2")
            .arg(page->currentCache()->getItemCnt())
            .arg(page->isLoopLoading() ? QStringLiteral("loading more") : QStringLiteral("not loading")),
        kStallMs,
        kStepCapMs);
    auto *count = page->findChild<QLabel *>(QStringLiteral("batch_title_number_label"));
    QVERIFY(count);
    QTRY_COMPARE(count->text(), QStringLiteral("(%1/%1)").arg(kEntries));
    QVERIFY(page->findChild<QWidget *>(QStringLiteral("loadingErrorWd"))->isHidden());
    QVERIFY(!tip->isVisible());
    Road::screenshot(window, QStringLiteral("playlist-2-all-loaded"));

    // 3. MP4 at 360P for all of them, picked in the bar's drop-down lists.
    chooseInDropdown(bar->findChild<QComboBox *>(QStringLiteral("fmtCombox")), QStringLiteral("MP4"), QString());
    chooseInDropdown(bar->findChild<QComboBox *>(QStringLiteral("qualityCombox")),
        QStringLiteral("360P"),
        QStringLiteral("playlist-3-quality"));
    QVERIFY(bar->isAllDownBtnEnabled());

    // 4. One batch: the active-downloads page shows the entries on their way.
    DataManage *hub = DataManage::Instance();
    QSignalSpy inserted(hub, &DataManage::sInsertLibraryItem);
    QSignalSpy archived(hub, &DataManage::sArchivesLibraryItem);
    // What the batch has done so far: it moves while entries join the downloads, bytes come in and files are filed.
    // An entry that failed ends the waits at once, named with its error.
    const auto failedEntries = [&] {
        QStringList failed;
        for (const QList<QVariant> &emitted : qAsConst(inserted)) {
            const LibraryItemPtr item = emitted.at(0).value<LibraryItemPtr>();
            if (item->getProgressState() & PROGRESS_FAILED) {
                failed << QStringLiteral("%1 (%2)").arg(item->title, item->getDownloadErrorString());
            }
        }
        return failed;
    };
    const auto batchState = [&] {
        qint64 received = 0;
        for (const QList<QVariant> &emitted : qAsConst(inserted)) {
            received += emitted.at(0).value<LibraryItemPtr>()->getDownloadedSize();
        }
        const QStringList failed = failedEntries();
        return QStringLiteral("%1 rows of %2 entries announced to the downloads, %3 bytes received, %4 filed%5%6")
            .arg(inserted.count())
            .arg(kEntries)
            .arg(received)
            .arg(archived.count())
            .arg(hub->isArchiving() ? QStringLiteral(", filing") : QString())
            .arg(failed.isEmpty() ? QString() : QStringLiteral(", failed: ") + failed.join(QStringLiteral(", ")));
    };
    auto *download = bar->findChild<QPushButton *>(QStringLiteral("batch_title_download_btn"));
    QVERIFY(download && download->isVisible());
    QVERIFY(Road::click(download));
    QVERIFY(Road::click(m_program->find<QWidget>("mid_downloadingbtn")));
    auto *downloading = window->findChild<DownloadingWd *>();
    QTRY_VERIFY(downloading->isVisible());
    // Several rows on the page, one of them part-way in at a measured speed, the rest waiting for their turn.
    const auto rowsShown = [&] {
        int rows = 0;
        bool partWay = false;
        for (const QList<QVariant> &emitted : qAsConst(inserted)) {
            if (QWidget *row = downloading->rowOf(emitted.at(0).value<LibraryItemPtr>()->fileId)) {
                ++rows;
                const QProgressBar *progress = row->findChild<QProgressBar *>();
                const QLabel *speed = row->findChild<QLabel *>(QStringLiteral("downloadingSpeedLabel"));
                partWay = partWay
                    || (progress && progress->value() > 0 && progress->value() < 100 && speed && speed->isVisible()
                        && !speed->text().startsWith(QLatin1String("0B")));
            }
        }
        return rows >= 3 && partWay;
    };
    QTRY_VERIFY_WHILE_MOVING(rowsShown() || !failedEntries().isEmpty(), batchState(), kStallMs, kStepCapMs);
    QVERIFY2(failedEntries().isEmpty(), qPrintable(batchState()));
    QVERIFY(archived.count() < kEntries);
    Road::screenshot(window, QStringLiteral("playlist-4-downloading"));
    m_paced = false;

    // 5. Every entry arrives once, as a whole clip, in the playlist's own folder under the save location, and the
    // finished-downloads page lists them all.
    QTRY_VERIFY_WHILE_MOVING((archived.count() >= kEntries && !hub->isArchiving()) || !failedEntries().isEmpty(),
        batchState(),
        kStallMs,
        kBatchCapMs);
    QVERIFY2(failedEntries().isEmpty(), qPrintable(batchState()));
    QCOMPARE(archived.count(), kEntries);
    const QString listFolder = StoragePath::Instance()->path(false) + QStringLiteral("playlist/Long list/");
    QSet<QString> sources;
    QSet<QString> paths;
    for (const QList<QVariant> &emitted : qAsConst(archived)) {
        const LibraryItemPtr item = emitted.at(0).value<LibraryItemPtr>();
        QVERIFY(item);
        QVERIFY2(!(item->getProgressState() & PROGRESS_FAILED), qPrintable(item->getDownloadErrorString()));
        QCOMPARE(item->medialocation, int(FILE_VIDEO));
        QVERIFY2(item->path.startsWith(listFolder), qPrintable(item->path));
        QVERIFY(QFileInfo(item->path).size() > 0);
        sources << item->sourceUrl;
        paths << item->path;
    }
    QCOMPARE(sources.size(), kEntries);
    QCOMPARE(paths.size(), kEntries);
    QCOMPARE(QDir(listFolder).entryList(QDir::Files).size(), kEntries);
    const QStringList files = paths.values();
    for (const QString &path : {files.first(), files.last()}) {
        QVERIFY2(MediaFixtureSite::probeDuration(path) > MediaFixtureSite::kClipSeconds - 0.5, qPrintable(path));
    }

    QVERIFY(Road::click(m_program->find<QWidget>("mid_downloadedbtn")));
    auto *downloaded = window->findChild<DownloadedMainWd *>();
    QTRY_VERIFY(downloaded->isVisible());
    QTRY_COMPARE(downloaded->allTab()->count(), kEntries);
    // The list holds a window of rows: turned up at its top, the wheel brings the newer arrivals' rows, one a turn,
    // up to the newest.
    DownloadBaseListWidget *view = downloaded->allTab()->mainView();
    const int newest = archived.last().at(0).value<LibraryItemPtr>()->fileId;
    for (int turn = 0; turn < 2 * kEntries && !downloaded->allTab()->rowOf(newest); ++turn) {
        QWheelEvent wheel(QPointF(view->viewport()->rect().center()),
            QPointF(view->viewport()->mapToGlobal(view->viewport()->rect().center())),
            QPoint(),
            QPoint(0, 120),
            Qt::NoButton,
            Qt::NoModifier,
            Qt::NoScrollPhase,
            false);
        QApplication::sendEvent(view->viewport(), &wheel);
    }
    QVERIFY(downloaded->allTab()->rowOf(newest));
    QTRY_COMPARE(view->verticalScrollBar()->value(), view->verticalScrollBar()->minimum());
    Road::screenshot(window, QStringLiteral("playlist-5-downloaded"));

    QVERIFY(m_program->quit());
}

QTEST_MAIN(TestPlaylistBatch)
#include "TestPlaylistBatch.moc"
