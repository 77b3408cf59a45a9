#pragma once

// In-app site search. The site kinds are shared with the search-source file, which carries them as numbers.

#include <QObject>

class Search : public QObject
{
    Q_OBJECT

public:
    enum SiteType {
        Other = 0,
        YouTube = 1,
        FourShared = 2,
        InternetArchive = 3,
        SoundCloud = 4,
        Jamendo = 5,
        Instagram = 6,
        TikTok = 7,
        Adult = 8,
    };
    Q_ENUM(SiteType)

    using QObject::QObject;
};
