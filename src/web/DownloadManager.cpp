/*
 * Keeps the browser's active downloads by id, from the moment a page starts one until the item
 * reports that it was cancelled or completed. AddNewDownloadItem records the item and starts it
 * with the save dialog, and UpdateDownloadItem drops it once it has ended. On destruction, every
 * download still running is cancelled.
 */
#include "web/DownloadManager.h"

#include "common/ProcessObject.h"
#include "web/WebLog.h"

#include <QLoggingCategory>

namespace
{
ProcessObject<DownloadManager> g_instance("DownloadManager");

void logItem(const char *heading, const QCefDownloadItem &item)
{
    qCDebug(lcWeb).nospace() << heading << "  id: " << item.id() << "  name: " << item.suggestedFileName()
                             << "  path: " << item.fullPath() << "  percent: " << item.percentComplete() << "%, "
                             << item.totalBytes() << "/" << item.receivedBytes()
                             << "  canceled: " << (item.isCanceled() ? "true" : "false")
                             << "  complete: " << (item.isComplete() ? "true" : "false");
}
} // namespace

DownloadManager::DownloadManager() = default;

DownloadManager::~DownloadManager()
{
    // Only unfinished items are cancelled; finished ones have normally been removed already.
    for (const QSharedPointer<QCefDownloadItem> &item : qAsConst(m_items)) {
        if (!item->isCanceled() && !item->isComplete()) {
            item->cancel();
        }
    }
}

DownloadManager *DownloadManager::getInstance()
{
    return g_instance.get();
}

void DownloadManager::createInstance()
{
    g_instance.set(new DownloadManager);
}

void DownloadManager::destroyInstance()
{
    delete g_instance.take();
}

void DownloadManager::AddNewDownloadItem(const QSharedPointer<QCefDownloadItem> &item)
{
    if (!item) {
        return;
    }
    logItem("DownloadManager::AddNewDownloadItem:", *item);
    m_items.insert(item->id(), item);
    // Empty path with the dialog: the user picks where it goes, or declines and the download is dropped.
    item->start(QString(), true);
    // If start has already ended the item, for example because the user declined the dialog, it is
    // not kept.
    if (item->isCanceled() || item->isComplete()) {
        m_items.remove(item->id());
    }
}

void DownloadManager::UpdateDownloadItem(const QSharedPointer<QCefDownloadItem> &item)
{
    if (!item) {
        return;
    }
    logItem("DownloadManager::UpdateDownloadItem:", *item);
    // Ended items leave the map, so m_items holds only running downloads.
    if (item->isCanceled() || item->isComplete()) {
        m_items.remove(item->id());
    }
}
