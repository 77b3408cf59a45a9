/*
 * A modal question that asks whether to end a live stream download, with a "Don't remind me again"
 * toggle, Cancel and Confirm. The dialog itself is a frameless, translucent layer; the visible
 * panel is m_frame, 342 × 146, and its widgets have fixed geometries inside it. The toggle starts
 * from the value stored in Config, and only Confirm writes it back. show() builds the box, centres
 * it on the parent's window, runs it and reports whether it was confirmed.
 */
#include "library/StopDownloadMessageBox.h"

#include "config/EditionSettings.h"
#include "data/Config.h"
#include "dialogs/CustomShadowEffect.h"
#include "dialogs/DialogRunner.h"
#include "widgets/ShellSurface.h"
#include "widgets/StdWidget.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>

StopDownloadMessageBox::StopDownloadMessageBox(QWidget *parent)
    : QDialog(parent)
    , m_frame(new QFrame(this))
    , m_check(nullptr)
{
    setObjectName(QStringLiteral("StopDownloadMessageBox"));
    resize(360, 206);
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(11, 11, 11, 11);
    m_frame->setObjectName(QStringLiteral("frame"));
    m_frame->setMaximumSize(342, 146);
    m_frame->setMinimumSize(342, 146);
    // This sheet styles the frame and Cancel; the rules for Confirm are appended further down.
    m_frame->setStyleSheet(
        QStringLiteral("QFrame#frame { background: #FFFFFF; border: 1px solid rgba(0, 0, 0, 0.05); "
                       "border-radius: 5px; }"
                       "QPushButton#cancelBtn { background: #FFFFFF; border-radius: 4px; border: 1px "
                       "solid rgba(239, 239, 239, 1); font-size: 16px; font-weight: 460; color: "
                       "rgba(156, 156, 156, 1); }"
                       "QPushButton#cancelBtn:hover { color: rgba(156, 156, 156, 0.7); }"));
    layout->addWidget(m_frame);

    auto *title = new QLabel(tr("End the live stream download?"), m_frame);
    title->setObjectName(QStringLiteral("title"));
    // The frame has no layout, so each child is placed by hand; the title spans 341 of the frame's
    // 342 pixels.
    title->setGeometry(0, 10, 341, 41);
    title->setAlignment(Qt::AlignCenter);
    title->setWordWrap(true);
    title->setStyleSheet(QStringLiteral("font-size: 16px; font-weight: 460; color: #000000;"));

    // The whole row takes the click, so pressing the box or its text both toggle the setting.
    auto *remind = new StdWidget(m_frame);
    remind->setObjectName(QStringLiteral("dontRemindMeAgain"));
    remind->setGeometry(40, 50, 251, 41);
    remind->setCursor(Qt::PointingHandCursor);
    auto *remindLayout = new QHBoxLayout(remind);
    remindLayout->setContentsMargins(0, 0, 0, 0);
    remindLayout->setSpacing(6);
    m_check = new QLabel(remind);
    m_check->setObjectName(QStringLiteral("dontRemindCheck"));
    m_check->setFixedSize(16, 16);
    m_check->setScaledContents(true);
    m_check->setCursor(Qt::PointingHandCursor);
    auto *remindText = new QLabel(tr("Don't remind me again."), remind);
    remindText->setObjectName(QStringLiteral("label"));
    remindText->setWordWrap(true);
    remindText->setCursor(Qt::PointingHandCursor);
    remindText->setStyleSheet(QStringLiteral("font-size: 14px; color: #000000;"));
    remindLayout->addWidget(m_check);
    remindLayout->addWidget(remindText, 1);

    auto *cancel = new QPushButton(tr("Cancel"), m_frame);
    cancel->setObjectName(QStringLiteral("cancelBtn"));
    // Cancel spans x 34 to 150 and Confirm 177 to 293 in the 342-wide frame, with a 27 px gap
    // between them.
    cancel->setGeometry(34, 99, 116, 32);
    cancel->setCursor(Qt::PointingHandCursor);
    auto *confirm = new QPushButton(tr("Confirm"), m_frame);
    confirm->setObjectName(QStringLiteral("stopDlMsgBox_confirmBtn"));
    confirm->setGeometry(177, 99, 116, 32);
    confirm->setCursor(Qt::PointingHandCursor);

    m_frame->setFrameShape(QFrame::NoFrame);
    setModal(true);
    // An invisible layer the size of the main window, so the whole window is blocked and the panel sits centred.
    if (QWidget *main = parent ? parent->window() : nullptr) {
        move(main->pos());
        setFixedSize(main->width(), main->height() + 22);
    }
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint | Qt::WindowMinimizeButtonHint);
    // With the translucent background, only the frame and its shadow are painted on the
    // window-sized layer.
    setAttribute(Qt::WA_TranslucentBackground);
    ShellSurface::follow(this, m_frame);

    // Only a stored 1 starts the box checked; any other value starts it unchecked.
    m_dontRemind = Config::Instance()->getStopDownloadM3u8DontRemindMeAgain() == 1;
    // Must follow the creation of m_check, which is null until then.
    showCheck();
    // Appended rather than assigned, so the rules for the frame and Cancel set above stay in
    // force.
    m_frame->setStyleSheet(m_frame->styleSheet()
        + QStringLiteral("QPushButton#stopDlMsgBox_confirmBtn { background: rgba(28, 141, 252, 1); border-radius: 4px; "
                         "font-size: 16px; font-weight: 460; color: white; }"
                         "QPushButton#stopDlMsgBox_confirmBtn:hover { background: rgba(28, 141, 252, 0.7); }"));
    CustomShadowEffect::showShadow(m_frame);

    connect(confirm, &QPushButton::clicked, this, &StopDownloadMessageBox::onAccept);
    // Cancel closes without saving, so the stored choice stays as it was.
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(remind, &StdWidget::sClicked, this, &StopDownloadMessageBox::onDontRemindMeAgain);
}

void StopDownloadMessageBox::showCheck()
{
    // The checked image depends on the edition key; the unchecked image is the same for all
    // editions.
    m_check->setPixmap(
        QPixmap(m_dontRemind ? QStringLiteral(":/image/batch_checked@2x_%1.png").arg(EditionSettings::productKey())
                             : QStringLiteral(":/image/batch_chackable@2x.png")));
}

void StopDownloadMessageBox::onDontRemindMeAgain()
{
    // Changes only the box's copy; nothing is stored until Confirm.
    m_dontRemind = !m_dontRemind;
    showCheck();
}

void StopDownloadMessageBox::onAccept()
{
    // Written both ways, so unticking and confirming clears a choice stored earlier.
    Config::Instance()->setStopDownloadM3u8DontRemindMeAgain(m_dontRemind ? 1 : 0);
    accept();
}

bool StopDownloadMessageBox::show(QWidget *parent)
{
    // The QPointer turns null if the box is destroyed while it runs, for example together with its
    // parent; deleting null then does nothing.
    QPointer<StopDownloadMessageBox> box = new StopDownloadMessageBox(parent);
    if (QWidget *main = parent ? parent->window() : nullptr) {
        // The box has the main window's size plus 22 in height, so for a window 1000 × 700 at
        // (100, 50) it lands at (100, 50 + (700 − 722) / 2) = (100, 39).
        box->move(main->x() + (main->width() - box->width()) / 2, main->y() + (main->height() - box->height()) / 2);
    }
    // Any result other than Accepted, including Cancel, counts as not confirmed.
    const bool confirmed = DialogRunner::exec(box) == QDialog::Accepted;
    // The row that asked may have gone while the question was open; the box goes with the question.
    delete box.data();
    return confirmed;
}
