// The finished-downloads page over the real database and download hub: the library read at start split into the
// All, Music, Video and Image tabs with their counts; a download finished over loopback joining All and its kind's
// tab at once; the row windows sliding; title search; deleting one, several and all records with their files;
// opening files and folders; new marks kept in step between the tabs; the sweep of records whose files vanished;
// and the configured text link.

#include "config/AppUrl.h"
#include "config/EditionSettings.h"
#include "config/InitSkin.h"
#include "config/StoragePath.h"
#include "data/Config.h"
#include "data/Database.h"
#include "dialogs/AutoCloseFailedBox.h"
#include "dialogs/AutoCloseMessageBox.h"
#include "dialogs/DeleteMessageBox.h"
#include "dialogs/DialogRunner.h"
#include "engine/Brelvox.h"
#include "engine/DataManage.h"
#include "library/DownloadedMainWd.h"
#include "library/DownloadedMenu.h"
#include "library/DownloadedOperateWd.h"
#include "library/DownloadedWd.h"
#include "library/ImageWd.h"
#include "library/MusicWd.h"
#include "library/NoFilesYet.h"
#include "library/RowPictureFetcher.h"
#include "library/VideoWd.h"
#include "player/Playlist.h"
#include "support/BrelvoxCallLog.h"
#include "support/MediaFixtureSite.h"
#include "support/OpenedUrls.h"
#include "support/Prerequisites.h"
#include "support/RefusingPort.h"
#include "support/Screenshots.h"
#include "support/TestAppObjects.h"
#include "support/TestEnvironment.h"
#include "widgets/DownloadBaseListWidget.h"
#include "widgets/ImageButton.h"
#include "widgets/StdLabel.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QMutex>
#include <QPointer>
#include <QPushButton>
#include <QSet>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTest>
#include <QTextDocument>
#include <QThread>
#include <QTimer>

#include <memory>

using TestSupport::BrelvoxCallLog;

namespace
{
constexpr int kTransferTimeoutMs = 60000;

QString plainText(const QLabel *label)
{
    QTextDocument document;
    document.setHtml(label->text());
    return document.toPlainText();
}
} // namespace

class TestDownloadedMainWd : public QObject
{
    Q_OBJECT

public:
    static void initMain() { TestSupport::initTestEnvironment(); }

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();
    void startupSplitAndCaptions();
    void rowWindows_data();
    void rowWindows();
    void movedRowShowsOnlyItsNewRecord();
    void movedRowShowsItsWholeTitle();
    void archivedDownloadJoinsAtOnce();
    void qualityBadgeNamesTheChoice_data();
    void qualityBadgeNamesTheChoice();
    void titleSearch();
    void deleteOneSeveralAll();
    void deleteAllCancelled();
    void removalsElsewhereRefillTheWindow();
    void rowRemovedWhileItsNoticeShows_data();
    void rowRemovedWhileItsNoticeShows();
    void openFoldersAndFiles();
    void newMarksKeptInStep();
    void vanishedFileSweep();
    void anchorLink();

private:
    // A finished file in the save location with its library row; returns its file id.
    // The quality is the kind's usual one unless given.
    int addFinished(
        const QString &title, int kind, const QString &format, int state = FILE_STATE_NORMAL, int quality = -1);
    // The start-up road: the hub reads the library and the page takes the records whose files exist.
    void loadPage();
    DownloadedListWd *tab(int fileType) const;

    TestSupport::MediaFixtureSite m_site;
    bool m_siteUp = false;
    QString m_siteError;
    std::unique_ptr<AppObjects> m_objects;
    std::unique_ptr<DownloadedMainWd> m_page;
    QVector<int> m_ids;
    QString m_location;
    int m_locationId = 0;
};

void TestDownloadedMainWd::initTestCase()
{
    m_siteUp = m_site.start(&m_siteError);
    m_objects = TestSupport::makeAppObjects();
    QVERIFY(InitSkin());
    QFile sheet(QStringLiteral(":/qss/vellumcrest_%1.qss").arg(EditionSettings::productKey()));
    QVERIFY(sheet.open(QIODevice::ReadOnly));
    qApp->setStyleSheet(QString::fromUtf8(sheet.readAll()));
    qputenv("BRELVOX_EXTRACTOR", "");
    BrelvoxCallLog::instance().install();
    DataManage::Instance();
    m_location = StoragePath::Instance()->path(false);
    m_locationId = StoragePath::Instance()->locationId(m_location);
    if (m_locationId <= 0) {
        m_locationId = StoragePath::Instance()->saveNewLocationAndGetId(m_location);
    }
    QVERIFY(m_locationId > 0);
}

void TestDownloadedMainWd::cleanupTestCase()
{
    m_page.reset();
    m_objects.reset();
}

void TestDownloadedMainWd::init()
{
    m_page = std::make_unique<DownloadedMainWd>();
    m_page->resize(1100, 640);
    m_page->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_page.get()));
}

void TestDownloadedMainWd::cleanup()
{
    DownloadedListWd::setFileProbe(nullptr);
    m_page.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    Database::Instance()->libraryRemoveFiles(m_ids);
    m_ids.clear();
    for (const char *folder : {"music", "video", ""}) {
        QDir dir(m_location + QLatin1String(folder));
        for (const QString &name : dir.entryList(QDir::Files)) {
            dir.remove(name);
        }
    }
    DialogRunner::clearAnswers();
}

int TestDownloadedMainWd::addFinished(const QString &title, int kind, const QString &format, int state, int quality)
{
    QString folder;
    if (kind == FILE_MUSIC) {
        folder = QStringLiteral("music/");
    } else if (kind == FILE_VIDEO || kind == FILE_SUBTITLES) {
        folder = QStringLiteral("video/");
    } else if (kind == FILE_IMAGE) {
        // Pictures were saved straight into the save folder, as the picture download does into the folder chosen.
        Config::Instance()->addPictureFolder(m_location);
    }
    const QString relative = folder + title + QLatin1Char('.') + format;
    QDir().mkpath(m_location + folder);
    QFile file(m_location + relative);
    if (!file.open(QIODevice::WriteOnly)) {
        return -1;
    }
    file.write("media");
    file.close();
    const int fileId = Database::Instance()->libraryWithSnapshotInsert(QString(),
        QString(),
        quality >= 0 ? quality : (kind == FILE_MUSIC ? 320 : (kind == FILE_VIDEO ? 720 : 0)),
        0,
        0,
        title,
        5,
        format,
        QString(),
        kind,
        m_locationId,
        relative,
        QStringLiteral("03:00"),
        QString(),
        QStringLiteral("https://site.example/watch/") + title,
        0,
        state,
        QString());
    m_ids << fileId;
    return fileId;
}

void TestDownloadedMainWd::loadPage()
{
    QVERIFY(Database::Instance()->flushLibraryQueue());
    QSignalSpy loaded(DataManage::Instance(), &DataManage::sAllLibraryData);
    DataManage::Instance()->allLibrarys();
    QVERIFY(loaded.wait(10000));
    QVector<LibraryItemPtr> existing;
    for (const LibraryItemPtr &item : loaded.first().at(0).value<QVector<LibraryItemPtr>>()) {
        if (item->fileExists()) {
            existing << item;
        }
    }
    m_page->onAllLibraryData(existing);
}

DownloadedListWd *TestDownloadedMainWd::tab(int fileType) const
{
    switch (fileType) {
    case 1:
        return m_page->musicTab();
    case 2:
        return m_page->videoTab();
    case 8:
        return m_page->imageTab();
    default:
        return m_page->allTab();
    }
}

void TestDownloadedMainWd::startupSplitAndCaptions()
{
    const auto caption = [this](int fileType) { return m_page->tabButton(fileType)->textLabel()->text(); };
    QCOMPARE(caption(0), QStringLiteral("All"));
    QCOMPARE(caption(1), QStringLiteral("Music"));
    QCOMPARE(caption(2), QStringLiteral("Video"));
    QCOMPARE(caption(8), QStringLiteral("Image"));
    // Before any load the All tab shows its empty state, the others nothing yet.
    QVERIFY(m_page->allTab()->emptyPanel()->isVisible());
    QVERIFY(m_page->musicTab()->emptyPanel()->isHidden());
    TestSupport::saveScreenshot(m_page.get(), QStringLiteral("downloaded-page-empty"));

    for (int i = 0; i < 3; ++i) {
        addFinished(QStringLiteral("Song %1").arg(i), FILE_MUSIC, QStringLiteral("mp3"));
    }
    for (int i = 0; i < 4; ++i) {
        addFinished(QStringLiteral("Clip %1").arg(i), FILE_VIDEO, QStringLiteral("mp4"));
    }
    for (int i = 0; i < 2; ++i) {
        addFinished(QStringLiteral("Photo %1").arg(i), FILE_IMAGE, QStringLiteral("jpg"));
    }
    const int subtitle = addFinished(QStringLiteral("Clip 0.en"), FILE_SUBTITLES, QStringLiteral("srt"));
    // Still downloading: belongs to the other page.
    addFinished(QStringLiteral("Partial"), FILE_DOWNLOADING_VIDEO, QStringLiteral("mp4"));
    loadPage();

    QCOMPARE(caption(0), QStringLiteral("All (10)"));
    QCOMPARE(caption(1), QStringLiteral("Music (3)"));
    QCOMPARE(caption(2), QStringLiteral("Video (4)"));
    QCOMPARE(caption(8), QStringLiteral("Image (2)"));
    // Newest first; the subtitle record only in All.
    QCOMPARE(m_page->allTab()->records().first()->fileId, subtitle);
    QVERIFY(m_page->allTab()->rowOf(subtitle));
    for (int kind : {1, 2, 8}) {
        QVERIFY(!tab(kind)->rowOf(subtitle));
        QCOMPARE(tab(kind)->rows().size(), tab(kind)->records().size());
    }
    QCOMPARE(m_page->musicTab()->records().first()->title, QStringLiteral("Song 2"));
    QCOMPARE(m_page->allTab()->rows().at(1)->findChild<QLabel *>(QStringLiteral("downloadedIndex"))->text(),
        QStringLiteral("02"));
    QVERIFY(!m_page->allTab()->emptyPanel()->isVisible());

    // Each tab with its rows, as the user switches to it.
    const QList<QPair<int, QString>> shots = {{0, QStringLiteral("downloaded-tab-all")},
        {1, QStringLiteral("downloaded-tab-music")},
        {2, QStringLiteral("downloaded-tab-video")},
        {8, QStringLiteral("downloaded-tab-image")}};
    for (const auto &shot : shots) {
        emit m_page->tabButton(shot.first)->sClicked();
        QCOMPARE(m_page->stack()->currentWidget(), tab(shot.first));
        QVERIFY(m_page->tabButton(shot.first)->isChecked());
        QCoreApplication::processEvents();
        TestSupport::saveScreenshot(m_page.get(), shot.second);
    }
}

void TestDownloadedMainWd::rowWindows_data()
{
    QTest::addColumn<int>("fileType");
    QTest::addColumn<int>("window");
    QTest::newRow("all") << 0 << 20;
    QTest::newRow("music") << 1 << 15;
    QTest::newRow("video") << 2 << 15;
    QTest::newRow("image") << 8 << 10;
}

void TestDownloadedMainWd::rowWindows()
{
    QFETCH(int, fileType);
    QFETCH(int, window);
    const int kind = fileType == 0 ? FILE_VIDEO : fileType;
    const QString format = kind == FILE_MUSIC ? QStringLiteral("mp3")
                                              : (kind == FILE_IMAGE ? QStringLiteral("jpg") : QStringLiteral("mp4"));
    const int total = window + 5;
    for (int i = 0; i < total; ++i) {
        addFinished(QStringLiteral("Item %1").arg(i, 2, 10, QLatin1Char('0')), kind, format);
    }
    loadPage();
    DownloadedListWd *list = tab(fileType);
    const QList<LibraryItemPtr> records = list->records();
    QCOMPARE(records.size(), total);
    QCOMPARE(list->rows().size(), window);
    // Scrolling to the end moves the window on by one record per notice and never past the last.
    for (int i = 0; i < 7; ++i) {
        emit list->mainView()->sScrollBarMax();
    }
    QCOMPARE(list->rows().size(), window);
    QCOMPARE(list->rows().first()->fileId(), records.at(5)->fileId);
    QCOMPARE(list->rows().last()->fileId(), records.last()->fileId);
    QCOMPARE(
        list->rows().last()->findChild<QLabel *>(QStringLiteral("downloadedIndex"))->text(), QString::number(total));
    // And back to the start.
    for (int i = 0; i < 7; ++i) {
        emit list->mainView()->sScrollBarMin();
    }
    QCOMPARE(list->rows().size(), window);
    QCOMPARE(list->rows().first()->fileId(), records.first()->fileId);

    // Deleting a row of a full window brings the next record in and keeps the window full.
    const int gone = list->rows().at(2)->fileId();
    list->rows().at(2)->onDelete();
    QCOMPARE(list->records().size(), total - 1);
    QCOMPARE(list->rows().size(), window);
    QVERIFY(!list->rowOf(gone));
    QVERIFY(!QFileInfo::exists(records.at(2)->path));
}

void TestDownloadedMainWd::movedRowShowsOnlyItsNewRecord()
{
    // Songs, clips and pictures in turn, some new, so that each row moved on by scrolling changes kind and mark.
    const int kinds[] = {FILE_MUSIC, FILE_VIDEO, FILE_IMAGE};
    const QString formats[] = {QStringLiteral("mp3"), QStringLiteral("mp4"), QStringLiteral("jpg")};
    for (int i = 0; i < 25; ++i) {
        addFinished(QStringLiteral("Item %1").arg(i, 2, 10, QLatin1Char('0')),
            kinds[i % 3],
            formats[i % 3],
            i % 2 ? FILE_STATE_NEW : FILE_STATE_NORMAL);
    }
    loadPage();
    DownloadedListWd *all = m_page->allTab();
    // The top row is still fetching its thumbnail when it is moved on.
    TestSupport::RefusingPort refusing;
    const QString thumb = refusing.url(QStringLiteral("/thumb.png")).toString();
    DownloadedOperateWd *top = all->rows().first();
    top->setSnapshot(thumb);
    const int oldCall = top->pictures()->thumbnailCallId();
    QVERIFY(oldCall != -1);
    all->rows().at(1)->onMenu(QPoint(100, 100));
    QPointer<DownloadedMenu> menu = all->rows().at(1)->menu();
    QVERIFY(menu);

    for (int i = 0; i < 5; ++i) {
        emit all->mainView()->sScrollBarMax();
    }
    // The same row widgets, moved to the end in turn and showing the five oldest records.
    QCOMPARE(all->rows().at(15), top);
    QCOMPARE(top->fileId(), all->records().at(20)->fileId);
    QTRY_VERIFY(!menu);
    QCOMPARE(top->pictures()->thumbnailCallId(), -1);
    // The old fetch's late answer draws nothing on the row.
    QImage red(160, 90, QImage::Format_RGB32);
    red.fill(Qt::red);
    QVERIFY(red.save(StoragePath::urlSnapshotPath(thumb), "PNG"));
    emit Brelvox::Instance()->sDownloadDone(oldCall, -1);
    QCoreApplication::processEvents();

    // Each moved row looks exactly like a row made for its record: rows made by a search for the same records.
    QMap<int, QImage> moved;
    for (int i = 15; i < 20; ++i) {
        DownloadedOperateWd *row = all->rows().at(i);
        row->setIndex(0);
        moved.insert(row->fileId(), row->grab().toImage());
    }
    all->searchEdit()->setText(QStringLiteral("Item 0"));
    QCOMPARE(all->rows(true).size(), 10);
    QCoreApplication::processEvents();
    int compared = 0;
    for (DownloadedOperateWd *fresh : all->rows(true)) {
        if (moved.contains(fresh->fileId())) {
            // The two views give their rows different widths; what a row draws lies at its left.
            const QImage before = moved.value(fresh->fileId());
            fresh->setIndex(0);
            QCOMPARE(fresh->grab(QRect(QPoint(0, 0), before.size())).toImage(), before);
            ++compared;
        }
    }
    QCOMPARE(compared, 5);
    QFile::remove(StoragePath::urlSnapshotPath(thumb));
}

void TestDownloadedMainWd::movedRowShowsItsWholeTitle()
{
    // Wide titles come in at the end on the rows of narrow ones, narrow ones at the start on the rows of wide ones.
    for (int i = 0; i < 25; ++i) {
        const QString stem =
            i < 5 ? QStringLiteral("WWWWWWWW") : (i >= 20 ? QStringLiteral("iii") : QStringLiteral("Found long"));
        addFinished(stem + QString::number(i), FILE_VIDEO, QStringLiteral("mp4"));
    }
    loadPage();
    DownloadedListWd *all = m_page->allTab();
    // Checked at once, without a turn of the event loop: a row made for a record is laid out as it is shown.
    QMap<int, QImage> moved;
    const auto takeMoved = [&](int from, int to) {
        for (int i = from; i < to; ++i) {
            DownloadedOperateWd *row = all->rows().at(i);
            const auto *label = row->findChild<QLabel *>(QStringLiteral("downloadedTitle"));
            const QString title = row->record()->title;
            QCOMPARE(label->text(), title);
            QVERIFY2(label->width() >= QFontMetrics(label->font()).horizontalAdvance(title) + label->indent(),
                qPrintable(title));
            row->setIndex(0);
            moved.insert(row->fileId(), row->grab().toImage());
        }
    };
    for (int i = 0; i < 5; ++i) {
        emit all->mainView()->sScrollBarMax();
    }
    takeMoved(15, 20);
    QVERIFY(!QTest::currentTestFailed());
    for (int i = 0; i < 5; ++i) {
        emit all->mainView()->sScrollBarMin();
    }
    takeMoved(0, 5);
    QVERIFY(!QTest::currentTestFailed());

    // Each looks like a row made for its record (the moved ones were taken before any turn of the event loop).
    int compared = 0;
    for (const QString &search : {QStringLiteral("WWW"), QStringLiteral("iii")}) {
        all->searchEdit()->setText(search);
        QCOMPARE(all->rows(true).size(), 5);
        // The made rows as the user sees them, in the places the view gives them.
        QCoreApplication::processEvents();
        for (DownloadedOperateWd *fresh : all->rows(true)) {
            QVERIFY(moved.contains(fresh->fileId()));
            const QImage before = moved.value(fresh->fileId());
            fresh->setIndex(0);
            QCOMPARE(fresh->grab(QRect(QPoint(0, 0), before.size())).toImage(), before);
            ++compared;
        }
    }
    QCOMPARE(compared, 10);
}

void TestDownloadedMainWd::archivedDownloadJoinsAtOnce()
{
    REQUIRE_PREREQUISITE(TestSupport::MediaFixtureSite::ffmpegAvailable(), QStringLiteral("ffmpeg and ffprobe"));
    QVERIFY2(m_siteUp, qPrintable(m_siteError));
    addFinished(QStringLiteral("Older song"), FILE_MUSIC, QStringLiteral("mp3"));
    addFinished(QStringLiteral("Older clip"), FILE_VIDEO, QStringLiteral("mp4"));
    loadPage();
    QSignalSpy archived(DataManage::Instance(), &DataManage::sArchivesLibraryItem);
    QSignalSpy inserted(DataManage::Instance(), &DataManage::sInsertLibraryItem);
    const QJsonObject request{{QStringLiteral("name"), QStringLiteral("Fresh clip")},
        {QStringLiteral("ext"), QStringLiteral("mp4")},
        {QStringLiteral("duration"), QStringLiteral("00:03")},
        {QStringLiteral("downloadUrl"), m_site.url(QStringLiteral("/watch/fresh"))},
        {QStringLiteral("downloadInfo"),
            QJsonObject{{QStringLiteral("bit"), 2},
                {QStringLiteral("video"),
                    QJsonObject{{QStringLiteral("link"), m_site.url(QStringLiteral("/media/clip.mp4"))},
                        {QStringLiteral("quality"), 720}}}}}};
    DataManage::Instance()->download(request, false);
    QCOMPARE(inserted.count(), 1);
    m_ids << inserted.first().at(0).value<LibraryItemPtr>()->fileId;
    QTRY_COMPARE_WITH_TIMEOUT(archived.count(), 1, kTransferTimeoutMs);
    const LibraryItemPtr fresh = archived.first().at(0).value<LibraryItemPtr>();
    // Already there when the signal has been handled: the new top row of All and Video, not in Music.
    QCOMPARE(m_page->allTab()->records().first(), fresh);
    QCOMPARE(m_page->allTab()->rows().first()->fileId(), fresh->fileId);
    QCOMPARE(m_page->videoTab()->rows().first()->fileId(), fresh->fileId);
    QVERIFY(!m_page->musicTab()->rowOf(fresh->fileId));
    QCOMPARE(m_page->tabButton(0)->textLabel()->text(), QStringLiteral("All (3)"));
    QCOMPARE(m_page->tabButton(2)->textLabel()->text(), QStringLiteral("Video (2)"));
    QCOMPARE(m_page->tabButton(1)->textLabel()->text(), QStringLiteral("Music (1)"));
    QCOMPARE(m_page->allTab()->rows().at(1)->findChild<QLabel *>(QStringLiteral("downloadedIndex"))->text(),
        QStringLiteral("02"));
    QVERIFY(QFileInfo::exists(fresh->path));
}

void TestDownloadedMainWd::qualityBadgeNamesTheChoice_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("quality");
    QTest::addColumn<QString>("badge");

    QTest::newRow("video in the best quality") << int(FILE_VIDEO) << 8640 << "Best";
    QTest::newRow("video of a height") << int(FILE_VIDEO) << 1080 << "1080P";
    QTest::newRow("song of a bit rate") << int(FILE_MUSIC) << 128 << "128K";
}

void TestDownloadedMainWd::qualityBadgeNamesTheChoice()
{
    QFETCH(int, kind);
    QFETCH(int, quality);
    QFETCH(QString, badge);
    const int fileId = addFinished(QStringLiteral("Kept"),
        kind,
        kind == FILE_MUSIC ? QStringLiteral("mp3") : QStringLiteral("mp4"),
        FILE_STATE_NORMAL,
        quality);
    loadPage();
    // The same in All and in the kind's own tab.
    for (DownloadedListWd *list : {tab(0), tab(kind)}) {
        DownloadedOperateWd *row = list->rowOf(fileId);
        QVERIFY(row);
        auto *shown = row->findChild<QLabel *>(QStringLiteral("downloadedQuality"));
        QVERIFY(!shown->isHidden());
        QCOMPARE(shown->text(), badge);
    }
}

void TestDownloadedMainWd::titleSearch()
{
    for (const QString &title : {QStringLiteral("Summer mix"),
             QStringLiteral("MIX of the week"),
             QStringLiteral("Remixed"),
             QStringLiteral("Quiet piano")}) {
        addFinished(title, FILE_MUSIC, QStringLiteral("mp3"));
    }
    loadPage();
    DownloadedListWd *all = m_page->allTab();
    QLineEdit *edit = all->searchEdit();
    QTest::keyClicks(edit, QStringLiteral("MIX"));
    QVERIFY(all->isSearchMode());
    QCOMPARE(all->matches().size(), 3);
    QCOMPARE(all->rows(true).size(), 3);
    QCOMPARE(m_page->tabButton(0)->textLabel()->text(), QStringLiteral("All (3)"));
    QVERIFY(all->findChild<QPushButton *>(QStringLiteral("downloaded_clearSearchBtn"))->isVisible());
    QVERIFY(!all->findChild<QWidget *>(QStringLiteral("emptyallWidget"))->isVisible());
    // The Music tab is searched on its own.
    QCOMPARE(m_page->tabButton(1)->textLabel()->text(), QStringLiteral("Music (4)"));

    // No match: the not-found text holds what was typed, shown as typed.
    edit->setText(QStringLiteral("<b>jazz</b>"));
    QVERIFY(all->notFoundLabel()->isVisible());
    QCOMPARE(plainText(all->notFoundLabel()), QStringLiteral("We couldn't find a match for \"<b>jazz</b>\""));
    QCOMPARE(m_page->tabButton(0)->textLabel()->text(), QStringLiteral("All (0)"));
    QCoreApplication::processEvents();
    TestSupport::saveScreenshot(m_page.get(), QStringLiteral("downloaded-search-not-found"));

    // Removing the last match while searching shows the not-found text.
    edit->setText(QStringLiteral("piano"));
    QCOMPARE(all->rows(true).size(), 1);
    QVERIFY(!all->notFoundLabel()->isVisible());
    DataManage::Instance()->removeLibrary(all->matches().first()->fileId);
    QVERIFY(all->notFoundLabel()->isVisible());
    QCOMPARE(plainText(all->notFoundLabel()), QStringLiteral("We couldn't find a match for \"piano\""));

    // Clearing restores the list and its count.
    all->findChild<QPushButton *>(QStringLiteral("downloaded_clearSearchBtn"))->click();
    QVERIFY(!all->isSearchMode());
    QVERIFY(edit->text().isEmpty());
    QCOMPARE(m_page->tabButton(0)->textLabel()->text(), QStringLiteral("All (3)"));
    QCOMPARE(all->rows().size(), 3);
}

void TestDownloadedMainWd::deleteOneSeveralAll()
{
    QVector<int> songs;
    for (int i = 0; i < 4; ++i) {
        songs << addFinished(QStringLiteral("Song %1").arg(i), FILE_MUSIC, QStringLiteral("mp3"));
    }
    QVector<int> clips;
    for (int i = 0; i < 3; ++i) {
        clips << addFinished(QStringLiteral("Clip %1").arg(i), FILE_VIDEO, QStringLiteral("mp4"));
    }
    // A file beside the library that no record names.
    QFile stranger(m_location + QStringLiteral("music/not-ours.mp3"));
    QVERIFY(stranger.open(QIODevice::WriteOnly));
    stranger.close();
    loadPage();
    const auto pathOf = [this](int fileId) {
        for (const LibraryItemPtr &record : m_page->allTab()->records()) {
            if (record->fileId == fileId) {
                return record->path;
            }
        }
        return QString();
    };

    // One, from its row's menu in the Music tab: gone from every tab and from disk.
    const QString first = pathOf(songs.at(0));
    DownloadedOperateWd *row = m_page->musicTab()->rowOf(songs.at(0));
    QVERIFY(row);
    row->onMenu(QPoint(100, 100));
    row->menu()->findChild<QPushButton *>(QStringLiteral("downloadedMenuDeleteBtn"))->click();
    QVERIFY(!m_page->musicTab()->rowOf(songs.at(0)));
    QVERIFY(!m_page->allTab()->rowOf(songs.at(0)));
    QVERIFY(!QFileInfo::exists(first));
    QVERIFY(!Database::Instance()->libraryGetByFileId(songs.at(0)));
    QCOMPARE(m_page->tabButton(0)->textLabel()->text(), QStringLiteral("All (6)"));

    // Several at once.
    const QString second = pathOf(songs.at(1));
    const QString third = pathOf(clips.at(0));
    DataManage::Instance()->removeLibraryItems({songs.at(1), clips.at(0)}, false);
    QVERIFY(!QFileInfo::exists(second));
    QVERIFY(!QFileInfo::exists(third));
    QCOMPARE(m_page->tabButton(0)->textLabel()->text(), QStringLiteral("All (4)"));
    QCOMPARE(m_page->tabButton(1)->textLabel()->text(), QStringLiteral("Music (2)"));
    QCOMPARE(m_page->tabButton(2)->textLabel()->text(), QStringLiteral("Video (2)"));

    // Delete all in the Video tab: asks, then only the videos go.
    QString asked;
    DialogRunner::setNextAnswer([&asked](QDialog *dialog) {
        asked = dialog->findChild<QLabel *>(QStringLiteral("title"))->text();
        dialog->findChild<QPushButton *>(QStringLiteral("deleteMsgBox_deleteBtn"))->click();
    });
    m_page->videoTab()->findChild<QPushButton *>(QStringLiteral("video_emptyallBtn"))->click();
    QCOMPARE(asked, QStringLiteral("Do you really want to delete the list?"));
    QCOMPARE(m_page->tabButton(2)->textLabel()->text(), QStringLiteral("Video (0)"));
    QCOMPARE(m_page->tabButton(1)->textLabel()->text(), QStringLiteral("Music (2)"));
    QVERIFY(!m_page->videoTab()->emptyPanel()->isHidden());
    QVERIFY(!m_page->videoTab()->findChild<QWidget *>(QStringLiteral("widget"))->isEnabled());

    // Delete all in All: everything of the library goes, nothing else.
    DialogRunner::setNextAnswer(
        [](QDialog *dialog) { dialog->findChild<QPushButton *>(QStringLiteral("deleteMsgBox_deleteBtn"))->click(); });
    m_page->allTab()->findChild<QPushButton *>(QStringLiteral("downloaded_emptyallBtn"))->click();
    QCOMPARE(m_page->allTab()->records().size(), 0);
    QCOMPARE(m_page->musicTab()->records().size(), 0);
    QVERIFY(m_page->allTab()->emptyPanel()->isVisible());
    QVERIFY(!m_page->musicTab()->emptyPanel()->isHidden());
    QVERIFY(!m_page->musicTab()->findChild<QPushButton *>(QStringLiteral("music_playallBtn"))->isEnabled());
    QVERIFY(QDir(m_location + QStringLiteral("music")).entryList(QDir::Files) == QStringList({"not-ours.mp3"}));
    QVERIFY(QDir(m_location + QStringLiteral("video")).entryList(QDir::Files).isEmpty());
    emit m_page->tabButton(1)->sClicked();
    QCoreApplication::processEvents();
    TestSupport::saveScreenshot(m_page.get(), QStringLiteral("downloaded-music-empty"));
}

void TestDownloadedMainWd::deleteAllCancelled()
{
    addFinished(QStringLiteral("Keep me"), FILE_VIDEO, QStringLiteral("mp4"));
    loadPage();
    DialogRunner::setNextAnswer([](QDialog *dialog) { dialog->reject(); });
    m_page->allTab()->findChild<QPushButton *>(QStringLiteral("downloaded_emptyallBtn"))->click();
    QCOMPARE(DialogRunner::pendingAnswers(), 0);
    QCOMPARE(m_page->allTab()->records().size(), 1);
    QVERIFY(QFileInfo::exists(m_page->allTab()->records().first()->path));
}

void TestDownloadedMainWd::removalsElsewhereRefillTheWindow()
{
    // Older songs below a full window of newer clips in All.
    QVector<int> songs;
    for (int i = 0; i < 25; ++i) {
        songs << addFinished(
            QStringLiteral("Song %1").arg(i, 2, 10, QLatin1Char('0')), FILE_MUSIC, QStringLiteral("mp3"));
    }
    for (int i = 0; i < 22; ++i) {
        addFinished(QStringLiteral("Clip %1").arg(i, 2, 10, QLatin1Char('0')), FILE_VIDEO, QStringLiteral("mp4"));
    }
    loadPage();
    DownloadedListWd *all = m_page->allTab();
    QCOMPARE(all->rows().size(), 20);
    for (DownloadedOperateWd *row : all->rows()) {
        QVERIFY(!songs.contains(row->fileId()));
    }
    // The shown rows are the first records of the list, numbered from 1, or the empty state when none are left.
    const auto windowProblem = [all](int records) {
        if (all->records().size() != records) {
            return QStringLiteral("%1 records").arg(all->records().size());
        }
        const QList<DownloadedOperateWd *> rows = all->rows();
        if (rows.size() != qMin(20, records)) {
            return QStringLiteral("%1 rows").arg(rows.size());
        }
        for (int i = 0; i < rows.size(); ++i) {
            const QString index = rows.at(i)->findChild<QLabel *>(QStringLiteral("downloadedIndex"))->text();
            if (rows.at(i)->fileId() != all->records().at(i)->fileId || index.toInt() != i + 1) {
                return QStringLiteral("row %1 shows %2").arg(i).arg(index);
            }
        }
        if (all->emptyPanel()->isVisible() != (records == 0)) {
            return QStringLiteral("empty state shown: %1").arg(all->emptyPanel()->isVisible());
        }
        return QString();
    };

    // Delete All in the Video tab takes every row of All; the songs take their places at once.
    DialogRunner::setNextAnswer(
        [](QDialog *dialog) { dialog->findChild<QPushButton *>(QStringLiteral("deleteMsgBox_deleteBtn"))->click(); });
    m_page->videoTab()->findChild<QPushButton *>(QStringLiteral("video_emptyallBtn"))->click();
    QCOMPARE(m_page->tabButton(0)->textLabel()->text(), QStringLiteral("All (25)"));
    QString problem = windowProblem(25);
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
    QCoreApplication::processEvents();
    TestSupport::saveScreenshot(m_page.get(), QStringLiteral("downloaded-all-after-video-delete-all"));

    // Removals one by one while All shows a search: the list under the search keeps its window for when the search
    // is cleared.
    all->searchEdit()->setText(QStringLiteral("Song 0"));
    QCOMPARE(all->rows(true).size(), 10);
    for (int i = 24; i >= 20; --i) {
        DataManage::Instance()->removeLibrary(songs.at(i));
    }
    // Several at once, some of them matches.
    DataManage::Instance()->removeLibraryItems({songs.at(19), songs.at(18), songs.at(0), songs.at(1)}, false);
    QCOMPARE(all->rows(true).size(), 8);
    all->findChild<QPushButton *>(QStringLiteral("downloaded_clearSearchBtn"))->click();
    problem = windowProblem(16);
    QVERIFY2(problem.isEmpty(), qPrintable(problem));

    // Down to a few, then none: the empty state.
    QVector<int> rest;
    for (const LibraryItemPtr &record : all->records().mid(3)) {
        rest << record->fileId;
    }
    DataManage::Instance()->removeLibraryItems(rest, false);
    problem = windowProblem(3);
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
    for (const LibraryItemPtr &record : all->records()) {
        DataManage::Instance()->removeLibrary(record->fileId);
    }
    problem = windowProblem(0);
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
}

void TestDownloadedMainWd::rowRemovedWhileItsNoticeShows_data()
{
    QTest::addColumn<QString>("trigger");
    QTest::newRow("double click, file gone") << QStringLiteral("double click");
    QTest::newRow("menu Play, file gone") << QStringLiteral("downloadedMenuPlayBtn");
    QTest::newRow("menu Add to Playlist, already queued") << QStringLiteral("downloadedMenuAddPlaylistBtn");
}

void TestDownloadedMainWd::rowRemovedWhileItsNoticeShows()
{
    QFETCH(QString, trigger);
    for (int i = 0; i < 25; ++i) {
        addFinished(QStringLiteral("Song %1").arg(i, 2, 10, QLatin1Char('0')), FILE_MUSIC, QStringLiteral("mp3"));
    }
    loadPage();
    DownloadedListWd *all = m_page->allTab();
    const LibraryItemPtr target = all->records().at(2);
    QPointer<DownloadedOperateWd> row = all->rowOf(target->fileId);
    QVERIFY(row);
    const bool queued = trigger == QLatin1String("downloadedMenuAddPlaylistBtn");
    if (queued) {
        QVERIFY(Playlist::Instance()->addMusic(target->fileId, 1));
    } else {
        QVERIFY(QFile::remove(target->path));
    }
    // The record leaves the library as soon as the event loop runs: by the sweep when its file is gone, else by a
    // delete elsewhere.
    QTimer::singleShot(0, m_page.get(), [this, queued, target] {
        if (queued) {
            DataManage::Instance()->removeLibrary(target->fileId);
        } else {
            m_page->CheckInvalidFiles();
        }
    });

    QPointer<DownloadedMenu> menu;
    if (trigger == QLatin1String("double click")) {
        QTest::mouseDClick(row, Qt::LeftButton, Qt::NoModifier, QPoint(300, 20));
    } else {
        row->onMenu(QPoint(100, 100));
        menu = row->menu();
        QVERIFY(menu);
        menu->findChild<QPushButton *>(trigger)->click();
    }
    // The notice is up and the click has returned: nothing waited for the notice to close.
    QDialog *notice = queued ? static_cast<QDialog *>(all->findChild<AutoCloseMessageBox *>())
                             : static_cast<QDialog *>(all->findChild<AutoCloseFailedBox *>());
    QVERIFY(notice);
    QVERIFY(notice->isVisible());
    QVERIFY(!notice->isModal());
    if (QTest::currentDataTag() == QLatin1String("double click, file gone")) {
        TestSupport::saveScreenshot(notice, QStringLiteral("downloaded-row-file-gone-notice"));
    }

    // Then the record goes; its row and menu with it, and the window stays full.
    QTRY_VERIFY(!all->rowOf(target->fileId));
    QTRY_VERIFY(!row);
    QVERIFY(!menu);
    QCOMPARE(all->records().size(), 24);
    QCOMPARE(all->rows().size(), 20);
    QVERIFY(!Database::Instance()->libraryGetByFileId(target->fileId));
}

void TestDownloadedMainWd::openFoldersAndFiles()
{
    // Names with characters that mean something in a URL.
    const int clip = addFinished(QStringLiteral("Part #1 100% done?"), FILE_VIDEO, QStringLiteral("mp4"));
    const int song = addFinished(QStringLiteral("Tune"), FILE_MUSIC, QStringLiteral("mp3"));
    const int odd = addFinished(QStringLiteral("Launcher"), FILE_VIDEO, QStringLiteral("desktop"));
    loadPage();
    TestSupport::OpenedUrls opened({QStringLiteral("file")});
    QSignalSpy current(Playlist::Instance(), &Playlist::sCurrentMediaChanged);

    const LibraryItemPtr clipRecord = m_page->videoTab()->records().last();
    QCOMPARE(clipRecord->fileId, clip);
    m_page->videoTab()->onPlayItem(clip);
    QCOMPARE(opened.opened.size(), 1);
    QCOMPARE(opened.opened.last().toLocalFile(), clipRecord->path);
    // A file whose name the desktop would not treat as media is shown in its folder, never run.
    m_page->allTab()->onPlayItem(odd);
    QCOMPARE(opened.opened.size(), 2);
    QCOMPARE(opened.opened.last().toLocalFile(), m_location + QStringLiteral("video"));
    // Music goes to the player.
    m_page->musicTab()->onPlayItem(song);
    QCOMPARE(opened.opened.size(), 2);
    QCOMPARE(current.count(), 1);
    QCOMPARE(current.first().at(0).toInt(), song);

    m_page->allTab()->onOpenFileLocation(clip);
    QCOMPARE(opened.opened.last().toLocalFile(), m_location + QStringLiteral("video"));

    const QList<QPair<DownloadedListWd *, QString>> folders = {{m_page->allTab(), QString()},
        {m_page->musicTab(), QStringLiteral("music")},
        {m_page->videoTab(), QStringLiteral("video")},
        {m_page->imageTab(), QString()}};
    for (const auto &folder : folders) {
        folder.first->onOpenfolderClicked();
        QCOMPARE(QDir::cleanPath(opened.opened.last().toLocalFile()), QDir::cleanPath(m_location + folder.second));
    }
}

void TestDownloadedMainWd::newMarksKeptInStep()
{
    const int song = addFinished(QStringLiteral("New song"), FILE_MUSIC, QStringLiteral("mp3"), FILE_STATE_NEW);
    const int clip = addFinished(QStringLiteral("New clip"), FILE_VIDEO, QStringLiteral("mp4"), FILE_STATE_NEW);
    loadPage();
    QVERIFY(m_page->allTab()->rowOf(song)->isNewShown());
    QVERIFY(m_page->musicTab()->rowOf(song)->isNewShown());
    QVERIFY(m_page->videoTab()->rowOf(clip)->isNewShown());

    // A click in All clears the mark in the kind's tab and in the database.
    QTest::mouseClick(m_page->allTab()->rowOf(song), Qt::LeftButton, Qt::NoModifier, QPoint(300, 20));
    QVERIFY(!m_page->allTab()->rowOf(song)->isNewShown());
    QVERIFY(!m_page->musicTab()->rowOf(song)->isNewShown());
    QVERIFY(m_page->videoTab()->rowOf(clip)->isNewShown());
    QCOMPARE(Database::Instance()->libraryGetByFileId(song)->state, int(FILE_STATE_NORMAL));

    // A click in the Video tab clears it in All.
    emit m_page->tabButton(2)->sClicked();
    QTest::mouseClick(m_page->videoTab()->rowOf(clip), Qt::LeftButton, Qt::NoModifier, QPoint(300, 20));
    QVERIFY(!m_page->allTab()->rowOf(clip)->isNewShown());
    QCOMPARE(Database::Instance()->libraryGetByFileId(clip)->state, int(FILE_STATE_NORMAL));
}

void TestDownloadedMainWd::vanishedFileSweep()
{
    QVector<int> gone;
    for (int i = 0; i < 3; ++i) {
        gone << addFinished(QStringLiteral("Gone %1").arg(i), FILE_VIDEO, QStringLiteral("mp4"));
    }
    const int photo = addFinished(QStringLiteral("Gone photo"), FILE_IMAGE, QStringLiteral("jpg"));
    const int kept = addFinished(QStringLiteral("Kept"), FILE_VIDEO, QStringLiteral("mp4"));
    const int partial = addFinished(QStringLiteral("Partial"), FILE_DOWNLOADING_VIDEO, QStringLiteral("mp4"));
    loadPage();
    // A record on a drive that is not plugged in: its save location is missing as a whole.
    const int unplugged = 990001;
    auto away = LibraryItemPtr::create();
    away->fileId = unplugged;
    away->medialocation = FILE_VIDEO;
    away->relativepath = QStringLiteral("video/Away.mp4");
    away->path = QStringLiteral("/media/not-plugged-in/Korvane/video/Away.mp4");
    emit DataManage::Instance()->sArchivesLibraryItem(away);
    QCOMPARE(m_page->allTab()->records().size(), 6);

    for (const LibraryItemPtr &record : m_page->allTab()->records()) {
        if (gone.contains(record->fileId) || record->fileId == photo) {
            QVERIFY(QFile::remove(record->path));
        }
    }
    // Every file is looked for off the GUI thread (a large library on a slow or network disk would hold the window
    // for as long as the look-ups take), and the records go one a turn of the event loop once the answer is in.
    struct Probed {
        QMutex lock;
        QSet<QThread *> threads;
        int paths = 0;
    };
    const auto probed = std::make_shared<Probed>();
    DownloadedListWd::setFileProbe([probed](const QString &path) {
        QMutexLocker locker(&probed->lock);
        probed->threads << QThread::currentThread();
        ++probed->paths;
        return QFileInfo::exists(path);
    });
    QSignalSpy removed(DataManage::Instance(), &DataManage::sRemoveLibraryItem);
    m_page->CheckInvalidFiles();
    QCOMPARE(removed.count(), 0);
    QVERIFY(m_page->allTab()->isSweeping());
    // A second check asked for meanwhile finds nothing more to remove.
    m_page->CheckInvalidFiles();
    QTRY_COMPARE(removed.count(), 4);
    QTRY_VERIFY(!m_page->allTab()->isSweeping());
    {
        QMutexLocker locker(&probed->lock);
        QVERIFY(probed->paths >= 6);
        QVERIFY(!probed->threads.contains(QThread::currentThread()));
    }
    QCOMPARE(removed.count(), 4);
    QCOMPARE(m_page->allTab()->records().size(), 2);
    QVERIFY(m_page->allTab()->rowOf(kept));
    QVERIFY(m_page->allTab()->rowOf(unplugged));
    QCOMPARE(m_page->videoTab()->records().size(), 2);
    QCOMPARE(m_page->imageTab()->records().size(), 0);
    for (int fileId : gone) {
        QVERIFY(!Database::Instance()->libraryGetByFileId(fileId));
    }
    QVERIFY(Database::Instance()->libraryGetByFileId(kept));
    // The unfinished download's record is no business of the sweep.
    QVERIFY(Database::Instance()->libraryGetByFileId(partial));
}

void TestDownloadedMainWd::anchorLink()
{
    const QJsonObject table = urlInfo;
    QJsonObject target;
    target.insert(QStringLiteral("downloaded"),
        QJsonObject{{QStringLiteral("open"), 0},
            {QStringLiteral("all_word"), QJsonObject{{QStringLiteral("en"), QStringLiteral("Try <i>it</i>")}}},
            {QStringLiteral("url"), QStringLiteral("https://offer.example/page")}});
    QJsonObject changed = table;
    changed.insert(QStringLiteral("target"), target);
    urlInfo = changed;
    {
        DownloadedMainWd closed;
        QVERIFY(closed.anchorLink()->isHidden());
    }
    target.insert(QStringLiteral("downloaded"),
        QJsonObject{{QStringLiteral("open"), 1},
            {QStringLiteral("all_word"), QJsonObject{{QStringLiteral("en"), QStringLiteral("Try <i>it</i>")}}},
            {QStringLiteral("url"), QStringLiteral("https://offer.example/page")}});
    changed.insert(QStringLiteral("target"), target);
    urlInfo = changed;
    auto page = std::make_unique<DownloadedMainWd>();
    urlInfo = table;
    page->resize(1100, 640);
    page->show();
    QVERIFY(QTest::qWaitForWindowExposed(page.get()));
    StdLabel *link = page->anchorLink();
    QVERIFY(!link->isHidden());
    QVERIFY(!link->openExternalLinks());
    QCOMPARE(plainText(link), QStringLiteral("Try <i>it</i>"));
    QCOMPARE(link->pos(), QPoint(DownloadedMainWd::kAnchorX, DownloadedMainWd::kAnchorY));

    TestSupport::OpenedUrls opened({QStringLiteral("https"), QStringLiteral("file")});
    emit link->linkActivated(QStringLiteral("file:///etc/passwd"));
    emit link->linkActivated(QStringLiteral("javascript:alert(1)"));
    QCOMPARE(opened.opened.size(), 0);
    emit link->linkActivated(QStringLiteral("https://offer.example/page"));
    QCOMPARE(opened.opened.size(), 1);

    // On the Music tab the link moves beside its open-folder button a moment later; back to its place elsewhere.
    emit page->tabButton(1)->sClicked();
    const int x = page->musicTab()->getPositionAd().x();
    QTRY_COMPARE(link->pos(), QPoint(page->musicTab()->getPositionAd().x(), DownloadedMainWd::kMusicAnchorY));
    QVERIFY(x > 0);
    emit page->tabButton(2)->sClicked();
    QCOMPARE(link->pos(), QPoint(DownloadedMainWd::kAnchorX, DownloadedMainWd::kAnchorY));
}

QTEST_MAIN(TestDownloadedMainWd)
#include "TestDownloadedMainWd.moc"
