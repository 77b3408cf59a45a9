#include "search/SearchHome.h"

#include <QLabel>
#include <QPixmap>
#include <QVBoxLayout>

SearchHome::SearchHome(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("SearchHome"));
    auto *layout = new QVBoxLayout(this);
    layout->addStretch(1);
    auto *picture = new QLabel(this);
    picture->setObjectName(QStringLiteral("search_tip"));
    picture->setAlignment(Qt::AlignCenter);
    picture->setPixmap(QPixmap(QStringLiteral(":/image/search_tip.png")));
    layout->addWidget(picture);
    auto *title = new QLabel(tr("Search"), this);
    title->setObjectName(QStringLiteral("search_home_title"));
    title->setAlignment(Qt::AlignCenter);
    layout->addWidget(title);
    layout->addStretch(1);
}
