#include "account/User.h"

User *User::Instance()
{
    static User *user = new User;
    return user;
}

User::User()
    : QObject(nullptr)
{
}

void User::setUserCountry(QString country, QString city)
{
    m_country = country;
    m_city = city;
}

void User::init()
{
}

void User::tryLogin()
{
}

void User::sitePageReady()
{
    m_sitePageReady = true;
}
