/*
 * Shows the account page inside a scroll area: read-only e-mail and password boxes, each with an
 * edit button inside it. The e-mail comes from the User singleton when the member type is 1, and
 * it is read again on every sUserInfoUpdate. The password box only ever holds a fixed
 * six-character filler. The edit buttons open the change windows centred over the page.
 */
#include "setting/SettingAccountPage.h"

#include "account/User.h"
#include "accountui/ChangeEmailWindow.h"
#include "accountui/ChangePasswordWindow.h"
#include "config/EditionSettings.h"
#include "config/StoragePath.h"
#include "dialogs/DialogRunner.h"
#include "setting/GeneralSetting.h"
#include "setting/SettingStyles.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

namespace
{
// Any six characters: the box shows six bullets, never the real password.
const char kPasswordFiller[] = "******";
} // namespace

SettingAccountPage::SettingAccountPage(QWidget *parent)
    : QFrame(parent)
{
    setObjectName(QStringLiteral("SettingAccountPage"));
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    auto *scroll = new QScrollArea(this);
    scroll->setObjectName(QStringLiteral("accountScrollArea"));
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    outer->addWidget(scroll);
    auto *column = new QWidget(scroll);
    column->setObjectName(QStringLiteral("accountColumn"));
    auto *layout = new QVBoxLayout(column);
    layout->setContentsMargins(24, 24, 0, 0);
    layout->setSpacing(8);
    scroll->setWidget(column);

    m_title = new QLabel(column);
    m_title->setObjectName(QStringLiteral("account_label"));
    layout->addWidget(m_title);
    layout->addSpacing(16);
    m_emailLabel = new QLabel(column);
    m_emailLabel->setObjectName(QStringLiteral("email_label"));
    layout->addWidget(m_emailLabel);
    m_emailEdit = makeField("emailEdit", "changeEmailBtn", &m_changeEmailBtn);
    layout->addWidget(m_emailEdit);
    layout->addSpacing(16);
    m_pwdLabel = new QLabel(column);
    m_pwdLabel->setObjectName(QStringLiteral("pwd_label"));
    layout->addWidget(m_pwdLabel);
    m_pwdEdit = makeField("lineEdit", "changePwdBtn", &m_changePwdBtn);
    // Password echo turns the filler into bullets; makeField made the box read-only and
    // unfocusable, so the filler is only ever displayed.
    m_pwdEdit->setEchoMode(QLineEdit::Password);
    m_pwdEdit->setText(QLatin1String(kPasswordFiller));
    layout->addWidget(m_pwdEdit);
    layout->addStretch(1);

    // Texts are filled by retranslate() here and again on each language change; the e-mail is read
    // now and again on each user update.
    retranslate();
    readDefaultSettings();
    for (QLineEdit *edit : {m_emailEdit, m_pwdEdit}) {
        // Turns off the macOS focus ring around both boxes.
        edit->setAttribute(Qt::WA_MacShowFocusRect, false);
    }
    connect(m_changeEmailBtn, &QPushButton::clicked, this, &SettingAccountPage::onChangeEmailBtnClicked);
    connect(m_changePwdBtn, &QPushButton::clicked, this, &SettingAccountPage::onChangePwdBtnClicked);
    // The signal's member type is ignored; onUserLogin rereads everything from User.
    connect(User::Instance(), &User::sUserInfoUpdate, this, &SettingAccountPage::onUserLogin);

    m_title->setStyleSheet(SettingStyles::titleSheet(m_title->objectName()));
    for (QLabel *label : {m_emailLabel, m_pwdLabel}) {
        label->setStyleSheet(SettingStyles::fieldLabelSheet(label->objectName()));
    }
    scroll->setStyleSheet(QStringLiteral("QScrollArea#accountScrollArea, QWidget#accountColumn { border: 0; "
                                         "background: #FAFAFA; }"));
}

QLineEdit *SettingAccountPage::makeField(const char *name, const char *buttonName, QPushButton **button)
{
    // Parented to the page at first; adding it to the column layout then moves it into the column.
    auto *edit = new QLineEdit(this);
    edit->setObjectName(QLatin1String(name));
    edit->setReadOnly(true);
    edit->setFixedSize(317, 28);
    edit->setFocusPolicy(Qt::NoFocus);
    // The 36px right padding keeps the text clear of the 20px button and the inner layout's 4px
    // right margin.
    edit->setStyleSheet(
        QStringLiteral("QLineEdit#%1 { border: 1px solid #DEE3EF; border-radius: 4px; font-size: 14px; "
                       "color: #101417; background: #FFFFFF; padding-left: 12px; padding-right: 36px; }")
            .arg(QLatin1String(name)));
    // A layout on the edit itself: the stretch pushes the button to the right edge, where it is
    // centred in the box's 28px height.
    auto *inner = new QHBoxLayout(edit);
    inner->setContentsMargins(12, 0, 4, 0);
    inner->addStretch(1);
    *button = new QPushButton(edit);
    (*button)->setObjectName(QLatin1String(buttonName));
    (*button)->setFixedSize(20, 20);
    (*button)->setCursor(Qt::PointingHandCursor);
    (*button)->setStyleSheet(QStringLiteral("QPushButton#%1 { border: 0; background: transparent; "
                                            "image: url(:/image/setting/edit.png); }"
                                            "QPushButton#%1:hover { image: url(:/image/setting/%2/edit_hover.png); }")
                                 .arg(QLatin1String(buttonName), EditionSettings::productKey()));
    // The hover image's path includes the edition's product key; the normal image's path does not.
    inner->addWidget(*button);
    return edit;
}

void SettingAccountPage::retranslate()
{
    m_title->setText(tr("Account"));
    m_emailLabel->setText(tr("Email"));
    m_pwdLabel->setText(tr("Password"));
}

void SettingAccountPage::onLanguageChangedNotify()
{
    retranslate();
}

void SettingAccountPage::readDefaultSettings()
{
    User *user = User::Instance();
    // Only member type 1 fills the box; for any other type the box keeps whatever text it already
    // has.
    if (user->m_memberType == 1) {
        m_emailEdit->setText(user->m_email);
    }
}

void SettingAccountPage::onUserLogin(int memberType)
{
    Q_UNUSED(memberType)
    readDefaultSettings();
}

void SettingAccountPage::onChangeEmailBtnClicked()
{
    // A local window centred on the page: for example, a 436px-wide page and a 400px-wide window
    // give x = 18 before mapping to screen coordinates. The window is destroyed when the slot
    // returns.
    ChangeEmailWindow window(this);
    window.move(mapToGlobal(QPoint((width() - window.width()) / 2, (height() - window.height()) / 2)));
    DialogRunner::exec(&window);
}

void SettingAccountPage::onChangePwdBtnClicked()
{
    ChangePasswordWindow window(this);
    window.move(mapToGlobal(QPoint((width() - window.width()) / 2, (height() - window.height()) / 2)));
    DialogRunner::exec(&window);
}

void SettingAccountPage::onChangeSavedFolderBtnClicked()
{
    // An empty result (cancelled) stores nothing; the id returned by useLocationAndGetId is not
    // used here.
    const QString folder = GeneralSetting::chooseFolder(this, tr("Change saved Folder"), QString());
    if (!folder.isEmpty()) {
        StoragePath::Instance()->useLocationAndGetId(folder);
    }
}

void SettingAccountPage::onLabelLoginClicked()
{
    User *user = User::Instance();
    // Only a signed-out user (type 0) makes the page ask User, through User's own signal, to show
    // the login window.
    if (user->m_memberType == 0) {
        emit user->sShowLoginWindow();
    }
}
