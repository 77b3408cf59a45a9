/*
 * Builds and runs the application's frameless main window: a 48-pixel title strip holding
 * MainTitleWd above a stacked area whose first page holds the middle area and a 60-pixel player
 * bar. The constructor sets a config mark to "1", which the destructor resets to "0". It then
 * builds the form, creates the close sequence and the search dispatch, and wires the title bar,
 * middle area, player, engine, user and page signals in connectSignals. A 500 ms timer drives the
 * title bar's clipboard check and the periodic re-login, while a 5 s timer polls a version file
 * until it yields an engine version, then copies the script runtime and stops. Account, update and
 * webview dialogs run modally through DialogRunner and chain to each other by signals; closing and
 * quitting are handed to CloseSequence.
 */
#include "mainwindow/MainWindow.h"

#include "account/User.h"
#include "accountui/ActivateAccountWindow.h"
#include "accountui/ChangeDefaultPasswordWindow.h"
#include "accountui/ChangePasswordWindow.h"
#include "accountui/ForgetpwdWindow.h"
#include "accountui/LoginWindow.h"
#include "accountui/SignupWindow.h"
#include "common/SystemHelpers.h"
#include "config/AppColor.h"
#include "config/AppInfo.h"
#include "config/AppUrl.h"
#include "config/StoragePath.h"
#include "data/Config.h"
#include "data/ConfigKeys.h"
#include "dialogs/AboutDialog.h"
#include "dialogs/CustomShadowEffect.h"
#include "dialogs/DialogRunner.h"
#include "dialogs/DownloadWarningWd.h"
#include "dialogs/FullFrameWebview.h"
#include "dialogs/OpenFrameWebview.h"
#include "dialogs/repair_dialog.h"
#include "engine/Brelvox.h"
#include "engine/DataManage.h"
#include "mainwindow/CloseSequence.h"
#include "mainwindow/MainMidWidget.h"
#include "mainwindow/MainTitleWd.h"
#include "mainwindow/MainWindowLog.h"
#include "mainwindow/PageMessageDispatcher.h"
#include "mainwindow/RemoteParseReplies.h"
#include "mainwindow/SearchDispatch.h"
#include "mainwindow/SuggestionDropDown.h"
#include "player/PlayerWidget.h"
#include "player/Playlist.h"
#include "player/PlaylistWd.h"
#include "player/VolumeWd.h"
#include "search/SearchMusicHistoryList.h"
#include "search/SearchPages.h"
#include "services/Ad.h"
#include "services/GAnalytics.h"
#include "upgrade/Upgrade.h"
#include "upgrade/Upgrade10Dlg.h"
#include "upgrade/UpgradeChecking.h"
#include "upgrade/UpgradeForce10Dlg.h"
#include "upgrade/UpgradeProgress10Dlg.h"
#include "web/CefBridge.h"
#include "web/WebFunctions.h"
#include "widgets/AutoCloseFloatTip.h"
#include "widgets/BallWd.h"
#include "widgets/FocusLineEdit.h"
#include "widgets/Pages.h"

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QFile>
#include <QFileDialog>
#include <QFrame>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMenu>
#include <QMenuBar>
#include <QPixmap>
#include <QResizeEvent>
#include <QScreen>
#include <QSslSocket>
#include <QStackedWidget>
#include <QStandardPaths>
#include <QUrl>
#include <QUrlQuery>
#include <QVBoxLayout>
#include <QWindow>

namespace
{
constexpr int kVersionPollMs = 5000;
constexpr int kUpdateCheckDelayMs = 30000;
constexpr int kVersionEventDelayMs = 5000;
constexpr int kTryLoginDelayMs = 10;
constexpr int kPlayerBarHeight = 60;

QString versionFilePath()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation)
        + QStringLiteral("/.link/version3.json");
}

QWidget *formWidget(const QString &name, QWidget *parent)
{
    auto *widget = new QWidget(parent);
    widget->setObjectName(name);
    widget->setMouseTracking(true);
    return widget;
}
} // namespace

// m_clock returns whole seconds since the epoch and can be swapped through setClock; m_tryLogin
// wraps User::tryLogin. m_lastReloginTime starts at construction and is set again at the end of
// connectSignals, so the first periodic re-login comes one threshold after that point.
MainWindow::MainWindow(QWidget *parent)
    : BaseDialog(parent, false)
    , m_clock([] { return QDateTime::currentSecsSinceEpoch(); })
    , m_tryLogin([] { User::Instance()->tryLogin(); })
    , m_runtimeSource(QCoreApplication::applicationDirPath() + QStringLiteral("/deno"))
    , m_lastReloginTime(QDateTime::currentSecsSinceEpoch())
{
    // From here to the destructor the mark says "not ended in order"; the next start reads it.
    Config::Instance()->setConfigKeyValue(ConfigKeys::name(ConfigKeys::Key::ClearWebCacheFlag), QStringLiteral("1"));
    setObjectName(QStringLiteral("MainWindow"));
    // Flags and attributes are final before the form is built: changing them later re-polishes every widget.
    setAttribute(Qt::WA_TranslucentBackground, false);
    // There is no system caption: the 48-pixel MainTitleWd strip built in buildForm takes its
    // place at the top of the window.
    setWindowFlags(Qt::FramelessWindowHint | Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint);
    raise();
    activateWindow();

    buildForm();
    // The cleanup callback schedules deletion of the player and middle area widgets. The sequence
    // is created after buildForm, which makes those widgets, and before initTray, which hands it
    // the tray icon through m_close.
    m_close = new CloseSequence(this, [this] {
        m_playerWd->deleteLaters();
        midDeleteLaters();
    });
    connect(m_close, &CloseSequence::sQuitStarted, this, &MainWindow::sQuitStarted);
    // The dispatch gets two callbacks: one reads the middle area's search type, the other switches
    // the middle area to the results page (view mode 1, page 2).
    m_search = new SearchDispatch({[this] { return midSearchType(); }, [this] { midShowSearchResults(); }}, this);
    showCaption(false);
    setWindowTitle(AppInfo::Instance()->appName());

    // The playlist panel and the volume widget float over the window as hidden children; they are
    // placed later by movePlaylistPanel and onVoiceCtrlClicked.
    m_playlistWd = new PlaylistWd(this);
    m_playlistWd->hide();
    m_mainPlayerWd->hide();

    // The gradient runs from left to right, from navGradientBegin to navGradientEnd. The id
    // selector matches only the strip named mainTitleWd, so its child widgets keep their own
    // backgrounds.
    m_mainTitleWd->setStyleSheet(
        QStringLiteral("QWidget#mainTitleWd { "
                       "background:qlineargradient(spread:pad,x1:0,y1:0,x2:1,y2:0,stop:0 %1,stop:1 %2); }")
            .arg(AppColor::Instance()->navGradientBegin(), AppColor::Instance()->navGradientEnd()));

    m_volumeWd = new VolumeWd(this);
    m_volumeWd->hide();
    CustomShadowEffect::showShadow(m_playlistWd);

    // The first read of the version file sets the title bar's version text through m_titleWd, so
    // it must come after buildForm.
    updatePyVersion();
    connectSignals();

    // Connecting after start loses no tick, because timeouts are delivered only once the event
    // loop runs.
    m_timer.setInterval(500);
    m_timer.start();
    connect(&m_timer, &QTimer::timeout, this, &MainWindow::on500Timeout);

    initTray();

    // The tray keeps the program reachable while the window is hidden; only the close sequence ends it.
    QGuiApplication::setQuitOnLastWindowClosed(false);

    Ad::Instance()->getHttpAdData();
    Config::Instance()->storeInstallTime();

    qCDebug(lcMainWindow) << "[QSslSocket::supportsSsl()]" << (QSslSocket::supportsSsl() ? "true" : "false");
    qCDebug(lcMainWindow) << "[QSslSocket::sslLibraryBuildVersionString()]"
                          << QSslSocket::sslLibraryBuildVersionString();

    // The window filters its own events; eventFilter needs this to see WindowBlocked and
    // WindowUnblocked arriving at the window itself.
    installEventFilter(this);
}

MainWindow::~MainWindow()
{
    // The tray icon is deleted first, so it leaves the tray before the rest of the window goes. If
    // Config::Instance() returns null, the mark stays "1".
    delete m_trayIcon;
    m_trayIcon = nullptr;
    m_timer.stop();
    if (Config *config = Config::Instance()) {
        config->setConfigKeyValue(ConfigKeys::name(ConfigKeys::Key::ClearWebCacheFlag), QStringLiteral("0"));
    }
}

void MainWindow::buildForm()
{
    // 1024×660 is both the frame's starting size and its minimum, so the window can never be
    // resized below it.
    m_pMainFrame->resize(1024, 660);
    m_pMainFrame->setMinimumSize(1024, 660);
    m_pMainFrame->setFrameShape(QFrame::StyledPanel);
    m_pMainFrame->setFrameShadow(QFrame::Raised);
    m_pMainFrame->setMouseTracking(true);

    auto *verticalLayout = new QVBoxLayout(m_pMainFrame);
    verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
    verticalLayout->setSpacing(0);
    verticalLayout->setContentsMargins(0, 0, 0, 0);

    // formWidget turns on mouse tracking, so move events reach the strip even when no button is
    // pressed.
    m_mainTitleWd = formWidget(QStringLiteral("mainTitleWd"), m_pMainFrame);
    m_mainTitleWd->setMaximumHeight(48);
    m_mainTitleWd->setAttribute(Qt::WA_StyledBackground);
    auto *horizontalLayout = new QHBoxLayout(m_mainTitleWd);
    horizontalLayout->setObjectName(QStringLiteral("horizontalLayout"));
    horizontalLayout->setSpacing(0);
    horizontalLayout->setContentsMargins(0, 0, 0, 0);
    // Equal minimum and maximum heights pin the title bar at 48 px inside the strip's single row.
    m_titleWd = new MainTitleWd(m_mainTitleWd);
    m_titleWd->setObjectName(QStringLiteral("titlewd"));
    m_titleWd->setMouseTracking(true);
    m_titleWd->setMinimumHeight(48);
    m_titleWd->setMaximumHeight(48);
    horizontalLayout->addWidget(m_titleWd);
    verticalLayout->addWidget(m_mainTitleWd);

    m_stackedWidget = new QStackedWidget(m_pMainFrame);
    m_stackedWidget->setObjectName(QStringLiteral("stackedWidget"));
    // Made inside the stack, so the page's large tree is not moved into the styled window afterwards.
    auto *downloaderPage = new QWidget(m_stackedWidget);
    downloaderPage->setObjectName(QStringLiteral("downloader_page"));
    auto *verticalLayout2 = new QVBoxLayout(downloaderPage);
    verticalLayout2->setObjectName(QStringLiteral("verticalLayout_2"));
    verticalLayout2->setSpacing(0);
    verticalLayout2->setContentsMargins(0, 0, 0, 0);
    // The middle area connects itself to the navigation hub here, before every connection the window makes.
    m_midWd = new MainMidWidget(downloaderPage);
    m_midWd->setObjectName(QStringLiteral("mainMidWd"));
    m_midWd->setMouseTracking(true);
    m_midWd->setMinimumSize(0, 0);
    verticalLayout2->addWidget(m_midWd);
    // The player bar is fixed at kPlayerBarHeight; the same constant lifts the download banner and
    // the playlist panel above the bar.
    m_mainPlayerWd = formWidget(QStringLiteral("mainPlayerWd"), downloaderPage);
    m_mainPlayerWd->setMinimumHeight(kPlayerBarHeight);
    m_mainPlayerWd->setMaximumHeight(kPlayerBarHeight);
    auto *horizontalLayout4 = new QHBoxLayout(m_mainPlayerWd);
    horizontalLayout4->setObjectName(QStringLiteral("horizontalLayout_4"));
    horizontalLayout4->setSpacing(0);
    horizontalLayout4->setContentsMargins(0, 0, 0, 0);
    m_playerWd = new PlayerWidget(m_mainPlayerWd);
    m_playerWd->setObjectName(QStringLiteral("playerwd"));
    m_playerWd->setMouseTracking(true);
    horizontalLayout4->addWidget(m_playerWd);
    verticalLayout2->addWidget(m_mainPlayerWd);
    m_stackedWidget->addWidget(downloaderPage);
    // The tag and lrc pages are bare widgets at indices 1 and 2. Index 0, the downloader page, is
    // the one shown.
    auto *tagPage = new QWidget;
    tagPage->setObjectName(QStringLiteral("tagw_page"));
    m_stackedWidget->addWidget(tagPage);
    auto *lrcPage = new QWidget;
    lrcPage->setObjectName(QStringLiteral("lrc_page"));
    m_stackedWidget->addWidget(lrcPage);
    m_stackedWidget->setCurrentIndex(0);
    verticalLayout->addWidget(m_stackedWidget);

    // The window takes the content frame's size; the shell has no band around it.
    resize(1024, 660);
    // Nothing else places a new window on a desktop without a window manager: it would stand in the screen's
    // top-left corner. It starts centred in the primary screen's available area, its top-left kept on the screen.
    if (const QScreen *screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->availableGeometry();
        // For example, an area of 1920×1040 at the origin with a 1024×660 window gives x =
        // (1920−1024)/2 = 448 and y = (1040−660)/2 = 190. On an area 800 px wide, (800−1024)/2 =
        // −112, and qMax clamps it to area.left().
        move(qMax(area.left(), area.left() + (area.width() - width()) / 2),
            qMax(area.top(), area.top() + (area.height() - height()) / 2));
    }
}

void MainWindow::connectSignals()
{
    Pages *pages = Pages::Instance();
    User *user = User::Instance();
    Brelvox *engine = Brelvox::Instance();

    connect(Playlist::Instance(), &Playlist::sShowPlayer, this, &MainWindow::onShowPlayer);
    connect(this, &MainWindow::sOpenForgetPwdDialog, this, &MainWindow::onOpenForgetPwdDialog);
    connect(this, &MainWindow::sOpenLoginDialog, this, &MainWindow::onOpenLoginDialog);
    connect(this, &MainWindow::sOpenSignupDialog, this, &MainWindow::onOpenSignupDialog);
    // Both the title bar's login button and User::sShowLoginWindow lead to onOpenLoginDialog,
    // which opens only while the member type is 0.
    connect(m_titleWd, &MainTitleWd::sLoginBtnClicked, this, &MainWindow::onLoginBtnClicked);
    connect(m_titleWd, &MainTitleWd::sShowSettingPage, m_midWd, &MainMidWidget::onSettingPageShow);
    // Pasted links fly a ball from the pointer to the download list.
    connect(m_titleWd, &MainTitleWd::sPasteLinksStarted, this, [this] {
        // The ball flies to redBallAnimationEndPoint, a fixed point 77 px right of and 464 px
        // below the window's top-left corner.
        BallWd::showAnimation(redBallAnimationEndPoint(), this);
    });
    // The navigation hub's settings request reaches the middle area through its own connection.
    connect(m_titleWd, &MainTitleWd::sChangePwd, this, &MainWindow::onOpenChangePwdDialog);
    // windowShowState is emitted from event() on each WindowStateChange, so the title bar's
    // buttons follow maximising from any source.
    connect(this, &BaseDialog::windowShowState, m_titleWd, &MainTitleWd::onWindowShowState);
    connect(m_midWd, &MainMidWidget::hasPreQueue, m_titleWd, &MainTitleWd::onPreBtnEnable);
    connect(m_midWd, &MainMidWidget::hasBackQueue, m_titleWd, &MainTitleWd::onBackBtnEnable);
    connect(m_titleWd, &MainTitleWd::searchKeyword, this, &MainWindow::onSearchKeyword);
    connect(m_titleWd, &MainTitleWd::showAssociate, this, &MainWindow::onShowAssociate);
    connect(m_midWd, &MainMidWidget::updateSearchKeyWord, m_titleWd, &MainTitleWd::onOtherSearchTextChanged);
    connect(m_midWd, &MainMidWidget::searchKeyword, this, &MainWindow::onSearchKeyword);

    m_associateList = new SearchMusicHistoryList(this);
    m_associateList->setObjectName(QStringLiteral("associateList"));
    m_associateList->setFocusPolicy(Qt::NoFocus);
    m_associateList->hide();
    m_suggestions = new SuggestionDropDown(this, m_associateList, [this] { return titleSearchBox(); });
    // A chosen history entry both runs the search and writes its text into the title search box.
    // Both connections fire, in the order they were made.
    connect(m_associateList, &SearchMusicHistoryList::sSearchText, this, &MainWindow::onHistorySearchText);
    connect(m_associateList, &SearchMusicHistoryList::sSearchText, m_titleWd, &MainTitleWd::onOtherSearchTextChanged);
    connect(engine, &Brelvox::sAssociate, this, &MainWindow::onAssociate);
    connect(engine, &Brelvox::sAssociateHistory, this, &MainWindow::onAssociateHistory);
    // Search results (with the one-click tip over them) close the drop-down that would cover them.
    connect(m_midWd, &MainMidWidget::sHideSuggestions, this, [this] { onShowAssociate(false); });
    // What the first window does not show is built once it has been drawn.
    connect(this, &MainWindow::sFirstShown, m_midWd, &MainMidWidget::buildDeferredPages);

    connect(m_playerWd, &PlayerWidget::playlistShow, this, &MainWindow::onPlaylistShow);
    connect(m_playerWd, &PlayerWidget::playlistHide, this, &MainWindow::onPlaylistHide);
    connect(m_playerWd, &PlayerWidget::sVoiceCtrlClicked, this, &MainWindow::onVoiceCtrlClicked);
    connect(m_volumeWd, &VolumeWd::changeCurrentVolume, m_playerWd, &PlayerWidget::onChangeCurrentVolume);
    connect(m_playerWd, &PlayerWidget::notifyHistoryVolume, m_volumeWd, &VolumeWd::onNotifyHistoryVolume);

    // The main window's own page messages; the middle area acts on the others first.
    m_pageMessages = new PageMessageDispatcher(nullptr, nullptr, this);
    connect(m_pageMessages, &PageMessageDispatcher::sOpenLoginDialog, this, &MainWindow::sOpenLoginDialog);
    // The page messages reach onWebJsNotify only when a CefBridge instance exists at this point.
    if (CefBridge *bridge = CefBridge::Instance()) {
        connect(bridge, &CefBridge::webJsNotify, this, &MainWindow::onWebJsNotify);
    }
    connect(pages, &Pages::sOpenFullWebviewUrl, this, &MainWindow::onOpenFullWebviewUrl);
    connect(pages, &Pages::sSearchPlaylistUrl, this, &MainWindow::onSearchKeyword);
    connect(pages, &Pages::sOpenAboutDialog, this, &MainWindow::onOpenAboutDialog);
    connect(user, &User::sUserInfoUpdate, this, &MainWindow::onUserLogin);
    initSysMenu();
    connect(Upgrade::Instance(), &Upgrade::sNeedUpgrade, this, &MainWindow::onNeedUpgrade);

    Upgrade::Instance()->setParentWidget(this);
    // The update check runs once, 30 s after start. m_bCheckUpdated is set even when an upgrade is
    // already running, so a skipped check is not tried again.
    QTimer::singleShot(kUpdateCheckDelayMs, this, [this] {
        if (m_bCheckUpdated) {
            return;
        }
        m_bCheckUpdated = true;
        if (!Upgrade::isUpgrading()) {
            Upgrade::Instance()->checkUpdate(false);
        }
    });
    // The event name is built from the app version with dots turned into underscores; for example,
    // version 3.2.1 gives "product_version_3_2_1".
    QTimer::singleShot(kVersionEventDelayMs, this, [] {
        QString version = AppInfo::Instance()->appVersion();
        version.replace(QLatin1Char('.'), QLatin1Char('_'));
        GAnalytics::instance()->sendEvent(QStringLiteral("product_version_%1").arg(version));
    });
    // The first login attempt runs 10 ms later, after the constructor has returned. The re-login
    // counter restarts from now.
    QTimer::singleShot(kTryLoginDelayMs, this, [this] { m_tryLogin(); });
    m_lastReloginTime = now();

    connect(user, &User::sUserResetPwd, this, &MainWindow::onUserResetPwd);
    connect(user, &User::sUserChangePwd, this, &MainWindow::onUserChangePwd);
    connect(user, &User::sShowLoginWindow, this, &MainWindow::onLoginBtnClicked);
    connect(DataManage::Instance(), &DataManage::sShowLargeDownloadTip, this, &MainWindow::onShowLargeDownloadTipWd);

    // Every parse answer for a download comes back through the engine wrapper.
    m_parseReplies = new RemoteParseReplies(this);
    // When a parse answer needs a fresh login, RemoteParseReplies calls back into the middle area
    // through this callable.
    m_parseReplies->setReParseLogin([this] { m_midWd->reParseLogin(); });
    connect(engine,
        &Brelvox::sRequestFromRemoteWwebServer,
        m_parseReplies,
        &RemoteParseReplies::onRequestFromRemoteWwebServer);
    connect(engine, &Brelvox::sParseUtubedlUrl, m_parseReplies, &RemoteParseReplies::onParseUtubedlUrl);
}

// ---- Periodic work and the version file ------------------------------------------------------------------------

void MainWindow::setClock(const std::function<qint64()> &clock)
{
    m_clock = clock;
}

qint64 MainWindow::now() const
{
    return m_clock();
}

void MainWindow::on500Timeout()
{
    titleClipboardTick();
    // The threshold is the larger of the configured retry interval and kReloginMinimumSeconds. For
    // example, with a 600 s threshold and a last time of 1000, the tick at 1601 is the first to
    // act. The counter is reset even when no login is tried.
    const int threshold = qMax(AppInfo::Instance()->userTokenLoginRetrySecond(), kReloginMinimumSeconds);
    const qint64 current = now();
    if (current - m_lastReloginTime > threshold) {
        // Only a non-zero member type, the state in which onOpenLoginDialog refuses to open, gets
        // a periodic login retry.
        if (User::Instance()->m_memberType != 0) {
            m_tryLogin();
        }
        m_lastReloginTime = current;
    }
}

// Returns the "v" query value of the url stored under a fixed key; for example, a url whose query
// is v=1.2 gives "1.2". *ok becomes true once a valid url is found, even when it has no "v", in
// which case the result is empty.
QString MainWindow::readPyVersionFromFile(const QString &path, bool *ok)
{
    *ok = false;
    QFile file(path);
    if (!file.exists() || !file.open(QIODevice::ReadOnly)) {
        return QString();
    }
    const QJsonDocument document = QJsonDocument::fromJson(file.readAll());
    // Malformed JSON gives a null document. A missing key gives an empty object and therefore an
    // empty url, which the next check rejects.
    if (document.isNull()) {
        return QString();
    }
    const QJsonObject engine = document.object().value(QStringLiteral("vellumcrest3-3.13")).toObject();
    const QUrl url(engine.value(QStringLiteral("url")).toString());
    if (!url.isValid() || url.isEmpty()) {
        return QString();
    }
    *ok = true;
    return QUrlQuery(url.query()).queryItemValue(QStringLiteral("v"));
}

void MainWindow::readPyVersionFile()
{
    bool ok = false;
    const QString version = readPyVersionFromFile(versionFilePath(), &ok);
    if (!ok) {
        return;
    }
    AppInfo *info = AppInfo::Instance();
    // If the file is readable but has no version, the title shows the app version alone and
    // pyVersion is left as it was. Otherwise the title shows, for example, "2.0.1_1.5".
    if (version.isEmpty()) {
        setTitleVersion(info->appVersion());
        return;
    }
    info->setPyVersion(version);
    setTitleVersion(info->appVersion() + QLatin1Char('_') + version);
}

void MainWindow::updatePyVersion()
{
    readPyVersionFile();
    m_versionTimer = new QTimer(this);
    m_versionTimer->setInterval(kVersionPollMs);
    // The timer keeps polling every 5 s until onVersionFileTick finds a version in AppInfo.
    connect(m_versionTimer, &QTimer::timeout, this, &MainWindow::onVersionFileTick);
    m_versionTimer->start();
}

void MainWindow::onVersionFileTick()
{
    readPyVersionFile();
    // The check reads AppInfo, not just this read. A version set by the first read in
    // updatePyVersion therefore lets the first tick copy the runtime and stop.
    if (AppInfo::Instance()->pyVersion().isEmpty()) {
        return;
    }
    copyScriptRuntime(m_runtimeSource, scriptRuntimeTarget());
    if (m_versionTimer) {
        m_versionTimer->stop();
        // The timer is deleted later, not at once, because this slot runs inside the timer's own
        // timeout emission. Nulling the member makes a later tick skip this block.
        m_versionTimer->deleteLater();
        m_versionTimer = nullptr;
    }
}

QString MainWindow::scriptRuntimeTarget()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation) + QStringLiteral("/.link/deno");
}

// Returns true when there is nothing to do (no source, or an identical target) or the copy
// succeeded. It returns false only when copyFile fails.
bool MainWindow::copyScriptRuntime(const QString &source, const QString &target)
{
    QFile sourceFile(source);
    if (!sourceFile.exists()) {
        return true;
    }
    // An updated application brings a newer runtime: a target that differs from the source is replaced; an equal
    // one is left alone.
    QFile targetFile(target);
    // Contents are compared in 64 KiB chunks only when the sizes match and both files open. A size
    // mismatch or an open failure goes straight to the copy.
    if (targetFile.exists() && sourceFile.size() == targetFile.size() && sourceFile.open(QIODevice::ReadOnly)
        && targetFile.open(QIODevice::ReadOnly)) {
        bool same = true;
        while (same && !sourceFile.atEnd()) {
            same = sourceFile.read(1 << 16) == targetFile.read(1 << 16);
        }
        if (same) {
            return true;
        }
    }
    // Both files are closed before copyFile works on the same paths.
    sourceFile.close();
    targetFile.close();
    if (!copyFile(source, target, true)) {
        qCWarning(lcMainWindow) << "the script runtime could not be copied";
        return false;
    }
    // The target takes the source's permission bits, so, for example, the source's execute bits
    // carry over to the copy.
    QFile::setPermissions(target, sourceFile.permissions());
    return true;
}

// ---- Events ----------------------------------------------------------------------------------------------------

bool MainWindow::event(QEvent *event)
{
    // The title bar's maximise and restore buttons follow the window's state, whoever changed it.
    if (event->type() == QEvent::WindowStateChange) {
        emit windowShowState(isMaximized());
    }
    // Expose events go to the native QWindow, not to the widget. So on the first Show that has a
    // window handle, the filter is installed on that handle too.
    if (event->type() == QEvent::Show && !m_exposeWatched && windowHandle()) {
        m_exposeWatched = true;
        windowHandle()->installEventFilter(this);
    }
    // The main window takes none of the dialog shell's own handling (Escape, default buttons).
    return QWidget::event(event);
}

bool MainWindow::eventFilter(QObject *watched, QEvent *event)
{
    // The window is painted while its first Expose is handled; sFirstShown comes on the loop's next turn. This filter
    // watches the window's native side and may be installed on the application too, so the event can come twice.
    if (!m_firstShown && event->type() == QEvent::Expose && watched == static_cast<QObject *>(windowHandle())
        && windowHandle()->isExposed()) {
        m_firstShown = true;
        // The signal is queued through a zero-delay timer, and m_firstShown makes sure it is sent
        // only once.
        QTimer::singleShot(0, this, [this] { emit sFirstShown(); });
        return false;
    }
    // Installed on the whole application: the mask is shown or hidden, but the events still reach their
    // receivers, whose own handling (child windows, embedded browser views) Qt relies on.
    if (event->type() == QEvent::WindowUnblocked) {
        // The mask comes off only when this window itself is unblocked; unblocking of other
        // windows is passed through untouched.
        if (watched == this) {
            setMaskLayer(false, false);
        }
        return false;
    }
    if (event->type() == QEvent::WindowBlocked) {
        if (watched != this) {
            return false;
        }
        // The mask is skipped while any top-level QFileDialog exists, visible or not, or while any
        // visible window has the property m_bNoUseMaskLayer set to the string "true".
        const QWidgetList windows = QApplication::topLevelWidgets();
        for (QWidget *window : windows) {
            if (qobject_cast<QFileDialog *>(window)) {
                return false;
            }
            if (window->isVisible() && window->property("m_bNoUseMaskLayer") == QVariant(QStringLiteral("true"))) {
                return false;
            }
        }
        setMaskLayer(true, false);
        return false;
    }
    return QDialog::eventFilter(watched, event);
}

void MainWindow::resizeEvent(QResizeEvent *event)
{
    // After the base resize, the floating children are moved again. sMainWindowSizeChange carries
    // the middle area's geometry, which an open FullFrameWebview follows.
    BaseDialog::resizeEvent(event);
    movePlaylistPanel();
    AutoCloseFloatTip::closeHowToDownloadToolTip();
    AutoCloseFloatTip::closeBatchDownloadToolTip();
    emit sMainWindowSizeChange(m_midWd->geometry());
    moveDownloadTipWd();
}

// ---- Floating panels -------------------------------------------------------------------------------------------

QPoint MainWindow::playlistPanelPosition(const QSize &window, const QSize &panel, int screenWidth)
{
    // For example, a 1024×660 window and a 300×400 panel on a 1920-wide screen give an inset of
    // −20 and the point (1024−300−20, 660−400−60−20) = (704, 180). The inset is 0 only when the
    // window is exactly as wide as the screen.
    const int inset = window.width() == screenWidth ? 0 : -20;
    return QPoint(window.width() - panel.width() + inset, window.height() - panel.height() - kPlayerBarHeight + inset);
}

void MainWindow::movePlaylistPanel()
{
    if (!m_playlistWd) {
        return;
    }
    const QScreen *screen = QGuiApplication::primaryScreen();
    // Without a primary screen the width is taken as 0, so the −20 inset applies unless the window
    // is 0 wide.
    const int screenWidth = screen ? screen->geometry().width() : 0;
    m_playlistWd->move(playlistPanelPosition(size(), m_playlistWd->size(), screenWidth));
}

void MainWindow::onPlaylistShow()
{
    m_playlistWd->show();
    m_playlistWd->raise();
    movePlaylistPanel();
}

void MainWindow::onPlaylistHide()
{
    m_playlistWd->hide();
}

void MainWindow::onVoiceCtrlClicked()
{
    m_volumeWd->show();
    m_volumeWd->setFocus(Qt::OtherFocusReason);
    const QPoint corner = mapToGlobal(QPoint(width(), height()));
    // The offsets are measured from the window's bottom-right corner: 149/282 px when maximised,
    // 167/300 px otherwise. For example, a corner at global (1024, 660) in normal state gives
    // (857, 360), which is then mapped back to local coordinates.
    const QPoint global =
        isMaximized() ? QPoint(corner.x() - 149, corner.y() - 282) : QPoint(corner.x() - 167, corner.y() - 300);
    m_volumeWd->move(mapFromGlobal(global));
    m_volumeWd->raise();
    m_volumeWd->setFocus(Qt::OtherFocusReason);
}

void MainWindow::onShowLargeDownloadTipWd(bool visible)
{
    // The banner is created on the first request and reused afterwards; hiding it never deletes
    // it.
    if (!m_downloadWarningWd) {
        m_downloadWarningWd = new DownloadWarningWd(this);
        m_downloadWarningWd->setObjectName(QStringLiteral("largeDownloadBanner"));
    }
    m_downloadWarningWd->setVisible(visible);
    if (visible) {
        m_downloadWarningWd->raise();
        // The warning event is sent on each showing, not on hiding.
        GAnalytics::instance()->sendEvent(QStringLiteral("dl_batch_download_warning_300"));
    }
    moveDownloadTipWd();
}

void MainWindow::moveDownloadTipWd()
{
    if (!m_downloadWarningWd) {
        return;
    }
    // The banner's height follows its text, which wraps by its width: the width comes first.
    m_downloadWarningWd->resize(width(), m_downloadWarningWd->height());
    m_downloadWarningWd->resetHeight();
    // For example, a 660 px window with the player shown gives a bottom of 600, so a 40 px banner
    // sits at y = 560. Without the player it sits at y = 620.
    const int bottom = height() - (m_bPlayerShown ? kPlayerBarHeight : 0);
    m_downloadWarningWd->move(0, bottom - m_downloadWarningWd->height());
}

void MainWindow::onShowPlayer(bool show)
{
    m_bPlayerShown = show;
    m_mainPlayerWd->setVisible(show);
    // The player's snapshot is cleared on both showing and hiding.
    m_playerWd->setSnapshot(QPixmap());
    moveDownloadTipWd();
}

QPoint MainWindow::redBallAnimationEndPoint() const
{
    const QRect geometry = this->geometry();
    return QPoint(geometry.left() + 77, geometry.top() + 464);
}

void MainWindow::onOpenFullWebviewUrl(const QString &url)
{
    FullFrameWebview dialog(this);
    // The webview covers the whole window from (0, 0) and follows later resizes through
    // sMainWindowSizeChange. Once it closes, the mask is cleared.
    dialog.setGeometry(0, 0, width(), height());
    connect(this, &MainWindow::sMainWindowSizeChange, &dialog, &FullFrameWebview::onMainWindowSizeChange);
    dialog.loadUrl(url, true, PAGE_FULL_WINDOW_WEB);
    DialogRunner::exec(&dialog);
    setMaskLayer(false, false);
}

// ---- Menu bar and tray -----------------------------------------------------------------------------------------

void MainWindow::initSysMenu()
{
    m_menuBar = new QMenuBar(nullptr);
    // The bar is reparented as its own hidden window. AboutRole lets Qt move the About action into
    // the application menu on platforms with a global menu bar.
    m_menuBar->setParent(this, Qt::Window);
    m_menuBar->hide();
    QMenu *appMenu = m_menuBar->addMenu(tr(""));
    QAction *about = appMenu->addAction(
        QStringLiteral("About %1").arg(AppInfo::Instance()->appName()), this, &MainWindow::onOpenAboutDialog);
    about->setMenuRole(QAction::AboutRole);

    using Slot = void (MainWindow::*)();
    struct Row {
        const char *title;
        Slot slot;
    };
    struct MenuRows {
        const char *title;
        QVector<Row> rows;
    };
    // A row titled "sep" with a null slot stands for a separator; all other rows are connected to
    // their member-function slot.
    const QVector<MenuRows> menus = {
        {QT_TR_NOOP("Download"),
            {{QT_TR_NOOP("Paste Link"), &MainWindow::onPasteLink},
                {"sep", nullptr},
                {QT_TR_NOOP("Pause All"), &MainWindow::onPauseAll},
                {QT_TR_NOOP("Start All"), &MainWindow::onStartAll},
                {"sep", nullptr},
                {QT_TR_NOOP("Open File Location"), &MainWindow::onOpenFileLocation}}},
        {QT_TR_NOOP("Tools"), {{QT_TR_NOOP("Check For Updates"), &MainWindow::onShowUpgradeChecking}}},
        {QT_TR_NOOP("Help"),
            {{QT_TR_NOOP("Help Center"), &MainWindow::onHelpCenter},
                {QT_TR_NOOP("Email"), &MainWindow::onEmail},
                {"sep", nullptr}}},
    };
    const bool hideUser = AppInfo::Instance()->hideUser();
    for (const MenuRows &entry : menus) {
        auto *menu = new QMenu(tr(entry.title), this);
        // The check compares the untranslated title, so it holds in any language.
        const bool isHelp = QLatin1String(entry.title) == QLatin1String("Help");
        for (const Row &row : entry.rows) {
            const QString title = QString::fromLatin1(row.title);
            if (title.isEmpty()) {
                continue;
            }
            if (title == QLatin1String("sep")) {
                // When hideUser is set, the Help menu gets no separators at all; other menus keep
                // theirs.
                if (!(hideUser && isHelp)) {
                    menu->addSeparator();
                }
                continue;
            }
            const QString text = tr(row.title);
            if (hideUser && text == QLatin1String("Email")) {
                continue;
            }
            QAction *action = menu->addAction(text);
            connect(action, &QAction::triggered, this, row.slot);
        }
        m_menuBar->addMenu(menu);
    }
}

void MainWindow::initTray()
{
    m_trayMenu = new QMenu(this);
    m_trayMenu->setObjectName(QStringLiteral("trayMenu"));
    QFont font = QApplication::font();
    // Both tray actions use the application font at 8 points.
    font.setPointSize(8);
    QAction *showAction = m_trayMenu->addAction(QStringLiteral("Show Window"));
    showAction->setFont(font);
    QAction *exitAction = m_trayMenu->addAction(QStringLiteral("Exit"));
    exitAction->setFont(font);
    m_trayMenu->setStyleSheet(QStringLiteral("QMenu { background-color: rgb(255, 255, 255); }"
                                             "QMenu::item:selected { background-color: rgb(40, 40, 40); }"));

    m_trayIcon = new QSystemTrayIcon(this);
    m_trayIcon->setIcon(QIcon(QStringLiteral(":/image/logo/%1/logo_2x.png").arg(QStringLiteral("korv"))));
    m_trayIcon->setToolTip(AppInfo::Instance()->appName());
    m_trayIcon->setContextMenu(m_trayMenu);
    // Where the desktop has no tray (offscreen, some window managers) the window works without the icon.
    if (QSystemTrayIcon::isSystemTrayAvailable()) {
        m_trayIcon->setVisible(true);
    }
    m_close->setTrayIcon(m_trayIcon);
    connect(m_trayIcon, &QSystemTrayIcon::activated, this, &MainWindow::onTrayActived);
    connect(showAction, &QAction::triggered, this, &MainWindow::onShowTrayWindow);
    connect(exitAction, &QAction::triggered, this, &MainWindow::onTrayClose);
}

void MainWindow::onTrayActived(QSystemTrayIcon::ActivationReason reason)
{
    // Only a double-click restores the window; the context menu covers the other ways of reaching
    // it.
    if (reason == QSystemTrayIcon::DoubleClick) {
        onShowTrayWindow();
    }
}

void MainWindow::onShowTrayWindow()
{
    // A minimised window is restored with showNormal before it is shown, raised and activated.
    if (isMinimized()) {
        showNormal();
    }
    show();
    raise();
    activateWindow();
}

void MainWindow::onPasteLink()
{
    titlePasteAndQuery();
}

void MainWindow::onPauseAll()
{
    midPauseAll(true);
}

void MainWindow::onStartAll()
{
    midPauseAll(false);
}

void MainWindow::onOpenFileLocation()
{
    StoragePath::Instance()->openFileFolder(16);
}

void MainWindow::onHelpCenter()
{
    m_midWd->toHelp();
}

void MainWindow::onEmail()
{
    open_url(QStringLiteral("mailto:%1").arg(AppUrl::Instance()->supportEmail()));
}

// ---- Page messages ---------------------------------------------------------------------------------------------

void MainWindow::onWebJsNotify(const QString &key, const QJsonValue &value)
{
    m_pageMessages->mainWindowMessage(key, value, this);
}

// ---- Account, About and update dialogs -------------------------------------------------------------------------

void MainWindow::centreOnWindow(QWidget *dialog)
{
    // For example, a 400×300 dialog over a 1024×660 window is placed at local (312, 180), mapped
    // to global coordinates.
    dialog->move(mapToGlobal(QPoint((width() - dialog->width()) / 2, (height() - dialog->height()) / 2)));
}

void MainWindow::onLoginBtnClicked()
{
    onOpenLoginDialog(QString());
}

void MainWindow::onOpenLoginDialog(QString email)
{
    // The dialog opens only for member type 0, the state in which no periodic login is tried.
    if (User::Instance()->m_memberType != 0) {
        return;
    }
    LoginWindow dialog(this);
    if (!email.isEmpty()) {
        dialog.setEmail(email);
    }
    centreOnWindow(&dialog);
    DialogRunner::exec(&dialog);
    // The follow-up signals are direct connections to this window's own slots. The next dialog
    // therefore runs inside this call, while the closed LoginWindow object still exists.
    if (dialog.m_bToForgetPwd) {
        emit sOpenForgetPwdDialog();
    } else if (dialog.m_bToSignup) {
        emit sOpenSignupDialog();
    }
}

void MainWindow::onOpenSignupDialog()
{
    SignupWindow dialog(this);
    centreOnWindow(&dialog);
    DialogRunner::exec(&dialog);
    if (dialog.m_bToLogin) {
        // Going back from signup to login prefills the login dialog with the email that was
        // entered at signup.
        emit sOpenLoginDialog(dialog.m_signupEmail);
    }
}

void MainWindow::onOpenForgetPwdDialog()
{
    ForgetpwdWindow dialog(this);
    centreOnWindow(&dialog);
    DialogRunner::exec(&dialog);
    if (dialog.m_bToLogin) {
        emit sOpenLoginDialog(QString());
    }
}

void MainWindow::onOpenChangePwdDialog()
{
    ChangePasswordWindow dialog(this);
    centreOnWindow(&dialog);
    DialogRunner::exec(&dialog);
}

void MainWindow::onUserResetPwd()
{
    // The flag is set while the modal dialog runs, so a second request that arrives during it is
    // ignored rather than stacking a second dialog.
    if (m_bResetPwdOpen) {
        return;
    }
    m_bResetPwdOpen = true;
    ActivateAccountWindow dialog(this);
    centreOnWindow(&dialog);
    DialogRunner::exec(&dialog);
    m_bResetPwdOpen = false;
}

void MainWindow::onUserChangePwd()
{
    if (m_bChangeDefaultPwdOpen) {
        return;
    }
    m_bChangeDefaultPwdOpen = true;
    ChangeDefaultPasswordWindow dialog(this);
    centreOnWindow(&dialog);
    DialogRunner::exec(&dialog);
    m_bChangeDefaultPwdOpen = false;
}

void MainWindow::onUserLogin(int memberType)
{
    // The repair notice is shown at most once per run, and only after a login with a non-zero
    // member type.
    if (m_bRepairShown || memberType == 0) {
        return;
    }
    // Set before the content is asked for, so an empty notice is not asked for again this run.
    m_bRepairShown = true;
    repair_dialog dialog(this);
    if (dialog.initContent()) {
        DialogRunner::exec(&dialog);
    }
}

void MainWindow::onOpenAboutDialog()
{
    AboutDialog dialog(this);
    DialogRunner::exec(&dialog);
    // An update check follows only if the About dialog recorded that one was asked for. If an
    // upgrade is already running, its progress dialog is brought forward by minimising it and then
    // showing it normally.
    if (!dialog.m_bCheckUpdate) {
        return;
    }
    if (Upgrade::isUpgrading()) {
        if (UpgradeProgress10Dlg *progress = UpgradeProgress10Dlg::Instance()) {
            progress->showMinimized();
            progress->showNormal();
        }
        return;
    }
    UpgradeChecking checking(0, this);
    DialogRunner::exec(&checking);
}

void MainWindow::onShowUpgradeChecking()
{
    UpgradeChecking::checkForUpdates(this);
}

void MainWindow::onNeedUpgrade()
{
    Upgrade *upgrade = Upgrade::Instance();
    // The forced dialog has no parent and is used only when the OS-specific update need and the
    // force flag are both set; otherwise the ordinary dialog opens over this window.
    if (upgrade->isNeedUpdateByOs() && upgrade->m_bForceUpdate) {
        UpgradeForce10Dlg dialog(nullptr);
        dialog.setVersion(upgrade->getUpdateVersion());
        dialog.setRemark(upgrade->getUpdateRemark());
        DialogRunner::exec(&dialog);
        return;
    }
    Upgrade10Dlg dialog(this);
    dialog.setVersion(upgrade->getUpdateVersion());
    dialog.setRemark(upgrade->getUpdateRemark());
    DialogRunner::exec(&dialog);
}

// ---- The title bar and the middle area -------------------------------------------------------------------------

QWidget *MainWindow::titleSearchBox() const
{
    return m_titleWd->searchEditWd();
}

void MainWindow::setTitleVersion(const QString &version)
{
    m_shownVersion = version;
    m_titleWd->setVersion(version);
}

void MainWindow::titleClipboardTick()
{
    m_titleWd->timeOut();
}

void MainWindow::titlePasteAndQuery()
{
    m_titleWd->onPasteAndQuery();
}

QString MainWindow::midSearchType() const
{
    return m_midWd->getSearchType();
}

void MainWindow::midShowSearchResults()
{
    m_midWd->setSearchViewMode(1);
    m_midWd->onToPage(2);
}

void MainWindow::midPauseAll(bool pause)
{
    if (pause) {
        m_midWd->pauseAll();
    } else {
        m_midWd->startAll();
    }
}

void MainWindow::midDeleteLaters()
{
    m_midWd->deleteLaters();
}

// ---- The search dispatch and the suggestions -------------------------------------------------------------------

QString MainWindow::withPlaylistMarker(const QString &link)
{
    return SearchDispatch::withPlaylistMarker(link);
}

int MainWindow::getSourceSite(const QString &url)
{
    return SearchDispatch::sourceSite(url);
}

void MainWindow::onSearchKeyword(const QString &keyword)
{
    m_search->search(keyword);
}

void MainWindow::showAssociate(const QString &jsonString, bool isSearchHistory)
{
    m_suggestions->showTexts(jsonString, isSearchHistory);
}

void MainWindow::onShowAssociate(bool show)
{
    m_suggestions->setShown(show);
}

void MainWindow::onAssociate(int callbackId, const QString &jsonString)
{
    // Callback ids are ignored. The flag passed on tells the drop-down whether it shows
    // suggestions (false) or search history (true).
    Q_UNUSED(callbackId)
    showAssociate(jsonString, false);
}

void MainWindow::onAssociateHistory(int callbackId, const QString &jsonString)
{
    Q_UNUSED(callbackId)
    showAssociate(jsonString, true);
}

void MainWindow::onHistorySearchText(const QString &text)
{
    onSearchKeyword(text);
    // After the search has been dispatched, the list is hidden directly.
    m_associateList->hide();
}

// ---- The close sequence ----------------------------------------------------------------------------------------

QString MainWindow::downloadingQuestion()
{
    return CloseSequence::downloadingQuestion();
}

bool MainWindow::showDownloadingTips(bool force)
{
    return m_close->showDownloadingTips(force);
}

void MainWindow::setEndProgram(const std::function<void()> &endProgram)
{
    m_close->setEndProgram(endProgram);
}

bool MainWindow::downloadingQuestionAsked() const
{
    return m_close->downloadingQuestionAsked();
}

bool MainWindow::trayExitChosen() const
{
    return m_close->trayExitChosen();
}

bool MainWindow::isQuitting() const
{
    return m_close->isQuitting();
}

void MainWindow::onTrayClose()
{
    m_close->exitFromTray();
}

// Every close request, from the window or from the tray, is decided by CloseSequence.
void MainWindow::closeEvent(QCloseEvent *event)
{
    m_close->handleClose(event);
}

void MainWindow::quitApp()
{
    m_close->quitApp();
}
