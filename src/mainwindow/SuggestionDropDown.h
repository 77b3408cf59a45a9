#pragma once

// The drop-down of suggestions and search history under the title bar's search box: filled and shown only while the
// box has the focus, placed just below it inside the main window. The main window owns one over its list.
//
// GUI thread only.

#include <QObject>
#include <QString>

#include <functional>

class SearchMusicHistoryList;
class QWidget;

class SuggestionDropDown final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(SuggestionDropDown)

public:
    // `window` holds `list` and parents this; `searchBox` answers the title bar's search box, when there is one.
    SuggestionDropDown(QWidget *window, SearchMusicHistoryList *list, std::function<QWidget *()> searchBox);

    // Fills the list with the JSON array of texts and shows it below the box, unless the box has lost the focus or
    // (for suggestions) is empty.
    void showTexts(const QString &jsonString, bool isSearchHistory);
    void setShown(bool shown);

private:
    QWidget *m_window;
    SearchMusicHistoryList *m_list;
    std::function<QWidget *()> m_searchBox;
};
