/*
 * Builds the home page as a column at most 800 wide inside a vertical scroll area. The column
 * holds the search box with its search-type buttons, the advert slots, a network-error panel and a
 * block with an embedded web page. Typing asks the Brelvox engine for suggestions or history,
 * whose replies fill a floating list under the box; Return, the search button or a picked row emit
 * searchKeywordOrUrl. Adverts come from the URL table's homePageAd object, whose pictures are
 * downloaded, cached and retried with growing delays, and from the Ad feed's Home item, which is
 * drawn only while the table's adverts are off. The web block's height follows the content size
 * reported through CefBridge, with a fallback height after kContentSizeWaitMs.
 */
#include "mainwindow/MusicHomePage.h"

#include "account/User.h"
#include "common/ServiceUrl.h"
#include "common/SystemHelpers.h"
#include "config/AppUrl.h"
#include "config/EditionSettings.h"
#include "config/SouceInfo.h"
#include "config/StoragePath.h"
#include "data/Config.h"
#include "engine/Brelvox.h"
#include "engine/Search.h"
#include "mainwindow/MainWindowLog.h"
#include "mainwindow/MusicHomeSitesBlockWd.h"
#include "mainwindow/PageMessageDispatcher.h"
#include "qcef/QCefSetting.h"
#include "search/SearchMusicHistoryList.h"
#include "services/Ad.h"
#include "services/GAnalytics.h"
#include "web/CefBridge.h"
#include "web/CefViewWidget.h"
#include "widgets/Button.h"
#include "widgets/FocusLineEdit.h"
#include "widgets/NetworkError.h"
#include "widgets/Pages.h"
#include "widgets/StdLabel.h"
#include "widgets/StdWidget.h"

#include <QApplication>
#include <QButtonGroup>
#include <QFile>
#include <QGraphicsDropShadowEffect>
#include <QHBoxLayout>
#include <QImage>
#include <QJsonArray>
#include <QLabel>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPixmap>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSpacerItem>
#include <QTimer>
#include <QVBoxLayout>

namespace
{
// Dynamic property names that placeBanner sets on the two small banners and that their click
// handlers in connectSignals read.
const char kAdUrlProperty[] = "adUrl";
const char kAdClickEventProperty[] = "adClickEvent";

// Sends an analytics event that carries only a name.
void sendEvent(const QString &name)
{
    GAnalytics::instance()->sendEvent(name);
}
} // namespace

// The order matters: buildForm creates every widget the later steps touch, setSiteType needs
// m_buttonsWd, and connectSignals needs m_suggestionList.
MusicHomePage::MusicHomePage(QWidget *parent)
    : QFrame(parent)
{
    // 1. Form; site type 1.
    buildForm();
    m_siteType = 1;

    // 2. Hidden parts and styles.
    m_networkWd->hide();
    // The picture strip stays hidden until placeBanner or onAdInfoUpdate fills it.
    m_adWd->hide();
    m_sitesHeader->hide();
    m_howText->setStyleSheet(
        QStringLiteral("border: 0; font-size: 14px;font-weight:460; color: %1;").arg(QStringLiteral("#797979")));
    // The rule is appended to the existing sheet, so earlier rules on m_searchWd are kept; the
    // wide right padding keeps typed text clear of the clear and search buttons that sit inside
    // the edit from x 590.
    m_searchWd->setStyleSheet(m_searchWd->styleSheet()
        + QStringLiteral("QLineEdit#homeSearchEdit { background: #FFFFFF; border: 2px solid %1; box-shadow: 0px 6px "
                         "10px 0px #1C8DFC; border-radius: 24px; font-size: 14px;  padding: 0 82px 0 22px; color:%2}")
              .arg(QStringLiteral("rgba(28, 141, 252, 1)"), QStringLiteral("#9C9C9C")));

    // 3. Window hints, and the page takes the keyboard focus.
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint | Qt::WindowMinimizeButtonHint);
    setAttribute(Qt::WA_TranslucentBackground);
    setFocusPolicy(Qt::StrongFocus);
    setFocus();

    // 4. The edition's search icon.
    m_searchBtn->setIcon(QIcon(QStringLiteral(":/image/home_search@2x_%1.png").arg(EditionSettings::productKey())));
    m_searchBtn->setIconSize(QSize(24, 24));

    // 5. The search box is given the focus once and loses it again, so its style settles before it is first seen.
    m_initialFocusTimer = new QTimer(this);
    m_initialFocusTimer->setSingleShot(true);
    connect(m_initialFocusTimer, &QTimer::timeout, this, [this] {
        m_searchEdit->setFocus();
        m_searchEdit->clearFocus();
    });
    m_initialFocusTimer->start(100);

    // 6.
    setSiteType(1);

    // 7. The advert text link.
    m_bannerLab->setOpenExternalLinks(true);
    m_bannerLab->hide();
    // The label opens the link itself through setOpenExternalLinks; this handler only counts the
    // click.
    connect(m_bannerLab, &StdLabel::sClicked, this, [] { sendEvent(QStringLiteral("ad_click_home_anchor")); });

    // 8. and 9.
    m_suggestionList = new SearchMusicHistoryList(this);
    m_suggestionList->setObjectName(QStringLiteral("homeSuggestionList"));
    // NoFocus keeps a click on the list from taking the focus from the edit, and showAssociate
    // needs the edit to have the focus.
    m_suggestionList->setFocusPolicy(Qt::NoFocus);
    m_suggestionList->hide();
    // Runs after m_suggestionList exists, because connectSignals connects to it.
    connectSignals();

    // 10.
    auto *shadow = new QGraphicsDropShadowEffect(m_searchEdit);
    shadow->setBlurRadius(16);
    shadow->setColor(QColor(0, 0, 0, 20));
    shadow->setOffset(2, 4);
    m_searchEdit->setGraphicsEffect(shadow);

    // 11.
    hideNetworkError();
    connect(m_sitesBlockWd, &MusicHomeSitesBlockWd::sShowNetworkError, this, &MusicHomePage::showNetworkError);
    connect(m_sitesBlockWd, &MusicHomeSitesBlockWd::sHideNetworkError, this, &MusicHomePage::hideNetworkError);

    // 12. Style sheets set before the page had its final parent are applied again.
    QTimer::singleShot(300, this, [this] { setStyleSheet(styleSheet()); });

    // 13. The quick-start tip shows on the first two starts only.
    Config *config = Config::Instance();
    const int shown = config->getFirstShowHomeHowtoDownloadTooltip();
    // On the first start the stored value is 0 and on the second it is 1; both show the tip and
    // write back 1 and 2. From 2 on the tip is hidden and the value is no longer written.
    if (shown > 1) {
        m_tipWd->hide();
    } else {
        config->setFirstShowHomeHowtoDownloadTooltip(shown + 1);
    }

    // 14. The home web page and the banners of the URL table.
    if (CefBridge *bridge = CefBridge::Instance()) {
        connect(bridge, &CefBridge::sContentsSizeChanged, this, &MusicHomePage::onContentsSizeChanged);
        connect(bridge, &CefBridge::sPageScrolled, this, &MusicHomePage::onPageScrolled);
    }
    m_sitesBlockWd->hide();
    createWebView();
    // parseAds creates the network manager on its first call and starts any banner picture
    // downloads that are missing.
    parseAds();

    // All texts are set last, once every labelled widget exists.
    retranslate();
}

MusicHomePage::~MusicHomePage() = default;

// Builds only the widget tree; signals, part styles and content are added later by the
// constructor.
void MusicHomePage::buildForm()
{
    setObjectName(QStringLiteral("MusicHomePage"));
    // The whole page is white: the scroll area, its contents and every part without a style of its own.
    setStyleSheet(QStringLiteral("background-color: #FFFFFF;"));
    auto *pageLayout = new QHBoxLayout(this);
    pageLayout->setObjectName(QStringLiteral("horizontalLayout_2"));
    pageLayout->setSpacing(0);
    pageLayout->setContentsMargins(0, 0, 0, 0);

    m_scrollArea = new QScrollArea(this);
    m_scrollArea->setObjectName(QStringLiteral("scrollArea"));
    m_scrollArea->setFrameShape(QFrame::NoFrame);
    // Resizable, so the contents widget stretches to the viewport width and the column can be
    // centred.
    m_scrollArea->setWidgetResizable(true);
    // The column is at most 800 wide and the page scrolls only vertically.
    m_scrollArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_scrollArea->setStyleSheet(
        QStringLiteral("QScrollBar:vertical{\n    width:13px;\n    margin:0px,0px,0px,0px;\n}"));
    pageLayout->addWidget(m_scrollArea);

    // Created without a parent; setWidget below reparents it into the scroll area.
    auto *contents = new QWidget;
    contents->setObjectName(QStringLiteral("scrollAreaWidgetContents"));
    auto *contentsLayout = new QHBoxLayout(contents);
    contentsLayout->setContentsMargins(0, 0, 0, 0);
    m_column = new QWidget(contents);
    m_column->setObjectName(QStringLiteral("widget"));
    m_column->setMaximumWidth(800);
    // With stretch factors 0, 1 and 0 the column takes the width up to its 800 maximum, and the
    // side stretches take the rest and centre it.
    contentsLayout->addStretch(0);
    contentsLayout->addWidget(m_column, 1);
    contentsLayout->addStretch(0);
    m_scrollArea->setWidget(contents);

    auto *column = new QVBoxLayout(m_column);
    column->setObjectName(QStringLiteral("verticalLayout"));
    column->setSpacing(6);
    column->setContentsMargins(0, 45, 0, 0);

    // The column, from the top: the search block, the adverts, the network-error panel and the popular sites.
    buildSearchBlock(column);
    buildAdverts(column);
    m_networkWd = new NetworkError(m_column);
    m_networkWd->setObjectName(QStringLiteral("homeNetworkWd"));
    m_networkWd->setMinimumHeight(300);
    column->addWidget(m_networkWd);
    buildSitesBlock(column);
    // Built last, so it is created after the blocks and drawn over them; it belongs to the column
    // but is not in the column's layout.
    buildQuickStartTip();
}

// m_buttonsWd is left empty here; setSiteType later gives it a layout and buttons.
void MusicHomePage::buildSearchBlock(QVBoxLayout *column)
{
    m_inputWd = new QWidget(m_column);
    m_inputWd->setObjectName(QStringLiteral("homeInputWd"));
    m_inputWd->setMinimumHeight(180);
    auto *input = new QVBoxLayout(m_inputWd);
    input->setSpacing(0);
    input->setContentsMargins(0, 0, 0, 0);

    input->addWidget(buildHowToDownloadRow());
    input->addSpacerItem(new QSpacerItem(20, 34, QSizePolicy::Minimum, QSizePolicy::Fixed));

    m_buttonsWd = new QWidget(m_inputWd);
    m_buttonsWd->setObjectName(QStringLiteral("widget_8"));
    m_buttonsWd->setMinimumHeight(30);
    input->addWidget(m_buttonsWd);
    input->addSpacerItem(new QSpacerItem(20, 18, QSizePolicy::Minimum, QSizePolicy::Fixed));

    buildSearchRow();
    input->addWidget(m_searchWd);
    column->addWidget(m_inputWd);
}

// Returns the row for the caller to add; the link sits between two equal stretches, and its clicks
// arrive through StdWidget::sClicked.
QWidget *MusicHomePage::buildHowToDownloadRow()
{
    auto *howRowWd = new QWidget(m_inputWd);
    howRowWd->setObjectName(QStringLiteral("widget_3"));
    auto *howRow = new QHBoxLayout(howRowWd);
    howRow->setContentsMargins(0, 0, 0, 0);
    howRow->addStretch(1);
    m_howToDownloadBtn = new StdWidget(howRowWd);
    m_howToDownloadBtn->setObjectName(QStringLiteral("homeHowToDownloadBtn"));
    m_howToDownloadBtn->setCursor(Qt::PointingHandCursor);
    auto *howLayout = new QHBoxLayout(m_howToDownloadBtn);
    howLayout->setContentsMargins(0, 0, 0, 0);
    m_howIcon = new QLabel(m_howToDownloadBtn);
    m_howIcon->setObjectName(QStringLiteral("label_how_icon"));
    m_howIcon->setFixedSize(16, 16);
    m_howIcon->setScaledContents(true);
    m_howIcon->setPixmap(QPixmap(QStringLiteral(":/image/home_howtodownload_logo.png")));
    howLayout->addWidget(m_howIcon);
    m_howText = new QLabel(m_howToDownloadBtn);
    m_howText->setObjectName(QStringLiteral("label_how_text"));
    howLayout->addWidget(m_howText);
    howRow->addWidget(m_howToDownloadBtn);
    howRow->addStretch(1);
    return howRowWd;
}

// Both buttons are children of the edit, not of the row layout, so they sit at fixed places inside
// it: in the 660x48 edit the 24-pixel search button spans 624 to 648 and is centred vertically (12
// + 24 + 12), and the clear button sits just to its left.
void MusicHomePage::buildSearchRow()
{
    m_searchWd = new QWidget(m_inputWd);
    m_searchWd->setObjectName(QStringLiteral("widget_2"));
    m_searchWd->setMinimumHeight(60);
    auto *searchRow = new QHBoxLayout(m_searchWd);
    searchRow->setContentsMargins(0, 0, 0, 0);
    m_searchEdit = new FocusLineEdit(m_searchWd);
    m_searchEdit->setObjectName(QStringLiteral("homeSearchEdit"));
    m_searchEdit->setFixedSize(660, 48);
    searchRow->addStretch(1);
    searchRow->addWidget(m_searchEdit);
    searchRow->addStretch(1);
    m_searchBtn = new Button(m_searchEdit);
    m_searchBtn->setObjectName(QStringLiteral("homeSearchBtn"));
    m_searchBtn->setGeometry(624, 12, 24, 24);
    m_searchBtn->setCursor(Qt::PointingHandCursor);
    m_searchBtn->setStyleSheet(QStringLiteral("border: 0;\npadding: 0;"));
    m_searchClearBtn = new Button(m_searchEdit);
    m_searchClearBtn->setObjectName(QStringLiteral("homeSearchClearBtn"));
    m_searchClearBtn->setGeometry(590, 12, 28, 28);
    m_searchClearBtn->setCursor(Qt::PointingHandCursor);
    m_searchClearBtn->setStyleSheet(QStringLiteral("border: 0;\npadding: 0;"));
    m_searchClearBtn->setIcon(QIcon(QStringLiteral(":/image/std_input_x.png")));
    m_searchClearBtn->setIconSize(QSize(32, 32));
    // Stays hidden until the box holds non-blank text; see onSearchEditTextChange.
    m_searchClearBtn->hide();
}

// The advert text link, the advert picture strip and a gap.
void MusicHomePage::buildAdverts(QVBoxLayout *column)
{
    m_bannerLab = new StdLabel(m_column);
    m_bannerLab->setObjectName(QStringLiteral("bannerLab"));
    m_bannerLab->setMinimumHeight(20);
    m_bannerLab->setAlignment(Qt::AlignCenter);
    m_bannerLab->setTextFormat(Qt::RichText);
    column->addWidget(m_bannerLab);

    m_adWd = new QWidget(m_column);
    m_adWd->setObjectName(QStringLiteral("homeAdWd"));
    m_adWd->setFixedHeight(180);
    m_adPic = new StdLabel(m_adWd);
    m_adPic->setObjectName(QStringLiteral("homeAdPic"));
    // These are starting places only; placeBanner and onAdInfoUpdate set the real geometry.
    m_adPic->setGeometry(40, 30, 361, 111);
    m_adPic2 = new StdLabel(m_adWd);
    m_adPic2->setObjectName(QStringLiteral("homeAdPic_2"));
    m_adPic2->setGeometry(430, 10, 71, 21);
    m_adPic3 = new StdLabel(m_adWd);
    m_adPic3->setObjectName(QStringLiteral("homeAdPic_3"));
    m_adPic3->setGeometry(520, 10, 71, 21);
    // Scaled contents make each pixmap fill the geometry of its label.
    for (StdLabel *picture : {m_adPic, m_adPic2, m_adPic3}) {
        picture->setScaledContents(true);
    }
    column->addWidget(m_adWd);

    auto *gap = new QWidget(m_column);
    gap->setObjectName(QStringLiteral("widget_7"));
    gap->setFixedHeight(11);
    column->addWidget(gap);
}

// The popular-sites header and block, and the home web page below them.
void MusicHomePage::buildSitesBlock(QVBoxLayout *column)
{
    // The minimum height starts at 160; after that applyContentSize drives it.
    m_blockWd = new QWidget(m_column);
    m_blockWd->setObjectName(QStringLiteral("homeBlockWd"));
    m_blockWd->setMinimumHeight(160);
    auto *block = new QVBoxLayout(m_blockWd);
    block->setObjectName(QStringLiteral("verticalLayout_3"));
    block->setSpacing(6);
    block->setContentsMargins(6, 3, 0, 0);
    m_sitesHeader = new QWidget(m_blockWd);
    m_sitesHeader->setObjectName(QStringLiteral("widget_4"));
    m_sitesHeader->setMaximumHeight(52);
    auto *header = new QHBoxLayout(m_sitesHeader);
    const QString headerStyle = QStringLiteral("font-size: 16px;\nfont-weight:600;\ncolor: #333333;");
    m_popularSitesTitle = new QLabel(m_sitesHeader);
    m_popularSitesTitle->setObjectName(QStringLiteral("popularSitesLabel_1"));
    m_popularSitesTitle->setStyleSheet(headerStyle);
    header->addWidget(m_popularSitesTitle);
    header->addStretch(1);
    m_popularSitesLabel = new StdWidget(m_sitesHeader);
    m_popularSitesLabel->setObjectName(QStringLiteral("popularSitesLabel"));
    m_popularSitesLabel->setCursor(Qt::PointingHandCursor);
    auto *more = new QHBoxLayout(m_popularSitesLabel);
    more->setContentsMargins(0, 0, 0, 0);
    m_popularSitesMore = new QLabel(m_popularSitesLabel);
    m_popularSitesMore->setObjectName(QStringLiteral("popularSitesLabel_3"));
    m_popularSitesMore->setStyleSheet(headerStyle);
    more->addWidget(m_popularSitesMore);
    auto *arrow = new QLabel(m_popularSitesLabel);
    arrow->setObjectName(QStringLiteral("label_3"));
    arrow->setFixedSize(6, 10);
    arrow->setScaledContents(true);
    arrow->setPixmap(QPixmap(QStringLiteral(":/image/home_popular_arrow@2x.png")));
    more->addWidget(arrow);
    header->addWidget(m_popularSitesLabel);
    block->addWidget(m_sitesHeader);
    m_sitesBlockWd = new MusicHomeSitesBlockWd(m_blockWd);
    m_sitesBlockWd->setObjectName(QStringLiteral("homeSitesBlockWd"));
    block->addWidget(m_sitesBlockWd);
    // Holds the web view and is shown only once a content size has arrived, either a real one or
    // the fallback.
    m_cefViewWid = new QWidget(m_blockWd);
    m_cefViewWid->setObjectName(QStringLiteral("cef_view_wid"));
    m_cefViewWid->hide();
    // Stretch 1 gives the web area the block's spare height.
    block->addWidget(m_cefViewWid, 1);
    // The block takes the column's spare height.
    column->addWidget(m_blockWd, 1);
}

// The quick-start tip floats over the search block.
void MusicHomePage::buildQuickStartTip()
{
    m_tipWd = new QWidget(m_column);
    m_tipWd->setObjectName(QStringLiteral("widget_tip"));
    // Placeholder geometry; placeQuickStartTip replaces it below and whenever the link moves.
    m_tipWd->setGeometry(33, 6, 731, 60);
    auto *tip = new QVBoxLayout(m_tipWd);
    tip->setSpacing(0);
    tip->setContentsMargins(0, 0, 0, 0);
    auto *tipRow = new QHBoxLayout;
    tipRow->addStretch(1);
    m_howToDownloadTip = new StdLabel(m_tipWd);
    m_howToDownloadTip->setObjectName(QStringLiteral("howToDownloadTip"));
    m_howToDownloadTip->setMaximumHeight(32);
    m_howToDownloadTip->setAlignment(Qt::AlignCenter);
    m_howToDownloadTip->setCursor(Qt::PointingHandCursor);
    m_howToDownloadTip->setStyleSheet(
        QStringLiteral("background: rgba(0,0,0,0.7);\nopacity: 0.7;\nborder-radius: 8px;\n\nfont-size: 14px;\nfont-"
                       "weight:460;\n\ncolor: #FFFFFF;\n\npadding: 0 10px;"));
    tipRow->addWidget(m_howToDownloadTip);
    tipRow->addStretch(1);
    tip->addLayout(tipRow);
    auto *pointer = new QLabel(m_tipWd);
    pointer->setObjectName(QStringLiteral("label_4"));
    pointer->setFixedSize(16, 10);
    pointer->setScaledContents(true);
    pointer->setPixmap(QPixmap(QStringLiteral(":/image/black_triangle_tip@2x.png")));
    tip->addWidget(pointer, 0, Qt::AlignHCenter);
    m_tipWd->raise();
    // The link moves with the layouts around it and with the language of its text; the tip follows it.
    m_howToDownloadBtn->installEventFilter(this);
    m_howToDownloadBtn->parentWidget()->installEventFilter(this);
    m_inputWd->installEventFilter(this);
    m_tipWd->installEventFilter(this);
    // Placed once now; the event filter places it again after later changes.
    placeQuickStartTip();
}

// Centres the tip on the link and puts the tip's bottom on the link's top, in the coordinates of
// the tip's parent. Example: a link at x 300, width 141 and top 45 has its centre at 370, so a
// 200x42 tip goes to (270, 3).
void MusicHomePage::placeQuickStartTip()
{
    QWidget *area = m_tipWd->parentWidget();
    const QRect link(area->mapFromGlobal(m_howToDownloadBtn->mapToGlobal(QPoint(0, 0))), m_howToDownloadBtn->size());
    // As large as its text and pointer: a wider tip would take the clicks on what lies beside it.
    const QSize size = m_tipWd->sizeHint();
    m_tipWd->setGeometry(link.center().x() - size.width() / 2, link.top() - size.height(), size.width(), size.height());
}

// The filter never consumes an event: it only places the tip again and then passes every event on.
bool MusicHomePage::eventFilter(QObject *watched, QEvent *event)
{
    // Moves of the link itself, of the row that holds it or of the input block all shift where the
    // link lands on the column.
    const bool linkMoved =
        (watched == m_howToDownloadBtn || watched == m_howToDownloadBtn->parentWidget() || watched == m_inputWd)
        && (event->type() == QEvent::Move || event->type() == QEvent::Resize || event->type() == QEvent::Show);
    const bool tipChanged = watched == m_tipWd && event->type() == QEvent::LayoutRequest;
    if (linkMoved || tipChanged) {
        placeQuickStartTip();
    }
    return QFrame::eventFilter(watched, event);
}

// Called at construction and again on a language change; it sets every visible text of the page.
void MusicHomePage::retranslate()
{
    setWindowTitle(tr("Home"));
    m_howText->setText(tr("How to Download?"));
    m_searchEdit->setPlaceholderText(tr("Search by keywords or paste URL here"));
    m_popularSitesTitle->setText(tr("Popular Sites"));
    m_popularSitesLabel->setToolTip(
        tr("<html><head/><body><p><span style=\" font-size:8pt;\">View All</span></p></body></html>"));
    m_popularSitesMore->setText(tr("View All"));
    m_howToDownloadTip->setText(tr("Get a quick start guide"));
}

void MusicHomePage::connectSignals()
{
    connect(m_searchEdit, &FocusLineEdit::sFocus, this, &MusicHomePage::onSearchEditFocusIn);
    connect(m_searchEdit, &FocusLineEdit::clicked, this, &MusicHomePage::onSearchEditFocusIn);
    connect(m_searchEdit, &QLineEdit::textEdited, this, &MusicHomePage::onSearchEditTextChange);
    connect(m_searchEdit, &FocusLineEdit::sUnfocus, this, &MusicHomePage::onSearchEditFocusOut);
    connect(m_searchEdit, &QLineEdit::returnPressed, this, &MusicHomePage::onSearchEditReturnPressed);
    // The search button and Return share one handler.
    connect(m_searchBtn, &QPushButton::clicked, this, &MusicHomePage::onSearchEditReturnPressed);
    connect(m_searchBtn, &Button::sEnter, this, &MusicHomePage::onSearchBtnEnter);
    connect(m_searchBtn, &Button::sLeave, this, &MusicHomePage::onSearchBtnLeave);
    connect(m_searchClearBtn, &QPushButton::clicked, this, &MusicHomePage::onSearchEditClearPressed);
    connect(m_howToDownloadBtn, &StdWidget::sClicked, this, &MusicHomePage::onHomeHowToDownloadBtnClicked);
    connect(m_popularSitesLabel, &StdWidget::sClicked, this, &MusicHomePage::onPopularSitesLabelClicked);
    connect(m_networkWd, &NetworkError::sRetry, this, &MusicHomePage::onRetry);
    connect(m_howToDownloadTip, &StdLabel::sClicked, this, &MusicHomePage::onHowToDownloadTipClicked);
    connect(m_adPic, &StdLabel::sClicked, this, &MusicHomePage::onAdPicClicked);
    // The two small banners read their link and event name from properties set by placeBanner; a
    // banner that was never placed has no link and ignores clicks.
    for (StdLabel *banner : {m_adPic2, m_adPic3}) {
        connect(banner, &StdLabel::sClicked, this, [banner] {
            const QString url = banner->property(kAdUrlProperty).toString();
            if (url.isEmpty()) {
                return;
            }
            openAdvertUrl(url);
            sendEvent(banner->property(kAdClickEventProperty).toString());
        });
    }
    connect(m_suggestionList, &SearchMusicHistoryList::sSearchText, this, &MusicHomePage::onHistorySearchText);
    connect(m_suggestionList, &SearchMusicHistoryList::sKillSearchText, this, &MusicHomePage::onKillSearchText);

    // Engine replies are shown only while this page's edit has the focus; see showAssociate.
    Brelvox *engine = Brelvox::Instance();
    connect(engine, &Brelvox::sAssociate, this, &MusicHomePage::onAssociate);
    connect(engine, &Brelvox::sAssociateHistory, this, &MusicHomePage::onAssociateHistory);
    Search *search = Search::Instance();
    // Searches started elsewhere update the text of this box and the checked type button.
    connect(search, &Search::sSearchKeyword, this, &MusicHomePage::onUpdateEditTextChange);
    connect(search, &Search::sSearchTypeChange, this, &MusicHomePage::onSearchTypeChange);
    connect(Ad::Instance(), &Ad::sAdInfoUpdate, this, &MusicHomePage::onAdInfoUpdate);
    Config *config = Config::Instance();
    // Both feed updates and this settings signal run onAdInfoUpdate again.
    connect(config, &Config::sShowAdWidget, this, &MusicHomePage::onAdInfoUpdate);
    connect(config, &Config::sHideHomeAdultChange, this, &MusicHomePage::onHideHomeAdultChange);
    connect(User::Instance(), &User::sUserInfoUpdate, this, &MusicHomePage::onUserInfoUpdate);
}

// ---- Search-type buttons

void MusicHomePage::removeOldLayout()
{
    // Each button is hidden and unparented at once, so it leaves the view immediately, and
    // deleteLater defers its deletion to the event loop.
    if (m_buttonsLayout) {
        while (QLayoutItem *item = m_buttonsLayout->takeAt(0)) {
            if (QWidget *button = item->widget()) {
                button->hide();
                button->setParent(nullptr);
                button->deleteLater();
            }
            delete item;
        }
        // The old layout must be gone before setSiteType installs a new one, because a widget
        // holds only one layout.
        delete m_buttonsLayout;
        m_buttonsLayout = nullptr;
    }
    m_buttons.clear();
}

// Rebuilds the search-type row for siteType with one checkable button per entry of SouceInfo's
// map.
void MusicHomePage::setSiteType(int siteType, const QString &text)
{
    Q_UNUSED(text)
    removeOldLayout();
    m_siteType = siteType;
    const QString style = QStringLiteral(
        "QPushButton{font-size: 14px;color:rgba(92, 92, 92, 1);background: %1;border-radius:8px;}QPushButton:hover{"
        "font-size: 14px; color:#fff;background:rgba(16, 20, 23, 1);border-radius:8px;}QPushButton:checked{font-size: "
        "14px;color:#fff; background:rgba(16, 20, 23, 1);border-radius:8px;}")
                              .arg(QStringLiteral("rgba(241, 244, 248, 1)"));
    QString defaultKey;
    // defaultKey is passed for the call to fill; the entry whose key equals it starts checked.
    const SouceInfo::TabList types = SouceInfo::instance()->getKeywordSearchMap(siteType, defaultKey);

    // The old group is deleted later; removeOldLayout has already removed its buttons.
    if (m_buttonGroup) {
        m_buttonGroup->deleteLater();
    }
    m_buttonsLayout = new QHBoxLayout(m_buttonsWd);
    m_buttonGroup = new QButtonGroup(this);
    // Exclusive, so checking one button unchecks the others; if no entry matches defaultKey, no
    // button starts checked.
    m_buttonGroup->setExclusive(true);
    for (const auto &type : types) {
        auto *button = new QPushButton(m_buttonsWd);
        button->setCursor(Qt::PointingHandCursor);
        button->setText(type.second);
        // getCurSearchType and onSearchTypeChange match buttons by this "key" property; the text
        // is the shown label.
        button->setProperty("key", type.first);
        button->setStyleSheet(style);
        button->setCheckable(true);
        button->setChecked(type.first == defaultKey);
        button->setMinimumSize(76, 30);
        m_buttonGroup->addButton(button);
        m_buttonsLayout->addWidget(button);
        m_buttons.append(button);
    }
    m_buttonsLayout->addStretch(1);
    m_buttonsLayout->setSpacing(16);
    m_buttonsLayout->setContentsMargins(90, 0, 0, 0);
    // buttonClicked comes only from user clicks, not from setChecked, so neither the initial check
    // nor onSearchTypeChange reaches onButtonGroupChange.
    connect(m_buttonGroup,
        QOverload<QAbstractButton *>::of(&QButtonGroup::buttonClicked),
        this,
        &MusicHomePage::onButtonGroupChange);
}

// Returns empty when no group exists yet or no button is checked.
QString MusicHomePage::getCurSearchType() const
{
    QAbstractButton *checked = m_buttonGroup ? m_buttonGroup->checkedButton() : nullptr;
    return checked ? checked->property("key").toString() : QString();
}

// Stores the clicked key as the current type and tells listeners together with this page's site
// type.
void MusicHomePage::onButtonGroupChange(QAbstractButton *button)
{
    const QString key = button->property("key").toString();
    Search *search = Search::Instance();
    search->setCurrentSearchType(key);
    emit search->sChangeSearchType(m_siteType, key);
}

void MusicHomePage::onSearchTypeChange(const QString &key)
{
    {
        // Blocks the group's signals while the check follows a change made elsewhere; only the
        // first button with the key is checked.
        const QSignalBlocker blocker(m_buttonGroup);
        for (QPushButton *button : qAsConst(m_buttons)) {
            if (button->property("key").toString() == key) {
                button->setChecked(true);
                break;
            }
        }
    }
    // The click event is sent for these three keys only, whatever caused the change.
    if (key == QLatin1String("Videos")) {
        sendEvent(QStringLiteral("search_source_YT_Videos_click"));
    } else if (key == QLatin1String("Music")) {
        sendEvent(QStringLiteral("search_source_YT_Music_click"));
    } else if (key == QLatin1String("Shorts")) {
        sendEvent(QStringLiteral("search_source_YT_Shorts_click"));
    }
}

// ---- Search box, suggestions and history

void MusicHomePage::onSearchEditFocusIn()
{
    // Gaining the focus or a click asks the engine for history; the reply comes back through
    // onAssociateHistory.
    Brelvox::Instance()->AssociateHistory();
}

void MusicHomePage::onSearchEditTextChange(const QString &text)
{
    // The clear button follows non-blank text, but any non-empty text, even spaces alone, asks for
    // suggestions.
    m_searchClearBtn->setVisible(!text.trimmed().isEmpty());
    if (!text.isEmpty()) {
        Brelvox::Instance()->Associate(text);
    } else {
        m_suggestionList->hide();
    }
}

void MusicHomePage::hideSuggestionsLater()
{
    // The list is hidden only if the edit still lacks the focus 200 ms later, so a quick return of
    // the focus keeps it open.
    QTimer::singleShot(200, this, [this] {
        if (!m_searchEdit->hasFocus()) {
            m_suggestionList->hide();
        }
    });
}

void MusicHomePage::onSearchEditFocusOut()
{
    hideSuggestionsLater();
}

void MusicHomePage::onSearchEditReturnPressed()
{
    // simplified already trims and turns runs of inner spaces into one, so "  a   b " becomes "a
    // b".
    const QString text = m_searchEdit->text().simplified().trimmed();
    if (!text.isEmpty()) {
        sendEvent(QStringLiteral("search_home"));
        QAbstractButton *checked = m_buttonGroup ? m_buttonGroup->checkedButton() : nullptr;
        // Stores the checked button's label text rather than its key property, or an empty string
        // when no button is checked.
        Search::Instance()->setCurrentSearchType(checked ? checked->text() : QString());
        // Blank input emits nothing, but the suggestions still close.
        emit searchKeywordOrUrl(text);
        emit updateSearchKeyWord(text);
    }
    hideSuggestionsLater();
}

void MusicHomePage::onSearchEditClearPressed()
{
    m_searchEdit->clear();
    m_searchClearBtn->hide();
    // Tells listeners that the keyword is now empty.
    emit updateSearchKeyWord(QString());
}

void MusicHomePage::onSearchBtnEnter()
{
}

void MusicHomePage::onSearchBtnLeave()
{
}

// A picked row is run like Return, but without the search_home event and without the blank check.
void MusicHomePage::onHistorySearchText(const QString &text)
{
    m_searchEdit->setText(text);
    QAbstractButton *checked = m_buttonGroup ? m_buttonGroup->checkedButton() : nullptr;
    Search::Instance()->setCurrentSearchType(checked ? checked->text() : QString());
    emit searchKeywordOrUrl(text);
    emit updateSearchKeyWord(text);
    // The page takes the focus itself so the box loses it and the list closes.
    QTimer::singleShot(500, this, [this] { setFocus(); });
}

// Gives the focus back to the edit, which showAssociate needs before it shows any further replies.
void MusicHomePage::onKillSearchText(const QString &text)
{
    Q_UNUSED(text)
    m_searchEdit->setFocus();
}

void MusicHomePage::onAssociate(int callbackId, const QString &jsonString)
{
    Q_UNUSED(callbackId)
    showAssociate(jsonString, false);
}

void MusicHomePage::onAssociateHistory(int callbackId, const QString &jsonString)
{
    Q_UNUSED(callbackId)
    showAssociate(jsonString, true);
}

void MusicHomePage::showAssociate(const QString &jsonString, bool history)
{
    // Replies that arrive after the edit lost the focus are dropped.
    if (QApplication::focusWidget() != m_searchEdit) {
        return;
    }
    // Suggestions need non-blank text, while history is shown even for an empty box.
    if (!history && m_searchEdit->text().simplified().isEmpty()) {
        return;
    }
    // An empty list of texts shows nothing.
    const QVector<QString> texts = SearchMusicHistoryList::textsFromJson(jsonString);
    if (texts.isEmpty()) {
        return;
    }
    // Visibility and geometry are read before setTexts, which sets the list's height for the new
    // rows.
    const bool shown = m_suggestionList->isVisible();
    const QRect placed = m_suggestionList->geometry();
    m_suggestionList->setTexts(history, texts);
    if (shown) {
        // Only the rows change: the list keeps its place and width while its height follows the rows.
        m_suggestionList->setGeometry(placed.left(), placed.top(), placed.width(), m_suggestionList->height());
        return;
    }
    // mapTo(this) gives the edit's place in page coordinates: an edit at (70, 149) of size 660x48
    // has its bottom at 196, so the list goes to y 201.
    const QRect box(m_searchEdit->mapTo(this, QPoint(0, 0)), m_searchEdit->size());
    m_suggestionList->setGeometry(box.left(), box.bottom() + 5, box.width(), m_suggestionList->height());
    m_suggestionList->raise();
    m_suggestionList->show();
}

void MusicHomePage::onUpdateEditTextChange(const QString &text)
{
    // setText does not emit textEdited, so no suggestion request follows; the clear button shows
    // for any non-empty text, spaces included.
    m_searchEdit->setText(text);
    m_searchClearBtn->setVisible(!text.isEmpty());
}

// ---- Links, tip and error panel

void MusicHomePage::onHomeHowToDownloadBtnClicked()
{
    emit sHomeHowToDownload();
}

void MusicHomePage::onPopularSitesLabelClicked()
{
    // "View All" opens the first browse page.
    Pages::Instance()->browseFirstPage();
}

void MusicHomePage::onRetry()
{
}

void MusicHomePage::onHowToDownloadTipClicked()
{
    // Hides the tip for this run; the start count in Config is not changed here.
    m_tipWd->hide();
}

void MusicHomePage::showNetworkError()
{
}

void MusicHomePage::hideNetworkError()
{
    // Resets the error panel and shows the sites block again; the adult setting, a language change
    // and the site data all end here.
    m_networkWd->hide();
    m_networkWd->init();
    m_blockWd->show();
}

void MusicHomePage::onHideHomeAdultChange()
{
    hideNetworkError();
}

void MusicHomePage::showHomeSiteData()
{
    hideNetworkError();
}

void MusicHomePage::onHidePorn()
{
    Config *config = Config::Instance();
    // Turns the adult setting off only when it is on, then restores the normal view.
    if (config->getSettingAdult()) {
        config->setSettingAdult(false);
    }
    hideNetworkError();
}

// A change to the user info runs the advert placement again.
void MusicHomePage::onUserInfoUpdate(int type)
{
    Q_UNUSED(type)
    onAdInfoUpdate();
}

void MusicHomePage::resizeEvent(QResizeEvent *event)
{
    QFrame::resizeEvent(event);
}

void MusicHomePage::onLanguageChangedNotify()
{
    retranslate();
    Ad *ad = Ad::existing();
    // The feed is asked to reload only when a Home item has already been taken from it and the
    // feed still exists.
    if (m_homeAdItem && ad) {
        ad->reloadData();
    }
    hideNetworkError();
}

// ---- The home web page

void MusicHomePage::createWebView()
{
    // The fallback timer is created even without a bridge, so onContentsSizeChanged and
    // reloadCefView can always use it.
    CefBridge *bridge = CefBridge::Instance();
    m_contentSizeTimer = new QTimer(this);
    m_contentSizeTimer->setSingleShot(true);
    m_contentSizeTimer->setInterval(kContentSizeWaitMs);
    connect(m_contentSizeTimer, &QTimer::timeout, this, &MusicHomePage::reloadCefView);
    if (!bridge) {
        qCWarning(lcMainWindow) << "no page bridge: the home page shows no web content";
        return;
    }
    QCefSetting setting;
    // Sets the frame rate of the windowless page to 60.
    setting.setWindowlessFrameRate(60);
    const QString url = CefBridge::getUrl(PAGE_HOME_SITES);
    const int pageId = bridge->newWebSiteViewPage(false);
    m_webView = new CefViewWidget(url, &setting, PAGE_HOME_SITES, m_cefViewWid);
    m_webView->setPageId(pageId);
    connect(m_webView, &CefViewWidget::sLoadFinished, bridge, &CefBridge::onLoadFinished);
    connect(m_webView, &CefViewWidget::sWebCall, bridge, &CefBridge::onWebCall);
    auto *layout = new QVBoxLayout(m_cefViewWid);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_webView);
    bridge->addAppPage(m_webView);
    // Stays hidden until a content size arrives or the timer supplies the fallback.
    m_cefViewWid->hide();
    // If no size for PAGE_HOME_SITES arrives within kContentSizeWaitMs, reloadCefView applies
    // kFallbackContentHeight.
    m_contentSizeTimer->start();
}

void MusicHomePage::reloadCefView()
{
    // A real size that has already arrived wins over the fallback.
    if (m_contentSizeKnown) {
        return;
    }
    onContentsSizeChanged(PAGE_HOME_SITES, QSizeF(0, kFallbackContentHeight));
}

void MusicHomePage::onContentsSizeChanged(int pageId, const QSizeF &size)
{
    qCDebug(lcMainWindow) << "content" << size;
    // Sizes reported for other pages are ignored.
    if (pageId != PAGE_HOME_SITES) {
        return;
    }
    // Marked known first, so a later timeout does nothing.
    m_contentSizeKnown = true;
    m_contentSizeTimer->stop();
    m_contentSize = size;
    m_cefViewWid->show();
    applyContentSize(size);
}

void MusicHomePage::applyContentSize(const QSizeF &size)
{
    // Example: with the block at 600, content of 900 or 1200 is applied because it is taller. With
    // the block at 1500, content of 1200 is kept out because it is neither taller nor under 1000.
    // Content of 800 is applied even when it lowers the block.
    const qreal h = size.height();
    // A minimum height set a moment ago is the block's height once the layout runs.
    const int current = qMax(m_blockWd->height(), m_blockWd->minimumHeight());
    // The block grows with the content and is lowered only for short content.
    if (h > current || h < 1000) {
        m_blockWd->setMinimumHeight(int(h));
    }
}

// The web page's scroll direction becomes a 25-pixel step of this page's scroll bar: a negative
// direction moves it down, any other moves it up, and setValue keeps the value within the bar's
// range.
void MusicHomePage::onPageScrolled(int direction, int position)
{
    Q_UNUSED(position)
    QScrollBar *bar = m_scrollArea->verticalScrollBar();
    const int value = bar->value();
    bar->setValue(direction < 0 ? value + 25 : value - 25);
}

// ---- Banners of the URL table

void MusicHomePage::openAdvertUrl(const QString &url)
{
    // Only links that pass isWebUrl are opened; the others are logged and dropped.
    if (!PageMessageDispatcher::isWebUrl(url)) {
        qCWarning(lcMainWindow) << "advert link refused: not http(s)";
        return;
    }
    open_url(url);
}

// Without "show" set to true, both small banners stay hidden. Otherwise each entry with an allowed
// picture URL is placed from its cached file, or queued for download while it has failed fewer
// than kBannerPictureAttempts times.
void MusicHomePage::parseAds()
{
    if (!m_network) {
        m_network = new QNetworkAccessManager(this);
    }
    // A batch of picture downloads lays the banners out again when its last picture has arrived.
    if (m_pendingPictures > 0) {
        return;
    }
    const QJsonObject ads = AppUrl::Instance()->homePageAd();
    // A missing "show" key counts as false.
    if (!ads.value(QLatin1String("show")).toBool(false)) {
        m_adPic2->hide();
        m_adPic3->hide();
        return;
    }
    m_pendingPictures = 0;
    const QJsonArray entries = ads.value(QLatin1String("arry")).toArray();
    QList<QPair<QString, QString>> missing;
    // The entry index decides the slot: placeBanner fills indices 0 and 1, and later entries only
    // set the strip height.
    for (int i = 0; i < entries.size(); ++i) {
        const QJsonObject entry = entries.at(i).toObject();
        const QString url = entry.value(QLatin1String("url")).toString();
        const QString pictureUrl = entry.value(QLatin1String("converUrl")).toString();
        // Missing coordinates read as 0.
        const QRect geometry(entry.value(QLatin1String("x")).toInt(0),
            entry.value(QLatin1String("y")).toInt(0),
            entry.value(QLatin1String("w")).toInt(0),
            entry.value(QLatin1String("h")).toInt(0));
        // Entries without a picture, or whose picture URL ServiceUrl does not allow, are skipped
        // before any file or network use.
        if (pictureUrl.isEmpty() || !ServiceUrl::isAllowed(QUrl(pictureUrl))) {
            continue;
        }
        // The cache path is derived from the picture URL, so a picture that was downloaded once is
        // placed without a request next time.
        const QString localPath = StoragePath::urlSnapshotPath(pictureUrl);
        if (QFile::exists(localPath)) {
            placeBanner(i, url, localPath, geometry);
        } else if (m_pictureFailures.value(pictureUrl) < kBannerPictureAttempts) {
            missing.append({pictureUrl, localPath});
        }
    }
    // Counted first, so a reply that finishes at once cannot bring the count to 0 before the batch is sent.
    m_pendingPictures = missing.size();
    // The worst failure count of this batch decides the delay before the next layout pass.
    m_batchWorstFailures = 0;
    // With nothing missing, nothing is sent and m_pendingPictures stays 0, so no further pass is
    // scheduled.
    for (const auto &picture : qAsConst(missing)) {
        fetchBannerPicture(picture.first, picture.second);
    }
}

// The image is scaled into the geometry and keeps its aspect ratio, so a 200x100 picture in a
// 71x21 slot becomes 42x21.
void MusicHomePage::placeBanner(int index, const QString &url, const QString &picturePath, const QRect &geometry)
{
    QImage image(picturePath);
    if (!image.isNull()) {
        image = image.scaled(geometry.size(), Qt::KeepAspectRatio, Qt::SmoothTransformation);
    }
    // Only indices 0 and 1 have labels; other indices still set the strip height.
    StdLabel *label = index == 0 ? m_adPic2 : index == 1 ? m_adPic3 : nullptr;
    if (label) {
        label->setGeometry(geometry);
        label->setPixmap(QPixmap::fromImage(image));
        label->setProperty(kAdUrlProperty, url);
        label->setProperty(kAdClickEventProperty, QStringLiteral("ad_click_home_banner%1").arg(index + 1));
        label->show();
        sendEvent(QStringLiteral("ad_view_home_banner%1").arg(index + 1));
    }
    // The strip is as tall as the bottom of the last placed banner, so y 10 with h 21 gives 31;
    // each call overwrites the height.
    m_adWd->setFixedHeight(geometry.y() + geometry.height());
    m_adWd->show();
}

void MusicHomePage::fetchBannerPicture(const QString &pictureUrl, const QString &localPath)
{
    // The banners come from the maker's URL table: a service request, under the service rule on every hop.
    QNetworkRequest request{QUrl(pictureUrl)};
    ServiceUrl::followRedirectsByRule(&request);
    QNetworkReply *reply = m_network->get(request);
    ServiceUrl::guardRedirects(reply);
    // The reply is captured as a raw pointer; onBannerPictureFinished schedules its deletion.
    connect(reply, &QNetworkReply::finished, this, [this, reply, pictureUrl, localPath] {
        onBannerPictureFinished(reply, pictureUrl, localPath);
    });
}

void MusicHomePage::onBannerPictureFinished(QNetworkReply *reply, const QString &pictureUrl, const QString &localPath)
{
    // deleteLater only schedules the deletion, so the reply can still be read below.
    reply->deleteLater();
    bool written = false;
    if (reply->error() == QNetworkReply::NoError) {
        QFile file(localPath);
        if (file.open(QIODevice::WriteOnly)) {
            // A picture counts as written only if the write did not fail and the flush succeeded;
            // a file that failed is removed, so a later parseAds does not take it as cached.
            written = file.write(reply->readAll()) >= 0 && file.flush();
            file.close();
            if (!written) {
                file.remove();
            }
        }
    }
    if (!written) {
        // Failures are counted per picture URL across batches, and a new URL starts at 0.
        m_pictureFailures[pictureUrl] += 1;
        m_batchWorstFailures = qMax(m_batchWorstFailures, m_pictureFailures.value(pictureUrl));
        qCWarning(lcMainWindow) << "banner picture not fetched, attempt" << m_pictureFailures.value(pictureUrl);
    }
    // Every reply, failed or not, counts the batch down; only the last one goes on.
    if (--m_pendingPictures > 0) {
        return;
    }
    // All pictures of the batch are in: lay out again. After a failure, wait longer each time so a picture that
    // keeps failing is not asked for in a tight loop (and no more than kBannerPictureAttempts times in all).
    if (m_batchWorstFailures == 0) {
        parseAds();
        return;
    }
    // The delay doubles with each failure, up to 64 times the base: with m_bannerRetryMs at 1000,
    // worst counts of 1, 2 and 3 give 1000, 2000 and 4000 ms.
    const int delay = m_bannerRetryMs << qMin(m_batchWorstFailures - 1, 6);
    QTimer::singleShot(qMax(0, delay), this, &MusicHomePage::parseAds);
}

// ---- The advert feed's home item

void MusicHomePage::onAdInfoUpdate()
{
    // A user-info answer or a settings change can still come after the quit released the feed.
    Ad *ad = Ad::existing();
    if (!ad) {
        return;
    }
    // The Home item is stored even while the URL table's banners are on, so a click on the large
    // picture still has its item.
    QSharedPointer<AdItem> item = ad->getAdByType(QStringLiteral("Home"));
    if (!item) {
        return;
    }
    m_homeAdItem = item;
    // While the URL table shows its own banners, the feed's item is not drawn.
    if (AppUrl::Instance()->homePageAd().value(QLatin1String("show")).toBool(false)) {
        return;
    }
    // A text-link item shows only the link and leaves the picture slot as it is.
    if (item->showBanner) {
        // Feed texts are escaped before they go into rich text, and only web links are offered.
        if (!PageMessageDispatcher::isWebUrl(item->bannerUrl)) {
            qCWarning(lcMainWindow) << "advert text link refused: not http(s)";
            return;
        }
        m_bannerLab->setText(
            QStringLiteral("<span style=\"font-family: 'Poppins'; font-size: 12px;\"><a href=\"%1\" style=\"color: "
                           "%3;text-decoration: underline;\">%2</a></span>")
                .arg(item->bannerUrl.toHtmlEscaped(),
                    item->bannerText.toHtmlEscaped(),
                    QStringLiteral("rgba(28, 141, 252, 1)")));
        m_bannerLab->show();
        sendEvent(QStringLiteral("ad_view_home_anchor"));
        return;
    }
    // A new-product banner takes its picture from the cache path of its URL and hides the text
    // link; any other item uses its own picture path.
    const bool newProduct = !item->newProductBannerUrl.isEmpty();
    const QString path = newProduct ? StoragePath::urlSnapshotPath(item->newProductBannerUrl) : item->picturePath;
    const int columnWidth = m_column->width();
    // A width of 0 means the column width minus x, and the picture is then centred: a column of
    // 800 with x 40 and width 0 gives width 760 at x 20.
    const int width = item->width != 0 ? item->width : columnWidth - item->x;
    const int x = (columnWidth - width) / 2;
    m_adPic->setGeometry(x, item->y, width, item->height);
    m_adPic->setPixmap(QPixmap(path));
    m_adWd->setFixedHeight(item->y + item->height);
    m_adWd->show();
    if (newProduct) {
        m_bannerLab->hide();
    } else {
        // Only an ordinary picture counts as a banner view; a new-product picture sends no view
        // event.
        sendEvent(QStringLiteral("ad_view_home_banner"));
    }
}

// A click before any Home item has arrived does nothing.
void MusicHomePage::onAdPicClicked()
{
    if (!m_homeAdItem) {
        return;
    }
    sendEvent(QStringLiteral("ad_click_home_banner"));
    const QString url = m_homeAdItem->url;
    // The click is counted for every type; Explorer, Browse and BoxDialog open the link only after
    // the http(s) check, and any other type only counts the click.
    switch (m_homeAdItem->clickType) {
    case AdItem::Explorer:
        openAdvertUrl(url);
        break;
    case AdItem::Browse:
        if (PageMessageDispatcher::isWebUrl(url)) {
            Pages::Instance()->browseUrl(url, false);
        }
        break;
    case AdItem::BoxDialog:
        if (PageMessageDispatcher::isWebUrl(url)) {
            Pages::Instance()->openFrameUrl(url);
        }
        break;
    default:
        break;
    }
}
