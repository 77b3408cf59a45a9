/*
 * Builds the drop-down that lists history or suggestion texts, one SearchMusicHistoryListItem
 * widget per QListWidget row. setTexts clears and rebuilds all rows, then sizes the frame from the
 * row count. Each row elides its text to fit and sends its full text up on a click or a remove
 * click. Removing a row erases that text from the engine's history, drops the row and the entry at
 * the same index in m_texts, and then shrinks or hides the frame. The clear button erases every
 * string entry read from the history file and hides the frame.
 */
#include "search/SearchMusicHistoryList.h"

#include "common/JsonHelpers.h"
#include "common/TextFormat.h"
#include "config/StoragePath.h"
#include "engine/Brelvox.h"

#include <QFile>
#include <QHBoxLayout>
#include <QIcon>
#include <QJsonArray>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace
{
// The history file is small; anything larger is not a history the engine wrote.
constexpr qint64 kMaxHistoryFileSize = 1024 * 1024;
} // namespace

SearchMusicHistoryListItem::SearchMusicHistoryListItem(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("SearchMusicHistoryListItem"));
    resize(375, 26);
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_StyledBackground, true);
    setStyleSheet(QStringLiteral("QWidget#SearchMusicHistoryListItem{background:#fff;}"));
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    m_itemBtn = new QPushButton(this);
    m_itemBtn->setObjectName(QStringLiteral("itemBtn"));
    m_itemBtn->setMinimumHeight(26);
    m_itemBtn->setFocusPolicy(Qt::NoFocus);
    m_itemBtn->setCursor(Qt::PointingHandCursor);
    m_itemBtn->setStyleSheet(QStringLiteral(
        "QPushButton#itemBtn{text-align:left;font-size:14px;font-family:\"Poppins\",\"Microsoft YaHei\";color:#9C9C9C;"
        "border:0;padding-left:16px;background:#fff;}QPushButton#itemBtn:hover{background:#F5F5F7;}"));
    layout->addWidget(m_itemBtn);
    // The close button sits inside the item button, pushed to its right edge by the stretch, so
    // the elided text must leave room for it.
    auto *inner = new QHBoxLayout(m_itemBtn);
    inner->setContentsMargins(0, 0, 10, 0);
    inner->addStretch(1);
    m_closeBtn = new QPushButton(m_itemBtn);
    m_closeBtn->setObjectName(QStringLiteral("closeBtn"));
    m_closeBtn->setFixedSize(20, 20);
    m_closeBtn->setFocusPolicy(Qt::NoFocus);
    m_closeBtn->setCursor(Qt::PointingHandCursor);
    m_closeBtn->setStyleSheet(QStringLiteral("QPushButton#closeBtn{border:0;background:none;padding:0;}"));
    m_closeBtn->setIcon(QIcon(QStringLiteral(":/image/download_tips_close.png")));
    m_closeBtn->setIconSize(QSize(10, 10));
    inner->addWidget(m_closeBtn);
    connect(m_itemBtn, &QPushButton::clicked, this, &SearchMusicHistoryListItem::onItemClicked);
    connect(m_closeBtn, &QPushButton::clicked, this, &SearchMusicHistoryListItem::onCloseClicked);
}

void SearchMusicHistoryListItem::setText(const QString &text)
{
    m_text = text;
    elide();
}

QString SearchMusicHistoryListItem::shownText() const
{
    return m_itemBtn->text();
}

void SearchMusicHistoryListItem::showCloseBtn(bool show)
{
    m_closeBtn->setVisible(show);
}

void SearchMusicHistoryListItem::elide()
{
    // Leaves room for the close button plus 20 pixels; in the default 375 pixel row with the 20
    // pixel close button, the text gets 335 pixels.
    const int width = m_itemBtn->width() - m_closeBtn->width() - 20;
    m_itemBtn->setText(format_elide_text(m_text, m_itemBtn->font(), width));
}

void SearchMusicHistoryListItem::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // Elides again after every resize, since the width available to the text is only known once
    // the row is laid out.
    elide();
}

void SearchMusicHistoryListItem::onItemClicked()
{
    emit sSearchItem(m_text);
}

void SearchMusicHistoryListItem::onCloseClicked()
{
    // Sends the list item along so the list can find this row; it stays null until setListItem is
    // called.
    emit sDeleteItem(m_text, m_listItem);
}

SearchMusicHistoryList::SearchMusicHistoryList(QWidget *parent)
    : QFrame(parent)
{
    setObjectName(QStringLiteral("SearchMusicHistoryList"));
    resize(460, 219);
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_StyledBackground, true);
    setStyleSheet(QStringLiteral(
        "QFrame#SearchMusicHistoryList{background:#FFFFFF;border:1px solid #9C9C9C;border-radius:8px;}"));
    auto *layout = new QVBoxLayout(this);
    layout->setSpacing(0);
    layout->setContentsMargins(0, 8, 0, 9);

    m_titleWidget = new QWidget(this);
    m_titleWidget->setObjectName(QStringLiteral("titleWidget"));
    m_titleWidget->setMaximumHeight(32);
    auto *titleLayout = new QHBoxLayout(m_titleWidget);
    titleLayout->setSpacing(6);
    titleLayout->setContentsMargins(16, 0, 10, 0);
    m_title = new QLabel(m_titleWidget);
    m_title->setObjectName(QStringLiteral("searchHistoryTitle"));
    m_title->setMinimumHeight(29);
    m_title->setMaximumHeight(37);
    m_title->setStyleSheet(
        QStringLiteral("font-size:16px;color:#000000;font-family:\"Poppins\",\"Microsoft YaHei\";background:none;"));
    titleLayout->addWidget(m_title);
    titleLayout->addStretch(1);
    m_clearBtn = new QPushButton(m_titleWidget);
    m_clearBtn->setObjectName(QStringLiteral("clearSearchHistoryListBtn"));
    m_clearBtn->setFixedSize(28, 28);
    m_clearBtn->setFocusPolicy(Qt::NoFocus);
    m_clearBtn->setCursor(Qt::PointingHandCursor);
    m_clearBtn->setStyleSheet(QStringLiteral("QPushButton{border:0;background:none;}"));
    m_clearBtn->setIcon(QIcon(QStringLiteral(":/image/download_list_widget/delete_n.png")));
    m_clearBtn->setIconSize(QSize(20, 20));
    titleLayout->addWidget(m_clearBtn);
    layout->addWidget(m_titleWidget);

    m_listWidget = new QListWidget(this);
    m_listWidget->setObjectName(QStringLiteral("listWidget"));
    m_listWidget->setFocusPolicy(Qt::NoFocus);
    m_listWidget->setFrameShape(QFrame::NoFrame);
    m_listWidget->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_listWidget->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_listWidget->setStyleSheet(QStringLiteral("QListWidget{background:#FFFFFF;border:0;}"));
    layout->addWidget(m_listWidget);
    // setTexts shows the list once it has texts, and shows the title only in history mode.
    m_listWidget->hide();
    m_titleWidget->hide();
    onLanguageChangedNotify();
    connect(m_clearBtn, &QPushButton::clicked, this, &SearchMusicHistoryList::onClearBtnClicked);
}

void SearchMusicHistoryList::onLanguageChangedNotify()
{
    m_title->setText(tr("Search History"));
}

int SearchMusicHistoryList::rowCount() const
{
    return m_listWidget->count();
}

QVector<QString> SearchMusicHistoryList::textsFromJson(const QString &jsonString)
{
    QVector<QString> texts;
    QJsonArray array;
    // A nonzero result from parse_json_array means the text is no array, and an empty list comes
    // back.
    if (parse_json_array(jsonString, &array) != 0) {
        return texts;
    }
    texts.reserve(array.size());
    for (const QJsonValue &value : qAsConst(array)) {
        // QJsonValue::toString gives an empty string for an element that is not a string, so such
        // an element becomes an empty row text.
        texts.append(value.toString());
    }
    return texts;
}

void SearchMusicHistoryList::setTexts(bool isHistory, const QVector<QString> &texts)
{
    m_history = isHistory;
    // mid(0, MaxRows) keeps at most the first six texts, and takes fewer without error.
    m_texts = texts.mid(0, MaxRows);
    const int rows = m_texts.size();
    m_listWidget->hide();
    // The list is hidden before clearing; an empty input returns with it still hidden, having
    // changed only the title's visibility.
    m_listWidget->clear();
    m_titleWidget->setVisible(isHistory);
    if (rows == 0) {
        return;
    }
    for (const QString &text : qAsConst(m_texts)) {
        auto *item = new QListWidgetItem(m_listWidget);
        item->setSizeHint(QSize(0, RowHeight));
        // The row is created with this frame as parent; setItemWidget then places it inside the
        // list's viewport.
        auto *row = new SearchMusicHistoryListItem(this);
        row->setListItem(item);
        row->showCloseBtn(isHistory);
        row->setText(text);
        connect(row, &SearchMusicHistoryListItem::sSearchItem, this, &SearchMusicHistoryList::onSearchItem);
        connect(row, &SearchMusicHistoryListItem::sDeleteItem, this, &SearchMusicHistoryList::onCloseItem);
        m_listWidget->setItemWidget(item, row);
    }
    m_listWidget->show();
    // The frame height follows the row count: three suggestions give 8 + 16 + 3 × 26 = 102 pixels,
    // and six history texts give 8 + 16 + 156 + 0 + 29 = 209.
    int height = TopAllowance + BottomAllowance + rows * RowHeight;
    if (isHistory) {
        height += TitleSpacing + TitleHeight;
    }
    // Only the height changes; the owner's position and width stay.
    setGeometry(x(), y(), width(), height);
}

void SearchMusicHistoryList::onSearchItem(QString text)
{
    emit sSearchText(text);
}

void SearchMusicHistoryList::onCloseItem(QString text, QListWidgetItem *listItem)
{
    // The engine forgets the text first, whether or not the row is still found in the list.
    Brelvox::Instance()->EraseAssociateHistory(text);
    const int row = m_listWidget->row(listItem);
    if (row >= 0) {
        // The row widget goes with its item, after this signal has returned.
        if (QWidget *widget = m_listWidget->itemWidget(listItem)) {
            widget->deleteLater();
        }
        delete m_listWidget->takeItem(row);
        // m_texts and the list rows are built in the same order, so the row index also removes the
        // matching text; the bound check keeps the index from going past the end of m_texts.
        if (row < m_texts.size()) {
            m_texts.remove(row);
        }
    }
    // Each removal shrinks the frame by one row height; removing the last row hides the frame
    // instead.
    if (m_listWidget->count() > 0) {
        setGeometry(x(), y(), width(), height() - RowHeight);
    } else {
        hide();
    }
    // The owner is told after the row is gone, with the same full text that was erased.
    emit sKillSearchText(text);
}

void SearchMusicHistoryList::onClearBtnClicked()
{
    QFile file(StoragePath::searchHistoryPath());
    // An unreadable file, or one over the 1 MiB limit, erases nothing, but the frame still hides
    // below.
    if (file.open(QIODevice::ReadOnly) && file.size() <= kMaxHistoryFileSize) {
        const QString text = QString::fromUtf8(file.readAll());
        QJsonArray entries;
        if (!text.isEmpty() && parse_json_array(text, &entries) == 0) {
            for (const QJsonValue &entry : qAsConst(entries)) {
                // Only texts are searches; anything else in the file is skipped rather than erased as "".
                if (entry.isString()) {
                    Brelvox::Instance()->EraseAssociateHistory(entry.toString());
                }
            }
        }
    }
    // Only hides: the rows and m_texts stay as they were until the next setTexts.
    hide();
}
