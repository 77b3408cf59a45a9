/*
 * Builds a yes-or-no question box in code. It has three rows: a top row holding only the close
 * button, a row with the question icon and the word-wrapped message, and a row of cancel and
 * confirm buttons. The confirm button accepts, whatever its text; close and cancel reject. The
 * static show() runs one box on the stack through DialogRunner and turns its result into a bool,
 * so a caller needs none of the setters.
 */
#include "dialogs/StdMessageBox.h"

#include "config/AppColor.h"
#include "dialogs/DialogRunner.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

StdMessageBox::StdMessageBox(QWidget *parent)
    : BaseDialog(parent, true)
{
    setWindowFlags(windowFlags() | Qt::WindowStaysOnTopHint | Qt::BypassWindowManagerHint | Qt::Popup);
    showCaption(false);
    enableCaptionCanMove(true);
    // A caption height of 500 is more than the whole 196-pixel panel.
    setCaptionHeight(500);

    m_pMainFrame->resize(552, 196);
    setWindowTitle(tr("StdMessageBox"));
    auto *layout = new QVBoxLayout(m_pMainFrame);
    layout->setObjectName(QStringLiteral("verticalLayout"));
    layout->setSpacing(6);
    layout->setContentsMargins(0, 0, 0, 24);

    auto *top = new QWidget(m_pMainFrame);
    top->setObjectName(QStringLiteral("widget"));
    top->setMaximumHeight(44);
    auto *topRow = new QHBoxLayout(top);
    topRow->setObjectName(QStringLiteral("horizontalLayout"));
    topRow->setSpacing(6);
    topRow->setContentsMargins(21, 0, 15, 0);
    // The close button is never added to topRow, so no layout moves it; its place is set by hand
    // once the frame is sized.
    m_closeBtn = new QPushButton(top);
    m_closeBtn->setObjectName(QStringLiteral("closeBtn"));
    m_closeBtn->setFixedSize(14, 14);
    m_closeBtn->setStyleSheet(QStringLiteral("border: 0;\nimage: url(:/image/msg_x.png);"));
    m_closeBtn->setCursor(Qt::PointingHandCursor);
    layout->addWidget(top);

    auto *messageRow = new QWidget(m_pMainFrame);
    messageRow->setObjectName(QStringLiteral("widget_2"));
    auto *messageLayout = new QHBoxLayout(messageRow);
    messageLayout->setObjectName(QStringLiteral("horizontalLayout_3"));
    messageLayout->setSpacing(16);
    messageLayout->setContentsMargins(29, 0, 24, 0);
    auto *icon = new QLabel(messageRow);
    icon->setObjectName(QStringLiteral("msg_ico"));
    icon->setFixedSize(47, 47);
    icon->setPixmap(QPixmap(QStringLiteral(":/image/std_msg_ask.png")));
    m_msgText = new QLabel(messageRow);
    m_msgText->setObjectName(QStringLiteral("msgText"));
    m_msgText->setStyleSheet(QStringLiteral("\nfont-size: 14px;\nfont-weight: 400;\ncolor: #000000;"));
    m_msgText->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    m_msgText->setWordWrap(true);
    messageLayout->addWidget(icon, 0, Qt::AlignTop);
    messageLayout->addWidget(m_msgText);
    layout->addWidget(messageRow, 0, Qt::AlignTop);

    auto *buttons = new QFrame(m_pMainFrame);
    buttons->setObjectName(QStringLiteral("frame"));
    buttons->setMaximumHeight(40);
    buttons->setStyleSheet(QStringLiteral("border: 0;"));
    auto *buttonRow = new QHBoxLayout(buttons);
    buttonRow->setObjectName(QStringLiteral("horizontalLayout_2"));
    buttonRow->setSpacing(8);
    const QMargins defaults = buttonRow->contentsMargins();
    // Only the left margin keeps the layout's default. The right one is 24, lining the buttons up
    // with the right margin of the message row above.
    buttonRow->setContentsMargins(defaults.left(), 0, 24, 0);
    auto *filler = new QLabel(buttons);
    filler->setObjectName(QStringLiteral("label"));
    m_cancelBtn = new QPushButton(buttons);
    m_cancelBtn->setObjectName(QStringLiteral("cancelBtn"));
    m_deleteBtn = new QPushButton(buttons);
    m_deleteBtn->setObjectName(QStringLiteral("deleteMsgBox_deleteBtn"));
    // Both buttons grow with their text between 60 and 160 pixels wide and stay 40 high, the
    // height their frame allows.
    for (QPushButton *button : {m_cancelBtn, m_deleteBtn}) {
        button->setMinimumSize(60, 40);
        button->setMaximumSize(160, 40);
        button->setSizePolicy(QSizePolicy::Minimum, button->sizePolicy().verticalPolicy());
        button->setCursor(Qt::PointingHandCursor);
    }
    m_cancelBtn->setText(tr("Cancel"));
    m_deleteBtn->setText(tr("Delete"));
    buttonRow->addWidget(filler);
    buttonRow->addWidget(m_cancelBtn);
    buttonRow->addWidget(m_deleteBtn);
    layout->addWidget(buttons);

    useFrameSize();
    setBorderRadius(16);
    // Puts the 14-pixel cross 15 pixels in from the left and top edges of the top row.
    m_closeBtn->move(15, 15);
    centerWindow(false);

    // The three arguments fill %1, %2 and %3 in order: the full blue as the normal background, the
    // same blue at 0.7 opacity on hover, and the application's button text colour.
    m_deleteBtn->setStyleSheet(QStringLiteral("QPushButton { background: %1; border-radius: 4px; font-size: 16px;  "
                                              "font-weight: 460; color: %3; }QPushButton:hover { background: %2; }")
                                   .arg(QStringLiteral("rgba(28, 141, 252, 1)"),
                                       QStringLiteral("rgba(28, 141, 252, 0.7)"),
                                       AppColor::Instance()->appButtonText()));
    m_cancelBtn->setStyleSheet(QStringLiteral(
        "QPushButton { border: 1px solid rgba(239, 239, 239, 1); border-radius: 4px; font-size: 16px;font-weight: "
        "460; color: rgba(156, 156, 156, 1); }QPushButton:hover { color: rgba(156, 156, 156, 0.7); }"));
    connect(m_deleteBtn, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_closeBtn, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_cancelBtn, &QPushButton::clicked, this, &QDialog::reject);
}

void StdMessageBox::setMsgText(const QString &text)
{
    m_msgText->setText(text);
}

void StdMessageBox::setDeleteBtnText(const QString &text)
{
    m_deleteBtn->setText(text);
}

void StdMessageBox::setCancelBtnText(const QString &text)
{
    m_cancelBtn->setText(text);
}

// The box lives on the stack only for the run of DialogRunner::exec and is centred again once its
// texts are set. Only the confirm button gives Accepted, so close, cancel or any other rejection
// returns false.
bool StdMessageBox::show(const QString &message, const QString &confirmText, const QString &cancelText, QWidget *parent)
{
    StdMessageBox box(parent);
    box.setMsgText(message);
    box.setDeleteBtnText(confirmText);
    box.setCancelBtnText(cancelText);
    box.centerWindow(false);
    return DialogRunner::exec(&box) == QDialog::Accepted;
}
