#pragma once

// The panel a search page shows when a search for a link (a video, channel or account address) found nothing;
// its title follows the search type of the request. GUI thread only.

#include "search/SearchNoFound.h"

class SearchNoFoundUrl final : public SearchNoFoundBase
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(SearchNoFoundUrl)

public:
    explicit SearchNoFoundUrl(QWidget *parent = nullptr);

    void setType(QString type);
    QString type() const { return m_type; }
    void updateUI();
    void showLabelContact(bool show);
    void setContact(QString text);
    void onLanguageChangedNotify() override;

protected:
    void changeEvent(QEvent *event) override;

private:
    QString m_type;
};
