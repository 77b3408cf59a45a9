// The search dispatch of the main window: every search the user starts (title-bar box, home page, suggestion,
// a site page's parse button) arrives at onSearchKeyword; and the drop-down of suggestions and history under the
// title-bar search box.

#include "common/JsonHelpers.h"
#include "common/LinkHelpers.h"
#include "common/SystemHelpers.h"
#include "config/AppInfo.h"
#include "dialogs/DialogRunner.h"
#include "engine/Brelvox.h"
#include "engine/EngineLinks.h"
#include "engine/Search.h"
#include "mainwindow/MainWindow.h"
#include "mainwindow/PlaylistBox.h"
#include "search/SearchMusicHistoryList.h"
#include "services/GAnalytics.h"

#include <QApplication>
#include <QJsonArray>
#include <QUrl>
#include <QVector>

namespace
{
// Any text containing this short-link host is expanded before it is classified or searched.
const QString kShortVideoHost = QStringLiteral("youtu.be/");
// Only chooses which analytics event a link search sends; the search itself does not branch on it.
const QString kInstagramDomain = QStringLiteral("instagram.com");
} // namespace

// Inserts kPlaylistMarker before any fragment, so a.com/w?v=1#t becomes a.com/w?v=1& plus the
// marker plus #t, and a.com/w becomes a.com/w? plus the marker.
QString MainWindow::withPlaylistMarker(const QString &link)
{
    // The marker is a query item of its own, so a link without a query stays a well-formed URL.
    const int fragment = link.indexOf(QLatin1Char('#'));
    const QString base = fragment < 0 ? link : link.left(fragment);
    const QString tail = fragment < 0 ? QString() : link.mid(fragment);
    const QChar joiner = base.contains(QLatin1Char('?')) ? QLatin1Char('&') : QLatin1Char('?');
    return base + joiner + QLatin1String(kPlaylistMarker) + tail;
}

// Returns the Search::SiteType of the link as a plain int so it can be passed through
// sChangeSearchType and cast back for beginSearch.
int MainWindow::getSourceSite(const QString &url)
{
    return int(Search::siteTypeOf(url));
}

void MainWindow::onSearchKeyword(const QString &keyword)
{
    QString text = keyword;
    // Tolerant parsing lets pasted links with spaces or unescaped characters still yield a host;
    // only text with a host is rewritten in its encoded form, so plain keywords pass through
    // unchanged.
    const QUrl parsed(text, QUrl::TolerantMode);
    if (!parsed.host().isEmpty()) {
        text = QString::fromUtf8(parsed.toEncoded());
    }
    // The short link is expanded first, so the URL checks and the playlist test below see the full
    // form.
    if (text.contains(kShortVideoHost)) {
        text = expand_short_video_link(text);
    }

    GAnalytics *analytics = GAnalytics::instance();
    const QString appName = AppInfo::Instance()->appName();
    // The analytics events here are sent even for empty text, because the empty check comes after
    // them.
    if (is_url(text)) {
        analytics->sendEvent(
            text.contains(kInstagramDomain) ? QStringLiteral("search_ins") : QStringLiteral("search_url"));
    } else {
        analytics->sendEvent(QStringLiteral("search_keywords"));
        // For this app name every keyword search counts as the TT event; otherwise the event
        // follows the middle area's search type, and any other type sends none.
        if (appName == QLatin1String("Pimbly")) {
            analytics->sendEvent(QStringLiteral("search_keywords_TT_Videos"));
        } else {
            const QString type = midSearchType();
            if (type == QLatin1String("Videos")) {
                analytics->sendEvent(QStringLiteral("search_keywords_YT_Videos"));
            } else if (type == QLatin1String("Music")) {
                analytics->sendEvent(QStringLiteral("search_keywords_YT_Music"));
            } else if (type == QLatin1String("Shorts")) {
                analytics->sendEvent(QStringLiteral("search_keywords_YT_Shorts"));
            }
        }
    }
    if (text.isEmpty()) {
        return;
    }

    midShowSearchResults();

    QString link = text;
    // A link that already carries the marker skips the question; if the dialog is not accepted,
    // the link stays as it is and the single video is searched.
    if (is_playlist_video_url(link) && !link.contains(QLatin1String(kPlaylistMarker))) {
        PlaylistBox box(nullptr);
        box.setUrl(link);
        if (DialogRunner::exec(&box) == QDialog::Accepted) {
            link = withPlaylistMarker(link);
        }
    }

    const bool isLink = is_url(link);
    if (!isLink) {
        analytics->sendEvent(QStringLiteral("User"),
            QStringLiteral("search_source"),
            QStringLiteral("search_type"),
            QStringLiteral("youtube"));
    }
    analytics->sendEvent(QStringLiteral("User"), QStringLiteral("search_os"), QStringLiteral("os_type"), os_version());
    analytics->sendEvent(QStringLiteral("User"),
        QStringLiteral("search_os"),
        QStringLiteral("app_version"),
        AppInfo::Instance()->appVersion());

    Search *search = Search::Instance();
    // Loop loading is stopped and the lists of the current source are cleared before the new
    // search, so the new search starts on empty lists.
    search->m_bLoopLoading = false;
    emit search->sClearAllList(int(search->getCurrentSource()));

    // Links are searched as Videos on the site their URL names; keywords go to SiteYouTube unless
    // the app name picks another site, and they use the middle area's search type.
    int site = Search::SiteYouTube;
    QString searchType;
    if (isLink) {
        searchType = QStringLiteral("Videos");
        site = getSourceSite(link);
    } else {
        if (appName == QLatin1String("Pimbly")) {
            site = Search::SiteTikTok;
        } else if (appName == QLatin1String("Quadrove")) {
            site = Search::SiteAdult;
        }
        searchType = midSearchType();
    }
    // Listeners learn the site and type before beginSearch runs.
    emit search->sChangeSearchType(site, searchType);
    search->beginSearch(link, Search::SiteType(site), searchType);

    // Only non-blank text is saved as history, and it is the typed text, not the link with the
    // playlist marker.
    if (!text.simplified().isEmpty()) {
        Brelvox::Instance()->SaveAssociateHistory(text);
    }
}

// Suggestions show only while the title-bar box has the focus, so a reply that arrives after the
// user left the box is dropped.
void MainWindow::showAssociate(const QString &jsonString, bool isSearchHistory)
{
    QWidget *box = titleSearchBox();
    if (!box || QApplication::focusWidget() != box) {
        return;
    }
    const QString boxText = box->property("text").toString();
    // Suggestions for an empty box are dropped, but history is still shown for it.
    if (boxText.simplified().isEmpty() && !isSearchHistory) {
        return;
    }
    QJsonArray array;
    // A non-zero result from parse_json_array counts as a failure; an empty array shows nothing.
    if (parse_json_array(jsonString, &array) != 0 || array.isEmpty()) {
        return;
    }
    QVector<QString> texts;
    texts.reserve(array.size());
    for (const QJsonValue &value : qAsConst(array)) {
        texts.append(value.toString());
    }
    m_associateList->setTexts(isSearchHistory, texts);
    // Only a hidden list is placed: it goes 5 pixels below the bottom edge of the box, at the
    // box's width, mapped into this window's coordinates. A list that is already visible keeps its
    // place.
    if (!m_associateList->isVisible()) {
        const QPoint below = mapFromGlobal(box->mapToGlobal(QPoint(0, box->height() - 1)));
        m_associateList->setGeometry(below.x(), below.y() + 5, box->width(), m_associateList->height());
        m_associateList->show();
        m_associateList->raise();
    }
}

void MainWindow::onShowAssociate(bool show)
{
    m_associateList->setVisible(show);
    if (show) {
        m_associateList->raise();
    }
}

void MainWindow::onAssociate(int callbackId, const QString &jsonString)
{
    Q_UNUSED(callbackId)
    showAssociate(jsonString, false);
}

void MainWindow::onAssociateHistory(int callbackId, const QString &jsonString)
{
    Q_UNUSED(callbackId)
    showAssociate(jsonString, true);
}

// Picking a history or suggestion row searches it like typed text and then closes the list.
void MainWindow::onHistorySearchText(const QString &text)
{
    onSearchKeyword(text);
    m_associateList->hide();
}
