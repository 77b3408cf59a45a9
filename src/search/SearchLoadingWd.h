#pragma once

// The translucent overlay with a spinner that a search page lays over its whole area while a new search runs.
// GUI thread only.

#include <QFrame>

class StdLoading;

class SearchLoadingWd final : public QFrame
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(SearchLoadingWd)

public:
    explicit SearchLoadingWd(QWidget *parent = nullptr);

private:
    StdLoading *m_gif;
};
