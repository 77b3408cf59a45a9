#pragma once

// Where every search the user starts arrives (the title-bar box, the home page, a suggestion, a site page's parse
// button): the text is cleaned, counted for analytics, a playlist link asks whether to take the whole list, and the
// search starts on the site the link names, or on the search type the middle area shows. The main window owns one.
//
// GUI thread only.

#include <QObject>
#include <QString>

#include <functional>

class SearchDispatch final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(SearchDispatch)

public:
    static constexpr const char *kPlaylistMarker = "VellumcrestList=1";

    // What the dispatch needs of the middle area: the search type its search page shows, and showing that page.
    struct View {
        std::function<QString()> searchType;
        std::function<void()> showResults;
    };

    SearchDispatch(View view, QObject *parent);

    void search(const QString &keyword);

    // The link with the whole-playlist marker added as a query item.
    static QString withPlaylistMarker(const QString &link);
    // The site of a link by a case-sensitive substring test of the whole text; Search::SiteType as int.
    static int sourceSite(const QString &url);

private:
    View m_view;
};
