#pragma once

// The user's account with the maker's service: who is signed in and where the user is.

#include <QObject>
#include <QString>

class User final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(User)

public:
    static User *Instance();

    void setUserCountry(QString country, QString city);
    // Empty until the start-up location lookup has answered.
    QString userCountry() const { return m_country; }

    // This object holds no session with the maker's service yet: init and tryLogin do nothing and nobody is
    // logged in.
    void init();
    void tryLogin();
    // Marks the in-app sites page ready.
    void sitePageReady();

    int m_memberType = 0; // 0 nobody logged in, 1 a user is logged in
    QString m_userName;
    QString m_email;

signals:
    void sUserInfoUpdate(int memberType);
    void sShowLoginWindow();
    void sUserResetPwd();
    void sUserChangePwd();

private:
    User();

    QString m_country;
    QString m_city;
    bool m_sitePageReady = false;
};
