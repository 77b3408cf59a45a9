#include "upgrade/Upgrade10Dlg.h"

#include "upgrade/UpgradeDialogParts.h"
#include "upgrade/UpgradeProgress10Dlg.h"
#include "widgets/StdLabel.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QRect>
#include <QTextBrowser>

Upgrade10Dlg::Upgrade10Dlg(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("Upgrade10Dlg"));
    setWindowTitle(tr("Update"));
    setFixedSize(459, 506);
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    QWidget *widget = UpgradeDialogParts::makeBackground(this, QStringLiteral(":/image/upgrade_dialog_bg.png"));
    layout->addWidget(widget);

    UpgradeDialogParts::makeHeading(widget, tr("Update Available"), QRect(32, 169, 390, 25));
    m_versionText = UpgradeDialogParts::makeTextView(widget,
        QStringLiteral("versionText"),
        QRect(32, 213, 390, 50),
        QStringLiteral("font-size: 14px; font-family: \"Open Sans Semibold\"; font-weight: 600; color: black;"));
    m_releaseNotesText = UpgradeDialogParts::makeTextView(widget,
        QStringLiteral("releaseNotesText"),
        QRect(32, 265, 390, 112),
        QStringLiteral("font-size: 14px; font-family: \"Open Sans\"; font-weight: 400; color: #585858;"));
    StdLabel *cancel = UpgradeDialogParts::makeLabelButton(
        widget, QStringLiteral("cancelBtnLabel"), QRect(46, 400, 170, 48), UpgradeDialogParts::greyButtonStyle());
    cancel->setText(tr("Not Now"));
    StdLabel *update = UpgradeDialogParts::makeLabelButton(
        widget, QStringLiteral("updateBtnLabel"), QRect(247, 400, 170, 48), UpgradeDialogParts::blueButtonStyle());
    update->setText(tr("Update"));
    QPushButton *closeBtn = UpgradeDialogParts::makeCloseButton(widget, QStringLiteral(":/image/white_x.png"), 39, 52);

    setModal(true);
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint | Qt::WindowMinimizeButtonHint);
    setAttribute(Qt::WA_TranslucentBackground);
    UpgradeDialogParts::followCard(this, widget);
    // Over the main window, inside it and the screen: the dialog's own centring would put the picture's margin, not
    // its card, in the middle, and lets a tall notice reach above a window at the top of the screen.
    UpgradeDialogParts::placeOverParent(this);
    connect(closeBtn, &QPushButton::clicked, this, &Upgrade10Dlg::onCloseClicked);
    connect(cancel, &StdLabel::sClicked, this, &Upgrade10Dlg::onCloseClicked);
    connect(update, &StdLabel::sClicked, this, &Upgrade10Dlg::onUpdateClicked);
}

void Upgrade10Dlg::setVersion(const QString &version)
{
    m_versionText->setPlainText(tr("A new version %1 is available. Would you like to update now?").arg(version));
    m_versionText->setAlignment(Qt::AlignCenter);
}

void Upgrade10Dlg::setRemark(const QString &remark)
{
    UpgradeDialogParts::setReleaseNotes(m_releaseNotesText, remark);
}

void Upgrade10Dlg::onCloseClicked()
{
    close();
}

void Upgrade10Dlg::onUpdateClicked()
{
    hide();
    // One package download at a time: a notice from a later check brings the running one forward.
    if (UpgradeProgress10Dlg *running = UpgradeProgress10Dlg::Instance()) {
        running->goToFront();
        close();
        return;
    }
    // The download window lives on by itself (it deletes itself when closed) after this notice is gone. It has no
    // parent to be centred over, so it takes the notice's place rather than the screen's corner.
    auto *progress = new UpgradeProgress10Dlg(nullptr);
    QRect place = progress->geometry();
    place.moveCenter(geometry().center());
    progress->move(place.topLeft());
    progress->showMinimized();
    progress->showNormal();
    progress->raise();
    progress->show();
    close();
}

void Upgrade10Dlg::mousePressEvent(QMouseEvent *event)
{
    m_drag.press(this, event);
    QDialog::mousePressEvent(event);
}

void Upgrade10Dlg::mouseReleaseEvent(QMouseEvent *event)
{
    m_drag.release();
    QDialog::mouseReleaseEvent(event);
}

void Upgrade10Dlg::mouseMoveEvent(QMouseEvent *event)
{
    m_drag.move(this, event);
    QDialog::mouseMoveEvent(event);
}
