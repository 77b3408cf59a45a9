/*
 * Shows the failure answer to a check as a frameless dialog on the shared card picture, with a
 * heading, explanatory text, a link to the manual download page and an OK button. The constructor
 * sets Upgrade's upgrading flag and the destructor clears it, so the flag follows the object's
 * lifetime. UpgradeChecking::checkForUpdates reads that flag and, finding no download window,
 * ignores a new check. OK and the cross both close the dialog.
 */
#include "upgrade/UpgradeFailed10Dlg.h"

#include "upgrade/Upgrade.h"
#include "upgrade/UpgradeDialogParts.h"
#include "widgets/StdLabel.h"

#include <QPushButton>
#include <QTextBrowser>

UpgradeFailed10Dlg::UpgradeFailed10Dlg(QWidget *parent)
    : QDialog(parent)
{
    // The flag is set before anything else is built. Because UpgradeChecking::onUpgrade404 runs
    // this dialog on its stack, the flag stays set for exactly that run.
    Upgrade::setIsUpgrading(true);
    setObjectName(QStringLiteral("UpgradeFailed10Dlg"));
    setWindowTitle(tr("Update"));
    setFixedSize(459, 510);
    QWidget *widget = UpgradeDialogParts::makeBackground(this, QStringLiteral(":/image/upgrade_dialog_bg.png"));
    // The panel is placed by fixed geometry rather than a layout: it is 454 x 500 inside the 459 x
    // 510 window.
    widget->setGeometry(0, 0, 454, 500);

    UpgradeDialogParts::makeHeading(widget, tr("Update check failed"), QRect(32, 173, 390, 34));
    QTextBrowser *text = UpgradeDialogParts::makeTextView(
        widget, QStringLiteral("textBrowser"), QRect(32, 217, 390, 64), QStringLiteral("font-size: 14px;"));
    text->setHtml(tr("<p align=\"center\">Please try again, or you can manually download updates from our "
                     "website.</p>"));
    m_clickHereDownloadBtn = new QPushButton(tr("Click here to download >"), widget);
    m_clickHereDownloadBtn->setObjectName(QStringLiteral("clickHereDownloadBtn"));
    m_clickHereDownloadBtn->setGeometry(37, 287, 361, 23);
    m_clickHereDownloadBtn->setCursor(Qt::PointingHandCursor);
    // %1 and %3 are the resting blue and the hover blue (0.7 alpha), and %2 is the text colour.
    m_okBtnLabel = UpgradeDialogParts::makeLabelButton(widget,
        QStringLiteral("okBtnLabel"),
        QRect(120, 400, 212, 48),
        QStringLiteral("QLabel{background: %1;color: %2; border-radius: 24px; font-size: 20px; font-weight: 500;}      "
                       "          QLabel:hover{ background:%3}")
            .arg(QStringLiteral("rgba(28, 141, 252, 1)"),
                QStringLiteral("white"),
                QStringLiteral("rgba(28, 141, 252, 0.7)")));
    m_okBtnLabel->setText(tr("OK"));
    m_closeBtn = UpgradeDialogParts::makeCloseButton(widget, QStringLiteral(":/image/white_x.png"), 39, 52);

    // Unlike the check and notice windows, this one adds no minimize hint.
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
    setAttribute(Qt::WA_TranslucentBackground);
    UpgradeDialogParts::followCard(this, widget);
    // Over the main window, inside it and the screen: the dialog's own centring would put the picture's margin, not
    // its card, in the middle, and lets a tall notice reach above a window at the top of the screen.
    UpgradeDialogParts::placeOverParent(this);
    m_okBtnLabel->show();
    m_clickHereDownloadBtn->setStyleSheet(
        QStringLiteral("QPushButton#clickHereDownloadBtn { color: %1; border: 0; text-align: left; text-decoration: "
                       "underline; font-size: 14px; font-weight: 600; }")
            .arg(QStringLiteral("rgb(28, 141, 252)")));

    connect(m_okBtnLabel, &StdLabel::sClicked, this, &UpgradeFailed10Dlg::onCloseClicked);
    connect(m_closeBtn, &QPushButton::clicked, this, &UpgradeFailed10Dlg::onCloseClicked);
    connect(m_clickHereDownloadBtn, &QPushButton::clicked, this, &UpgradeFailed10Dlg::onClickHereDownloadClicked);
}

// The flag is cleared however the dialog ends, because this runs on destruction rather than in a
// close slot.
UpgradeFailed10Dlg::~UpgradeFailed10Dlg()
{
    Upgrade::setIsUpgrading(false);
}

void UpgradeFailed10Dlg::onCloseClicked()
{
    close();
}

void UpgradeFailed10Dlg::onClickHereDownloadClicked()
{
    UpgradeDialogParts::openManualDownloadPage();
}

// Each mouse handler passes the event to m_drag first and then to QDialog's own handling.
void UpgradeFailed10Dlg::mousePressEvent(QMouseEvent *event)
{
    m_drag.press(this, event);
    QDialog::mousePressEvent(event);
}

void UpgradeFailed10Dlg::mouseReleaseEvent(QMouseEvent *event)
{
    m_drag.release();
    QDialog::mouseReleaseEvent(event);
}

void UpgradeFailed10Dlg::mouseMoveEvent(QMouseEvent *event)
{
    m_drag.move(this, event);
    QDialog::mouseMoveEvent(event);
}
