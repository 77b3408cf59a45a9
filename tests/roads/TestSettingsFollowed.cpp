// The road of the settings, in a real window: the settings dialog, opened from the title bar's option menu, gets a
// new save folder through the folder dialog, the format MP4 at 360p (where the stored preset is MP3) and two
// parallel tasks through its drop-downs, and is closed with its close button, which saves. The next downloads follow
// them: three results of a keyword search (a stand-in extractor program whose results offer 360p and 720p, media on
// a site on another machine's address that sends slowly) are downloaded with their quick-download buttons; two run side
// by side while the third waits, and each ends as a 360p MP4 in the video folder of the new save folder. A link pasted
// afterwards lands in that folder as well.

#include "app/AppObjects.h"
#include "common/SystemHelpers.h"
#include "config/InitSkin.h"
#include "config/StoragePath.h"
#include "data/Config.h"
#include "dialogs/DialogRunner.h"
#include "engine/Brelvox.h"
#include "engine/DataManage.h"
#include "library/DownloadingWd.h"
#include "mainwindow/MainWindow.h"
#include "mainwindow/PasteUrlDialog.h"
#include "search/SearchListItemWd.h"
#include "search/SearchPage.h"
#include "search/SearchPages.h"
#include "setting/SettingDialog.h"
#include "support/MediaFixtureSite.h"
#include "support/OwnNetwork.h"
#include "support/Prerequisites.h"
#include "support/Screenshots.h"
#include "support/TestAppObjects.h"
#include "support/TestEnvironment.h"

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTextEdit>
#include <QTimer>

#include <algorithm>
#include <memory>

using TestSupport::HttpResponse;
using TestSupport::MediaFixtureSite;

namespace
{
// Generous: under a loaded machine the extractor, ffmpeg and the transfers take their time.
constexpr int kTimeoutMs = 180000;
// Each result's media takes about fifteen seconds on one connection, so the third is seen waiting for the first two.
constexpr int kSecondsPerFile = 15;
constexpr int kResults = 3;
} // namespace

class TestSettingsFollowed : public QObject
{
    Q_OBJECT

public:
    static void initMain()
    {
        TestSupport::initTestEnvironment();
        // The result pages are elsewhere, so their media and pictures are too: the site stands on the other machine's
        // address in a network of the test's own, entered before any second thread.
        TestSupport::enterOwnNetworkFromInitMain();
        // The folder dialog is Qt's own, as on a desktop without a portal, so the road can drive it.
        QCoreApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
    }

private slots:
    void initTestCase();
    void cleanupTestCase();
    void changeSettingsThenDownload();

private:
    // Opens the title bar's option menu with its button and picks the entry of that object name.
    void chooseFromOptionMenu(const QString &entry, const QString &screenshot);
    // Opens the drop-down's list with a click, walks to the entry with the arrow keys and takes it with Return.
    void chooseInDropdown(QComboBox *combo, const QString &text, const QString &screenshot);
    // The settings dialog, driven through its pages; closing it with its close button saves.
    void changeSettings(SettingDialog *dialog);
    // Answers the folder dialog that the next "Change" opens: types the folder and presses its Choose button.
    void answerFolderDialog(const QString &folder);
    QList<LibraryItemPtr> downloadThreeResults();

    MediaFixtureSite m_site;
    std::unique_ptr<AppObjects> m_objects;
    std::unique_ptr<MainWindow> m_window;
    QPointer<SettingDialog> m_dialog;
    QString m_newFolder;
    bool m_folderAnswered = false;
};

void TestSettingsFollowed::initTestCase()
{
    QString error;
    REQUIRE_PREREQUISITE(TestSupport::ownNetworkEntered(&error),
        QStringLiteral("a network of the test's own (root or user namespaces): %1").arg(error));
    REQUIRE_PREREQUISITE(TestSupport::MediaFixtureSite::ffmpegAvailable(), QStringLiteral("ffmpeg and ffprobe"));
    QVERIFY2(m_site.start(&error, TestSupport::otherMachineAddress()),
        qPrintable(QStringLiteral("media site not available: ") + error));
    QFile clip(m_site.folder() + QStringLiteral("/media/clip.mp4"));
    QVERIFY(clip.open(QIODevice::ReadOnly));
    HttpResponse slow;
    slow.body = clip.readAll();
    clip.seek(0);
    slow.acceptRanges = true;
    slow.bytesPerSecond = slow.body.size() / kSecondsPerFile;
    slow.headers.append({QByteArray("Content-Type"), QByteArray("video/mp4")});
    m_site.server().route(QStringLiteral("/media/clip.mp4"), slow);
    // A page to paste, whose video comes at once.
    m_site.put(QStringLiteral("/media/pasted.mp4"), clip.readAll(), "video/mp4");
    m_site.put(QStringLiteral("/watch/pasted.html"),
        "<html><head><title>Pasted road</title></head><body><video src=\"/media/pasted.mp4\"></video></body></html>",
        "text/html");
    qputenv("BRELVOX_EXTRACTOR", QByteArray(KORVANE_TEST_DATA_DIR "/../fake-extractor"));
    qputenv("FAKE_EXTRACTOR_THUMBNAILS", m_site.url(QStringLiteral("/thumb/")).toUtf8());
    qputenv("FAKE_EXTRACTOR_MEDIA", m_site.url(QStringLiteral("/media/")).toUtf8());

    m_objects = TestSupport::makeAppObjects();
    QVERIFY(InitSkin());
    TestSupport::quietRoadSettings();
    m_newFolder = TestSupport::testRoot() + QStringLiteral("/home/Road Downloads");
    QVERIFY(QDir().mkpath(m_newFolder));

    m_window = std::make_unique<MainWindow>();
    QCoreApplication::instance()->installEventFilter(m_window.get());
    m_window->setGeometry(40, 40, 1100, 760);
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
}

void TestSettingsFollowed::cleanupTestCase()
{
    DialogRunner::clearAnswers();
    m_window.reset();
    m_objects.reset();
}

void TestSettingsFollowed::chooseFromOptionMenu(const QString &entry, const QString &screenshot)
{
    auto *button = m_window->findChild<QPushButton *>(QStringLiteral("title_optbtn"));
    QVERIFY(button && button->isVisible());
    QTest::mouseClick(button, Qt::LeftButton);
    QMenu *menu = nullptr;
    QTRY_VERIFY((menu = m_window->findChild<QMenu *>(QStringLiteral("option_menu"))) && menu->isVisible());
    QAction *action = menu->findChild<QAction *>(entry);
    QVERIFY(action);
    TestSupport::saveScreenshot(m_window.get(), {menu}, screenshot);
    QTest::mouseClick(menu, Qt::LeftButton, Qt::NoModifier, menu->actionGeometry(action).center());
}

void TestSettingsFollowed::chooseInDropdown(QComboBox *combo, const QString &text, const QString &screenshot)
{
    QVERIFY(combo && combo->isVisible());
    const int row = combo->findText(text);
    QVERIFY2(row >= 0, qPrintable(text));
    QTest::mouseClick(combo, Qt::LeftButton);
    QAbstractItemView *list = combo->view();
    QTRY_VERIFY(list->isVisible());
    if (!screenshot.isEmpty()) {
        TestSupport::saveScreenshot(m_window.get(), {m_dialog, list->window()}, screenshot);
    }
    for (int step = 0; step < combo->count() && list->currentIndex().row() != row; ++step) {
        QTest::keyClick(list, list->currentIndex().row() < row ? Qt::Key_Down : Qt::Key_Up);
    }
    QCOMPARE(list->currentIndex().row(), row);
    QTest::keyClick(list, Qt::Key_Return);
    QTRY_VERIFY(!list->isVisible());
    QCOMPARE(combo->currentText(), text);
}

void TestSettingsFollowed::answerFolderDialog(const QString &folder)
{
    m_folderAnswered = false;
    auto *poll = new QTimer(this);
    connect(poll, &QTimer::timeout, this, [this, poll, folder] {
        QFileDialog *dialog = nullptr;
        for (QWidget *widget : QApplication::topLevelWidgets()) {
            if (auto *shown = qobject_cast<QFileDialog *>(widget); shown && shown->isVisible()) {
                dialog = shown;
            }
        }
        if (!dialog) {
            return;
        }
        poll->deleteLater();
        poll->stop();
        auto *places = dialog->findChild<QAbstractItemView *>(QStringLiteral("sidebar"));
        auto *files = dialog->findChild<QAbstractItemView *>(QStringLiteral("listView"));
        auto *buttons = dialog->findChild<QDialogButtonBox *>(QStringLiteral("buttonBox"));
        QPushButton *choose = buttons ? buttons->button(QDialogButtonBox::Open) : nullptr;
        if (!places || !files || !choose) {
            dialog->reject();
            return;
        }
        // As a user picks a folder: the place that holds it in the side bar, the folder in the list, then Choose.
        const auto find = [](QAbstractItemView *view, const QString &text) {
            const QModelIndexList found = view->model()->match(
                view->model()->index(0, 0, view->rootIndex()), Qt::DisplayRole, text, 1, Qt::MatchExactly);
            return found.value(0);
        };
        const QModelIndex place = find(places, QFileInfo(QFileInfo(folder).path()).fileName());
        if (!place.isValid()) {
            dialog->reject();
            return;
        }
        QTest::mouseClick(places->viewport(), Qt::LeftButton, Qt::NoModifier, places->visualRect(place).center());
        QModelIndex entry;
        if (!QTest::qWaitFor([&] { return (entry = find(files, QFileInfo(folder).fileName())).isValid(); }, 30000)) {
            qWarning() << "the folder dialog does not list the folder";
            dialog->reject();
            return;
        }
        files->scrollTo(entry);
        QTest::mouseClick(files->viewport(), Qt::LeftButton, Qt::NoModifier, files->visualRect(entry).center());
        TestSupport::saveScreenshot(m_window.get(), {m_dialog, dialog}, QStringLiteral("road-settings-3-folder"));
        QTest::mouseClick(choose, Qt::LeftButton);
        m_folderAnswered = !dialog->isVisible();
        if (!m_folderAnswered) {
            dialog->reject();
        }
    });
    poll->start(50);
}

void TestSettingsFollowed::changeSettings(SettingDialog *dialog)
{
    m_dialog = dialog;
    QVERIFY(QTest::qWaitForWindowExposed(dialog));
    QCOMPARE(dialog->currentPage(), int(SettingDialog::GeneralPage));
    TestSupport::saveScreenshot(m_window.get(), {dialog}, QStringLiteral("road-settings-2-general"));

    // The save folder: "Change" opens the folder dialog; the chosen folder is in use at once.
    answerFolderDialog(m_newFolder);
    QTest::mouseClick(dialog->findChild<QPushButton *>(QStringLiteral("settingChangeLocation")), Qt::LeftButton);
    QVERIFY(m_folderAnswered);
    QCOMPARE(dialog->findChild<QLabel *>(QStringLiteral("settingDownloadLocation"))->toolTip(), m_newFolder);
    TestSupport::saveScreenshot(m_window.get(), {dialog}, QStringLiteral("road-settings-4-folder-chosen"));

    // The download page: MP4 at 360p, two tasks at a time.
    QTest::mouseClick(dialog->findChild<QPushButton *>(QStringLiteral("settingsNavDownloadBtn")), Qt::LeftButton);
    QCOMPARE(dialog->currentPage(), int(SettingDialog::DownloadPage));
    auto *quality = dialog->findChild<QComboBox *>(QStringLiteral("settingQuality"));
    // The page reads the stored values a second time once it is shown.
    QTRY_VERIFY(quality->count() > 0);
    QCOMPARE(quality->currentText(), QStringLiteral("320k"));
    chooseInDropdown(dialog->findChild<QComboBox *>(QStringLiteral("settingFormat")), QStringLiteral("MP4"), {});
    QTRY_COMPARE(quality->currentText(), QStringLiteral("Best Quality"));
    chooseInDropdown(quality, QStringLiteral("360p"), QStringLiteral("road-settings-5-quality"));
    chooseInDropdown(dialog->findChild<QComboBox *>(QStringLiteral("settingMaxDownloadTasks")),
        QStringLiteral("2 Tasks"),
        QStringLiteral("road-settings-6-tasks"));
    TestSupport::saveScreenshot(m_window.get(), {dialog}, QStringLiteral("road-settings-7-download-page"));

    // Closing saves.
    QTest::mouseClick(dialog->findChild<QPushButton *>(QStringLiteral("closeBtn")), Qt::LeftButton);
    QVERIFY(!dialog->isVisible());
}

QList<LibraryItemPtr> TestSettingsFollowed::downloadThreeResults()
{
    QList<LibraryItemPtr> items;
    auto *edit = m_window->findChild<QLineEdit *>(QStringLiteral("title_searchedit"));
    QTest::mouseClick(edit, Qt::LeftButton);
    QTest::keyClicks(edit, QStringLiteral("road songs"));
    QTest::keyClick(edit, Qt::Key_Return);
    auto *pages = m_window->findChild<SearchPages *>(QStringLiteral("mid_search_page"));
    SearchPage *page = pages ? pages->page(Search::SiteYouTube) : nullptr;
    if (!page) {
        return items;
    }
    if (!QTest::qWaitFor(
            [page] { return page->isVisible() && page->currentList() && page->currentList()->count() >= kResults; },
            kTimeoutMs)) {
        return items;
    }
    QSignalSpy inserted(DataManage::Instance(), &DataManage::sInsertLibraryItem);
    QListWidget *list = page->currentList();
    for (int i = 0; i < kResults; ++i) {
        auto *row = qobject_cast<SearchListItemWd *>(list->itemWidget(list->item(i)));
        auto *quick = row ? row->findChild<QPushButton *>(QStringLiteral("searchItemQuickDownloadBtn")) : nullptr;
        if (!quick || !quick->isVisible()) {
            return items;
        }
        if (i == 0) {
            // The quick-download buttons read the format chosen in the settings.
            TestSupport::saveScreenshot(m_window.get(), QStringLiteral("road-settings-8-results"));
        }
        QTest::mouseClick(quick, Qt::LeftButton);
        // The hub announces an item again when its transfer starts, so the click's item is the first one announced
        // that is not in the list yet (on a busy machine an earlier item's start can come before or after it).
        LibraryItemPtr added;
        const auto clickedItemAnnounced = [&] {
            for (const QList<QVariant> &arguments : qAsConst(inserted)) {
                const LibraryItemPtr item = arguments.at(0).value<LibraryItemPtr>();
                if (!item) {
                    continue;
                }
                const bool known = std::any_of(items.cbegin(), items.cend(), [&item](const LibraryItemPtr &listed) {
                    return listed->fileId == item->fileId;
                });
                if (!known) {
                    added = item;
                    return true;
                }
            }
            return false;
        };
        if (!QTest::qWaitFor(clickedItemAnnounced, kTimeoutMs)) {
            qWarning("timed out after %d ms waiting for the item of quick download %d", kTimeoutMs, i + 1);
            return items;
        }
        items << added;
    }
    return items;
}

void TestSettingsFollowed::changeSettingsThenDownload()
{
    bool shown = false;
    DialogRunner::setNextAnswer([&](QDialog *dialog) {
        auto *settings = qobject_cast<SettingDialog *>(dialog);
        QVERIFY(settings);
        shown = true;
        changeSettings(settings);
    });
    chooseFromOptionMenu(QStringLiteral("option_settings"), QStringLiteral("road-settings-1-menu"));
    QVERIFY(shown);
    QVERIFY(!QTest::currentTestFailed());
    QCOMPARE(DialogRunner::pendingAnswers(), 0);
    Config *config = Config::Instance();
    QCOMPARE(config->getSettingDownloadFormat(), QStringLiteral("mp4"));
    QCOMPARE(config->getSettingDownloadQuality(), 360);
    QCOMPARE(config->getSettingMaxDownloadTasks(), 2);
    QCOMPARE(StoragePath::Instance()->locationDirV2(), m_newFolder);

    // The next downloads: three results with their quick-download buttons.
    QSignalSpy archived(DataManage::Instance(), &DataManage::sArchivesLibraryItem);
    const QList<LibraryItemPtr> items = downloadThreeResults();
    QCOMPARE(items.size(), kResults);
    auto *downloadingButton = m_window->findChild<QWidget *>(QStringLiteral("mid_downloadingbtn"));
    QTest::mouseClick(downloadingButton, Qt::LeftButton);
    auto *downloading = m_window->findChild<DownloadingWd *>();
    QTRY_VERIFY(downloading->isVisible());

    // The downloading page's own task count follows the settings.
    QCOMPARE(downloading->findChild<QComboBox *>(QStringLiteral("maxDownloadTasksCombo"))->currentText(),
        QStringLiteral("2 Tasks"));
    // Two tasks at a time: two receive their media while the third has none yet.
    const auto receiving = [&items] {
        int count = 0;
        for (const LibraryItemPtr &item : items) {
            count += item->isDownloading() && item->getDownloadedSize() > 0 ? 1 : 0;
        }
        return count;
    };
    QTRY_COMPARE_WITH_TIMEOUT(receiving(), 2, kTimeoutMs);
    int started = 0;
    for (const LibraryItemPtr &item : items) {
        started += item->getDownloadedSize() > 0 || !item->isDownloading() ? 1 : 0;
    }
    QCOMPARE(started, 2);
    TestSupport::saveScreenshot(m_window.get(), QStringLiteral("road-settings-9-two-at-a-time"));

    // Each ends as a 360p MP4 in the video folder of the new save folder.
    QTRY_COMPARE_WITH_TIMEOUT(archived.count(), kResults, kTimeoutMs);
    QTRY_VERIFY(!DataManage::Instance()->isArchiving());
    const QString videoFolder = m_newFolder + QStringLiteral("/video");
    QCOMPARE(StoragePath::Instance()->locationVideoDir(), videoFolder);
    for (const LibraryItemPtr &item : items) {
        QVERIFY2(!(item->getProgressState() & PROGRESS_FAILED), qPrintable(item->getDownloadErrorString()));
        QCOMPARE(item->medialocation, int(FILE_VIDEO));
        QCOMPARE(QFileInfo(item->path).absolutePath(), videoFolder);
        QCOMPARE(QFileInfo(item->path).suffix(), QStringLiteral("mp4"));
        QCOMPARE(item->quality, 360);
        QString streams;
        QVERIFY(MediaFixtureSite::probeDuration(item->path, &streams) > MediaFixtureSite::kClipSeconds - 0.5);
        QVERIFY2(streams.contains(QStringLiteral("video")), qPrintable(streams));
    }

    // A pasted link lands in the new folder too; the paste dialog keeps a format of its own, MP4 here.
    const QString link = m_site.url(QStringLiteral("/watch/pasted.html"));
    clipboard_set_text(link);
    QSignalSpy inserted(DataManage::Instance(), &DataManage::sInsertLibraryItem);
    bool pasted = false;
    DialogRunner::setNextAnswer([&](QDialog *opened) {
        auto *dialog = qobject_cast<PasteUrlDialog *>(opened);
        QVERIFY(dialog);
        QVERIFY(QTest::qWaitForWindowExposed(dialog));
        QCOMPARE(dialog->findChild<QTextEdit *>(QStringLiteral("parseUrlTextEdit"))->toPlainText(), link);
        m_dialog = nullptr;
        chooseInDropdown(dialog->findChild<QComboBox *>(QStringLiteral("parseFormatCombo")), QStringLiteral("MP4"), {});
        TestSupport::saveScreenshot(m_window.get(), {dialog}, QStringLiteral("road-settings-10-paste"));
        auto *download = dialog->findChild<QPushButton *>(QStringLiteral("parseDownloadBtn"));
        QVERIFY(download->isEnabled());
        QTest::mouseClick(download, Qt::LeftButton);
        pasted = true;
    });
    QTest::mouseClick(m_window->findChild<QPushButton *>(QStringLiteral("title_pasteBtn")), Qt::LeftButton);
    QVERIFY(pasted);
    QVERIFY(!QTest::currentTestFailed());
    QCOMPARE(inserted.count(), 1);
    const LibraryItemPtr pastedItem = inserted.first().at(0).value<LibraryItemPtr>();
    QTRY_COMPARE_WITH_TIMEOUT(archived.count(), kResults + 1, kTimeoutMs);
    QVERIFY2(!(pastedItem->getProgressState() & PROGRESS_FAILED), qPrintable(pastedItem->getDownloadErrorString()));
    QCOMPARE(pastedItem->path, videoFolder + QStringLiteral("/Pasted road.mp4"));
    QVERIFY(QFileInfo(pastedItem->path).size() > 0);

    QTest::mouseClick(m_window->findChild<QWidget *>(QStringLiteral("mid_downloadedbtn")), Qt::LeftButton);
    QTRY_COMPARE(downloading->rowCount(), 0);
    TestSupport::saveScreenshot(m_window.get(), QStringLiteral("road-settings-11-downloaded"));
}

QTEST_MAIN(TestSettingsFollowed)
#include "TestSettingsFollowed.moc"
