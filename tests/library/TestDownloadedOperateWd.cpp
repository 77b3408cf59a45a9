// The finished-download row and its menu: what the row shows for a record, the missing-file notice in place of an
// action, the menu's entries by kind, its placement near the screen's edges, the selection look it sets and takes
// back, picture fetches restarted only for the statuses that call for it and only a few times, image thumbnails
// decoded at their small size, and the sibling-product pages.

#include "common/TextFormat.h"
#include "config/AppUrl.h"
#include "config/EditionSettings.h"
#include "config/InitSkin.h"
#include "config/LinkTranslatorManage.h"
#include "config/StoragePath.h"
#include "data/Database.h"
#include "dialogs/AutoCloseFailedBox.h"
#include "dialogs/DialogRunner.h"
#include "engine/Brelvox.h"
#include "engine/DataManage.h"
#include "library/DownloadedMenu.h"
#include "library/DownloadedOperateWd.h"
#include "library/RowPictureFetcher.h"
#include "player/Playlist.h"
#include "support/BrelvoxCallLog.h"
#include "support/HttpTestServer.h"
#include "support/OpenedUrls.h"
#include "support/Screenshots.h"
#include "support/TestAppObjects.h"
#include "support/TestEnvironment.h"

#include <QApplication>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using TestSupport::BrelvoxCallLog;

// Qt Test fixture for the finished-download row. The app objects, the HTTP server, the style sheet
// and the engine call log are set up once for the whole run. Each slot gets a freshly shown 1000 ×
// 400 list, made in init and dropped in cleanup, so the rows and menus of one test never reach the
// next.
class TestDownloadedOperateWd : public QObject
{
    Q_OBJECT

public:
    // Qt Test calls initMain before QTEST_MAIN builds the QApplication, so the test environment is
    // in place before any Qt object exists.
    static void initMain() { TestSupport::initTestEnvironment(); }

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();
    void indexText_data();
    void indexText();
    void badgesAndFormat();
    void qualityBadgeFollowsALanguageSwitch();
    void missingFileShowsNoticeInsteadOfActing();
    void menuEntriesByKind_data();
    void menuEntriesByKind();
    void menuPlacement_data();
    void menuPlacement();
    void menuSelectionLookIsSetOnceAndTakenBack();
    void pictureFetchRestarts();
    void cachedPicturesStartNothing();
    void imageThumbnailDecodedSmall();
    void siblingPages();
    void addToPlaylistOnlyOnce();
    void menuChoiceThatRemovesTheRow();

private:
    // Builds a record whose path points into the temporary directory; the file itself is never
    // created.
    LibraryItemPtr record(const QString &name, int kind, const QString &format);
    // Places a row for the record in the current list and returns it; the list owns both the row
    // and its item.
    DownloadedOperateWd *makeRow(const LibraryItemPtr &record);

    // Kept for the whole run and released in cleanupTestCase after the list.
    std::unique_ptr<AppObjects> m_objects;
    // Serves a route that never answers, so a picture fetch against it stays pending.
    TestSupport::HttpTestServer m_server;
    // Holds the records' file paths; tests create a file there only when they need it to exist.
    QTemporaryDir m_files;
    // Rebuilt in init; resetting it deletes every row placed in it, along with their children.
    std::unique_ptr<QListWidget> m_list;
};

void TestDownloadedOperateWd::initTestCase()
{
    // A response that never comes keeps the fetch in flight, so the row's retry timer stays active
    // and retries are driven only by the signals the test emits.
    TestSupport::HttpResponse stall;
    stall.neverReply = true;
    m_server.route(QStringLiteral("/stall.png"), stall);
    QVERIFY(m_server.start());
    m_objects = TestSupport::makeAppObjects();
    QVERIFY(InitSkin());
    // The style sheet is picked by the edition's product key and applied app-wide, so the rows get
    // their real styles.
    QFile sheet(QStringLiteral(":/qss/vellumcrest_%1.qss").arg(EditionSettings::productKey()));
    QVERIFY(sheet.open(QIODevice::ReadOnly));
    qApp->setStyleSheet(QString::fromUtf8(sheet.readAll()));
    qputenv("BRELVOX_EXTRACTOR", "");
    // Records engine calls by name so tests can count downloadFile requests. init clears the log
    // before each test.
    BrelvoxCallLog::instance().install();
    DataManage::Instance();
}

void TestDownloadedOperateWd::cleanupTestCase()
{
    // The list goes first, so its rows are destroyed while the app objects still exist.
    m_list.reset();
    m_objects.reset();
}

void TestDownloadedOperateWd::init()
{
    // Counts start at zero in every test; pictureFetchRestarts expects exactly one downloadFile
    // after its single setSnapshot.
    BrelvoxCallLog::instance().clear();
    m_list = std::make_unique<QListWidget>();
    m_list->resize(1000, 400);
    m_list->show();
    // Waiting for exposure gives a real shown window, so the visibility checks and menus later in
    // a test act on mapped widgets.
    QVERIFY(QTest::qWaitForWindowExposed(m_list.get()));
}

void TestDownloadedOperateWd::cleanup()
{
    m_list.reset();
    // Drops any queued dialog answers so none carry into the next test.
    DialogRunner::clearAnswers();
}

LibraryItemPtr TestDownloadedOperateWd::record(const QString &name, int kind, const QString &format)
{
    auto item = LibraryItemPtr::create();
    item->title = name;
    item->medialocation = kind;
    item->format = format;
    item->path = m_files.filePath(name + QLatin1Char('.') + format);
    // The id grows with the list's row count, so records are distinct as long as each becomes a
    // row before the next record is made: the first is 7000, the second 7001.
    item->fileId = 7000 + m_list->count();
    // Every record starts in the new state; badgesAndFormat switches the new mark explicitly.
    item->state = FILE_STATE_NEW;
    return item;
}

DownloadedOperateWd *TestDownloadedOperateWd::makeRow(const LibraryItemPtr &item)
{
    // The list item takes ownership through its list argument; a height of 100 gives the row room
    // for its labels.
    auto *listItem = new QListWidgetItem(m_list.get());
    listItem->setSizeHint(QSize(0, 100));
    auto *row = new DownloadedOperateWd(item->fileId, listItem, m_list.get());
    // The setters copy the record's own fields, so the row shows what the record holds; tests may
    // later override single fields, as menuEntriesByKind does with the kind.
    row->setLibraryItemPtr(item);
    row->setFileType(item->medialocation);
    row->setFormat(item->format);
    row->setTitle(item->title);
    // Puts the row into the item; from here the list lays out and shows it.
    m_list->setItemWidget(listItem, row);
    return row;
}

void TestDownloadedOperateWd::indexText_data()
{
    // Positions are zero-based and the label is one-based, padded to two digits: 0 gives "01", 8
    // gives "09", 9 gives "10", and 99 gives "100" once a third digit is needed.
    QTest::addColumn<int>("position");
    QTest::addColumn<QString>("shown");
    QTest::newRow("first") << 0 << QStringLiteral("01");
    QTest::newRow("ninth") << 8 << QStringLiteral("09");
    QTest::newRow("tenth") << 9 << QStringLiteral("10");
    QTest::newRow("hundredth") << 99 << QStringLiteral("100");
}

void TestDownloadedOperateWd::indexText()
{
    QFETCH(int, position);
    QFETCH(QString, shown);
    DownloadedOperateWd *row = makeRow(record(QStringLiteral("Song"), FILE_MUSIC, QStringLiteral("mp3")));
    row->setIndex(position);
    // Labels are found by object name, so renaming one in the row breaks these lookups.
    QCOMPARE(row->findChild<QLabel *>(QStringLiteral("downloadedIndex"))->text(), shown);
}

void TestDownloadedOperateWd::qualityBadgeFollowsALanguageSwitch()
{
    // Only the best-quality badge is translated text; a numeric height plus its suffix, 720 and
    // "P" giving "720P", reads the same in every language.
    DownloadedOperateWd *best = makeRow(record(QStringLiteral("Best clip"), FILE_VIDEO, QStringLiteral("mp4")));
    DownloadedOperateWd *tall = makeRow(record(QStringLiteral("Tall clip"), FILE_VIDEO, QStringLiteral("mp4")));
    best->setQuality(LibraryItem::qualityText(LibraryItem::kBestQuality, QStringLiteral("P")));
    tall->setQuality(LibraryItem::qualityText(720, QStringLiteral("P")));
    const auto badges = [&] {
        return QStringList{best->findChild<QLabel *>(QStringLiteral("downloadedQuality"))->text(),
            tall->findChild<QLabel *>(QStringLiteral("downloadedQuality"))->text()};
    };
    QCOMPARE(badges(), QStringList({QStringLiteral("Best"), QStringLiteral("720P")}));
    LinkTranslatorManage::Instance()->changeLanguage(QStringLiteral("de"));
    // A failing QCOMPARE returns from the slot; the guard then still switches back to English, so
    // later tests compare English strings.
    const auto back = qScopeGuard([] { LinkTranslatorManage::Instance()->changeLanguage(QStringLiteral("en")); });
    QCOMPARE(badges(), QStringList({QStringLiteral("Beste"), QStringLiteral("720P")}));
    // The explicit switch back checks that the badge is translated again live; the guard's later
    // switch repeats it harmlessly.
    LinkTranslatorManage::Instance()->changeLanguage(QStringLiteral("en"));
    QCOMPARE(badges(), QStringList({QStringLiteral("Best"), QStringLiteral("720P")}));
}

void TestDownloadedOperateWd::badgesAndFormat()
{
    DownloadedOperateWd *song = makeRow(record(QStringLiteral("Song"), FILE_MUSIC, QStringLiteral("mp3")));
    auto *duration = song->findChild<QLabel *>(QStringLiteral("downloadedDuration"));
    // An empty duration and a zero "00:00" both hide the label rather than show it.
    for (const QString &hidden : {QString(), QStringLiteral("00:00")}) {
        song->setDuration(hidden);
        QVERIFY(duration->isHidden());
    }
    song->setDuration(QStringLiteral("03:05"));
    QVERIFY(!duration->isHidden());
    QCOMPARE(duration->text(), QStringLiteral("03:05"));
    // The format label shows the record's format upper-cased, so "mp3" becomes "MP3".
    QCOMPARE(song->findChild<QLabel *>(QStringLiteral("downloadedFormatLabel"))->text(), QStringLiteral("MP3"));
    QVERIFY(song->findChild<QLabel *>(QStringLiteral("downloadedFormatIcon"))
                ->styleSheet()
                .contains(QLatin1String("audio.png")));
    // The quality badge's blue comes from the style sheet set on the label.
    QVERIFY(song->findChild<QLabel *>(QStringLiteral("downloadedQuality"))
                ->styleSheet()
                .contains(QLatin1String("rgba(55, 157, 241, 1)")));

    // A jpg photo gets the image icon.
    DownloadedOperateWd *photo = makeRow(record(QStringLiteral("Photo"), FILE_IMAGE, QStringLiteral("jpg")));
    QVERIFY(photo->findChild<QLabel *>(QStringLiteral("downloadedFormatIcon"))
                ->styleSheet()
                .contains(QLatin1String("image.png")));
    DownloadedOperateWd *png = makeRow(record(QStringLiteral("Png"), FILE_IMAGE, QStringLiteral("png")));
    QVERIFY(png->findChild<QLabel *>(QStringLiteral("downloadedFormatIcon"))
                ->styleSheet()
                .contains(QLatin1String("video.png")));

    // New mark: blue index, then the grey rule again.
    song->setIsNew(true);
    // isNewShown reports the mark as the row draws it, and must follow both switches.
    QVERIFY(song->isNewShown());
    song->setIsNew(false);
    QVERIFY(!song->isNewShown());

    // A title longer than the room is elided; the whole title stays in the tooltip.
    const QString longTitle = QString(QStringLiteral("A very long title ")).repeated(20);
    // Both badges are shown before the title is set, so elision is checked with them present in
    // the row.
    song->showQuality(true);
    song->showCC(true);
    song->setTitle(longTitle);
    auto *title = song->findChild<QLabel *>(QStringLiteral("downloadedTitle"));
    // The repeated text is 360 characters; the shown text must come out shorter.
    QVERIFY(title->text().size() < longTitle.size());
    QVERIFY(title->toolTip().contains(QLatin1String("A very long title")));
    // Plain text keeps any markup in a title from being rendered.
    QCOMPARE(title->textFormat(), Qt::PlainText);
}

void TestDownloadedOperateWd::missingFileShowsNoticeInsteadOfActing()
{
    // The record's path was never written, so the file is missing.
    const LibraryItemPtr gone = record(QStringLiteral("Gone"), FILE_VIDEO, QStringLiteral("mp4"));
    DownloadedOperateWd *row = makeRow(gone);
    QSignalSpy play(row, &DownloadedOperateWd::sPlayItem);
    QSignalSpy folder(row, &DownloadedOperateWd::sOpenFileLocation);
    // Each click shows the notice over the view, which closes by itself; the click does not wait for it.
    row->onPlayBtnClicked();
    row->onFileLocation();
    // The notices are looked up as descendants of the list, which is where they must be placed to
    // appear over the view.
    const QList<AutoCloseFailedBox *> notices = m_list->findChildren<AutoCloseFailedBox *>();
    // One notice per click: play and file location each show their own.
    QCOMPARE(notices.size(), 2);
    for (AutoCloseFailedBox *notice : notices) {
        QCOMPARE(notice->textLabel()->text(), QStringLiteral("File does not exist"));
        QVERIFY(notice->isVisible());
        // Non-modal, so the user can keep working while a notice closes by itself.
        QVERIFY(!notice->isModal());
    }
    QCOMPARE(play.count(), 0);
    QCOMPARE(folder.count(), 0);

    // Once the file is there, the same clicks act.
    QFile file(gone->path);
    // An empty file is enough; the row only checks that the file exists.
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.close();
    row->onPlayBtnClicked();
    row->onFileLocation();
    QCOMPARE(play.count(), 1);
    QCOMPARE(folder.count(), 1);
    // Acting on the file also makes this row's item the list's current item.
    QCOMPARE(m_list->currentItem(), row->listItem());
}

void TestDownloadedOperateWd::menuEntriesByKind_data()
{
    // Kind 0 is the video tab's value and must behave like video: play is offered, adding to the
    // playlist is not. Only music offers the playlist, and images offer no play.
    QTest::addColumn<int>("kind");
    QTest::addColumn<bool>("play");
    QTest::addColumn<bool>("addToPlaylist");
    QTest::newRow("video tab (kind 0)") << 0 << true << false;
    QTest::newRow("music") << int(FILE_MUSIC) << true << true;
    QTest::newRow("video") << int(FILE_VIDEO) << true << false;
    QTest::newRow("image") << int(FILE_IMAGE) << false << false;
}

void TestDownloadedOperateWd::menuEntriesByKind()
{
    QFETCH(int, kind);
    QFETCH(bool, play);
    QFETCH(bool, addToPlaylist);
    // The record is always a video; setFileType then overrides only the kind, so the rows differ
    // in nothing else.
    DownloadedOperateWd *row = makeRow(record(QStringLiteral("Any"), FILE_VIDEO, QStringLiteral("mp4")));
    row->setFileType(kind);
    row->onMenu(QPoint(100, 100));
    DownloadedMenu *menu = row->menu();
    QVERIFY(menu);
    // The menu may appear after onMenu returns, so the check polls the event loop until it does.
    QTRY_VERIFY(menu->isVisible());
    const auto shown = [menu](const char *name) {
        // isHidden reflects an explicit hide on the button itself, independent of whether the menu
        // is shown.
        return !menu->findChild<QPushButton *>(QLatin1String(name))->isHidden();
    };
    QCOMPARE(shown("downloadedMenuPlayBtn"), play);
    QCOMPARE(shown("downloadedMenuAddPlaylistBtn"), addToPlaylist);
    // This edition has the sibling products.
    QVERIFY(shown("downloadedMenuID3Btn"));
    QVERIFY(shown("downloadedMenuCopyLrcBtn"));
    for (const char *always : {"downloadedMenuFileLocationBtn",
             "downloadedMenuOpenLinkBtn",
             "downloadedMenuCopyLinkBtn",
             "downloadedMenuDeleteBtn"}) {
        QVERIFY(shown(always));
    }
    if (kind == FILE_MUSIC) {
        // One screenshot of the fullest menu, the music one, is enough.
        TestSupport::saveScreenshot(menu, QStringLiteral("downloaded-row-menu"));
    }
    // A choice reaches the row and closes the menu, which then goes.
    QSignalSpy copy(row, &DownloadedOperateWd::sCopyLink);
    // The guard becomes null when the menu is deleted; QTRY_VERIFY waits for the deferred
    // deletion.
    QPointer<DownloadedMenu> guard(menu);
    menu->findChild<QPushButton *>(QStringLiteral("downloadedMenuCopyLinkBtn"))->click();
    QCOMPARE(copy.count(), 1);
    QTRY_VERIFY(!guard);
}

void TestDownloadedOperateWd::menuPlacement_data()
{
    QTest::addColumn<QPoint>("anchor");
    QTest::addColumn<int>("availableRight");
    QTest::addColumn<QPoint>("placed");
    // A 1280 × 800 desktop whose bottom 40 px belong to a panel.
    QTest::newRow("plenty of room") << QPoint(300, 200) << 1279 << QPoint(291, 191);
    // Within 186 px of the right edge: 186 px further left.
    QTest::newRow("near the right edge") << QPoint(1200, 200) << 1279 << QPoint(1005, 191);
    // At the very edge, the same shift applies: 1279 − 9 − 186 = 1084.
    QTest::newRow("at the right edge") << QPoint(1279, 200) << 1279 << QPoint(1084, 191);
    // A side panel narrows the available area: pushed back inside it.
    QTest::newRow("beside a side panel") << QPoint(1279, 200) << 1199 << QPoint(1007, 191);
    // Near the bottom, the 283-high menu is raised so its bottom meets the available bottom: 476 +
    // 283 = 759.
    QTest::newRow("near the bottom") << QPoint(300, 700) << 1279 << QPoint(291, 476);
}

void TestDownloadedOperateWd::menuPlacement()
{
    QFETCH(QPoint, anchor);
    QFETCH(int, availableRight);
    QFETCH(QPoint, placed);
    // QRect corners are inclusive, so a bottom of 759 leaves 760 rows, 800 less the 40 px panel;
    // 1279 is the screen's right edge.
    const QRect available(QPoint(0, 0), QPoint(availableRight, 759));
    // The placement is a static function, so edge cases are checked with exact numbers and no real
    // screen.
    QCOMPARE(DownloadedOperateWd::menuPosition(anchor, 1279, available, QSize(192, 283)), placed);
}

void TestDownloadedOperateWd::menuSelectionLookIsSetOnceAndTakenBack()
{
    DownloadedOperateWd *row = makeRow(record(QStringLiteral("Any"), FILE_VIDEO, QStringLiteral("mp4")));
    const QString rule = QStringLiteral("QListWidget::item:selected { background: #f7f7f7; }");
    const QString before = m_list->styleSheet();
    // Three rounds show that the rule is never added twice and that each close puts back the exact
    // earlier sheet.
    for (int i = 0; i < 3; ++i) {
        row->onMenu(QPoint(100, 100));
        QPointer<DownloadedMenu> menu = row->menu();
        QTRY_VERIFY(m_list->styleSheet().contains(rule));
        // Exactly one copy of the rule, even after earlier openings.
        QCOMPARE(m_list->styleSheet().count(rule), 1);
        menu->close();
        QTRY_VERIFY(!menu);
        QCOMPARE(m_list->styleSheet(), before);
    }
}

void TestDownloadedOperateWd::pictureFetchRestarts()
{
    DownloadedOperateWd *row = makeRow(record(QStringLiteral("Pic"), FILE_VIDEO, QStringLiteral("mp4")));
    // The stalling route is used so the first request never finishes on its own.
    const QString url = m_server.url(QStringLiteral("/stall.png")).toString();
    row->setSnapshot(url);
    QCOMPARE(BrelvoxCallLog::instance().count(QStringLiteral("downloadFile")), 1);
    // The row's picture fetcher keeps a timer running while its fetch is pending.
    QVERIFY(row->pictures()->isTimerActive());
    Brelvox *engine = Brelvox::Instance();
    // Another row's notices, and the statuses that need no new try, change nothing.
    emit engine->sDownloadBegin(row->pictures()->thumbnailCallId() + 100000, 302, 0, false);
    emit engine->sDownloadBegin(row->pictures()->thumbnailCallId(), 200, 0, false);
    emit engine->sDownloadBegin(row->pictures()->thumbnailCallId(), 404, 0, false);
    QCOMPARE(BrelvoxCallLog::instance().count(QStringLiteral("downloadFile")), 1);
    // A redirect-like status and a failed transfer are asked again, the same URL into the same file.
    emit engine->sDownloadBegin(row->pictures()->thumbnailCallId(), 302, 0, false);
    QCOMPARE(BrelvoxCallLog::instance().count(QStringLiteral("downloadFile")), 2);
    emit engine->sDownloadOperateState(row->pictures()->thumbnailCallId(), 64);
    QCOMPARE(BrelvoxCallLog::instance().count(QStringLiteral("downloadFile")), 3);
    const QList<TestSupport::EngineCall> calls = BrelvoxCallLog::instance().calls(QStringLiteral("downloadFile"));
    // The first two arguments of the retry match those of the first request.
    QCOMPARE(calls.at(2).args.mid(0, 2), calls.at(0).args.mid(0, 2));
    // A few tries, then the placeholder stays.
    for (int i = 0; i < 5; ++i) {
        emit engine->sDownloadOperateState(row->pictures()->thumbnailCallId(), 64);
    }
    // However many more failures arrive, the total stays at the first request plus kRetries.
    QCOMPARE(BrelvoxCallLog::instance().count(QStringLiteral("downloadFile")), 1 + RowPictureFetcher::kRetries);
}

void TestDownloadedOperateWd::cachedPicturesStartNothing()
{
    const QString thumb = QStringLiteral("https://pictures.example/cached.png");
    const QString icon = QStringLiteral("https://pictures.example/favicon.ico");
    QImage picture(200, 100, QImage::Format_RGB32);
    picture.fill(Qt::red);
    // The pictures are written where StoragePath puts a URL's snapshot, so the row finds them
    // cached; the favicon's cached name adds ".ico" even though PNG data is saved there.
    QVERIFY(picture.save(StoragePath::urlSnapshotPath(thumb), "PNG"));
    QVERIFY(picture.save(StoragePath::urlSnapshotPath(icon) + QStringLiteral(".ico"), "PNG"));
    DownloadedOperateWd *row = makeRow(record(QStringLiteral("Cached"), FILE_VIDEO, QStringLiteral("mp4")));
    row->setSnapshot(thumb);
    row->setFavicon(icon);
    QCOMPARE(BrelvoxCallLog::instance().count(QStringLiteral("downloadFile")), 0);
    // Nothing was requested, so no retry timer runs either.
    QVERIFY(!row->pictures()->isTimerActive());
    // 200 × 100 becomes 140 × 70, its middle drawn in the thumbnail.
    const QImage shown =
        row->findChild<QLabel *>(QStringLiteral("downloadedSnapshot"))->pixmap(Qt::ReturnByValue).toImage();
    // The label's picture is 124 × 70, narrower than the 140 × 70 scaled image.
    QCOMPARE(shown.size(), QSize(124, 70));
    // The left column at mid-height must already be picture, not background.
    QCOMPARE(QColor(shown.pixel(0, 35)), QColor(Qt::red));
}

void TestDownloadedOperateWd::imageThumbnailDecodedSmall()
{
    const QString path = m_files.filePath(QStringLiteral("large.png"));
    QImage large(4000, 2000, QImage::Format_RGB32);
    large.fill(Qt::blue);
    QVERIFY(large.save(path, "PNG"));
    // The 2:1 picture of 4000 × 2000 comes back at 140 × 70, keeping its ratio.
    const QImage thumbnail = DownloadedOperateWd::imageThumbnail(path);
    QCOMPARE(thumbnail.size(), QSize(140, 70));
    // The row draws it letterboxed like any thumbnail.
    DownloadedOperateWd *row = makeRow(record(QStringLiteral("large"), FILE_IMAGE, QStringLiteral("png")));
    row->setSnapshot(path);
    const QImage shown =
        row->findChild<QLabel *>(QStringLiteral("downloadedSnapshot"))->pixmap(Qt::ReturnByValue).toImage();
    // Pixel (62, 35) is near the middle of the 124 × 70 label and must show the picture.
    QCOMPARE(QColor(shown.pixel(62, 35)), QColor(Qt::blue));
    // A local image path is decoded from disk; no download is asked for.
    QCOMPARE(BrelvoxCallLog::instance().count(QStringLiteral("downloadFile")), 0);
}

void TestDownloadedOperateWd::siblingPages()
{
    const QString pages = AppUrl::Instance()->pageServer();
    // The page address is the page server plus the path, with a td tag. For the first name the tag
    // is its lower-cased form plus "_more"; the second name maps to a fixed music tag; the third
    // gets no page at all, an empty string.
    QCOMPARE(DownloadedOperateWd::siblingPageUrl(QStringLiteral("/lyric-finder/"), QStringLiteral("Korvane")),
        pages + QStringLiteral("/lyric-finder/?td=korvane_more"));
    QCOMPARE(DownloadedOperateWd::siblingPageUrl(QStringLiteral("/tagwright/"), QStringLiteral("Tonvex")),
        pages + QStringLiteral("/tagwright/?td=music_more"));
    QVERIFY(DownloadedOperateWd::siblingPageUrl(QStringLiteral("/tagwright/"), QStringLiteral("Pimbly")).isEmpty());

    // Catches opened http and https links instead of letting them go to the desktop.
    TestSupport::OpenedUrls opened({QStringLiteral("https"), QStringLiteral("http")});
    DownloadedOperateWd *row = makeRow(record(QStringLiteral("Song"), FILE_MUSIC, QStringLiteral("mp3")));
    row->onMenu(QPoint(100, 100));
    row->menu()->findChild<QPushButton *>(QStringLiteral("downloadedMenuCopyLrcBtn"))->click();
    // A choice closes the menu, so it is opened again before the second click.
    row->onMenu(QPoint(100, 100));
    row->menu()->findChild<QPushButton *>(QStringLiteral("downloadedMenuID3Btn"))->click();
    // The links are opened in click order, the lyric page first.
    QCOMPARE(opened.opened.size(), 2);
    QCOMPARE(opened.opened.at(0).path(), QStringLiteral("/lyric-finder/"));
    QCOMPARE(opened.opened.at(0).query(), QStringLiteral("td=korvane_more"));
    QCOMPARE(opened.opened.at(1).path(), QStringLiteral("/tagwright/"));
}

void TestDownloadedOperateWd::addToPlaylistOnlyOnce()
{
    // A finished song in the library.
    const QString path = m_files.filePath(QStringLiteral("queued.mp3"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("ID3");
    file.close();
    // The directory, with a trailing slash, is registered as a save location; a positive id means
    // it was stored.
    const int location = StoragePath::Instance()->saveNewLocationAndGetId(m_files.path() + QLatin1Char('/'));
    QVERIFY(location > 0);
    const int fileId = Database::Instance()->libraryWithSnapshotInsert(QString(),
        QString(),
        128,
        0,
        1,
        QStringLiteral("Queued song"),
        3,
        QStringLiteral("mp3"),
        QString(),
        FILE_MUSIC,
        location,
        QStringLiteral("queued.mp3"),
        QStringLiteral("00:03"),
        QString(),
        QStringLiteral("https://m.example/queued"),
        0,
        FILE_STATE_NEW,
        QString());
    // The insert is queued; flushing it makes the song visible to the lookups the playlist makes.
    QVERIFY(Database::Instance()->flushLibraryQueue());
    LibraryItemPtr item = record(QStringLiteral("queued"), FILE_MUSIC, QStringLiteral("mp3"));
    item->fileId = fileId;
    // No list item is given; the row is only parented to the list.
    DownloadedOperateWd *row = new DownloadedOperateWd(fileId, nullptr, m_list.get());
    row->setLibraryItemPtr(item);
    row->setFileType(FILE_MUSIC);
    QSignalSpy added(row, &DownloadedOperateWd::sAddPlaylist);
    QSignalSpy already(Playlist::Instance(), &Playlist::sAlreadyInPlaylist);
    row->onAddPlaylist();
    QCOMPARE(added.count(), 1);
    // The signal carries the record's file id, the one the database returned.
    QCOMPARE(added.first().at(0).toInt(), fileId);
    row->onAddPlaylist();
    QCOMPARE(added.count(), 1);
    // The second add is refused: the row emits nothing, and the playlist reports once that the
    // song is already there.
    QCOMPARE(already.count(), 1);
    // Deleted here because it was never placed in the list.
    delete row;
}

void TestDownloadedOperateWd::menuChoiceThatRemovesTheRow()
{
    // A list that removes the row at once on its request: the menu goes with the row and does nothing after.
    QPointer<DownloadedOperateWd> row = makeRow(record(QStringLiteral("Any"), FILE_VIDEO, QStringLiteral("mp4")));
    // The slot deletes the row synchronously while the row is still emitting, so nothing may touch
    // the row after the signal.
    connect(row, &DownloadedOperateWd::sRemoveItem, this, [&row] { delete row; });
    row->onMenu(QPoint(100, 100));
    QPointer<DownloadedMenu> menu = row->menu();
    QVERIFY(menu);
    menu->findChild<QPushButton *>(QStringLiteral("downloadedMenuDeleteBtn"))->click();
    // Checked straight after the click with no event loop run, so both objects must already be
    // gone, not just scheduled for deletion.
    QVERIFY(!row);
    QVERIFY(!menu);
}

// QTEST_MAIN builds the application object for widget tests and runs every private slot in order.
QTEST_MAIN(TestDownloadedOperateWd)
#include "TestDownloadedOperateWd.moc"
