/*
 * Builds the modal, frameless notice of a mandatory update on an image card: a heading, a fixed
 * explanation, the release notes and an "Update" label button. "Update" hides the notice, runs the
 * progress dialog through DialogRunner and then calls close(). The cross runs askExit, and only
 * after the user confirms does it set m_bExiting, the one state in which closeEvent lets the
 * window close. Keys are swallowed, and presses, moves and releases of the mouse feed m_drag so
 * the card can be dragged.
 */
#include "upgrade/UpgradeForce10Dlg.h"

#include "config/AppInfo.h"
#include "data/Config.h"
#include "dialogs/DialogRunner.h"
#include "dialogs/StdMessageBox.h"
#include "upgrade/UpgradeDialogParts.h"
#include "upgrade/UpgradeProgressForce10Dlg.h"
#include "widgets/StdLabel.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPushButton>
#include <QTextBrowser>

UpgradeForce10Dlg::UpgradeForce10Dlg(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("UpgradeForce10Dlg"));
    setWindowTitle(tr("Upgrade Dialog"));
    setFixedSize(459, 506);
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    QWidget *widget = UpgradeDialogParts::makeBackground(this, QStringLiteral(":/image/upgrade_dialog_bg.png"));
    layout->addWidget(widget);

    UpgradeDialogParts::makeHeading(widget, tr("Update Required"), QRect(32, 169, 390, 30));
    QTextBrowser *text = UpgradeDialogParts::makeTextView(
        widget, QStringLiteral("textBrowser"), QRect(38, 213, 380, 51), QStringLiteral("font-size: 14px;"));
    text->setHtml(tr("<p align=\"center\">You are using an outdated version. Please update now to continue. It only "
                     "takes a few moments.</p>"));
    m_releaseNotesText = UpgradeDialogParts::makeTextView(widget,
        QStringLiteral("releaseNotesText"),
        QRect(38, 265, 380, 112),
        QStringLiteral("font-size: 14px; font-family: \"Open Sans\"; font-weight: 400; color: #585858;"));
    StdLabel *update = UpgradeDialogParts::makeLabelButton(
        widget, QStringLiteral("updateBtnLabel"), QRect(100, 400, 260, 48), UpgradeDialogParts::blueButtonStyle());
    update->setText(tr("Update"));
    QPushButton *closeBtn = UpgradeDialogParts::makeCloseButton(widget, QStringLiteral(":/image/white_x.png"), 39, 52);

    setModal(true);
    setWindowFlags(windowFlags() | Qt::Popup | Qt::FramelessWindowHint | Qt::WindowMinimizeButtonHint);
    setAttribute(Qt::WA_TranslucentBackground);
    UpgradeDialogParts::followCard(this, widget);
    // StdLabel reports clicks through its own sClicked signal, so the label acts as the button.
    connect(update, &StdLabel::sClicked, this, &UpgradeForce10Dlg::onUpdateClicked);
    connect(closeBtn, &QPushButton::clicked, this, &UpgradeForce10Dlg::onCloseClicked);
}

void UpgradeForce10Dlg::setVersion(const QString &version)
{
    Q_UNUSED(version)
}

void UpgradeForce10Dlg::setRemark(const QString &remark)
{
    // The release notes go to their own text view; the fixed explanation above them is never
    // replaced.
    UpgradeDialogParts::setReleaseNotes(m_releaseNotesText, remark);
}

bool UpgradeForce10Dlg::askExit(QWidget *parent)
{
    // Parented to the caller so the question opens over whichever update window asked.
    StdMessageBox box(parent);
    box.setMsgText(
        tr("Exit will close %1 and stop update. \nAre you sure you want to exit?").arg(AppInfo::Instance()->appName()));
    // "NO" sits on the delete button and "YES" on the cancel button; only an Accepted result keeps
    // the application.
    box.setDeleteBtnText(tr("NO"));
    box.setCancelBtnText(tr("YES"));
    // Accepted comes from "NO": the user stays and nothing is quit. Every other result, including
    // closing the question, falls through to quitting.
    if (DialogRunner::exec(&box) == QDialog::Accepted) {
        return false;
    }
    // The quit is requested before returning true, so the caller may close its window knowing the
    // application is going.
    Config::Instance()->killApp();
    return true;
}

void UpgradeForce10Dlg::onUpdateClicked()
{
    hide();
    UpgradeProgressForce10Dlg progress(this);
    DialogRunner::exec(&progress);
    close();
}

void UpgradeForce10Dlg::onCloseClicked()
{
    if (askExit(this)) {
        // The application is quitting: this notice may go now.
        m_bExiting = true;
        close();
    }
}

void UpgradeForce10Dlg::keyPressEvent(QKeyEvent *event)
{
    // Ignoring the key keeps it from QDialog::keyPressEvent, so Escape cannot reject the notice.
    event->ignore();
}

void UpgradeForce10Dlg::closeEvent(QCloseEvent *event)
{
    // m_bExiting is set only by onCloseClicked after askExit returned true; every other close
    // request, from close() or the window system, is dropped below.
    if (m_bExiting) {
        QDialog::closeEvent(event);
        return;
    }
    event->ignore();
}

void UpgradeForce10Dlg::mousePressEvent(QMouseEvent *event)
{
    // The press goes to m_drag first and then to the base class, so normal dialog handling still
    // runs.
    m_drag.press(this, event);
    QDialog::mousePressEvent(event);
}

void UpgradeForce10Dlg::mouseReleaseEvent(QMouseEvent *event)
{
    m_drag.release();
    QDialog::mouseReleaseEvent(event);
}

void UpgradeForce10Dlg::mouseMoveEvent(QMouseEvent *event)
{
    m_drag.move(this, event);
    QDialog::mouseMoveEvent(event);
}
