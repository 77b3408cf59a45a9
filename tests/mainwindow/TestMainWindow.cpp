// The main window's own work: the form and the orderly-end mark, the background re-login period, the parse
// engine's version file and the runtime copy, the mask layer of the application-wide event filter, the floating
// panels, the menus and the tray, and the search dispatch with its playlist question and suggestion drop-down.
// Also the parent of the update dialogs when another main window has come and gone.

#include "account/User.h"
#include "app/AppObjects.h"
#include "common/LinkHelpers.h"
#include "config/AppInfo.h"
#include "config/InitSkin.h"
#include "data/Config.h"
#include "data/SecretStore.h"
#include "dialogs/DialogRunner.h"
#include "dialogs/DownloadWarningWd.h"
#include "dialogs/OpenFrameWebview.h"
#include "engine/Brelvox.h"
#include "engine/DataManage.h"
#include "engine/Search.h"
#include "mainwindow/MainMidWidget.h"
#include "mainwindow/MainWindow.h"
#include "mainwindow/PlaylistBox.h"
#include "player/Playlist.h"
#include "player/PlaylistWd.h"
#include "search/SearchMusicHistoryList.h"
#include "search/SearchPage.h"
#include "search/SearchPages.h"
#include "support/MemorySecretBackend.h"
#include "support/Screenshots.h"
#include "support/TestAppObjects.h"
#include "support/TestEnvironment.h"
#include "upgrade/CheckUpdateDlg.h"
#include "upgrade/Upgrade.h"
#include "web/CefBridge.h"
#include "web/CefBrowserWidget.h"
#include "web/CefViewWidget.h"
#include "widgets/StdLabel.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTest>
#include <QUrl>
#include <QUrlQuery>

#include <memory>

namespace
{
// A top-level window that counts the blocking events it receives.
class BlockCounter : public QWidget
{
public:
    int blocked = 0;
    int unblocked = 0;

protected:
    bool event(QEvent *event) override
    {
        if (event->type() == QEvent::WindowBlocked) {
            ++blocked;
        } else if (event->type() == QEvent::WindowUnblocked) {
            ++unblocked;
        }
        return QWidget::event(event);
    }
};

// Creates the parent directory first, so paths under the test root need no setup. Returns true
// only when the file opened and every byte was written. Truncating means a shorter write leaves no
// trailing bytes, e.g. "older" written over "old runtime".
bool writeFile(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

// Returns an empty array when the file cannot be opened, so a missing target never equals the
// non-empty contents the tests expect.
QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The window's version-file timer reads the engine version from this path; the runtime-copy test
// writes and removes the file here.
QString versionFilePath()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation)
        + QStringLiteral("/.link/version3.json");
}

// Builds the only shape the version reader accepts: one fixed key holding an object whose "url"
// carries the version in its "v" query item.
QByteArray versionJson(const QString &url)
{
    return QJsonDocument(QJsonObject{{QStringLiteral("vellumcrest3-3.13"), QJsonObject{{QStringLiteral("url"), url}}}})
        .toJson();
}
} // namespace

// Every test shares one shown MainWindow, built in initTestCase and installed as the
// application-wide event filter. Several tests resize, hide or rewire it and put back what later
// tests rely on.
class TestMainWindow : public QObject
{
    Q_OBJECT

public:
    // QTEST_MAIN calls this before the application object exists, so the environment set here is
    // seen by everything created afterwards.
    static void initMain()
    {
        TestSupport::initTestEnvironment();
        // Site searches must not reach an extractor program installed on the machine.
        qputenv("BRELVOX_EXTRACTOR", "");
    }

private slots:
    void initTestCase();
    void cleanupTestCase();
    void formAndOrderlyEndMark();
    void pagesOffScreenWaitForTheFirstShow();
    void reloginPeriod_data();
    void reloginPeriod();
    void versionFile_data();
    void versionFile();
    void runtimeCopiedOnTheFirstTickAfterTheVersion();
    void runtimeCopyReplacesOnlyADifferentTarget();
    void updateCheckAfterAnotherWindowWent();
    void maskLayer_data();
    void maskLayer();
    void playlistPanelPlacement_data();
    void playlistPanelPlacement();
    void largeDownloadBannerFollowsThePlayerBar();
    void menusAndTray();
    void sourceSite_data();
    void sourceSite();
    void shortLinks_data();
    void shortLinks();
    void searchDispatch_data();
    void searchDispatch();
    void playlistQuestion_data();
    void playlistQuestion();
    void suggestionsOnlyWhileTheBoxHasFocus();
    void suggestionsCloseWhenResultsCome();

private:
    // Owns the application singletons for the whole run; cleanupTestCase resets it last, after the
    // window is gone.
    std::unique_ptr<AppObjects> m_objects;
    // Owned through a raw pointer and deleted explicitly in cleanupTestCase.
    MainWindow *m_window = nullptr;
};

void TestMainWindow::initTestCase()
{
    // The order is application objects, then skin, then window; cleanupTestCase tears them down in
    // reverse.
    m_objects = TestSupport::makeAppObjects();
    QVERIFY(InitSkin());
    m_window = new MainWindow;
    // The mask-layer test depends on this: the window reacts to modal dialogs shown anywhere in
    // the application only because it filters every object's events.
    QCoreApplication::instance()->installEventFilter(m_window);
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window));
}

void TestMainWindow::cleanupTestCase()
{
    delete m_window;
    // Runs after the window is deleted and before the application objects are released.
    Brelvox::Instance()->TerminationAll();
    m_objects.reset();
}

void TestMainWindow::formAndOrderlyEndMark()
{
    const QString flag = QStringLiteral("cache/clear_web_cache_flag");
    // The flag reads "1" while the main window lives. The nested window below turns it to "0" when
    // destroyed, and the test then restores "1" so later windows start from the same state.
    QCOMPARE(Config::Instance()->getConfigValue(flag), QStringLiteral("1"));
    // Only these three flags are masked out, so any other flags the window carries do not affect
    // the comparison.
    QCOMPARE(m_window->windowFlags()
            & (Qt::FramelessWindowHint | Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint),
        Qt::FramelessWindowHint | Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint);
    QVERIFY(m_window->size().width() >= 1024 && m_window->size().height() >= 660);
    for (const char *name : {"mainTitleWd", "titlewd", "stackedWidget", "mainMidWd", "mainPlayerWd", "playerwd"}) {
        // The object name is passed as the failure message, so a missing child is named in the
        // test output.
        QVERIFY2(m_window->findChild<QWidget *>(QString::fromLatin1(name)), name);
    }
    QVERIFY(!m_window->playerBar()->isVisible());
    QVERIFY(!m_window->playlistPanel()->isVisible());
    QVERIFY(!m_window->associateList()->isVisible());
    QCOMPARE(m_window->associateList()->focusPolicy(), Qt::NoFocus);
    // Closing the last window must not quit the application; the tray test hides the window and
    // shows it again.
    QVERIFY(!QGuiApplication::quitOnLastWindowClosed());
    TestSupport::saveScreenshot(m_window, QStringLiteral("mainwindow-main"));

    {
        // A second window's end writes the orderly-end mark.
        MainWindow other;
    }
    QCOMPARE(Config::Instance()->getConfigValue(flag), QStringLiteral("0"));
    Config::Instance()->setConfigKeyValue(flag, QStringLiteral("1"));
}

void TestMainWindow::pagesOffScreenWaitForTheFirstShow()
{
    // A fresh window that stays hidden until later, so its delayed building can be observed from
    // the start.
    MainWindow other;
    MainMidWidget *mid = other.midWd();
    // Built with the window: only what the first window shows.
    QVERIFY(mid->findChild<QWidget *>(QStringLiteral("mid_home_page")));
    // None of these pages exists before the first show.
    for (const char *name : {"mid_search_home", "mid_search_page", "mid_siteswd"}) {
        QVERIFY2(!mid->findChild<QWidget *>(QLatin1String(name)), name);
    }
    // The products page holder exists, but it has no web view until the window has been drawn.
    QVERIFY(!mid->findChild<QWidget *>(QStringLiteral("mid_products_page_wd"))->findChild<CefViewWidget *>());

    // Asked for before the window shows, a page is built there and then, whole.
    mid->setSearchViewMode(1);
    // Asking for the search page before the first show builds the results pages immediately,
    // including the YouTube page and a current web widget in the sites browser.
    mid->onToPage(PAGE_SEARCH);
    auto *results = mid->findChild<SearchPages *>(QStringLiteral("mid_search_page"));
    QVERIFY(results);
    QVERIFY(results->isVisibleTo(mid));
    QVERIFY(results->page(Search::SiteYouTube));
    QCOMPARE(mid->searchPages(), results);
    QVERIFY(mid->sitesBrowser()->currentWebWd());
    mid->onToPage(PAGE_HOME);

    // The rest is built after the window was first drawn, once.
    QSignalSpy firstShown(&other, &MainWindow::sFirstShown);
    other.show();
    QVERIFY2(firstShown.wait(10000), "the window was not reported drawn");
    // Polled for up to 10 s because this building happens through the event loop after the first
    // paint.
    QTRY_VERIFY2_WITH_TIMEOUT(
        mid->findChild<QWidget *>(QStringLiteral("mid_products_page_wd"))->findChild<CefViewWidget *>(),
        "the products page was not built after the first show",
        10000);
    QVERIFY(mid->findChild<QWidget *>(QStringLiteral("mid_search_home")));
    // Exactly one SearchPages instance exists, so the eager build above was not repeated when the
    // delayed build ran.
    QCOMPARE(mid->findChildren<SearchPages *>().size(), 1);
    QCOMPARE(mid->findChildren<CefBrowserWidget *>().size(), 1);
    QCOMPARE(mid->productsView()->parentWidget()->objectName(), QStringLiteral("mid_products_page_wd"));
    TestSupport::saveScreenshot(&other, QStringLiteral("mainwindow-first-shown"));
    // Hiding and showing again must not emit sFirstShown a second time. processEvents lets any
    // queued emission arrive before the count is checked.
    other.hide();
    other.show();
    QVERIFY(QTest::qWaitForWindowExposed(&other));
    QCoreApplication::processEvents();
    QCOMPARE(firstShown.count(), 1);
}

void TestMainWindow::reloginPeriod_data()
{
    QTest::addColumn<int>("retrySeconds");
    QTest::addColumn<int>("member");
    QTest::addColumn<int>("elapsed");
    QTest::addColumn<bool>("logsIn");
    QTest::addColumn<bool>("advances");

    // A login happens only when the elapsed time is strictly greater than the period: 86400 s
    // against a period of 86400 does nothing, while 86401 logs in and moves the last relogin time.
    QTest::newRow("day: exactly the period") << 86400 << 1 << 86400 << false << false;
    QTest::newRow("day: one second more") << 86400 << 1 << 86401 << true << true;
    // Periods below 10 s act as 10. With a retry of 3, elapsed times of 9 and 10 do nothing, and
    // 11 logs in.
    QTest::newRow("short period clamped: 9 s") << 3 << 1 << 9 << false << false;
    QTest::newRow("short period clamped: 10 s") << 3 << 1 << 10 << false << false;
    QTest::newRow("short period clamped: 11 s") << 3 << 1 << 11 << true << true;
    // Member type 0 means no login is tried, yet the last relogin time still moves to now, so the
    // period starts over.
    QTest::newRow("logged out: time still advances") << 20 << 0 << 21 << false << true;
}

void TestMainWindow::reloginPeriod()
{
    QFETCH(int, retrySeconds);
    QFETCH(int, member);
    QFETCH(int, elapsed);
    QFETCH(bool, logsIn);
    QFETCH(bool, advances);

    // The singletons' values are saved so the rows cannot leak into each other or into later
    // tests.
    const int savedRetry = AppInfo::Instance()->userTokenLoginRetrySecond();
    const int savedMember = User::Instance()->m_memberType;
    AppInfo::Instance()->setUserTokenLoginRetrySecond(retrySeconds);
    User::Instance()->m_memberType = member;
    int logins = 0;
    // A fake clock starting at 1,000,000 s keeps the elapsed arithmetic exact.
    qint64 clock = 1000000;
    // Injected login and clock hooks let on500Timeout be driven without a network or real waiting.
    m_window->setTryLogin([&logins] { ++logins; });
    m_window->setClock([&clock] { return clock; });
    m_window->setLastReloginTime(clock);

    clock += elapsed;
    m_window->on500Timeout();
    QCOMPARE(logins, logsIn ? 1 : 0);
    // When the time advances it equals the new clock; otherwise it stays at the start, clock -
    // elapsed. For the first row that is 1,000,000.
    QCOMPARE(m_window->lastReloginTime(), advances ? clock : clock - elapsed);

    // Real hooks and the current time are put back, so the shared window cannot fire a login based
    // on the fake values.
    m_window->setTryLogin([] {});
    m_window->setClock([] { return QDateTime::currentSecsSinceEpoch(); });
    m_window->setLastReloginTime(QDateTime::currentSecsSinceEpoch());
    AppInfo::Instance()->setUserTokenLoginRetrySecond(savedRetry);
    User::Instance()->m_memberType = savedMember;
}

void TestMainWindow::versionFile_data()
{
    QTest::addColumn<QByteArray>("contents");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<QString>("version");

    // The version is the "v" query item of the url, here "2024.12.1", and the read reports
    // success.
    QTest::newRow("valid") << versionJson(QStringLiteral("https://engine.example/e.zip?v=2024.12.1&x=1")) << true
                           << "2024.12.1";
    // A url without "v" still counts as a successful read, but the version is empty.
    QTest::newRow("no v item") << versionJson(QStringLiteral("https://engine.example/e.zip?x=1")) << true << "";
    // A missing url, a missing key, broken JSON or a top-level array all report failure with an
    // empty version.
    QTest::newRow("no url") << QByteArray("{\"vellumcrest3-3.13\":{}}") << false << "";
    QTest::newRow("no key") << QByteArray("{\"other\":{\"url\":\"https://e.example/?v=1\"}}") << false << "";
    QTest::newRow("not JSON") << QByteArray("{\"vellumcrest3-3.13\":") << false << "";
    QTest::newRow("an array") << QByteArray("[1,2]") << false << "";
}

void TestMainWindow::versionFile()
{
    QFETCH(QByteArray, contents);
    QFETCH(bool, ok);
    QFETCH(QString, version);

    const QString path = QDir(TestSupport::testRoot()).filePath(QStringLiteral("version3.json"));
    QVERIFY(writeFile(path, contents));
    // The flag starts at the opposite of the expected value, so the comparison proves the function
    // actually wrote it.
    bool read = !ok;
    QCOMPARE(MainWindow::readPyVersionFromFile(path, &read), version);
    QCOMPARE(read, ok);

    // For a missing file the flag starts true and must come back false, with an empty version.
    bool missing = true;
    QCOMPARE(MainWindow::readPyVersionFromFile(path + QStringLiteral(".none"), &missing), QString());
    QVERIFY(!missing);
}

void TestMainWindow::runtimeCopiedOnTheFirstTickAfterTheVersion()
{
    const QString source = QDir(TestSupport::testRoot()).filePath(QStringLiteral("app/deno"));
    QVERIFY(writeFile(source, "runtime v1"));
    // The version file, the runtime target and the stored version are cleared, so the window
    // starts with no known version.
    QFile::remove(versionFilePath());
    QFile::remove(MainWindow::scriptRuntimeTarget());
    AppInfo::Instance()->setPyVersion(QString());

    MainWindow window;
    window.setScriptRuntimeSource(source);
    QVERIFY(window.versionFileTimer());
    // The timer exists right after construction and polls every 5000 ms.
    QCOMPARE(window.versionFileTimer()->interval(), 5000);

    // No version yet: a tick copies nothing and the timer keeps polling.
    window.onVersionFileTick();
    QVERIFY(!QFile::exists(window.scriptRuntimeTarget()));
    QVERIFY(window.versionFileTimer());

    // A version without its "v" item shows the plain application version and still copies nothing.
    QVERIFY(writeFile(versionFilePath(), versionJson(QStringLiteral("https://engine.example/e.zip"))));
    window.onVersionFileTick();
    QCOMPARE(window.shownVersion(), AppInfo::Instance()->appVersion());
    QVERIFY(!QFile::exists(window.scriptRuntimeTarget()));

    QVERIFY(writeFile(versionFilePath(), versionJson(QStringLiteral("https://engine.example/e.zip?v=7"))));
    // With "v=7" a single tick stores "7", shows appVersion + "_7", copies the runtime and retires
    // the timer.
    window.onVersionFileTick();
    QCOMPARE(AppInfo::Instance()->pyVersion(), QStringLiteral("7"));
    QCOMPARE(window.shownVersion(), AppInfo::Instance()->appVersion() + QStringLiteral("_7"));
    QCOMPARE(readFile(window.scriptRuntimeTarget()), QByteArray("runtime v1"));
    // QTRY polls while processing events, so a timer that goes away only once the event loop runs
    // also passes.
    QTRY_VERIFY(!window.versionFileTimer());

    // A version already known when the window is made: nothing is copied before the first tick.
    QFile::remove(window.scriptRuntimeTarget());
    // The stored version is still "7" from the steps above. The new window shows the suffix at
    // construction, yet copies nothing until its own first tick.
    MainWindow later;
    later.setScriptRuntimeSource(source);
    QCOMPARE(later.shownVersion(), AppInfo::Instance()->appVersion() + QStringLiteral("_7"));
    QVERIFY(!QFile::exists(later.scriptRuntimeTarget()));
    later.onVersionFileTick();
    QVERIFY(QFile::exists(later.scriptRuntimeTarget()));
    // The stored version and the file are cleared again for later tests.
    AppInfo::Instance()->setPyVersion(QString());
    QFile::remove(versionFilePath());
}

void TestMainWindow::runtimeCopyReplacesOnlyADifferentTarget()
{
    const QString source = QDir(TestSupport::testRoot()).filePath(QStringLiteral("copy/source/deno"));
    const QString target = QDir(TestSupport::testRoot()).filePath(QStringLiteral("copy/target/deno"));
    QVERIFY(writeFile(source, "new runtime"));

    // The first copy creates the target and its missing directories.
    QVERIFY(MainWindow::copyScriptRuntime(source, target));
    QCOMPARE(readFile(target), QByteArray("new runtime"));

    // An equal target is left as it is (its time stamp shows it was not rewritten).
    const QDateTime written = QFileInfo(target).lastModified();
    {
        QFile stamp(target);
        QVERIFY(stamp.open(QIODevice::ReadWrite));
        QVERIFY(stamp.setFileTime(written.addSecs(-3600), QFileDevice::FileModificationTime));
    }
    // With equal contents the copy still reports success, and the time stays exactly one hour
    // back, proving nothing was written.
    QVERIFY(MainWindow::copyScriptRuntime(source, target));
    QCOMPARE(QFileInfo(target).lastModified(), written.addSecs(-3600));

    // An older runtime of the same size, and one of another size, are replaced.
    QVERIFY(writeFile(target, "old runtime"));
    QVERIFY(MainWindow::copyScriptRuntime(source, target));
    QCOMPARE(readFile(target), QByteArray("new runtime"));
    QVERIFY(writeFile(target, "older"));
    QVERIFY(MainWindow::copyScriptRuntime(source, target));
    QCOMPARE(readFile(target), QByteArray("new runtime"));

    // No runtime shipped: nothing to do.
    QVERIFY(MainWindow::copyScriptRuntime(source + QStringLiteral(".missing"), target));
}

void TestMainWindow::updateCheckAfterAnotherWindowWent()
{
    // Every main window offers itself as the parent of the update dialogs when it is built; the start check then
    // comes half a minute later, when a window made after the first may have gone again.
    delete Upgrade::Instance()->checkUpdateDlg();
    {
        // This window offers itself as the dialog parent and is destroyed at the end of the block.
        MainWindow second;
        second.show();
        QVERIFY(QTest::qWaitForWindowExposed(&second));
    }
    // The dialog is created by this call, after the second window has ended.
    Upgrade::Instance()->checkUpdate(false);
    CheckUpdateDlg *dialog = Upgrade::Instance()->checkUpdateDlg();
    QVERIFY(dialog);
    // The dialog's parent is the test's first window, which is still alive.
    QCOMPARE(dialog->parentWidget(), m_window);
    QVERIFY(!dialog->isVisible());
    // No update service is configured here: the check ends failed, quietly.
    QTRY_VERIFY2(!Upgrade::Instance()->isChecking(), "the update check ends");
    QVERIFY(!dialog->isVisible());
}

void TestMainWindow::maskLayer_data()
{
    QTest::addColumn<QString>("exception");
    // The mask is expected only in the first row; either exception must suppress it.
    QTest::newRow("plain modal dialog") << QString();
    QTest::newRow("a file dialog exists") << "file dialog";
    QTest::newRow("a visible window asks for no mask") << "property";
}

void TestMainWindow::maskLayer()
{
    QFETCH(QString, exception);

    // A separate top-level window that counts the events the modal dialog causes.
    BlockCounter other;
    other.resize(200, 100);
    other.show();
    QVERIFY(QTest::qWaitForWindowExposed(&other));

    std::unique_ptr<QFileDialog> fileDialog;
    std::unique_ptr<QWidget> noMask;
    if (exception == QLatin1String("file dialog")) {
        fileDialog = std::make_unique<QFileDialog>();
        // The dialog is only created and never shown; the non-native option keeps it a Qt widget
        // inside the application.
        fileDialog->setOption(QFileDialog::DontUseNativeDialog);
    } else if (exception == QLatin1String("property")) {
        noMask = std::make_unique<QWidget>();
        // The property is set as the string "true".
        noMask->setProperty("m_bNoUseMaskLayer", QStringLiteral("true"));
        noMask->show();
    }

    QDialog modal;
    // Application modality blocks every other top-level window, including the counter.
    modal.setWindowModality(Qt::ApplicationModal);
    modal.show();
    // The test waits until blocking has reached the counter before judging the mask.
    QTRY_VERIFY(other.blocked > 0);
    // The mask layer may never have been built, so the pointer is checked before its visibility.
    const bool masked = m_window->maskLayer() && m_window->maskLayer()->isVisible();
    QCOMPARE(masked, exception.isEmpty());
    if (masked) {
        TestSupport::saveScreenshot(m_window, QStringLiteral("mainwindow-mask-layer"));
    }

    // Hiding the dialog ends the modality.
    modal.hide();
    // The events still reach every other window, and closing the dialog always takes the mask away.
    QTRY_VERIFY(other.unblocked > 0);
    // Passing requires either no mask layer at all or a hidden one.
    QVERIFY(!m_window->maskLayer() || !m_window->maskLayer()->isVisible());
}

void TestMainWindow::playlistPanelPlacement_data()
{
    QTest::addColumn<QSize>("window");
    QTest::addColumn<int>("screenWidth");
    QTest::addColumn<QPoint>("position");

    // Panel 300 x 400: 20 px inside the right edge, 80 px above the bottom edge; flush as wide as the screen.
    QTest::newRow("narrower than the screen") << QSize(1200, 800) << 1920 << QPoint(880, 320);
    QTest::newRow("as wide as the screen") << QSize(1920, 1040) << 1920 << QPoint(1620, 580);
}

void TestMainWindow::playlistPanelPlacement()
{
    QFETCH(QSize, window);
    QFETCH(int, screenWidth);
    QFETCH(QPoint, position);
    // The pure placement function is checked first, then the live panel.
    QCOMPARE(MainWindow::playlistPanelPosition(window, QSize(300, 400), screenWidth), position);

    m_window->resize(1200, 760);
    m_window->onPlaylistShow();
    QVERIFY(m_window->playlistPanel()->isVisible());
    const QScreen *screen = QGuiApplication::primaryScreen();
    // The live panel is compared against the same function, fed with the real primary screen
    // width, so the check holds on any screen.
    QCOMPARE(m_window->playlistPanel()->pos(),
        MainWindow::playlistPanelPosition(
            m_window->size(), m_window->playlistPanel()->size(), screen->geometry().width()));
    m_window->onPlaylistHide();
    QVERIFY(!m_window->playlistPanel()->isVisible());
}

void TestMainWindow::largeDownloadBannerFollowsThePlayerBar()
{
    m_window->resize(1200, 760);
    // The banner is created only on the first request, so it is null before that.
    QVERIFY(!m_window->largeDownloadBanner());
    m_window->onShowLargeDownloadTipWd(true);
    DownloadWarningWd *banner = m_window->largeDownloadBanner();
    QVERIFY(banner);
    QVERIFY(banner->isVisible());
    // QRect bottom() is top + height - 1, so the banner is flush with the window's bottom edge.
    QCOMPARE(banner->geometry().bottom(), m_window->height() - 1);
    QCOMPARE(banner->x(), 0);
    QCOMPARE(banner->width(), m_window->width());

    emit Playlist::Instance()->sShowPlayer(true);
    QVERIFY(m_window->playerBar()->isVisible());
    // While the player bar is shown the banner sits 60 px higher, above the bar.
    QCOMPARE(banner->geometry().bottom(), m_window->height() - 60 - 1);
    TestSupport::saveScreenshot(m_window, QStringLiteral("mainwindow-large-download-banner"));

    emit Playlist::Instance()->sShowPlayer(false);
    // Hiding the player bar brings the banner back down to the window's edge.
    QCOMPARE(banner->geometry().bottom(), m_window->height() - 1);
    m_window->onShowLargeDownloadTipWd(false);
    QVERIFY(!banner->isVisible());
}

void TestMainWindow::menusAndTray()
{
    QStringList titles;
    // The first top-level menu has an empty title; its first entry is "About <app name>".
    const QList<QAction *> menus = m_window->menuBar()->actions();
    for (QAction *menu : menus) {
        titles << menu->text();
    }
    QCOMPARE(
        titles, (QStringList{QString(), QStringLiteral("Download"), QStringLiteral("Tools"), QStringLiteral("Help")}));
    QCOMPARE(menus.at(0)->menu()->actions().value(0)->text(),
        QStringLiteral("About %1").arg(AppInfo::Instance()->appName()));
    // Separators are written as "-" so whole menus can be compared as lists.
    const auto texts = [](QMenu *menu) {
        QStringList out;
        for (QAction *action : menu->actions()) {
            out << (action->isSeparator() ? QStringLiteral("-") : action->text());
        }
        return out;
    };
    QCOMPARE(texts(menus.at(1)->menu()),
        (QStringList{QStringLiteral("Paste Link"),
            QStringLiteral("-"),
            QStringLiteral("Pause All"),
            QStringLiteral("Start All"),
            QStringLiteral("-"),
            QStringLiteral("Open File Location")}));
    QCOMPARE(texts(menus.at(2)->menu()), QStringList{QStringLiteral("Check For Updates")});
    // The help menu depends on hideUser: it has only "Help Center" when that is set.
    const QStringList help = AppInfo::Instance()->hideUser()
        ? QStringList{QStringLiteral("Help Center")}
        : QStringList{QStringLiteral("Help Center"), QStringLiteral("Email"), QStringLiteral("-")};
    QCOMPARE(texts(menus.at(3)->menu()), help);

    QCOMPARE(texts(m_window->trayMenu()), (QStringList{QStringLiteral("Show Window"), QStringLiteral("Exit")}));
    QCOMPARE(m_window->trayIcon()->toolTip(), AppInfo::Instance()->appName());
    QVERIFY(!m_window->trayIcon()->icon().isNull());
    // Offscreen there is no tray: the icon is not shown, and the window works without it.
    QCOMPARE(m_window->trayIcon()->isVisible(), QSystemTrayIcon::isSystemTrayAvailable());

    m_window->hide();
    // A single click leaves the hidden window hidden; a double click shows it.
    m_window->onTrayActived(QSystemTrayIcon::Trigger);
    QVERIFY(!m_window->isVisible());
    m_window->onTrayActived(QSystemTrayIcon::DoubleClick);
    QVERIFY(m_window->isVisible());
    m_window->hide();
    // The first tray entry, "Show Window", also shows the window.
    m_window->trayMenu()->actions().at(0)->trigger();
    QVERIFY(m_window->isVisible());

    // The ball of a started download lands at a fixed point of the window.
    m_window->move(40, 30);
    // The end point moves with the window's top-left corner.
    QCOMPARE(m_window->redBallAnimationEndPoint(), m_window->geometry().topLeft() + QPoint(77, 464));
}

void TestMainWindow::sourceSite_data()
{
    QTest::addColumn<QString>("url");
    QTest::addColumn<int>("site");
    QTest::newRow("video page") << "https://www.youtube.com/watch?v=a1" << 1;
    QTest::newRow("short link") << "https://youtu.be/a1" << 1;
    QTest::newRow("music") << "https://music.youtube.com/watch?v=a1" << 1;
    // Sites are matched in a fixed order and the first match wins: this 4shared address also
    // contains youtube.com and maps to 1.
    QTest::newRow("first match wins") << "https://www.4shared.com/go/youtube.com/x" << 1;
    QTest::newRow("4shared") << "https://www.4shared.com/mp3/x" << 2;
    QTest::newRow("archive") << "https://archive.org/details/x" << 3;
    QTest::newRow("soundcloud") << "https://soundcloud.com/a/b" << 4;
    QTest::newRow("jamendo") << "https://www.jamendo.com/track/1" << 5;
    QTest::newRow("instagram") << "https://www.instagram.com/p/x" << 6;
    QTest::newRow("tiktok") << "https://www.tiktok.com/@a/video/1" << 7;
    QTest::newRow("adult with prefix") << "https://www.xnxx.com/video-1" << 8;
    QTest::newRow("adult without prefix") << "https://xnxx.com/video-1" << 0;
    QTest::newRow("case-sensitive") << "https://WWW.YOUTUBE.COM/watch?v=a1" << 0;
    QTest::newRow("other") << "https://media.example/clip.mp4" << 0;
}

void TestMainWindow::sourceSite()
{
    QFETCH(QString, url);
    QFETCH(int, site);
    QCOMPARE(MainWindow::getSourceSite(url), site);
}

void TestMainWindow::shortLinks_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expanded");
    QTest::addColumn<QString>("id");
    // A short link becomes watch?v=<id>. An existing query is appended after &, and a fragment is
    // kept.
    QTest::newRow("plain") << "https://youtu.be/ID1"
                           << "https://youtube.com/watch?v=ID1"
                           << "ID1";
    QTest::newRow("shared with a query") << "https://youtu.be/ID1?si=abc&t=42"
                                         << "https://youtube.com/watch?v=ID1&si=abc&t=42"
                                         << "ID1";
    QTest::newRow("fragment") << "https://youtu.be/ID1#t=3"
                              << "https://youtube.com/watch?v=ID1#t=3"
                              << "ID1";
    // Every link in the text is expanded, while long-form links and plain words are returned
    // unchanged.
    QTest::newRow("two links") << "https://youtu.be/A?t=1 https://youtu.be/B"
                               << "https://youtube.com/watch?v=A&t=1 https://youtube.com/watch?v=B"
                               << "A";
    QTest::newRow("long form unchanged") << "https://www.youtube.com/watch?v=ID1"
                                         << "https://www.youtube.com/watch?v=ID1"
                                         << "ID1";
    QTest::newRow("not a link") << "music of youtu.be"
                                << "music of youtu.be" << QString();
}

void TestMainWindow::shortLinks()
{
    QFETCH(QString, text);
    QFETCH(QString, expanded);
    QFETCH(QString, id);
    QCOMPARE(expand_short_video_link(text), expanded);
    // Rows with no link have an empty id and skip the query check.
    if (!id.isEmpty()) {
        // Only the first link is checked, e.g. "A" in the two-link row.
        const QUrl first(expanded.section(QLatin1Char(' '), 0, 0));
        QCOMPARE(QUrlQuery(first).queryItemValue(QStringLiteral("v")), id);
    }
}

void TestMainWindow::searchDispatch_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("searched");
    QTest::addColumn<int>("site");
    QTest::addColumn<QString>("type");

    // The short link is expanded before the search starts, keeping both the id and the extra query
    // item, and is sent to site 1.
    QTest::newRow("short link with a query keeps its id")
        << "https://youtu.be/abc123?si=share9"
        << "https://youtube.com/watch?v=abc123&si=share9" << 1 << "Videos";
    // Plain words go to site 1 with type "Videos".
    QTest::newRow("keyword") << "night drive"
                             << "night drive" << 1 << "Videos";
    QTest::newRow("other site") << "https://soundcloud.com/band/song"
                                << "https://soundcloud.com/band/song" << 4 << "Videos";
    // An unknown site maps to 0, and the space is percent-encoded as %20.
    QTest::newRow("link with spaces is encoded") << "https://media.example/a b.html"
                                                 << "https://media.example/a%20b.html" << 0 << "Videos";
}

void TestMainWindow::searchDispatch()
{
    QFETCH(QString, typed);
    QFETCH(QString, searched);
    QFETCH(int, site);
    QFETCH(QString, type);

    Search *search = Search::Instance();
    // The flag is set true so the test can see the dispatch clear it.
    search->m_bLoopLoading = true;
    // A search must emit one clear, one type change carrying (site, type) and one keyword.
    QSignalSpy cleared(search, &Search::sClearAllList);
    QSignalSpy changed(search, &Search::sChangeSearchType);
    QSignalSpy keyword(search, &Search::sSearchKeyword);
    m_window->onSearchKeyword(typed);

    QVERIFY(!search->m_bLoopLoading);
    QCOMPARE(cleared.count(), 1);
    QCOMPARE(changed.count(), 1);
    QCOMPARE(changed.first().value(0).toInt(), site);
    QCOMPARE(changed.first().value(1).toString(), type);
    QCOMPARE(keyword.count(), 1);
    QCOMPARE(keyword.first().value(0).toString(), searched);
    // The current source ends up equal to the dispatched site.
    QCOMPARE(int(search->getCurrentSource()), site);

    // An empty text starts nothing.
    m_window->onSearchKeyword(QString());
    QCOMPARE(changed.count(), 1);
}

void TestMainWindow::playlistQuestion_data()
{
    QTest::addColumn<QString>("link");
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("asked");
    QTest::addColumn<QString>("searched");

    const QString mixed = QStringLiteral("https://www.youtube.com/watch?v=abc&list=PL1");
    // A link carrying list= asks the question. Accepting appends "&VellumcrestList=1", rejecting
    // searches the link as typed, and an existing marker skips the question.
    QTest::newRow("whole playlist") << mixed << int(QDialog::Accepted) << true << mixed + "&VellumcrestList=1";
    QTest::newRow("only the clip") << mixed << int(QDialog::Rejected) << true << mixed;
    QTest::newRow("marker already there")
        << mixed + "&VellumcrestList=1" << int(QDialog::Accepted) << false << mixed + "&VellumcrestList=1";
}

void TestMainWindow::playlistQuestion()
{
    QFETCH(QString, link);
    QFETCH(int, answer);
    QFETCH(bool, asked);
    QFETCH(QString, searched);

    // Leftover answers are cleared so none of them answers this row's dialog.
    DialogRunner::clearAnswers();
    QString shownUrl;
    bool urlVisible = false;
    // The queued answer inspects the box and then clicks the playlist or the clip button.
    DialogRunner::setNextAnswer([answer, &shownUrl, &urlVisible](QDialog *dialog) {
        auto *box = qobject_cast<PlaylistBox *>(dialog);
        QVERIFY(box);
        shownUrl = box->url();
        urlVisible = box->urlText()->isVisible();
        TestSupport::saveScreenshot(box, QStringLiteral("mainwindow-playlist-box"));
        (answer == QDialog::Accepted ? box->showPlaylistBtn() : box->showClipBtn())->click();
    });
    QSignalSpy keyword(Search::Instance(), &Search::sSearchKeyword);
    m_window->onSearchKeyword(link);
    // Zero pending answers means the dialog was shown and used the answer; one means no question
    // was asked.
    QCOMPARE(DialogRunner::pendingAnswers(), asked ? 0 : 1);
    if (asked) {
        QCOMPARE(shownUrl, link);
        QVERIFY(urlVisible);
    }
    QCOMPARE(keyword.count(), 1);
    QCOMPARE(keyword.first().value(0).toString(), searched);
    DialogRunner::clearAnswers();

    // The marker is a query item of its own even for a link without a query.
    QCOMPARE(MainWindow::withPlaylistMarker(QStringLiteral("https://v.example/list")),
        QStringLiteral("https://v.example/list?VellumcrestList=1"));

    // An empty url hides the url text and shows the message for several links.
    PlaylistBox several;
    several.setUrl(QString());
    QVERIFY(!several.urlText()->isVisibleTo(&several));
    QVERIFY(several.msgText()->text().startsWith(QStringLiteral("Some links are individual videos")));
}

void TestMainWindow::suggestionsOnlyWhileTheBoxHasFocus()
{
    // Without the focus in the title bar's search box no suggestion or history is shown.
    m_window->onAssociate(1, QStringLiteral("[\"one\",\"two\"]"));
    m_window->onAssociateHistory(2, QStringLiteral("[\"old\"]"));
    QVERIFY(!m_window->associateList()->isVisible());

    // Choosing a row searches it and hides the drop-down.
    m_window->onShowAssociate(true);
    QVERIFY(m_window->associateList()->isVisible());
    QSignalSpy keyword(Search::Instance(), &Search::sSearchKeyword);
    // Emitted as the list itself would on a chosen row.
    emit m_window->associateList()->sSearchText(QStringLiteral("chosen words"));
    QCOMPARE(keyword.count(), 1);
    QCOMPARE(keyword.first().value(0).toString(), QStringLiteral("chosen words"));
    QVERIFY(!m_window->associateList()->isVisible());
}

void TestMainWindow::suggestionsCloseWhenResultsCome()
{
    // The one-click tip is still to be shown: results close the drop-down that would lie over them and the tip.
    Config::Instance()->setFirstShowSearchHowtoDownloadTooltip(true);
    SearchPage *page = m_window->midWd()->searchPages()->page(Search::SiteYouTube);
    QVERIFY(page);
    QJsonArray items;
    for (int i = 1; i <= 3; ++i) {
        items.append(QJsonObject{{QStringLiteral("url"), QStringLiteral("https://www.youtube.com/watch?v=s%1").arg(i)},
            {QStringLiteral("title"), QStringLiteral("suggested %1").arg(i)}});
    }
    // Shaped like a search answer the page parses, with three items.
    const QJsonObject answer{{QStringLiteral("code"), QJsonObject{{QStringLiteral("error"), QStringLiteral("0000")}}},
        {QStringLiteral("data"), QJsonObject{{QStringLiteral("items"), items}}}};
    m_window->onShowAssociate(true);
    QVERIFY(m_window->associateList()->isVisible());
    // The same id goes to both signals, tying the result to the request started just before it.
    const int id = 880001;
    emit Search::Instance()->sToSource(Search::SiteYouTube, true, true, false, QStringLiteral("Videos"), id);
    // Starting the request alone leaves the drop-down open; only the result closes it.
    QVERIFY(m_window->associateList()->isVisible());
    emit Search::Instance()->sSearchResult(true,
        0,
        Search::SiteYouTube,
        200,
        QString::fromUtf8(QJsonDocument(answer).toJson(QJsonDocument::Compact)),
        QStringLiteral("Videos"),
        QStringLiteral("https://www.youtube.com/results?search_query=suggested"),
        id);
    QVERIFY(!m_window->associateList()->isVisible());
    // The rows are built a few per turn of the event loop.
    QTRY_COMPARE_WITH_TIMEOUT(page->currentList()->count(), 3, 10000);
    Config::Instance()->setFirstShowSearchHowtoDownloadTooltip(false);
}

QTEST_MAIN(TestMainWindow)
#include "TestMainWindow.moc"
