// The photo and short-video row: its form, setters, picture, preview, batch page, height and language, and the
// detail panel of a video post with its quality list and save folder.

#include "search/SearchInsListItemWd.h"

#include "common/SystemHelpers.h"
#include "common/TextFormat.h"
#include "config/AppColor.h"
#include "config/EditionSettings.h"
#include "config/StoragePath.h"
#include "data/Config.h"
#include "engine/Brelvox.h"
#include "engine/Search.h"
#include "search/ListItemPrivateData.h"
#include "search/SearchInsItemDetailUi.h"
#include "search/SearchListItemQualityWd.h"
#include "search/SearchListItemWd.h"
#include "search/SearchLog.h"
#include "search/SearchOptionBuilder.h"
#include "services/GAnalytics.h"
#include "web/CefBridge.h"
#include "widgets/ButtonV2.h"
#include "widgets/Pages.h"
#include "widgets/StdLabel.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QCoreApplication>
#include <QEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QListWidgetItem>
#include <QLoggingCategory>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QStackedWidget>
#include <QUrl>
#include <QVBoxLayout>

namespace
{
// The thumbnail box of a normal row; letterbox fits pictures to this height.
constexpr int kThumbWidth = 160;
constexpr int kThumbHeight = 90;
// The smaller thumbnail box used in batch mode.
constexpr int kBatchThumbWidth = 128;
constexpr int kBatchThumbHeight = 72;
// The height of a normal row with its panels closed; resizeItem adds the open panels' heights to
// it.
constexpr int kRowHeight = 114;
// The fixed height of a row in batch mode.
constexpr int kBatchRowHeight = 100;
// Accent colour used in the style sheets of the row's button texts.
const char kAccent[] = "rgba(28, 141, 252, 1)";
// proxiedPlayer rewrites only player markup that contains this host.
const char kPhotoHost[] = "instagram.com";

// Puts the edition's product key into the %1 of a resource path, so each edition gets its own
// icons.
QString productImage(const char *pattern)
{
    return QString::fromLatin1(pattern).arg(EditionSettings::productKey());
}

// A single host shared by every row of the process: setMediaProxyHost sets it and setPlayer reads
// it when a row's player is set.
QString &mediaProxyHost()
{
    static QString host;
    return host;
}

// Labels made here show plain text, so titles and counts are never read as markup.
QLabel *makeLabel(QWidget *parent, const char *name, const QString &style)
{
    auto *label = new QLabel(parent);
    label->setObjectName(QLatin1String(name));
    label->setTextFormat(Qt::PlainText);
    label->setStyleSheet(style);
    return label;
}

// A bordered row button holding an icon and a text, as the three download buttons of the row.
ButtonV2 *makeRowButton(QWidget *parent, const char *name, int minWidth, QMargins margins)
{
    auto *button = new ButtonV2(parent);
    button->setObjectName(QLatin1String(name));
    button->setMinimumSize(minWidth, 32);
    button->setFixedHeight(32);
    button->setCursor(Qt::PointingHandCursor);
    button->setBgColor(QColor(28, 141, 252, int(0.08 * 255)), Qt::transparent);
    button->setBorderColor(QColor(28, 141, 252));
    button->setRadius(8);
    // The layout on the button lets addButtonLabel line up an icon and a text inside it, 8 pixels
    // apart.
    auto *layout = new QHBoxLayout(button);
    layout->setSpacing(8);
    layout->setContentsMargins(margins);
    return button;
}

// The label lets mouse events through, so clicks on the icon or text reach the button under it.
QLabel *addButtonLabel(QWidget *button, const char *name)
{
    auto *label = new QLabel(button);
    label->setObjectName(QLatin1String(name));
    label->setAttribute(Qt::WA_TransparentForMouseEvents);
    button->layout()->addWidget(label);
    return label;
}
} // namespace

// The parent is kept as the page over which notices are shown.
SearchInsListItemWd::SearchInsListItemWd(QListWidgetItem *item, ListItemPrivateData *record, QWidget *parent)
    : BaseSearchItemObject(kRowType, item, record, parent)
    , m_page(parent)
{
    buildForm();
    m_mainBlock->setMaximumHeight(108);
    // The box ignores clicks on itself; itemClicked flips it when the row is clicked in batch
    // mode.
    m_batchItemCheckbox->setAttribute(Qt::WA_TransparentForMouseEvents);
    // An exclusive group keeps at most one quality entry checked, which checkedOption reads.
    m_qualityGroup = new QButtonGroup(this);
    m_qualityGroup->setExclusive(true);

    const QString textStyle = QStringLiteral("color:%1;font-size: 14px;font-weight:460;").arg(QLatin1String(kAccent));
    m_downloadBtnTitle->setStyleSheet(textStyle);
    m_mp3BtnText->setStyleSheet(textStyle);
    m_imgBtnText->setStyleSheet(textStyle);
    m_mp3BtnText->setText(Config::Instance()->getSettingDownloadFormat().toUpper());
    m_imgBtnIcon->setPixmap(QPixmap(productImage(":/image/download_list_widget/download_arrow_%1.png")));
    m_mp3BtnIcon->setPixmap(QPixmap(productImage(":/image/download_list_widget/download_arrow_%1.png")));
    m_batchItemCheckbox->setStyleSheet(
        QStringLiteral("QPushButton{border-image:url(:/image/batch_chackable.png);}"
                       "QPushButton:checked{border-image:url(:/image/batch_checked_%1.png);}"
                       "QPushButton:!checked{ border-image:url(:/image/batch_chackable.png);}")
            .arg(EditionSettings::productKey()));
    // Sets the initial arrow icon for the download button.
    onDownloadBtnLeave();

    connect(m_searchItemDownloadBtn, &Button::sEnter, this, &SearchInsListItemWd::onDownloadBtnEnter);
    connect(m_searchItemDownloadBtn, &Button::sLeave, this, &SearchInsListItemWd::onDownloadBtnLeave);
    connect(m_searchItemDownloadBtn, &QPushButton::clicked, this, &SearchInsListItemWd::onSearchItemDownloadBtnClicked);
    connect(m_imageDownloadBtn, &QPushButton::clicked, this, &SearchInsListItemWd::onSearchItemDownloadBtnClicked);
    connect(m_searchItemPlayBtn, &QPushButton::clicked, this, &SearchInsListItemWd::onSearchItemPlayBtnClicked);
    connect(m_searchItemTitle, &StdLabel::sClicked, this, &SearchInsListItemWd::onSearchItemTitleClicked);
    connect(m_searchItemTitle2, &StdLabel::sClicked, this, &SearchInsListItemWd::onSearchItemTitleClicked);
    connect(m_searchItemQuickDownloadBtn, &QPushButton::clicked, this, &SearchInsListItemWd::onQuickDownloadBtnClicked);
    // Thumbnail results reach every row; onUpdateImage keeps only the one matching this row's
    // request.
    connect(Search::Instance(), &Search::sUpdateImageV2, this, &SearchInsListItemWd::onUpdateImage);
    // A toggle of the box is passed on as checkStateChanged, except when the box is changed with
    // its signals blocked.
    connect(m_batchItemCheckbox, &QPushButton::toggled, this, &BaseSearchItemObject::checkStateChanged);
    connect(StoragePath::Instance(), &StoragePath::sUseLocation, this, &SearchInsListItemWd::onUseLocation);
    Brelvox *engine = Brelvox::Instance();
    // Engine signals reach every row; the handlers act only on call ids recorded in m_imageJobs.
    connect(engine, &Brelvox::sDownloadBegin, this, &SearchInsListItemWd::onDownloadBegin);
    connect(engine, &Brelvox::sDownloadOperateState, this, &SearchInsListItemWd::onDownloadOperateState);
    connect(engine, &Brelvox::sDownloadDone, this, &SearchInsListItemWd::onDownloadDone, Qt::QueuedConnection);
    connect(Config::Instance(),
        &Config::sSettingDownloadFormatChanged,
        this,
        &SearchInsListItemWd::onFastDownloadFormatChanged);
    if (record) {
        // The record's check signal keeps the box in step when the record is changed elsewhere.
        connect(record, &ListItemPrivateData::sChecked, this, &SearchInsListItemWd::onRecordChecked);
    }
    // Applies the batch state before the row is first shown.
    refreshBatchState();
}

SearchInsListItemWd::~SearchInsListItemWd() = default;

// Lays out the row as a main block over a detail block. The main block holds the head (check box
// and index), the thumbnail and a two-page stack: page 0 for normal mode with title, views and
// download buttons, and page 1 for batch mode with title and views at fixed places.
void SearchInsListItemWd::buildForm()
{
    setObjectName(QStringLiteral("SearchInsListItemWd"));
    setWindowTitle(QStringLiteral("SearchInsListItemWd"));
    setAttribute(Qt::WA_StyledBackground, true);
    setMouseTracking(true);
    auto *column = new QVBoxLayout(this);
    column->setObjectName(QStringLiteral("verticalLayout"));
    column->setSpacing(0);
    column->setContentsMargins(0, 0, 0, 0);

    m_mainBlock = new QFrame(this);
    m_mainBlock->setObjectName(QStringLiteral("mainBlock"));
    column->addWidget(m_mainBlock);
    auto *main = new QHBoxLayout(m_mainBlock);
    main->setObjectName(QStringLiteral("horizontalLayout_4"));
    main->setSpacing(0);
    main->setContentsMargins(0, 12, 0, 12);

    m_headConWd = new QWidget(m_mainBlock);
    m_headConWd->setObjectName(QStringLiteral("headConWd"));
    m_headConWd->setMinimumHeight(40);
    m_headConWd->setStyleSheet(QStringLiteral("border: 1px solid transparent;\n"));
    auto *head = new QHBoxLayout(m_headConWd);
    head->setSpacing(0);
    head->setContentsMargins(16, 0, 0, 0);
    m_batchItemCheckbox = new QPushButton(m_headConWd);
    m_batchItemCheckbox->setObjectName(QStringLiteral("batchItemCheckbox"));
    m_batchItemCheckbox->setFixedSize(16, 16);
    m_batchItemCheckbox->setCheckable(true);
    head->addWidget(m_batchItemCheckbox);
    m_searchItemIndex = makeLabel(m_headConWd,
        "searchItemIndex",
        QStringLiteral("font-size: 14px;\nfont-family: \"Open Sans\";\ncolor: #9C9C9C;\n"));
    m_searchItemIndex->setText(QStringLiteral("01"));
    m_searchItemIndex->setMinimumWidth(24);
    head->addWidget(m_searchItemIndex);
    m_headSpacer = new QWidget(m_headConWd);
    m_headSpacer->setFixedSize(6, 1);
    head->addWidget(m_headSpacer);
    main->addWidget(m_headConWd);

    m_searchItemSnapshot = new QLabel(m_mainBlock);
    m_searchItemSnapshot->setObjectName(QStringLiteral("searchItemSnapshot"));
    m_searchItemSnapshot->setFixedSize(kThumbWidth, kThumbHeight);
    m_searchItemSnapshot->setScaledContents(true);
    m_searchItemSnapshot->setPixmap(QPixmap(QStringLiteral(":/image/downloading_picture.png")));
    main->addWidget(m_searchItemSnapshot);
    main->addSpacing(16);

    // The type badge and the play button are children of the thumbnail label, so they lie over the
    // picture: the badge in its top-left corner, the 40-pixel play button near its centre.
    m_searchItemTypeWd = new QWidget(m_searchItemSnapshot);
    m_searchItemTypeWd->setObjectName(QStringLiteral("searchItemTypeWd"));
    m_searchItemTypeWd->setFixedSize(24, 24);
    m_searchItemTypeWd->setAttribute(Qt::WA_StyledBackground, true);
    m_searchItemTypeWd->setStyleSheet(
        QStringLiteral("QWidget#searchItemTypeWd\n{\nbackground: rgba(0,0,0,0.5);\nborder-top-right-radius: 4px;\n}"));
    m_searchItemTypeWd->move(0, 0);
    m_searchItemTypeIcon = new QLabel(m_searchItemTypeWd);
    m_searchItemTypeIcon->setObjectName(QStringLiteral("searchItemTypeIcon"));
    m_searchItemTypeIcon->setGeometry(4, 4, 16, 16);
    m_searchItemTypeIcon->setScaledContents(true);
    m_searchItemTypeIcon->setPixmap(QPixmap(QStringLiteral(":/image/ins_picture_sm@2x.png")));

    m_searchItemPlayBtn = new QPushButton(m_searchItemSnapshot);
    m_searchItemPlayBtn->setObjectName(QStringLiteral("searchItemPlayBtn"));
    m_searchItemPlayBtn->setGeometry(60, 22, 40, 40);
    m_searchItemPlayBtn->setCursor(Qt::PointingHandCursor);
    m_searchItemPlayBtn->setStyleSheet(QStringLiteral("border: 0;\nbackground: none;"));
    m_searchItemPlayBtn->setIcon(QIcon(QStringLiteral(":/image/downloaded_play@2x.png")));
    m_searchItemPlayBtn->setIconSize(QSize(40, 40));
    m_searchItemPlayBtn->raise();

    m_stackedWidget = new QStackedWidget(m_mainBlock);
    m_stackedWidget->setObjectName(QStringLiteral("stackedWidget"));
    main->addWidget(m_stackedWidget, 1);

    auto *page = new QWidget;
    page->setObjectName(QStringLiteral("page"));
    auto *pageLayout = new QVBoxLayout(page);
    pageLayout->setSpacing(0);
    pageLayout->setContentsMargins(0, 0, 0, 0);
    auto *titleRow = new QWidget(page);
    titleRow->setObjectName(QStringLiteral("widget_4"));
    titleRow->setFixedHeight(20);
    auto *titleLayout = new QHBoxLayout(titleRow);
    titleLayout->setSpacing(11);
    titleLayout->setContentsMargins(0, 0, 0, 0);
    m_searchItemTitle = new StdLabel(titleRow);
    m_searchItemTitle->setObjectName(QStringLiteral("searchItemTitle"));
    m_searchItemTitle->setTextFormat(Qt::PlainText);
    m_searchItemTitle->setCursor(Qt::PointingHandCursor);
    m_searchItemTitle->setStyleSheet(QStringLiteral("color: #000000;\nfont-size: 14px;\n\n"));
    m_searchItemTitle->setMargin(0);
    m_searchItemTitle->setIndent(0);
    // The ignored horizontal policy lets the title shrink below its text width; elideTitle then
    // shortens the text to fit.
    m_searchItemTitle->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    titleLayout->addWidget(m_searchItemTitle, 1);
    pageLayout->addWidget(titleRow);
    pageLayout->addStretch(1);
    const QString viewStyle = QStringLiteral("color: rgba(156, 156, 156, 1);\nfont-size: 12px;\n");
    m_searchViewsLabel = makeLabel(page, "searchViewsLabel", viewStyle);
    m_searchViewsLabel->setMargin(0);
    m_searchViewsLabel->setIndent(0);
    pageLayout->addWidget(m_searchViewsLabel);
    pageLayout->addStretch(1);

    m_downloadedData = new QWidget(page);
    m_downloadedData->setObjectName(QStringLiteral("downloadedData"));
    m_downloadedData->setMinimumHeight(32);
    auto *buttons = new QHBoxLayout(m_downloadedData);
    buttons->setSpacing(16);
    buttons->setContentsMargins(0, 0, 0, 0);
    m_searchItemQuickDownloadBtn =
        makeRowButton(m_downloadedData, "searchItemQuickDownloadBtn", 77, QMargins(12, 0, 0, 0));
    m_mp3BtnIcon = addButtonLabel(m_searchItemQuickDownloadBtn, "mp3BtnIcon");
    m_mp3BtnIcon->setFixedSize(16, 16);
    m_mp3BtnIcon->setStyleSheet(QStringLiteral("background: none;"));
    m_mp3BtnIcon->setScaledContents(true);
    m_mp3BtnText = addButtonLabel(m_searchItemQuickDownloadBtn, "mp3BtnText");
    m_mp3BtnText->setFixedHeight(16);
    buttons->addWidget(m_searchItemQuickDownloadBtn);

    m_searchItemDownloadBtn = makeRowButton(m_downloadedData, "searchItemDownloadBtn", 140, QMargins(12, 0, 12, 0));
    m_downloadBtnTitle = addButtonLabel(m_searchItemDownloadBtn, "downloadBtnTitle");
    m_downloadBtnTitle->setAlignment(Qt::AlignCenter);
    m_downloadBtnTitle->setText(tr("Download"));
    m_downloadBtnIcon = addButtonLabel(m_searchItemDownloadBtn, "downloadBtnIcon");
    m_downloadBtnIcon->setFixedSize(20, 20);
    m_downloadBtnIcon->setScaledContents(true);
    buttons->addWidget(m_searchItemDownloadBtn);

    m_imageDownloadBtn = makeRowButton(m_downloadedData, "imageDownloadBtn", 77, QMargins(12, 0, 12, 0));
    m_imgBtnIcon = addButtonLabel(m_imageDownloadBtn, "imgBtnIcon");
    m_imgBtnIcon->setFixedSize(16, 16);
    m_imgBtnIcon->setScaledContents(true);
    m_imgBtnText = addButtonLabel(m_imageDownloadBtn, "imgBtnText");
    m_imgBtnText->setFixedHeight(16);
    buttons->addWidget(m_imageDownloadBtn);
    buttons->addStretch(1);
    pageLayout->addWidget(m_downloadedData);
    m_stackedWidget->addWidget(page);

    auto *page2 = new QWidget;
    page2->setObjectName(QStringLiteral("page_2"));
    m_searchItemTitle2 = new StdLabel(page2);
    m_searchItemTitle2->setObjectName(QStringLiteral("searchItemTitle_2"));
    m_searchItemTitle2->setTextFormat(Qt::PlainText);
    m_searchItemTitle2->setCursor(Qt::PointingHandCursor);
    m_searchItemTitle2->setStyleSheet(QStringLiteral("color: #000000;\nfont-size: 14px;\n\n"));
    m_searchItemTitle2->setGeometry(0, 13, 450, 20);
    m_searchViewsLabel2 = makeLabel(page2, "searchViewsLabel_2", viewStyle + QLatin1Char('\n'));
    m_searchViewsLabel2->setGeometry(0, 43, 450, 32);
    m_stackedWidget->addWidget(page2);
    m_stackedWidget->setCurrentIndex(0);

    // The detail block stays empty until buildDetailForm lays out the panels on it.
    m_detailBlockWd = new QWidget(this);
    m_detailBlockWd->setObjectName(QStringLiteral("detailBlockWd"));
    column->addWidget(m_detailBlockWd);
}

// ---- Setters --------------------------------------------------------------------------------------------------

void SearchInsListItemWd::setTitle(const QString &title)
{
    m_title = title;
    // format_tooltip_text escapes the title itself.
    setToolTip(title.isEmpty() ? QString() : format_tooltip_text(title));
    elideTitle();
}

void SearchInsListItemWd::elideTitle()
{
    // The title width is the row width minus 280 pixels, never below 40: an 800-pixel row gives
    // 520, and a 300-pixel row gives 40.
    const int width = qMax(40, this->width() - 280);
    m_searchItemTitle->setText(format_elide_text(m_title, m_searchItemTitle->font(), width));
    m_searchItemTitle2->setText(format_elide_text(m_title, m_searchItemTitle2->font(), width));
}

void SearchInsListItemWd::setViewLabel(const QString &text)
{
    m_searchViewsLabel->setText(text);
    m_searchViewsLabel2->setText(text);
}

QString SearchInsListItemWd::viewText() const
{
    return m_searchViewsLabel->text();
}

// The address is kept even when empty, since picture saves download from it; a thumbnail is
// requested only for a non-empty address, and its call id is matched in onUpdateImage.
void SearchInsListItemWd::setThumbnail(const QString &url)
{
    m_thumbnailUrl = url;
    if (url.isEmpty()) {
        return;
    }
    m_thumbnailCallId = Search::Instance()->downloadThumbnail(url);
}

void SearchInsListItemWd::setMediaProxyHost(const QString &host)
{
    mediaProxyHost() = host;
}

QString SearchInsListItemWd::proxiedPlayer(const QString &player, const QString &proxyHost)
{
    const QString poster = QStringLiteral("poster=\"");
    const QString source = QStringLiteral("source src=\"");
    if (proxyHost.isEmpty() || player.indexOf(poster) <= 0 || !player.contains(QLatin1String(kPhotoHost))) {
        return player;
    }
    const QString base = QStringLiteral("https://") + proxyHost + QLatin1Char('/');
    QString rewritten = player;
    rewritten.replace(poster, poster + base);
    rewritten.replace(source, source + base);
    return rewritten;
}

void SearchInsListItemWd::setPlayer(const QString &player)
{
    m_player = proxiedPlayer(player, mediaProxyHost());
}

// Kind 4 marks a photo: photo icons, and the download arrow hidden; every other kind gets the
// video icons. The stored kind picks the download and preview branches.
void SearchInsListItemWd::setBit(int kind)
{
    m_bit = kind;
    if (kind == 4) {
        m_searchItemPlayBtn->setIcon(QIcon(QStringLiteral(":/image/downloaded_photo@2x.png")));
        m_searchItemTypeIcon->setPixmap(QPixmap(QStringLiteral(":/image/ins_picture_sm@2x.png")));
        m_downloadBtnIcon->hide();
    } else {
        m_searchItemPlayBtn->setIcon(QIcon(QStringLiteral(":/image/downloaded_play@2x.png")));
        m_searchItemTypeIcon->setPixmap(QPixmap(QStringLiteral(":/image/ins_video_sm@2x.png")));
    }
}

void SearchInsListItemWd::setExt(const QString &ext)
{
    m_ext = ext;
    m_imgBtnText->setText(ext.toUpper());
}

// Normal video rows show the quick and detail download buttons; otherwise only the single picture
// button shows.
void SearchInsListItemWd::showQuickBtn(bool show)
{
    m_searchItemQuickDownloadBtn->setVisible(show);
    m_searchItemDownloadBtn->setVisible(show);
    m_imageDownloadBtn->setVisible(!show);
}

void SearchInsListItemWd::setRow(int row)
{
    m_row = row;
    // Numbers below 10 get a leading zero: 7 shows as "07", 12 as "12".
    m_searchItemIndex->setText(row < 10 ? QStringLiteral("0") + QString::number(row) : QString::number(row));
}

QString SearchInsListItemWd::rowText() const
{
    return m_searchItemIndex->text();
}

// Setting the box emits its toggle, so checkStateChanged goes out; updating the record then
// reaches onRecordChecked, which sets the same state with signals blocked.
void SearchInsListItemWd::setChecked(bool checked)
{
    m_batchItemCheckbox->setChecked(checked);
    if (m_itemData) {
        m_itemData->setChecked(checked);
    }
}

bool SearchInsListItemWd::isChecked() const
{
    // Outside batch mode a row never counts as checked, even if its box still is.
    return m_batchState && m_batchItemCheckbox->isChecked();
}

void SearchInsListItemWd::onChecked(bool ischecked)
{
    // Unlike onRecordChecked, this change is announced through the box's toggle.
    m_batchItemCheckbox->setChecked(ischecked);
}

void SearchInsListItemWd::onRecordChecked(bool checked)
{
    // The record changed elsewhere (select all): the box follows without announcing it again.
    const bool blocked = m_batchItemCheckbox->blockSignals(true);
    m_batchItemCheckbox->setChecked(checked);
    m_batchItemCheckbox->blockSignals(blocked);
}

QString SearchInsListItemWd::formatTime(QString text)
{
    return SearchListItemWd::formatTime(text);
}

QString SearchInsListItemWd::downloadButtonText() const
{
    return m_downloadBtnTitle->text();
}

QPixmap SearchInsListItemWd::snapshotPixmap() const
{
    return m_searchItemSnapshot->pixmap(Qt::ReturnByValue);
}

// ---- Picture --------------------------------------------------------------------------------------------------

QPixmap SearchInsListItemWd::letterbox(const QImage &image)
{
    // Scales the picture to 90 pixels high, keeping its proportions, and centres it on a
    // light-grey 160 by 90 canvas. A 1080 by 1350 picture becomes 72 wide and is drawn at x 44; a
    // 4000 by 1000 picture becomes 360 wide at x -100, so its sides are cut off. A width of at
    // least 1 keeps the scaling valid for very narrow pictures.
    if (image.isNull() || image.height() <= 0) {
        return QPixmap();
    }
    const int width = image.width() * kThumbHeight / image.height();
    QPixmap canvas(kThumbWidth, kThumbHeight);
    canvas.fill(QColor(0xF7, 0xF7, 0xF7));
    QPainter painter(&canvas);
    painter.drawImage((kThumbWidth - width) / 2,
        0,
        image.scaled(qMax(1, width), kThumbHeight, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    return canvas;
}

void SearchInsListItemWd::onUpdateImage(int callbackId, QString filePath)
{
    // Only the answer to this row's own thumbnail request is used; a negative call id matches
    // nothing.
    if (m_thumbnailCallId < 0 || callbackId != m_thumbnailCallId) {
        return;
    }
    const QImage image(filePath);
    if (image.isNull()) {
        return;
    }
    // The file path is kept so that a photo's preview button can open it, and it is also recorded
    // under the row's uuid when the row has one.
    m_snapshotPath = filePath;
    if (m_uuid != -1) {
        m_thumbnailMap.insert(m_uuid, filePath);
    }
    m_searchItemSnapshot->setPixmap(letterbox(image));
}

// ---- Preview and title ----------------------------------------------------------------------------------------

void SearchInsListItemWd::onSearchItemPlayBtnClicked()
{
    // A photo's button opens the downloaded thumbnail in the system's viewer and does nothing
    // before it has arrived. For a video the button toggles the preview: when it is open it stops;
    // otherwise it stops other rows' previews, moves the shared player widget into this row's
    // player block with this row as its host, loads the player markup and scrolls the row into
    // view.
    initUiDetail();
    if (m_bit == 4) {
        if (!m_snapshotPath.isEmpty()) {
            open_file(m_snapshotPath);
        }
        return;
    }
    if (isDetailShowPlayer()) {
        stopPlaying();
        return;
    }
    stopOtherPlaying();
    m_searchItemPlayBtn->setIcon(QIcon(QStringLiteral(":/image/downloaded_stop@2x.png")));
    if (m_itemParam && m_itemParam->playerWidget) {
        m_itemParam->playerHost = this;
        QWidget *player = m_itemParam->playerWidget;
        m_detailUi->moviePlayerBlock->layout()->addWidget(player);
        player->show();
    }
    GAnalytics::instance()->sendEvent(QStringLiteral("search_result_preview"));
    showPlayer(true);
    CefBridge::playOnline(m_player);
    scrollToRow();
}

void SearchInsListItemWd::stopPlaying()
{
    initUiDetail();
    showPlayer(false);
    // An empty markup string stops the preview.
    CefBridge::playOnline(QString());
    if (m_bit == 4) {
        m_searchItemPlayBtn->setIcon(QIcon(QStringLiteral(":/image/downloaded_photo@2x.png")));
        m_downloadBtnIcon->hide();
    } else {
        m_searchItemPlayBtn->setIcon(QIcon(QStringLiteral(":/image/downloaded_play@2x.png")));
    }
}

void SearchInsListItemWd::stopParse()
{
    initUiDetail();
    showParsing(false);
    m_downloadBtnTitle->setText(tr("Download"));
}

// Addresses without an http or https scheme, including empty ones, are not opened.
void SearchInsListItemWd::onSearchItemTitleClicked()
{
    // Only web pages open in the site browser.
    const QString scheme = QUrl(m_url).scheme().toLower();
    if (scheme != QLatin1String("http") && scheme != QLatin1String("https")) {
        return;
    }
    Pages::Instance()->browseUrl(m_url, false);
}

void SearchInsListItemWd::scrollToRow()
{
    // The list item may be gone after the row was detached, so both it and its list are checked
    // first.
    if (m_listItem && m_listItem->listWidget()) {
        m_listItem->listWidget()->scrollToItem(m_listItem, QAbstractItemView::EnsureVisible);
    }
}

void SearchInsListItemWd::setArrow()
{
    // The arrow points up while the detail panel is open and down otherwise; both hover handlers
    // call this, so the icon reflects the panel and not the hover.
    m_downloadBtnIcon->setPixmap(
        QPixmap(isDetailShowParseSuccess() ? productImage(":/image/download_list_widget/arrow_up_%1.png")
                                           : productImage(":/image/download_list_widget/arrow_down_%1.png")));
}

void SearchInsListItemWd::onDownloadBtnEnter()
{
    setArrow();
}

void SearchInsListItemWd::onDownloadBtnLeave()
{
    setArrow();
}

void SearchInsListItemWd::onFastDownloadFormatChanged()
{
    m_mp3BtnText->setText(Config::Instance()->getSettingDownloadFormat().toLower());
}

// ---- Batch state and height -----------------------------------------------------------------------------------

void SearchInsListItemWd::refreshBatchState()
{
    // Batch mode shows the check box and type badge and hides the index, download buttons and play
    // button; the title takes no clicks.
    const bool batch = m_batchState;
    m_batchItemCheckbox->setVisible(batch);
    m_searchItemTypeWd->setVisible(batch);
    m_searchItemIndex->setVisible(!batch);
    m_downloadedData->setVisible(!batch);
    m_searchItemPlayBtn->setVisible(!batch);
    m_searchItemTitle->setEnabled(!batch);
    if (m_listItem && m_listItem->listWidget() && m_listItem->listWidget()->row(m_listItem) == 0) {
        // One row per list stops the list's preview and parse at a switch.
        stopAllDoing();
    }
    // resizeItem then picks the page and height for the mode.
    resizeItem();
}

void SearchInsListItemWd::itemClicked()
{
    // The box is flipped without its own signal so that checkStateChanged goes out exactly once,
    // after the record is updated.
    const bool checked = !m_batchItemCheckbox->isChecked();
    const bool blocked = m_batchItemCheckbox->blockSignals(true);
    m_batchItemCheckbox->setChecked(checked);
    m_batchItemCheckbox->blockSignals(blocked);
    if (m_itemData) {
        m_itemData->setChecked(checked);
    }
    emit checkStateChanged(checked);
}

void SearchInsListItemWd::resizeItem()
{
    // A row without a list item has no size hint to set and is left alone.
    if (!m_listItem) {
        return;
    }
    // Batch mode hides every panel and uses the fixed 100-pixel height with the smaller thumbnail.
    // Normal mode starts from 114 pixels and adds the detail height while the panel is open and
    // the player height while the preview is open. With three quality entries (detail height 180)
    // and no preview the row is 294 high, and its list item hint is 297.
    m_stackedWidget->setCurrentIndex(m_batchState ? 1 : 0);
    if (m_batchState) {
        if (m_detailUi) {
            m_detailUi->moviePlayerBlock->hide();
            m_detailUi->detailBlock->hide();
            m_detailUi->adBlock->hide();
        }
        m_listItem->setSizeHint(QSize(0, kBatchRowHeight));
        m_searchItemSnapshot->setFixedSize(kBatchThumbWidth, kBatchThumbHeight);
        m_headSpacer->setFixedSize(15, 1);
        setFixedHeight(kBatchRowHeight);
        return;
    }
    int height = kRowHeight;
    if (isDetailShowParseSuccess()) {
        height += m_detailHeight;
        if (m_detailUi) {
            // The detail block gets 10 pixels less than its allowance, never below zero.
            m_detailUi->detailBlock->setFixedHeight(qMax(0, m_detailHeight - 10));
        }
    }
    if (isDetailShowPlayer()) {
        height += playerHeight();
    }
    m_listItem->setSizeHint(QSize(0, height + 3));
    m_searchItemSnapshot->setFixedSize(kThumbWidth, kThumbHeight);
    m_headSpacer->setFixedSize(6, 1);
    setFixedHeight(height);
    if (m_detailUi) {
        m_detailUi->moviePlayerBlock->setVisible(isDetailShowPlayer());
        m_detailUi->detailBlock->setVisible(isDetailShowParseSuccess());
        m_detailUi->adBlock->setVisible(isDetailShowAd());
    }
}

// ---- Events and language --------------------------------------------------------------------------------------

void SearchInsListItemWd::resizeEvent(QResizeEvent *event)
{
    // Re-elides the title for the new width.
    elideTitle();
    BaseSearchItemObject::resizeEvent(event);
}

void SearchInsListItemWd::changeEvent(QEvent *event)
{
    // Language changes are handled here and do not reach the base class.
    if (event->type() == QEvent::LanguageChange) {
        onLanguageChangedNotify();
        return;
    }
    BaseSearchItemObject::changeEvent(event);
}

void SearchInsListItemWd::onLanguageChangedNotify()
{
    // The texts follow the current state: Cancel while the panel is open. The change button takes
    // its text from the detail form's translation context, and the button width goes back to 140.
    m_downloadBtnTitle->setText(isDetailShowParseSuccess() ? tr("Cancel") : tr("Download"));
    if (m_detailUi) {
        m_detailUi->mp3BtnIcon_2->setText(tr("Download"));
        m_detailUi->searchItemChangeBtn->setText(QCoreApplication::translate("SearchInsItemDetailInfoWd", "Change "));
    }
    m_searchItemDownloadBtn->setFixedWidth(140);
}

// ---- Detail panel ---------------------------------------------------------------------------------------------

void SearchInsListItemWd::initUiDetail()
{
    // The panels are built once, on first use; every handler that reaches m_detailUi calls this
    // first.
    if (m_detailUi) {
        return;
    }
    buildDetailForm();
}

void SearchInsListItemWd::buildDetailForm()
{
    // Builds three panels on detailBlockWd, all hidden at first: the options panel (divider,
    // quality list, save folder and download button), a 737 by 284 player block and a banner
    // block. resizeItem decides which of them show.
    m_detailUi = std::make_unique<DetailUi>();
    DetailUi &ui = *m_detailUi;
    auto *root = new QVBoxLayout(m_detailBlockWd);
    root->setSpacing(0);
    root->setContentsMargins(0, 0, 0, 0);

    ui.detailBlock = new QFrame(m_detailBlockWd);
    ui.detailBlock->setObjectName(QStringLiteral("detailBlock"));
    ui.detailBlock->setFrameShape(QFrame::NoFrame);
    ui.detailBlock->hide();
    root->addWidget(ui.detailBlock);
    auto *detail = new QVBoxLayout(ui.detailBlock);
    detail->setSpacing(0);
    detail->setContentsMargins(0, 0, 0, 0);
    auto *line = new QLabel(ui.detailBlock);
    line->setObjectName(QStringLiteral("label_9"));
    line->setFixedHeight(1);
    line->setStyleSheet(QStringLiteral("height: 1px;\nbackground: #E1E1E1;\nmargin: 0 44px;"));
    detail->addWidget(line);
    auto *infoRow = new QWidget(ui.detailBlock);
    infoRow->setObjectName(QStringLiteral("deatailInfoConWd"));
    auto *infoLayout = new QHBoxLayout(infoRow);
    infoLayout->setContentsMargins(0, 4, 0, 0);
    infoLayout->addSpacing(30);
    auto *columnWd = new QWidget(infoRow);
    columnWd->setObjectName(QStringLiteral("widget_12"));
    auto *columnLayout = new QVBoxLayout(columnWd);
    columnLayout->setSpacing(6);
    columnLayout->setContentsMargins(0, 0, 0, 0);
    infoLayout->addWidget(columnWd);
    infoLayout->addStretch(1);
    detail->addWidget(infoRow, 1);

    ui.qualityWd = new QWidget(columnWd);
    ui.qualityWd->setObjectName(QStringLiteral("qualityWd"));
    ui.qualityWd->setMinimumHeight(30);
    auto *qualityLayout = new QHBoxLayout(ui.qualityWd);
    qualityLayout->setSpacing(6);
    qualityLayout->setContentsMargins(0, 0, 0, 0);
    columnLayout->addWidget(ui.qualityWd, 1);

    auto *folderRow = new QWidget(columnWd);
    folderRow->setObjectName(QStringLiteral("widget_16"));
    folderRow->setMaximumHeight(20);
    auto *folderLayout = new QHBoxLayout(folderRow);
    folderLayout->setSpacing(6);
    folderLayout->setContentsMargins(0, 0, 0, 0);
    ui.searchItemPathLabel =
        makeLabel(folderRow, "searchItemPathLabel", QStringLiteral("font-size: 12px;\n\n\ncolor: #9C9C9C;"));
    ui.searchItemPathLabel->setMinimumHeight(16);
    ui.searchItemPathLabel->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    folderLayout->addWidget(ui.searchItemPathLabel);
    ui.searchItemChangeBtn = new QPushButton(folderRow);
    ui.searchItemChangeBtn->setObjectName(QStringLiteral("searchItemChangeBtn"));
    ui.searchItemChangeBtn->setMinimumHeight(20);
    ui.searchItemChangeBtn->setCursor(Qt::PointingHandCursor);
    folderLayout->addWidget(ui.searchItemChangeBtn);
    folderLayout->addStretch(1);
    columnLayout->addWidget(folderRow);

    auto *buttonRow = new QWidget(columnWd);
    buttonRow->setObjectName(QStringLiteral("widget_14"));
    buttonRow->setMaximumHeight(40);
    auto *buttonLayout = new QHBoxLayout(buttonRow);
    buttonLayout->setContentsMargins(0, 0, 0, 0);
    ui.searchItemQualityDownloadBtn =
        makeRowButton(buttonRow, "searchItemQualityDownloadBtn", 148, QMargins(12, 0, 12, 0));
    ui.searchItemQualityDownloadBtn->setFixedSize(148, 32);
    ui.mp3BtnTitle_2 = addButtonLabel(ui.searchItemQualityDownloadBtn, "mp3BtnTitle_2");
    ui.mp3BtnTitle_2->setFixedSize(16, 16);
    ui.mp3BtnTitle_2->setScaledContents(true);
    ui.mp3BtnIcon_2 = addButtonLabel(ui.searchItemQualityDownloadBtn, "mp3BtnIcon_2");
    ui.mp3BtnIcon_2->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    buttonLayout->addWidget(ui.searchItemQualityDownloadBtn);
    buttonLayout->addStretch(1);
    columnLayout->addWidget(buttonRow);

    ui.moviePlayerBlock = new QFrame(m_detailBlockWd);
    ui.moviePlayerBlock->setObjectName(QStringLiteral("moviePlayerBlock"));
    ui.moviePlayerBlock->setFrameShape(QFrame::NoFrame);
    ui.moviePlayerBlock->setFixedSize(737, 284);
    auto *playerLayout = new QHBoxLayout(ui.moviePlayerBlock);
    playerLayout->setSpacing(0);
    playerLayout->setContentsMargins(49, 0, 0, 12);
    ui.moviePlayerBlock->hide();
    root->addWidget(ui.moviePlayerBlock);
    ui.adBlock = new QFrame(m_detailBlockWd);
    ui.adBlock->setObjectName(QStringLiteral("adBlock"));
    ui.adBlock->setFrameShape(QFrame::NoFrame);
    ui.adBlock->hide();
    root->addWidget(ui.adBlock);
    root->addStretch(1);

    // The change button's hover colour comes from AppColor when it exists, otherwise from the
    // accent colour.
    const QString hover = AppColor::Instance() ? AppColor::Instance()->appButtonHover() : QLatin1String(kAccent);
    ui.searchItemChangeBtn->setStyleSheet(
        QStringLiteral("QPushButton { background:transparent; border: 0; font-size: 14px;  color: %1; }"
                       "QPushButton:hover { color: %2; }")
            .arg(QLatin1String(kAccent), hover));
    ui.mp3BtnIcon_2->setStyleSheet(
        QStringLiteral("color:%1;font-size: 14px;font-weight: 460;").arg(QLatin1String(kAccent)));
    const QPixmap arrow(productImage(":/image/download_list_widget/download_arrow_%1.png"));
    ui.mp3BtnTitle_2->setPixmap(arrow);
    // The quick download button gets the same arrow picture.
    m_mp3BtnIcon->setPixmap(arrow);
    // The folder label starts at the default download folder.
    ui.searchItemPathLabel->setText(StoragePath::Instance()->path(false));
    ui.mp3BtnIcon_2->setText(tr("Download"));
    ui.searchItemChangeBtn->setText(QCoreApplication::translate("SearchInsItemDetailInfoWd", "Change "));

    connect(ui.searchItemChangeBtn, &QPushButton::clicked, this, &SearchInsListItemWd::onSearchItemChangeBtnClicked);
    connect(ui.searchItemQualityDownloadBtn,
        &QPushButton::clicked,
        this,
        &SearchInsListItemWd::onSearchItemQualityDownloadBtnClicked);
}

void SearchInsListItemWd::setDownloadInfo(QJsonArray &entries)
{
    // Builds one option per entry in the exclusive quality group, in a scroll area without scroll
    // bars. m_downloadUrl and m_downloadQuality are left holding the last entry's values. The
    // first entry that is not HD is checked in advance, or the last entry when all are HD: entries
    // HD, 720 and 480 check 720. The detail height is 30 pixels per entry plus 90, so three
    // entries give 180 and no entries give 90.
    initUiDetail();
    m_downloadInfo = entries;
    DetailUi &ui = *m_detailUi;
    if (!entries.isEmpty()) {
        auto *scroll = new QScrollArea(this);
        scroll->setObjectName(QStringLiteral("qualityScroll"));
        scroll->setStyleSheet(QStringLiteral("border: 0; background-color: transparent;"));
        scroll->setMinimumWidth(250);
        scroll->setWidgetResizable(true);
        scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        scroll->setFrameShape(QFrame::NoFrame);
        // The panel grows with the list (30 pixels an entry), so the list shows whole.
        scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        // The scroll area is at least 30 pixels high per entry, the height each option takes.
        scroll->setMinimumHeight(int(entries.size()) * 30);
        ui.qualityWd->layout()->addWidget(scroll);
        auto *content = new QWidget(this);
        auto *layout = new QVBoxLayout(content);
        layout->setSpacing(0);
        layout->setContentsMargins(0, 0, 0, 0);
        QAbstractButton *checked = nullptr;
        QAbstractButton *last = nullptr;
        for (const QJsonValue &value : qAsConst(entries)) {
            const QJsonObject entry = value.toObject();
            SearchListItemQualityWd *option =
                SearchOptionBuilder::addVideoOption(entry, content, layout, m_qualityGroup);
            m_downloadUrl = option->getUrl();
            m_downloadQuality = option->m_quality;
            auto *button = qobject_cast<QAbstractButton *>(option->getButton());
            last = button;
            // A post chooses its first quality that is not HD in advance.
            if (!option->m_isHighQuality && !checked) {
                button->setChecked(true);
                checked = button;
            }
        }
        layout->addStretch(1);
        scroll->setWidget(content);
        if (!checked && last) {
            last->setChecked(true);
        }
    }
    m_detailHeight = int(entries.size()) * 30 + 90;
}

SearchListItemQualityWd *SearchInsListItemWd::checkedOption() const
{
    // Null when no quality entry is checked.
    return SearchOptionBuilder::checkedOption(m_qualityGroup);
}

QList<SearchListItemQualityWd *> SearchInsListItemWd::options() const
{
    return SearchOptionBuilder::options(m_qualityGroup);
}

void SearchInsListItemWd::showPathLabel(const QString &folder, int width)
{
    // The detail panel must already be built; callers run initUiDetail first or check for it.
    m_detailUi->searchItemPathLabel->setText(
        format_middle_elide_text(folder, m_detailUi->searchItemPathLabel->font(), width));
}

void SearchInsListItemWd::onSearchItemChangeBtnClicked()
{
    initUiDetail();
    selectSaveDir();
}

bool SearchInsListItemWd::selectSaveDir()
{
    // Cancelling the folder dialog changes nothing and returns false. Otherwise the folder gets a
    // trailing slash, is handed to StoragePath, shown in full in the label, and stored as this
    // row's custom location, which the download requests use from then on.
    const QString chosen =
        SearchListItemWd::chooseFolder(this, tr("Change saved Folder"), StoragePath::Instance()->path(false));
    if (chosen.isEmpty()) {
        return false;
    }
    const QString folder = chosen.endsWith(QLatin1Char('/')) ? chosen : chosen + QLatin1Char('/');
    StoragePath::Instance()->useLocationAndGetId(folder);
    GAnalytics::instance()->sendEvent(
        QStringLiteral("User"), QStringLiteral("set_chage_location"), QStringLiteral("id"), QStringLiteral("Search"));
    m_detailUi->searchItemPathLabel->setText(folder);
    m_customLocationChosen = true;
    m_customLocation = folder;
    return true;
}

void SearchInsListItemWd::onUseLocation(int locationId, QString location)
{
    Q_UNUSED(locationId)
    if (m_detailUi) {
        showPathLabel(location, 356);
    }
}
