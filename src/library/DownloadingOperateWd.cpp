/*
 * The row widget of one active download in the downloads list. The page pushes updates into the
 * setters several times a second, so they restyle or re-measure only when something changed. The
 * state bits pick the operate button's image, enabling and tooltip, and error codes become a
 * status line with an optional Retry or Report link. The status is held as a key, its source and
 * an optional number, so a resize or a language switch can rebuild and re-elide the text shown.
 * Clicks become signals carrying the file id, or go straight to the data hub, the download engine,
 * the report dialog or the web login page.
 */
#include "library/DownloadingOperateWd.h"

#include "common/LinkHelpers.h"
#include "common/SystemHelpers.h"
#include "common/TextFormat.h"
#include "config/EditionSettings.h"
#include "config/StoragePath.h"
#include "data/Config.h"
#include "data/NetworkErrorCode.h"
#include "dialogs/DialogRunner.h"
#include "dialogs/ReportAnIssue.h"
#include "engine/Brelvox.h"
#include "engine/DataManage.h"
#include "engine/HightSpeedManage.h"
#include "library/DownloadingMenu.h"
#include "library/RowPictureFetcher.h"
#include "library/StopDownloadMessageBox.h"
#include "web/CefCookiesManage.h"
#include "widgets/StdLabel.h"

#include <QContextMenuEvent>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidgetItem>
#include <QPixmap>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>

namespace
{
// Resource folder for the row's images; some names in it carry a %1 that image() fills with the
// product key.
const QString kImageDir = QStringLiteral(":/image/download_list_widget/");

// Process-wide: after a few redraws by any active row the picture timers stop at their first tick. The finished
// rows keep a pair of their own.
RowPictureFetcher::Redraws s_redraws;

// The main web domains of the sites whose pages are live streams even when the engine reports no duration.
const char *const kLiveSiteDomains[] = {
    "youtube.com",
    "facebook.com",
    "tiktok.com",
    "twitch.tv",
    "chaturbate.com",
    "kick.com",
};

// The name is copied before the replace so the caller's string is left as it was: "stop_h_%1.png"
// gets the product key in place of %1, while "stop_n.png" passes through as it is.
QString image(const QString &name)
{
    return kImageDir + QString(name).replace(QLatin1String("%1"), EditionSettings::productKey());
}

// The shared look of the LIVE, quality and CC badges; each caller appends its own padding.
QString badgeStyle(const QString &background)
{
    return QStringLiteral("color: white; background: %1; border-radius: 4px; font-size: 12px;").arg(background);
}

// The page refreshes every row from its record several times a second; a style sheet set again, even the same
// one, polishes the widget anew, so only a change is applied.
void restyle(QWidget *widget, const QString &sheet)
{
    if (widget->styleSheet() != sheet) {
        widget->setStyleSheet(sheet);
    }
}

// The two status looks setStatusText switches between: grey for plain progress text and red for
// errors.
const QString kPlainStatusStyle = QStringLiteral("color: #9C9C9C; font-size: 12px;");
const QString kErrorStatusStyle = QStringLiteral("color: #ff0000; font-size: 12px;");
// %1 takes the translated Retry or Report; the anchor has no target, and the click arrives through
// the label's sClicked signal.
const QString kLinkTail = QStringLiteral(" <a style='text-decoration:underline'>%1</a> >");
// The same tail as the eye reads it, to measure.
const QString kLinkTailShown = QStringLiteral(" %1 >");

// Status keys the page hands the row (setStatusKey) besides the row's own: they are translated in this row's
// context when shown, so they are listed here for the translation files.
[[maybe_unused]] const char *const kPageStatusKeys[] = {
    QT_TRANSLATE_NOOP("DownloadingOperateWd", "Converting music ..."),
    QT_TRANSLATE_NOOP("DownloadingOperateWd", "Merging video ..."),
};

// The record's failure line for a status code (its format stays as the record writes it; the code's text is
// translated).
QString codeLine(int code)
{
    // setStatusText compares the record's text with this line, so the wording must match the
    // record's exactly; code 7, for example, gives "Error Code(7): " followed by that code's
    // message.
    return QStringLiteral("Error Code(%1): %2").arg(code).arg(NetworkErrorCode::Instance()->codeMessage(code));
}
} // namespace

// The record pointer is moved in and kept for the login-retry handling in setStatusText; the owner
// is both the parent and the list whose style the context menu changes.
DownloadingOperateWd::DownloadingOperateWd(
    int fileId, int state, QListWidgetItem *item, QSharedPointer<LibraryItem> record, QWidget *owner)
    : QWidget(owner)
    , m_record(std::move(record))
    , m_owner(owner)
    , m_listItem(item)
    , m_state(state)
    , m_fileId(fileId)
{
    setObjectName(QStringLiteral("DownloadingOperateWd"));
    buildForm();
    m_subtitle->hide();
    m_quality->hide();
    m_data->hide();
    m_status->show();
    // The first status follows the state the row is made with: Paused for a paused row and Stop
    // for any other, until refreshOperateBtnStyleSheet below replaces it for a waiting or stopped
    // row.
    setPlainStatus(QLatin1String(state == PROGRESS_PAUSED ? QT_TR_NOOP("Paused") : QT_TR_NOOP("Stop")));

    // The hover image name carries %1, so it resolves to the product's own picture through
    // image().
    m_eraseBtn->setStyleSheet(QStringLiteral("QPushButton { border: none; border-image: url(%1); } QPushButton:hover "
                                             "{ border-image: url(%2); }")
                                  .arg(image(QStringLiteral("downloading_operate_delete.png")),
                                      image(QStringLiteral("downloading_operate_delete_active_%1.png"))));
    // The End button has a separate disabled image as well as its normal and hover ones.
    m_endBtn->setStyleSheet(QStringLiteral("QPushButton { border: none; border-image: url(%1); } QPushButton:hover "
                                           "{ border-image: url(%2); } QPushButton:disabled { border-image: url(%3); }")
                                .arg(image(QStringLiteral("stop_n.png")),
                                    image(QStringLiteral("stop_h_%1.png")),
                                    image(QStringLiteral("stop_d.png"))));
    // The percentage shows only while the mouse is over the row; the blank label keeps its place
    // in the progress line meanwhile.
    m_percent->hide();
    m_percentBlank->show();
    // refreshTooltips replaces these with translated tips each time refreshOperateBtn runs.
    m_opBtn->setToolTip(format_tooltip_text(QStringLiteral("Download")));
    m_eraseBtn->setToolTip(format_tooltip_text(QStringLiteral("Delete")));
    m_loginBtn->setText(tr("Login"));
    reset_widget_width(m_loginBtn->text(), 56, m_loginBtn, 6);

    connect(m_endBtn, &QPushButton::clicked, this, &DownloadingOperateWd::onEndDownloadClicked);
    connect(m_opBtn, &QPushButton::clicked, this, &DownloadingOperateWd::onOperateBtnClicked);
    connect(m_eraseBtn, &QPushButton::clicked, this, &DownloadingOperateWd::onEraseBtnClicked);
    connect(m_loginBtn, &QPushButton::clicked, this, &DownloadingOperateWd::onPrivateVideoLoginClicked);
    connect(m_status, &StdLabel::sClicked, this, &DownloadingOperateWd::onDownloadingStatusClicked);

    // Needs the buttons and the status label built and m_state already set by the initializer; for
    // a waiting or stopped row it also rewrites the status.
    refreshOperateBtnStyleSheet();
    m_endBtn->setToolTip(format_tooltip_text(tr("End Download")));
    // The End button and the LIVE badge stay hidden until setHttpLive decides the download is a
    // live stream.
    m_endBtn->hide();
    m_live->hide();

    // The fetcher paints into the snapshot and favicon labels and is a child of the row, so it is
    // deleted with it; these rules belong to active rows and are not the ones the finished rows
    // use.
    RowPictureFetcher::Rules rules;
    rules.faviconThreadIndex = -2;
    rules.retryEveryRefusal = true;
    rules.redraws = &s_redraws;
    m_pictures = new RowPictureFetcher(m_snapshot, m_favicon, rules, this);
}

DownloadingOperateWd::~DownloadingOperateWd() = default;

void DownloadingOperateWd::buildForm()
{
    // A starting size only; the width used by the title and status measures is the one the list
    // gives later through resizeEvent.
    resize(978, 96);
    setMouseTracking(true);
    setCursor(Qt::ArrowCursor);
    auto *row = new QHBoxLayout(this);
    row->setSpacing(0);
    row->setContentsMargins(8, 12, 40, 12);

    m_index = new QLabel(this);
    m_index->setObjectName(QStringLiteral("downloadingIndex"));
    m_index->setStyleSheet(
        QStringLiteral("font-size: 14px; font-family: 'Open Sans'; font-weight: 600; color: #9C9C9C;"));
    row->addWidget(m_index);
    row->addSpacing(8);

    m_snapshot = new QLabel(this);
    m_snapshot->setObjectName(QStringLiteral("downloadingSnapshot"));
    // A fixed 128 by 72 box with scaled contents, so any thumbnail fills it; the duration overlay
    // lives in the snapshot's own layout at the bottom right.
    m_snapshot->setFixedSize(128, 72);
    m_snapshot->setScaledContents(true);
    m_snapshot->setStyleSheet(QStringLiteral("border-radius: 4px;"));
    m_snapshot->setPixmap(QPixmap(QStringLiteral(":/image/downloading_picture.png")));
    auto *snapshotLayout = new QVBoxLayout(m_snapshot);
    snapshotLayout->setContentsMargins(0, 0, 0, 0);
    snapshotLayout->addStretch(1);
    m_duration = new QLabel(m_snapshot);
    m_duration->setObjectName(QStringLiteral("downloadingDuration"));
    m_duration->setStyleSheet(QStringLiteral("font-size: 14px; color: white; background: rgba(0,0,0,0.5); "
                                             "border-bottom-right-radius: 4px; padding: 0px 2px;"));
    m_duration->hide();
    snapshotLayout->addWidget(m_duration, 0, Qt::AlignRight | Qt::AlignBottom);
    row->addWidget(m_snapshot);
    row->addSpacing(16);

    // Kept as a member because statusRoom reads this column's geometry to know how wide the status
    // text may be.
    m_middle = new QVBoxLayout;
    auto *middle = m_middle;
    middle->setSpacing(4);
    auto *titleLine = new QHBoxLayout;
    titleLine->setSpacing(8);
    m_favicon = new QLabel(this);
    m_favicon->setObjectName(QStringLiteral("downloadingFavicon"));
    m_favicon->setFixedSize(20, 20);
    m_favicon->setScaledContents(true);
    m_favicon->setMargin(2);
    m_favicon->setPixmap(QPixmap(QStringLiteral(":/image/downloading_logo.png")));
    m_title = new QLabel(this);
    m_title->setObjectName(QStringLiteral("downloadingTitle"));
    // Titles come from web sites: never read as markup.
    m_title->setTextFormat(Qt::PlainText);
    m_title->setIndent(5);
    m_title->setStyleSheet(QStringLiteral("font-size: 14px; font-weight: 400; color: rgba(16, 20, 23, 1);"));
    // The LIVE badge sits between the title and the quality badge; setTitle subtracts it from the
    // title's room while it is shown.
    m_live = new QLabel(QStringLiteral("LIVE"), this);
    m_live->setObjectName(QStringLiteral("downloading_live_lab"));
    m_live->setFixedSize(46, 20);
    m_live->setStyleSheet(badgeStyle(QStringLiteral("rgba(246,72,72,1)")) + QStringLiteral("padding: 0px 8px;"));
    m_quality = new QLabel(this);
    m_quality->setObjectName(QStringLiteral("downloadingQuality"));
    // 52 wide, wider for a longer word ("Best" in some languages).
    m_quality->setMinimumWidth(52);
    m_quality->setFixedHeight(20);
    m_quality->setAlignment(Qt::AlignCenter);
    m_quality->setStyleSheet(badgeStyle(QStringLiteral("rgba(246,72,72,1)")) + QStringLiteral("padding: 0px 4px;"));
    // Reads CC by default; setCCShowLrc switches it to LRC.
    m_subtitle = new QLabel(QStringLiteral("CC"), this);
    m_subtitle->setObjectName(QStringLiteral("downloadingSubtitle"));
    m_subtitle->setFixedSize(30, 20);
    m_subtitle->setAlignment(Qt::AlignCenter);
    m_subtitle->setStyleSheet(badgeStyle(QStringLiteral("rgba(51,51,51,1)")));
    titleLine->addWidget(m_favicon);
    titleLine->addWidget(m_title);
    titleLine->addWidget(m_live);
    titleLine->addWidget(m_quality);
    titleLine->addWidget(m_subtitle);
    titleLine->addStretch(1);
    middle->addLayout(titleLine);

    auto *statusLine = new QHBoxLayout;
    statusLine->setSpacing(32);
    statusLine->setContentsMargins(32, 0, 0, 0);
    // A clickable label: its clicks reach onDownloadingStatusClicked, which acts on the Retry and
    // Report links.
    m_status = new StdLabel(this);
    m_status->setObjectName(QStringLiteral("downloadingStatus"));
    m_status->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // The text is elided to the line's room; the line never grows for it.
    m_status->setMinimumWidth(1);
    m_loginBtn = new QPushButton(this);
    m_loginBtn->setObjectName(QStringLiteral("downloading_login_btn"));
    m_loginBtn->setFixedSize(56, 20);
    m_loginBtn->setCursor(Qt::PointingHandCursor);
    m_loginBtn->setStyleSheet(QStringLiteral("QPushButton { color: white; font-size: 14px; background: #333333; "
                                             "border: none; border-radius: 4px; } QPushButton:hover { background: "
                                             "rgba(51,51,51,0.8); }"));
    m_loginBtn->hide();
    // Speed, size and format group; showStatusText shows either this group or the status text,
    // never both.
    m_data = new QWidget(this);
    m_data->setObjectName(QStringLiteral("downloadingData"));
    m_data->setFixedHeight(24);
    m_data->setStyleSheet(
        QStringLiteral("QLabel { font-size: 12px; font-family: 'Open Sans'; color: rgba(121, 121, 121, 1); }"));
    auto *dataLayout = new QHBoxLayout(m_data);
    dataLayout->setContentsMargins(0, 0, 0, 0);
    dataLayout->setSpacing(7);
    // Each speed or size icon is a fixed 16-pixel square with scaled contents, so any picture
    // fits.
    const auto icon = [this](const QString &path) {
        auto *label = new QLabel(m_data);
        label->setFixedSize(16, 16);
        label->setScaledContents(true);
        label->setPixmap(QPixmap(path));
        return label;
    };
    dataLayout->addWidget(icon(kImageDir + QStringLiteral("speed.png")));
    m_speed = new QLabel(m_data);
    m_speed->setObjectName(QStringLiteral("downloadingSpeedLabel"));
    dataLayout->addWidget(m_speed);
    dataLayout->addSpacing(9);
    dataLayout->addWidget(icon(kImageDir + QStringLiteral("file_size.png")));
    m_size = new QLabel(m_data);
    m_size->setObjectName(QStringLiteral("downloadingSizeLabel"));
    dataLayout->addWidget(m_size);
    dataLayout->addSpacing(9);
    m_formatIcon = new QLabel(m_data);
    m_formatIcon->setObjectName(QStringLiteral("label_6"));
    m_formatIcon->setFixedSize(16, 16);
    dataLayout->addWidget(m_formatIcon);
    m_format = new QLabel(m_data);
    m_format->setObjectName(QStringLiteral("downloadingFormatLabel"));
    dataLayout->addWidget(m_format);
    statusLine->addWidget(m_status);
    statusLine->addWidget(m_loginBtn);
    statusLine->addWidget(m_data);
    statusLine->addStretch(1);
    middle->addLayout(statusLine);

    auto *progressLine = new QHBoxLayout;
    progressLine->setSpacing(8);
    progressLine->setContentsMargins(32, 0, 0, 0);
    // The bar runs from 0 to 100, and setProgress clamps every value into that range.
    m_progress = new QProgressBar(this);
    m_progress->setObjectName(QStringLiteral("downloading_progressbar"));
    m_progress->setMinimumWidth(403);
    m_progress->setFixedHeight(6);
    m_progress->setTextVisible(false);
    m_progress->setRange(0, 100);
    m_progress->setValue(0);
    m_progress->setStyleSheet(QStringLiteral("QProgressBar { border: none; border-radius: 3px; background: #EAEFF3; } "
                                             "QProgressBar::chunk { border-radius: 3px; background: rgba(28, 141, 252, "
                                             "1); }"));
    m_percent = new QLabel(this);
    m_percent->setObjectName(QStringLiteral("link_progesstxt"));
    m_percent->setStyleSheet(
        QStringLiteral("font-size: 12px; font-family: 'Open Sans Semibold'; color: rgba(156,156,156,1);"));
    m_percentBlank = new QLabel(this);
    m_percentBlank->setObjectName(QStringLiteral("link_progesstxt_2"));
    progressLine->addWidget(m_progress);
    progressLine->addWidget(m_percent);
    progressLine->addWidget(m_percentBlank);
    progressLine->addStretch(1);
    // The holder caps the progress line at 14 pixels high inside the middle column.
    auto *progressHolder = new QWidget(this);
    progressHolder->setMaximumHeight(14);
    progressHolder->setLayout(progressLine);
    progressLine->setContentsMargins(32, 0, 0, 0);
    middle->addWidget(progressHolder);
    row->addLayout(middle, 1);
    row->addSpacing(23);

    // Each operate button is a fixed square that takes no focus, so clicks never move the keyboard
    // focus.
    const auto button = [this](const QString &name, int size) {
        auto *b = new QPushButton(this);
        b->setObjectName(name);
        b->setFixedSize(size, size);
        b->setFocusPolicy(Qt::NoFocus);
        b->setCursor(Qt::PointingHandCursor);
        return b;
    };
    // The End button is 20 pixels square; the operate and erase buttons are 24.
    m_endBtn = button(QStringLiteral("download_end_btn"), 20);
    m_opBtn = button(QStringLiteral("downloading_op_btn"), 24);
    m_eraseBtn = button(QStringLiteral("download_erase_btn"), 24);
    row->addWidget(m_endBtn);
    row->addWidget(m_opBtn);
    row->addSpacing(16);
    row->addWidget(m_eraseBtn);
}

// ---- Setters -------------------------------------------------------------------------------------------------

void DownloadingOperateWd::setIndex(int index)
{
    // One-digit numbers get a leading zero: 5 shows as "05", while 10 shows as "10".
    m_index->setText(index <= 9 ? QStringLiteral("0%1").arg(index) : QString::number(index));
}

void DownloadingOperateWd::setTitle(const QString &title)
{
    // The title's room is the row width less 330 pixels for the fixed parts, less each shown badge
    // and its 11 pixels of spacing: a 978-wide row with a 52-wide quality badge leaves 978 − 330 −
    // 63 = 585.
    int freeWidth = width() - 330;
    for (QLabel *badge : {m_quality, m_live, m_subtitle}) {
        if (!badge->isHidden()) {
            freeWidth -= badge->width() + 11;
        }
    }
    // The same title in the same room is laid out already; measuring it again with every report costs time.
    if (title == m_titleText && freeWidth == m_titleFreeWidth && !m_title->text().isEmpty()) {
        return;
    }
    m_titleText = title;
    m_titleFreeWidth = freeWidth;
    // The full width is measured once per change and kept, so a resize can re-elide without
    // measuring again.
    m_fullTitleWidth = format_text_width(title, m_title->font());
    layoutTitle(freeWidth, true);
}

void DownloadingOperateWd::layoutTitle(int freeWidth, bool tooltip)
{
    // A title wider than its room is elided 20 pixels short of it: with 400 pixels free and a
    // 520-pixel title, the text is cut to 380 and m_titleWidth becomes 400.
    if (freeWidth < m_fullTitleWidth) {
        m_titleWidth = freeWidth;
        m_title->setText(format_elide_text(m_titleText, m_title->font(), freeWidth - 20));
    } else {
        m_titleWidth = m_fullTitleWidth;
        m_title->setText(m_titleText);
    }
    if (tooltip) {
        // Only setTitle asks for the tooltip; a resize keeps the one already set.
        m_title->setToolTip(format_tooltip_text(m_titleText));
    }
}

void DownloadingOperateWd::resizeEvent(QResizeEvent *event)
{
    // A resize reserves 350 pixels and counts only the quality and CC badges before re-laying the
    // title from the width kept earlier.
    int freeWidth = width() - 350;
    for (QLabel *badge : {m_quality, m_subtitle}) {
        if (!badge->isHidden()) {
            freeWidth -= badge->width() + 11;
        }
    }
    layoutTitle(freeWidth, false);
    // Setting -1 makes the next setTitle differ from the stored room, so the title is laid out
    // again by its own measure.
    m_titleFreeWidth = -1;
    // The status is re-elided to the new width once it has a key; before that, nothing has been
    // shown yet.
    if (!m_statusKey.isEmpty()) {
        showStatus();
    }
    QWidget::resizeEvent(event);
}

void DownloadingOperateWd::setDuration(const QString &duration)
{
    m_durationText = duration;
    // An empty duration and "00:00" both hide the overlay, while m_durationText keeps the raw
    // value for setHttpLive, which counts any non-empty text as a known duration.
    if (!duration.isEmpty() && duration != QLatin1String("00:00")) {
        m_duration->setText(duration);
        m_duration->show();
    } else {
        m_duration->hide();
    }
}

void DownloadingOperateWd::setQuality(const QString &quality)
{
    // Compared with the Best text in the language now in force, so a language switch can write the
    // badge again in the new language.
    m_qualityBest = quality == LibraryItem::qualityText(LibraryItem::kBestQuality, QString());
    m_quality->setText(quality);
}

void DownloadingOperateWd::showQuality(bool show)
{
    m_quality->setVisible(show);
}

void DownloadingOperateWd::showCC(bool show)
{
    m_subtitle->setVisible(show);
}

void DownloadingOperateWd::setCCShowLrc()
{
    m_subtitle->setText(QStringLiteral("LRC"));
}

void DownloadingOperateWd::setFormat(const QString &format)
{
    const QString upper = format.toUpper();
    m_format->setText(upper);
    QString icon = kImageDir + QStringLiteral("video.png");
    // An MP3 row gets the audio icon and a blue quality badge; every other format gets the video
    // icon, and the badge keeps the red it was built with.
    if (upper == QLatin1String("MP3")) {
        icon = kImageDir + QStringLiteral("audio.png");
        restyle(m_quality, badgeStyle(QStringLiteral("rgba(55, 157, 241, 1)")) + QStringLiteral("padding: 0px 8px;"));
    }
    restyle(m_formatIcon, QStringLiteral("border-image: url(%1);").arg(icon));
}

void DownloadingOperateWd::setSpeed(const QString &speed)
{
    m_speed->setText(speed);
    // The speed turns gold and bold only while this row is downloading and high speed is on; any
    // other state or mode gets the plain grey.
    if (HightSpeedManage::Instance()->isHighSpeed() && m_state == PROGRESS_DOWNLOADING) {
        restyle(
            m_speed, QStringLiteral("font-size: 12px; font-family: 'Open Sans'; color: #FFC376; font-weight: bold;"));
    } else {
        restyle(m_speed, QStringLiteral("font-size: 12px; font-family: 'Open Sans'; color: rgba(121, 121, 121, 1);"));
    }
}

void DownloadingOperateWd::setFileSize(const QString &size)
{
    m_size->setText(size);
}

void DownloadingOperateWd::setProgress(int percent)
{
    // The bar is clamped to 0–100, while the text shows the number as given.
    m_progress->setValue(qBound(0, percent, 100));
    m_percent->setText(QStringLiteral("%1%2").arg(percent).arg(QLatin1Char('%')));
}

void DownloadingOperateWd::setState(int state)
{
    // A repeated report of the same state returns at once, so it does not re-run the refresh,
    // which would rewrite the status of a waiting or stopped row each time.
    if (state == m_state) {
        return;
    }
    m_state = state;
    refreshOperateBtnStyleSheet();
}

void DownloadingOperateWd::setSourceUrl(QString url)
{
    // The source URL is kept without the batch-parse parameter; copying, opening in a browser and
    // issue reports all use this form.
    m_sourceUrl = remove_batch_parse_param_in_url(url);
}

void DownloadingOperateWd::setRedirectUrl(const QString &url)
{
    m_redirectUrl = url;
}

void DownloadingOperateWd::setErrorCode(int code)
{
    m_errorCode = code;
}

void DownloadingOperateWd::setFileType(int type)
{
    m_fileType = type;
}

bool DownloadingOperateWd::isLiveShown() const
{
    return !m_live->isHidden();
}

bool DownloadingOperateWd::isLiveSiteUrl(const QString &url)
{
    for (const char *domain : kLiveSiteDomains) {
        if (url.contains(QLatin1String(domain))) {
            return true;
        }
    }
    return false;
}

void DownloadingOperateWd::setHttpLive(bool live)
{
    // The badge needs the live flag and either a known duration or a source on one of the listed
    // sites: a live report with no duration from a listed domain turns it on, while the same
    // report from any other site leaves it off.
    const bool on = live && (!m_durationText.isEmpty() || isLiveSiteUrl(m_sourceUrl));
    if (on != isLiveShown()) {
        m_live->setVisible(on);
        // The title is laid out again because the badge's width adds to or frees the title's room.
        setTitle(m_titleText);
    }
    // A live row shows End in place of the operate button, since a live stream can only be ended.
    m_endBtn->setVisible(on);
    m_opBtn->setVisible(!on);
}

// ---- State and status ----------------------------------------------------------------------------------------

void DownloadingOperateWd::setPlainStatus(const QString &key)
{
    // The key is kept untranslated; showStatus translates it each time it is shown, so a language
    // switch takes effect.
    m_statusKey = key;
    m_statusSource = StatusSource::Translated;
    m_statusLink = StatusLink::None;
    m_statusNumber = -1;
    restyle(m_status, kPlainStatusStyle);
    showStatus();
}

void DownloadingOperateWd::setStatusKey(const QString &key)
{
    // The page shows its status texts translated and then names their source here; the text shown stays.
    m_statusKey = key;
    m_statusSource = StatusSource::Translated;
    m_statusLink = StatusLink::None;
    m_statusNumber = -1;
}

// The status room is the middle column less its 32-pixel left margin and, while Login shows, the
// button plus the line's 32-pixel spacing: a 500-wide column with a 56-wide button gives 500 − 32
// − 88 = 380.
int DownloadingOperateWd::statusRoom()
{
    if (!m_middle->geometry().isValid()) {
        // Not laid out yet (the row was just made): its layout gives the column its width now.
        layout()->activate();
    }
    // The status line's left margin, and the Login button beside the text with the line's spacing.
    int room = m_middle->geometry().width() - 32;
    if (!m_loginBtn->isHidden()) {
        room -= m_loginBtn->width() + 32;
    }
    return room;
}

void DownloadingOperateWd::showStatus()
{
    QString text;
    switch (m_statusSource) {
    case StatusSource::Translated:
        // A number is filled in only when one was stored: "Error: %1" with 35 reads "Error: 35" in
        // the language in force.
        text = tr(m_statusKey.toUtf8().constData());
        if (m_statusNumber >= 0) {
            text = text.arg(m_statusNumber);
        }
        break;
    case StatusSource::CodeText:
        text = codeLine(m_statusNumber);
        break;
    case StatusSource::Given:
        text = m_statusKey;
        break;
    }
    QString link;
    if (m_statusLink == StatusLink::Retry) {
        link = tr("Retry");
    } else if (m_statusLink == StatusLink::Report) {
        link = tr("Report");
    }

    // Polishing first makes the font measured the one the style sheet gives the label.
    m_status->ensurePolished();
    const QFontMetrics metrics(m_status->font());
    // A few pixels spare: a rich text label measures its text a little wider than the font does.
    int room = statusRoom() - 4;
    if (!link.isEmpty()) {
        // The link tail is measured as shown, without its markup, and its width is taken from the
        // text's room.
        room -= metrics.horizontalAdvance(kLinkTailShown.arg(link));
    }
    // A negative room is raised to zero so the elision never receives a negative width.
    const QString shown = metrics.elidedText(text, Qt::ElideRight, qMax(room, 0));
    // A tooltip is set only when the text was cut, and setToolTip is skipped when the tip has not
    // changed.
    const QString tip = shown == text ? QString() : format_tooltip_text(text);
    if (m_status->toolTip() != tip) {
        m_status->setToolTip(tip);
    }
    if (link.isEmpty()) {
        m_status->setTextFormat(Qt::PlainText);
        m_status->setText(shown);
    } else {
        // The label reads markup for the link: the text itself is shown as text.
        m_status->setTextFormat(Qt::RichText);
        m_status->setText(shown.toHtmlEscaped() + kLinkTail.arg(link));
    }
}

// The state bits are tested in a fixed order — waiting, downloading, converting or merging, then
// paused, zero or failed, then stopped — and the first match wins: a state holding both the
// waiting and the downloading bits is shown as waiting. A state matching none leaves the buttons
// and status untouched.
void DownloadingOperateWd::refreshOperateBtnStyleSheet()
{
    const int s = m_state;
    if (s & PROGRESS_WAITING) {
        m_opBtn->setEnabled(false);
        m_eraseBtn->setEnabled(true);
        refreshOperateBtn(
            QStringLiteral("downloading_operate_wait.png"), QStringLiteral("downloading_operate_wait_active.png"));
        // A waiting row also has its status rewritten, whatever text it held before.
        setPlainStatus(QLatin1String(QT_TR_NOOP("Waiting in queue")));
        return;
    }
    if (s & PROGRESS_DOWNLOADING) {
        m_opBtn->setEnabled(true);
        m_eraseBtn->setEnabled(true);
        refreshOperateBtn(
            QStringLiteral("downloading_operate_pause.png"), QStringLiteral("downloading_operate_pause_active_%1.png"));
        return;
    }
    if (s & (PROGRESS_CONVERTING_MUSIC | PROGRESS_MERGING_VIDEO)) {
        // A converting or merging phase restarts the bar at 0 and disables the operate button; the
        // erase button is left as it was.
        m_progress->setValue(0);
        m_progress->show();
        m_percent->setText(QStringLiteral("%1%2").arg(0).arg(QLatin1Char('%')));
        m_opBtn->setEnabled(false);
        refreshOperateBtn(
            QStringLiteral("downloading_operate_wait.png"), QStringLiteral("downloading_operate_wait_active.png"));
        return;
    }
    // Paused, zero and failed states only re-enable the operate button; their status text is left
    // to the page.
    if ((s & PROGRESS_PAUSED) || s == 0 || (s & PROGRESS_FAILED)) {
        m_opBtn->setEnabled(true);
    } else if (s & PROGRESS_STOPPED) {
        // A stopped row reads Stop and shows the status in place of the speed and size group.
        setPlainStatus(QLatin1String(QT_TR_NOOP("Stop")));
        m_status->show();
        m_data->hide();
        m_opBtn->setEnabled(true);
    } else {
        return;
    }
    m_eraseBtn->setEnabled(true);
    refreshOperateBtn(QStringLiteral("downloading_operate_download.png"),
        QStringLiteral("downloading_operate_download_active_%1.png"));
}

void DownloadingOperateWd::refreshOperateBtn(const QString &normal, const QString &hover)
{
    // The hover image name may carry %1 for the product key, which image() fills; restyle skips a
    // sheet that is already in place.
    restyle(m_opBtn,
        QStringLiteral("QPushButton { border: none; border-image: url(%1); } QPushButton:hover { "
                       "border-image: url(%2); }")
            .arg(image(normal), image(hover)));
    refreshTooltips();
}

void DownloadingOperateWd::refreshTooltips()
{
    QString tip;
    // The switch compares the whole state value, so a value with several bits set falls to
    // Download.
    switch (m_state) {
    case PROGRESS_DOWNLOADING:
        tip = tr("Pause");
        break;
    case PROGRESS_WAITING:
        tip = tr("Waiting in queue");
        break;
    case PROGRESS_CONVERTING_MUSIC:
        tip = tr("Converting music");
        break;
    case PROGRESS_MERGING_VIDEO:
        tip = tr("Mergeing video");
        break;
    default:
        tip = tr("Download");
        break;
    }
    m_opBtn->setToolTip(format_tooltip_text(tip));
    m_eraseBtn->setToolTip(format_tooltip_text(tr("Delete")));
}

void DownloadingOperateWd::setStatusText(const QString &text, bool error)
{
    m_statusLink = StatusLink::None;
    m_statusNumber = -1;
    // The two login-related codes share a one-time grace: with loginRetry at 0, the refusal is
    // shown as waiting and loginRetry becomes −1, so the next refusal reaches the error branch
    // below.
    const bool loginCode = m_errorCode == 10003 || m_errorCode == 100032;
    if (loginCode && m_record && m_record->loginRetry == 0) {
        // Just restarted after a site login: one more refusal is shown as waiting, the next one as the error.
        m_errorCode = 0;
        m_record->loginRetry = -1;
        m_statusKey = QStringLiteral("Waiting in queue");
        m_statusSource = StatusSource::Translated;
        error = false;
    } else {
        // The page's plain texts come translated; it names their key right after (setStatusKey).
        m_statusKey = text;
        m_statusSource = StatusSource::Given;
    }
    // Login is hidden for every text and shown again only by the two login cases below, which also
    // narrows statusRoom.
    m_loginBtn->hide();
    if (!error) {
        restyle(m_status, kPlainStatusStyle);
        showStatus();
        return;
    }
    restyle(m_status, kErrorStatusStyle);
    // The known codes replace the page's text with their own translated key; 23 and 35 offer
    // Retry, the login and access codes offer no link, and any other code offers Report.
    switch (m_errorCode) {
    case 23:
        // The engine's write error: the disk of the downloading or the save folder is full.
        m_statusKey = QLatin1String(QT_TR_NOOP("The disk is full."));
        m_statusSource = StatusSource::Translated;
        m_statusLink = StatusLink::Retry;
        break;
    case 35:
        m_statusKey = QLatin1String(QT_TR_NOOP("Error: %1"));
        m_statusSource = StatusSource::Translated;
        m_statusNumber = m_errorCode;
        m_statusLink = StatusLink::Retry;
        break;
    case 10003:
        m_statusKey = QLatin1String(QT_TR_NOOP("Download requires login to the source site."));
        m_statusSource = StatusSource::Translated;
        m_loginBtn->show();
        break;
    case 10005:
    case 30005:
        m_statusKey = QLatin1String(QT_TR_NOOP("No access to this content."));
        m_statusSource = StatusSource::Translated;
        break;
    case 100032:
        m_statusKey = QLatin1String(QT_TR_NOOP("This is a private video."));
        m_statusSource = StatusSource::Translated;
        m_loginBtn->show();
        break;
    default:
        // The record's failure line is made again from its code in the language in force; any other text stays.
        if (text == codeLine(m_errorCode)) {
            m_statusSource = StatusSource::CodeText;
            m_statusNumber = m_errorCode;
        }
        m_statusLink = StatusLink::Report;
        break;
    }
    showStatus();
}

void DownloadingOperateWd::showStatusText(bool show)
{
    m_status->setVisible(show);
    m_data->setVisible(!show);
}

// ---- User actions --------------------------------------------------------------------------------------------

void DownloadingOperateWd::onOperateBtnClicked()
{
    const int s = m_state;
    int requested = 0;
    if (s & PROGRESS_DOWNLOADING) {
        requested = PROGRESS_PAUSED;
    } else if (s & PROGRESS_MERGE_PAUSED) {
        requested = PROGRESS_MERGING_VIDEO;
    } else if (s & PROGRESS_MERGING_VIDEO) {
        requested = PROGRESS_MERGE_PAUSED;
    } else if (s & PROGRESS_CONVERSION_PAUSED) {
        requested = PROGRESS_CONVERTING_MUSIC;
    } else if (s & PROGRESS_CONVERTING_MUSIC) {
        requested = PROGRESS_CONVERSION_PAUSED;
    } else if ((s & (PROGRESS_PAUSED | PROGRESS_FAILED)) || s == 0 || s == PROGRESS_STOPPED) {
        requested = PROGRESS_DOWNLOADING;
    } else {
        return;
    }
    // The state is set before the signal goes out so the button shows the request at once; when
    // the page later reports the same state, setState returns early.
    m_state = requested;
    refreshOperateBtnStyleSheet();
    emit oprateBtnClicked(m_fileId, PROGRESS_STATE(requested));
}

void DownloadingOperateWd::onEraseBtnClicked()
{
    emit sRemoveItem(m_fileId);
}

// A click on the status acts only for some codes: 23 and 35 retry through the operate button, the
// login and access codes do nothing, and the rest open a report only when the text holds the
// Report link in either the translated or the English word.
void DownloadingOperateWd::onDownloadingStatusClicked()
{
    switch (m_errorCode) {
    case 23:
    case 35:
        onOperateBtnClicked();
        return;
    case 10003:
    case 10005:
    case 100032:
        return;
    default:
        break;
    }
    const QString text = m_status->text();
    if (!text.contains(tr("Report")) && !text.contains(QLatin1String("Report"))) {
        return;
    }
    const LibraryItemPtr record = DataManage::Instance()->getLibraryItemPtr(m_fileId, false);
    // No report is offered without a record in the hub or for codes from 200 to 399.
    if (!record || (m_errorCode >= 200 && m_errorCode <= 399)) {
        return;
    }
    // The dialog has no parent and is deleted when it closes; it is centred across the main window
    // and placed 280 pixels below its top, less half its own height.
    auto *report = new ReportAnIssue(nullptr);
    report->setAttribute(Qt::WA_DeleteOnClose);
    report->setErrCodeAndUrl(m_errorCode, m_sourceUrl);
    report->setFormat(record->format);
    report->setQuality(record->spec_quality);
    if (QWidget *main = window()) {
        const QRect frame = main->frameGeometry();
        report->move(frame.x() + main->width() / 2 - report->width() / 2, frame.y() - report->height() / 2 + 280);
    }
    DialogRunner::exec(report);
}

void DownloadingOperateWd::onPrivateVideoLoginClicked()
{
    const LibraryItemPtr record = DataManage::Instance()->getLibraryItemPtr(m_fileId, false);
    if (!record) {
        return;
    }
    // Only the two login codes open the login page; the parameter is filled by serail for this
    // file id.
    if (m_errorCode == 100032 || m_errorCode == 10003) {
        QString param;
        CefCookiesManage::serail(m_fileId, param);
        // The login page came with a parse answer; the cookie manager opens only an http(s) page.
        CefCookiesManage::Instance()->openWebLogin(
            record->redirectUrl, record->sourceUrl, param, CefCookiesManage::OperateReparseItem, -1);
    }
}

void DownloadingOperateWd::onEndDownloadClicked()
{
    // The confirmation is asked unless its don't-remind setting is 1; the guard covers the row
    // being deleted while the box is open.
    if (Config::Instance()->getStopDownloadM3u8DontRemindMeAgain() != 1) {
        QPointer<DownloadingOperateWd> self(this);
        const bool confirmed = StopDownloadMessageBox::show(this);
        if (!confirmed || !self) {
            return;
        }
    }
    DataManage *hub = DataManage::Instance();
    const LibraryItemPtr record = hub->getLibraryItemPtr(m_fileId, false);
    // −1 means the record has no subtitle download; when there is one, it is stopped together with
    // the main download.
    const int subtitle = hub->getSubtitleItem(m_fileId);
    if (record) {
        Brelvox::Instance()->StopDownload(record->getCallbackId());
    }
    if (subtitle != -1) {
        Brelvox::Instance()->StopDownload(subtitle);
    }
}

void DownloadingOperateWd::contextMenuEvent(QContextMenuEvent *event)
{
    // A new menu is made for each right-click as a child of the row; End Download shows only while
    // the LIVE badge does.
    QWidget::contextMenuEvent(event);
    auto *menu = new DownloadingMenu(this);
    menu->showEndBtn(isLiveShown());
    QPoint at = event->globalPos();
    QScreen *screen = QGuiApplication::screenAt(at);
    if (!screen) {
        screen = QGuiApplication::primaryScreen();
    }
    const QRect desktop = screen ? screen->virtualGeometry() : QRect();
    const QRect available = screen ? screen->availableGeometry() : QRect();
    // Near the desktop's right edge the menu opens 186 pixels further left: with the edge at 1919,
    // a click at x = 1850 is past 1733, so the anchor moves to 1664.
    if (at.x() > desktop.right() - 186) {
        at.setX(at.x() - 186);
    }
    // The menu's corner is placed 9 pixels up and left of the anchor, then pushed back inside the
    // available area at the right and the bottom.
    QRect placed(QPoint(at.x() - 9, at.y() - 9), menu->size());
    if (placed.left() + placed.width() > available.right()) {
        placed.moveLeft(available.right() - placed.width());
    }
    if (placed.top() + placed.height() > available.bottom()) {
        placed.moveTop(available.bottom() - placed.height());
    }
    menu->move(placed.topLeft());
    menu->show();
    menu->activateWindow();
    menu->setFocus();
    connect(menu, &DownloadingMenu::sCopyLink, this, &DownloadingOperateWd::onCopyLink);
    connect(menu, &DownloadingMenu::sOpenLink, this, &DownloadingOperateWd::onOpenLinkInBrowser);
    connect(menu, &DownloadingMenu::sClose, this, &DownloadingOperateWd::onMenuClose);
    connect(menu, &DownloadingMenu::sEndClicked, this, &DownloadingOperateWd::onEndDownloadClicked);
    QPointer<QWidget> owner(m_owner);
    // The menu is the timer's context, so a menu closed within the 20 milliseconds cancels the
    // call, and the owner guard skips a list already deleted; the list's selected entry turns grey
    // while the menu is open.
    QTimer::singleShot(20, menu, [owner] {
        if (owner) {
            owner->setStyleSheet(QStringLiteral("QListWidget::item:selected { background: #f7f7f7; }"));
        }
    });
}

// Clears the owner's whole style sheet, which takes away the grey selection set when the menu
// opened.
void DownloadingOperateWd::onMenuClose()
{
    if (m_owner) {
        m_owner->setStyleSheet(QString());
    }
}

// The menu closes after a choice with its closed flag set, so no sClose follows; these handlers
// restore the list's look themselves.
void DownloadingOperateWd::onCopyLink()
{
    clipboard_set_text(m_sourceUrl);
    onMenuClose();
}

void DownloadingOperateWd::onOpenLinkInBrowser()
{
    DataManage::Instance()->browseUrl(m_sourceUrl);
    onMenuClose();
}

void DownloadingOperateWd::enterEvent(QEvent *event)
{
    // Entering the row shows the percentage and hides the blank label that held its place; leaving
    // does the reverse.
    m_percent->show();
    m_percentBlank->hide();
    QWidget::enterEvent(event);
}

void DownloadingOperateWd::leaveEvent(QEvent *event)
{
    m_percent->hide();
    m_percentBlank->show();
    QWidget::leaveEvent(event);
}

void DownloadingOperateWd::onLanguageChangedNotify()
{
    // The Login button is sized again for the new translation before the status is re-elided,
    // since the button's width is taken from the status room.
    m_loginBtn->setText(tr("Login"));
    reset_widget_width(m_loginBtn->text(), 56, m_loginBtn, 6);
    showStatus();
    if (m_qualityBest) {
        m_quality->setText(LibraryItem::qualityText(LibraryItem::kBestQuality, QString()));
        // The translated Best may be a different length in the new language, so the title is laid
        // out again for the badge's new width.
        setTitle(m_titleText);
    }
    refreshTooltips();
    m_endBtn->setToolTip(format_tooltip_text(tr("End Download")));
}

// ---- Pictures ------------------------------------------------------------------------------------------------

void DownloadingOperateWd::setSnapshot(const QString &url)
{
    // Once a thumbnail is fixed, later updates are ignored; while m_fileType is 0, every update is
    // still passed on to the fetcher.
    if (m_snapshotFixed) {
        return;
    }
    // A cached thumbnail of a record whose kind is known stays: later updates hand the same picture again.
    if (m_pictures->setSnapshot(url) && m_fileType != 0) {
        m_snapshotFixed = true;
    }
}

void DownloadingOperateWd::setFavicon(const QString &url)
{
    // The favicon URL goes to the fetcher on every call; this row keeps no state of its own for
    // it.
    m_pictures->setFavicon(url);
}
