/*
 * Shows a header above the search results as a QStackedWidget of four pages: keyword search,
 * playlist, channel and account. switchPage picks a page by the page value, and resizeHeight then
 * fixes the header's height for that page and for whether the filter row shows. On the keyword
 * page, createKeywordSearchTabs rebuilds the tab buttons for each site, and a tab press sends
 * Search's sChangeSearchType. The playlist, channel and account panels show a title, a count and a
 * placeholder avatar, then ask Search for the thumbnail and keep the returned id. onUpdateImage
 * matches the image Search sends back against those ids. Channel and account tab presses turn
 * m_searchUrl into a tab URL and emit it, and each batch button emits sShowBatchList and an
 * analytics event.
 */
#include "search/SearchTitlesWd.h"

#include "common/QssSettings.h"
#include "common/TextFormat.h"
#include "config/EditionSettings.h"
#include "config/SouceInfo.h"
#include "engine/Search.h"
#include "services/GAnalytics.h"

#include <QButtonGroup>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QStackedWidget>
#include <QTimer>
#include <QVBoxLayout>

namespace
{
const QString kInfoBackground = QStringLiteral("rgba(234, 239, 243, 1)");
// The disabled look at 0.3 opacity is what setBatchDownBtnEnable(…, false) shows; hover drops to
// 0.7.
const QString kBatchStyle =
    QStringLiteral("QPushButton{font-size:14px;font-weight:460;color:#FFFFFF;background:rgba(28, 141, 252, 1);border:0;"
                   "border-radius:6px;padding:0 8px;}"
                   "QPushButton:hover{background:rgba(28, 141, 252, 0.7);}"
                   "QPushButton:disabled{background:rgba(28, 141, 252, 0.3);}");
const QString kFilterTextNormal = QStringLiteral("font-size: 14px;font-weight: 400;color:rgba(92, 92, 92, 1); ");
// A checked account tab looks the same as a hovered one: white text on near-black.
const QString kAccountTabStyle =
    QStringLiteral("QPushButton{font-size:14px;font-weight:400;border-radius:8px;border:0;color:rgba(92, 92, 92, 1);"
                   "background:rgba(241, 244, 248, 1);padding:0 8px;}"
                   "QPushButton:hover,QPushButton:checked{color:#FFFFFF;background:rgba(16, 20, 23, 1);}");

// The markers the site search adds to a searched URL; a tab URL is made without them.
QString withoutSearchMarkers(QString url)
{
    // The forms that begin with a slash come first, so the slash in front of a marker goes with
    // it. Removing the bare form first would leave a trailing slash behind.
    for (const char *marker :
        {"/&vellumcrestsearch=1", "/&VellumcrestSearch=1", "&vellumcrestsearch=1", "&VellumcrestSearch=1"}) {
        url.remove(QLatin1String(marker));
    }
    return url;
}

// Splits a URL text at its query, so that path pieces go onto the path and the query stays at the end.
void splitQuery(const QString &url, QString *path, QString *query)
{
    // For example, "host/a/b?x=1" gives path "host/a/b" and query "?x=1". A URL with no '?' gives
    // the whole text as path and an empty query.
    const int mark = url.indexOf(QLatin1Char('?'));
    *path = mark < 0 ? url : url.left(mark);
    *query = mark < 0 ? QString() : url.mid(mark);
}

void dropTrailingSlash(QString &url)
{
    if (url.endsWith(QLatin1Char('/'))) {
        url.chop(1);
    }
}

// The "key" property is what the constructor reads to put a button into the channel group or the
// account group. It is also what the tab-URL builders and the emitted signal receive.
QPushButton *tabButton(QWidget *parent, const char *name, const char *key, const QString &text)
{
    auto *button = new QPushButton(text, parent);
    button->setObjectName(QLatin1String(name));
    button->setProperty("key", QLatin1String(key));
    button->setCheckable(true);
    button->setCursor(Qt::PointingHandCursor);
    button->setFocusPolicy(Qt::NoFocus);
    return button;
}

QPixmap circlePixmap(const QPixmap &source)
{
    // The corner radius is half the width, so a square source comes out as a circle.
    return rounded_pixmap(source, source.width() / 2);
}
} // namespace

// Puts `part` just before the first "?lang" if there is one, otherwise at the end. For example,
// "x?lang=en" with "/videos" gives "x/videos?lang=en". accountTabUrl passes a path already cut at
// its '?', so there it always appends.
QString modifyUrl(QString url, const QString &part)
{
    const int at = url.indexOf(QLatin1String("?lang"));
    if (at >= 0) {
        url.insert(at, part);
    } else {
        url.append(part);
    }
    return url;
}

SearchTitlesWd::SearchTitlesWd(QWidget *parent)
    : QWidget(parent)
{
    setWindowFlag(Qt::FramelessWindowHint);
    setMouseTracking(true);
    // The widgets must exist before retranslate sets their texts and before the tab groups below
    // search for them.
    buildForm();
    retranslate();

    m_channelGroup = new QButtonGroup(this);
    m_channelGroup->setExclusive(true);
    m_accountGroup = new QButtonGroup(this);
    m_accountGroup->setExclusive(true);
    // findChildren reaches every QPushButton built so far. The channel and account tabs go into
    // their groups by key prefix; the batch buttons have no key and are left out. Keyword tabs are
    // created later and carry the key "tabs", so they never join these groups.
    for (QPushButton *tab : findChildren<QPushButton *>()) {
        const QString key = tab->property("key").toString();
        if (key.startsWith(QLatin1String("yt_channel_"))) {
            m_channelGroup->addButton(tab);
        } else if (key.startsWith(QLatin1String("tiktok_account_"))) {
            m_accountGroup->addButton(tab);
        }
    }
    // buttonPressed fires on mouse press, before release.
    connect(m_channelGroup,
        QOverload<QAbstractButton *>::of(&QButtonGroup::buttonPressed),
        this,
        &SearchTitlesWd::onChannelSearchTypeClicked);
    connect(m_accountGroup,
        QOverload<QAbstractButton *>::of(&QButtonGroup::buttonPressed),
        this,
        &SearchTitlesWd::onAccountSearchTypeClicked);

    // The filter row starts hidden, and m_showVideoFilter is cleared so that switchPage's
    // resizeHeight gives the keyword page its 60 px height.
    m_videoFilterWd->hide();
    m_showVideoFilter = false;
    switchPage(NORMAL_SEACH_PAGE);

    // The keyword page's batch button emits false; the playlist, channel and account buttons emit
    // true. Each sends its own analytics event name.
    connect(m_normalBatchDown, &QPushButton::clicked, this, [this] {
        emit sShowBatchList(false);
        GAnalytics::instance()->sendEvent(QStringLiteral("dl_batch_button_normal"));
    });
    connect(m_playlistBatchDown, &QPushButton::clicked, this, [this] {
        emit sShowBatchList(true);
        GAnalytics::instance()->sendEvent(QStringLiteral("dl_batch_button_playlist"));
    });
    connect(m_channelBatchDown, &QPushButton::clicked, this, [this] {
        emit sShowBatchList(true);
        GAnalytics::instance()->sendEvent(QStringLiteral("dl_batch_button_channel"));
    });
    connect(m_accountBatchDown, &QPushButton::clicked, this, [this] {
        emit sShowBatchList(true);
        GAnalytics::instance()->sendEvent(QStringLiteral("dl_batch_button_account"));
    });
    // Search sends back every downloaded image here, and onUpdateImage picks out the ones whose
    // ids this widget asked for. Search type changes made elsewhere also reach the keyword tabs
    // through the second connection.
    connect(Search::Instance(), &Search::sUpdateImage, this, &SearchTitlesWd::onUpdateImage);
    connect(Search::Instance(), &Search::sChangeSearchType, this, &SearchTitlesWd::onSearchTypeChange);
}

// Builds one info row and hands back its avatar, title, count and button through the pointer
// arguments. A circle row has an 80x80 avatar and a wider text column. Otherwise the avatar is a
// 180x100 rectangle. The title and count are placed by fixed geometry inside a text widget that
// has no layout, and the batch button is pushed to the right by the stretch.
QWidget *SearchTitlesWd::buildInfoRow(QWidget *parent,
    const char *rowName,
    const char *avatarName,
    const char *titleName,
    const char *countName,
    const char *buttonName,
    bool circle,
    QLabel **avatar,
    QLabel **title,
    QLabel **count,
    QPushButton **button)
{
    auto *row = new QWidget(parent);
    row->setObjectName(QLatin1String(rowName));
    row->setMinimumHeight(122);
    row->setAttribute(Qt::WA_StyledBackground, true);
    // The selector names the row itself, so the background does not spread to its child labels and
    // button.
    row->setStyleSheet(QStringLiteral("QWidget#%1{background:%2;}").arg(QLatin1String(rowName), kInfoBackground));
    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(30, 0, 40, 0);
    layout->setSpacing(16);
    *avatar = new QLabel(row);
    (*avatar)->setObjectName(QLatin1String(avatarName));
    (*avatar)->setScaledContents(true);
    if (circle) {
        (*avatar)->setFixedSize(80, 80);
        (*avatar)->setStyleSheet(QStringLiteral("border-radius:40px;"));
    } else {
        (*avatar)->setFixedSize(180, 100);
        (*avatar)->setStyleSheet(QStringLiteral("border-radius:4px;"));
    }
    layout->addWidget(*avatar);
    auto *text = new QWidget(row);
    text->setMinimumWidth(circle ? 492 : 410);
    text->setFixedHeight(122);
    *title = new QLabel(text);
    (*title)->setObjectName(QLatin1String(titleName));
    (*title)->setTextFormat(Qt::PlainText);
    (*title)->setGeometry(0, 20, 441, 31);
    (*title)->setStyleSheet(QStringLiteral("font-size:24px;font-weight:460;color:#000000;background:none;"));
    *count = new QLabel(text);
    (*count)->setObjectName(QLatin1String(countName));
    (*count)->setTextFormat(Qt::PlainText);
    (*count)->setGeometry(0, 77, 181, 16);
    (*count)->setStyleSheet(
        QStringLiteral("font-size:16px;font-weight:400;color:rgba(121, 121, 121, 1);background:none;"));
    layout->addWidget(text);
    layout->addStretch(1);
    *button = new QPushButton(row);
    (*button)->setObjectName(QLatin1String(buttonName));
    (*button)->setMinimumSize(159, 34);
    (*button)->setFixedHeight(34);
    (*button)->setCursor(Qt::PointingHandCursor);
    (*button)->setStyleSheet(kBatchStyle);
    layout->addWidget(*button);
    return row;
}

// switchPage uses the page value as the stack index, so the order of addWidget calls here fixes
// each page's index: keyword, playlist, channel, account.
void SearchTitlesWd::buildForm()
{
    setObjectName(QStringLiteral("SearchTitlesWd"));
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);
    m_stack = new QStackedWidget(this);
    m_stack->setObjectName(QStringLiteral("stack_widget"));
    outer->addWidget(m_stack);

    // Keyword page: the tabs and the plain batch button, and the filter row under them.
    auto *normal = new QWidget(m_stack);
    normal->setObjectName(QStringLiteral("normal_seach_page"));
    auto *normalLayout = new QVBoxLayout(normal);
    normalLayout->setContentsMargins(0, 0, 0, 0);
    normalLayout->setSpacing(0);
    auto *tabsRow = new QWidget(normal);
    tabsRow->setObjectName(QStringLiteral("normal_tabs_wd"));
    tabsRow->setFixedHeight(60);
    tabsRow->setAttribute(Qt::WA_StyledBackground, true);
    tabsRow->setStyleSheet(QStringLiteral("QWidget#normal_tabs_wd{background:%1;}").arg(kInfoBackground));
    auto *tabsLayout = new QHBoxLayout(tabsRow);
    tabsLayout->setContentsMargins(24, 0, 40, 0);
    // Empty here; createKeywordSearchTabs fills it with a new layout and buttons for each site.
    m_tabsWd = new QWidget(tabsRow);
    m_tabsWd->setObjectName(QStringLiteral("tabs_wd"));
    m_tabsWd->setMinimumWidth(500);
    tabsLayout->addWidget(m_tabsWd);
    tabsLayout->addStretch(1);
    m_normalBatchDown = new QPushButton(tabsRow);
    m_normalBatchDown->setObjectName(QStringLiteral("normal_batch_down"));
    m_normalBatchDown->setMinimumSize(137, 34);
    m_normalBatchDown->setFixedHeight(34);
    m_normalBatchDown->setCursor(Qt::PointingHandCursor);
    m_normalBatchDown->setStyleSheet(kBatchStyle);
    tabsLayout->addWidget(m_normalBatchDown);
    normalLayout->addWidget(tabsRow);

    m_videoFilterWd = new QWidget(normal);
    m_videoFilterWd->setObjectName(QStringLiteral("normalVideoFilterWd"));
    m_videoFilterWd->setFixedHeight(50);
    m_videoFilterWd->setAttribute(Qt::WA_StyledBackground, true);
    m_videoFilterWd->setStyleSheet(QStringLiteral("QWidget#normalVideoFilterWd{background:#FFFFFF;}"));
    // The filter "button" is a plain QWidget, not a QPushButton. Its hover and press are handled
    // by eventFilter, installed below.
    m_filterBtn = new QWidget(m_videoFilterWd);
    m_filterBtn->setObjectName(QStringLiteral("filter_btn"));
    m_filterBtn->setGeometry(24, 16, 98, 30);
    m_filterBtn->setMinimumSize(98, 30);
    m_filterBtn->setCursor(Qt::PointingHandCursor);
    m_filterBtn->setAttribute(Qt::WA_StyledBackground, true);
    m_filterBtn->setStyleSheet(QStringLiteral("QWidget#filter_btn{background:%1;border-radius:15px;}")
                                   .arg(QLatin1String("rgba(241, 244, 248, 1)")));
    m_filterBtn->setMouseTracking(true);
    auto *filterLayout = new QHBoxLayout(m_filterBtn);
    filterLayout->setContentsMargins(12, 0, 12, 0);
    filterLayout->setSpacing(6);
    m_filterText = new QLabel(m_filterBtn);
    m_filterText->setObjectName(QStringLiteral("normal_filter_text"));
    m_filterText->setStyleSheet(kFilterTextNormal);
    // The text and icon ignore the mouse, so Enter, Leave and press events arrive at m_filterBtn,
    // which the event filter watches.
    m_filterText->setAttribute(Qt::WA_TransparentForMouseEvents, true);
    filterLayout->addWidget(m_filterText);
    m_filterIcon = new QLabel(m_filterBtn);
    m_filterIcon->setObjectName(QStringLiteral("filterIcon"));
    m_filterIcon->setFixedSize(20, 20);
    m_filterIcon->setScaledContents(true);
    m_filterIcon->setPixmap(QPixmap(QStringLiteral(":/image/filter_n.png")));
    m_filterIcon->setAttribute(Qt::WA_TransparentForMouseEvents, true);
    filterLayout->addWidget(m_filterIcon);
    m_filterBtn->installEventFilter(this);
    normalLayout->addWidget(m_videoFilterWd);
    normalLayout->addStretch(1);
    m_stack->addWidget(normal);

    // Playlist page.
    auto *playlist = new QWidget(m_stack);
    playlist->setObjectName(QStringLiteral("playlist_seach_page"));
    auto *playlistLayout = new QVBoxLayout(playlist);
    playlistLayout->setContentsMargins(0, 0, 0, 0);
    playlistLayout->setSpacing(0);
    playlistLayout->addWidget(buildInfoRow(playlist,
        "playlist_info_wd",
        "playlist_avatar",
        "playlist_title_text",
        "playlist_video_cnt",
        "playlist_batch_down",
        false,
        &m_playlistAvatar,
        &m_playlistTitle,
        &m_playlistCount,
        &m_playlistBatchDown));
    m_stack->addWidget(playlist);

    // Channel page.
    auto *channel = new QWidget(m_stack);
    channel->setObjectName(QStringLiteral("channel_seach_page"));
    auto *channelLayout = new QVBoxLayout(channel);
    channelLayout->setContentsMargins(0, 0, 0, 0);
    channelLayout->setSpacing(0);
    QWidget *channelRow = buildInfoRow(channel,
        "channel_info_wd",
        "channel_avatar",
        "channel_title_text",
        "channel_video_cnt",
        "channel_batch_down",
        true,
        &m_channelAvatar,
        &m_channelTitle,
        &m_channelCount,
        &m_channelBatchDown);
    channelRow->setFixedHeight(122);
    channelLayout->addWidget(channelRow);
    auto *channelTabs = new QWidget(channel);
    channelTabs->setObjectName(QStringLiteral("channelTabWd"));
    channelTabs->setMinimumHeight(46);
    channelTabs->setAttribute(Qt::WA_StyledBackground, true);
    channelTabs->setStyleSheet(QStringLiteral("QWidget#channelTabWd{background:#FFFFFF;}"));
    // The channel tabs have no layout and fixed English texts, placed at hand-set x positions.
    // switchChannelTabIndex finds them by these object names.
    tabButton(channelTabs, "channel_video_btn", "yt_channel_videos", QStringLiteral("Videos"))
        ->setGeometry(30, 16, 75, 30);
    tabButton(channelTabs, "channel_short_btn", "yt_channel_shorts", QStringLiteral("Shorts"))
        ->setGeometry(121, 16, 60, 30);
    tabButton(channelTabs, "channel_live_btn", "yt_channel_streams", QStringLiteral("Live"))
        ->setGeometry(197, 16, 43, 30);
    channelLayout->addWidget(channelTabs);
    m_stack->addWidget(channel);

    // Account page.
    auto *account = new QWidget(m_stack);
    account->setObjectName(QStringLiteral("account_search_page"));
    auto *accountLayout = new QVBoxLayout(account);
    accountLayout->setContentsMargins(0, 0, 0, 0);
    accountLayout->setSpacing(0);
    QWidget *accountRow = buildInfoRow(account,
        "account_info_wd",
        "account_avatar",
        "account_title_text",
        "account_video_cnt",
        "account_batch_down",
        true,
        &m_accountAvatar,
        &m_accountTitle,
        &m_accountCount,
        &m_accountBatchDown);
    accountRow->setFixedHeight(122);
    accountLayout->addWidget(accountRow);
    auto *accountTabs = new QWidget(account);
    accountTabs->setObjectName(QStringLiteral("accountTabWd"));
    accountTabs->setMinimumHeight(46);
    accountTabs->setAttribute(Qt::WA_StyledBackground, true);
    // Only the account tab strip gets kAccountTabStyle appended.
    accountTabs->setStyleSheet(QStringLiteral("QWidget#accountTabWd{background:#FFFFFF;}") + kAccountTabStyle);
    auto *accountTabsLayout = new QHBoxLayout(accountTabs);
    accountTabsLayout->setContentsMargins(30, 16, 0, 0);
    accountTabsLayout->setSpacing(16);
    QPushButton *videos =
        tabButton(accountTabs, "account_videos_btn", "tiktok_account_videos", QStringLiteral("Videos"));
    videos->setMinimumSize(64, 30);
    QPushButton *liked = tabButton(accountTabs, "account_liked_btn", "tiktok_account_liked", QStringLiteral("Liked"));
    liked->setFixedSize(60, 30);
    QPushButton *favorites =
        tabButton(accountTabs, "account_favorites_btn", "tiktok_account_favorites", QStringLiteral("Favorites"));
    favorites->setMinimumSize(80, 30);
    favorites->setFixedHeight(30);
    accountTabsLayout->addWidget(videos);
    accountTabsLayout->addWidget(liked);
    accountTabsLayout->addWidget(favorites);
    accountTabsLayout->addStretch(1);
    accountLayout->addWidget(accountTabs);
    m_stack->addWidget(account);

    // The playlist and channel avatars start empty, while the account avatar gets the round
    // placeholder at once.
    setDefaultPixmap();
    m_accountAvatar->setPixmap(circlePixmap(QPixmap(QStringLiteral(":/image/channel_background.png"))));
}

void SearchTitlesWd::retranslate()
{
    m_normalBatchDown->setText(tr("Bulk Download"));
    m_filterText->setText(tr("Filters"));
    // The filter button is placed by hand, not by a layout: it grows to hold a longer translation.
    m_filterText->ensurePolished();
    m_filterBtn->layout()->invalidate();
    // The height is kept and the width is at least 98. For example, a translation needing 130 px
    // widens the button to 130.
    m_filterBtn->resize(qMax(98, m_filterBtn->layout()->sizeHint().width()), m_filterBtn->height());
    m_playlistBatchDown->setText(tr("Download Playlist"));
    m_channelBatchDown->setText(tr("Download Channel"));
    m_accountBatchDown->setText(tr("Download Account"));
}

// ---- Keyword tabs ----------------------------------------------------------------------------------------------

void SearchTitlesWd::deleteAllWdByLayout(QWidget *widget)
{
    // Does nothing for a null widget or a widget with no layout. Otherwise it takes items until
    // the layout is empty and deletes each item's widget (null for the stretch) and the item. It
    // then deletes the layout, since a QWidget takes a new layout only once the old one is gone.
    QLayout *layout = widget ? widget->layout() : nullptr;
    if (!layout) {
        return;
    }
    while (QLayoutItem *item = layout->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    delete layout;
}

void SearchTitlesWd::createKeywordSearchTabs(int searchSiteType)
{
    // The old group is parented to m_tabsWd and is removed with deleteLater. Its buttons are
    // deleted right away by deleteAllWdByLayout below.
    if (m_searchTypeGroup) {
        m_searchTypeGroup->deleteLater();
    }
    m_searchTypeGroup = new QButtonGroup(m_tabsWd);
    m_searchTypeGroup->setExclusive(true);
    connect(m_searchTypeGroup,
        QOverload<QAbstractButton *>::of(&QButtonGroup::buttonPressed),
        this,
        &SearchTitlesWd::onSearchTypeClicked);

    QString checkedKey;
    // Fills checkedKey through its second argument. Each tab gives its search type as first and
    // its label as second.
    const SouceInfo::TabList tabs = SouceInfo::instance()->getKeywordSearchMap(searchSiteType, checkedKey);
    deleteAllWdByLayout(m_tabsWd);
    auto *layout = new QHBoxLayout(m_tabsWd);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(16);
    for (const auto &tab : tabs) {
        auto *button = new QPushButton(tab.second, m_tabsWd);
        button->setCursor(Qt::PointingHandCursor);
        button->setCheckable(true);
        button->setFocusPolicy(Qt::NoFocus);
        // The site and search type ride on the button as properties, read back by
        // onSearchTypeClicked and onSearchTypeChange.
        button->setProperty("key", QStringLiteral("tabs"));
        button->setProperty("searchSiteType", searchSiteType);
        button->setProperty("searchType", tab.first);
        button->setMinimumSize(76, 30);
        // Only the tab whose search type equals the key returned above starts checked. If none
        // matches, no tab is checked.
        button->setChecked(tab.first == checkedKey);
        button->setVisible(true);
        m_searchTypeGroup->addButton(button);
        layout->addWidget(button);
    }
    // The stretch keeps the tabs packed to the left.
    layout->addStretch(1);
}

void SearchTitlesWd::showTabs(bool show)
{
    // Before the first createKeywordSearchTabs there are no tabs to show or hide.
    if (!m_searchTypeGroup) {
        return;
    }
    for (QAbstractButton *button : m_searchTypeGroup->buttons()) {
        button->setVisible(show);
    }
}

void SearchTitlesWd::onSearchTypeClicked(QAbstractButton *button)
{
    const int searchSiteType = button->property("searchSiteType").toInt();
    const QString searchType = button->property("searchType").toString();
    // The filter row shows only when the site type is 1 and the tab is "Videos". Any other press
    // hides it, which brings the keyword header back to 60 px.
    showVideoFilter(searchSiteType == 1 && searchType == QLatin1String("Videos"));
    // Sent through Search, so other listeners switch too, and onSearchTypeChange (connected in the
    // constructor) re-checks the matching tab here.
    emit Search::Instance()->sChangeSearchType(searchSiteType, searchType);
}

void SearchTitlesWd::onSearchTypeChange(int searchSiteType, QString searchType)
{
    if (!m_searchTypeGroup) {
        return;
    }
    // Tabs are matched by both site type and search type. A pair with no matching tab leaves the
    // checked tab as it was.
    for (QAbstractButton *button : m_searchTypeGroup->buttons()) {
        if (button->property("searchSiteType").toInt() == searchSiteType
            && button->property("searchType").toString() == searchType) {
            button->setChecked(true);
        }
    }
}

// ---- Pages and heights -----------------------------------------------------------------------------------------

void SearchTitlesWd::switchPage(SEACH_PAGE_TYPE page)
{
    // switchPage stores the page first because resizeHeight reads m_pageType.
    m_pageType = page;
    m_stack->setCurrentIndex(int(page));
    resizeHeight();
}

void SearchTitlesWd::showVideoFilter(bool show)
{
    // The flag is kept apart from the widget's state because resizeHeight reads the flag, not
    // visibility.
    m_showVideoFilter = show;
    m_videoFilterWd->setVisible(show);
    resizeHeight();
}

bool SearchTitlesWd::isShowVideoFilter() const
{
    // isHidden reports the row's own flag, so the answer holds even while the keyword page is not
    // current.
    return !m_videoFilterWd->isHidden();
}

void SearchTitlesWd::resizeHeight()
{
    // The keyword page is 60 px of tabs, or 120 px with the filter row. Playlist is its 122 px
    // info row. Channel and account are 168 px: a 122 px info row plus the tab strip.
    switch (m_pageType) {
    case NORMAL_SEACH_PAGE:
        setFixedHeight(m_showVideoFilter ? 120 : 60);
        break;
    case PLAYLIST_SEACH_PAGE:
        setFixedHeight(122);
        break;
    case CHANNEL_SEACH_PAGE:
    case ACCOUNT_SEACH_PAGE:
        setFixedHeight(168);
        break;
    }
}

void SearchTitlesWd::setBatchDownBtnEnable(SEACH_PAGE_TYPE page, bool enable)
{
    // Only the button of the named page changes; the other pages' buttons keep their state.
    switch (page) {
    case NORMAL_SEACH_PAGE:
        m_normalBatchDown->setEnabled(enable);
        break;
    case PLAYLIST_SEACH_PAGE:
        m_playlistBatchDown->setEnabled(enable);
        break;
    case CHANNEL_SEACH_PAGE:
        m_channelBatchDown->setEnabled(enable);
        break;
    case ACCOUNT_SEACH_PAGE:
        m_accountBatchDown->setEnabled(enable);
        break;
    }
}

// ---- Panels ----------------------------------------------------------------------------------------------------

void SearchTitlesWd::setPlaylistBtnText(const QString &text)
{
    m_playlistBatchDown->setText(text);
}

void SearchTitlesWd::setDefaultPixmap()
{
    m_playlistAvatar->setPixmap(QPixmap());
    m_channelAvatar->setPixmap(QPixmap());
}

QString SearchTitlesWd::countText(const QString &count) const
{
    // For example, "12" gives "12  videos" in English, with the two spaces kept from the
    // translatable text.
    return count + tr("  videos");
}

void SearchTitlesWd::updatePlaylistInfo(
    bool isPlaylist, const QString &title, const QString &thumbnailUrl, const QString &count)
{
    // isPlaylist fills the playlist panel; false fills the channel panel, whose avatar is round.
    QLabel *avatar = isPlaylist ? m_playlistAvatar : m_channelAvatar;
    QLabel *titleLabel = isPlaylist ? m_playlistTitle : m_channelTitle;
    QLabel *countLabel = isPlaylist ? m_playlistCount : m_channelCount;
    if (isPlaylist) {
        // A placeholder is shown first and is replaced only if the requested thumbnail arrives
        // with the matching id.
        avatar->setPixmap(QPixmap(QStringLiteral(":/image/downloading_picture.png")));
    } else {
        avatar->setPixmap(circlePixmap(QPixmap(QStringLiteral(":/image/channel_background.png"))));
    }
    // The title is elided in the middle to fit 390 px of the label's font, and the tool tip
    // carries the whole title.
    titleLabel->setText(format_middle_elide_text(title, titleLabel->font(), 390));
    titleLabel->setToolTip(format_tooltip_text(title));
    countLabel->setText(countText(count));
    // A later header with a count shows the label again.
    countLabel->setVisible(!count.isEmpty());
    if (!thumbnailUrl.isEmpty()) {
        // The id is stored so that onUpdateImage can tell this panel's picture from other
        // downloads. With no URL nothing is requested and the stored id is kept.
        const int id = Search::Instance()->downloadThumbnail(thumbnailUrl);
        (isPlaylist ? m_playlistImageId : m_channelImageId) = id;
    }
}

void SearchTitlesWd::updateAccountInfo(const QString &title, const QString &thumbnailUrl, const QString &count)
{
    m_accountAvatar->setPixmap(circlePixmap(QPixmap(QStringLiteral(":/image/channel_background.png"))));
    m_accountTitle->setText(format_middle_elide_text(title, m_accountTitle->font(), 390));
    m_accountTitle->setToolTip(format_tooltip_text(title));
    m_accountCount->setText(countText(count));
    if (!thumbnailUrl.isEmpty()) {
        // The account panel always gets the round placeholder first, then its downloaded picture
        // if a URL was given.
        m_accountImageId = Search::Instance()->downloadThumbnail(thumbnailUrl);
    }
}

void SearchTitlesWd::onUpdateImage(int callbackId, const QImage &img)
{
    // Ids below zero and null images are dropped first, so a stored id that is still negative can
    // never match.
    if (callbackId < 0 || img.isNull()) {
        return;
    }
    if (callbackId == m_playlistImageId) {
        // The image is scaled to 100 px high and centred on a 180x100 grey canvas. For example,
        // 320x180 becomes 178x100 at x = 1, and 640x480 becomes 133x100 at x = 23. An image wider
        // than 180 after scaling gets a negative x, which trims both sides equally.
        const QImage scaled = img.scaledToHeight(100, Qt::SmoothTransformation);
        QPixmap canvas(180, 100);
        canvas.fill(QColor(245, 246, 247));
        QPainter painter(&canvas);
        painter.drawImage((180 - scaled.width()) / 2, 0, scaled);
        painter.end();
        m_playlistAvatar->setPixmap(canvas);
    } else if (callbackId == m_channelImageId) {
        // The channel and account pictures are made round at the image's own size, and the label
        // scales them to its fixed 80x80.
        m_channelAvatar->setPixmap(circlePixmap(QPixmap::fromImage(img)));
    } else if (callbackId == m_accountImageId) {
        m_accountAvatar->setPixmap(circlePixmap(QPixmap::fromImage(img)));
    }
}

void SearchTitlesWd::switchChannelTabIndex(int index)
{
    const char *names[] = {"channel_video_btn", "channel_short_btn", "channel_live_btn"};
    // Indexes 0 to 2 map to the Videos, Shorts and Live tabs; any other index is ignored.
    // setChecked does not emit buttonPressed, so no new tab URL is sent.
    if (index >= 0 && index < 3) {
        findChild<QPushButton *>(QLatin1String(names[index]))->setChecked(true);
    }
}

void SearchTitlesWd::switchAccountTabIndex(int index)
{
    const char *names[] = {"account_videos_btn", "account_liked_btn", "account_favorites_btn"};
    // Indexes 0 to 2 map to Videos, Liked and Favorites; any other index is ignored, and no signal
    // is sent.
    if (index >= 0 && index < 3) {
        findChild<QPushButton *>(QLatin1String(names[index]))->setChecked(true);
    }
}

// ---- Channel and account tabs ----------------------------------------------------------------------------------

QString SearchTitlesWd::channelTabUrl(const QString &key) const
{
    QString path;
    QString query;
    splitQuery(withoutSearchMarkers(m_searchUrl), &path, &query);
    // The last path segment is dropped if it is a tab name. For example, "host/@name/shorts?x=1"
    // gives path "host/@name/". The trailing slash is then removed, the key's segment is added
    // ("/videos" gives "host/@name/videos") and "?x=1" is put back.
    const int slash = path.lastIndexOf(QLatin1Char('/'));
    const QString last = path.mid(slash + 1);
    if (last == QLatin1String("videos") || last == QLatin1String("shorts") || last == QLatin1String("streams")) {
        path.truncate(slash + 1);
    }
    dropTrailingSlash(path);
    if (key == QLatin1String("yt_channel_videos")) {
        path += QStringLiteral("/videos");
    } else if (key == QLatin1String("yt_channel_shorts")) {
        path += QStringLiteral("/shorts");
    } else {
        // Any key other than videos or shorts gives the streams tab.
        path += QStringLiteral("/streams");
    }
    // The tab goes onto the path; a query the channel URL had stays behind it.
    return path + query;
}

QString SearchTitlesWd::accountTabUrl(const QString &key) const
{
    QString path;
    QString query;
    splitQuery(withoutSearchMarkers(m_searchUrl), &path, &query);
    // Whole tab segments only: a user name or another segment that merely starts with "like" stays.
    static const QRegularExpression tabSegment(QStringLiteral("/(videos|like|liked|likes|favorites)(?=/|$)"));
    // Every whole tab segment in the path is removed. For example, "host/@u/liked?lang=en" gives
    // path "host/@u", then "/like" is added and the query put back: "host/@u/like?lang=en".
    path.remove(tabSegment);
    dropTrailingSlash(path);
    // Favorites is the fallback for any key other than videos or liked.
    QString part = QStringLiteral("/favorites");
    if (key == QLatin1String("tiktok_account_videos")) {
        part = QStringLiteral("/videos");
    } else if (key == QLatin1String("tiktok_account_liked")) {
        part = QStringLiteral("/like");
    }
    // The tab goes onto the path, before any query ("?lang=..." included).
    return modifyUrl(path, part) + query;
}

void SearchTitlesWd::onChannelSearchTypeClicked(QAbstractButton *button)
{
    const QString key = button->property("key").toString();
    // The key and the built URL go out together, and the receiver decides whether to run the new
    // search.
    emit sChannelSearchTypeChange(key, channelTabUrl(key));
}

void SearchTitlesWd::onAccountSearchTypeClicked(QAbstractButton *button)
{
    // 100 ms after the press, the pressed button is checked again. The QPointer skips this if the
    // button has been deleted in the meantime.
    QPointer<QAbstractButton> pressed(button);
    QTimer::singleShot(100, this, [pressed] {
        if (pressed) {
            pressed->setChecked(true);
        }
    });
    const QString key = button->property("key").toString();
    // Account tabs emit the same signal as channel tabs, with the account tab URL.
    emit sChannelSearchTypeChange(key, accountTabUrl(key));
}

// ---- Events ----------------------------------------------------------------------------------------------------

bool SearchTitlesWd::eventFilter(QObject *watched, QEvent *event)
{
    // Only events on m_filterBtn are looked at. Hover turns the text blue, shows the icon named
    // with EditionSettings::productKey() and emits sShowFilterWd, so the filter list opens on
    // hover as well as on press. Leave restores the resting look and emits sFilterLeave. Every
    // event is still passed on and never swallowed.
    if (watched == m_filterBtn) {
        switch (event->type()) {
        case QEvent::Enter:
            m_filterText->setStyleSheet(QStringLiteral("font-size: 14px;font-weight: 400;color: %1;")
                                            .arg(QLatin1String("rgba(28, 141, 252, 1)")));
            m_filterIcon->setPixmap(
                QPixmap(QStringLiteral(":/image/filter_h_%1.png").arg(EditionSettings::productKey())));
            emit sShowFilterWd();
            break;
        case QEvent::MouseButtonPress:
            emit sShowFilterWd();
            break;
        case QEvent::Leave:
            m_filterIcon->setPixmap(QPixmap(QStringLiteral(":/image/filter_n.png")));
            m_filterText->setStyleSheet(kFilterTextNormal);
            emit sFilterLeave();
            break;
        default:
            break;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void SearchTitlesWd::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
}

void SearchTitlesWd::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        // retranslate runs first so the width updates below work on the new texts. Each batch
        // button's text goes to reset_widget_width together with 125 or 159 and 8.
        retranslate();
        reset_widget_width(m_normalBatchDown->text(), 125, m_normalBatchDown, 8);
        reset_widget_width(m_channelBatchDown->text(), 159, m_channelBatchDown, 8);
        reset_widget_width(m_playlistBatchDown->text(), 159, m_playlistBatchDown, 8);
    }
    // The base handler still gets every change event after the language work.
    QWidget::changeEvent(event);
}
