#pragma once

// The search results area of the main window: one results page per search site (nine, stacked in one place; the
// page of the last searched site is the one visible), and the one inline preview player that the result rows of
// all nine pages share. The middle area of the main window builds it once. GUI thread only.

#include "engine/Search.h"
#include "search/BaseSearchItemObject.h"

#include <QFrame>
#include <QList>
#include <QSharedPointer>

class SearchPage;

class SearchPages final : public QFrame
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(SearchPages)

public:
    explicit SearchPages(QWidget *parent = nullptr);
    ~SearchPages() override;

    // The page of a site type, or null.
    SearchPage *page(int siteType) const;
    QList<SearchPage *> pages() const { return m_pages; }
    QSharedPointer<BaseSearchItemObject::BaseItemParam> itemParam() const { return m_itemParam; }

    // A site chosen in a page's site list: its site type and entry index.
    static QPair<Search::SiteType, int> sourceOf(const QString &source);

signals:
    void sUpdateRepeatDownState();
    // A page asks for the title bar's suggestion list to close (its results or its one-click tip came).
    void sHideSuggestions();

private slots:
    void onUseSource(const QString &source);

protected:
    void changeEvent(QEvent *event) override;

private:
    QList<SearchPage *> m_pages;
    QSharedPointer<BaseSearchItemObject::BaseItemParam> m_itemParam;
};
