/*
 * Turns keyed messages from the application's web pages into actions. midAreaMessage compares the
 * key against a fixed set of strings and acts through the MidArea interface, the Services object,
 * page scripts run through CefBridge or the WebFunctions flags; mainWindowMessage handles the main
 * window's two keys. Links taken from a message pass isWebUrl or acceptNavigationLink before
 * anything opens them, and mail links are rebuilt by mailToLink. The only state carried from one
 * message to the next is m_downloadIndex: "download-index" sets it and every later "detail-url"
 * sends it. The Services defaults forward to engine singletons, file dialogs and the desktop, so
 * tests can replace each of them.
 */
#include "mainwindow/PageMessageDispatcher.h"

#include "account/User.h"
#include "accountui/ForgetpwdWindow.h"
#include "common/SystemHelpers.h"
#include "config/AppInfo.h"
#include "config/AppUrl.h"
#include "config/LinkTranslatorManage.h"
#include "config/StoragePath.h"
#include "data/Config.h"
#include "dialogs/DialogRunner.h"
#include "dialogs/OpenFrameWebview.h"
#include "engine/Brelvox.h"
#include "engine/DataManage.h"
#include "mainwindow/HowToDownload10.h"
#include "mainwindow/MainWindowLog.h"
#include "upgrade/Upgrade.h"
#include "web/CefBridge.h"
#include "web/JsArgument.h"
#include "web/WebFunctions.h"
#include "widgets/FolderDialog.h"
#include "widgets/Pages.h"

#include <QFileDialog>
#include <QJsonArray>
#include <QSysInfo>
#include <QTimer>
#include <QWidget>

namespace
{
// Delay between a "page-frame" message and the framed window: the page that asked finishes its own transition.
constexpr int kPageFrameDelayMs = 1200;
} // namespace

// ---- Services: the real ones

void PageMessageDispatcher::Services::parseUtubedlUrl(const QString &url, int page, int downloadIndex)
{
    Brelvox::Instance()->ParseUtubedlUrl(url, page, downloadIndex, false);
}

void PageMessageDispatcher::Services::download(const QJsonObject &request)
{
    DataManage::Instance()->download(request, false);
}

void PageMessageDispatcher::Services::batchDownload(const QJsonObject &request)
{
    // Single downloads pass false to the engine and batch downloads pass true.
    DataManage::Instance()->batchDownload(request, true);
}

void PageMessageDispatcher::Services::checkUpdate()
{
    Upgrade::Instance()->checkUpdate(true);
}

QString PageMessageDispatcher::Services::getSaveFileName(
    QWidget *parent, const QString &caption, const QString &proposedName, const QString &filter)
{
    return QFileDialog::getSaveFileName(parent, caption, proposedName, filter);
}

QString PageMessageDispatcher::Services::getExistingDirectory(
    QWidget *parent, const QString &caption, const QString &start)
{
    // Folders are chosen through the application's FolderDialog, while save names use the standard
    // file dialog.
    return FolderDialog::choose(parent, caption, start);
}

void PageMessageDispatcher::Services::downloadFile(const QString &url, const QString &path)
{
    Brelvox::Instance()->DownloadFile(url, path, QString(), false, 0, 0);
}

void PageMessageDispatcher::Services::openUrl(const QUrl &url)
{
    // The desktop handler gets the fully percent-encoded form, so spaces and non-ASCII characters
    // reach it escaped.
    open_url(url.toString(QUrl::FullyEncoded));
}

QString PageMessageDispatcher::Services::userCountry() const
{
    return User::Instance()->userCountry();
}

// ---- Dispatcher

PageMessageDispatcher::PageMessageDispatcher(MidArea *mid, Services *services, QObject *parent)
    : QObject(parent)
    , m_mid(mid)
    , m_ownServices(services ? nullptr : new Services)
    , m_services(services ? services : m_ownServices.get())
{
}

// Deletes the Services object only when the dispatcher created it itself; services passed in by
// the caller stay the caller's.
PageMessageDispatcher::~PageMessageDispatcher() = default;

bool PageMessageDispatcher::isWebUrl(const QString &url)
{
    const QUrl parsed(url, QUrl::StrictMode);
    const QString scheme = parsed.scheme().toLower();
    return parsed.isValid() && (scheme == QLatin1String("http") || scheme == QLatin1String("https"))
        && !parsed.host().isEmpty();
}

bool PageMessageDispatcher::acceptNavigationLink(const QString &key, const QString &link)
{
    if (link.isEmpty() || isWebUrl(link)) {
        return true;
    }
    // Only the key is logged, never the refused link.
    qCWarning(lcMainWindow) << "page message" << key << "refused a link that is not http(s)";
    return false;
}

bool PageMessageDispatcher::midAreaMessage(const QString &key, const QJsonValue &value)
{
    if (!m_mid) {
        return false;
    }
    // Values can hold addresses and search texts: only the key is logged.
    qCDebug(lcMainWindow) << "[receive Key]" << key;
    const QJsonObject object = value.toObject();
    // The bridge can be null; every branch that uses it checks first.
    CefBridge *bridge = CefBridge::Instance();

    if (key == QLatin1String("search_page_ready")) {
        WebFunctions::setSearchPageReady(true);
        // A search asked for before the search page was ready is delivered now, as a call to
        // window.searchResult.
        const QString pending = m_mid->pendingSearchText();
        if (!pending.isEmpty() && bridge) {
            bridge->runJsEx(-1, PAGE_SEARCH, JsArgument::call(QStringLiteral("window.searchResult"), {pending}), false);
        }
    } else if (key == QLatin1String("sites_page_ready")) {
        WebFunctions::setSitesPageReady(true);
        User::Instance()->sitePageReady();
    } else if (key == QLatin1String("home_page_ready")) {
        WebFunctions::setHomePageReady(true);
    } else if (key == QLatin1String("to-page")) {
        const QString link = object.value(QLatin1String("link")).toString();
        if (acceptNavigationLink(key, link)) {
            // The page is switched first, then the extra web page is navigated; -1 is passed as
            // its custom page id.
            m_mid->switchToPage(PAGE_EXTRA_WEB, false);
            m_mid->goMidToPage(link, -1);
        }
    } else if (key == QLatin1String("openBrowser")) {
        const QString link = object.value(QLatin1String("link")).toString();
        // Only the string "true" opens a new tab: a JSON boolean true reads as an empty string
        // here and means the current tab.
        const bool newTab = object.value(QLatin1String("new_tab")).toString() == QLatin1String("true");
        if (acceptNavigationLink(key, link)) {
            m_mid->switchToPage(PAGE_SITES_BROWSER, false);
            m_mid->siteBrowserLoadUrl(link, newTab);
        }
    } else if (key == QLatin1String("detail-url")) {
        // The value is read as an encoded URL and turned back into its readable form before it is
        // parsed.
        const QString url = QUrl::fromEncoded(object.value(QLatin1String("url")).toString().toUtf8()).toString();
        // With no bridge the page is -1. When the message comes from the site browser, the
        // floating parse panel's page id is used instead.
        int page = bridge ? bridge->currentPageCode() : -1;
        if (page == PAGE_SITES_BROWSER) {
            page = m_mid->currentParseFloatPageId();
        }
        m_services->parseUtubedlUrl(url, page, m_downloadIndex);
    } else if (key == QLatin1String("download-index")) {
        // A missing or non-numeric index becomes 0; the string "3" also gives 0, since only JSON
        // numbers are read.
        m_downloadIndex = object.value(QLatin1String("index")).toInt(0);
    } else if (key == QLatin1String("download")) {
        m_services->download(object);
    } else if (key == QLatin1String("batch-download")) {
        m_services->batchDownload(object);
    } else if (key == QLatin1String("page-close")) {
        OpenFrameWebview *frame = m_mid->openFrameWindow();
        if (frame && frame->isVisible()) {
            // The framed window's view carries 1024 only as its page code, so this reaches no view; the framed
            // page closes itself through its own close button.
            if (bridge) {
                bridge->back(OpenFrameWebview::kCustomPageId);
            }
        } else {
            // With no framed window open, the message returns to the home page and recorded in the
            // page queue, then flags the search page ready and asks for a user reload.
            m_mid->switchToPage(PAGE_HOME, true);
            WebFunctions::setSearchPageReady(true);
            WebFunctions::setUserReload();
        }
    } else if (key == QLatin1String("user-renovate")) {
        WebFunctions::setSearchPageReady(true);
        WebFunctions::setUserReload();
        OpenFrameWebview *frame = m_mid->openFrameWindow();
        // Here "close" must be a JSON boolean; the string "true" does not close the framed window.
        if (object.value(QLatin1String("close")).toBool(false) && frame && frame->isVisible()) {
            frame->onCloseBtnClicked();
        }
    } else if (key == QLatin1String("progress-update") || key == QLatin1String("user-name")
        || key == QLatin1String("page-fullscreen") || key == QLatin1String("main-full-page-close")
        || key == QLatin1String("is-first-tip1")) {
        // Known keys without an effect here (the full-window page closes itself on "main-full-page-close").
    } else if (key == QLatin1String("mail-to")) {
        const QString link = mailToLink(object.value(QLatin1String("link")).toString(), m_services->userCountry());
        if (link.isEmpty()) {
            qCWarning(lcMainWindow) << "page message mail-to refused a link that is not mailto";
        } else {
            // The mail link is already fully percent-encoded, so strict parsing accepts it
            // unchanged.
            m_services->openUrl(QUrl(link, QUrl::StrictMode));
        }
    } else if (key == QLatin1String("to-search")) {
        const QString text = object.value(QLatin1String("search")).toString().trimmed();
        // The trimmed text goes both to the search and to the title bar's search box; an empty
        // text is passed on too.
        m_mid->searchKeyword(text);
        emit searchTextUpdate(text);
    } else if (key == QLatin1String("fullscreen") || key == QLatin1String("close")) {
        // Full screen is switched only while the sites page is visible; "close" leaves full
        // screen.
        if (m_mid->isSitesPageVisible()) {
            m_mid->parseShowFullScreen(key == QLatin1String("fullscreen"));
        }
    } else if (key == QLatin1String("check-update")) {
        m_services->checkUpdate();
    } else if (key == QLatin1String("page-frame")) {
        const QString url = object.value(QLatin1String("url")).toString();
        if (acceptNavigationLink(key, url)) {
            // The dispatcher is the timer's context object, so the call is dropped if the
            // dispatcher is destroyed within the delay; the URL is captured by value.
            QTimer::singleShot(kPageFrameDelayMs, this, [this, url] { m_mid->openFrame(url, false); });
        }
    } else if (key == QLatin1String("download-guide")) {
        showDownloadGuide();
    } else if (key == QLatin1String("search-history")) {
        // This value is an array rather than an object; a missing or empty array leaves the page
        // as it is.
        if (!value.toArray().isEmpty()) {
            m_mid->switchToPage(PAGE_SEARCH_HISTORY, false);
        }
    } else if (key == QLatin1String("save-info")) {
        saveInfo(object.value(QLatin1String("url")).toString());
    } else if (key == QLatin1String("open-outside-browser")) {
        // Unlike the other navigation keys, this value is the bare link string and not an object
        // holding a "link".
        const QString text = value.toString();
        if (isWebUrl(text)) {
            m_services->openUrl(QUrl(text, QUrl::StrictMode));
        } else {
            qCWarning(lcMainWindow) << "page message open-outside-browser refused a link that is not http(s)";
        }
    } else if (key == QLatin1String("change-location")) {
        // "change-location" only reports the chosen folder to the page, while "download-location"
        // also makes it the save location.
        chooseLocation(false);
    } else if (key == QLatin1String("download-location")) {
        chooseLocation(true);
    } else if (key == QLatin1String("to-sites")) {
        m_mid->switchToPage(PAGE_SITES_BROWSER, true);
    } else if (key == QLatin1String("to-pop-page")) {
        const QString link = object.value(QLatin1String("link")).toString();
        if (isWebUrl(link)) {
            // Unlike "to-page", an empty link is refused here because isWebUrl rejects it.
            Pages::Instance()->openFullWebviewUrl(link);
        } else {
            qCWarning(lcMainWindow) << "page message to-pop-page refused a link that is not http(s)";
        }
    } else if (key == QLatin1String("multi-language")) {
        multiLanguage(object.value(QLatin1String("language")).toString());
    } else if (key == QLatin1String("browse-page-height")) {
        const QJsonValue height = object.value(QLatin1String("height"));
        if (height.isDouble() && bridge) {
            // The height must be a JSON number and is truncated to whole pixels (512.7 gives 512);
            // the width is passed as 0.
            bridge->WebSiteHeighChange(QSizeF(0, int(height.toDouble())), PAGE_HOME_SITES);
        }
    } else {
        // An unknown key returns false, so the caller can still hand it to the next handler.
        return false;
    }
    return true;
}

bool PageMessageDispatcher::mainWindowMessage(const QString &key, const QJsonValue &value, QWidget *window)
{
    Q_UNUSED(value)
    if (key == QLatin1String("show-reset-password")) {
        showResetPassword(window);
    } else if (key == QLatin1String("sites_page_ready")) {
        // The main window also acts on "sites_page_ready", which the middle area handled first:
        // adult sites are hidden unless the adult setting is on.
        WebFunctions::setHideAdult(!Config::Instance()->getSettingAdult());
    } else {
        return false;
    }
    return true;
}

QString PageMessageDispatcher::productText()
{
    AppInfo *info = AppInfo::Instance();
    QString version = info->appVersion();
    if (!info->pyVersion().isEmpty()) {
        version += QLatin1Char('_') + info->pyVersion();
    }
    // Example: name "App", platform "win", version "2.0" and runtime "3.9" give "App win 2.0_3.9";
    // with no runtime version it ends in "2.0".
    return QStringLiteral("%1 %2 %3").arg(info->appName(), AppUrl::Instance()->argPlatformName(), version);
}

QString PageMessageDispatcher::mailToLink(const QString &link, const QString &country)
{
    // The page puts its text last, after "body=": the rest of the link is that text, "&" and "=" included. It may
    // arrive raw or percent-encoded; it is decoded here so that it is encoded exactly once below.
    const QString trimmed = link.trimmed();
    const int questionAt = trimmed.indexOf(QLatin1String("?body="));
    const int ampersandAt = trimmed.indexOf(QLatin1String("&body="));
    const int bodyAt = questionAt < 0 ? ampersandAt : ampersandAt < 0 ? questionAt : qMin(questionAt, ampersandAt);
    QString body;
    if (bodyAt >= 0) {
        body = QUrl::fromPercentEncoding(trimmed.mid(bodyAt + 6).toUtf8());
    }
    // The part before the body keeps its address and any other parameters, such as subject.
    QUrl url(bodyAt >= 0 ? trimmed.left(bodyAt) : trimmed, QUrl::TolerantMode);
    // The scheme is compared without regard to case, so "MAILTO:" is accepted and then written in
    // lower case.
    if (!url.isValid() || url.scheme().compare(QLatin1String("mailto"), Qt::CaseInsensitive) != 0) {
        return QString();
    }
    url.setScheme(QStringLiteral("mailto"));
    // A fragment would be written after the query, and the body appended after it would become
    // part of the fragment.
    url.setFragment(QString());
    // A bare trailing "?" leaves an empty query that still counts as present; clearing it makes
    // the body start with "?body=" rather than "&body=".
    if (url.query().isEmpty()) {
        url.setQuery(QString());
    }
    body += QStringLiteral("\nProduct: ") + productText() + QStringLiteral("\nOs Version: ")
        + QSysInfo::prettyProductName() + QStringLiteral("\nCountry: ") + country;
    QString head = url.toString(QUrl::FullyEncoded);
    head += url.hasQuery() ? QStringLiteral("&body=") : QStringLiteral("?body=");
    // toPercentEncoding escapes everything except unreserved characters, so "&", "=" and the
    // newlines (%0A) stay inside the one body parameter.
    return head + QString::fromLatin1(QUrl::toPercentEncoding(body));
}

void PageMessageDispatcher::saveInfo(const QString &url)
{
    if (!isWebUrl(url)) {
        qCWarning(lcMainWindow) << "page message save-info refused a link that is not http(s)";
        return;
    }
    // The proposed name is the decoded last path segment: ".../img/a%20b.png" gives "a b.png", and
    // a URL ending in "/" gives an empty name.
    const QString name = QUrl(url).fileName(QUrl::FullyDecoded);
    const QString path = m_services->getSaveFileName(
        m_mid->pageMessageParent(), tr("Save File"), name, QStringLiteral("Images (*.png *.jpg)"));
    // An empty path means the user cancelled, and nothing is downloaded.
    if (path.isEmpty()) {
        return;
    }
    m_services->downloadFile(url, path);
}

void PageMessageDispatcher::chooseLocation(bool makeSaveLocation)
{
    QString folder = m_services->getExistingDirectory(
        m_mid->pageMessageParent(), tr("Change file location"), StoragePath::Instance()->path(false));
    if (folder.isEmpty()) {
        return;
    }
    // The page and StoragePath receive the folder with a trailing "/".
    folder += QLatin1Char('/');
    if (makeSaveLocation) {
        StoragePath::Instance()->useLocationAndGetId(folder);
    }
    CefBridge *bridge = CefBridge::Instance();
    if (!bridge) {
        return;
    }
    // The answer goes to the application page showing the current page code: the page that asked. In the site
    // browser the parse panel would be that page, and there is none here.
    int code = bridge->currentPageCode();
    if (!makeSaveLocation && (code & PAGE_SITES_BROWSER)) {
        code = m_mid->currentParseFloatPageId();
    }
    // -1 means no page showing the current code (in the site browser: no parse panel), so there is
    // nobody to answer.
    if (code == -1) {
        return;
    }
    const QString function =
        makeSaveLocation ? QStringLiteral("window.downloadLocation") : QStringLiteral("window.changeLocation");
    // The folder goes into the script as an argument through JsArgument rather than being pasted
    // into the script text.
    bridge->runJsEx(-1, code, JsArgument::call(function, {folder}), false);
}

void PageMessageDispatcher::multiLanguage(const QString &language)
{
    // An empty language means English; any other code must be in the shipped list.
    const QString requested = language.isEmpty() ? QStringLiteral("en") : language;
    if (!StoragePath::knownLanguages().contains(requested)) {
        qCWarning(lcMainWindow) << "page message multi-language refused an unknown language";
        return;
    }
    // The code is known, so an empty answer means only that it could not be saved; the switch still happens.
    QString code = StoragePath::lan(requested);
    if (code.isEmpty()) {
        qCWarning(lcMainWindow) << "the interface language could not be saved";
        code = requested;
    }
    // The new code goes to the link translator, to the web views through the bridge and to the
    // analytics event, in that order.
    LinkTranslatorManage::Instance()->changeLanguage(code);
    if (CefBridge *bridge = CefBridge::Instance()) {
        bridge->changeLanguage(code);
    }
    CefBridge::collectGaEvent(GA_LANGUAGE, code);
}

void PageMessageDispatcher::showDownloadGuide()
{
    // The guide is parented to the middle area's dialog parent and shown without blocking.
    auto *guide = new HowToDownload10(m_mid->pageMessageParent());
    guide->setHelpText(HowToDownload10::helpCenterText());
    // The dispatcher is the connection's context, so the connection ends when the dispatcher is
    // destroyed.
    connect(guide, &HowToDownload10::sOpenHelpCenter, this, [this] { m_mid->openHelpCenter(); });
    guide->show();
}

void PageMessageDispatcher::showResetPassword(QWidget *window)
{
    ForgetpwdWindow dialog(window);
    if (window) {
        // The centre is computed in the window's own coordinates and then mapped to the screen: an
        // 800x600 window and a 400x300 dialog give (200, 150).
        const QPoint centre((window->width() - dialog.width()) / 2, (window->height() - dialog.height()) / 2);
        dialog.move(window->mapToGlobal(centre));
    }
    // Runs modally; the dialog lives on the stack and is gone once this method returns.
    DialogRunner::exec(&dialog);
    // Read after the dialog closes: only leaving through its return-to-login button opens the
    // login dialog.
    if (dialog.m_bToLogin) {
        emit sOpenLoginDialog(QString());
    }
}
