#pragma once

// The active-downloads page of the main window (page 0x80): every unfinished download, one row each, with the
// toolbar of page-wide operations (Start All, Pause All, Delete All, open folder, the number of parallel tasks,
// the speed-up switch). The page keeps one entry per active item in a map ordered by file id and makes row widgets
// only for a window of at most 20 consecutive entries, sliding it when the user scrolls to an end. It follows the
// download hub through its signals and turns the rows' requests into hub calls; it shows the number of active
// items, the empty-state panel when no row is left, replaces an item refused with status 403 by a re-parsed one,
// and cleans the downloading folder when the list runs empty.
//
// Threads: GUI thread only. The hub's signals arrive directly or, from its batch thread, queued. The map lock
// guards the entry map and the row lock the rows while they are refreshed or dropped (row lock first); neither is
// held while the hub is called, and page-wide walks copy the map first, so a hub signal emitted during a call can
// come back into the page safely.

#include "config/LanguageNotify.h"
#include "data/LibraryItem.h"

#include <QMap>
#include <QMutex>
#include <QSharedPointer>
#include <QString>
#include <QVector>
#include <QWidget>

#include <functional>

class Button;
class DownloadBaseListWidget;
class DownloadingOperateWd;
class NoFilesYet;
class QLabel;
class QListWidgetItem;
class QPushButton;
class QStackedWidget;
class StdIconDropdownGray;

// One active item of the page: its record, and its row while the entry is inside the window.
struct DownloadingWdItemsInfo {
    DownloadingOperateWd *row = nullptr;
    QListWidgetItem *listItem = nullptr;
    LibraryItemPtr item;
};

class DownloadingWd final : public QWidget, public LanguageNotify
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(DownloadingWd)

public:
    static constexpr int kWindowSize = 20;
    // The start-up load that asks the hub for its large-download tip.
    static constexpr int kBulkWarningCount = 300;

    explicit DownloadingWd(QWidget *parent = nullptr);

    // The unfinished records read at start-up, oldest first; each is shown stopped. A file the page holds already
    // (started in this run before the load) keeps its entry and record.
    void loadAllDbLibraryItemVec(const QVector<LibraryItemPtr> &items);

    void onLanguageChangedNotify() override;

    // For the middle area and tests.
    int entryCount();
    int rowCount() const;
    int downloadingCount() const;
    DownloadingOperateWd *rowOf(int fileId);
    DownloadBaseListWidget *list() const { return m_list; }
    bool isEmptyPageShown() const;
    // (Re)builds the max-tasks choice from the stored setting.
    void maxDownloadTasksCombo();
    StdIconDropdownGray *maxTasksCombo() const { return m_maxTasksCombo; }

    // Asks for a folder; tests answer in its place.
    using FolderChooser = std::function<QString(QWidget *parent, const QString &caption, const QString &start)>;
    static void setFolderChooser(const FolderChooser &chooser);

signals:
    void sDownloadingCountChanged(int count);
    void sTipChangeSavePath();

public slots:
    // ---- The hub.
    void onInsertLibraryItem(LibraryItemPtr item);
    void onUpdateLibraryItem(LibraryItemPtr item);
    void onArchivesLibraryItem(LibraryItemPtr item);
    void onBatchNewItemCount(int count);
    void onRemoveVirtualLibraryItem(LibraryItemPtr item);
    // ---- The list and the rows.
    void onScrollBarMax();
    void onScrollBarMin();
    void onOprateBtnClicked(int fileId, PROGRESS_STATE type);
    void onOperateWdRemoveItem(int fileId);
    void onSelect(int fileId);
    // ---- Page-wide operations.
    void onStartall();
    void onPauseAll();
    void onEmptyall();
    void onEmptyCriticalItem();
    void onSettingMaxDownloadTasksChange(int count);
    void onMaxDownloadTasksIndexChange(int index);
    void onHighSpeedBtnClicked();
    void onChangeSavePath();
    void onChangeFolder();
    void onOpenfolderClicked();
    void onContinueDownload(const QString &sourceUrl);
    void reParseLogin();

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void buildForm();
    void retranslate();
    // False when the record's refresh removed it again (a refused record replaced): its row is gone then.
    bool insertLibraryItem(const LibraryItemPtr &item, bool atEnd, bool scrollTo);
    LibraryItemPtr getFreeLibraryItem(bool after);
    QSharedPointer<DownloadingWdItemsInfo> getDownloadWdItemsInfo(int fileId);
    void updateDownloadingCount(bool increment, bool recount);
    void updateIndexes();
    bool needDeleteAndDownload(const LibraryItemPtr &item);
    void deleteAndDownload(const LibraryItemPtr &item);
    void deleteDownloadingDirIfNoItem();
    void adjustButtonWidth(QPushButton *button);
    // Takes a row out of the list; the entry keeps its record.
    void dropRow(QListWidgetItem *listItem);
    // Takes the entry of a file out of the page with its row; null when the page does not hold the file.
    QSharedPointer<DownloadingWdItemsInfo> takeEntry(int fileId);
    void selectPage();
    void clearAll();
    void setToolbarEnabled(bool enabled);
    QMap<int, QSharedPointer<DownloadingWdItemsInfo>> copyEntries();
    // Whether an item is still on its way to a file: downloading, waiting, converting or merging. Failed, paused
    // and stopped items are not.
    bool hasRunningItem();

    QWidget *m_titleBox = nullptr;
    QLabel *m_title = nullptr;
    QLabel *m_count = nullptr;
    QLabel *m_maxTasksLabel = nullptr;
    QLabel *m_tipBtn = nullptr;
    StdIconDropdownGray *m_maxTasksCombo = nullptr;
    QWidget *m_toolbar = nullptr;
    Button *m_startAllBtn = nullptr;
    Button *m_pauseAllBtn = nullptr;
    QPushButton *m_emptyAllBtn = nullptr;
    QPushButton *m_openFileBtn = nullptr;
    QWidget *m_speedUpWd = nullptr;
    QLabel *m_speedUpLabel = nullptr;
    QPushButton *m_speedBtn = nullptr;
    QStackedWidget *m_stack = nullptr;
    NoFilesYet *m_noFiles = nullptr;
    DownloadBaseListWidget *m_list = nullptr;

    QMap<int, QSharedPointer<DownloadingWdItemsInfo>> m_entries;
    QMutex m_mapLock;
    QMutex m_rowLock;
    int m_windowSize = kWindowSize;
    QMap<QString, int> m_redownload;
    bool m_comboConnected = false;
};
