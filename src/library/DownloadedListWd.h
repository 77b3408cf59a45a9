#pragma once

// The common body of the four finished-downloads tabs (All, Music, Video, Image): the tab's finished records
// newest first, a local title search, delete all, open folder, and the row actions. All records stay in memory;
// row widgets exist only for a window of them, made at load and after a search; at each scroll-end notice of the
// list the row at the far end moves to the near end and is given the next record. The tabs differ only in the
// points their Policy names, so each difference is stated once.
//
// Every tab follows the download hub itself (archived, removed, state changes), so a removal started in one tab has
// reached every tab before the removing call returns.
//
// Threads: GUI thread only. The hub emits these signals on the GUI thread; the lists are touched only here, so no
// lock guards them. Walks that may remove records (the sweep, the top-ups) work on copies.

#include "config/LanguageNotify.h"
#include "data/LibraryItem.h"

#include <QLabel>
#include <QList>
#include <QPointer>
#include <QString>
#include <QVector>
#include <QWidget>

#include <functional>

class BallWd;
class DownloadBaseListWidget;
class DownloadedOperateWd;
class NoFilesYet;
class QLineEdit;
class QListWidgetItem;
class QPushButton;
class QStackedWidget;
class QTimer;

class DownloadedListWd : public QWidget, public LanguageNotify
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(DownloadedListWd)

public:
    struct Policy {
        // The count's kind for sUpdateTableWidgetCount: 0 All, 1 Music, 2 Video, 8 Image.
        int fileType = 0;
        // Object-name prefix of the tab's controls ("downloaded", "music", "video", "image").
        const char *prefix = "downloaded";
        // Rows made by a load or a search; no view ever holds more.
        int window = 20;
        // The record's positions in this tab's list and among its matches.
        int LibraryItem::*index = &LibraryItem::allIndex;
        int LibraryItem::*searchIndex = &LibraryItem::allSearchIndex;
        // What StoragePath::openFileFolder opens.
        int folderType = 16;
        // The All tab keeps the hub's finished-items map and repeat marks in step, marks every copy of a clicked
        // record, and counts itself at construction.
        bool allTab = true;
        // Playing marks the record seen in the database (All and Music).
        bool playChangesState = true;
        // The play queue's notices and "Add to Playlist" feedback (All and Music).
        bool playQueue = true;
    };

    // The records of the tab; the All tab takes every finished record, the others their kind only.
    virtual bool accepts(const LibraryItemPtr &record) const = 0;

    // The start-up load, newest first.
    void loadDbLibraryItemVec(const QList<LibraryItemPtr> &records);
    // The vanished-file sweep (the page runs the All tab's): records whose file is gone while their save location
    // is there leave the library, one per turn of the event loop. The files are looked for on the thread pool (a
    // large library, a slow or network disk), never on the GUI thread; a check asked for while one runs follows it.
    void CheckInvalidFiles();
    // A check or its removals are under way.
    bool isSweeping() const;

    // Whether a record's file is there; tests watch or slow the look-up in its place. Called on a pool thread.
    using FileProbe = std::function<bool(const QString &path)>;
    static void setFileProbe(const FileProbe &probe);

    // For the page and tests.
    QList<LibraryItemPtr> records() const { return m_records; }
    QList<LibraryItemPtr> matches() const { return m_matches; }
    bool isSearchMode() const { return m_searchMode; }
    int count() const;
    DownloadBaseListWidget *mainView() const { return m_mainView; }
    DownloadBaseListWidget *searchView() const { return m_searchView; }
    // The row of a file in the main view (search false) or the search view; null when it has none.
    DownloadedOperateWd *rowOf(int fileId, bool search = false) const;
    QList<DownloadedOperateWd *> rows(bool search = false) const;
    NoFilesYet *emptyPanel() const { return m_noFiles; }
    QLabel *notFoundLabel() const { return m_notFound; }
    QLineEdit *searchEdit() const { return m_searchEdit; }
    const Policy &policy() const { return m_policy; }

    void onLanguageChangedNotify() override;

signals:
    void sUpdateTableWidgetCount(int fileType, int cnt);
    void sNotNewFile(LibraryItem *item);
    void sSearchTextChanged(const QString &text);

public slots:
    // ---- The hub and the play queue.
    void onArchivesLibraryItem(LibraryItemPtr record);
    void onDbRemoveLibraryItem(LibraryItemPtr record);
    void onRemoveLibraryItems(QVector<int> fileIds);
    void onChangeFileState(int fileId, FILE_STATE state);
    void onPlayMusic(int fileId);
    void onAlreadyInPlaylist(int fileId);
    void onUseLocation(int locationId, const QString &location);
    // ---- The other tabs.
    void onNotNewFile(LibraryItem *item);
    // ---- The views and the top bar.
    void onScrollBarMax();
    void onScrollBarMin();
    void onOpenfolderClicked();
    void onEmptyallClicked();
    void onSearchEditChanged(const QString &text);
    void onClearSearchBtnClicked();
    // ---- The rows.
    void onPlayItem(int fileId);
    void onOpenFileLocation(int fileId);
    void onCopyLink(int fileId);
    void onOpenLinkInBrowser(int fileId);
    void onOperateWdRemoveItem(int fileId);
    void onClickedItem(int fileId);
    void onRightClickedItem(int fileId);
    void onAddPlaylist(int fileId);

protected:
    DownloadedListWd(const Policy &policy, QWidget *parent);

    // The row values that differ between the tabs.
    virtual QString qualityText(const LibraryItemPtr &record) const;
    virtual bool qualityShown(const LibraryItemPtr &record) const;
    virtual int rowFileType(const LibraryItemPtr &record) const;
    virtual QString snapshotOf(const LibraryItemPtr &record) const;

    // The tab's own last step of a language change (tooltips, the Music tab's Play All).
    virtual void retranslateTab();
    // Called after the count was announced (the Music tab enables Play All with the top bar).
    void updateDownloadedCount();

    void resizeEvent(QResizeEvent *event) override;

    QWidget *m_topBar = nullptr;
    QPushButton *m_emptyAllBtn = nullptr;
    // What the search hides for delete all: the button itself, or the Music tab's container around it.
    QWidget *m_emptyAllHolder = nullptr;
    QPushButton *m_openFolderBtn = nullptr;
    QWidget *m_openFolderHolder = nullptr;
    QWidget *m_listArea = nullptr;
    QString m_location;

private:
    void buildForm();
    void refreshTooltips();
    DownloadBaseListWidget *view(bool search) const { return search ? m_searchView : m_mainView; }
    QList<LibraryItemPtr> &list(bool search) { return search ? m_matches : m_records; }
    LibraryItemPtr getFreeLibraryItem(bool up, bool search);
    void insertLibraryItem(const LibraryItemPtr &record, bool search, bool atTop, bool scrollTo);
    void connectRow(DownloadedOperateWd *row);
    void addFreeItem();
    // Gives a view that has fewer rows than its window the records next to its rows, after them first, until the
    // window is full or the records run out; removals leave the shown records whatever view lost rows.
    void fillWindow(bool search);
    void fillWindows();
    void resetLibraryItemVecIndex();
    void removeLibraryItemInVec(int fileId);
    // Takes the row of the file out of a view; false when the view has none.
    bool removeRow(int fileId, bool search);
    void deleteListItem(int row, bool search);
    void clearView(bool search);
    void searchText(const QString &text);
    void showCouldNotFindText(bool show, const QString &text);
    void showClearSearchBtn(bool show);
    void centre(QWidget *widget);
    LibraryItemPtr recordOf(int fileId) const;
    // The vanished-file sweep's next step (All tab).
    void sweepNext();
    // The pool's answer: the records whose file was missing while their save location was there.
    void onVanishedFilesFound(const QList<LibraryItemPtr> &vanished);

    Policy m_policy;
    QList<LibraryItemPtr> m_records;
    QList<LibraryItemPtr> m_matches;
    bool m_searchMode = false;
    QString m_searchTextValue;

    QLineEdit *m_searchEdit = nullptr;
    QPushButton *m_searchBtn = nullptr;
    QPushButton *m_clearSearchBtn = nullptr;
    QStackedWidget *m_stack = nullptr;
    DownloadBaseListWidget *m_mainView = nullptr;
    DownloadBaseListWidget *m_searchView = nullptr;
    QPointer<QLabel> m_notFound;
    NoFilesYet *m_noFiles = nullptr;
    BallWd *m_ball = nullptr;
    QList<LibraryItemPtr> m_sweep;
    QTimer *m_sweepTimer = nullptr;
    bool m_checking = false;
    bool m_checkAgain = false;
};
