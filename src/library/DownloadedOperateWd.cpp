/*
 * Builds and drives one row of the finished-downloads list: index, snapshot with duration and play
 * overlay, favicon, title with quality and CC badges, size, format and date, plus hover buttons
 * for play, file location and a popup menu. The list fills the row through the setters and may
 * recycle it with reuse, which wipes everything tied to the previous record. User actions check
 * the file, clear the new mark and emit a signal carrying m_fileId; since the list may delete the
 * row in response, handlers that go on after an emit hold a QPointer to themselves. Web pictures
 * go through a RowPictureFetcher sharing a process-wide redraw counter, while fixed pictures are
 * decoded once into static caches.
 */
#include "library/DownloadedOperateWd.h"

#include "common/LinkHelpers.h"
#include "common/SystemHelpers.h"
#include "common/TextFormat.h"
#include "config/AppInfo.h"
#include "config/AppUrl.h"
#include "config/EditionSettings.h"
#include "config/StoragePath.h"
#include "dialogs/AutoCloseFailedBox.h"
#include "engine/DataManage.h"
#include "library/DownloadedMenu.h"
#include "library/RowPictureFetcher.h"
#include "player/Playlist.h"
#include "services/GAnalytics.h"

#include <QContextMenuEvent>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHash>
#include <QIcon>
#include <QImageReader>
#include <QLabel>
#include <QListWidget>
#include <QListWidgetItem>
#include <QMouseEvent>
#include <QPixmap>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>

namespace
{
const QString kImageDir = QStringLiteral(":/image/download_list_widget/");
// Appended to the owner's style sheet while a menu is open and removed by onMenuClose; removal
// searches for this exact text, so both places must use this constant.
const QString kSelectedRule = QStringLiteral("QListWidget::item:selected { background: #f7f7f7; }");

// Process-wide: once both reach 4, every finished row's redraw timer stops at its next tick. The active rows keep a
// pair of their own.
RowPictureFetcher::Redraws s_redraws;

// Prefixes the resource folder and replaces every %1 with the edition key, for example
// more_h_%1.png becomes more_h_ followed by the key and .png.
QString image(const QString &name)
{
    return kImageDir + QString(name).replace(QLatin1String("%1"), EditionSettings::productKey());
}

QString badgeStyle(const QString &background)
{
    return QStringLiteral("color: white; background: %1; border-radius: 4px; font-size: 12px;").arg(background);
}

// The quality badge: red, blue for MP3 (setFormat).
QString qualityStyle()
{
    // setFormat appends a second background for MP3, and the later declaration wins.
    return badgeStyle(QStringLiteral("rgba(246,72,72,1)")) + QStringLiteral("padding: 0px 8px;");
}

// The border image fills the whole button with the normal picture and swaps to the hover picture
// while the pointer is over it.
QString iconButtonStyle(const QString &normal, const QString &hover)
{
    return QStringLiteral("QPushButton { border: none; border-image: url(%1); } QPushButton:hover { border-image: "
                          "url(%2); }")
        .arg(image(normal), image(hover));
}

// The row's fixed pictures, decoded once for every row of the run (GUI thread only): a row is made for every step
// of a scroll through a large library, and reading a picture file costs more than the rest of a row's setup.
const QPixmap &fixedPixmap(const QString &path)
{
    // A picture that fails to load is cached as a null pixmap, so the read is not retried; the
    // cache is never cleared.
    static QHash<QString, QPixmap> pixmaps;
    auto it = pixmaps.find(path);
    if (it == pixmaps.end()) {
        it = pixmaps.insert(path, QPixmap(path));
    }
    return it.value();
}

const QIcon &fixedIcon(const QString &path)
{
    static QHash<QString, QIcon> icons;
    auto it = icons.find(path);
    if (it == icons.end()) {
        it = icons.insert(path, QIcon(path));
    }
    return it.value();
}

// The td value of the sibling-product pages by edition.
struct SiblingEdition {
    const char *appName;
    const char *td;
};
// Only these app names have sibling pages; for any other name siblingPageUrl returns empty and
// onMenu hides both entries.
const SiblingEdition kSiblingEditions[] = {
    {"Tonvex", "music_more"},
    {"Jubrel", "jubrel_more"},
    {"Korvane", "korvane_more"},
    {"Zorvial", "zorvial_more"},
    {"Lirasol", "lirasol_more"},
};
} // namespace

// With no parent given, the row is parented to owner, the list view whose style sheet and screen
// rectangle the row uses; m_owner is checked before each use, so the view may go first.
DownloadedOperateWd::DownloadedOperateWd(int fileId, QListWidgetItem *item, QWidget *owner, QWidget *parent)
    : QWidget(parent ? parent : owner)
    , m_owner(owner)
    , m_listItem(item)
    , m_fileId(fileId)
{
    setObjectName(QStringLiteral("DownloadedOperateWd"));
    buildForm();
    // Badges, status and the three hover buttons start hidden; enterEvent shows the buttons.
    m_subtitle->hide();
    m_quality->hide();
    m_status->hide();
    m_playBtn->hide();
    m_locationBtn->hide();
    m_moreBtn->hide();
    refreshTooltips();

    connect(m_playBtn, &QPushButton::clicked, this, &DownloadedOperateWd::onPlayBtnClicked);
    connect(m_locationBtn, &QPushButton::clicked, this, &DownloadedOperateWd::onFileLocation);
    connect(m_moreBtn, &QPushButton::clicked, this, &DownloadedOperateWd::onMoreBtnClicked);
    RowPictureFetcher::Rules rules;
    rules.redraws = &s_redraws;
    // The fetcher draws into m_snapshot and m_favicon, so buildForm must have run first.
    m_pictures = new RowPictureFetcher(m_snapshot, m_favicon, rules, this);
}

DownloadedOperateWd::~DownloadedOperateWd()
{
    // The menu is a child and goes with the row; its closing must not reach back into a half-destroyed row.
    if (m_menu) {
        disconnect(m_menu, nullptr, this, nullptr);
    }
}

void DownloadedOperateWd::reuse(int fileId)
{
    // Nothing of the record shown so far may stay: its menu, its pictures and their pending downloads, the values
    // only some kinds set. The list gives the other values right after.
    if (m_menu) {
        disconnect(m_menu, nullptr, this, nullptr);
        // onMenuClose is called by hand because the disconnect keeps sClose from reaching this
        // row, yet the selected rule must still leave the owner's sheet.
        m_menu->close();
        onMenuClose();
    }
    m_fileId = fileId;
    m_record.reset();
    m_fileType = 0;
    m_title.clear();
    m_pictures->reset();
    m_snapshot->setPixmap(fixedPixmap(QStringLiteral(":/image/downloading_picture.png")));
    m_favicon->setPixmap(fixedPixmap(QStringLiteral(":/image/downloading_logo.png")));
    // Back to CC in case setCCShowLrc changed it for the previous record.
    m_subtitle->setText(QStringLiteral("CC"));
    // The badges' visibility, the index, size, format and date are not touched here.
    m_duration->hide();
    m_playBtn->hide();
    m_locationBtn->hide();
    m_moreBtn->hide();
}

// Lays the row out left to right: index, a 124 by 70 snapshot with the duration and play button on
// top, a two-line block that takes the free width, a hidden converter button, then the location
// and more buttons.
void DownloadedOperateWd::buildForm()
{
    resize(936, 96);
    setCursor(Qt::ArrowCursor);
    setStyleSheet(QStringLiteral("QLabel#downloadedIndex { font-size: 14px; font-family: 'Open Sans'; font-weight: "
                                 "600; color: #9C9C9C; }"));
    auto *row = new QHBoxLayout(this);
    row->setSpacing(0);
    row->setContentsMargins(10, 0, 40, 0);

    m_index = new QLabel(QStringLiteral("01"), this);
    m_index->setObjectName(QStringLiteral("downloadedIndex"));
    row->addWidget(m_index);
    row->addSpacing(10);

    m_snapshot = new QLabel(this);
    m_snapshot->setObjectName(QStringLiteral("downloadedSnapshot"));
    m_snapshot->setFixedSize(124, 70);
    m_snapshot->setScaledContents(true);
    m_snapshot->setStyleSheet(QStringLiteral("border: none;"));
    m_snapshot->setPixmap(fixedPixmap(QStringLiteral(":/image/downloading_picture.png")));
    // A child of the snapshot, so setDuration places it in snapshot coordinates.
    m_duration = new QLabel(QStringLiteral("00:00"), m_snapshot);
    m_duration->setObjectName(QStringLiteral("downloadedDuration"));
    m_duration->setMaximumHeight(14);
    // Clicks pass through the duration label to the snapshot and row beneath.
    m_duration->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_duration->setStyleSheet(QStringLiteral("font-size: 12px; font-family: 'Open Sans'; color: white; background: "
                                             "rgba(0,0,0,0.5); border-bottom-right-radius: 4px; padding: 0px 2px;"));
    m_duration->hide();
    m_playBtn = new QPushButton(m_snapshot);
    m_playBtn->setObjectName(QStringLiteral("downloadedPlayBtn"));
    // 15 down centres the 40-pixel button vertically: (70 - 40) / 2 = 15.
    m_playBtn->setGeometry(43, 15, 40, 40);
    m_playBtn->setCursor(Qt::PointingHandCursor);
    m_playBtn->setFocusPolicy(Qt::NoFocus);
    m_playBtn->setStyleSheet(QStringLiteral("border: none;"));
    m_playBtn->setIcon(fixedIcon(QStringLiteral(":/image/downloaded_play.png")));
    m_playBtn->setIconSize(QSize(40, 40));
    row->addWidget(m_snapshot);
    row->addSpacing(16);

    auto *block = new QVBoxLayout;
    block->setContentsMargins(0, 10, 0, 10);
    block->setSpacing(0);
    auto *top = new QHBoxLayout;
    top->setSpacing(0);
    top->setContentsMargins(0, 0, 0, 0);
    m_favicon = new QLabel(this);
    m_favicon->setObjectName(QStringLiteral("downloadedFavicon"));
    m_favicon->setFixedSize(16, 16);
    m_favicon->setScaledContents(true);
    m_favicon->setPixmap(fixedPixmap(QStringLiteral(":/image/downloading_logo.png")));
    m_titleLabel = new QLabel(this);
    m_titleLabel->setObjectName(QStringLiteral("downloadedTitle"));
    // Titles come from web sites: never read as markup.
    m_titleLabel->setTextFormat(Qt::PlainText);
    m_titleLabel->setMargin(0);
    m_titleLabel->setIndent(5);
    m_titleLabel->setStyleSheet(QStringLiteral("font-size: 14px; font-weight: 400; color: rgba(16, 20, 23, 1);"));
    m_quality = new QLabel(QStringLiteral("1080P"), this);
    m_quality->setObjectName(QStringLiteral("downloadedQuality"));
    m_quality->setMinimumSize(52, 20);
    m_quality->setFixedHeight(20);
    m_quality->setAlignment(Qt::AlignCenter);
    m_quality->setStyleSheet(qualityStyle());
    m_subtitle = new QLabel(QStringLiteral("CC"), this);
    m_subtitle->setObjectName(QStringLiteral("downloadedSubtitle"));
    m_subtitle->setFixedSize(30, 20);
    m_subtitle->setAlignment(Qt::AlignCenter);
    m_subtitle->setStyleSheet(badgeStyle(QStringLiteral("rgba(51,51,51,1)")));
    top->addWidget(m_favicon);
    top->addSpacing(5);
    top->addWidget(m_titleLabel);
    top->addSpacing(16);
    top->addWidget(m_quality);
    top->addSpacing(8);
    top->addWidget(m_subtitle);
    top->addStretch(1);
    auto *topHolder = new QWidget(this);
    // The fixed 20-pixel holder keeps the title line at the badges' height.
    topHolder->setFixedHeight(20);
    topHolder->setLayout(top);
    block->addWidget(topHolder);
    block->addStretch(1);

    auto *bottom = new QHBoxLayout;
    bottom->setContentsMargins(26, 0, 0, 0);
    bottom->setSpacing(0);
    auto *dataBox = new QWidget(this);
    dataBox->setObjectName(QStringLiteral("downloadedData"));
    dataBox->setStyleSheet(QStringLiteral(
        "QLabel { font-size: 12px; font-family: 'Open Sans'; font-weight: 400; color: rgba(121, 121, 121, 1); }"));
    auto *dataLayout = new QHBoxLayout(dataBox);
    dataLayout->setContentsMargins(0, 0, 0, 0);
    dataLayout->setSpacing(0);
    const auto icon = [dataBox](const QString &path) {
        auto *label = new QLabel(dataBox);
        label->setFixedSize(16, 16);
        label->setScaledContents(true);
        label->setPixmap(fixedPixmap(path));
        return label;
    };
    dataLayout->addWidget(icon(kImageDir + QStringLiteral("file_size.png")));
    dataLayout->addSpacing(6);
    m_size = new QLabel(QStringLiteral("1024.30GB"), dataBox);
    m_size->setObjectName(QStringLiteral("downloadedSizeLabel"));
    dataLayout->addWidget(m_size);
    dataLayout->addSpacing(20);
    m_formatIcon = new QLabel(dataBox);
    m_formatIcon->setObjectName(QStringLiteral("downloadedFormatIcon"));
    m_formatIcon->setFixedSize(16, 16);
    m_formatIcon->setStyleSheet(QStringLiteral("border-image: url(:/image/download_list_widget/video.png);"));
    dataLayout->addWidget(m_formatIcon);
    dataLayout->addSpacing(6);
    m_format = new QLabel(QStringLiteral("MP4"), dataBox);
    m_format->setObjectName(QStringLiteral("downloadedFormatLabel"));
    dataLayout->addWidget(m_format);
    dataLayout->addSpacing(20);
    dataLayout->addWidget(icon(kImageDir + QStringLiteral("time.png")));
    dataLayout->addSpacing(6);
    m_date = new QLabel(QStringLiteral("2020/04/07"), dataBox);
    m_date->setObjectName(QStringLiteral("downloadedDateLabel"));
    dataLayout->addWidget(m_date);
    dataLayout->addStretch(1);
    bottom->addWidget(dataBox, 1);
    m_status = new QLabel(QStringLiteral("status"), this);
    m_status->setObjectName(QStringLiteral("downloadedStatus"));
    m_status->setStyleSheet(QStringLiteral("color: red; font-size: 12px;"));
    bottom->addWidget(m_status);
    block->addLayout(bottom);
    row->addLayout(block, 1);

    const auto button = [this](const QString &name) {
        auto *b = new QPushButton(this);
        b->setObjectName(name);
        b->setFixedSize(24, 24);
        b->setFocusPolicy(Qt::NoFocus);
        b->setCursor(Qt::PointingHandCursor);
        return b;
    };
    // The converter hand-off has no companion application to go to here: its button stays hidden.
    auto *converter = button(QStringLiteral("addBtn"));
    converter->setStyleSheet(QStringLiteral("QPushButton { border: none; border-image: "
                                            "url(:/image/download_list_widget/yr_add_n.png); } QPushButton:hover { "
                                            "border-image: url(:/image/download_list_widget/yr_add_h.png); }"));
    converter->hide();
    row->addWidget(converter);
    row->addSpacing(23);
    m_locationBtn = button(QStringLiteral("downloadedLocationBtn"));
    m_locationBtn->setStyleSheet(
        iconButtonStyle(QStringLiteral("open_folder_n.png"), QStringLiteral("open_folder_h_%1.png")));
    row->addWidget(m_locationBtn);
    row->addSpacing(16);
    m_moreBtn = button(QStringLiteral("downloadedMoreBtn"));
    m_moreBtn->setStyleSheet(iconButtonStyle(QStringLiteral("more_n.png"), QStringLiteral("more_h_%1.png")));
    row->addWidget(m_moreBtn);
}

void DownloadedOperateWd::refreshTooltips()
{
    m_locationBtn->setToolTip(format_tooltip_text(tr("Open File Location")));
    m_moreBtn->setToolTip(format_tooltip_text(tr("More")));
}

void DownloadedOperateWd::onLanguageChangedNotify()
{
    refreshTooltips();
    // The best-quality text is translated, so it is rebuilt in the new language; any other quality
    // text stays as the list gave it.
    if (m_qualityBest) {
        m_quality->setText(LibraryItem::qualityText(LibraryItem::kBestQuality, QString()));
    }
}

// ---- Setters -------------------------------------------------------------------------------------------------

void DownloadedOperateWd::setIsNew(bool isNew)
{
    // Setting a style sheet restyles the label even when nothing changes.
    const QString sheet = isNew ? QStringLiteral("color: %1;").arg(QStringLiteral("rgba(28, 141, 252, 1)")) : QString();
    if (m_index->styleSheet() != sheet) {
        m_index->setStyleSheet(sheet);
    }
}

bool DownloadedOperateWd::isNewShown() const
{
    // The new mark is read back from the style sheet: only setIsNew(true) leaves it non-empty.
    return !m_index->styleSheet().isEmpty();
}

void DownloadedOperateWd::setIndex(int index)
{
    // The zero-based index is shown one-based and padded to two digits: 0 gives 01, 9 gives 10, 99
    // gives 100.
    const int shown = index + 1;
    m_index->setText(shown <= 9 ? QStringLiteral("0%1").arg(shown) : QString::number(shown));
}

void DownloadedOperateWd::setDate(const QString &date)
{
    m_date->setText(date);
}

void DownloadedOperateWd::setSize(const QString &size)
{
    m_size->setText(size);
}

void DownloadedOperateWd::setFormat(const QString &format)
{
    // The format picks the format icon (audio for MP3, image for JPG, video otherwise) and the
    // overlay icon (photo for JPG, play otherwise).
    const QString upper = format.toUpper();
    m_format->setText(upper);
    QString kind = QStringLiteral("video.png");
    QString qualitySheet = qualityStyle();
    if (upper == QLatin1String("MP3")) {
        kind = QStringLiteral("audio.png");
        qualitySheet += QStringLiteral("background:%1").arg(QStringLiteral("rgba(55, 157, 241, 1)"));
    } else if (upper == QLatin1String("JPG")) {
        kind = QStringLiteral("image.png");
    }
    m_playBtn->setIcon(fixedIcon(upper == QLatin1String("JPG") ? QStringLiteral(":/image/downloaded_photo@2x.png")
                                                               : QStringLiteral(":/image/downloaded_play.png")));
    // Setting a style sheet restyles the label even when nothing changes, and a reused row mostly keeps its kind.
    if (m_quality->styleSheet() != qualitySheet) {
        m_quality->setStyleSheet(qualitySheet);
    }
    const QString iconSheet = QStringLiteral("border-image: url(:/image/download_list_widget/%1);").arg(kind);
    if (m_formatIcon->styleSheet() != iconSheet) {
        m_formatIcon->setStyleSheet(iconSheet);
    }
}

void DownloadedOperateWd::showQuality(bool show)
{
    m_quality->setVisible(show);
    // m_qualityShown and m_ccShown feed fitTitle, so the show calls must come before setTitle for
    // the title's room to count the badges.
    m_qualityShown = show;
}

void DownloadedOperateWd::setQuality(const QString &quality)
{
    // Remembering a match with the current-language best text lets onLanguageChangedNotify
    // translate it again later.
    m_qualityBest = quality == LibraryItem::qualityText(LibraryItem::kBestQuality, QString());
    m_quality->setText(quality);
}

void DownloadedOperateWd::showCC(bool show)
{
    m_subtitle->setVisible(show);
    m_ccShown = show;
}

void DownloadedOperateWd::setCCShowLrc()
{
    m_subtitle->setText(QStringLiteral("LRC"));
}

void DownloadedOperateWd::setDuration(const QString &duration)
{
    // An empty or zero duration hides the label rather than showing 00:00.
    if (duration.isEmpty() || duration == QLatin1String("00:00")) {
        m_duration->hide();
        return;
    }
    m_duration->setText(duration);
    m_duration->adjustSize();
    // Moves it to the snapshot's bottom-right corner; for example a 40 by 14 label goes to (84,
    // 56).
    m_duration->move(m_snapshot->width() - m_duration->width(), m_snapshot->height() - m_duration->height());
    m_duration->show();
    // Kept under the play button so the button stays on top where they overlap.
    m_duration->stackUnder(m_playBtn);
}

void DownloadedOperateWd::setTitle(const QString &title)
{
    m_title = title;
    // The full width is measured once per title; fitTitle only compares it with the room left.
    m_titleWidth = format_text_width(title, m_titleLabel->font());
    fitTitle();
}

void DownloadedOperateWd::fitTitle()
{
    const QWidget *parent = parentWidget();
    // The room is the list's width, or the row's own, less 1 and 364 for the fixed parts, less
    // each shown badge plus 11; for example 936 gives 571, and a 52-pixel quality badge leaves
    // 508.
    int room = (parent ? parent->width() : width()) - 1 - 364;
    if (m_qualityShown) {
        room -= m_quality->width() + 11;
    }
    if (m_ccShown) {
        room -= m_subtitle->width() + 11;
    }
    if (room < m_titleWidth) {
        m_shownTitleWidth = room;
        // A title wider than the room is elided to 20 pixels less than the room, never below zero.
        m_titleLabel->setText(m_titleLabel->fontMetrics().elidedText(m_title, Qt::ElideRight, qMax(0, room - 20)));
    } else {
        m_shownTitleWidth = m_titleWidth;
        m_titleLabel->setText(m_title);
    }
    // The tooltip always carries the full title, elided or not.
    m_titleLabel->setToolTip(format_tooltip_text(m_title));
}

void DownloadedOperateWd::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // No fitting before a title is set, and none after reuse clears it.
    if (!m_title.isEmpty()) {
        fitTitle();
    }
}

// ---- Pictures ------------------------------------------------------------------------------------------------

QImage DownloadedOperateWd::imageThumbnail(const QString &path)
{
    // A downloaded picture can be very large: decode it straight at the thumbnail's height.
    QImageReader reader(path);
    // Orientation metadata in the file is applied while reading.
    reader.setAutoTransform(true);
    const QSize size = reader.size();
    if (size.isValid() && size.height() > 70) {
        // Keeps the aspect ratio at a height of 70, for example 4000 by 3000 reads as 93 by 70,
        // with a width of at least 1; pictures 70 or less high are read at their own size, and a
        // failed read gives a null image.
        reader.setScaledSize(QSize(qMax(1, size.width() * 70 / size.height()), 70));
    }
    return reader.read();
}

void DownloadedOperateWd::setSnapshot(const QString &text)
{
    // Anything is_url rejects is taken as a local path; a path that is not an existing file leaves
    // the current snapshot in place.
    if (!is_url(text)) {
        // A local file: the image record's own picture.
        if (QFileInfo(text).isFile()) {
            m_pictures->showSnapshot(imageThumbnail(text));
        }
        return;
    }
    m_pictures->setSnapshot(text);
}

void DownloadedOperateWd::setFavicon(const QString &url)
{
    m_pictures->setFavicon(url);
}

// ---- State from the list ------------------------------------------------------------------------------------

void DownloadedOperateWd::onStateChange(int fileId)
{
    if (fileId != m_fileId) {
        return;
    }
    // The record is fetched again rather than taken from m_record; when none comes back, the mark
    // stays as it is.
    const LibraryItemPtr record = DataManage::Instance()->getLibraryItemPtr(fileId, false);
    if (record) {
        setIsNew(record->isNewFile());
    }
}

// ---- User actions --------------------------------------------------------------------------------------------

bool DownloadedOperateWd::checkFileExists()
{
    // A row with no record counts as a missing file.
    if (m_record && m_record->fileExists()) {
        return true;
    }
    QWidget *area = m_owner ? m_owner.data() : this;
    // The notice covers the owner's screen rectangle, or the row's own when the owner is gone.
    const QRect rect(area->mapToGlobal(QPoint(0, 0)), area->size());
    // Not modal: the notice's own event loop would let the row be removed (the vanished-file sweep, a delete in
    // another tab) under the click that asked for it. The notice belongs to the view and closes by itself.
    AutoCloseFailedBox::show(tr("File does not exist"), rect, area, false);
    return false;
}

void DownloadedOperateWd::select()
{
    // Does nothing when the row has no list item or its item is in no list.
    if (m_listItem && m_listItem->listWidget()) {
        m_listItem->listWidget()->setCurrentItem(m_listItem);
    }
}

void DownloadedOperateWd::clearNewMark()
{
    setIsNew(false);
}

void DownloadedOperateWd::onPlayBtnClicked()
{
    if (checkFileExists()) {
        select();
        clearNewMark();
        emit sPlayItem(m_fileId);
    }
    // The analytics event goes out whether or not the file exists.
    GAnalytics::instance()->sendEvent(QStringLiteral("file_play_click"));
}

void DownloadedOperateWd::onMenuPlay()
{
    if (checkFileExists()) {
        select();
        clearNewMark();
        emit sPlayItem(m_fileId);
    }
    GAnalytics::instance()->sendEvent(QStringLiteral("file_more_play_click"));
}

void DownloadedOperateWd::onFileLocation()
{
    GAnalytics::instance()->sendEvent(QStringLiteral("file_location_click"));
    if (checkFileExists()) {
        clearNewMark();
        emit sOpenFileLocation(m_fileId);
    }
}

void DownloadedOperateWd::onCopyLink()
{
    GAnalytics::instance()->sendEvent(QStringLiteral("file_more_copy_click"));
    // Copying and opening the link skip the file check.
    clearNewMark();
    emit sCopyLink(m_fileId);
}

void DownloadedOperateWd::onOpenLinkInBrowser()
{
    GAnalytics::instance()->sendEvent(QStringLiteral("file_more_browse_click"));
    clearNewMark();
    emit sOpenLinkInBrowser(m_fileId);
}

void DownloadedOperateWd::onDelete()
{
    GAnalytics::instance()->sendEvent(QStringLiteral("file_more_delete_click"));
    // The list may remove the row in response, so nothing follows the emit, and the new mark is
    // not cleared.
    emit sRemoveItem(m_fileId);
}

void DownloadedOperateWd::onAddPlaylist()
{
    GAnalytics::instance()->sendEvent(QStringLiteral("file_more_playlist_click"));
    if (!checkFileExists()) {
        return;
    }
    // sAddPlaylist goes out only when the playlist accepts the id.
    if (Playlist::Instance()->addMusic(m_fileId, 1)) {
        emit sAddPlaylist(m_fileId);
    }
}

QString DownloadedOperateWd::siblingPageUrl(const QString &path, const QString &appName)
{
    for (const SiblingEdition &edition : kSiblingEditions) {
        if (appName == QLatin1String(edition.appName)) {
            // Joins the page server, the path and the edition's td, for example the server
            // followed by /tagwright/?td= and the td; onMenu passes an empty path only to test
            // whether the name is known.
            return AppUrl::Instance()->pageServer() + path + QStringLiteral("?td=") + QLatin1String(edition.td);
        }
    }
    return QString();
}

void DownloadedOperateWd::onOpenLrcLink()
{
    GAnalytics::instance()->sendEvent(QStringLiteral("ad_click_more_Lyric"));
    const QString url = siblingPageUrl(QStringLiteral("/lyric-finder/"), AppInfo::Instance()->appName());
    // For an unknown app name nothing opens, though the analytics event has already been sent.
    if (!url.isEmpty()) {
        open_url(url);
    }
}

void DownloadedOperateWd::onOpenID3Link()
{
    GAnalytics::instance()->sendEvent(QStringLiteral("ad_click_more_ID3"));
    const QString url = siblingPageUrl(QStringLiteral("/tagwright/"), AppInfo::Instance()->appName());
    if (!url.isEmpty()) {
        open_url(url);
    }
}

// The lists remove rows on their signals; after each emit the row goes on only while it is still there.

void DownloadedOperateWd::mousePressEvent(QMouseEvent *event)
{
    const QPointer<DownloadedOperateWd> self(this);
    // The mark is cleared before the emit, so it is gone even if the list removes the row.
    clearNewMark();
    emit sClickedItem(m_fileId);
    if (self) {
        QWidget::mousePressEvent(event);
    }
}

void DownloadedOperateWd::mouseDoubleClickEvent(QMouseEvent *event)
{
    const QPointer<DownloadedOperateWd> self(this);
    // Same steps as the play button, without its analytics event.
    if (checkFileExists()) {
        select();
        clearNewMark();
        emit sPlayItem(m_fileId);
    }
    if (self) {
        QWidget::mouseDoubleClickEvent(event);
    }
}

void DownloadedOperateWd::enterEvent(QEvent *event)
{
    // The three buttons show only while the pointer is over the row.
    m_playBtn->show();
    m_locationBtn->show();
    m_moreBtn->show();
    QWidget::enterEvent(event);
}

void DownloadedOperateWd::leaveEvent(QEvent *event)
{
    m_playBtn->hide();
    m_locationBtn->hide();
    m_moreBtn->hide();
    QWidget::leaveEvent(event);
}

// ---- The menu ------------------------------------------------------------------------------------------------

QPoint DownloadedOperateWd::menuPosition(QPoint anchor, int desktopRight, const QRect &available, const QSize &size)
{
    // Near the right edge of the whole desktop, the anchor first moves left by kMenuShift. The
    // top-left then sits 9 up and 9 left of it and is pulled back inside the available area on the
    // right and bottom only; for example with a right edge of 1919 and a 192-wide menu, x 1800
    // becomes 1727.
    if (anchor.x() > desktopRight - kMenuShift) {
        anchor.setX(anchor.x() - kMenuShift);
    }
    QPoint topLeft = anchor - QPoint(9, 9);
    if (topLeft.x() + size.width() > available.right()) {
        topLeft.setX(available.right() - size.width());
    }
    if (topLeft.y() + size.height() > available.bottom()) {
        topLeft.setY(available.bottom() - size.height());
    }
    return topLeft;
}

void DownloadedOperateWd::onMoreBtnClicked()
{
    GAnalytics::instance()->sendEvent(QStringLiteral("file_more_click"));
    // The menu anchors at the More button's top-left on screen.
    onMenu(m_moreBtn->mapToGlobal(QPoint(0, 0)));
}

void DownloadedOperateWd::contextMenuEvent(QContextMenuEvent *event)
{
    const QPointer<DownloadedOperateWd> self(this);
    clearNewMark();
    emit sRightClickedItem(m_fileId);
    // The right-click signal may remove the row; the menu opens only while the row is still there.
    if (self) {
        onMenu(event->globalPos());
    }
}

void DownloadedOperateWd::onMenu(QPoint anchor)
{
    if (m_menu) {
        // Closing the earlier menu emits its sClose, which runs onMenuClose before the new one
        // opens.
        m_menu->close();
    }
    QScreen *screen = QGuiApplication::primaryScreen();
    // Without a primary screen both rectangles are empty, and menuPosition clamps against them.
    const QRect desktop = screen ? screen->virtualGeometry() : QRect();
    const QRect available = screen ? screen->availableGeometry() : QRect();
    auto *menu = new DownloadedMenu(this);
    m_menu = menu;
    // Add to Playlist is kept only for music and Play is hidden for images; each show call sets a
    // fixed frame height, so the last one made decides it.
    if (m_fileType != FILE_MUSIC) {
        menu->showAddPlaylistBtn(false);
    }
    if (m_fileType == FILE_IMAGE) {
        menu->showPlayBtn(false);
    }
    if (siblingPageUrl(QString(), AppInfo::Instance()->appName()).isEmpty()) {
        menu->showShareID3AndLrc(false);
    }
    connect(menu, &DownloadedMenu::sPlay, this, &DownloadedOperateWd::onMenuPlay);
    connect(menu, &DownloadedMenu::sFileLocation, this, &DownloadedOperateWd::onFileLocation);
    connect(menu, &DownloadedMenu::sCopyLink, this, &DownloadedOperateWd::onCopyLink);
    connect(menu, &DownloadedMenu::sOpenLink, this, &DownloadedOperateWd::onOpenLinkInBrowser);
    connect(menu, &DownloadedMenu::sDelete, this, &DownloadedOperateWd::onDelete);
    connect(menu, &DownloadedMenu::sClose, this, &DownloadedOperateWd::onMenuClose);
    connect(menu, &DownloadedMenu::sAddPlaylist, this, &DownloadedOperateWd::onAddPlaylist);
    connect(menu, &DownloadedMenu::sOpenLinkID3, this, &DownloadedOperateWd::onOpenID3Link);
    connect(menu, &DownloadedMenu::sOpenLinkLrc, this, &DownloadedOperateWd::onOpenLrcLink);
    // menu->size() already reflects the heights set by the show calls.
    menu->move(menuPosition(anchor, desktop.right(), available, menu->size()));
    menu->show();
    menu->activateWindow();
    menu->setFocus();
    // The selected row keeps its light background while its menu is open; the rule is set once and taken back
    // when the menu closes.
    QPointer<QWidget> owner(m_owner);
    // Runs 20 ms after opening and is tied to the menu, so it is dropped if the menu goes first;
    // the contains test keeps the rule from being added twice.
    QTimer::singleShot(20, menu, [owner] {
        if (owner && !owner->styleSheet().contains(kSelectedRule)) {
            owner->setStyleSheet(owner->styleSheet() + kSelectedRule);
        }
    });
}

void DownloadedOperateWd::onMenuClose()
{
    if (m_owner) {
        QString sheet = m_owner->styleSheet();
        // Removes every copy of the rule from the owner's sheet; it runs on sClose and from reuse.
        sheet.remove(kSelectedRule);
        m_owner->setStyleSheet(sheet);
    }
}
