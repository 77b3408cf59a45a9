/*
 * Builds an ordinary result row in code and keeps it in step with the list item that holds it. A
 * main block shows the batch checkbox and index, the thumbnail with its play button and duration
 * overlay, and a stacked widget. Page 0 of that stack holds the title, views and the two download
 * buttons; page 1 is the batch page with title and views only. An empty host under the main block
 * receives the lazily built detail panel. resizeItem works out the row's fixed height and the
 * item's size hint from m_batchState and the m_detailShow flags, and each change of those calls
 * it. The constructor ties the config, storage, search, ad, user and record signals to the row's
 * slots.
 */
#include "search/SearchListItemWd.h"

#include "account/User.h"
#include "common/QssSettings.h"
#include "common/TextFormat.h"
#include "config/EditionSettings.h"
#include "config/LinkTranslatorManage.h"
#include "config/StoragePath.h"
#include "data/Config.h"
#include "engine/DataManage.h"
#include "engine/Search.h"
#include "search/ListItemPrivateData.h"
#include "search/SearchListItemDetailUi.h"
#include "search/SearchListItemQualityWd.h"
#include "search/SearchLog.h"
#include "services/Ad.h"
#include "services/GAnalytics.h"
#include "web/CefBridge.h"
#include "widgets/ButtonV2.h"
#include "widgets/Pages.h"
#include "widgets/StdLabel.h"
#include "widgets/StdLoading.h"

#include <QButtonGroup>
#include <QEvent>
#include <QHBoxLayout>
#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QListWidgetItem>
#include <QLoggingCategory>
#include <QPainter>
#include <QPushButton>
#include <QStackedWidget>
#include <QUrl>
#include <QVBoxLayout>

namespace
{
// Normal and batch thumbnail sizes, both in a 16:9 shape.
constexpr int kThumbWidth = 160;
constexpr int kThumbHeight = 90;
constexpr int kBatchThumbWidth = 128;
constexpr int kBatchThumbHeight = 72;
const char kAccent[] = "rgba(28, 141, 252, 1)";

// Puts the edition's product key into the %1 of a resource path.
QString productImage(const char *pattern)
{
    return QString::fromLatin1(pattern).arg(EditionSettings::productKey());
}

// Plain text format keeps site text from being read as markup.
QLabel *makeTextLabel(QWidget *parent, const char *name, const QString &style)
{
    auto *label = new QLabel(parent);
    label->setObjectName(QLatin1String(name));
    label->setTextFormat(Qt::PlainText);
    label->setStyleSheet(style);
    return label;
}
} // namespace

SearchListItemWd::SearchListItemWd(int type, QListWidgetItem *item, ListItemPrivateData *record, QWidget *parent)
    : BaseSearchItemObject(type, item, record, parent)
{
    // The widgets must exist before anything below styles or connects them.
    buildForm();

    m_searchItemDuration->setScaledContents(true);
    // Clicks pass through the checkbox to the row; itemClicked toggles it.
    m_batchItemCheckbox->setAttribute(Qt::WA_TransparentForMouseEvents);
    // Only one option can be checked at a time. Each click in the group runs onQuickBtnClick.
    m_qualityGroup = new QButtonGroup(this);
    m_qualityGroup->setExclusive(true);
    m_searchItemDescBtn->hide();

    const QString textStyle = QStringLiteral("color:%1;font-size: 14px;font-weight:460;").arg(QLatin1String(kAccent));
    for (ButtonV2 *button : {m_searchItemQuickDownloadBtn, m_searchItemDownloadBtn}) {
        // The fill is the accent colour at int(0.08 * 255) = 20 alpha.
        button->setBgColor(QColor(28, 141, 252, int(0.08 * 255)), Qt::transparent);
        button->setBorderColor(QColor(28, 141, 252));
        button->setRadius(8);
    }
    m_mp3BtnText->setStyleSheet(textStyle);
    m_downloadBtnTitle->setStyleSheet(textStyle);

    m_mp3BtnText->setText(Config::Instance()->getSettingDownloadFormat().toUpper());
    m_mp3BtnIcon->setPixmap(QPixmap(productImage(":/image/download_list_widget/download_arrow_%1.png")));
    m_mp3BtnIcon->setScaledContents(true);

    const QString spaces(49, QLatin1Char(' '));
    m_batchItemCheckbox->setStyleSheet(
        QStringLiteral("QPushButton{margin-right: 16px;border-image:url(:/image/batch_chackable.png);}") + spaces
        + QStringLiteral("QPushButton:checked{border-image:url(:/image/batch_checked_%1.png);}")
              .arg(EditionSettings::productKey())
        + spaces + QStringLiteral("QPushButton:!checked{ border-image:url(:/image/batch_chackable.png);}"));

    // Sets the first arrow picture through setArrow.
    onDownloadBtnLeave();
    initTooltip();
    // The constructor's width table can differ from the one used after a language change.
    m_searchItemDownloadBtn->setFixedWidth(downloadButtonWidth(true));

    connect(m_searchItemQuickDownloadBtn, &Button::sEnter, this, &SearchListItemWd::onQuickDownloadBtnEnter);
    connect(m_searchItemQuickDownloadBtn, &Button::sLeave, this, &SearchListItemWd::onQuickDownloadBtnLeave);
    connect(m_searchItemQuickDownloadBtn, &QPushButton::clicked, this, &SearchListItemWd::onQuickDownloadBtnClicked);
    connect(m_searchItemDownloadBtn, &Button::sEnter, this, &SearchListItemWd::onDownloadBtnEnter);
    connect(m_searchItemDownloadBtn, &Button::sLeave, this, &SearchListItemWd::onDownloadBtnLeave);
    connect(m_searchItemDownloadBtn, &QPushButton::clicked, this, &SearchListItemWd::onSearchItemDownloadBtnClicked);
    connect(m_searchItemPlayBtn, &QPushButton::clicked, this, &SearchListItemWd::onSearchItemPlayBtnClicked);
    connect(m_searchItemTitle, &StdLabel::sClicked, this, &SearchListItemWd::onSearchItemTitleClicked);
    connect(Search::Instance(), &Search::sUpdateImageV2, this, &SearchListItemWd::onUpdateImage);
    if (Ad *ad = Ad::existing()) {
        connect(ad, &Ad::sAdInfoUpdate, this, &SearchListItemWd::onAdInfoUpdate);
    }
    if (User *user = User::Instance()) {
        connect(user, &User::sUserInfoUpdate, this, &SearchListItemWd::onUserInfoUpdate);
    }
    if (record) {
        connect(record, &ListItemPrivateData::sParseUtubedlUrl, this, &SearchListItemWd::onParseUtubedlUrl);
        // One connection per record, however often its row is built again.
        record->connectParseAnswers();
        connect(record, &ListItemPrivateData::sChecked, this, &SearchListItemWd::onCheckedChange);
    }
    connect(StoragePath::Instance(), &StoragePath::sUseLocation, this, &SearchListItemWd::onUseLocation);
    Config *config = Config::Instance();
    connect(config, &Config::sSettingDownloadFormatChanged, this, &SearchListItemWd::onSettingDownloadFormatChanged);
    // Both slots hang on the same signal: one rebuilds the tool tip, the other rebuilds the quick
    // button text and the downloaded mark.
    connect(config, &Config::sSettingDownloadFormatChanged, this, &SearchListItemWd::onFastDownloadFormatChanged);
    connect(config, &Config::sSettingDownloadQualityChanged, this, &SearchListItemWd::onSettingDownloadQualityChanged);
    connect(m_qualityGroup,
        QOverload<QAbstractButton *>::of(&QButtonGroup::buttonClicked),
        this,
        &SearchListItemWd::onQuickBtnClick);
    // Shows the widgets that match the current batch state and sizes the row. Without a list item
    // the sizing part is skipped.
    refreshBatchState();
}

SearchListItemWd::~SearchListItemWd()
{
    qCDebug(lcAppSearch) << "~SearchListItemWd()";
}

void SearchListItemWd::buildForm()
{
    setObjectName(QStringLiteral("SearchListItemWd"));
    setWindowTitle(QStringLiteral("SearchListItemWd"));
    setAttribute(Qt::WA_StyledBackground, true);
    auto *column = new QVBoxLayout(this);
    column->setObjectName(QStringLiteral("verticalLayout"));
    column->setSpacing(0);
    column->setContentsMargins(0, 0, 0, 0);

    m_mainBlock = new QWidget(this);
    m_mainBlock->setObjectName(QStringLiteral("mainBlock"));
    // 114 is also the base height that resizeItem starts from.
    m_mainBlock->setMaximumHeight(114);
    column->addWidget(m_mainBlock);
    auto *main = new QHBoxLayout(m_mainBlock);
    main->setObjectName(QStringLiteral("horizontalLayout_4"));
    main->setSpacing(0);
    main->setContentsMargins(16, 12, 0, 12);

    auto *head = new QWidget(m_mainBlock);
    head->setObjectName(QStringLiteral("headConWd"));
    head->setMaximumWidth(62);
    auto *headLayout = new QHBoxLayout(head);
    headLayout->setSpacing(0);
    headLayout->setContentsMargins(0, 0, 0, 0);
    m_batchItemCheckbox = new QPushButton(head);
    m_batchItemCheckbox->setObjectName(QStringLiteral("batchItemCheckbox"));
    m_batchItemCheckbox->setMinimumSize(32, 16);
    m_batchItemCheckbox->setMaximumSize(32, 16);
    m_batchItemCheckbox->setCheckable(true);
    headLayout->addWidget(m_batchItemCheckbox);
    m_searchItemIndex = makeTextLabel(
        head, "searchItemIndex", QStringLiteral("font-size: 14px;\nfont-family: \"Open Sans\";\n\ncolor: #9C9C9C;"));
    headLayout->addWidget(m_searchItemIndex);
    headLayout->addSpacing(8);
    main->addWidget(head);

    m_searchItemSnapshot = new QLabel(m_mainBlock);
    m_searchItemSnapshot->setObjectName(QStringLiteral("searchItemSnapshot"));
    m_searchItemSnapshot->setFixedSize(kThumbWidth, kThumbHeight);
    m_searchItemSnapshot->setScaledContents(true);
    m_searchItemSnapshot->setPixmap(QPixmap(QStringLiteral(":/image/downloading_picture.png")));
    main->addWidget(m_searchItemSnapshot);
    m_searchItemPlayBtn = new QPushButton(m_searchItemSnapshot);
    m_searchItemPlayBtn->setObjectName(QStringLiteral("searchItemPlayBtn"));
    // x 60 centres the 40-pixel button across the 160-pixel thumbnail, since (160 - 40) / 2 = 60.
    m_searchItemPlayBtn->setGeometry(60, 22, 40, 40);
    m_searchItemPlayBtn->setCursor(Qt::PointingHandCursor);
    m_searchItemPlayBtn->setStyleSheet(QStringLiteral("border: 0;\nbackground: none;"));
    m_searchItemPlayBtn->setIcon(QIcon(QStringLiteral(":/image/downloaded_play@2x.png")));
    m_searchItemPlayBtn->setIconSize(QSize(40, 40));
    // The duration sits in the thumbnail's bottom-right corner.
    auto *overlay = new QVBoxLayout(m_searchItemSnapshot);
    overlay->setContentsMargins(0, 0, 0, 0);
    overlay->addStretch(1);
    auto *durationRow = new QHBoxLayout;
    durationRow->addStretch(1);
    m_searchItemDuration = makeTextLabel(m_searchItemSnapshot,
        "searchItemDuration",
        QStringLiteral("font-size:12px;\nfont-family:\"Open Sans\";\n\ncolor:rgba(255,255,255,1);\nbackground: "
                       "rgba(0,0,0,0.5);\nborder-bottom-right-radius: 4px;\npadding: 0 2px 0 2px;"));
    m_searchItemDuration->setMinimumHeight(14);
    m_searchItemDuration->setText(QStringLiteral("00:00"));
    durationRow->addWidget(m_searchItemDuration);
    overlay->addLayout(durationRow);
    main->addSpacing(16);

    // refreshBatchState chooses the page: 0 for the normal row, 1 for batch mode.
    m_stackedWidget = new QStackedWidget(m_mainBlock);
    m_stackedWidget->setObjectName(QStringLiteral("stackedWidget"));
    main->addWidget(m_stackedWidget, 1);

    auto *page = new QWidget;
    page->setObjectName(QStringLiteral("page"));
    auto *pageLayout = new QVBoxLayout(page);
    pageLayout->setContentsMargins(0, 0, 0, 0);
    auto *infos = new QWidget(page);
    infos->setObjectName(QStringLiteral("allInfosConWd"));
    pageLayout->addWidget(infos);
    auto *infosLayout = new QVBoxLayout(infos);
    infosLayout->setSpacing(0);
    infosLayout->setContentsMargins(0, 0, 0, 0);
    auto *titleRow = new QWidget(infos);
    titleRow->setObjectName(QStringLiteral("titleConWd"));
    titleRow->setFixedHeight(20);
    auto *titleLayout = new QHBoxLayout(titleRow);
    titleLayout->setSpacing(11);
    titleLayout->setContentsMargins(0, 0, 0, 0);
    m_searchItemTitle = new StdLabel(titleRow);
    m_searchItemTitle->setObjectName(QStringLiteral("searchItemTitle"));
    m_searchItemTitle->setTextFormat(Qt::PlainText);
    m_searchItemTitle->setCursor(Qt::PointingHandCursor);
    m_searchItemTitle->setStyleSheet(QStringLiteral("font-size: 14px;\nfont-weight: 400;\ncolor:rgba(0, 0, 0, 1);\n"));
    m_searchItemTitle->setMargin(0);
    m_searchItemTitle->setIndent(5);
    // The title takes the row's free width; elideTitle() cuts the text to it.
    m_searchItemTitle->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    titleLayout->addWidget(m_searchItemTitle, 1);
    m_searchItemDescBtn = new QPushButton(titleRow);
    m_searchItemDescBtn->setObjectName(QStringLiteral("searchItemDescBtn"));
    m_searchItemDescBtn->setMinimumSize(20, 20);
    m_searchItemDescBtn->setStyleSheet(QStringLiteral("border: 0;"));
    m_searchItemDescBtn->setIcon(QIcon(QStringLiteral(":/image/search_item_down@2x.png")));
    m_searchItemDescBtn->setIconSize(QSize(10, 10));
    titleLayout->addWidget(m_searchItemDescBtn);
    infosLayout->addWidget(titleRow);
    infosLayout->addStretch(1);
    const QString viewStyle = QStringLiteral("\nfont-size: 12px;\nfont-weight: 400;\ncolor:rgba(156, 156, 156, 1)\n");
    m_searchViewsLabel = makeTextLabel(infos, "searchViewsLabel", viewStyle);
    m_searchViewsLabel->setMinimumHeight(16);
    m_searchViewsLabel->setIndent(5);
    infosLayout->addWidget(m_searchViewsLabel);
    infosLayout->addStretch(1);

    m_downloadedData = new QWidget(infos);
    m_downloadedData->setObjectName(QStringLiteral("downloadedData"));
    m_downloadedData->setMinimumHeight(32);
    auto *buttons = new QHBoxLayout(m_downloadedData);
    buttons->setSpacing(16);
    buttons->setContentsMargins(0, 0, 0, 0);
    m_searchItemQuickDownloadBtn = new ButtonV2(m_downloadedData);
    m_searchItemQuickDownloadBtn->setObjectName(QStringLiteral("searchItemQuickDownloadBtn"));
    m_searchItemQuickDownloadBtn->setMinimumSize(77, 32);
    m_searchItemQuickDownloadBtn->setFixedHeight(32);
    m_searchItemQuickDownloadBtn->setCursor(Qt::PointingHandCursor);
    auto *quick = new QHBoxLayout(m_searchItemQuickDownloadBtn);
    quick->setContentsMargins(12, 0, 12, 0);
    quick->setSpacing(8);
    m_mp3BtnIcon = new QLabel(m_searchItemQuickDownloadBtn);
    m_mp3BtnIcon->setObjectName(QStringLiteral("mp3BtnIcon"));
    m_mp3BtnIcon->setFixedSize(16, 16);
    m_mp3BtnIcon->setStyleSheet(QStringLiteral("background: none;"));
    m_mp3BtnIcon->setAttribute(Qt::WA_TransparentForMouseEvents);
    quick->addWidget(m_mp3BtnIcon);
    m_mp3BtnText = new QLabel(m_searchItemQuickDownloadBtn);
    m_mp3BtnText->setObjectName(QStringLiteral("mp3BtnText"));
    m_mp3BtnText->setFixedHeight(16);
    m_mp3BtnText->setAttribute(Qt::WA_TransparentForMouseEvents);
    quick->addWidget(m_mp3BtnText);
    buttons->addWidget(m_searchItemQuickDownloadBtn);

    m_searchItemDownloadBtn = new ButtonV2(m_downloadedData);
    m_searchItemDownloadBtn->setObjectName(QStringLiteral("searchItemDownloadBtn"));
    m_searchItemDownloadBtn->setMinimumSize(126, 32);
    m_searchItemDownloadBtn->setFixedHeight(32);
    m_searchItemDownloadBtn->setCursor(Qt::PointingHandCursor);
    auto *more = new QHBoxLayout(m_searchItemDownloadBtn);
    more->setContentsMargins(12, 0, 6, 0);
    more->setSpacing(8);
    m_downloadBtnTitle = new QLabel(tr("Download"), m_searchItemDownloadBtn);
    m_downloadBtnTitle->setObjectName(QStringLiteral("downloadBtnTitle"));
    m_downloadBtnTitle->setFixedHeight(20);
    m_downloadBtnTitle->setAlignment(Qt::AlignCenter);
    m_downloadBtnTitle->setAttribute(Qt::WA_TransparentForMouseEvents);
    more->addWidget(m_downloadBtnTitle);
    m_downloadBtnIcon = new QLabel(m_searchItemDownloadBtn);
    m_downloadBtnIcon->setObjectName(QStringLiteral("downloadBtnIcon"));
    m_downloadBtnIcon->setFixedSize(20, 20);
    m_downloadBtnIcon->setScaledContents(true);
    m_downloadBtnIcon->setAttribute(Qt::WA_TransparentForMouseEvents);
    more->addWidget(m_downloadBtnIcon);
    buttons->addWidget(m_searchItemDownloadBtn);
    buttons->addStretch(1);
    infosLayout->addWidget(m_downloadedData);
    m_stackedWidget->addWidget(page);

    auto *page2 = new QWidget;
    page2->setObjectName(QStringLiteral("page2"));
    auto *grid = new QVBoxLayout(page2);
    grid->setContentsMargins(0, 13, 0, 13);
    m_searchItemTitle2 = makeTextLabel(
        page2, "searchItemTitle_2", QStringLiteral("\nfont-size: 14px;\nfont-weight: 400;\ncolor:rgba(0, 0, 0, 1);"));
    m_searchItemTitle2->setFixedHeight(22);
    grid->addWidget(m_searchItemTitle2);
    grid->addStretch(1);
    m_searchViewsLabel2 = makeTextLabel(page2, "searchViewsLabel_2", viewStyle);
    m_searchViewsLabel2->setFixedHeight(16);
    m_searchViewsLabel2->setIndent(5);
    grid->addWidget(m_searchViewsLabel2);
    m_stackedWidget->addWidget(page2);
    m_stackedWidget->setCurrentIndex(0);

    // The host stays empty here; the detail widgets are built onto it later.
    m_detailBlockWd = new QWidget(this);
    m_detailBlockWd->setObjectName(QStringLiteral("detailBlockWd"));
    column->addWidget(m_detailBlockWd);
}

int SearchListItemWd::downloadButtonWidth(bool constructor) const
{
    // With no language manager, the language is empty and the width is 135.
    const QString lang =
        LinkTranslatorManage::Instance() ? LinkTranslatorManage::Instance()->currentLanguage() : QString();
    static const QStringList wide = {
        QStringLiteral("fr"), QStringLiteral("pl"), QStringLiteral("sv"), QStringLiteral("nl"), QStringLiteral("ja")};
    // German gets 150 at construction and 145 later. Spanish gets 145 at construction and 135
    // later. French, Polish, Swedish, Dutch and Japanese get 145 in both cases.
    if (constructor) {
        if (lang == QLatin1String("de")) {
            return 150;
        }
        return wide.contains(lang) || lang == QLatin1String("es") ? 145 : 135;
    }
    return wide.contains(lang) || lang == QLatin1String("de") ? 145 : 135;
}

// ---- Setters --------------------------------------------------------------------------------------------------

void SearchListItemWd::setRow(int row)
{
    m_row = row;
    // Rows under 10 get a leading zero: 7 becomes "07", 12 stays "12".
    m_rowText = row < 10 ? QStringLiteral("0") + QString::number(row) : QString::number(row);
    m_searchItemIndex->setText(m_rowText);
}

void SearchListItemWd::setTitle(const QString &title)
{
    m_title = title;
    // The tool tip is rich text: the site's title must not turn into markup there.
    setToolTip(title.isEmpty() ? QString() : format_tooltip_text(title));
    // Eliding runs on every title change and also on each resize.
    elideTitle();
    onAdInfoUpdate();
}

void SearchListItemWd::elideTitle()
{
    // The title gets the row width less 280 pixels, at least 40. A 600-pixel row gives 320, and a
    // 200-pixel row gives 40. Both pages use the same width.
    const int width = qMax(40, this->width() - 280);
    m_searchItemTitle->setText(format_elide_text(m_title, m_searchItemTitle->font(), width));
    m_searchItemTitle2->setText(format_elide_text(m_title, m_searchItemTitle2->font(), width));
}

void SearchListItemWd::setViewLabel(const QString &text)
{
    QString line = text;
    // Every "views" is removed only when the trimmed text starts with it: "views 1.2M" becomes "
    // 1.2M", while "1.2M views" stays as it is.
    if (line.trimmed().startsWith(QLatin1String("views"))) {
        line.remove(QStringLiteral("views"));
    }
    m_searchViewsLabel->setText(line);
    m_searchViewsLabel2->setText(line);
}

QString SearchListItemWd::viewText() const
{
    return m_searchViewsLabel->text();
}

QString SearchListItemWd::durationText() const
{
    return m_searchItemDuration->text();
}

bool SearchListItemWd::isDurationShown() const
{
    return !m_searchItemDuration->isHidden();
}

bool SearchListItemWd::isLiveHost(const QString &url)
{
    // A substring test on the whole address, not a parse of its host.
    static const char *const hosts[] = {"youtube.com", "facebook.com", "tiktok.com", "twitch.tv"};
    for (const char *host : hosts) {
        if (url.contains(QLatin1String(host))) {
            return true;
        }
    }
    return false;
}

void SearchListItemWd::setDuration(const QString &duration, bool isShort)
{
    m_duration = duration;
    m_searchItemDuration->setText(duration);
    // The live flag is reset on each call and set again only in the live branch.
    m_live = false;
    if (!duration.isEmpty()) {
        m_searchItemDuration->show();
        return;
    }
    // An empty duration on a live-capable site that is not a short shows a 48 by 20 live badge;
    // any other empty duration hides the overlay. The badge replaces the label's size and style
    // sheet.
    if (!isShort && isLiveHost(m_url)) {
        m_live = true;
        m_searchItemDuration->setFixedSize(48, 20);
        m_searchItemDuration->setStyleSheet(QStringLiteral("border-image:url(:/image/download_list_widget/live.png)"));
        m_searchItemDuration->show();
        return;
    }
    m_searchItemDuration->hide();
}

void SearchListItemWd::setChecked(bool checked)
{
    // Writes the record too, unlike onChecked and onCheckedChange, which only move the box.
    m_batchItemCheckbox->setChecked(checked);
    if (m_itemData) {
        m_itemData->setChecked(checked);
    }
}

void SearchListItemWd::onChecked(bool checked)
{
    m_batchItemCheckbox->setChecked(checked);
}

void SearchListItemWd::onCheckedChange(bool check)
{
    // Signals are blocked so a change that came from the record does not make the box emit in
    // turn.
    const bool blocked = m_batchItemCheckbox->blockSignals(true);
    m_batchItemCheckbox->setChecked(check);
    m_batchItemCheckbox->blockSignals(blocked);
}

void SearchListItemWd::setRepeatDown(bool flag)
{
    // The mark is made on first use, at the thumbnail's top-right corner. The record's repeatDown
    // follows every call.
    if (!m_downloadedMark) {
        m_downloadedMark = new QLabel(m_searchItemSnapshot);
        m_downloadedMark->setObjectName(QStringLiteral("downloadedMark"));
        m_downloadedMark->setFixedSize(20, 20);
        m_downloadedMark->setScaledContents(true);
        m_downloadedMark->move(m_searchItemSnapshot->width() - 20, 0);
        m_downloadedMark->setPixmap(QPixmap(QStringLiteral(":/image/download_list_widget/downloaded.png")));
    }
    m_downloadedMark->setVisible(flag);
    if (m_itemData) {
        m_itemData->repeatDown = flag;
    }
    qCDebug(lcAppSearch) << "setRepeatDown:" << flag;
}

bool SearchListItemWd::isRepeatDownShown() const
{
    return m_downloadedMark && !m_downloadedMark->isHidden();
}

// ---- Thumbnail ------------------------------------------------------------------------------------------------

void SearchListItemWd::setThumbnail(const QString &url)
{
    m_thumbnailUrl = url;
    // A uuid of -1 means no cache key. A cached file is shown without a new download.
    if (m_uuid != -1) {
        const QString cached = m_thumbnailMap.value(m_uuid);
        if (!cached.isEmpty()) {
            showPicture(thumbnailPicture(QImage(cached), m_type));
            return;
        }
    }
    if (url.isEmpty()) {
        return;
    }
    // The call id lets onUpdateImage drop answers meant for other rows.
    m_thumbnailCallId = Search::Instance()->downloadThumbnail(url);
}

QPixmap SearchListItemWd::thumbnailPicture(const QImage &image, int type)
{
    // A null or zero-height image gives a null pixmap, which showPicture ignores.
    if (image.isNull() || image.height() == 0) {
        return QPixmap();
    }
    if (type == Search::SiteTikTok) {
        // Portrait pictures of short videos: at full height on the thumbnail's grey.
        const int w = image.width() * kThumbHeight / image.height();
        QPixmap canvas(kThumbWidth, kThumbHeight);
        canvas.fill(QColor(247, 247, 247));
        QPainter painter(&canvas);
        painter.drawImage(
            (kThumbWidth - w) / 2, 0, image.scaled(w, kThumbHeight, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
        return canvas;
    }
    // Cut to the 124:70 shape when taller; the shared snapshot file stays as it was, since other views read it.
    QImage picture = image;
    const int w = picture.width();
    const int h = picture.height();
    // Examples: 1280 by 720 gives c = 722, so there is no cut. 640 by 640 gives c = 361, cut from
    // y = 139. The result is then scaled to fill 160 by 90 and its corners are rounded with radius
    // 6.
    const int c = int(w * 70.0 / 124.0);
    if (h > c) {
        picture = picture.copy(0, (h - c) / 2, w, c);
    }
    const QPixmap shown = QPixmap::fromImage(
        picture.scaled(kThumbWidth, kThumbHeight, Qt::KeepAspectRatioByExpanding, Qt::SmoothTransformation));
    return rounded_pixmap(shown, 6);
}

void SearchListItemWd::onUpdateImage(int callbackId, QString filePath)
{
    // A negative id means no download is pending.
    if (m_thumbnailCallId < 0 || callbackId != m_thumbnailCallId) {
        return;
    }
    const QImage image(filePath);
    // Only a file that loads as an image is cached. A bad file still passes through but ends as a
    // null pixmap, which is ignored.
    if (!image.isNull()) {
        m_thumbnailMap.insert(m_uuid, filePath);
    }
    showPicture(thumbnailPicture(image, m_type));
}

void SearchListItemWd::showPicture(const QPixmap &picture)
{
    if (picture.isNull()) {
        return;
    }
    m_searchItemSnapshot->setPixmap(picture);
    // Set only once a real picture replaces the placeholder.
    m_hasThumbnail = true;
}

// ---- Quick-download button ------------------------------------------------------------------------------------

void SearchListItemWd::initTooltip()
{
    // Examples: MP4 at 1440 gives "Download MP4 2K", and 8640 gives the translated Best. MP3 at
    // 256, or any other format, gets no quality text after the format.
    Config *config = Config::Instance();
    const QString format = config->getSettingDownloadFormat().toUpper();
    const int quality = config->getSettingDownloadQuality();
    QString qualityText;
    if (format == QLatin1String("MP3")) {
        if (quality == 128 || quality == 192 || quality == 320) {
            qualityText = QString::number(quality) + QLatin1Char('k');
        }
    } else if (format == QLatin1String("MP4")) {
        switch (quality) {
        case 240:
        case 360:
        case 480:
        case 720:
        case 1080:
            qualityText = QString::number(quality) + QLatin1Char('p');
            break;
        case 1440:
            qualityText = QStringLiteral("2K");
            break;
        case 2160:
            qualityText = QStringLiteral("4K");
            break;
        case 4320:
            qualityText = QStringLiteral("8K");
            break;
        case 8640:
            qualityText = tr("Best");
            break;
        default:
            break;
        }
    }
    m_searchItemQuickDownloadBtn->setToolTip(
        format_tooltip_text(tr("Download") + QLatin1Char(' ') + format + QLatin1Char(' ') + qualityText));
}

void SearchListItemWd::onSettingDownloadFormatChanged()
{
    initTooltip();
}

void SearchListItemWd::onSettingDownloadQualityChanged()
{
    initTooltip();
}

void SearchListItemWd::onFastDownloadFormatChanged()
{
    // The quick button's text is lowercase here, while the constructor and changeEvent write it in
    // uppercase.
    const QString format = Config::Instance()->getSettingDownloadFormat().toLower();
    m_mp3BtnText->setText(format);
    // The downloaded mark is checked again only outside batch mode.
    if (m_batchItemCheckbox->isHidden()) {
        setRepeatDown(DataManage::Instance()->isFilesDownloaded(m_url, format));
    }
}

void SearchListItemWd::onQuickDownloadBtnClicked()
{
    Config *config = Config::Instance();
    // Only the exact text "mp4" gives type 2 (video); any other format downloads as type 1.
    const int type = config->getSettingDownloadFormat() == QLatin1String("mp4") ? 2 : 1;
    const int quality = config->getSettingDownloadQuality();
    GAnalytics::instance()->sendEvent(QStringLiteral("dl_one_click"));
    quickDownload(type, quality);
}

QPoint SearchListItemWd::fastDownloadBtnPoint() const
{
    // The quick button's top-left corner in screen coordinates.
    return m_searchItemQuickDownloadBtn->mapToGlobal(QPoint(0, 0));
}

// ---- Download button arrow and text ---------------------------------------------------------------------------

void SearchListItemWd::setArrow()
{
    // The arrow points up while the loading, failed or success panel shows. Enter and leave both
    // just recompute it.
    const bool open = isDetailShowParsing() || isDetailShowParseSuccess() || isDetailShowParseFailed();
    m_downloadBtnIcon->setPixmap(QPixmap(open ? productImage(":/image/download_list_widget/arrow_up_%1.png")
                                              : productImage(":/image/download_list_widget/arrow_down_%1.png")));
}

void SearchListItemWd::onDownloadBtnEnter()
{
    setArrow();
}

void SearchListItemWd::onDownloadBtnLeave()
{
    setArrow();
}

QString SearchListItemWd::downloadButtonText() const
{
    return m_downloadBtnTitle->text();
}

// ---- Preview, title, batch ------------------------------------------------------------------------------------

void SearchListItemWd::stopPlaying()
{
    initUiDetail();
    showPlayer(false);
    CefBridge::playOnline(QString());
    m_searchItemPlayBtn->setIcon(QIcon(QStringLiteral(":/image/downloaded_play@2x.png")));
}

// Closes the loading panel and resets the label and arrow. m_parseCallId is left as it was.
void SearchListItemWd::stopParse()
{
    initUiDetail();
    showParsing(false);
    m_downloadBtnTitle->setText(tr("Download"));
    m_downloadBtnIcon->setPixmap(QPixmap(productImage(":/image/download_list_widget/arrow_down_%1.png")));
}

void SearchListItemWd::onSearchItemPlayBtnClicked()
{
    initUiDetail();
    // A second click on a playing row stops it.
    if (isDetailShowPlayer()) {
        stopPlaying();
        return;
    }
    stopOtherPlaying();
    m_searchItemPlayBtn->setIcon(QIcon(QStringLiteral(":/image/downloaded_stop@2x.png")));
    // The one shared player widget moves into this row's player block, and playerHost records
    // which row holds it.
    if (m_itemParam && m_itemParam->playerWidget) {
        m_itemParam->playerHost = this;
        QWidget *player = m_itemParam->playerWidget;
        m_detailUi->moviePlayerBlock->layout()->addWidget(player);
        player->show();
    }
    GAnalytics::instance()->sendEvent(
        QStringLiteral("User"), QStringLiteral("search_result_preview"), QStringLiteral("view_time"), m_duration);
    showPlayer(true);
    // The markup is the site's; its length says enough in the log.
    qCDebug(lcAppSearch) << "[Player]" << m_player.size() << "characters";
    CefBridge::playOnline(m_player);
    scrollToRow(QAbstractItemView::PositionAtBottom);
}

// The hint is a QAbstractItemView::ScrollHint passed as an int.
void SearchListItemWd::scrollToRow(int hint)
{
    if (!m_listItem) {
        return;
    }
    QListWidget *list = m_listItem->listWidget();
    if (!list) {
        return;
    }
    QListWidgetItem *target = m_listItem;
    if (hint == QAbstractItemView::PositionAtBottom) {
        // The next row at the bottom, so that the whole preview shows; the last row stands for itself.
        const int next = qMin(list->row(m_listItem) + 1, list->count() - 1);
        if (QListWidgetItem *item = list->item(next)) {
            target = item;
        }
    }
    list->scrollToItem(target, QAbstractItemView::ScrollHint(hint));
}

void SearchListItemWd::onSearchItemTitleClicked()
{
    // Only web pages open in the site browser.
    const QString scheme = QUrl(m_url).scheme().toLower();
    if (scheme != QLatin1String("http") && scheme != QLatin1String("https")) {
        return;
    }
    Pages::Instance()->browseUrl(m_url, true);
}

void SearchListItemWd::refreshBatchState()
{
    // Batch mode shows the checkbox and hides the download buttons and play button. It also
    // disables the title and turns to page 1.
    const bool batch = m_batchState;
    m_batchItemCheckbox->setVisible(batch);
    m_downloadedData->setVisible(!batch);
    m_searchItemPlayBtn->setVisible(!batch);
    m_searchItemTitle->setEnabled(!batch);
    m_stackedWidget->setCurrentIndex(batch ? 1 : 0);
    resizeItem();
}

void SearchListItemWd::itemClicked()
{
    // Toggles the box and the record together, then tells listeners the new state.
    const bool checked = !m_batchItemCheckbox->isChecked();
    m_batchItemCheckbox->setChecked(checked);
    if (m_itemData) {
        m_itemData->setChecked(checked);
    }
    emit checkStateChanged(checked);
}

void SearchListItemWd::resizeItem()
{
    // A list item taken away by the store is gone; the row is about to go too.
    if (!m_listItem) {
        return;
    }
    // Painting is held off during the many geometry changes and done once at the end.
    setUpdatesEnabled(false);
    auto *mainLayout = static_cast<QHBoxLayout *>(m_mainBlock->layout());
    // Batch mode fixes the row at 96 and hides every detail block. The m_detailShow flags are kept
    // for when the row leaves batch mode.
    if (m_batchState) {
        if (m_detailUi) {
            m_detailUi->retryBlock->hide();
            m_detailUi->moviePlayerBlock->hide();
            m_detailUi->loadingBlock->hide();
            m_detailUi->detailBlock->hide();
        }
        m_listItem->setSizeHint(QSize(0, 96));
        m_searchItemSnapshot->setFixedSize(kBatchThumbWidth, kBatchThumbHeight);
        if (m_downloadedMark) {
            m_downloadedMark->move(kBatchThumbWidth - 20, 0);
        }
        mainLayout->setContentsMargins(0, 12, 0, 12);
        setFixedHeight(96);
        m_searchItemIndex->setFixedWidth(70);
    } else {
        // The height starts at 114 and adds 85 for loading, 248 for failed, m_detailHeight for
        // success, the banner's height plus y, and the player height. For example, loading alone
        // gives 199 with a size hint of 202, since the hint is always 3 more than the fixed
        // height. The success block itself is 10 less than m_detailHeight, never below 0.
        int height = 114;
        if (isDetailShowParsing()) {
            height += 85;
        }
        if (isDetailShowParseFailed()) {
            height += 248;
        }
        if (isDetailShowParseSuccess()) {
            height += m_detailHeight;
            if (m_detailUi) {
                m_detailUi->detailBlock->setFixedHeight(qMax(0, m_detailHeight - 10));
            }
        }
        if (isDetailShowAd() && m_adItem && !m_adItem->newProductBannerUrl.isEmpty()) {
            height += m_adItem->height + m_adItem->y;
        }
        if (isDetailShowPlayer()) {
            height += playerHeight();
            if (m_detailUi) {
                m_detailUi->moviePlayerBlock->setFixedHeight(playerHeight());
            }
        }
        m_listItem->setSizeHint(QSize(0, height + 3));
        m_searchItemSnapshot->setFixedSize(kThumbWidth, kThumbHeight);
        if (m_downloadedMark) {
            m_downloadedMark->move(kThumbWidth - 20, 0);
        }
        mainLayout->setContentsMargins(8, 12, 0, 12);
        setFixedHeight(height);
        m_searchItemIndex->setFixedWidth(40);
        if (m_detailUi) {
            // The loading animation runs only while the loading panel shows.
            m_detailUi->loadingBlock->setVisible(isDetailShowParsing());
            m_detailUi->retryBlock->setVisible(isDetailShowParseFailed());
            m_detailUi->detailBlock->setVisible(isDetailShowParseSuccess());
            m_detailUi->adBlock->setVisible(isDetailShowAd());
            m_detailUi->moviePlayerBlock->setVisible(isDetailShowPlayer());
            if (isDetailShowParsing()) {
                m_detailUi->loadingLabel->start();
            } else {
                m_detailUi->loadingLabel->stop();
            }
        }
    }
    setUpdatesEnabled(true);
    update();
}

// ---- Events and language --------------------------------------------------------------------------------------

void SearchListItemWd::resizeEvent(QResizeEvent *event)
{
    // A new width needs a new elided title, and the mark follows the thumbnail's right edge.
    elideTitle();
    if (m_downloadedMark) {
        m_downloadedMark->move(m_searchItemSnapshot->width() - 20, 0);
    }
    if (isDetailShowAd() && m_adItem && m_detailUi) {
        placeBanner();
    }
    BaseSearchItemObject::resizeEvent(event);
}

void SearchListItemWd::changeEvent(QEvent *event)
{
    // Only a language change is handled here; it is not passed on to the base class.
    if (event->type() != QEvent::LanguageChange) {
        BaseSearchItemObject::changeEvent(event);
        return;
    }
    m_mp3BtnText->setText(Config::Instance()->getSettingDownloadFormat().toUpper());
    const bool open = m_detailUi && (isDetailShowParsing() || isDetailShowParseFailed() || isDetailShowParseSuccess());
    // The label reads Cancel while any panel is open, as the Download click leaves it.
    m_downloadBtnTitle->setText(open ? tr("Cancel") : tr("Download"));
    if (m_detailUi) {
        retranslateDetail();
    }
    // Uses the later width table, not the constructor's.
    m_searchItemDownloadBtn->setFixedWidth(downloadButtonWidth(false));
}

void SearchListItemWd::onLanguageChangedNotify()
{
    setWindowTitle(QStringLiteral("SearchListItemWd"));
    // Sets Download whatever the panel state, unlike changeEvent.
    m_downloadBtnTitle->setText(tr("Download"));
    m_batchItemCheckbox->setText(QString());
    m_searchItemDescBtn->setText(QString());
    m_searchItemQuickDownloadBtn->setText(QString());
    m_mp3BtnIcon->setText(QString());
    initTooltip();
}
