#include "player/PlaylistWd.h"

#include <QLabel>
#include <QVBoxLayout>

PlaylistWd::PlaylistWd(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("PlaylistWd"));
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(tr("Play Queue"), this));
    layout->addStretch(1);
}
