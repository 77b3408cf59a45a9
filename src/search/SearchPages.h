#pragma once

// The container of the per-site search result pages, shown for page 2 once a search has been dispatched. This
// version only says which page it is; the search area's own work replaces it.

#include <QWidget>

class SearchPages final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(SearchPages)

public:
    explicit SearchPages(QWidget *parent = nullptr);
};
