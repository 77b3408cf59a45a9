#include "library/DownloadingWd.h"

#include "config/EditionSettings.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace
{
QPushButton *toolButton(
    const QString &name, const QString &text, const QString &normal, const QString &hover, QWidget *parent)
{
    auto *button = new QPushButton(text, parent);
    button->setObjectName(name);
    button->setCursor(Qt::PointingHandCursor);
    button->setStyleSheet(QStringLiteral("QPushButton { border: 0; padding-left: 20px; text-align: left; "
                                         "background: url(%1) no-repeat left center; }"
                                         "QPushButton:hover { background: url(%2) no-repeat left center; }")
                              .arg(normal, hover));
    return button;
}
} // namespace

DownloadingWd::DownloadingWd(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("DownloadingWd"));
    auto *layout = new QVBoxLayout(this);
    auto *bar = new QHBoxLayout;
    auto *title = new QLabel(tr("Downloading"), this);
    title->setObjectName(QStringLiteral("downloading_title"));
    bar->addWidget(title);
    auto *help = new QLabel(this);
    help->setPixmap(QPixmap(QStringLiteral(":/image/help.png")));
    bar->addWidget(help);
    bar->addStretch(1);
    auto *speedUp = new QPushButton(tr("Speed Up"), this);
    speedUp->setObjectName(QStringLiteral("downloading_speedup"));
    speedUp->setCheckable(true);
    speedUp->setStyleSheet(QStringLiteral("QPushButton { border: 0; padding-left: 20px; "
                                          "background: url(:/image/speed_up_disabled.png) no-repeat left center; }"
                                          "QPushButton:checked { "
                                          "background: url(:/image/speed_up_enabled_%1.png) no-repeat left center; }")
                               .arg(EditionSettings::productKey()));
    bar->addWidget(speedUp);
    QPushButton *startAll = toolButton(QStringLiteral("downloading_startall"),
        tr("Start All"),
        QStringLiteral(":/image/download_list_widget/start_all_n.png"),
        QStringLiteral(":/image/download_list_widget/start_all_h_%1.png").arg(EditionSettings::productKey()),
        this);
    connect(startAll, &QPushButton::clicked, this, &DownloadingWd::onStartall);
    bar->addWidget(startAll);
    QPushButton *pauseAll = toolButton(QStringLiteral("downloading_pauseall"),
        tr("Pause All"),
        QStringLiteral(":/image/download_list_widget/all_pause_n.png"),
        QStringLiteral(":/image/download_list_widget/all_pause_h_%1.png").arg(EditionSettings::productKey()),
        this);
    connect(pauseAll, &QPushButton::clicked, this, &DownloadingWd::onPauseAll);
    bar->addWidget(pauseAll);
    layout->addLayout(bar);
    layout->addStretch(1);
}

void DownloadingWd::loadAllDbLibraryItemVec(const QVector<LibraryItemPtr> &items)
{
    for (const LibraryItemPtr &item : items) {
        item->progressState = PROGRESS_STOPPED;
        m_items.append(item);
    }
    emit sDownloadingCountChanged(m_items.size());
}

void DownloadingWd::onStartall()
{
}

void DownloadingWd::onPauseAll()
{
}

void DownloadingWd::reParseLogin()
{
}

void DownloadingWd::onContinueDownload(const QString &sourceUrl)
{
    Q_UNUSED(sourceUrl)
}
