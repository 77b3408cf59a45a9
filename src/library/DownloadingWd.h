#pragma once

// The active-downloads page of the middle area (page 0x80). This version keeps the unfinished records handed to
// it at start-up, reports their number and shows its toolbar; the download views' own work replaces it.

#include "data/LibraryItem.h"

#include <QString>
#include <QVector>
#include <QWidget>

class DownloadingWd final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(DownloadingWd)

public:
    explicit DownloadingWd(QWidget *parent = nullptr);

    // The unfinished records read at start-up, each set to stopped.
    void loadAllDbLibraryItemVec(const QVector<LibraryItemPtr> &items);
    QVector<LibraryItemPtr> items() const { return m_items; }

    void onStartall();
    void onPauseAll();
    void reParseLogin();

signals:
    void sDownloadingCountChanged(int count);

public slots:
    void onContinueDownload(const QString &sourceUrl);

private:
    QVector<LibraryItemPtr> m_items;
};
