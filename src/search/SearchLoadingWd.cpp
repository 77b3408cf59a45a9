/*
 * Builds the overlay: a frame with a light, translucent white background and a 48 pixel spinner
 * centred in it. The spinner is started at once, so it runs from construction onward.
 */
#include "search/SearchLoadingWd.h"

#include "widgets/StdLoading.h"

#include <QHBoxLayout>

SearchLoadingWd::SearchLoadingWd(QWidget *parent)
    : QFrame(parent)
{
    setObjectName(QStringLiteral("SearchLoadingWd"));
    resize(421, 371);
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    setStyleSheet(QStringLiteral("SearchLoadingWd{background:rgba(255,255,255,0.2);}"));
    auto *layout = new QHBoxLayout(this);
    m_gif = new StdLoading(this);
    m_gif->setObjectName(QStringLiteral("gif"));
    m_gif->setFixedSize(48, 48);
    layout->addWidget(m_gif, 0, Qt::AlignCenter);
    m_gif->start();
}
