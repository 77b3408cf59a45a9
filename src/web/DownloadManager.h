#pragma once

// Keeps the downloads that pages started, by item id, from the moment a view offers one (it is started at
// once, with the save dialog) until it reports cancelled or complete. Downloads still running when the manager
// goes away are cancelled.

#include "qcef/QCefDownloadItem.h"

#include <QMap>
#include <QSharedPointer>

class DownloadManager
{
public:
    DownloadManager();
    ~DownloadManager();

    // The process-wide manager the views use. Made by app/AppObjects at start-up on the GUI thread and freed at the
    // end; getInstance() never makes it.
    static DownloadManager *getInstance();
    static void createInstance();
    static void destroyInstance();

    void AddNewDownloadItem(const QSharedPointer<QCefDownloadItem> &item);
    void UpdateDownloadItem(const QSharedPointer<QCefDownloadItem> &item);

    bool contains(quint32 id) const { return m_items.contains(id); }
    int count() const { return m_items.size(); }

private:
    Q_DISABLE_COPY(DownloadManager)

    QMap<quint32, QSharedPointer<QCefDownloadItem>> m_items;
};
