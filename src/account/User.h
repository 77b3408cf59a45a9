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

private:
    User();

    QString m_country;
    QString m_city;
};
