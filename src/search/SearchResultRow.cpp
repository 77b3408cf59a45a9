/*
 * A search result row: a zero-padded index, a 160 by 90 thumbnail with a duration or live badge
 * and a downloaded mark in its corners, then the title and view lines. A thumbnail comes from the
 * uuid-to-file map if an earlier download is there. Otherwise it comes from
 * Search::downloadThumbnail, whose call id is matched in onUpdateImage when sUpdateImageV2
 * arrives. The tick and downloaded flag are written into the row's record when it has one, and the
 * list item's height follows the batch state.
 */
#include "search/SearchResultRow.h"

#include "common/QssSettings.h"
#include "common/TextFormat.h"
#include "engine/Search.h"
#include "search/ListItemPrivateData.h"

#include <QFile>
#include <QHBoxLayout>
#include <QImage>
#include <QLabel>
#include <QListWidgetItem>
#include <QPainter>
#include <QVBoxLayout>

namespace
{
constexpr int kThumbWidth = 160;
constexpr int kThumbHeight = 90;
constexpr int kRowHeight = 117;
constexpr int kBatchRowHeight = 96;
} // namespace

SearchResultRow::SearchResultRow(int type, QListWidgetItem *item, ListItemPrivateData *record, QWidget *parent)
    : BaseSearchItemObject(type, item, record, parent)
{
    setObjectName(QStringLiteral("SearchListItemWd"));
    setAttribute(Qt::WA_StyledBackground, true);

    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(8, 12, 0, 12);
    layout->setSpacing(0);

    m_index = new QLabel(this);
    m_index->setObjectName(QStringLiteral("searchItemIndex"));
    m_index->setFixedWidth(40);
    layout->addWidget(m_index);
    layout->addSpacing(8);

    m_snapshot = new QLabel(this);
    m_snapshot->setObjectName(QStringLiteral("searchItemSnapshot"));
    m_snapshot->setFixedSize(kThumbWidth, kThumbHeight);
    m_snapshot->setAlignment(Qt::AlignCenter);
    m_snapshot->setPixmap(QPixmap(QStringLiteral(":/image/downloading_picture.png")));
    layout->addWidget(m_snapshot);
    // The duration sits in the thumbnail's bottom-right corner.
    auto *overlay = new QVBoxLayout(m_snapshot);
    overlay->setContentsMargins(0, 0, 0, 0);
    overlay->addStretch(1);
    auto *durationRow = new QHBoxLayout;
    durationRow->addStretch(1);
    m_durationLabel = new QLabel(m_snapshot);
    m_durationLabel->setObjectName(QStringLiteral("searchItemDuration"));
    m_durationLabel->setTextFormat(Qt::PlainText);
    m_durationLabel->setMinimumHeight(14);
    durationRow->addWidget(m_durationLabel);
    overlay->addLayout(durationRow);
    layout->addSpacing(16);

    auto *texts = new QVBoxLayout;
    texts->setSpacing(8);
    m_titleLabel = new QLabel(this);
    m_titleLabel->setObjectName(QStringLiteral("searchItemTitle"));
    m_titleLabel->setTextFormat(Qt::PlainText);
    m_titleLabel->setFixedHeight(20);
    texts->addWidget(m_titleLabel);
    m_viewsLabel = new QLabel(this);
    m_viewsLabel->setObjectName(QStringLiteral("searchViewsLabel"));
    m_viewsLabel->setTextFormat(Qt::PlainText);
    texts->addWidget(m_viewsLabel);
    texts->addStretch(1);
    layout->addLayout(texts, 1);
    layout->addSpacing(20);

    connect(Search::Instance(), &Search::sUpdateImageV2, this, &SearchResultRow::onUpdateImage);
    if (record) {
        record->connectParseAnswers();
    }
}

void SearchResultRow::setRow(int row)
{
    m_row = row;
    // Rows below 10 get a leading zero: 7 becomes "07" and 0 becomes "00", while 12 stays "12".
    m_rowText = row < 10 ? QStringLiteral("0") + QString::number(row) : QString::number(row);
    m_index->setText(m_rowText);
}

void SearchResultRow::setTitle(const QString &title)
{
    m_title = title;
    // The tool tip is rich text: the site's title must not turn into markup there.
    setToolTip(title.isEmpty() ? QString() : QStringLiteral("<p>") + title.toHtmlEscaped() + QStringLiteral("</p>"));
    elideTitle();
}

void SearchResultRow::elideTitle()
{
    // Elision uses the row width minus 280, with 40 pixels as a floor. For example, a 600 pixel
    // row gives 320 pixels of title.
    const int width = qMax(40, this->width() - 280);
    m_titleLabel->setText(format_elide_text(m_title, m_titleLabel->font(), width));
}

void SearchResultRow::setViewLabel(const QString &text)
{
    QString line = text;
    // A line whose trimmed text starts with "views" (an empty count) loses every "views" in it.
    // The line is then elided to 600 pixels.
    if (line.trimmed().startsWith(QLatin1String("views"))) {
        line.remove(QStringLiteral("views"));
    }
    m_viewsLabel->setText(format_elide_text(line, m_viewsLabel->font(), 600));
}

QString SearchResultRow::viewText() const
{
    return m_viewsLabel->text();
}

QString SearchResultRow::durationText() const
{
    return m_durationLabel->text();
}

bool SearchResultRow::isDurationShown() const
{
    return !m_durationLabel->isHidden();
}

bool SearchResultRow::isLiveHost(const QString &url)
{
    // This is a plain substring test on the whole address, so a host name that appears anywhere in
    // it counts.
    static const char *const hosts[] = {"youtube.com", "facebook.com", "tiktok.com", "twitch.tv"};
    for (const char *host : hosts) {
        if (url.contains(QLatin1String(host))) {
            return true;
        }
    }
    return false;
}

// A non-empty duration is shown as given. An empty one on a non-short item from a live host
// becomes the 48 by 20 live badge. Otherwise the label hides. m_live is reset on every call and
// reads m_url, so the URL must be set before this.
void SearchResultRow::setDuration(const QString &duration, bool isShort)
{
    m_durationLabel->setText(duration);
    m_live = false;
    if (!duration.isEmpty()) {
        m_durationLabel->show();
        return;
    }
    if (!isShort && isLiveHost(m_url)) {
        m_live = true;
        m_durationLabel->setFixedSize(48, 20);
        m_durationLabel->setStyleSheet(QStringLiteral("border-image:url(:/image/download_list_widget/live.png)"));
        m_durationLabel->show();
        return;
    }
    m_durationLabel->hide();
}

// The map is used only for a uuid other than -1 whose stored file still loads as an image.
// Otherwise, a download starts unless the address is empty, and the placeholder picture stays
// until the image arrives.
void SearchResultRow::setThumbnail(const QString &url)
{
    m_thumbnailUrl = url;
    if (m_uuid != -1) {
        const QString cached = m_thumbnailMap.value(m_uuid);
        if (!cached.isEmpty()) {
            const QImage image(cached);
            if (!image.isNull()) {
                showPicture(thumbnailPicture(image, m_type));
                return;
            }
        }
    }
    if (url.isEmpty()) {
        return;
    }
    m_thumbnailCallId = Search::Instance()->downloadThumbnail(url);
}

QString SearchResultRow::styleSheetText()
{
    return QStringLiteral(
        "SearchResultRow{background:#FFFFFF;}"
        "QLabel#searchItemIndex{font-size:14px;font-family:\"Open Sans\";color:#9C9C9C;}"
        "QLabel#searchItemDuration{font-size:12px;font-family:\"Open Sans\";color:rgba(255,255,255,1);"
        "background:rgba(0,0,0,0.5);border-bottom-right-radius:4px;padding:0 2px 0 2px;}"
        "QLabel#searchItemTitle{font-size:14px;font-weight:400;color:rgba(0,0,0,1);}"
        "QLabel#searchViewsLabel{font-size:12px;color:#9C9C9C;}");
}

// Type 7 is letterboxed whole. Other images taller than 124:70 are cropped to that ratio around
// their middle: 480 by 360 gives a crop height of int(480 * 70 / 124) = 270, starting at y 45. The
// result fills 160 by 90 and gets 6 pixel round corners. A null image gives a null pixmap.
QPixmap SearchResultRow::thumbnailPicture(const QImage &image, int type)
{
    if (image.isNull()) {
        return QPixmap();
    }
    if (type == 7) {
        // Portrait pictures of short videos: letterboxed on the thumbnail's grey.
        QPixmap canvas(kThumbWidth, kThumbHeight);
        canvas.fill(QColor(0xF7, 0xF7, 0xF7));
        const QImage scaled = image.scaled(kThumbWidth, kThumbHeight, Qt::KeepAspectRatio, Qt::SmoothTransformation);
        QPainter painter(&canvas);
        painter.drawImage((kThumbWidth - scaled.width()) / 2, (kThumbHeight - scaled.height()) / 2, scaled);
        return canvas;
    }
    QImage picture = image;
    const int w = picture.width();
    const int h = picture.height();
    const int c = int(w * 70.0 / 124.0);
    if (h > c) {
        picture = picture.copy(0, (h - c) / 2, w, c);
    }
    const QPixmap shown = QPixmap::fromImage(
        picture.scaled(kThumbWidth, kThumbHeight, Qt::KeepAspectRatioByExpanding, Qt::SmoothTransformation));
    return rounded_pixmap(shown, 6);
}

void SearchResultRow::onUpdateImage(int callbackId, QString filePath)
{
    // Only the answer to this row's latest request counts; a negative id means no request is
    // pending.
    if (callbackId != m_thumbnailCallId || m_thumbnailCallId < 0) {
        return;
    }
    const QImage image(filePath);
    if (!image.isNull()) {
        // Only files that load are remembered, so a broken download is fetched again next time. A
        // null image leaves the current picture, because showPicture ignores a null pixmap.
        m_thumbnailMap.insert(m_uuid, filePath);
    }
    showPicture(thumbnailPicture(image, m_type));
}

void SearchResultRow::showPicture(const QPixmap &picture)
{
    if (picture.isNull()) {
        return;
    }
    m_snapshot->setPixmap(picture.scaled(kThumbWidth, kThumbHeight, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    m_hasThumbnail = true;
}

void SearchResultRow::setRepeatDown(bool flag)
{
    // The mark is created on first use at the thumbnail's top-right corner, and then only shown or
    // hidden.
    if (!m_downloadedMark) {
        m_downloadedMark = new QLabel(m_snapshot);
        m_downloadedMark->setObjectName(QStringLiteral("downloadedMark"));
        m_downloadedMark->setFixedSize(20, 20);
        m_downloadedMark->setScaledContents(true);
        m_downloadedMark->move(m_snapshot->width() - 20, 0);
        m_downloadedMark->setPixmap(QPixmap(QStringLiteral(":/image/download_list_widget/downloaded.png")));
    }
    m_downloadedMark->setVisible(flag);
    if (m_itemData) {
        m_itemData->repeatDown = flag;
    }
}

void SearchResultRow::setChecked(bool checked)
{
    if (m_itemData) {
        m_itemData->setChecked(checked);
    }
}

void SearchResultRow::stopPlaying()
{
    setDetailBit(DetailPlayer, false, false);
}

void SearchResultRow::stopParse()
{
    setDetailBit(DetailParsing, false, false);
}

void SearchResultRow::resizeItem()
{
    // A list item taken away by the store is gone; the row is about to go too.
    if (!m_listItem) {
        return;
    }
    // Rows are 96 high in batch mode and 117 otherwise.
    const int height = m_batchState ? kBatchRowHeight : kRowHeight;
    m_listItem->setSizeHint(QSize(0, height));
}

void SearchResultRow::itemClicked()
{
    // A click flips the record's tick and reports the new state. Without a record, nothing
    // happens.
    if (m_itemData) {
        m_itemData->setChecked(!m_itemData->checked);
        emit checkStateChanged(m_itemData->checked);
    }
}

void SearchResultRow::refreshBatchState()
{
    resizeItem();
}

void SearchResultRow::resizeEvent(QResizeEvent *event)
{
    elideTitle();
    BaseSearchItemObject::resizeEvent(event);
}
