#pragma once

// The "Account" page of the settings dialog: the signed-in account's e-mail and a masked password, with an edit
// mark that opens the window changing it. It follows the account object's announcements.

#include "config/LanguageNotify.h"

#include <QFrame>

class QLabel;
class QLineEdit;
class QPushButton;

class SettingAccountPage : public QFrame, public LanguageNotify
{
    Q_OBJECT

public:
    explicit SettingAccountPage(QWidget *parent = nullptr);

    void readDefaultSettings();
    void onLanguageChangedNotify() override;

public slots:
    void onChangeEmailBtnClicked();
    void onChangePwdBtnClicked();
    void onUserLogin(int memberType);
    void onChangeSavedFolderBtnClicked();
    void onLabelLoginClicked();

private:
    void retranslate();
    // A read-only box with the edit mark inside its right end.
    QLineEdit *makeField(const char *name, const char *buttonName, QPushButton **button);

    QLabel *m_title;
    QLabel *m_emailLabel;
    QLineEdit *m_emailEdit;
    QPushButton *m_changeEmailBtn = nullptr;
    QLabel *m_pwdLabel;
    QLineEdit *m_pwdEdit;
    QPushButton *m_changePwdBtn = nullptr;
};
