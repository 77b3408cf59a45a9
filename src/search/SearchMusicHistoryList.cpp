#include "search/SearchMusicHistoryList.h"

#include "widgets/StdLabel.h"

#include <QLabel>
#include <QVBoxLayout>

SearchMusicHistoryList::SearchMusicHistoryList(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("SearchMusicHistoryList"));
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(QStringLiteral("QWidget#SearchMusicHistoryList { background: #FFFFFF; border: 1px solid #E6E6E6; "
                                 "border-radius: 6px; }"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(8, 8, 8, 8);
    layout->setSpacing(0);
    m_title = new QLabel(tr("Search History"), this);
    m_title->setObjectName(QStringLiteral("history_title"));
    m_title->hide();
    layout->addWidget(m_title);
    m_rows = new QVBoxLayout;
    m_rows->setSpacing(0);
    layout->addLayout(m_rows);
}

void SearchMusicHistoryList::setTexts(bool history, const QVector<QString> &texts)
{
    m_history = history;
    m_texts = texts.mid(0, MaxRows);
    while (QLayoutItem *item = m_rows->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    m_title->setVisible(history);
    for (const QString &text : qAsConst(m_texts)) {
        auto *row = new StdLabel(this);
        row->setObjectName(QStringLiteral("history_row"));
        row->setTextFormat(Qt::PlainText);
        row->setText(text);
        row->setFixedHeight(32);
        row->setCursor(Qt::PointingHandCursor);
        connect(row, &StdLabel::sClicked, this, [this, text] { emit sSearchText(text); });
        m_rows->addWidget(row);
    }
    adjustSize();
}
