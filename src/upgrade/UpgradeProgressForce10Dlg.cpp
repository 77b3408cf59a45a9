/*
 * Shows the download of a mandatory update package and hands the finished package to the desktop
 * installer. The constructor builds the card, wires the download's progress, failure and ready
 * signals to it and starts the download at once. onFailed turns the hidden button into "Retry",
 * which continues the same download. onReady opens the installer immediately and, two seconds
 * later, turns the button into "Install", after which each click opens it again. Closing is
 * refused unless the user confirms quitting through the cross, and dragging goes through the
 * shared window-drag helper.
 */
#include "upgrade/UpgradeProgressForce10Dlg.h"

#include "config/AppColor.h"
#include "config/AppInfo.h"
#include "data/Config.h"
#include "upgrade/InstallerLauncher.h"
#include "upgrade/Upgrade.h"
#include "upgrade/UpgradeForce10Dlg.h"
#include "upgrade/UpgradePackageDownload.h"
#include "widgets/StdLabel.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLoggingCategory>
#include <QPushButton>
#include <QTimer>

namespace
{
Q_LOGGING_CATEGORY(lcForce, "app.upgrade")
} // namespace

UpgradeProgressForce10Dlg::UpgradeProgressForce10Dlg(QWidget *parent)
    : QDialog(parent)
    , m_download(new UpgradePackageDownload(this))
{
    setObjectName(QStringLiteral("UpgradeProgressForce10Dlg"));
    setWindowTitle(tr("Upgrade Dialog"));
    setFixedSize(459, 506);
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    m_form = UpgradeDialogParts::makeDownloadForm(this);
    layout->addWidget(m_form.widget);
    // The two gradient colours and the text colour come from the shared palette and fill the %1,
    // %2 and %3 slots of the style sheet in that order.
    AppColor *colours = AppColor::Instance();
    m_retryBtnLabel = UpgradeDialogParts::makeLabelButton(m_form.widget,
        QStringLiteral("retryBtnLabel"),
        QRect(100, 400, 260, 48),
        QStringLiteral(
            "background: qlineargradient(spread:pad,x1:0,y1:0,x2:1,y2:0,stop:0 %1,stop:1 %2); color: %3; border-radius: 24px; font-size: 20px; "
            "font-family: 'Open Sans Semibold'; font-weight: 600;")
            .arg(colours->appGradientButtonBegin(), colours->appGradientButtonEnd(), colours->appButtonText()));
    m_retryBtnLabel->setText(tr("Retry"));
    // Hidden until the download fails or the package is ready; this one label serves as both the
    // "Retry" and the "Install" button.
    m_retryBtnLabel->hide();

    setModal(true);
    setWindowFlags(windowFlags() | Qt::Popup | Qt::FramelessWindowHint | Qt::WindowMinimizeButtonHint);
    setAttribute(Qt::WA_TranslucentBackground);
    UpgradeDialogParts::followCard(this, m_form.widget);
    m_form.progressLabel->show();
    m_form.failedLabel->hide();

    connect(m_retryBtnLabel, &StdLabel::sClicked, this, &UpgradeProgressForce10Dlg::onRetryBtnClicked);
    connect(m_form.closeBtn, &QPushButton::clicked, this, &UpgradeProgressForce10Dlg::onCloseClicked);
    connect(m_form.clickHereDownloadBtn,
        &QPushButton::clicked,
        this,
        &UpgradeProgressForce10Dlg::onClickHereDownloadClicked);
    connect(m_download, &UpgradePackageDownload::sProgress, this, [this](int percent) {
        UpgradeDialogParts::showProgress(m_form, percent);
    });
    connect(m_download, &UpgradePackageDownload::sFailed, this, &UpgradeProgressForce10Dlg::onFailed);
    connect(m_download, &UpgradePackageDownload::sReady, this, &UpgradeProgressForce10Dlg::onReady);
    // Runs from the constructor, so the download is under way as soon as the dialog exists, before
    // it is shown.
    downloadInstall();
}

UpgradeProgressForce10Dlg::~UpgradeProgressForce10Dlg()
{
    // Stops a download still in flight so it does not outlive the dialog that shows it.
    m_download->cancel();
}

void UpgradeProgressForce10Dlg::downloadInstall()
{
    m_strPackagePath = UpgradePackageDownload::packagePath();
    const UpgradeManifestJson &manifest = Upgrade::Instance()->manifest();
    m_download->start(manifest.sha256, manifest.size, manifest.hasSha256);
}

void UpgradeProgressForce10Dlg::onFailed()
{
    m_retryBtnLabel->setText(tr("Retry"));
    m_retryBtnLabel->show();
    m_form.failedLabel->show();
    m_form.progressLabel->hide();
}

void UpgradeProgressForce10Dlg::onReady(const QString &path)
{
    m_strPackagePath = path;
    // The dialog is the context of the delayed step: if the dialog is gone within the two seconds,
    // m_bReady and the button are never touched.
    QTimer::singleShot(2000, this, [this] {
        m_bReady = true;
        m_retryBtnLabel->setText(tr("Install"));
        m_retryBtnLabel->show();
    });
    UpgradeDialogParts::showProgress(m_form, 100);
    Config::Instance()->setFirstShowUpgradeSuccessDialog(true, AppInfo::Instance()->appVersionForWeb().toInt());
    // The installer is opened once here without waiting for a click; a refusal is only logged by
    // openInstaller, and the "Install" button offers the next attempt.
    openInstaller();
}

bool UpgradeProgressForce10Dlg::openInstaller()
{
    const bool opened = InstallerLauncher::open(m_strPackagePath);
    if (!opened) {
        qCWarning(lcForce) << "the desktop did not take the update package";
    }
    return opened;
}

void UpgradeProgressForce10Dlg::onRetryBtnClicked()
{
    // Once the package is ready, a click reopens the installer with the stored path instead of
    // downloading again.
    if (m_bReady) {
        openInstaller();
        return;
    }
    m_form.failedLabel->hide();
    m_form.progressLabel->show();
    m_retryBtnLabel->hide();
    // Continues the same download object rather than calling downloadInstall again, and puts the
    // card back into its progress state first.
    m_download->resume();
}

void UpgradeProgressForce10Dlg::onClickHereDownloadClicked()
{
    UpgradeDialogParts::openManualDownloadPage();
}

void UpgradeProgressForce10Dlg::onCloseClicked()
{
    if (UpgradeForce10Dlg::askExit(this)) {
        // Set before close() so closeEvent lets this one request through; every other close
        // request is ignored.
        m_bExiting = true;
        close();
    }
}

void UpgradeProgressForce10Dlg::keyPressEvent(QKeyEvent *event)
{
    // Ignoring every key keeps QDialog's own handler from running, which would reject and hide the
    // dialog on Escape without any close event.
    event->ignore();
}

void UpgradeProgressForce10Dlg::closeEvent(QCloseEvent *event)
{
    if (m_bExiting) {
        QDialog::closeEvent(event);
        return;
    }
    event->ignore();
}

void UpgradeProgressForce10Dlg::mousePressEvent(QMouseEvent *event)
{
    // The drag helper sees each event first, and the base handler still runs afterwards.
    m_drag.press(this, event);
    QDialog::mousePressEvent(event);
}

void UpgradeProgressForce10Dlg::mouseReleaseEvent(QMouseEvent *event)
{
    m_drag.release();
    QDialog::mouseReleaseEvent(event);
}

void UpgradeProgressForce10Dlg::mouseMoveEvent(QMouseEvent *event)
{
    m_drag.move(this, event);
    QDialog::mouseMoveEvent(event);
}
