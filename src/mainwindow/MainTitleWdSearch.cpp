// The title bar's search box.

#include "common/LinkHelpers.h"
#include "config/AppInfo.h"
#include "engine/Brelvox.h"
#include "mainwindow/MainTitleWd.h"
#include "services/GAnalytics.h"
#include "widgets/FocusLineEdit.h"

#include <QPushButton>
#include <QTimer>

namespace
{
// Search box widths in pixels: 240 while unfocused, and 420 while focused, when the paste button
// is hidden.
constexpr int kCollapsedWidth = 240;
constexpr int kExpandedWidth = 420;
} // namespace

void MainTitleWd::focusSearchEditWd(bool focused)
{
    m_searchExpanded = focused;
    m_pasteWidget->setVisible(!focused);
    m_searchEdit->setFixedWidth(focused ? kExpandedWidth : kCollapsedWidth);
    // While the box is expanded, the clear and enter buttons take no focus, so clicking them
    // leaves keyboard focus in the search box.
    const Qt::FocusPolicy policy = focused ? Qt::NoFocus : Qt::StrongFocus;
    m_clearBtn->setFocusPolicy(policy);
    m_enterBtn->setFocusPolicy(policy);
}

void MainTitleWd::onSearchEditFocused()
{
    focusSearchEditWd(true);
    Brelvox::Instance()->AssociateHistory();
}

void MainTitleWd::onSearchEditUnfocused()
{
    // The hide request is delayed by 200 ms on a timer tied to this widget, which drops it if the
    // widget is destroyed first.
    QTimer::singleShot(200, this, [this] { emit showAssociate(false); });
    focusSearchEditWd(false);
}

void MainTitleWd::onSearchKeyword(const QString &text)
{
    // The clear button follows the trimmed text, but only truly empty text closes the drop-down.
    // Whitespace-only text still asks for suggestions.
    m_clearBtn->setVisible(!text.trimmed().isEmpty());
    if (text.isEmpty()) {
        emit showAssociate(false);
        return;
    }
    // One app name skips suggestion requests entirely.
    if (AppInfo::Instance()->appName() != QLatin1String("Pimbly")) {
        Brelvox::Instance()->Associate(text);
    }
}

void MainTitleWd::onSearchEditReturnPressed()
{
    QTimer::singleShot(200, this, [this] { emit showAssociate(false); });
    focusSearchEditWd(false);
    // simplified() also collapses runs of inner whitespace; for example, "  a   b " becomes "a b".
    const QString keyword = m_searchEdit->text().simplified().trimmed();
    if (keyword.isEmpty()) {
        return;
    }
    GAnalytics *analytics = GAnalytics::instance();
    analytics->sendEvent(QStringLiteral("User"),
        QStringLiteral("search"),
        QStringLiteral("search_type"),
        is_url(keyword) ? QStringLiteral("url") : QStringLiteral("keywords"));
    analytics->sendEvent(
        QStringLiteral("User"), QStringLiteral("search"), QStringLiteral("search_id"), QStringLiteral("header"));
    emit searchKeyword(keyword);
}

void MainTitleWd::onClearSearchEdit()
{
    m_searchEdit->clear();
    m_clearBtn->hide();
}

void MainTitleWd::setSearchText(const QString &text)
{
    m_searchEdit->setText(text);
    m_clearBtn->setVisible(!text.isEmpty());
    // The start of a long link is the part that tells which page it is.
    if (is_url(text)) {
        m_searchEdit->setCursorPosition(0);
    }
}

void MainTitleWd::onOtherSearchTextChanged(const QString &text)
{
    setSearchText(text);
    m_clearBtn->setVisible(!text.isEmpty());
    m_searchEdit->clearFocus();
}

void MainTitleWd::onSearchPlaylistUrl(const QString &url)
{
    // The search is emitted before the box shows the url.
    emit searchKeyword(url);
    setSearchText(url);
}
