/*
 * Fills the suggestion list and shows it under the search box, but only while that box has the
 * focus. An empty box takes only history, not suggestions, and a list already open is not moved.
 * setShown shows or hides it directly and raises it when shown.
 */
#include "mainwindow/SuggestionDropDown.h"

#include "search/SearchMusicHistoryList.h"

#include <QApplication>
#include <QVector>
#include <QWidget>

SuggestionDropDown::SuggestionDropDown(
    QWidget *window, SearchMusicHistoryList *list, std::function<QWidget *()> searchBox)
    : QObject(window)
    , m_window(window)
    , m_list(list)
    , m_searchBox(std::move(searchBox))
{
}

void SuggestionDropDown::showTexts(const QString &jsonString, bool isSearchHistory)
{
    QWidget *box = m_searchBox();
    // Answers that arrive after the box lost the focus, or when there is no box, are dropped.
    if (!box || QApplication::focusWidget() != box) {
        return;
    }
    const QString boxText = box->property("text").toString();
    if (boxText.simplified().isEmpty() && !isSearchHistory) {
        return;
    }
    const QVector<QString> texts = SearchMusicHistoryList::textsFromJson(jsonString);
    if (texts.isEmpty()) {
        return;
    }
    m_list->setTexts(isSearchHistory, texts);
    if (!m_list->isVisible()) {
        // The box's bottom row is mapped through global coordinates into window coordinates. The
        // list goes 5 pixels lower, at the box's width, and keeps its own height.
        const QPoint below = m_window->mapFromGlobal(box->mapToGlobal(QPoint(0, box->height() - 1)));
        m_list->setGeometry(below.x(), below.y() + 5, box->width(), m_list->height());
        m_list->show();
        m_list->raise();
    }
}

void SuggestionDropDown::setShown(bool shown)
{
    m_list->setVisible(shown);
    if (shown) {
        m_list->raise();
    }
}
