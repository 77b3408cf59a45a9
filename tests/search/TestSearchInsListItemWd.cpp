// The photo and short-video row in a list: its picture, number and preview address rules, the batch page bound to
// the result's record, the quality list and height of a video post's panel, the folder choice, the two downloads
// of a video post, and the picture save of a photo post through the real engine from a loopback server into the
// picture folder, filed in the real library database.

#include "app/AppObjects.h"
#include "config/InitSkin.h"
#include "config/SouceInfo.h"
#include "config/StoragePath.h"
#include "data/Config.h"
#include "data/Database.h"
#include "data/LibraryItem.h"
#include "dialogs/DialogRunner.h"
#include "dialogs/DiskFullDialog.h"
#include "engine/Brelvox.h"
#include "engine/DataManage.h"
#include "engine/Search.h"
#include "search/BaseSearchItemObject.h"
#include "search/ListItemPrivateData.h"
#include "search/SearchCache.h"
#include "search/SearchInsListItemWd.h"
#include "search/SearchListItemQualityWd.h"
#include "search/SearchListItemWd.h"
#include "search/SearchPage.h"
#include "support/HttpTestServer.h"
#include "support/OpenedUrls.h"
#include "support/Screenshots.h"
#include "support/TestAppObjects.h"
#include "support/TestEnvironment.h"
#include "widgets/Pages.h"

#include <QAbstractButton>
#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTextDocumentFragment>

using TestSupport::HttpResponse;
using TestSupport::HttpTestServer;

namespace
{
// Encodes a solid-colour RGB32 image of the given size as PNG bytes in memory. The loopback server
// serves these bytes, and the photo save compares the saved file with a fresh call using the same
// arguments, so equal arguments are expected to give equal bytes.
QByteArray pngBytes(int width, int height, QColor colour)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(colour);
    QByteArray bytes;
    // The buffer writes straight into bytes and must be open for writing before QImage::save can
    // fill it.
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// Builds one media entry in the shape the row's download info reads: always mp4 and "12.5 mb", the
// quality as formatNote, the link and the hd flag. audio_exist is true exactly when no separate
// audio link is given; when one is given, it goes under orgin_audio_url.
QJsonObject entry(const QString &quality, bool hd, const QString &url, const QString &orginAudio = QString())
{
    QJsonObject object{{QStringLiteral("ext"), QStringLiteral("mp4")},
        {QStringLiteral("fileSize"), QStringLiteral("12.5 mb")},
        {QStringLiteral("formatNote"), quality},
        {QStringLiteral("url"), url},
        {QStringLiteral("hd"), hd},
        {QStringLiteral("audio_exist"), orginAudio.isEmpty()}};
    if (!orginAudio.isEmpty()) {
        object.insert(QStringLiteral("orgin_audio_url"), orginAudio);
    }
    return object;
}

// Gathers the text of every label under the shown dialog, in findChildren order. The checks then
// look for a phrase among those texts, so they depend on the notice's wording, not on its layout.
QStringList noticeTexts(QDialog *shown)
{
    QStringList texts;
    for (const QLabel *label : shown->findChildren<QLabel *>()) {
        texts << label->text();
    }
    return texts;
}
} // namespace

// Drives SearchInsListItemWd rows in a real list, and once a whole SearchPage, against a loopback
// HTTP server, a temporary save root and the app's real hub and database.
class TestSearchInsListItemWd : public QObject
{
    Q_OBJECT

public:
    // QTEST_MAIN calls initMain before it builds the application object, so the environment is
    // prepared before any Qt state exists.
    static void initMain() { TestSupport::initTestEnvironment(); }

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();

    void rowNumbers_data();
    void rowNumbers();
    void titleToolTip_data();
    void titleToolTip();
    void letterbox_data();
    void letterbox();
    void previewAddresses_data();
    void previewAddresses();
    void pictureNames_data();
    void pictureNames();
    void freeNamesNeverOverwrite();
    void batchPageAndRecordTick();
    void qualityListAndHeights();
    void postDownloadRequests_data();
    void postDownloadRequests();
    void quickDownloadEntries();
    void panelDownloadAndFolderChoice();
    void photoSavedIntoPictureFolderAndLibrary();
    void failedPictureLeavesNothing();
    void photoPreviewOpensThePicture();
    void photoListAnswerBuildsPhotoRows();
    void screenshots();

private:
    // Appends a row of the given kind to m_list and returns it. The tests pass 4 for a photo post
    // and 2 for a video post.
    SearchInsListItemWd *addRow(int kind);

    // Owns the app objects for the whole run; cleanupTestCase releases them only after the hub is
    // destroyed.
    std::unique_ptr<AppObjects> m_objects;
    // Started once in initTestCase; its routes serve every picture fetched below.
    HttpTestServer m_server;
    // Default save root for the run, set in initTestCase and restored to it after the
    // folder-choice check.
    QTemporaryDir m_saveRoot;
    // Recreated for each test function, so rows never carry over from one test to the next.
    QListWidget *m_list = nullptr;
    // Shared by every row; it carries the hidden player widget and the widget it belongs to.
    QSharedPointer<BaseSearchItemObject::BaseItemParam> m_param;
    // Rows get raw pointers to these records, so the fixture owns them and frees them only after
    // the list and its rows are gone.
    QList<ListItemPrivateData *> m_records;
};

void TestSearchInsListItemWd::initTestCase()
{
    qputenv("BRELVOX_EXTRACTOR", "");
    m_objects = TestSupport::makeAppObjects();
    QVERIFY(InitSkin());
    SouceInfo::instance()->parse();
    QVERIFY(m_server.start());
    // The red 64x48 picture is the one saved as a photo, and its bytes are compared with the file
    // on disk.
    m_server.route(QStringLiteral("/pictures/sunset.png"), HttpResponse::text(pngBytes(64, 48, Qt::red), "image/png"));
    // A 90x180 portrait used as a thumbnail, so the snapshot path has a real picture to cache.
    m_server.route(QStringLiteral("/thumb/post.png"), HttpResponse::text(pngBytes(90, 180, Qt::blue), "image/png"));
    // Answers 404, which drives the failed picture save.
    m_server.route(QStringLiteral("/pictures/gone.png"), HttpResponse::notFound());
    // Replaced by a check that answers true for every path; cleanupTestCase puts back an empty
    // function.
    DiskFullDialog::setFreeSpaceTest([](const QString &) { return true; });
    // The trailing slash matters: path(false) is later compared with folders written with a
    // trailing "/".
    StoragePath::Instance()->useLocationAndGetId(m_saveRoot.path() + QStringLiteral("/"));
}

void TestSearchInsListItemWd::cleanupTestCase()
{
    // The hub's batch thread may still work on a quick download; it ends with the hub, before the engine stops.
    DataManage::destroyInstance();
    // Released only after the hub, as the comment above requires.
    m_objects.reset();
    DiskFullDialog::setFreeSpaceTest({});
    // Folder-chooser lambdas capture locals by reference, so none may stay installed after the
    // run.
    SearchListItemWd::setFolderChooser({});
}

void TestSearchInsListItemWd::init()
{
    m_list = new QListWidget;
    // 900x700 leaves room for a row with its quality panel open, 294 pixels high.
    m_list->resize(900, 700);
    m_param = QSharedPointer<BaseSearchItemObject::BaseItemParam>::create();
    auto *player = new QWidget(m_list);
    // The player keeps a fixed 688x284 size and stays hidden until a row shows a preview; a photo
    // preview must never show it.
    player->setFixedSize(688, 284);
    player->setStyleSheet(QStringLiteral("background:#101417;"));
    player->hide();
    m_param->playerWidget = player;
    m_param->playerHome = m_list;
    m_list->show();
    // Visibility checks and mouse clicks below need the list actually shown on screen.
    QVERIFY(QTest::qWaitForWindowExposed(m_list));
    // Drops any dialog answers left queued, so each test scripts its own notices.
    DialogRunner::clearAnswers();
}

void TestSearchInsListItemWd::cleanup()
{
    // Deleting the list deletes every row in it first; the records those rows point to are freed
    // only afterwards, so no row outlives its record.
    delete m_list;
    m_list = nullptr;
    qDeleteAll(m_records);
    m_records.clear();
    m_param.reset();
    // The chooser may capture a QTemporaryDir local to the test that just ended.
    SearchListItemWd::setFolderChooser({});
    DialogRunner::clearAnswers();
}

SearchInsListItemWd *TestSearchInsListItemWd::addRow(int kind)
{
    // The number is taken before the item is added, so the first row of a test gets post1, which
    // the library checks expect as its source address.
    const QString url = QStringLiteral("https://www.instagram.com/p/post%1/").arg(m_list->count() + 1);
    // The record starts with only the post address and no parent; m_records owns it.
    auto *record = new ListItemPrivateData(QJsonObject{{QStringLiteral("url"), url}}, nullptr);
    m_records << record;
    auto *item = new QListWidgetItem;
    // 114 is the normal row height, the value the batch and panel checks return to.
    item->setSizeHint(QSize(0, 114));
    m_list->addItem(item);
    auto *row = new SearchInsListItemWd(item, record, m_list);
    // Taken after addItem, so the first row of a test gets 1001.
    row->setUuid(1000 + m_list->count());
    // The photo title becomes the picture's file name, for example "Sunset over the bay.png".
    row->setTitle(kind == 4 ? QStringLiteral("Sunset over the bay") : QStringLiteral("A short clip of the harbour"));
    row->setViewLabel(QStringLiteral("2024-05-01"));
    // A photo has no duration; a video post shows 0:42.
    row->setDuration(kind == 4 ? QString() : QStringLiteral("0:42"));
    row->setUrl(url);
    row->setBit(kind);
    row->setWebview(m_param);
    // Taken after addItem, so the first row is numbered 1 and shows "01".
    row->setRow(m_list->count());
    m_list->setItemWidget(item, row);
    return row;
}

// ---- Pure rules -----------------------------------------------------------------------------------------------

void TestSearchInsListItemWd::rowNumbers_data()
{
    // Numbers below ten get a leading zero; from ten upward they are shown as they are, with no
    // cap at two digits.
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("text");
    QTest::newRow("one") << 1 << "01";
    QTest::newRow("nine") << 9 << "09";
    QTest::newRow("ten") << 10 << "10";
    QTest::newRow("hundreds") << 123 << "123";
}

void TestSearchInsListItemWd::rowNumbers()
{
    QFETCH(int, row);
    SearchInsListItemWd *photo = addRow(4);
    // Overrides the number addRow gave, so only the argument decides the text.
    photo->setRow(row);
    QTEST(photo->rowText(), "text");
}

void TestSearchInsListItemWd::titleToolTip_data()
{
    QTest::addColumn<QString>("title");
    // Both titles hold characters that HTML reads as markup, so the tool tip must escape them to
    // read back unchanged.
    QTest::newRow("ampersand and less-than") << "Tom & Jerry <3";
    QTest::newRow("markup stays text") << "<b>bold</b> &amp;";
}

void TestSearchInsListItemWd::titleToolTip()
{
    QFETCH(QString, title);
    SearchInsListItemWd *photo = addRow(4);
    photo->setTitle(title);
    // The tool tip is rich text that reads exactly as the title.
    QCOMPARE(QTextDocumentFragment::fromHtml(photo->toolTip()).toPlainText(), title);
    // An empty title must leave no tool tip at all, not an empty rich-text one.
    photo->setTitle(QString());
    QVERIFY(photo->toolTip().isEmpty());
}

void TestSearchInsListItemWd::letterbox_data()
{
    QTest::addColumn<QSize>("picture");
    QTest::addColumn<int>("left"); // first column of the picture on the canvas
    QTest::addColumn<int>("right"); // last column of it
    // The canvas is 160x90. A 180x90 picture already has the canvas height, so it fills the width
    // and its sides are cut.
    QTest::newRow("wide, sides cut") << QSize(180, 90) << 0 << 159;
    // A 90x180 picture scaled to 90 high is 45 wide; centred, it starts at (160-45)/2 = 57 and
    // ends at 57+45-1 = 101.
    QTest::newRow("portrait, centred") << QSize(90, 180) << 57 << 101;
    QTest::newRow("exact") << QSize(160, 90) << 0 << 159;
}

void TestSearchInsListItemWd::letterbox()
{
    QFETCH(QSize, picture);
    QImage image(picture, QImage::Format_RGB32);
    // A black picture makes every canvas column it covers read dark against the light margin.
    image.fill(Qt::black);
    const QImage canvas = SearchInsListItemWd::letterbox(image).toImage();
    QCOMPARE(canvas.size(), QSize(160, 90));
    int first = -1;
    int last = -1;
    for (int x = 0; x < canvas.width(); ++x) {
        // Scans the middle row, y 45; grey below 40 counts as picture, and the first and last such
        // columns are recorded.
        if (qGray(canvas.pixel(x, 45)) < 40) {
            first = first < 0 ? x : first;
            last = x;
        }
    }
    QTEST(first, "left");
    QTEST(last, "right");
    // The canvas colour is checked only when the picture leaves a margin at the left edge.
    if (first > 0) {
        QCOMPARE(canvas.pixelColor(0, 45), QColor(0xF7, 0xF7, 0xF7));
    }
    // An empty image yields a null pixmap instead of an empty canvas.
    QVERIFY(SearchInsListItemWd::letterbox(QImage()).isNull());
}

void TestSearchInsListItemWd::previewAddresses_data()
{
    QTest::addColumn<QString>("player");
    QTest::addColumn<QString>("proxy");
    QTest::addColumn<QString>("expected");
    const QString post = QStringLiteral(
        "<video poster=\"https://scontent.instagram.com/a.jpg\"><source src=\"https://scontent.instagram.com/a.mp4\">"
        "</video>");
    QTest::newRow("photo site, proxy set")
        << post << "proxy.example"
        << "<video poster=\"https://proxy.example/https://scontent.instagram.com/a.jpg\"><source "
           "src=\"https://proxy.example/https://scontent.instagram.com/a.mp4\"></video>";
    // An empty proxy leaves the markup exactly as it came.
    QTest::newRow("no proxy configured") << post << "" << post;
    const QString other = QStringLiteral(
        "<video poster=\"https://cdn.example/a.jpg\"><source src=\"https://cdn.example/a.mp4\"></video>");
    // Addresses on any other host are left alone even when a proxy is set.
    QTest::newRow("other host") << other << "proxy.example" << other;
    const QString leading = QStringLiteral("poster=\"https://scontent.instagram.com/a.jpg\"");
    // A poster attribute that opens the string, with no tag before it, is left as it is.
    QTest::newRow("poster at the start") << leading << "proxy.example" << leading;
}

void TestSearchInsListItemWd::previewAddresses()
{
    QFETCH(QString, player);
    QFETCH(QString, proxy);
    QTEST(SearchInsListItemWd::proxiedPlayer(player, proxy), "expected");
}

void TestSearchInsListItemWd::pictureNames_data()
{
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("ext");
    QTest::addColumn<QString>("name");
    // jpeg turns into jpg whatever its case; only the extension changes, never a "jpeg" inside the
    // title.
    QTest::newRow("jpeg becomes jpg") << "Sunset"
                                      << "jpeg"
                                      << "Sunset.jpg";
    QTest::newRow("only the suffix changes") << "a jpeg b"
                                             << "jpeg"
                                             << "a jpeg b.jpg";
    QTest::newRow("upper case") << "Sunset"
                                << "JPEG"
                                << "Sunset.jpg";
    QTest::newRow("png") << "Sunset"
                         << "png"
                         << "Sunset.png";
    QTest::newRow("webp") << "Sunset"
                          << "webp"
                          << "Sunset.webp";
    // An empty, unknown or path-like extension falls back to jpg; png, webp and gif are kept.
    QTest::newRow("empty extension") << "Sunset"
                                     << ""
                                     << "Sunset.jpg";
    QTest::newRow("script extension") << "Sunset"
                                      << "sh"
                                      << "Sunset.jpg";
    QTest::newRow("extension with a path") << "Sunset"
                                           << "png/../../x"
                                           << "Sunset.jpg";
    // Parent-folder steps and slashes are dropped from the title and the remaining parts are
    // joined by a space, so "../../etc/passwd" becomes "etc passwd".
    QTest::newRow("parent folders") << "../../etc/passwd"
                                    << "png"
                                    << "etc passwd.png";
    // A title left empty after cleaning becomes "image"; a leading dot is removed, so ".bashrc"
    // gives "bashrc".
    QTest::newRow("only dots") << ".."
                               << "png"
                               << "image.png";
    QTest::newRow("hidden file") << ".bashrc"
                                 << "gif"
                                 << "bashrc.gif";
    // \x01 and \x7f are removed and the newline becomes a space: "a\x01b\x7f\nc" gives "ab c".
    QTest::newRow("control characters") << QStringLiteral("a\x01"
                                                          "b\x7f\nc")
                                        << "png"
                                        << "ab c.png";
    QTest::newRow("empty title") << ""
                                 << "png"
                                 << "image.png";
}

void TestSearchInsListItemWd::pictureNames()
{
    QFETCH(QString, title);
    QFETCH(QString, ext);
    QFETCH(QString, name);
    const QString fileName = SearchInsListItemWd::pictureFileName(title, ext);
    QCOMPARE(fileName, name);

    QTemporaryDir folder;
    // Reserving creates the file at once; the path must lie directly in the given folder, whatever
    // the title or extension was.
    const QString path = SearchInsListItemWd::reservePictureFile(folder.path() + QLatin1Char('/'), fileName);
    QVERIFY(!path.isEmpty());
    // Both sides are taken as absolute paths so the comparison does not depend on how the
    // temporary path was written.
    QCOMPARE(QFileInfo(path).absolutePath(), QFileInfo(folder.path()).absoluteFilePath());
    QVERIFY(QFileInfo::exists(path));
}

void TestSearchInsListItemWd::freeNamesNeverOverwrite()
{
    QTemporaryDir folder;
    const QString root = folder.path() + QLatin1Char('/');
    // A file that already holds the plain name must stay untouched.
    QFile existing(root + QStringLiteral("Sunset.jpg"));
    QVERIFY(existing.open(QIODevice::WriteOnly));
    existing.write("kept");
    existing.close();

    // Two saves of the same title, the first not yet downloaded: three different files.
    const QString first = SearchInsListItemWd::reservePictureFile(root, QStringLiteral("Sunset.jpg"));
    const QString second = SearchInsListItemWd::reservePictureFile(root, QStringLiteral("Sunset.jpg"));
    QCOMPARE(QFileInfo(first).fileName(), QStringLiteral("Sunset(1).jpg"));
    QCOMPARE(QFileInfo(second).fileName(), QStringLiteral("Sunset(2).jpg"));
    QVERIFY(existing.open(QIODevice::ReadOnly));
    QCOMPARE(existing.readAll(), QByteArray("kept"));

    // A folder that cannot be written gives no path.
    QVERIFY(
        SearchInsListItemWd::reservePictureFile(root + QStringLiteral("missing/"), QStringLiteral("a.png")).isEmpty());
}

// ---- Row ------------------------------------------------------------------------------------------------------

void TestSearchInsListItemWd::batchPageAndRecordTick()
{
    SearchInsListItemWd *row = addRow(2);
    // Batch mode shrinks the row to 100 pixels and its list item follows; the snapshot drops to
    // 128x72, the tick box and type show, and the index and downloaded data hide.
    row->setBatchState(true);
    QCOMPARE(row->height(), 100);
    QCOMPARE(m_list->item(0)->sizeHint().height(), 100);
    QCOMPARE(row->findChild<QLabel *>(QStringLiteral("searchItemSnapshot"))->size(), QSize(128, 72));
    QVERIFY(row->findChild<QWidget *>(QStringLiteral("batchItemCheckbox"))->isVisible());
    QVERIFY(row->findChild<QWidget *>(QStringLiteral("searchItemTypeWd"))->isVisible());
    QVERIFY(!row->findChild<QWidget *>(QStringLiteral("downloadedData"))->isVisible());
    QVERIFY(!row->findChild<QWidget *>(QStringLiteral("searchItemIndex"))->isVisible());

    // A click anywhere on the row ticks it, in the record too, and says so once.
    QSignalSpy ticked(row, &BaseSearchItemObject::checkStateChanged);
    // The point (400, 50) lies on the row itself, not on its tick box.
    QTest::mouseClick(row, Qt::LeftButton, {}, QPoint(400, 50));
    QCOMPARE(ticked.count(), 1);
    QVERIFY(row->isChecked());
    QVERIFY(row->itemData()->checked);
    // A tick by the user clears checkUntouched on the record.
    QVERIFY(!row->itemData()->checkUntouched);
    // Select all changes the record; the row's box follows.
    row->itemData()->setChecked(false);
    QVERIFY(!row->isChecked());

    // Leaving batch mode restores 114 pixels and the 160x90 snapshot; the tick stays as the record
    // last set it.
    row->setBatchState(false);
    QCOMPARE(row->height(), 114);
    QCOMPARE(row->findChild<QLabel *>(QStringLiteral("searchItemSnapshot"))->size(), QSize(160, 90));
    QVERIFY(!row->isChecked());
}

void TestSearchInsListItemWd::qualityListAndHeights()
{
    SearchInsListItemWd *row = addRow(2);
    QJsonArray entries{entry(QStringLiteral("1080p"), true, QStringLiteral("https://cdn.example/1080.mp4")),
        entry(QStringLiteral("720p"), false, QStringLiteral("https://cdn.example/720.mp4")),
        entry(QStringLiteral("480p"), false, QStringLiteral("https://cdn.example/480.mp4"))};
    // The list is marked parsed before the entries are given, and the quick button is shown after.
    row->setIsParsed(true);
    row->setDownloadInfo(entries);
    row->showQuickBtn(true);
    QCOMPARE(row->options().size(), 3);
    // With 1080p marked hd and 720p and 480p not, the first entry not marked hd is checked.
    QCOMPARE(row->checkedOption()->m_quality, QStringLiteral("720p"));
    // Three entries give a 180-pixel panel; an empty list gives 90.
    QCOMPARE(row->detailHeight(), 180);
    // The quick download uses the last entry, 480p, even though the panel has 720p checked.
    QCOMPARE(row->downloadUrl(), QStringLiteral("https://cdn.example/480.mp4"));
    QCOMPARE(row->downloadQuality(), QStringLiteral("480p"));

    // Opening the panel adds its 180 pixels: 114 + 180 = 294. The list item is 297, three more
    // than the row, and the button turns into Cancel.
    row->findChild<QPushButton *>(QStringLiteral("searchItemDownloadBtn"))->click();
    QVERIFY(row->isDetailShowParseSuccess());
    QCOMPARE(row->downloadButtonText(), QStringLiteral("Cancel"));
    QCOMPARE(row->height(), 294);
    QCOMPARE(m_list->item(0)->sizeHint().height(), 297);
    // A second press closes the panel and restores both the 114-pixel height and the Download
    // label.
    row->findChild<QPushButton *>(QStringLiteral("searchItemDownloadBtn"))->click();
    QCOMPARE(row->height(), 114);
    QCOMPARE(row->downloadButtonText(), QStringLiteral("Download"));

    // Every entry marked hd: the last is chosen.
    SearchInsListItemWd *allHd = addRow(2);
    QJsonArray hd{entry(QStringLiteral("1080p"), true, QStringLiteral("https://cdn.example/a.mp4")),
        entry(QStringLiteral("1440p"), true, QStringLiteral("https://cdn.example/b.mp4"))};
    allHd->setDownloadInfo(hd);
    // When every entry is marked hd, the last one is checked.
    QCOMPARE(allHd->checkedOption()->m_quality, QStringLiteral("1440p"));

    // A post without its media list: the panel opens empty at the row's own height.
    SearchInsListItemWd *bare = addRow(2);
    QJsonArray none;
    bare->setDownloadInfo(none);
    QCOMPARE(bare->detailHeight(), 90);
    QVERIFY(!bare->checkedOption());
}

void TestSearchInsListItemWd::postDownloadRequests_data()
{
    QTest::addColumn<int>("optionType");
    QTest::addColumn<QString>("quality");
    QTest::addColumn<QString>("orginAudio");
    QTest::addColumn<QString>("fileSize");
    QTest::addColumn<QString>("expected"); // compact JSON of downloadInfo
    QTest::addColumn<double>("totalSize");
    // Bit 2 means a video with its own sound. A numeric file size such as "1024" becomes totalSize
    // 1024, and "720p" becomes quality 720.
    QTest::newRow("video with sound") << 2 << "720p"
                                      << ""
                                      << "1024"
                                      << R"({"bit":2,"meta":{},"video":{"link":"https://cdn.example/v","quality":720}})"
                                      << 1024.0;
    // A separate audio link makes bit 3 and adds an audio part of quality 0; a size like "12.5 mb"
    // gives totalSize 0.
    QTest::newRow("video with separate sound")
        << 2 << "720p"
        << "https://cdn.example/a"
        << "12.5 mb"
        << R"({"audio":{"link":"https://cdn.example/a","quality":0},"bit":3,"meta":{},"video":{"link":"https://cdn.example/v","quality":720}})"
        << 0.0;
    // An audio choice puts its link under audio with quality 128, read from "128k", and sets bit
    // 1.
    QTest::newRow("audio") << 1 << "128k"
                           << ""
                           << ""
                           << R"({"audio":{"link":"https://cdn.example/v","quality":128},"bit":1,"meta":{}})" << 0.0;
    // With nothing chosen, only bit 0 and an empty meta remain.
    QTest::newRow("nothing checked") << 0 << ""
                                     << ""
                                     << ""
                                     << R"({"bit":0,"meta":{}})" << 0.0;
}

void TestSearchInsListItemWd::postDownloadRequests()
{
    QFETCH(int, optionType);
    QFETCH(QString, quality);
    QFETCH(QString, orginAudio);
    QFETCH(QString, fileSize);
    QFETCH(QString, expected);
    QFETCH(double, totalSize);
    SearchInsListItemWd::PostInfo post;
    post.title = QStringLiteral("Clip");
    post.url = QStringLiteral("https://www.instagram.com/p/clip/");
    post.fileSize = fileSize;
    SearchInsListItemWd::EntryChoice choice;
    choice.optionType = optionType;
    choice.quality = quality;
    // A choice of type 0 carries no link.
    choice.url = optionType ? QStringLiteral("https://cdn.example/v") : QString();
    choice.orginAudioUrl = orginAudio;
    choice.format = optionType == 1 ? QStringLiteral("mp3") : QStringLiteral("mp4");
    const QJsonObject request = SearchInsListItemWd::postDownloadRequest(post, choice, 2);
    // QJsonObject keeps its keys sorted, so the compact JSON comes out in a fixed order and can be
    // compared as a string.
    QCOMPARE(
        QString::fromUtf8(
            QJsonDocument(request.value(QStringLiteral("downloadInfo")).toObject()).toJson(QJsonDocument::Compact)),
        expected);
    QCOMPARE(request.value(QStringLiteral("totalSize")).toDouble(), totalSize);
    QCOMPARE(request.value(QStringLiteral("ext")).toString(),
        optionType == 1 ? QStringLiteral("mp3") : QStringLiteral("mp4"));
    // The save location is the current default folder, read at the moment the request is built.
    QCOMPARE(request.value(QStringLiteral("saveLocation")).toString(), StoragePath::Instance()->path(false));
    QCOMPARE(request.value(QStringLiteral("downloadUrl")).toString(), post.url);
}

void TestSearchInsListItemWd::quickDownloadEntries()
{
    SearchInsListItemWd::PostInfo post;
    post.title = QStringLiteral("Clip");
    post.url = QStringLiteral("https://www.instagram.com/p/clip/");
    post.duration = QStringLiteral("1:5");
    post.thumbnail = QStringLiteral("https://cdn.example/t.jpg");
    // The quality argument comes back as the string "720", and the duration "1:5" is padded to
    // "01:05".
    QJsonObject video = SearchInsListItemWd::postQuickDownloadEntry(post, 2, 720);
    QCOMPARE(video.value(QStringLiteral("checkedType")).toString(), QStringLiteral("video"));
    QCOMPARE(video.value(QStringLiteral("checkedExt")).toString(), QStringLiteral("mp4"));
    QCOMPARE(video.value(QStringLiteral("checkedQuality")).toString(), QStringLiteral("720"));
    QCOMPARE(video.value(QStringLiteral("duration")).toString(), QStringLiteral("01:05"));
    // The favicon is the post's scheme and host followed by /favicon.ico.
    QCOMPARE(video.value(QStringLiteral("checkedFavicon")).toString(),
        QStringLiteral("https://www.instagram.com/favicon.ico"));
    QCOMPARE(video.value(QStringLiteral("needChangeLocation")).toBool(), false);
    const QJsonObject music = SearchInsListItemWd::postQuickDownloadEntry(post, 1, 320);
    QCOMPARE(music.value(QStringLiteral("checkedType")).toString(), QStringLiteral("music"));
    QCOMPARE(music.value(QStringLiteral("checkedExt")).toString(), QStringLiteral("mp3"));
    // An address with no slash yields no favicon.
    post.url = QStringLiteral("noslash");
    QCOMPARE(
        SearchInsListItemWd::postQuickDownloadEntry(post, 1, 320).value(QStringLiteral("checkedFavicon")).toString(),
        QString());

    // The quick button of a video post goes to the batch download; a photo post is refused with a notice.
    SearchInsListItemWd *clip = addRow(2);
    clip->showQuickBtn(true);
    // The ball animation fires once for each quick download the hub accepts, so it counts accepted
    // downloads.
    QSignalSpy ball(DataManage::Instance(), &DataManage::sShowBallAnimation);
    clip->findChild<QPushButton *>(QStringLiteral("searchItemQuickDownloadBtn"))->click();
    QCOMPARE(ball.count(), 1);
    SearchInsListItemWd *photo = addRow(4);
    QStringList notice;
    // The next dialog is answered by copying its label texts. pendingAnswers falling to 0 then
    // proves a notice was actually shown.
    DialogRunner::setNextAnswer([&notice](QDialog *shown) { notice = noticeTexts(shown); });
    photo->onQuickDownloadBtnClicked();
    QCOMPARE(DialogRunner::pendingAnswers(), 0);
    QVERIFY2(notice.contains(QStringLiteral("Failed to add.")), qPrintable(notice.join(QLatin1Char('|'))));
    // The refused photo added nothing, so the count stays at one.
    QCOMPARE(ball.count(), 1);
}

void TestSearchInsListItemWd::panelDownloadAndFolderChoice()
{
    SearchInsListItemWd *row = addRow(2);
    QJsonArray entries{entry(QStringLiteral("720p"), false, m_server.url(QStringLiteral("/clip.mp4")).toString())};
    row->setDownloadInfo(entries);
    row->showQuickBtn(true);
    row->findChild<QPushButton *>(QStringLiteral("searchItemDownloadBtn"))->click();

    // Change: the chosen folder becomes the save location for everything, and the row's own.
    QTemporaryDir chosen;
    // The chooser answers only under the caption "Change saved Folder"; any other caption gets an
    // empty path.
    SearchListItemWd::setFolderChooser([&chosen](QWidget *, const QString &caption, const QString &) {
        return caption == QStringLiteral("Change saved Folder") ? chosen.path() : QString();
    });
    row->findChild<QPushButton *>(QStringLiteral("searchItemChangeBtn"))->click();
    // The chosen folder, with a trailing slash added, becomes the global default, the row's own
    // location and the path label's text.
    QCOMPARE(StoragePath::Instance()->path(false), chosen.path() + QStringLiteral("/"));
    QVERIFY(row->customLocationChosen());
    QCOMPARE(row->customLocation(), chosen.path() + QStringLiteral("/"));
    QCOMPARE(
        row->findChild<QLabel *>(QStringLiteral("searchItemPathLabel"))->text(), chosen.path() + QStringLiteral("/"));

    // The panel's Download hands the checked entry to the hub, which makes its item; a second press at once is
    // the same press.
    // (The quick download of an earlier test may still announce its item from the batch thread: only items with
    // this entry's link count.)
    QSignalSpy inserted(DataManage::Instance(), &DataManage::sInsertLibraryItem);
    const auto panelItems = [&inserted] {
        QList<LibraryItemPtr> items;
        for (const QList<QVariant> &arguments : qAsConst(inserted)) {
            const LibraryItemPtr announced = arguments.at(0).value<LibraryItemPtr>();
            if (announced->downloadUrl.contains(QLatin1String("/clip.mp4"))) {
                items << announced;
            }
        }
        return items;
    };
    auto *download = row->findChild<QPushButton *>(QStringLiteral("searchItemQualityDownloadBtn"));
    // Two presses in a row must yield a single library item.
    download->click();
    download->click();
    // The item is announced asynchronously, so the check polls until it appears.
    QTRY_COMPARE(panelItems().size(), 1);
    const LibraryItemPtr item = panelItems().constFirst();
    QCOMPARE(item->title, QStringLiteral("A short clip of the harbour"));
    // The record's post address becomes the item's source address.
    QCOMPARE(item->sourceUrl, QStringLiteral("https://www.instagram.com/p/post1/"));

    // A post without any entry offers nothing to download and says so.
    SearchInsListItemWd *bare = addRow(2);
    QJsonArray none;
    bare->setDownloadInfo(none);
    QStringList notice;
    DialogRunner::setNextAnswer([&notice](QDialog *shown) { notice = noticeTexts(shown); });
    // Calls the slot directly on a row whose entry list is empty.
    bare->onSearchItemQualityDownloadBtnClicked();
    QVERIFY(notice.contains(QStringLiteral("Failed to add.")));
    QCOMPARE(panelItems().size(), 1);
    // Puts the default folder back for the tests that follow.
    StoragePath::Instance()->useLocationAndGetId(m_saveRoot.path() + QStringLiteral("/"));
}

void TestSearchInsListItemWd::photoSavedIntoPictureFolderAndLibrary()
{
    QTemporaryDir pictures;
    const QString folder = pictures.path() + QStringLiteral("/");
    // This file takes the name the title yields, so the save must choose "(1)" and leave this file
    // unchanged.
    QFile existing(folder + QStringLiteral("Sunset over the bay.png"));
    QVERIFY(existing.open(QIODevice::WriteOnly));
    existing.write("an older picture");
    existing.close();
    // With no picture folder remembered, the first save has to ask for one.
    StoragePath::Instance()->imageLocation.clear();

    SearchInsListItemWd *row = addRow(4);
    row->setExt(QStringLiteral("png"));
    row->setThumbnail(m_server.url(QStringLiteral("/pictures/sunset.png")).toString());
    row->showQuickBtn(false);
    int asked = 0;
    QString start;
    // Counts the calls and keeps the starting folder each call receives.
    SearchListItemWd::setFolderChooser([&](QWidget *, const QString &, const QString &from) {
        ++asked;
        start = from;
        return pictures.path();
    });
    QStringList notice;
    DialogRunner::setNextAnswer([&notice](QDialog *shown) { notice = noticeTexts(shown); });
    QSignalSpy archived(DataManage::Instance(), &DataManage::sArchivesLibraryItem);
    row->findChild<QPushButton *>(QStringLiteral("imageDownloadBtn"))->click();
    QCOMPARE(asked, 1);
    // The chooser starts in an "image" folder under the default save path, and that folder exists
    // by the time it is offered.
    QCOMPARE(start, StoragePath::Instance()->path(false) + QStringLiteral("image"));
    QVERIFY(QFileInfo(start).isDir());
    QVERIFY2(notice.join(QString()).startsWith(QStringLiteral("Photo Added to local folder: ")),
        qPrintable(notice.join(QLatin1Char('|'))));
    // The chosen folder is remembered with a trailing slash for later saves.
    QCOMPARE(StoragePath::Instance()->imageLocation, folder);

    // The download runs through the engine from the loopback server, so the archive signal may
    // take a while.
    QVERIFY(archived.wait(30000));
    const LibraryItemPtr item = archived.at(0).at(0).value<LibraryItemPtr>();
    const QString saved = folder + QStringLiteral("Sunset over the bay(1).png");
    QCOMPARE(item->path, saved);
    // The item is filed as an image with its format in upper case.
    QCOMPARE(item->medialocation, int(FILE_IMAGE));
    QCOMPARE(item->format, QStringLiteral("PNG"));
    QCOMPARE(item->title, QStringLiteral("Sunset over the bay"));
    QCOMPARE(item->sourceUrl, QStringLiteral("https://www.instagram.com/p/post1/"));
    QFile file(saved);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), pngBytes(64, 48, Qt::red));
    QVERIFY(existing.open(QIODevice::ReadOnly));
    QCOMPARE(existing.readAll(), QByteArray("an older picture"));
    // The row's picture job count falls back to zero once the save has finished.
    QCOMPARE(row->imageJobCount(), 0);

    // The record is in the library database, as a finished image.
    // The row waits in the database's insert queue a moment before its thread writes it.
    LibraryItemPtr stored;
    QTRY_VERIFY_WITH_TIMEOUT((stored = Database::Instance()->libraryGetByFileId(item->fileId)), 30000);
    QCOMPARE(stored->path, saved);
    QCOMPARE(stored->medialocation, int(FILE_IMAGE));

    // The next save asks nothing and goes to the same folder.
    DialogRunner::setNextAnswer([](QDialog *) {});
    // The remembered folder is reused without asking; (1) and the older file are taken, so this
    // save lands in (2).
    row->findChild<QPushButton *>(QStringLiteral("imageDownloadBtn"))->click();
    QCOMPARE(asked, 1);
    QVERIFY(archived.wait(30000));
    QCOMPARE(archived.at(1).at(0).value<LibraryItemPtr>()->path, folder + QStringLiteral("Sunset over the bay(2).png"));

    // A folder removed since is asked for again.
    QDir(pictures.path()).removeRecursively();
    DialogRunner::setNextAnswer([](QDialog *) {});
    QTemporaryDir other;
    SearchListItemWd::setFolderChooser([&](QWidget *, const QString &, const QString &) {
        ++asked;
        return other.path();
    });
    row->findChild<QPushButton *>(QStringLiteral("imageDownloadBtn"))->click();
    QCOMPARE(asked, 2);
    QVERIFY(archived.wait(30000));
    // Clears the remembered folder so later tests start without one.
    StoragePath::Instance()->imageLocation.clear();
}

void TestSearchInsListItemWd::failedPictureLeavesNothing()
{
    QTemporaryDir pictures;
    // A folder is remembered in advance, so no chooser is needed.
    StoragePath::Instance()->imageLocation = pictures.path() + QStringLiteral("/");
    SearchInsListItemWd *row = addRow(4);
    row->setExt(QStringLiteral("jpg"));
    row->setThumbnail(m_server.url(QStringLiteral("/pictures/gone.png")).toString());
    QStringList notices;
    const auto record = [&notices](QDialog *shown) { notices << noticeTexts(shown).join(QString()); };
    // Three notices are expected in this order: added, then network, then failed.
    DialogRunner::setNextAnswer(record); // photo added
    DialogRunner::setNextAnswer(record); // network
    DialogRunner::setNextAnswer(record); // failed
    QSignalSpy archived(DataManage::Instance(), &DataManage::sArchivesLibraryItem);
    // The download button of a photo row also starts the picture save.
    row->findChild<QPushButton *>(QStringLiteral("searchItemDownloadBtn"))->click();
    QTRY_COMPARE_WITH_TIMEOUT(notices.size(), 3, 30000);
    QVERIFY2(notices.at(1).contains(QStringLiteral("Please check your network connection")), qPrintable(notices.at(1)));
    QVERIFY2(notices.at(2).contains(QStringLiteral("Download failed, please try again")), qPrintable(notices.at(2)));
    QCOMPARE(row->imageJobCount(), 0);
    QCOMPARE(archived.count(), 0);
    // The reservation had created a file; after the failure the folder must be empty again.
    QCOMPARE(QDir(pictures.path()).entryList(QDir::Files), QStringList());
    StoragePath::Instance()->imageLocation.clear();
}

void TestSearchInsListItemWd::photoPreviewOpensThePicture()
{
    // Records each open request for a file address, so only those are caught.
    TestSupport::OpenedUrls opened({QStringLiteral("file")});
    SearchInsListItemWd *row = addRow(4);
    // No picture yet: nothing opens.
    row->findChild<QPushButton *>(QStringLiteral("searchItemPlayBtn"))->click();
    QCOMPARE(opened.opened.size(), 0);
    row->setThumbnail(m_server.url(QStringLiteral("/thumb/post.png")).toString());
    // The thumbnail is fetched and cached locally before the preview can use it.
    QTRY_VERIFY_WITH_TIMEOUT(!row->snapshotPath().isEmpty(), 30000);
    row->findChild<QPushButton *>(QStringLiteral("searchItemPlayBtn"))->click();
    QCOMPARE(opened.opened.size(), 1);
    // A photo preview opens the cached picture file itself, and the player stays hidden.
    QCOMPARE(opened.opened.at(0).toLocalFile(), row->snapshotPath());
    QVERIFY(!row->isDetailShowPlayer());
}

void TestSearchInsListItemWd::photoListAnswerBuildsPhotoRows()
{
    SearchPage page;
    page.setSearchPageInfo(Search::SiteYouTube, m_param);
    page.createSearchCacheList(Search::SiteYouTube);
    page.createKeywordSearchTabs(Search::SiteYouTube);
    emit Search::Instance()->sChangeSearchType(Search::SiteYouTube, QStringLiteral("Videos"));
    page.resize(800, 700);
    page.show();
    const int requestId = 4242;
    // The answer sent below carries this same request id.
    emit Search::Instance()->sToSource(Search::SiteYouTube, true, true, false, QStringLiteral("Videos"), requestId);

    const QJsonObject photo{{QStringLiteral("url"), QStringLiteral("https://www.instagram.com/p/one/")},
        {QStringLiteral("title"), QStringLiteral("A photo\nover two lines")},
        {QStringLiteral("publishedAt"), QStringLiteral("2024-05-01")},
        {QStringLiteral("bit"), 4},
        {QStringLiteral("isParsed"), true},
        {QStringLiteral("ext"), QStringLiteral("jpg")},
        {QStringLiteral("download_info"),
            QJsonObject{{QStringLiteral("images"),
                QJsonArray{QJsonObject{{QStringLiteral("url"), QStringLiteral("https://cdn.example/one.jpg")},
                    {QStringLiteral("ext"), QStringLiteral("jpg")},
                    {QStringLiteral("formatNote"), QStringLiteral("1080p")}}}}}}};
    const QJsonObject clip{{QStringLiteral("url"), QStringLiteral("https://www.instagram.com/p/two/")},
        {QStringLiteral("title"), QStringLiteral("A clip")},
        {QStringLiteral("publishedAt"), QStringLiteral("2024-05-02")},
        {QStringLiteral("bit"), 2},
        {QStringLiteral("isParsed"), true},
        {QStringLiteral("ext"), QStringLiteral("mp4")},
        {QStringLiteral("download_info"),
            QJsonObject{{QStringLiteral("videos"),
                QJsonArray{entry(QStringLiteral("720p"), false, QStringLiteral("https://cdn.example/two.mp4")),
                    entry(QStringLiteral("480p"), false, QStringLiteral("https://cdn.example/two-s.mp4"))}}}}};
    const QJsonObject answer{
        {QStringLiteral("code"),
            QJsonObject{{QStringLiteral("error"), QStringLiteral("0000")}, {QStringLiteral("cate_id"), 2}}},
        {QStringLiteral("data"), QJsonObject{{QStringLiteral("items"), QJsonArray{photo, clip}}}}};
    // The answer lists a photo (bit 4) and a video (bit 2) in that order.
    emit Search::Instance()->sSearchResult(true,
        0,
        Search::SiteYouTube,
        200,
        QString::fromUtf8(QJsonDocument(answer).toJson(QJsonDocument::Compact)),
        QStringLiteral("Videos"),
        QStringLiteral("https://www.youtube.com/results?search_query=photos"),
        requestId);

    QListWidget *list = page.currentList();
    QVERIFY(list);
    QCOMPARE(list->count(), 2);
    auto *first = qobject_cast<SearchInsListItemWd *>(list->itemWidget(list->item(0)));
    auto *second = qobject_cast<SearchInsListItemWd *>(list->itemWidget(list->item(1)));
    QVERIFY(first && second);
    QCOMPARE(first->type(), SearchInsListItemWd::kRowType);
    // The newline in the title is dropped without a space, unlike in picture file names.
    QCOMPARE(first->titleText(), QStringLiteral("A photoover two lines"));
    QCOMPARE(first->viewText(), QStringLiteral("2024-05-01"));
    QCOMPARE(first->rowText(), QStringLiteral("01"));
    QCOMPARE(first->bit(), 4);
    // A photo row shows the picture button and hides the download button; the video row does the
    // reverse and offers both of its entries.
    QVERIFY(first->findChild<QWidget *>(QStringLiteral("imageDownloadBtn"))->isVisibleTo(first));
    QVERIFY(!first->findChild<QWidget *>(QStringLiteral("searchItemDownloadBtn"))->isVisibleTo(first));
    QCOMPARE(second->options().size(), 2);
    QVERIFY(second->findChild<QWidget *>(QStringLiteral("searchItemQuickDownloadBtn"))->isVisibleTo(second));
    QVERIFY(!second->findChild<QWidget *>(QStringLiteral("imageDownloadBtn"))->isVisibleTo(second));
    // The tick is the record's: what the batch download counts.
    QVERIFY(page.currentCache()->getItemData(second->uuid()) == second->itemData());
}

void TestSearchInsListItemWd::screenshots()
{
    SearchInsListItemWd *photo = addRow(4);
    photo->setExt(QStringLiteral("jpg"));
    photo->showQuickBtn(false);
    photo->setThumbnail(m_server.url(QStringLiteral("/thumb/post.png")).toString());
    SearchInsListItemWd *clip = addRow(2);
    QJsonArray entries{entry(QStringLiteral("1080p"), true, QStringLiteral("https://cdn.example/1080.mp4")),
        entry(QStringLiteral("720p"), false, QStringLiteral("https://cdn.example/720.mp4")),
        entry(QStringLiteral("480p"), false, QStringLiteral("https://cdn.example/480.mp4"))};
    clip->setDownloadInfo(entries);
    clip->showQuickBtn(true);
    clip->setThumbnail(m_server.url(QStringLiteral("/pictures/sunset.png")).toString());
    // Both thumbnails must be cached before the first screenshot.
    QTRY_VERIFY_WITH_TIMEOUT(!photo->snapshotPath().isEmpty() && !clip->snapshotPath().isEmpty(), 30000);
    QVERIFY(!TestSupport::saveScreenshot(m_list, QStringLiteral("search_photo_rows")).isEmpty());
    // The second screenshot shows the video row with its quality panel open.
    clip->findChild<QPushButton *>(QStringLiteral("searchItemDownloadBtn"))->click();
    QVERIFY(!TestSupport::saveScreenshot(m_list, QStringLiteral("search_short_video_row_panel")).isEmpty());
}

QTEST_MAIN(TestSearchInsListItemWd)
#include "TestSearchInsListItemWd.moc"
