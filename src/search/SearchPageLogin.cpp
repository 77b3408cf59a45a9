// The search page's handling of answers that need a site login or cannot be reached: the login request panel,
// the no-access panel, and the hand-off of a login to the site browser.

#include "common/LinkHelpers.h"
#include "config/AppInfo.h"
#include "search/RequestLoginWd.h"
#include "search/SearchLoadingWd.h"
#include "search/SearchNoFound.h"
#include "search/SearchNoFoundUrl.h"
#include "search/SearchPage.h"
#include "search/SearchTitleWd.h"
#include "web/CefCookiesManage.h"

#include <QUrl>

// Accepts a login address only if it parses in strict mode, has a host and uses http or https. It
// then compares site keys, not host text. A login on the searched site's own key passes at once. A
// login on another key passes only when the engine's known login address for the searched site
// resolves to that same key. An empty site key on either side rejects.
bool SearchPage::isTrustedLoginUrl(const QString &loginUrl, const QString &searchUrl)
{
    const QUrl login(loginUrl, QUrl::StrictMode);
    const QString scheme = login.scheme().toLower();
    if (!login.isValid() || login.host().isEmpty()
        || (scheme != QLatin1String("https") && scheme != QLatin1String("http"))) {
        return false;
    }
    const QString loginSite = CefCookiesManage::siteKey(login.host());
    const QString searchedSite = CefCookiesManage::siteKey(QUrl(searchUrl).host());
    if (loginSite.isEmpty() || searchedSite.isEmpty()) {
        return false;
    }
    if (loginSite == searchedSite) {
        return true;
    }
    // Some sites log in on another domain of theirs; the engine's own table names it.
    const QString knownLogin = CefCookiesManage::Instance()->siteLoginUrl(searchedSite);
    return !knownLogin.isEmpty() && CefCookiesManage::siteKey(QUrl(knownLogin).host()) == loginSite;
}

// Returns true when the answer was handled here as a login or no-access case, and false when the
// caller should go on with the answer. The title widget is hidden first in every case. When parsed
// is false, error stays empty and the last branch runs: the login panel is hidden and false
// returned.
bool SearchPage::isPrivateUrl(int datetime,
    int searchSiteType,
    int requestId,
    const QJsonObject &answer,
    bool parsed,
    const QString &searchUrl,
    const QString &searchType)
{
    m_searchTitleWd->hide();
    const QJsonObject code = answer.value(QLatin1String("code")).toObject();
    const QString error = parsed ? code.value(QLatin1String("error")).toString() : QString();
    // Both codes carry a login address in redirect_url. If cookies already exist for it, the panel
    // is hidden and false returned, so the answer is handled as a normal one.
    if (error == QLatin1String("10003") || error == QLatin1String("100032")) {
        const QString loginUrl = code.value(QLatin1String("redirect_url")).toString();
        const QString sourceUrl = code.value(QLatin1String("source_url")).toString();
        QString cookies;
        // checkCookies also fills cookies, but that string is not used again here.
        const bool loggedIn = CefCookiesManage::Instance()->checkCookies(loginUrl, cookies);
        m_requestLoginWd->showMixcloudLab(searchUrl.contains(QLatin1String("mixcloud.com")));
        if (loggedIn) {
            m_requestLoginWd->hide();
            return false;
        }
        // Every other panel of the page is hidden first, so the login panel is the only one shown.
        m_listWidgetContainer->hide();
        m_nextPageLoading = false;
        m_loadingWd->hide();
        m_searchNoFound->hide();
        m_searchNoFoundUrl->hide();
        m_requestLoginWd->show();
        if (!isTrustedLoginUrl(loginUrl, searchUrl)) {
            // A login page off the searched site is never opened: the content counts as out of reach.
            disconnect(m_requestLoginWd, &RequestLoginWd::sLogin, nullptr, nullptr);
            m_requestLoginWd->switchLoginPage(false);
            return true;
        }
        m_requestLoginWd->switchLoginPage(true);
        // Titles change only under this app name. Code 10003 always gets the download text; 100032
        // gets a search or private-content text, depending on the search type or address.
        if (AppInfo::Instance()->appName() == QLatin1String("Pimbly")) {
            const bool isLoginCode = error == QLatin1String("10003");
            if (searchType == QLatin1String("tiktok_account_favorites")
                || searchUrl.contains(QLatin1String("/search"))) {
                m_requestLoginWd->setLoginWdTitle(isLoginCode ? tr("Download requires login to the source site.")
                                                              : tr("Log into your TikTok Account to Search"));
            } else if (is_url(searchUrl)) {
                m_requestLoginWd->setLoginWdTitle(isLoginCode ? tr("Download requires login to the source site.")
                                                              : tr("This content is private or unavailable"));
            }
        }
        // One click starts one login, always for the latest login answer.
        disconnect(m_requestLoginWd, &RequestLoginWd::sLogin, nullptr, nullptr);
        // The lambda captures loginUrl, sourceUrl and the three ids by value, so a later click
        // uses this answer's values. Because the panel is the context object, the connection ends
        // with the panel. The ids are packed into one string in the order request id, datetime,
        // site type. A click also shows the loading widget and sets m_nextPageLoading, which
        // blocks further next-page requests.
        connect(m_requestLoginWd, &RequestLoginWd::sLogin, m_requestLoginWd, [=] {
            QString param;
            CefCookiesManage::serail(requestId, param);
            CefCookiesManage::serail(datetime, param);
            CefCookiesManage::serail(searchSiteType, param);
            CefCookiesManage::Instance()->openWebLogin(loginUrl, sourceUrl, param, CefCookiesManage::OperateSearch, -1);
            m_nextPageLoading = true;
            m_loadingWd->show();
            m_loadingWd->raise();
            m_requestLoginWd->hide();
        });
        return true;
    }
    // No login is offered here, only the no-access page. Unlike the branch above, the list and the
    // no-found panels are left as they are.
    if (error == QLatin1String("10005")) {
        m_nextPageLoading = false;
        m_loadingWd->hide();
        m_requestLoginWd->show();
        m_requestLoginWd->switchLoginPage(false);
        return true;
    }
    // For account favorites, the panel gets its normal content and false is returned, so the
    // caller still handles the answer. Other search types get the authorization message and true.
    if (error == QLatin1String("30005")) {
        m_nextPageLoading = false;
        m_loadingWd->hide();
        m_requestLoginWd->show();
        m_requestLoginWd->switchLoginPage(false);
        if (searchType == QLatin1String("tiktok_account_favorites")) {
            m_requestLoginWd->setNormalContent();
            return false;
        }
        m_requestLoginWd->setPrivateContent(
            tr("Authorize TikTok to enable in-app search and unlock"), tr("of Favorites, Liked, and private videos."));
        return true;
    }
    // Any other error, or an unparsed answer, gives up the login panel.
    m_requestLoginWd->hide();
    return false;
}
