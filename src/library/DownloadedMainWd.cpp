#include "library/DownloadedMainWd.h"

#include "config/EditionSettings.h"

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

DownloadedMainWd::DownloadedMainWd(QWidget *parent)
    : QWidget(parent)
    , m_tabs(new QButtonGroup(this))
{
    setObjectName(QStringLiteral("DownloadedMainWd"));
    auto *layout = new QVBoxLayout(this);
    auto *bar = new QHBoxLayout;
    struct Tab {
        const char *name;
        const char *title;
        const char *normal;
        const char *checked; // %1: the edition key
    };
    static const Tab tabs[] = {
        {"downloaded_all",
            QT_TR_NOOP("All"),
            ":/image/download_list_widget/all_n.png",
            ":/image/download_list_widget/all_h_%1.png"},
        {"downloaded_music",
            QT_TR_NOOP("Music"),
            ":/image/download_list_widget/audio_n.png",
            ":/image/download_list_widget/audio_h_%1.png"},
        {"downloaded_video",
            QT_TR_NOOP("Video"),
            ":/image/download_list_widget/video_n.png",
            ":/image/download_list_widget/video_h_%1.png"},
        {"downloaded_image",
            QT_TR_NOOP("Image"),
            ":/image/download_list_widget/picture_n.png",
            ":/image/download_list_widget/picture_h_%1.png"},
    };
    const QString key = EditionSettings::productKey();
    for (const Tab &tab : tabs) {
        auto *button = new QPushButton(tr(tab.title), this);
        button->setObjectName(QLatin1String(tab.name));
        button->setCheckable(true);
        button->setCursor(Qt::PointingHandCursor);
        button->setStyleSheet(QStringLiteral("QPushButton { border: 0; padding-left: 22px; text-align: left; "
                                             "background: url(%1) no-repeat left center; }"
                                             "QPushButton:checked, QPushButton:hover { "
                                             "background: url(%2) no-repeat left center; }")
                                  .arg(QLatin1String(tab.normal), QString::fromLatin1(tab.checked).arg(key)));
        m_tabs->addButton(button);
        bar->addWidget(button);
    }
    m_tabs->buttons().constFirst()->setChecked(true);
    bar->addStretch(1);
    layout->addLayout(bar);
    layout->addStretch(1);
}

void DownloadedMainWd::onAllLibraryData(QVector<LibraryItemPtr> items)
{
    for (const LibraryItemPtr &item : qAsConst(items)) {
        if (!item->isDownloading()) {
            m_items.append(item);
        }
    }
}

void DownloadedMainWd::CheckInvalidFiles()
{
    m_items.erase(
        std::remove_if(m_items.begin(), m_items.end(), [](const LibraryItemPtr &item) { return !item->fileExists(); }),
        m_items.end());
}
