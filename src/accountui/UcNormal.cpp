/*
 * Builds the account popup as a frameless Qt::Popup: a gradient header with the avatar and the
 * name and e-mail read from User::Instance() at construction, then two flat action buttons
 * separated by one-pixel rules. The popup takes keyboard focus as soon as it is built, and
 * focusOutEvent closes it once focus lands outside it. Change Password closes the popup and then
 * signals; Log out hides it, ends the session and closes.
 */
#include "accountui/UcNormal.h"

#include "account/User.h"

#include <QApplication>
#include <QFocusEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>

namespace
{
// A one-pixel-high label whose style sheet supplies the colour, used as a horizontal rule.
QLabel *divider(QWidget *parent, const char *name, const QString &style)
{
    auto *line = new QLabel(parent);
    line->setObjectName(QLatin1String(name));
    line->setFixedHeight(1);
    line->setStyleSheet(style);
    return line;
}

QPushButton *action(QWidget *parent, const char *name, const QString &text)
{
    auto *button = new QPushButton(text, parent);
    button->setObjectName(QLatin1String(name));
    button->setFixedHeight(44);
    button->setAutoDefault(false);
    button->setCursor(Qt::PointingHandCursor);
    button->setStyleSheet(QStringLiteral("QPushButton { border: none; font: 14px \"Open Sans\"; color: #909090; "
                                         "background: white; } QPushButton:hover { background: rgb(247, 247, 247); }"));
    return button;
}
} // namespace

UcNormal::UcNormal(QWidget *parent)
    : QWidget(parent, Qt::Popup | Qt::FramelessWindowHint)
{
    setObjectName(QStringLiteral("UcNormal"));
    // StrongFocus, together with the setFocus call at the end, lets the popup own the focus, so
    // there is a focus-out event to react to.
    setFocusPolicy(Qt::StrongFocus);
    setFixedWidth(261);
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    auto *frame = new QFrame(this);
    frame->setObjectName(QStringLiteral("baseMainFrame"));
    frame->setStyleSheet(QStringLiteral("QFrame#baseMainFrame\n{\nbackground: #FFF;\nborder:1px solid #EFEFEF;\n}"));
    frame->setLineWidth(0);
    outer->addWidget(frame);
    auto *layout = new QVBoxLayout(frame);
    layout->setSpacing(0);
    layout->setContentsMargins(1, 1, 1, 1);

    auto *header = new QFrame(frame);
    header->setObjectName(QStringLiteral("frame"));
    header->setFrameShape(QFrame::NoFrame);
    header->setStyleSheet(QStringLiteral("QFrame#frame { background: qlineargradient(spread:pad,x1:0,y1:0,x2:0,y2:1,"
                                         "stop:0 rgb(252,252,252),stop:1 rgb(240,240,240)); }"));
    auto *headerLayout = new QVBoxLayout(header);
    headerLayout->setContentsMargins(0, 0, 0, 0);
    headerLayout->setSpacing(0);
    auto *row = new QHBoxLayout;
    row->setSpacing(11);
    row->setContentsMargins(14, 17, 14, 2);
    auto *avatar = new QLabel(header);
    avatar->setObjectName(QStringLiteral("label_5"));
    avatar->setFixedSize(60, 52);
    avatar->setScaledContents(true);
    avatar->setPixmap(QPixmap(QStringLiteral(":/image/uc_normal@2x.png")));
    row->addWidget(avatar, 0, Qt::AlignTop);
    auto *texts = new QVBoxLayout;
    texts->setSpacing(6);
    User *user = User::Instance();
    auto *name = new QLabel(user->m_userName, header);
    name->setObjectName(QStringLiteral("ucNormalNameLabel"));
    // Plain text, so markup characters in a stored name are shown as typed rather than
    // interpreted.
    name->setTextFormat(Qt::PlainText);
    name->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    name->setStyleSheet(QStringLiteral("font: 18px \"Open Sans Semibold\"; color: #5F5F5F; background: transparent;"));
    texts->addWidget(name);
    auto *email = new QLabel(user->m_email, header);
    email->setObjectName(QStringLiteral("ucNormalEmailLabel"));
    email->setTextFormat(Qt::PlainText);
    email->setStyleSheet(QStringLiteral("font: 12px \"Open Sans Semibold\"; color: #8F8F8F; background: transparent;"));
    texts->addWidget(email);
    texts->addStretch();
    row->addLayout(texts, 1);
    headerLayout->addLayout(row);
    headerLayout->addSpacing(14);
    headerLayout->addWidget(divider(header,
        "label_2",
        QStringLiteral("height: 1px;\nbackground: rgba(0,0,0,0.05);\nopacity: 0.05;\nborder-radius: 1px;")));
    layout->addWidget(header);

    const QString line = QStringLiteral("background: #EFEFEF;");
    layout->addWidget(divider(frame, "label_8", line));
    auto *changePwd = action(frame, "changePwdBtn", tr("Change Password"));
    layout->addWidget(changePwd);
    layout->addWidget(divider(frame, "label", line));
    auto *logoutBtn = action(frame, "logoutBtn", tr("Log out"));
    layout->addWidget(logoutBtn);
    // Sizes the height to the contents; the width stays at the fixed 261.
    adjustSize();

    connect(logoutBtn, &QPushButton::clicked, this, &UcNormal::onLogoutClicked);
    connect(changePwd, &QPushButton::clicked, this, &UcNormal::onChangePwdClicked);
    setFocus(Qt::OtherFocusReason);
}

void UcNormal::onChangePwdClicked()
{
    close();
    emit sChangePwd();
}

void UcNormal::onLogoutClicked()
{
    // Hidden first, so the popup never shows the logged-out state.
    hide();
    User::Instance()->logout();
    close();
}

void UcNormal::focusOutEvent(QFocusEvent *event)
{
    // focusWidget is where the focus went: moving it to the popup itself or to one of its own
    // buttons, as a click on an action does, keeps the popup open.
    QWidget *focus = QApplication::focusWidget();
    if (focus && (focus == this || isAncestorOf(focus))) {
        return;
    }
    // Any other target passes the event on and closes the popup.
    QWidget::focusOutEvent(event);
    close();
}
