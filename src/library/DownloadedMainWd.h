#pragma once

// The finished-downloads page of the middle area (page 0x1000) with its All, Music, Video and Image tabs. This
// version keeps the finished records handed to it and drops those whose files vanished; the download views' own
// work replaces it.

#include "data/LibraryItem.h"

#include <QVector>
#include <QWidget>

class QButtonGroup;

class DownloadedMainWd final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(DownloadedMainWd)

public:
    explicit DownloadedMainWd(QWidget *parent = nullptr);

    // The records read at start-up; still-downloading ones are skipped.
    void onAllLibraryData(QVector<LibraryItemPtr> items);
    // Drops the records whose files no longer exist.
    void CheckInvalidFiles();
    QVector<LibraryItemPtr> items() const { return m_items; }

private:
    QVector<LibraryItemPtr> m_items;
    QButtonGroup *m_tabs;
};
