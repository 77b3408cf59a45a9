// What the settings pages change where other parts read them: the tray switch in the main window's close sequence,
// the download-complete notice, the parallel-task count in the engine, the adult filter on the site pages, the skip
// box in bulk downloads and the one-click preset in the result rows' quick downloads.

#include "common/SystemTray.h"
#include "config/EditionSettings.h"
#include "config/InitSkin.h"
#include "data/Config.h"
#include "dialogs/DialogRunner.h"
#include "dialogs/DiskFullDialog.h"
#include "dialogs/DownloadCompleteTips.h"
#include "dialogs/OpenFrameWebview.h"
#include "engine/Brelvox.h"
#include "engine/DataManage.h"
#include "engine/PlaylistLoadMananger.h"
#include "engine/Search.h"
#include "mainwindow/MainMidWidget.h"
#include "mainwindow/MainWindow.h"
#include "qcef/QCefSetting.h"
#include "search/HowToDownloadForSearch.h"
#include "search/ListItemPrivateData.h"
#include "search/SearchListItemWd.h"
#include "search/SearchPage.h"
#include "search/SearchPages.h"
#include "setting/DownloadSetting.h"
#include "setting/GeneralSetting.h"
#include "setting/NotificationSttting.h"
#include "setting/SettingDialog.h"
#include "support/BrelvoxCallLog.h"
#include "support/FakeCefViewBackend.h"
#include "support/FakeWebBridge.h"
#include "support/TestAppObjects.h"
#include "support/TestEnvironment.h"
#include "web/CefBridge.h"
#include "web/CefViewWidget.h"
#include "web/WebFunctions.h"
#include "widgets/Pages.h"
#include "widgets/StdIconDropdown.h"

#include <QApplication>
#include <QCheckBox>
#include <QJsonArray>
#include <QJsonObject>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include <atomic>
#include <memory>

using TestSupport::BrelvoxCallLog;
using TestSupport::FakeCefViewBackend;

// Each slot changes one setting through its settings page, the way a user would, then checks the
// place that reads it. The pages are made and destroyed inside a scope, so every check also shows
// that the choice outlives the page.
class TestSettingEffects : public QObject
{
    Q_OBJECT

public:
    // QTEST_MAIN calls this before QApplication is made, so the test environment is ready before
    // any widget or engine object exists.
    static void initMain() { TestSupport::initTestEnvironment(); }

private slots:
    void initTestCase();
    void cleanupTestCase();

    void trayBoxDecidesWhatClosingDoes_data();
    void trayBoxDecidesWhatClosingDoes();
    void notificationBoxDecidesTheDownloadCompleteNotice();
    void taskCountReachesTheEngine();
    void adultBoxReachesTheSitePages();
    void skipBoxDecidesWhatABulkDownloadTakes();
    void presetDecidesWhatAQuickDownloadAsksFor();
    void searchTipOpensTheSettingsOnTheDownloadPage();

private:
    // Clicks the named check box only when its state differs, so the page reacts as it would to a
    // user's click, then confirms the box ended in the wanted state; a missing box fails the test.
    static void setBox(QWidget *page, const char *name, bool checked);
    // Picks the entry whose text matches exactly; a text that is not in the dropdown fails the
    // test, with that text as the message.
    static void choose(QWidget *page, const char *name, const QString &text);
    // A hub of its own: the quit road of the tray test stops the one made at start.
    static DataManage *freshHub();

    // Application objects made up to the data stage; initTestCase starts the engine on them, and
    // cleanupTestCase stops it before they are destroyed.
    std::unique_ptr<AppObjects> m_objects;
    std::unique_ptr<TestSupport::FakeWebBridge> m_web;
};

void TestSettingEffects::initTestCase()
{
    // The tray choices as on a desktop with a tray (this display has none).
    SystemTray::setAvailableForTests(true);
    // Order matters here: the objects and the skin come first, the web bridge is built for the
    // engine stage, and then the engine starts; cleanupTestCase undoes these steps in reverse.
    m_objects = TestSupport::makeAppObjects(AppObjects::Stage::Data);
    QVERIFY(InitSkin());
    m_web = std::make_unique<TestSupport::FakeWebBridge>(TestSupport::FakeWebBridge::Bridge::FromEngineStage);
    m_objects->startEngine();
    // The call log records engine calls, so later tests can read their arguments, as with
    // setDownloadTask and requestFromRemoteWwebServer.
    BrelvoxCallLog::instance().install();
    // The counter is static and atomic, so every fake remote parse in the run gets a new, rising
    // id, whichever thread asks for it.
    static std::atomic<int> nextParseId{2100000000};
    BrelvoxCallLog::instance().setRemoteParseFake([](const QString &, const QString &) { return ++nextParseId; });
    // Sets the batch interval on the hub made at start; freshHub sets it again on each new hub.
    DataManage::Instance()->setBatchInterval(1);
}

void TestSettingEffects::cleanupTestCase()
{
    // The engine stops before the bridge and the objects are released, because both were set up
    // around it.
    m_objects->stopEngine();
    m_web.reset();
    m_objects.reset();
}

void TestSettingEffects::setBox(QWidget *page, const char *name, bool checked)
{
    auto *box = page->findChild<QCheckBox *>(QLatin1String(name));
    QVERIFY(box);
    if (box->isChecked() != checked) {
        box->click();
    }
    QCOMPARE(box->isChecked(), checked);
}

void TestSettingEffects::choose(QWidget *page, const char *name, const QString &text)
{
    auto *combo = page->findChild<StdIconDropdown *>(QLatin1String(name));
    QVERIFY(combo);
    const int row = combo->findText(text);
    QVERIFY2(row >= 0, qPrintable(text));
    combo->setCurrentIndex(row);
    QCOMPARE(combo->currentText(), text);
}

DataManage *TestSettingEffects::freshHub()
{
    // Destroys the shared hub and makes a new one, so a test starts without the items and batches
    // that earlier tests left. The interval has to be set again because it belonged to the old
    // instance.
    DataManage::destroyInstance();
    DataManage::createInstance();
    DataManage::Instance()->setBatchInterval(1);
    return DataManage::Instance();
}

void TestSettingEffects::trayBoxDecidesWhatClosingDoes_data()
{
    QTest::addColumn<bool>("tray");
    QTest::newRow("tray on: the window goes to the tray") << true;
    QTest::newRow("tray off: the program quits") << false;
}

void TestSettingEffects::trayBoxDecidesWhatClosingDoes()
{
    QFETCH(bool, tray);
    // Hides the close tip dialog, so close() goes straight to the choice between the tray and
    // quitting, with no question to answer.
    Config::Instance()->setSettingHideCloseTipDialog(true);
    {
        // The page lives only in this scope, so the window made afterwards has to read the choice
        // from Config rather than from the page.
        NotificationSttting page;
        setBox(&page, "systemTrayWhenCloseBtn", tray);
    }
    auto window = std::make_unique<MainWindow>();
    int ended = 0;
    // Replaces ending the program with a counter, so the quit road can run to its end without the
    // test process going away.
    window->setEndProgram([&ended] { ++ended; });
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    QSignalSpy quit(window.get(), &MainWindow::sQuitStarted);
    // With the tray on, close() only minimizes the window and nothing is ended. With it off,
    // quitting starts, sQuitStarted is waited on for up to 5 seconds, and the end callback runs
    // once.
    window->close();
    if (tray) {
        QVERIFY(!window->isQuitting());
        QVERIFY(window->isMinimized());
        QCOMPARE(ended, 0);
    } else {
        QVERIFY(window->isQuitting());
        QVERIFY(quit.wait(5000));
        QCOMPARE(ended, 1);
    }
}

void TestSettingEffects::notificationBoxDecidesTheDownloadCompleteNotice()
{
    // One middle widget serves both rounds: first with the notice off, then with it on.
    MainMidWidget mid(nullptr);
    for (const bool notify : {false, true}) {
        {
            NotificationSttting page;
            setBox(&page, "showNotificationWhenDownloadedBtn", notify);
        }
        // A snapshot of the top-level widgets, so only a notice made by this call is counted and
        // not one left from elsewhere.
        const auto before = QApplication::topLevelWidgets();
        mid.onAllTaskFinished();
        DownloadCompleteTips *tips = nullptr;
        for (QWidget *widget : QApplication::topLevelWidgets()) {
            if (!before.contains(widget) && qobject_cast<DownloadCompleteTips *>(widget)) {
                tips = qobject_cast<DownloadCompleteTips *>(widget);
            }
        }
        // The notice appears exactly when the box is checked; when none appeared, deleting the
        // null pointer does nothing.
        QCOMPARE(tips != nullptr, notify);
        delete tips;
    }
}

void TestSettingEffects::taskCountReachesTheEngine()
{
    // Clears the call log so that last() finds only the call this change makes.
    BrelvoxCallLog::instance().clear();
    DownloadSetting page;
    auto *tasks = page.findChild<StdIconDropdown *>(QStringLiteral("settingMaxDownloadTasks"));
    // QTRY polls until the quality list has entries, so the page has finished filling its
    // dropdowns before the task count changes.
    QTRY_VERIFY(page.findChild<StdIconDropdown *>(QStringLiteral("settingQuality"))->count() > 0);
    // Index 3 is the fourth entry. The engine receives it as the text "4", and Config stores the
    // number 4.
    tasks->setCurrentIndex(3);
    QCOMPARE(BrelvoxCallLog::instance().last(QStringLiteral("setDownloadTask")).args.value(0), QStringLiteral("4"));
    QCOMPARE(Config::Instance()->getSettingMaxDownloadTasks(), 4);
}

void TestSettingEffects::adultBoxReachesTheSitePages()
{
    QCefSetting setting;
    // The home page's site list, showing one of the application's own pages.
    auto view = std::make_unique<CefViewWidget>(QString(), &setting, 0x8001);
    // Registers the view as a web-site page and gives the fake backend an address under the
    // bundled pages origin.
    view->setPageId(CefBridge::Instance()->newWebSiteViewPage(false));
    FakeCefViewBackend::of(view.get())
        ->setCurrentUrl(QUrl(EditionSettings::bundledPagesOrigin() + QStringLiteral("/")));
    CefBridge::Instance()->addAppPage(view.get());
    // Marks the sites page as ready for this test only; the flag is cleared at the end so later
    // tests do not see it.
    WebFunctions::setSitesPageReady(true);

    GeneralSetting page;
    auto *adult = page.findChild<QCheckBox *>(QStringLiteral("sdult_box"));
    // Checking this box leaves getSettingAdult false, and unchecking it makes it true. Each change
    // runs one hideAdult script on the view, with "true" and then "false" in that order.
    adult->setChecked(true);
    QVERIFY(!Config::Instance()->getSettingAdult());
    adult->setChecked(false);
    QVERIFY(Config::Instance()->getSettingAdult());
    QCOMPARE(FakeCefViewBackend::of(view.get())->scripts(),
        QStringList({QStringLiteral("window.hideAdult(\"true\");"), QStringLiteral("window.hideAdult(\"false\");")}));
    WebFunctions::setSitesPageReady(false);
}

void TestSettingEffects::skipBoxDecidesWhatABulkDownloadTakes()
{
    DataManage *hub = freshHub();
    // One entry of the list is in the library already.
    LibraryItemPtr record(new LibraryItem);
    // Records the first list entry as a downloaded mp3 in the music library, so the skip box has
    // something to skip.
    record->fileId = 1900000001;
    record->format = QStringLiteral("mp3");
    record->sourceUrl = QStringLiteral("https://v.example/watch?v=had");
    record->medialocation = FILE_MUSIC;
    hub->insertDownloadedItem(record);
    const QJsonArray list = {
        QJsonObject{{QStringLiteral("url"), QStringLiteral("https://v.example/watch?v=had")},
            {QStringLiteral("title"), QStringLiteral("had")}},
        QJsonObject{{QStringLiteral("url"), QStringLiteral("https://v.example/watch?v=new")},
            {QStringLiteral("title"), QStringLiteral("new")}},
    };
    // Both rounds reuse the same hub and library record; only the box changes between them.
    for (const bool skip : {true, false}) {
        {
            DownloadSetting page;
            setBox(&page, "skip_box", skip);
        }
        // The spy is made anew each round, so counts sees only this round's batch.
        QSignalSpy counts(hub, &DataManage::sBatchNewItemCount);
        PlaylistAutoLoad loader(QStringLiteral("https://v.example/list"), false, QPoint(), LibraryItemPtr(), nullptr);
        loader.m_format = QStringLiteral("mp3");
        // Set directly so that parseItems works on the list as if a load were under way.
        loader.m_loading = true;
        loader.parseItems(list, QStringLiteral("List"), QStringLiteral("playlist"));
        QTRY_COMPARE(counts.size(), 1);
        // With skip on, the entry already in the library is left out, giving 1 new item; with skip
        // off, both entries count, giving 2.
        QCOMPARE(counts.first().value(0).toInt(), skip ? 1 : 2);
        // Waits up to 30 seconds for the batch to finish before the next round or the cleanup
        // begins.
        QTRY_VERIFY_WITH_TIMEOUT(hub->isBatchIdle(), 30000);
    }
    // Removes the record so that later tests see the library without it.
    hub->removeDownloadedItem(record->fileId);
}

void TestSettingEffects::presetDecidesWhatAQuickDownloadAsksFor()
{
    DataManage *hub = freshHub();
    // The free-space check always answers true, so the disk-full dialog cannot stop the quick
    // download.
    DiskFullDialog::setFreeSpaceTest([](const QString &) { return true; });
    const QString page = QStringLiteral("https://v.example/watch?v=preset");
    // A result row as the search page lists it, made before the preset changes.
    QListWidget list;
    ListItemPrivateData record(QJsonObject{{QStringLiteral("url"), page}}, nullptr);
    auto *item = new QListWidgetItem;
    list.addItem(item);
    auto *row = new SearchListItemWd(Search::SiteYouTube, item, &record, &list);
    row->setUrl(page);
    row->setTitle(QStringLiteral("Preset"));
    list.setItemWidget(item, row);
    // The row's quick-download button and its format label are found by object name.
    auto *quick = row->findChild<QPushButton *>(QStringLiteral("searchItemQuickDownloadBtn"));
    auto *format = row->findChild<QLabel *>(QStringLiteral("mp3BtnText"));
    QVERIFY(quick && format);
    // Before the preset changes, the tooltip names MP3 320k.
    QVERIFY(quick->toolTip().contains(QStringLiteral("Download MP3 320k")));

    {
        DownloadSetting settings;
        // The quality list is waited on first; after that, each choice goes through its dropdown
        // as a user's would.
        QTRY_VERIFY(settings.findChild<StdIconDropdown *>(QStringLiteral("settingQuality"))->count() > 0);
        choose(&settings, "settingFormat", QStringLiteral("MP4"));
        choose(&settings, "settingQuality", QStringLiteral("720p (HD)"));
        choose(&settings, "settingSubtitlesLang", QStringLiteral("German"));
        choose(&settings, "settingAudioTrackLang", QStringLiteral("Japanese"));
    }
    // The row follows at once: its button names the format and its tip the quality.
    QCOMPARE(format->text().toUpper(), QStringLiteral("MP4"));
    QVERIFY2(quick->toolTip().contains(QStringLiteral("Download MP4 720p")), qPrintable(quick->toolTip()));

    // Its quick download asks the engine for the preset: a 720p video with German subtitles and the Japanese track.
    BrelvoxCallLog::instance().clear();
    // Watches the hub's insert signal to catch the item that the quick download queues.
    QSignalSpy inserted(hub, &DataManage::sInsertLibraryItem);
    quick->click();
    // The request string begins with the page address followed by the quality 720, the video type
    // and the subtitle code de, and it ends with the Japanese audio track.
    QTRY_COMPARE(BrelvoxCallLog::instance().count(QStringLiteral("requestFromRemoteWwebServer")), 1);
    const QString asked = BrelvoxCallLog::instance().last(QStringLiteral("requestFromRemoteWwebServer")).args.value(0);
    QVERIFY2(asked.startsWith(page + QStringLiteral("\"quality*720\"type*video\"subtitleLan*de\"")), qPrintable(asked));
    QVERIFY2(asked.endsWith(QStringLiteral("#audiotrack:Japanese")), qPrintable(asked));
    QCOMPARE(inserted.count(), 1);
    const LibraryItemPtr queued = inserted.first().at(0).value<LibraryItemPtr>();
    // The queued library item carries the chosen quality as the number 720.
    QCOMPARE(queued->quality, 720);
    QTRY_VERIFY_WITH_TIMEOUT(hub->isBatchIdle(), 30000);
    // Once the batch is idle, the queued item is removed by its id, so the library is left as it
    // was found.
    hub->removeDownloadedItem(queued->fileId);
}

void TestSettingEffects::searchTipOpensTheSettingsOnTheDownloadPage()
{
    MainMidWidget mid(nullptr);
    // The YouTube search page holds the one-click tip whose Settings button is clicked below.
    SearchPages *pages = mid.searchPages();
    QVERIFY(pages);
    SearchPage *page = pages->page(Search::SiteYouTube);
    QVERIFY(page);
    auto *tip = page->findChild<HowToDownloadForSearch *>();
    QVERIFY(tip);
    // The one-click tip says which preset a click downloads; its Settings button leads to where it is changed.
    int shown = -1;
    bool downloadChecked = false;
    QWidget *parent = nullptr;
    // DialogRunner hands the next dialog it runs to this callback. The callback records which page
    // the settings dialog opened on, whether its Download nav button is checked, and its parent.
    DialogRunner::setNextAnswer([&](QDialog *dialog) {
        auto *settings = qobject_cast<SettingDialog *>(dialog);
        QVERIFY(settings);
        shown = settings->currentPage();
        downloadChecked = settings->findChild<QPushButton *>(QStringLiteral("settingsNavDownloadBtn"))->isChecked();
        parent = settings->parentWidget();
    });
    tip->findChild<QPushButton *>(QStringLiteral("gotoSettings"))->click();
    // No answer left pending shows that the click really opened a dialog through DialogRunner.
    QCOMPARE(DialogRunner::pendingAnswers(), 0);
    QCOMPARE(shown, int(SettingDialog::DownloadPage));
    QVERIFY(downloadChecked);
    // The dialog is parented to the main window that holds the middle widget.
    QCOMPARE(parent, mid.window());

    // The other openers (the title bar's menu, a full disk) show the general page.
    DialogRunner::setNextAnswer([&](QDialog *dialog) { shown = qobject_cast<SettingDialog *>(dialog)->currentPage(); });
    // When opened through Pages with no page asked for, the dialog starts on the general page.
    Pages::Instance()->openSettingDialog();
    QCOMPARE(shown, int(SettingDialog::GeneralPage));
}

QTEST_MAIN(TestSettingEffects)
#include "TestSettingEffects.moc"
