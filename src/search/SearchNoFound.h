#pragma once

// The panel a search page shows when a keyword search found nothing, with a "contact us" link to the help centre.
// GUI thread only.

#include "config/LanguageNotify.h"

#include <QWidget>

class QLabel;
class StdLabel;

// The picture, title and contact line that both no-result panels show.
class SearchNoFoundBase : public QWidget, public LanguageNotify
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(SearchNoFoundBase)

public:
    QString title() const;
    QString contactText() const;
    bool isContactShown() const;

public slots:
    void onContactUsClicked();

protected:
    SearchNoFoundBase(int contactMaxHeight, QWidget *parent);

    QLabel *m_title;
    StdLabel *m_contact;
};

class SearchNoFound final : public SearchNoFoundBase
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(SearchNoFound)

public:
    explicit SearchNoFound(QWidget *parent = nullptr);
    void onLanguageChangedNotify() override;

protected:
    void changeEvent(QEvent *event) override;
};
