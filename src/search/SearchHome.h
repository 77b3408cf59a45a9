#pragma once

// The start view of the search area, shown for page 2 until the first search of the run has been dispatched.
// This version only says which page it is; the search area's own work replaces it.

#include <QWidget>

class SearchHome final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(SearchHome)

public:
    explicit SearchHome(QWidget *parent = nullptr);
};
