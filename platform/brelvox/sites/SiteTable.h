#pragma once

// What the engine knows about the sites it searches: their hosts, which addresses are lists (playlists, channels,
// accounts, tags), the cookies that mark a logged-in session, and the login pages.

#include <QString>

namespace brelvox
{

class SiteTable
{
public:
    // The site key ("youtube.com", "tiktok.com", ...) of an address or a bare host; empty for an unknown site.
    static QString siteKeyOf(const QString &urlOrHost);
    static bool isSupported(const QString &url);
    // A page that lists many entries: playlist, channel, account, tag or set.
    static bool isListUrl(const QString &url);
    // One video that also names the list it plays in.
    static bool isVideoInList(const QString &url);
    // The login page of the address's site; empty when none is known.
    static QString loginPage(const QString &url);
    static bool isLoginCookie(const QString &siteOrHost, const QString &cookieName);
    // JSON array of [site key, login page] pairs.
    static QByteArray loginTableJson();
};

} // namespace brelvox
