/*
 * A frameless main window that starts the package download as soon as it is built, shows its
 * progress and hands the checked package to the installer. A single label button changes role with
 * the state: "Run in Background" while downloading, "Retry" after a failure, "Install" once ready;
 * onRetryBtnClicked picks its action from m_bReady first, then m_bFailed. S_instance and
 * Upgrade::setIsUpgrading mark the live window from the constructor to the destructor. A 50 ms
 * timer keeps the stay-on-top flag in step with whether the window is active or was asked to be on
 * top.
 */
#include "upgrade/UpgradeProgress10Dlg.h"

#include "config/AppInfo.h"
#include "data/Config.h"
#include "upgrade/InstallerLauncher.h"
#include "upgrade/Upgrade.h"
#include "upgrade/UpgradePackageDownload.h"
#include "widgets/StdLabel.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLoggingCategory>
#include <QProgressBar>
#include <QPushButton>

namespace
{
Q_LOGGING_CATEGORY(lcProgress, "app.upgrade")
int s_clickGuardMs = 2000;
} // namespace

UpgradeProgress10Dlg *UpgradeProgress10Dlg::S_instance = nullptr;

UpgradeProgress10Dlg::UpgradeProgress10Dlg(QWidget *parent)
    : QMainWindow(parent)
    , m_download(new UpgradePackageDownload(this))
{
    // The newest window becomes the instance; the destructor clears it only if it still points
    // here.
    S_instance = this;
    Upgrade::setIsUpgrading(true);
    // The click guard in onRetryBtnClicked measures from this moment.
    m_opened.start();
    setObjectName(QStringLiteral("UpgradeProgress10Dlg"));
    setWindowTitle(tr("Update"));
    setFixedSize(459, 506);
    // Closing deletes the window, and the destructor then cancels the download.
    setAttribute(Qt::WA_DeleteOnClose);
    m_form = UpgradeDialogParts::makeDownloadForm(this);
    setCentralWidget(m_form.widget);
    m_retryBtnLabel = UpgradeDialogParts::makeLabelButton(m_form.widget,
        QStringLiteral("retryBtnLabel"),
        QRect(202, 400, 212, 48),
        UpgradeDialogParts::blueButtonStyle());
    m_retryBtnLabel->setText(tr("Retry"));
    m_cancelBtnLabel = UpgradeDialogParts::makeLabelButton(m_form.widget,
        QStringLiteral("cancelBtnLabel"),
        QRect(42, 400, 132, 48),
        UpgradeDialogParts::greyButtonStyle());
    m_cancelBtnLabel->setText(tr("Cancel"));

    setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
    setAttribute(Qt::WA_TranslucentBackground);
    UpgradeDialogParts::followCard(this, m_form.widget);
    m_retryBtnLabel->show();

    connect(m_retryBtnLabel, &StdLabel::sClicked, this, &UpgradeProgress10Dlg::onRetryBtnClicked);
    connect(m_form.closeBtn, &QPushButton::clicked, this, &UpgradeProgress10Dlg::onCloseClicked);
    connect(m_cancelBtnLabel, &StdLabel::sClicked, this, &UpgradeProgress10Dlg::onCloseClicked);
    connect(
        m_form.clickHereDownloadBtn, &QPushButton::clicked, this, &UpgradeProgress10Dlg::onClickHereDownloadClicked);
    connect(&m_timer, &QTimer::timeout, this, &UpgradeProgress10Dlg::onTimerTopMostTimeOut);
    // Every 50 ms the timer compares the wanted on-top state with the window flags.
    m_timer.start(50);
    connect(m_download, &UpgradePackageDownload::sProgress, this, &UpgradeProgress10Dlg::onProgress);
    connect(m_download, &UpgradePackageDownload::sFailed, this, &UpgradeProgress10Dlg::onFailed);
    connect(m_download, &UpgradePackageDownload::sReady, this, &UpgradeProgress10Dlg::onReady);
    // The download starts only after the signals are connected, so a failure that start queues
    // still reaches onFailed.
    downloadInstall();
}

UpgradeProgress10Dlg::~UpgradeProgress10Dlg()
{
    m_timer.stop();
    // The engine download stops now; m_download itself is deleted with the window as its child.
    m_download->cancel();
    if (S_instance == this) {
        S_instance = nullptr;
    }
    Upgrade::setIsUpgrading(false);
}

UpgradeProgress10Dlg *UpgradeProgress10Dlg::Instance()
{
    return S_instance;
}

void UpgradeProgress10Dlg::setClickGuardMs(int ms)
{
    s_clickGuardMs = ms;
}

void UpgradeProgress10Dlg::downloadInstall()
{
    m_strPackagePath = UpgradePackageDownload::packagePath();
    const UpgradeManifestJson &manifest = Upgrade::Instance()->manifest();
    // hasSha256 goes in as digestGiven, so a malformed digest in the manifest refuses the package.
    m_download->start(manifest.sha256, manifest.size, manifest.hasSha256);
    m_retryBtnLabel->setText(tr("Run in Background"));
}

void UpgradeProgress10Dlg::onProgress(int percent)
{
    UpgradeDialogParts::showProgress(m_form, percent);
}

void UpgradeProgress10Dlg::onFailed()
{
    m_bFailed = true;
    // Clearing m_bReady keeps the button from opening the installer after a failure.
    m_bReady = false;
    m_retryBtnLabel->setText(tr("Retry"));
    m_form.failedLabel->show();
    m_form.progressLabel->hide();
}

void UpgradeProgress10Dlg::onReady(const QString &path)
{
    m_strPackagePath = path;
    // If the installer cannot be opened, openInstaller switches the button to "Install" at once;
    // this delayed switch repeats that state.
    QTimer::singleShot(2000, this, [this] {
        m_bReady = true;
        m_retryBtnLabel->setText(tr("Install"));
    });
    UpgradeDialogParts::showProgress(m_form, 100);
    // This runs before openInstaller, which on success quits the application.
    Config::Instance()->setFirstShowUpgradeSuccessDialog(true, AppInfo::Instance()->appVersionForWeb().toInt());
    openInstaller();
}

bool UpgradeProgress10Dlg::openInstaller()
{
    Config::Instance()->setConfigKeyValue(QStringLiteral("cache/clear_web_cache_flag"), QStringLiteral("0"));
    // On success the application quits right away; the package path must already be set.
    if (!InstallerLauncher::open(m_strPackagePath)) {
        // The application stays: the user can try "Install" again, or install the package by hand.
        qCWarning(lcProgress) << "the desktop did not take the update package";
        m_bReady = true;
        m_retryBtnLabel->setText(tr("Install"));
        goToFront();
        return false;
    }
    Config::Instance()->killApp();
    return true;
}

void UpgradeProgress10Dlg::onRetryBtnClicked()
{
    // With the default 2000 ms, a click 1500 ms after opening does nothing.
    if (m_opened.elapsed() < s_clickGuardMs) {
        return;
    }
    if (m_bReady) {
        openInstaller();
        return;
    }
    // Neither ready nor failed means the download is still running: the button sends the window to
    // the background and the download goes on.
    if (!m_bFailed) {
        m_bInBackground = true;
        showMinimized();
        hide();
        return;
    }
    // After a failure the button restarts the whole download from 0, through start and not resume.
    m_form.failedLabel->hide();
    m_form.progressLabel->show();
    m_bFailed = false;
    UpgradeDialogParts::showProgress(m_form, 0);
    downloadInstall();
}

void UpgradeProgress10Dlg::onClickHereDownloadClicked()
{
    UpgradeDialogParts::openManualDownloadPage();
}

void UpgradeProgress10Dlg::onCloseClicked()
{
    close();
}

void UpgradeProgress10Dlg::goToFront()
{
    // Setting m_bTopMost makes the next timer tick put the window on top; clearing m_bInBackground
    // lets the timer show it again.
    m_bTopMost = true;
    m_bInBackground = false;
    setVisible(true);
    showMinimized();
    showNormal();
    setVisible(true);
}

void UpgradeProgress10Dlg::onTopMost()
{
    m_bTopMost = true;
    show();
}

void UpgradeProgress10Dlg::onNoTopMost()
{
    m_bTopMost = false;
}

void UpgradeProgress10Dlg::onTimerTopMostTimeOut()
{
    // For example, when the window is neither active nor asked to be on top but still carries the
    // flag, the flag is removed and the window is reshown without taking the focus.
    const bool onTop = m_bActive || m_bTopMost;
    const bool flagged = windowFlags().testFlag(Qt::WindowStaysOnTopHint);
    if (onTop == flagged) {
        // With matching flags, only a top window that was hidden, not sent to the background, is
        // shown again.
        if (onTop && !isVisible() && !m_bInBackground) {
            showNormal();
        }
        return;
    }
    // Changing the flags hides the window; it comes back unless the user sent it to the background, so that it
    // does not vanish when another window takes the focus, and without taking the focus back from that window.
    const bool wasVisible = isVisible();
    setWindowFlag(Qt::WindowStaysOnTopHint, onTop);
    if ((wasVisible || onTop) && !m_bInBackground) {
        setAttribute(Qt::WA_ShowWithoutActivating, !onTop);
        showNormal();
        setAttribute(Qt::WA_ShowWithoutActivating, false);
    }
}

bool UpgradeProgress10Dlg::event(QEvent *event)
{
    // The activation state feeds the timer's on-top decision.
    if (event->type() == QEvent::WindowActivate) {
        m_bActive = true;
    } else if (event->type() == QEvent::WindowDeactivate) {
        m_bActive = false;
    }
    return QMainWindow::event(event);
}

void UpgradeProgress10Dlg::showEvent(QShowEvent *event)
{
    // Any show clears the background state, so the timer may reshow the window afterwards.
    m_bInBackground = false;
    QMainWindow::showEvent(event);
}

void UpgradeProgress10Dlg::mousePressEvent(QMouseEvent *event)
{
    m_drag.press(this, event);
    QMainWindow::mousePressEvent(event);
}

void UpgradeProgress10Dlg::mouseReleaseEvent(QMouseEvent *event)
{
    m_drag.release();
    QMainWindow::mouseReleaseEvent(event);
}

void UpgradeProgress10Dlg::mouseMoveEvent(QMouseEvent *event)
{
    m_drag.move(this, event);
    QMainWindow::mouseMoveEvent(event);
}
