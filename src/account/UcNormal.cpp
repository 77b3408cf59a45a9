/*
 * Builds the user-centre popup from the User singleton's name and e-mail. These are read once, at
 * construction, so later changes to the user show only in a popup built afterwards. Change
 * Password closes the popup and then emits sChangePwd, and focusOutEvent closes the popup once the
 * focus lands outside it.
 */
#include "account/UcNormal.h"

#include "account/User.h"

#include <QApplication>
#include <QFocusEvent>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>

UcNormal::UcNormal(QWidget *parent)
    : QWidget(parent, Qt::Popup | Qt::FramelessWindowHint)
{
    setObjectName(QStringLiteral("UcNormal"));
    setFixedSize(240, 200);
    setFocusPolicy(Qt::StrongFocus);
    auto *layout = new QVBoxLayout(this);
    auto *picture = new QLabel(this);
    picture->setAlignment(Qt::AlignCenter);
    picture->setPixmap(QPixmap(QStringLiteral(":/image/uc_normal@2x.png")));
    layout->addWidget(picture);
    auto *name = new QLabel(User::Instance()->m_userName, this);
    name->setObjectName(QStringLiteral("uc_name"));
    // Plain text, so a name or address containing markup is shown literally instead of being
    // rendered as rich text.
    name->setTextFormat(Qt::PlainText);
    name->setAlignment(Qt::AlignCenter);
    layout->addWidget(name);
    auto *email = new QLabel(User::Instance()->m_email, this);
    email->setObjectName(QStringLiteral("uc_email"));
    email->setTextFormat(Qt::PlainText);
    email->setAlignment(Qt::AlignCenter);
    layout->addWidget(email);
    auto *changePwd = new QPushButton(tr("Change Password"), this);
    changePwd->setObjectName(QStringLiteral("uc_changepwd"));
    connect(changePwd, &QPushButton::clicked, this, [this] {
        close();
        emit sChangePwd();
    });
    layout->addWidget(changePwd);
}

void UcNormal::focusOutEvent(QFocusEvent *event)
{
    QWidget::focusOutEvent(event);
    QWidget *focus = QApplication::focusWidget();
    // A null focus widget, when no widget of the application has focus, closes the popup as well.
    if (!focus || (focus != this && !isAncestorOf(focus))) {
        close();
    }
}
