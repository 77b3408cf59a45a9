// The page-wide operations of the active-downloads page: Start All, Pause All, Delete All, the open-folder button,
// the max-tasks choice, the speed-up switch, the save-folder change with its first-download tip, and the restart
// of items after a site login. Each walk copies the entry map and sends its per-item requests through the row
// operation, so a press here does exactly what the same press on each row would.

#include "common/LinkHelpers.h"
#include "common/TextFormat.h"
#include "config/StoragePath.h"
#include "data/Config.h"
#include "dialogs/AutoCloseFailedBox.h"
#include "dialogs/AutoCloseMessageBox.h"
#include "dialogs/DeleteMessageBox.h"
#include "dialogs/MessageDialog.h"
#include "engine/Brelvox.h"
#include "engine/DataManage.h"
#include "engine/HightSpeedManage.h"
#include "engine/PlaylistLoadMananger.h"
#include "library/DownloadingOperateWd.h"
#include "library/DownloadingWd.h"
#include "services/GAnalytics.h"
#include "widgets/DownloadBaseListWidget.h"
#include "widgets/FolderDialog.h"
#include "widgets/StdIconDropdownGray.h"

#include <QFileInfo>
#include <QFont>
#include <QListWidgetItem>
#include <QLoggingCategory>
#include <QMutexLocker>
#include <QPushButton>
#include <QStackedWidget>
#include <QTimer>
#include <QUrl>

Q_DECLARE_LOGGING_CATEGORY(lcDownloading)

namespace
{
// The chooser is a function-local static built on first use with the default that opens
// FolderDialog; setFolderChooser overwrites this same object, so every later onChangeFolder uses
// the replacement.
DownloadingWd::FolderChooser &folderChooser()
{
    static DownloadingWd::FolderChooser chooser = [](QWidget *parent, const QString &caption, const QString &start) {
        return FolderDialog::choose(parent, caption, start);
    };
    return chooser;
}
} // namespace

void DownloadingWd::setFolderChooser(const FolderChooser &chooser)
{
    folderChooser() = chooser;
}

void DownloadingWd::onStartall()
{
    PlaylistLoadMananger::instance()->setAllPause(false);
    const auto entries = copyEntries();
    for (auto it = entries.cbegin(); it != entries.cend(); ++it) {
        const LibraryItemPtr item = it.value()->item;
        if (!item) {
            continue;
        }
        // Example: a paused conversion with no merge bits sends PROGRESS_CONVERTING_MUSIC. With
        // both paused bits, PROGRESS_MERGING_VIDEO wins because the merge test runs second. A
        // paused conversion beside a running merge is skipped. Any other state, stopped or paused
        // downloads included, sends PROGRESS_DOWNLOADING.
        const int state = item->getProgressState();
        // A conversion or merge that runs is left alone; the walk goes on with the next item.
        int operation = PROGRESS_DOWNLOADING;
        if (state & PROGRESS_CONVERSION_PAUSED) {
            operation = PROGRESS_CONVERTING_MUSIC;
        } else if (state & PROGRESS_CONVERTING_MUSIC) {
            continue;
        }
        if (state & PROGRESS_MERGE_PAUSED) {
            operation = PROGRESS_MERGING_VIDEO;
        } else if (state & PROGRESS_MERGING_VIDEO) {
            continue;
        }
        onOprateBtnClicked(it.key(), PROGRESS_STATE(operation));
    }
}

void DownloadingWd::onPauseAll()
{
    PlaylistLoadMananger::instance()->setAllPause(true);
    DataManage *hub = DataManage::Instance();
    // The hub's m_addPaused flag is raised only while it still holds prepared items or queued
    // batch entries; with both empty the flag is left as it was.
    if (hub->getPrepareItemSize() > 0 || hub->getBatchinfoQueueSize() > 0) {
        hub->m_addPaused = true;
    }
    const auto entries = copyEntries();
    qCDebug(lcDownloading) << "onPauseAll size:" << entries.size();
    for (auto it = entries.cbegin(); it != entries.cend(); ++it) {
        if (it.value()->item) {
            // Every entry that has a record is sent the pause, whatever its current state,
            // including ones already paused.
            onOprateBtnClicked(it.key(), PROGRESS_PAUSED);
        }
    }
    // Batch parsing is cleared only after every entry has been sent its pause.
    Brelvox::Instance()->CleanBatchParse();
}

void DownloadingWd::onEmptyall()
{
    // With no rows in the list nothing is asked: only the downloading folder is cleaned, and the
    // hub's m_batchPause is not touched.
    if (m_list->count() == 0) {
        deleteDownloadingDirIfNoItem();
        return;
    }
    DataManage *hub = DataManage::Instance();
    // m_batchPause stays raised while the box is open. The answer handler lowers it on both Yes
    // and No and then calls cleanAllUnlock.
    hub->m_batchPause = true;
    auto *box = new DeleteMessageBox(tr("Do you really want to delete the list?"), this);
    // The box frees itself when it closes; the handler only hides it.
    box->setAttribute(Qt::WA_DeleteOnClose);
    // Every way of closing the box answers, Escape included, so the batch thread is never left waiting.
    connect(box, &DeleteMessageBox::sClicked, this, [this, box](bool ok) {
        box->hide();
        DataManage *manager = DataManage::Instance();
        if (ok) {
            // On Yes the hub's cache, batch queue and search calls and the loader's list are
            // cleared first. The page's own entries go 200 ms later, on a timer bound to this
            // page, so that step is dropped if the page is destroyed before it fires.
            manager->setBatchDownloadState(true);
            Brelvox::Instance()->CleanAllSearchCallID();
            manager->cleanDownloadingCache();
            manager->cleanBatchQueue();
            PlaylistLoadMananger::instance()->clearAll();
            QTimer::singleShot(200, this, [this] {
                clearAll();
                deleteDownloadingDirIfNoItem();
                setToolbarEnabled(false);
            });
        }
        manager->m_batchPause = false;
        manager->cleanAllUnlock();
        Brelvox::Instance()->CleanBatchParse();
    });
    box->QDialog::show();
}

void DownloadingWd::clearAll()
{
    // The ids are collected and the map emptied under the map lock, which is released before
    // removeDownloadingLibrarys. A hub signal caused by that call therefore finds no entry and
    // does not block on m_mapLock.
    QVector<int> ids;
    {
        QMutexLocker locker(&m_mapLock);
        ids.reserve(m_entries.size());
        for (auto it = m_entries.cbegin(); it != m_entries.cend(); ++it) {
            ids << it.key();
        }
        m_entries.clear();
    }
    DataManage::Instance()->removeDownloadingLibrarys(ids);
    {
        QMutexLocker rowLocker(&m_rowLock);
        // Row 0 is taken each time until the list is empty, so no index shifts under the loop.
        // Each row widget is detached, hidden and left to deleteLater, so it is not destroyed
        // while a signal it sent is still running.
        while (m_list->count() > 0) {
            QListWidgetItem *listItem = m_list->item(0);
            QWidget *row = m_list->itemWidget(listItem);
            delete m_list->takeItem(0);
            if (row) {
                row->setParent(nullptr);
                row->hide();
                row->deleteLater();
            }
        }
    }
    // The count is recomputed from scratch rather than decremented, since every entry went at
    // once.
    updateDownloadingCount(false, true);
    m_stack->setCurrentIndex(0);
}

void DownloadingWd::onEmptyCriticalItem()
{
    clearAll();
}

void DownloadingWd::maxDownloadTasksCombo()
{
    // Both connections are dropped while the combo is rebuilt, so clear, addItem and
    // setCurrentIndex do not reach onMaxDownloadTasksIndexChange. m_comboConnected keeps a
    // repeated call from connecting each slot twice.
    if (m_comboConnected) {
        disconnect(Config::Instance(),
            &Config::sSettingMaxDownloadTasksChange,
            this,
            &DownloadingWd::onSettingMaxDownloadTasksChange);
        disconnect(m_maxTasksCombo,
            QOverload<int>::of(&QComboBox::currentIndexChanged),
            this,
            &DownloadingWd::onMaxDownloadTasksIndexChange);
    }
    m_maxTasksCombo->clear();
    m_maxTasksCombo->addItem(tr("1 Task"));
    // There are six choices, and the index is the task count minus one: a stored 3 selects index
    // 2, "3 Tasks".
    for (int n = 2; n <= 6; ++n) {
        m_maxTasksCombo->addItem(tr("%1 Tasks").arg(n));
    }
    const int stored = Config::Instance()->getSettingMaxDownloadTasks();
    m_maxTasksCombo->setCurrentIndex(stored - 1);
    Brelvox::Instance()->SetDownloadTask(stored);
    connect(Config::Instance(),
        &Config::sSettingMaxDownloadTasksChange,
        this,
        &DownloadingWd::onSettingMaxDownloadTasksChange);
    connect(m_maxTasksCombo,
        QOverload<int>::of(&QComboBox::currentIndexChanged),
        this,
        &DownloadingWd::onMaxDownloadTasksIndexChange);
    m_comboConnected = true;
}

void DownloadingWd::onMaxDownloadTasksIndexChange(int index)
{
    // Indices outside 0..5 are ignored, including the -1 that a cleared combo reports. A count
    // equal to the stored one writes nothing and sends no event.
    if (index < 0 || index > 5) {
        return;
    }
    const int count = index + 1;
    if (count == Config::Instance()->getSettingMaxDownloadTasks()) {
        return;
    }
    Config::Instance()->setSettingMaxDownloadTasks(count);
    Brelvox::Instance()->SetDownloadTask(count);
    GAnalytics::instance()->sendEvent(QStringLiteral("set_concurrent_dl_") + QString::number(count));
}

void DownloadingWd::onSettingMaxDownloadTasksChange(int count)
{
    if (count < 1 || count > 6) {
        return;
    }
    {
        // The blocker keeps this change from reaching onMaxDownloadTasksIndexChange, so a value
        // that came from the setting is not written back. Example: a count of 4 selects index 3.
        const QSignalBlocker blocker(m_maxTasksCombo);
        m_maxTasksCombo->setCurrentIndex(count - 1);
    }
    Brelvox::Instance()->SetDownloadTask(count);
}

void DownloadingWd::onOpenfolderClicked()
{
    StoragePath::Instance()->openFileFolder(16);
}

void DownloadingWd::onHighSpeedBtnClicked()
{
    HightSpeedManage *speed = HightSpeedManage::Instance();
    speed->highSpeedUp();
    // The checked state is read back from the manager after the toggle, so the button shows the
    // manager's state rather than flipping by itself.
    m_speedBtn->setChecked(speed->isHighSpeed());
}

void DownloadingWd::onChangeSavePath()
{
    const QString folder = StoragePath::Instance()->locationDir();
    // The font is used only for measuring: the folder is middle-elided to fit width 280 in this
    // font.
    QFont font(QStringLiteral("Poppins"));
    font.setPointSize(16);
    font.setWeight(50);
    // The path goes into rich text: escaped, so a folder name is never read as markup.
    const QString shown = format_middle_elide_text(folder, font, 280).toHtmlEscaped();
    const QString message =
        QStringLiteral("<div style=\"font-size: 16px; font-weight: 400; line-height: 26px; text-align: center; color: "
                       "#101417\">%1<br/><span style=\"font-size: 16px; font-weight: 400; line-height: 26px; "
                       "text-align: center; color: #797979;\">%2</span><br/>%3</div>")
            .arg(tr("Your current download location is"), shown, tr("You can change it in the Settings."));
    // Only the Change answer, true, leads on to the folder chooser.
    if (MessageDialog::information(
            message, tr("Change"), window(), 0, QStringLiteral("firstChangePathDlg"), tr("Cancel"), false)) {
        onChangeFolder();
    }
}

void DownloadingWd::onChangeFolder()
{
    const QString chosen = folderChooser()(this, tr("Change file location"), StoragePath::Instance()->path(false));
    // An empty answer changes nothing and shows no box.
    if (chosen.isEmpty()) {
        return;
    }
    const QRect area(mapToGlobal(geometry().topLeft()), size());
    // Only a folder the program can write to becomes the save location; anything else is said, not hidden.
    const QFileInfo info(chosen);
    if (!info.isDir() || !info.isWritable()) {
        AutoCloseFailedBox::show(tr("This folder cannot be written to."), area, this, false);
        return;
    }
    // The location is registered with a trailing slash. An id of zero or less counts as failure
    // and gets the same message as an unwritable folder.
    const int id = StoragePath::Instance()->useLocationAndGetId(chosen + QLatin1Char('/'));
    if (id <= 0) {
        AutoCloseFailedBox::show(tr("This folder cannot be written to."), area, this, false);
        return;
    }
    AutoCloseMessageBox::show(tr("Changed successfully."), area, this, 0, 0, false, true);
    GAnalytics::instance()->sendEvent(QStringLiteral("set_chage_location_Library"));
}

void DownloadingWd::reParseLogin()
{
    const auto entries = copyEntries();
    for (auto it = entries.cbegin(); it != entries.cend(); ++it) {
        const LibraryItemPtr item = it.value()->item;
        // Only records whose loginRetry is -1 are looked at. Setting it to 0 below makes a
        // repeated call skip them, even those that were not started because they were already
        // downloading.
        if (!item || item->loginRetry != -1) {
            continue;
        }
        // Only the items a site asked a login for: the user's own pauses and stops stay as they are.
        const int code = item->getHttpCode();
        const bool waitsForLogin = code == 10003 || code == 100032 || !item->redirectUrl.isEmpty();
        if (!waitsForLogin) {
            continue;
        }
        item->loginRetry = 0;
        if (!(item->getProgressState() & PROGRESS_DOWNLOADING)) {
            onOprateBtnClicked(it.key(), PROGRESS_DOWNLOADING);
        }
    }
}

void DownloadingWd::onContinueDownload(const QString &sourceUrl)
{
    const QString host = QUrl(sourceUrl).host();
    // An address without a host names no site: nothing is continued for it.
    if (host.isEmpty()) {
        return;
    }
    const auto entries = copyEntries();
    for (auto it = entries.cbegin(); it != entries.cend(); ++it) {
        const QSharedPointer<DownloadingWdItemsInfo> &entry = it.value();
        // Entries outside the window have no row and are skipped, so only items shown in the list
        // are continued.
        if (!entry->row || !entry->item) {
            continue;
        }
        // The batch-parse parameter is taken off before the hosts are compared. Two addresses on
        // the same host with different paths match.
        const QString itemHost = QUrl(remove_batch_parse_param_in_url(entry->item->sourceUrl)).host();
        if (itemHost != host) {
            continue;
        }
        // A start only: an item that reParseLogin has just started is not paused again.
        const int state = entry->item->getProgressState();
        if (state & (PROGRESS_DOWNLOADING | PROGRESS_WAITING)) {
            continue;
        }
        onOprateBtnClicked(it.key(), PROGRESS_DOWNLOADING);
    }
}
