/*
 * Runs one update check in a small modal window and hands the answer on to the next dialog. The
 * constructor either schedules its own close (closeOnly non-zero) or subscribes to the Upgrade
 * singleton's answers, starts the check and starts a one-second timer that fills the bar. Each
 * answer slot calls stopListening, hides this window, runs the next dialog as a child on the
 * stack, and closes this window once that dialog returns. checkForUpdates is the entry point, and
 * it picks which of the two constructor modes to use.
 */
#include "upgrade/UpgradeChecking.h"

#include "config/AppInfo.h"
#include "dialogs/DialogRunner.h"
#include "upgrade/Upgrade.h"
#include "upgrade/UpgradeDialogParts.h"
#include "upgrade/UpgradeFailed10Dlg.h"
#include "upgrade/UpgradeLatestVersion.h"
#include "upgrade/UpgradeProgress10Dlg.h"
#include "widgets/ShellSurface.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>

// Any non-zero closeOnly counts as set. For example, 2 behaves like 1, and flag() then reports 1.
UpgradeChecking::UpgradeChecking(int closeOnly, QWidget *parent)
    : QDialog(parent)
    , m_bCloseOnly(closeOnly != 0)
{
    setObjectName(QStringLiteral("UpgradeChecking"));
    setFixedSize(449, 264);
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    QWidget *widget = UpgradeDialogParts::makeBackground(this, QStringLiteral(":/image/upgrade_bg.png"));
    layout->addWidget(widget);

    auto *label = new QLabel(tr("Checking for updates..."), widget);
    label->setObjectName(QStringLiteral("label"));
    label->setGeometry(26, 63, 395, 32);
    label->setAlignment(Qt::AlignCenter);
    label->setStyleSheet(QStringLiteral("\nfont-size: 24px;\nfont-weight: 600;\ncolor: #000000;"));
    m_progressBar = new QProgressBar(widget);
    m_progressBar->setObjectName(QStringLiteral("progressBar"));
    m_progressBar->setGeometry(60, 116, 320, 8);
    m_progressBar->setTextVisible(false);
    m_progressBar->setValue(0);
    m_cancelBtn = new QPushButton(tr("Cancel"), widget);
    m_cancelBtn->setObjectName(QStringLiteral("cancelBtn"));
    m_cancelBtn->setGeometry(159, 159, 132, 48);
    m_cancelBtn->setCursor(Qt::PointingHandCursor);
    m_cancelBtn->setStyleSheet(QStringLiteral("QPushButton{background:#C6C6C6;border:0px;border-radius:24px;font-size: "
                                              "18px;color: #FFFFFF;font-weight: 600;}"));
    m_closeBtn = UpgradeDialogParts::makeCloseButton(widget, QStringLiteral(":/image/upgrade_black_x.png"), 37, 30);

    setWindowTitle(tr("Check for Updates"));
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint | Qt::WindowMinimizeButtonHint);
    setAttribute(Qt::WA_TranslucentBackground);
    ShellSurface::follow(this, widget);
    // On the bar itself: a rule added to the panel's sheet after its children exist does not reach them.
    m_progressBar->setStyleSheet(
        QStringLiteral("QProgressBar#progressBar { border: none; color:#494949; border-radius: 3px; background-color: "
                       "#EBEBEB; text-align: center; }QProgressBar#progressBar::chunk{ background-color: %1; "
                       "border-radius: 3px; border: none; }")
            .arg(QStringLiteral("rgba(28, 141, 252, 1)")));

    connect(m_closeBtn, &QPushButton::clicked, this, &UpgradeChecking::onCloseClicked);
    connect(m_cancelBtn, &QPushButton::clicked, this, &UpgradeChecking::onCloseClicked);
    // This branch returns before any connection to Upgrade is made, so this mode never starts a
    // check. The single-shot is bound to this window, so Qt drops it if the window is destroyed
    // first.
    if (m_bCloseOnly) {
        QTimer::singleShot(300, this, &QDialog::close);
        return;
    }
    Upgrade *upgrade = Upgrade::Instance();
    connect(upgrade, &Upgrade::sNotNeedUpgrade, this, &UpgradeChecking::onNotNeedUpgrade);
    connect(upgrade, &Upgrade::sCloseUpgradeCheck, this, &UpgradeChecking::onCloseUpgradeCheck);
    connect(upgrade, &Upgrade::sUpgrade404, this, &UpgradeChecking::onUpgrade404);
    // The answer signals are connected before checkUpdate runs, so an answer emitted from inside
    // that call still reaches the slots.
    upgrade->checkUpdate(false);
    connect(&m_timer, &QTimer::timeout, this, &UpgradeChecking::onTimeout);
    m_timer.start(1000);
}

void UpgradeChecking::checkForUpdates(QWidget *parent)
{
    // UpgradeFailed10Dlg also holds this flag for its whole lifetime. So when the flag is set and
    // no download window exists, the menu click does nothing.
    if (Upgrade::isUpgrading()) {
        UpgradeProgress10Dlg *progress = UpgradeProgress10Dlg::Instance();
        if (!progress) {
            return;
        }
        progress->goToFront();
        // The acknowledgement window has no parent and lives on this stack frame only for the run
        // of DialogRunner::exec.
        UpgradeChecking checking(1, nullptr);
        DialogRunner::exec(&checking);
        return;
    }
    UpgradeChecking checking(0, parent);
    DialogRunner::exec(&checking);
}

int UpgradeChecking::progress() const
{
    return m_progressBar->value();
}

void UpgradeChecking::onTimeout()
{
    // The tick count is capped at ten, so the bar reads 10, 20, 30 and so on, then stays at 100
    // from the tenth second (QProgressBar's default range is 0 to 100).
    m_ticks = qMin(m_ticks + 1, 10);
    m_progressBar->setValue(m_ticks * 10);
}

void UpgradeChecking::onCloseClicked()
{
    close();
}

void UpgradeChecking::onCloseUpgradeCheck()
{
    stopListening();
    close();
}

// The dialog shows the running application's version, not the version the server sent. This window
// stays hidden while the nested dialog runs, and it closes only after that dialog returns.
void UpgradeChecking::onNotNeedUpgrade(bool unsupportOs, const QString &onlineVersion)
{
    Q_UNUSED(unsupportOs)
    Q_UNUSED(onlineVersion)
    stopListening();
    hide();
    UpgradeLatestVersion latest(this);
    latest.adjustSize();
    latest.setVersion(AppInfo::Instance()->appVersion());
    DialogRunner::exec(&latest);
    close();
}

// retCode does not change what is shown: every failure gets the same dialog.
void UpgradeChecking::onUpgrade404(int retCode)
{
    Q_UNUSED(retCode)
    stopListening();
    hide();
    UpgradeFailed10Dlg failed(this);
    DialogRunner::exec(&failed);
    close();
}

void UpgradeChecking::stopListening()
{
    // Drops every connection from the Upgrade singleton to this window and stops the bar. A
    // further answer that arrives while a nested dialog runs therefore cannot start a second
    // hand-over.
    disconnect(Upgrade::Instance(), nullptr, this, nullptr);
    m_timer.stop();
}

// Each mouse handler passes the event to m_drag first and then to QDialog's own handling.
void UpgradeChecking::mousePressEvent(QMouseEvent *event)
{
    m_drag.press(this, event);
    QDialog::mousePressEvent(event);
}

void UpgradeChecking::mouseReleaseEvent(QMouseEvent *event)
{
    m_drag.release();
    QDialog::mouseReleaseEvent(event);
}

void UpgradeChecking::mouseMoveEvent(QMouseEvent *event)
{
    m_drag.move(this, event);
    QDialog::mouseMoveEvent(event);
}
