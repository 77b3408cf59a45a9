/*
 * Builds each page call as a script string and hands it to send, which passes it to the CefBridge
 * instance with -1 as its first argument and drops it when no instance exists. The four static
 * ready flags gate the calls. Each of the two string buffers keeps a single script, so a newer
 * script overwrites an unsent one. A setter that turns its flag on flushes its buffer once and
 * empties it, while turning a flag off leaves the buffer untouched. The page code given to send
 * picks the page, and some calls go to two pages in turn.
 */
#include "web/WebFunctions.h"

#include "config/AppInfo.h"
#include "safejson/SafeJson.h"
#include "web/CefBridge.h"
#include "web/JsArgument.h"
#include "web/WebLog.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <QLoggingCategory>

namespace
{
// Returns a string literal, so the pointer stays valid for the printf-style debug lines that take
// it.
const char *flagText(bool flag)
{
    return flag ? "true" : "false";
}

QString boolText(bool flag)
{
    return QString::fromLatin1(flagText(flag));
}
} // namespace

bool WebFunctions::bSearchPageReady = false;
bool WebFunctions::bHomePageReady = false;
bool WebFunctions::bSitesPageReady = false;
bool WebFunctions::bUserPageReady = false;
QString WebFunctions::sSearchJs;
QString WebFunctions::sSitesJs;

void WebFunctions::send(int code, const QString &script)
{
    // With no bridge the script is lost: nothing here retries it or keeps it.
    if (CefBridge *bridge = CefBridge::Instance()) {
        bridge->runJsEx(-1, code, script);
    }
}

// ---- Ready flags

void WebFunctions::setSearchPageReady(bool ready)
{
    bSearchPageReady = ready;
    qCDebug(lcWeb, "[setSearchPageReady] %s", flagText(ready));
    // Only a true flag flushes. Clearing after the send means a repeated ready message sends
    // nothing again.
    if (ready && !sSearchJs.isEmpty()) {
        send(PAGE_SEARCH, sSearchJs);
        sSearchJs.clear();
    }
}

void WebFunctions::setHomePageReady(bool ready)
{
    bHomePageReady = ready;
    qCDebug(lcWeb, "[setHomePageReady] %s", flagText(ready));
}

void WebFunctions::setSitesPageReady(bool ready)
{
    bSitesPageReady = ready;
    qCDebug(lcWeb, "[setSitesPageReady] %s", flagText(ready));
    if (ready && !sSitesJs.isEmpty()) {
        // The one buffered script, written by gaEvent, goes to both the home-sites and the
        // site-tab page before the buffer empties.
        send(PAGE_HOME_SITES, sSitesJs);
        send(PAGE_SITE_TAB, sSitesJs);
        sSitesJs.clear();
    }
}

void WebFunctions::setUserPageReady(bool ready)
{
    bUserPageReady = ready;
    qCDebug(lcWeb, "[setUserPageReady] %s", flagText(ready));
}

// ---- Calls made by the application

void WebFunctions::setDownloadDefaultQuality(int quality)
{
    if (bSearchPageReady) {
        send(
            PAGE_SEARCH, JsArgument::call(QStringLiteral("window.downloadDefaultQuality"), {QString::number(quality)}));
    }
}

void WebFunctions::setDownloadSubtitlesLanguage(QString language)
{
    if (bSearchPageReady) {
        send(PAGE_SEARCH, JsArgument::call(QStringLiteral("window.downloadSubtitles"), {language}));
    }
}

void WebFunctions::setHideAdult(bool hide)
{
    if (!bSitesPageReady) {
        return;
    }
    const QString script = JsArgument::call(QStringLiteral("window.hideAdult"), {boolText(hide)});
    qCDebug(lcWeb) << "[hideAdult] " << script;
    send(PAGE_SITE_TAB, script);
    send(PAGE_HOME_SITES, script);
}

void WebFunctions::setUserReload()
{
    if (bSearchPageReady) {
        send(PAGE_USER, QStringLiteral("window.userReload()"));
    }
}

void WebFunctions::sitesPageSetUserInfo(QString json)
{
    // An empty record returns quietly, without the warning that a malformed one gets.
    if (!bSitesPageReady || json.isEmpty()) {
        return;
    }
    // The record is put into the script as data: it must be one JSON object, which is then written anew.
    QJsonParseError error;
    const QJsonDocument document = safejson::fromJson(json.toUtf8(), &error);
    if (error.error != QJsonParseError::NoError || !document.isObject()) {
        qCWarning(lcWeb) << "user record is not a JSON object; not sent to the pages";
        return;
    }
    const QString script = JsArgument::call(QStringLiteral("window.getUserInfo"), {document.object()});
    send(PAGE_HOME_SITES, script);
    send(PAGE_HELP, script);
}

// ---- Members no part of the program calls yet

void WebFunctions::showLoginDialog()
{
    if (bUserPageReady) {
        send(PAGE_USER, JsArgument::call(QStringLiteral("window.userDialog"), {QStringLiteral("login")}));
    }
}

void WebFunctions::logout()
{
    if (bUserPageReady) {
        send(PAGE_USER, JsArgument::call(QStringLiteral("window.userDialog"), {QStringLiteral("logout")}));
    }
}

void WebFunctions::showAccountDialog()
{
    if (bUserPageReady) {
        send(PAGE_USER, JsArgument::call(QStringLiteral("window.userDialog"), {QStringLiteral("userCenter")}));
    }
}

void WebFunctions::showAboutDialog()
{
    if (bUserPageReady) {
        send(PAGE_USER, JsArgument::call(QStringLiteral("window.userDialog"), {QStringLiteral("about")}));
    }
}

void WebFunctions::reloadAccountStatus()
{
    if (bUserPageReady) {
        send(PAGE_USER, QStringLiteral("window.userReload();"));
    }
}

void WebFunctions::upgradePopupDialog(const QString &a, const QString &b)
{
    // This call checks no ready flag and is sent every time.
    send(PAGE_UPDATE_MANIFEST, JsArgument::call(QStringLiteral("window.popup"), {a, b}));
}

void WebFunctions::setDownloadLocation(const QString &path)
{
    if (bSearchPageReady) {
        send(PAGE_SEARCH, JsArgument::call(QStringLiteral("window.downloadLocation"), {path}));
    }
}

void WebFunctions::setChangeLocation(const QString &path, int n)
{
    if (!bSearchPageReady) {
        return;
    }
    if (CefBridge *bridge = CefBridge::Instance()) {
        // Goes to whichever page code the bridge reports as current at this moment, while the
        // search page's flag still decides whether anything is sent.
        send(bridge->currentPageCode(), JsArgument::call(QStringLiteral("window.changeLocation"), {path, n}));
    }
}

void WebFunctions::setAdultContent()
{
    if (bSearchPageReady) {
        const QString script = QStringLiteral("window.adultContent();");
        send(PAGE_SITE_TAB, script);
        send(PAGE_HOME_SITES, script);
    }
}

void WebFunctions::setSaveLocation(const QString &path)
{
    // The script is built once and sent to each of the two pages whose flag is set. With neither
    // flag set it is dropped.
    const QString script = JsArgument::call(QStringLiteral("window.saveLocation"), {path});
    if (bSearchPageReady) {
        send(PAGE_SEARCH, script);
    }
    if (bHomePageReady) {
        send(PAGE_HOME, script);
    }
}

void WebFunctions::searchKeyword(const QString &text)
{
    const QString script = JsArgument::call(QStringLiteral("window.searchResult"), {text});
    if (bSearchPageReady) {
        send(PAGE_SEARCH, script);
    } else {
        // Held until setSearchPageReady(true). A second keyword before then replaces the first, so
        // searching "a" then "b" early runs only "b".
        sSearchJs = script;
    }
}

void WebFunctions::setTempImageLocation(const QString &path)
{
    if (bSearchPageReady) {
        send(PAGE_SEARCH, JsArgument::call(QStringLiteral("window.imageTip"), {path}));
    }
}

void WebFunctions::gaEvent(const QString &args)
{
    QJsonParseError error;
    // Rejects malformed text and any JSON other than an array, an object included, before a script
    // is built.
    const QJsonDocument document = safejson::fromJson(args.toUtf8(), &error);
    if (error.error != QJsonParseError::NoError || !document.isArray()) {
        qCWarning(lcWeb) << "analytics event arguments are not a JSON array; not sent";
        return;
    }
    const QString script = JsArgument::call(QStringLiteral("window.gtagClientEvent"), document.array());
    if (bSitesPageReady) {
        send(PAGE_HOME_SITES, script);
    } else {
        // Buffered for setSitesPageReady, which sends it to two pages. A later event before then
        // replaces this one.
        sSitesJs = script;
    }
}

void WebFunctions::setVersionCode()
{
    if (!bSearchPageReady) {
        return;
    }
    const QString version = AppInfo::Instance()->appVersionForWeb();
    bool isNumber = false;
    // A version made only of digits goes out as a JSON number and anything else as a string:
    // "1234" gives 1234, while "1.2.3" fails toLongLong and stays text.
    const qlonglong number = version.toLongLong(&isNumber);
    const QJsonValue argument = isNumber ? QJsonValue(double(number)) : QJsonValue(version);
    send(PAGE_SEARCH, JsArgument::call(QStringLiteral("window.versionCode"), {argument}));
}
