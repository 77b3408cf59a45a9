/*
 * Maps an address or a bare host to the key of one entry in a fixed site table, matching the key's
 * host, an alias host, or any subdomain of either; the first matching entry wins. Every other
 * method starts from that key. isSupported also requires an http or https scheme. isListUrl and
 * isVideoInList apply per-site rules to the path and query. The login lookups read the entry's
 * cookie names and login page. The table is built once, on first use, and is only read after that.
 */
#include "sites/SiteTable.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QRegularExpression>
#include <QStringList>
#include <QUrl>
#include <QUrlQuery>

namespace brelvox
{

namespace
{

// One table entry. Its key is both what siteKeyOf returns and a host matched together with its
// subdomains.
struct Site {
    const char *key;
    const char *loginPage; // nullptr: the site has no login of interest
    QStringList loginCookies;
    QStringList aliases; // other hosts of the same site
};

// Order matters: a host that matches two entries gets the earlier one. A function-local static is
// built once, on the first call, even with several threads.
const QList<Site> &sites()
{
    static const QList<Site> table{
        {"youtube.com",
            "https://accounts.google.com/ServiceLogin?service=youtube",
            {QStringLiteral("LOGIN_INFO"), QStringLiteral("SID"), QStringLiteral("__Secure-3PSID")},
            {QStringLiteral("youtu.be"), QStringLiteral("youtube-nocookie.com")}},
        {"4shared.com", "https://www.4shared.com/web/login", {QStringLiteral("Login"), QStringLiteral("Password")}, {}},
        {"archive.org",
            "https://archive.org/account/login",
            {QStringLiteral("logged-in-user"), QStringLiteral("logged-in-sig")},
            {}},
        {"soundcloud.com", "https://soundcloud.com/signin", {QStringLiteral("oauth_token")}, {}},
        {"jamendo.com", "https://www.jamendo.com/signin", {QStringLiteral("jammsession")}, {}},
        {"instagram.com",
            "https://www.instagram.com/accounts/login/",
            {QStringLiteral("sessionid"), QStringLiteral("ds_user_id")},
            {}},
        {"tiktok.com", "https://www.tiktok.com/login", {QStringLiteral("sessionid"), QStringLiteral("sid_tt")}, {}},
        {"pornhub.com", "https://www.pornhub.com/login", {QStringLiteral("il")}, {}},
        {"xvideos.com", nullptr, {}, {}},
        {"xhamster.com", nullptr, {}, {}},
        {"xnxx.com", nullptr, {}, {}},
        {"youporn.com", nullptr, {}, {}},
        {"redtube.com", nullptr, {}, {}},
        {"vimeo.com", "https://vimeo.com/log_in", {QStringLiteral("vimeo")}, {}},
        {"dailymotion.com", nullptr, {}, {QStringLiteral("dai.ly")}},
        {"twitter.com", "https://twitter.com/i/flow/login", {QStringLiteral("auth_token")}, {QStringLiteral("x.com")}},
        {"facebook.com", "https://www.facebook.com/login", {QStringLiteral("c_user")}, {QStringLiteral("fb.watch")}},
    };
    return table;
}

// The subdomain case needs a dot right before the domain, so "m.a.com" matches "a.com" but
// "ba.com" does not. The comparison is case-sensitive, which is why hostOf lower-cases.
bool hostMatches(const QString &host, const QString &domain)
{
    return host == domain || host.endsWith(QLatin1Char('.') + domain);
}

QString hostOf(const QString &urlOrHost)
{
    const QString text = urlOrHost.trimmed();
    if (text.contains(QLatin1String("://"))) {
        return QUrl(text).host().toLower();
    }
    return text.section(QLatin1Char('/'), 0, 0).section(QLatin1Char(':'), 0, 0).toLower();
}

// A pasted link often has no scheme ("www.youtube.com/watch?v=..."); it is read as a web address.
QUrl asUrl(const QString &text)
{
    const QString trimmed = text.trimmed();
    // The https prefix is added only when no "://" is present, so any scheme already given is
    // kept.
    return QUrl(trimmed.contains(QLatin1String("://")) ? trimmed : QStringLiteral("https://") + trimmed);
}

QStringList pathParts(const QUrl &url)
{
    // SkipEmptyParts turns "/a//b/" into ["a", "b"], so doubled or trailing slashes do not shift
    // the part positions that isListUrl counts.
    return url.path().split(QLatin1Char('/'), Qt::SkipEmptyParts);
}

} // namespace

QString SiteTable::siteKeyOf(const QString &urlOrHost)
{
    QString host = hostOf(urlOrHost);
    // A host written with a leading dot, as cookie domains are, is matched as the same host.
    if (host.startsWith(QLatin1Char('.'))) {
        host.remove(0, 1);
    }
    if (host.isEmpty()) {
        return QString();
    }
    // Within each entry the key is tried before its aliases.
    for (const Site &site : sites()) {
        if (hostMatches(host, QLatin1String(site.key))) {
            return QLatin1String(site.key);
        }
        for (const QString &alias : site.aliases) {
            if (hostMatches(host, alias)) {
                return QLatin1String(site.key);
            }
        }
    }
    return QString();
}

bool SiteTable::isSupported(const QString &url)
{
    const QUrl parsed(url.trimmed());
    const QString scheme = parsed.scheme().toLower();
    return (scheme == QLatin1String("http") || scheme == QLatin1String("https")) && !siteKeyOf(url).isEmpty();
}

bool SiteTable::isListUrl(const QString &text)
{
    // This exact text anywhere in the address marks a list for any site, before any parsing.
    if (text.contains(QLatin1String("VellumcrestList=1"))) {
        return true;
    }
    const QUrl url = asUrl(text);
    const QString key = siteKeyOf(text);
    const QStringList parts = pathParts(url);
    // value(0) is empty for a bare host, which equals none of the names tested below.
    const QString first = parts.value(0).toLower();
    const QUrlQuery query(url);
    if (key == QLatin1String("youtube.com")) {
        if (first == QLatin1String("playlist") && query.hasQueryItem(QStringLiteral("list"))) {
            return true;
        }
        // Paths starting with "@", "channel", "c" or "user" are lists, whatever follows them.
        return first.startsWith(QLatin1Char('@')) || first == QLatin1String("channel") || first == QLatin1String("c")
            || first == QLatin1String("user");
    }
    if (key == QLatin1String("tiktok.com")) {
        // "/@name" is an account; "/@name/video/1" one video; "/tag/x" a hashtag.
        return (first.startsWith(QLatin1Char('@')) && parts.size() == 1) || first == QLatin1String("tag");
    }
    if (key == QLatin1String("soundcloud.com")) {
        static const QStringList notUsers{QStringLiteral("search"),
            QStringLiteral("discover"),
            QStringLiteral("stream"),
            QStringLiteral("upload"),
            QStringLiteral("you"),
            QStringLiteral("signin")};
        // Three accepted shapes: "/u/sets/x", a single "/u" that is not a reserved page, and
        // "/u/tracks". The later parts are compared as written, not lower-cased.
        return (parts.size() == 3 && parts.at(1) == QLatin1String("sets"))
            || (parts.size() == 1 && !notUsers.contains(first))
            || (parts.size() == 2 && parts.at(1) == QLatin1String("tracks"));
    }
    if (key == QLatin1String("instagram.com")) {
        // A single-part path other than "explore" or "accounts" is an account; "/explore/tags/..."
        // is a tag page.
        return (parts.size() == 1 && first != QLatin1String("explore") && first != QLatin1String("accounts"))
            || (first == QLatin1String("explore") && parts.value(1) == QLatin1String("tags"));
    }
    if (key == QLatin1String("vimeo.com")) {
        return first == QLatin1String("channels") || first == QLatin1String("showcase")
            || first == QLatin1String("album");
    }
    // Other sites, and addresses with no known site, have no list addresses.
    return false;
}

bool SiteTable::isVideoInList(const QString &text)
{
    const QUrl url = asUrl(text);
    if (siteKeyOf(text) != QLatin1String("youtube.com")) {
        return false;
    }
    const QUrlQuery query(url);
    if (!query.hasQueryItem(QStringLiteral("list"))) {
        return false;
    }
    const QString first = pathParts(url).value(0).toLower();
    // A list parameter counts only alongside one video: a watch page with "v", an address on a
    // youtu.be host, or a shorts path.
    return (first == QLatin1String("watch") && query.hasQueryItem(QStringLiteral("v")))
        || url.host().toLower().endsWith(QLatin1String("youtu.be")) || first == QLatin1String("shorts");
}

bool SiteTable::isLoginCookie(const QString &siteOrHost, const QString &cookieName)
{
    // Both a site key and a host reduce to the same key here. The cookie name itself is matched
    // exactly, including case.
    const QString key = siteKeyOf(siteOrHost);
    const QString name = cookieName.trimmed();
    if (key.isEmpty() || name.isEmpty()) {
        return false;
    }
    // The key came from this table, so this loop returns at its entry.
    for (const Site &site : sites()) {
        if (key == QLatin1String(site.key)) {
            return site.loginCookies.contains(name);
        }
    }
    return false;
}

QString SiteTable::loginPage(const QString &url)
{
    const QString key = siteKeyOf(url);
    for (const Site &site : sites()) {
        // An entry without a login page, or an empty key, gives an empty result.
        if (key == QLatin1String(site.key) && site.loginPage) {
            return QLatin1String(site.loginPage);
        }
    }
    return QString();
}

QByteArray SiteTable::loginTableJson()
{
    QJsonArray table;
    // Only entries with a login page appear, in table order. Compact output has no white space,
    // e.g. [["key","page"]].
    for (const Site &site : sites()) {
        if (site.loginPage) {
            table.append(QJsonArray{QLatin1String(site.key), QLatin1String(site.loginPage)});
        }
    }
    return QJsonDocument(table).toJson(QJsonDocument::Compact);
}

} // namespace brelvox
