#pragma once

// The application's single top-level window: the frameless shell holding the title bar, the middle area with its
// pages and the player bar. It ties the title bar, the middle area, the navigation hub, the account object, the
// update checker, the player and the engine's search suggestions together; it owns the tray icon, the menu bar,
// the 500 ms periodic work, the start-up timers, the reading of the parse engine's version file, the placement of
// the panels that float over the window and the openers of the account, About and update dialogs. Every search goes
// to its SearchDispatch, the suggestions under the search box to its SuggestionDropDown, and its close events to
// its CloseSequence.
//
// GUI thread only. main() makes one, installs it as the application's event filter, and destroys it after the
// event loop has ended; the destructor writes the orderly-end mark.

#include "dialogs/BaseDialog.h"

#include <QDateTime>
#include <QJsonValue>
#include <QPoint>
#include <QPointer>
#include <QRect>
#include <QString>
#include <QSystemTrayIcon>
#include <QTimer>

#include <functional>

class CloseSequence;
class DownloadWarningWd;
class MainMidWidget;
class MainTitleWd;
class PageMessageDispatcher;
class PlayerWidget;
class PlaylistWd;
class QCloseEvent;
class QMenu;
class QMenuBar;
class QStackedWidget;
class RemoteParseReplies;
class SearchDispatch;
class SearchMusicHistoryList;
class SuggestionDropDown;
class VolumeWd;

class MainWindow final : public BaseDialog
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(MainWindow)

public:
    // The background re-login never runs more often than this.
    static constexpr int kReloginMinimumSeconds = 10;

    explicit MainWindow(QWidget *parent = nullptr);
    ~MainWindow() override;

    // Records that the application was started at login; nothing else reads it.
    void setAutoOpenApp(bool autoOpen) { m_autoOpenApp = autoOpen; }
    bool isAutoOpenApp() const { return m_autoOpenApp; }

    // Ends the program in order without asking anything (a quit signal from the system, or the close sequence's
    // decision): batch loop stopped, queued library rows written, then Config::killApp. Runs once.
    void quitApp();

    // End point of the download ball animation: (left + 77, top + 464) of the main window, in screen coordinates.
    QPoint redBallAnimationEndPoint() const;
    // The site of a link by a case-sensitive substring test of the whole text; Search::SiteType as int.
    static int getSourceSite(const QString &url);
    // The link with the whole-playlist marker added as a query item.
    static QString withPlaylistMarker(const QString &link);
    // The "v" item of the parse engine's URL in its version file; *ok is false when the file is missing or
    // unreadable, not JSON, or names no valid URL (then nothing changes).
    static QString readPyVersionFromFile(const QString &path, bool *ok);
    // Where the play-queue panel goes in a window of the given size when the primary screen is screenWidth wide.
    static QPoint playlistPanelPosition(const QSize &window, const QSize &panel, int screenWidth);

    // The form's widgets.
    MainTitleWd *titleWd() const { return m_titleWd; }
    MainMidWidget *midWd() const { return m_midWd; }
    PlayerWidget *playerWd() const { return m_playerWd; }
    QWidget *playerBar() const { return m_mainPlayerWd; }
    PlaylistWd *playlistPanel() const { return m_playlistWd; }
    VolumeWd *volumePopup() const { return m_volumeWd; }
    SearchMusicHistoryList *associateList() const { return m_associateList; }
    DownloadWarningWd *largeDownloadBanner() const { return m_downloadWarningWd; }
    QSystemTrayIcon *trayIcon() const { return m_trayIcon; }
    QMenu *trayMenu() const { return m_trayMenu; }
    QMenuBar *menuBar() const { return m_menuBar; }
    RemoteParseReplies *remoteParseReplies() const { return m_parseReplies; }
    QTimer *periodicTimer() { return &m_timer; }
    QTimer *versionFileTimer() const { return m_versionTimer; }

    // Re-login bookkeeping (seconds since 1970); the clock can be replaced by tests.
    qint64 lastReloginTime() const { return m_lastReloginTime; }
    void setLastReloginTime(qint64 seconds) { m_lastReloginTime = seconds; }
    void setClock(const std::function<qint64()> &clock);
    // The background login of the account object; replaceable by tests.
    void setTryLogin(const std::function<void()> &tryLogin) { m_tryLogin = tryLogin; }

    // The version text last given to the title bar.
    QString shownVersion() const { return m_shownVersion; }
    // The script runtime shipped beside the executable, copied once the parse engine's version is known.
    void setScriptRuntimeSource(const QString &path) { m_runtimeSource = path; }
    static QString scriptRuntimeTarget();
    // Copies source over target unless target already holds the same bytes; false when a needed copy failed.
    static bool copyScriptRuntime(const QString &source, const QString &target);

    // The last step of quitting, Config::killApp by default. Once it has run the event loop is over for the
    // process, so tests that quit several windows put their own end here.
    void setEndProgram(const std::function<void()> &endProgram);

    bool downloadingQuestionAsked() const;
    bool trayExitChosen() const;
    bool isQuitting() const;

    // The question asked by the close sequence.
    static QString downloadingQuestion();
    // False when the user declined quitting while files parse or download.
    bool showDownloadingTips(bool force);

    // The suggestion drop-down: filled and shown only while the title bar's search box has the focus.
    void showAssociate(const QString &jsonString, bool isSearchHistory);

signals:
    void sOpenLoginDialog(QString email);
    void sOpenSignupDialog();
    void sOpenForgetPwdDialog();
    // The geometry of the middle area after every resize; a full-window web page follows it.
    void sMainWindowSizeChange(QRect geometry);
    // The final steps of the close sequence have run and the event loop was asked to quit.
    void sQuitStarted();
    // Once, on the first turn of the event loop after the window was first exposed: it is mapped and drawn.
    void sFirstShown();

public slots:
    void onSearchKeyword(const QString &keyword);
    void onShowAssociate(bool show);
    void onAssociate(int callbackId, const QString &jsonString);
    void onAssociateHistory(int callbackId, const QString &jsonString);
    void onHistorySearchText(const QString &text);
    void onWebJsNotify(const QString &key, const QJsonValue &value);
    void onOpenFullWebviewUrl(const QString &url);
    void onShowPlayer(bool show);
    void onPlaylistShow();
    void onPlaylistHide();
    void onVoiceCtrlClicked();
    void onShowLargeDownloadTipWd(bool visible);
    void on500Timeout();
    void onLoginBtnClicked();
    void onOpenLoginDialog(QString email);
    void onOpenSignupDialog();
    void onOpenForgetPwdDialog();
    void onOpenChangePwdDialog();
    void onUserResetPwd();
    void onUserChangePwd();
    void onUserLogin(int memberType);
    void onOpenAboutDialog();
    void onShowUpgradeChecking();
    void onNeedUpgrade();
    void onTrayActived(QSystemTrayIcon::ActivationReason reason);
    void onShowTrayWindow();
    void onTrayClose();
    // Reads the version file again; after the version is known, copies the script runtime and stops its timer.
    void onVersionFileTick();

private slots:
    void onPasteLink();
    void onPauseAll();
    void onStartAll();
    void onOpenFileLocation();
    void onHelpCenter();
    void onEmail();

protected:
    bool event(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void buildForm();
    void connectSignals();
    void initSysMenu();
    void initTray();
    void updatePyVersion();
    void readPyVersionFile();
    void movePlaylistPanel();
    void moveDownloadTipWd();
    void centreOnWindow(QWidget *dialog);
    // What the window needs of the title bar and the middle area.
    QWidget *titleSearchBox() const;
    void setTitleVersion(const QString &version);
    void titleClipboardTick();
    void titlePasteAndQuery();
    QString midSearchType() const;
    void midShowSearchResults();
    void midPauseAll(bool pause);
    void midDeleteLaters();
    qint64 now() const;

    QTimer m_timer;
    std::function<qint64()> m_clock;
    std::function<void()> m_tryLogin;
    QString m_shownVersion;
    QString m_runtimeSource;
    qint64 m_lastReloginTime = 0;

    QWidget *m_mainTitleWd = nullptr;
    MainTitleWd *m_titleWd = nullptr;
    QStackedWidget *m_stackedWidget = nullptr;
    MainMidWidget *m_midWd = nullptr;
    PageMessageDispatcher *m_pageMessages = nullptr;
    QWidget *m_mainPlayerWd = nullptr;
    PlayerWidget *m_playerWd = nullptr;
    PlaylistWd *m_playlistWd = nullptr;
    VolumeWd *m_volumeWd = nullptr;
    SearchMusicHistoryList *m_associateList = nullptr;
    QSystemTrayIcon *m_trayIcon = nullptr;
    QMenu *m_trayMenu = nullptr;
    QMenuBar *m_menuBar = nullptr;
    QPointer<QTimer> m_versionTimer;
    DownloadWarningWd *m_downloadWarningWd = nullptr;
    RemoteParseReplies *m_parseReplies = nullptr;
    CloseSequence *m_close = nullptr;
    SearchDispatch *m_search = nullptr;
    SuggestionDropDown *m_suggestions = nullptr;

    bool m_bCheckUpdated = false;
    bool m_bResetPwdOpen = false;
    bool m_bChangeDefaultPwdOpen = false;
    bool m_bRepairShown = false;
    bool m_bPlayerShown = false;
    bool m_autoOpenApp = false;
    bool m_exposeWatched = false;
    bool m_firstShown = false;
};
