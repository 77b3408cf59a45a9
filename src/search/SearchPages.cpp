#include "search/SearchPages.h"

#include <QLabel>
#include <QVBoxLayout>

SearchPages::SearchPages(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("SearchPages"));
    auto *layout = new QVBoxLayout(this);
    auto *title = new QLabel(tr("Search results"), this);
    title->setObjectName(QStringLiteral("search_pages_title"));
    title->setAlignment(Qt::AlignCenter);
    layout->addWidget(title);
}
