#pragma once

// The user's account with the maker's service: who is signed in and where the user is.

#include <QObject>
#include <QString>

class User : public QObject
{
    Q_OBJECT

public:
    static User *Instance();

    void setUserCountry(QString country, QString city);
    // Empty until the start-up location lookup has answered.
    QString userCountry() const { return m_country; }

private:
    User();

    QString m_country;
    QString m_city;
};
