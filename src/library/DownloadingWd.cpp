/*
 * Shows the unfinished downloads as a list page: every record the hub reports as downloading gets
 * an entry in m_entries, keyed and ordered by file id, but only a sliding window of at most
 * m_windowSize entries has a row widget in the list. Reaching the bottom or top of the scroll bar
 * slides the window by one entry, and any removal fills the window again from the neighbouring
 * entries. The hub's signals add, refresh, archive and remove records. The rows' signals start,
 * pause or delete them, and a 403 answer can replace a record with a freshly parsed copy.
 * m_entries is guarded by m_mapLock and row widgets by m_rowLock; where both are held, m_rowLock
 * is always taken first.
 */
#include "library/DownloadingWd.h"

#include "common/TextFormat.h"
#include "config/AppInfo.h"
#include "config/EditionSettings.h"
#include "config/LinkTranslatorManage.h"
#include "config/StoragePath.h"
#include "data/Config.h"
#include "dialogs/DiskFullDialog.h"
#include "engine/Brelvox.h"
#include "engine/DataManage.h"
#include "engine/HightSpeedManage.h"
#include "engine/PlaylistLoadMananger.h"
#include "library/DownloadingOperateWd.h"
#include "library/NoFilesYet.h"
#include "services/GAnalytics.h"
#include "web/CefCookiesManage.h"
#include "widgets/Button.h"
#include "widgets/DownloadBaseListWidget.h"
#include "widgets/StdIconDropdownGray.h"

#include <QDir>
#include <QFileInfo>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidgetItem>
#include <QLoggingCategory>
#include <QMutexLocker>
#include <QPushButton>
#include <QScrollBar>
#include <QSet>
#include <QStackedWidget>
#include <QTimer>
#include <QVBoxLayout>

Q_LOGGING_CATEGORY(lcDownloading, "app.library")

namespace
{
// File ids whose failure was counted, for the run.
QSet<int> &failedFileIds()
{
    // A function-local static lives for the whole process, so each file id's failure is counted
    // and reported once per run, however many failed updates arrive for it.
    static QSet<int> ids;
    return ids;
}

// The engine's write error: the disk of the downloading or the save folder is full.
constexpr int kDiskFullCode = 23;

// Shared by the "Max download tasks" label and the "Boost Speed" label so both use the same grey
// text.
const char *const kGreyLabelStyle = "font-size: 14px;\nfont-weight:460;\ncolor: rgba(156, 156, 156, 1);";

struct StatusText {
    // A PROGRESS_ flag, tested with & against a record's state; the text is left untranslated so
    // the row can keep it as its status key and translate it again later.
    int bit;
    const char *text;
};
// The first matching bit of a record's state names its status.
const StatusText kStatusTexts[] = {
    {PROGRESS_WAITING, QT_TRANSLATE_NOOP("DownloadingWd", "Waiting in queue")},
    {PROGRESS_CONVERTING_MUSIC, QT_TRANSLATE_NOOP("DownloadingWd", "Converting music ...")},
    {PROGRESS_MERGING_VIDEO, QT_TRANSLATE_NOOP("DownloadingWd", "Merging video ...")},
    {PROGRESS_PAUSED, QT_TRANSLATE_NOOP("DownloadingWd", "Paused")},
    {PROGRESS_STOPPED, QT_TRANSLATE_NOOP("DownloadingWd", "Stop")},
};
} // namespace

// The order matters: buildForm creates every widget used below, retranslate needs those labels,
// and selectPage needs the list.
DownloadingWd::DownloadingWd(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("DownloadingWd"));
    buildForm();
    m_noFiles->initGoDownloaded();
    retranslate();

    // Per-pixel scrolling with a 12-pixel step keeps the 100-pixel rows from jumping a whole row
    // per wheel notch.
    m_list->verticalScrollBar()->setSingleStep(12);
    m_list->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    // Appended to the list's existing style sheet so the styles it already has are kept.
    m_list->setStyleSheet(m_list->styleSheet() + QStringLiteral("QListWidget::item{ margin-right: 20px;}"));
    // The toolbar stays disabled until a record arrives through onInsertLibraryItem or
    // loadAllDbLibraryItemVec.
    setToolbarEnabled(false);
    const QString edition = AppInfo::Instance()->appName();
    // The help icon next to the task combo is hidden for two editions picked by the application
    // name.
    if (edition == QLatin1String("Pimbly") || edition == QLatin1String("Quadrove")) {
        m_tipBtn->hide();
    }

    // The list signals when its scroll bar reaches either end; the page then slides its window of
    // rows by one entry.
    connect(m_list, &DownloadBaseListWidget::sScrollBarMax, this, &DownloadingWd::onScrollBarMax);
    connect(m_list, &DownloadBaseListWidget::sScrollBarMin, this, &DownloadingWd::onScrollBarMin);
    DataManage *hub = DataManage::Instance();
    connect(hub, &DataManage::sInsertLibraryItem, this, &DownloadingWd::onInsertLibraryItem);
    connect(hub, &DataManage::sUpdateLibraryItem, this, &DownloadingWd::onUpdateLibraryItem);
    connect(hub, &DataManage::sArchivesLibraryItem, this, &DownloadingWd::onArchivesLibraryItem);
    connect(hub, &DataManage::sBatchNewItemCount, this, &DownloadingWd::onBatchNewItemCount);
    connect(hub, &DataManage::sRemoVevirtualLibraryItem, this, &DownloadingWd::onRemoveVirtualLibraryItem);
    // Direct connection with the hub as context: reParseLogin runs at once in whichever thread
    // emits, not queued to this page's thread.
    connect(
        hub, &DataManage::sReparseAllItems, hub, [this] { reParseLogin(); }, Qt::DirectConnection);

    connect(m_startAllBtn, &QPushButton::clicked, this, &DownloadingWd::onStartall);
    connect(m_pauseAllBtn, &QPushButton::clicked, this, &DownloadingWd::onPauseAll);
    connect(m_emptyAllBtn, &QPushButton::clicked, this, &DownloadingWd::onEmptyall);
    connect(m_openFileBtn, &QPushButton::clicked, this, &DownloadingWd::onOpenfolderClicked);
    connect(m_speedBtn, &QPushButton::clicked, this, &DownloadingWd::onHighSpeedBtnClicked);
    // The product key picks the edition's hover images; the lambdas capture it by value.
    const QString key = EditionSettings::productKey();
    connect(m_startAllBtn, &Button::sEnter, this, [this, key] {
        m_startAllBtn->setIcon(QIcon(QStringLiteral(":/image/download_list_widget/start_all_h_%1.png").arg(key)));
    });
    connect(m_startAllBtn, &Button::sLeave, this, [this] {
        m_startAllBtn->setIcon(QIcon(QStringLiteral(":/image/download_list_widget/start_all_n.png")));
    });
    connect(m_pauseAllBtn, &Button::sEnter, this, [this, key] {
        m_pauseAllBtn->setIcon(QIcon(QStringLiteral(":/image/download_list_widget/all_pause_h_%1.png").arg(key)));
    });
    connect(m_pauseAllBtn, &Button::sLeave, this, [this] {
        m_pauseAllBtn->setIcon(QIcon(QStringLiteral(":/image/download_list_widget/all_pause_n.png")));
    });
    // Keeps the boost toggle in step with the high-speed manager, whoever changed the mode.
    connect(HightSpeedManage::Instance(), &HightSpeedManage::sHighSpeedMode, this, [this](bool on) {
        m_speedBtn->setChecked(on);
    });
    // Only unchecking is handled: the boost toggle goes off and its widget is shown again;
    // checking changes nothing here.
    connect(Config::Instance(), &Config::sCheckedFastDownload, this, [this](bool checked) {
        if (!checked) {
            m_speedBtn->setChecked(false);
            m_speedUpWd->show();
        }
    });
    // This signal is emitted by the 5-second single shot that onInsertLibraryItem starts the first
    // time a download arrives.
    connect(this, &DownloadingWd::sTipChangeSavePath, this, &DownloadingWd::onChangeSavePath);
    connect(
        CefCookiesManage::Instance(), &CefCookiesManage::toDownloadingWindow, this, &DownloadingWd::onContinueDownload);
    maxDownloadTasksCombo();
    // Picks the empty page here, because buildForm left the list page current even with no rows.
    selectPage();

    // Italian texts are longer, so the title box gets less minimum width to leave room;
    // onLanguageChangedNotify repeats this and also widens the combo.
    if (LinkTranslatorManage::Instance()->currentLanguage() == QLatin1String("it")) {
        m_titleBox->setMinimumWidth(260);
    }
}

// Builds four stacked parts: a header with "Downloading(", the count and ")", a toolbar row, a
// one-pixel divider, and a stack whose page 0 is the empty page and page 1 the list.
void DownloadingWd::buildForm()
{
    resize(862, 584);
    auto *top = new QVBoxLayout(this);
    top->setSpacing(0);
    top->setContentsMargins(0, 24, 0, 0);

    auto *header = new QWidget(this);
    header->setObjectName(QStringLiteral("widget_3"));
    header->setFixedHeight(30);
    auto *headerLayout = new QHBoxLayout(header);
    headerLayout->setSpacing(8);
    headerLayout->setContentsMargins(36, 0, 43, 0);
    m_titleBox = new QWidget(header);
    m_titleBox->setObjectName(QStringLiteral("widget_5"));
    m_titleBox->setMinimumWidth(300);
    auto *titleLayout = new QHBoxLayout(m_titleBox);
    titleLayout->setContentsMargins(0, 0, 0, 0);
    titleLayout->setSpacing(0);
    m_title = new QLabel(m_titleBox);
    m_title->setObjectName(QStringLiteral("downloading_title"));
    // This label is the only store of the shown download count: downloadingCount and
    // updateDownloadingCount read its text back as an integer.
    m_count = new QLabel(QStringLiteral("0"), m_titleBox);
    m_count->setObjectName(QStringLiteral("downloadingCnt"));
    // Closes the parenthesis opened by the translated "Downloading(" title, so the count sits
    // between them.
    auto *close = new QLabel(QStringLiteral(")"), m_titleBox);
    close->setObjectName(QStringLiteral("label_2"));
    titleLayout->addWidget(m_title);
    titleLayout->addWidget(m_count);
    titleLayout->addWidget(close);
    titleLayout->addStretch(1);
    m_maxTasksLabel = new QLabel(header);
    m_maxTasksLabel->setObjectName(QStringLiteral("downloading_maxTasksLabel"));
    m_maxTasksLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_maxTasksLabel->setStyleSheet(QLatin1String(kGreyLabelStyle));
    m_tipBtn = new QLabel(header);
    m_tipBtn->setObjectName(QStringLiteral("tipBtn"));
    m_tipBtn->setFixedSize(20, 20);
    m_tipBtn->setScaledContents(true);
    m_tipBtn->setPixmap(QPixmap(QStringLiteral(":/image/help.png")));
    m_tipBtn->setCursor(Qt::PointingHandCursor);
    m_maxTasksCombo = new StdIconDropdownGray(header);
    m_maxTasksCombo->setObjectName(QStringLiteral("maxDownloadTasksCombo"));
    m_maxTasksCombo->setMinimumSize(130, 30);
    m_maxTasksCombo->setFixedHeight(30);
    m_maxTasksCombo->setMaxVisibleItems(32);
    headerLayout->addWidget(m_titleBox);
    headerLayout->addWidget(m_maxTasksLabel, 1);
    headerLayout->addWidget(m_tipBtn);
    headerLayout->addWidget(m_maxTasksCombo);
    top->addWidget(header);

    auto *toolbarRow = new QWidget(this);
    toolbarRow->setObjectName(QStringLiteral("widget_4"));
    toolbarRow->setFixedHeight(69);
    auto *toolbarRowLayout = new QVBoxLayout(toolbarRow);
    toolbarRowLayout->setContentsMargins(0, 17, 0, 0);
    m_toolbar = new QWidget(toolbarRow);
    m_toolbar->setObjectName(QStringLiteral("widget"));
    auto *toolbarLayout = new QHBoxLayout(m_toolbar);
    toolbarLayout->setContentsMargins(36, 0, 43, 0);
    // Returns the button it styled, so a new Button can be created, styled and assigned in one
    // statement.
    const auto toolButton = [this](Button *button, const QString &name, int minimumWidth, const QString &icon) {
        button->setObjectName(name);
        button->setMinimumSize(minimumWidth, 28);
        button->setFixedHeight(28);
        button->setCursor(Qt::PointingHandCursor);
        button->setFocusPolicy(Qt::NoFocus);
        button->setIcon(QIcon(icon));
        button->setIconSize(QSize(16, 16));
        return button;
    };
    m_startAllBtn = toolButton(new Button(m_toolbar),
        QStringLiteral("downloading_startallBtn"),
        104,
        QStringLiteral(":/image/download_list_widget/start_all_n.png"));
    m_pauseAllBtn = toolButton(new Button(m_toolbar),
        QStringLiteral("downloading_pausedAllBtn"),
        122,
        QStringLiteral(":/image/download_list_widget/all_pause_n.png"));
    const QString key = EditionSettings::productKey();
    m_emptyAllBtn = new QPushButton(m_toolbar);
    m_emptyAllBtn->setObjectName(QStringLiteral("downloading_emptyAllBtn"));
    m_emptyAllBtn->setFixedSize(24, 24);
    m_emptyAllBtn->setCursor(Qt::PointingHandCursor);
    m_emptyAllBtn->setFocusPolicy(Qt::NoFocus);
    m_emptyAllBtn->setStyleSheet(
        QStringLiteral("QPushButton { border: none; border-image: url(:/image/download_list_widget/delete_n.png); } "
                       "QPushButton:hover { border-image: url(:/image/download_list_widget/delete_h_%1.png); } "
                       "QPushButton:disabled { border-image: url(:/image/download_list_widget/delete_d.png); }")
            .arg(key));
    m_openFileBtn = new QPushButton(m_toolbar);
    m_openFileBtn->setObjectName(QStringLiteral("openFileBtn"));
    m_openFileBtn->setFixedSize(24, 24);
    m_openFileBtn->setCursor(Qt::PointingHandCursor);
    m_openFileBtn->setStyleSheet(QStringLiteral(
        "QPushButton { border: none; border-image: url(:/image/download_list_widget/open_folder_n.png); } "
        "QPushButton:hover { border-image: url(:/image/download_list_widget/open_folder_h_%1.png); } "
        "QPushButton:disabled { border-image: url(:/image/download_list_widget/open_folder_d.png); }")
                                     .arg(key));
    m_speedUpWd = new QWidget(m_toolbar);
    m_speedUpWd->setObjectName(QStringLiteral("downloading_speedUpWd"));
    m_speedUpWd->setMinimumWidth(120);
    m_speedUpWd->setStyleSheet(QStringLiteral("QPushButton {\nborder: none;\n}"));
    auto *speedLayout = new QHBoxLayout(m_speedUpWd);
    speedLayout->setContentsMargins(0, 0, 0, 0);
    speedLayout->setSpacing(9);
    m_speedUpLabel = new QLabel(m_speedUpWd);
    m_speedUpLabel->setObjectName(QStringLiteral("label_5"));
    m_speedUpLabel->setStyleSheet(QLatin1String(kGreyLabelStyle));
    m_speedBtn = new QPushButton(m_speedUpWd);
    m_speedBtn->setObjectName(QStringLiteral("downloading_speedBtn"));
    m_speedBtn->setFixedSize(42, 22);
    // Checkable so the :checked rule can show the enabled image; the checked state also follows
    // the high-speed manager's signal.
    m_speedBtn->setCheckable(true);
    m_speedBtn->setCursor(Qt::PointingHandCursor);
    m_speedBtn->setStyleSheet(
        QStringLiteral("QPushButton {border-image: url(:/image/speed_up_disabled.png);border:none;}"
                       "QPushButton:checked{border-image: url(:/image/speed_up_enabled_%1.png);}")
            .arg(key));
    speedLayout->addWidget(m_speedUpLabel);
    speedLayout->addWidget(m_speedBtn);
    toolbarLayout->addWidget(m_startAllBtn);
    toolbarLayout->addSpacing(20);
    toolbarLayout->addWidget(m_pauseAllBtn);
    toolbarLayout->addSpacing(20);
    toolbarLayout->addWidget(m_emptyAllBtn);
    toolbarLayout->addSpacing(20);
    toolbarLayout->addWidget(m_openFileBtn);
    toolbarLayout->addStretch(1);
    toolbarLayout->addWidget(m_speedUpWd);
    toolbarRowLayout->addWidget(m_toolbar);
    toolbarRowLayout->addStretch(1);
    top->addWidget(toolbarRow);

    auto *lineFrame = new QFrame(this);
    lineFrame->setObjectName(QStringLiteral("downloading_line_frame"));
    lineFrame->setFixedHeight(1);
    lineFrame->setFrameShape(QFrame::NoFrame);
    auto *lineLayout = new QHBoxLayout(lineFrame);
    lineLayout->setContentsMargins(36, 0, 36, 0);
    auto *line = new QLabel(lineFrame);
    line->setObjectName(QStringLiteral("label_6"));
    line->setStyleSheet(QStringLiteral("background:rgba(234, 239, 243, 1)"));
    lineLayout->addWidget(line);
    top->addWidget(lineFrame);

    m_stack = new QStackedWidget(this);
    m_stack->setObjectName(QStringLiteral("downloading_stackedWidget"));
    m_noFiles = new NoFilesYet(m_stack);
    m_noFiles->setObjectName(QStringLiteral("downloading_nofileswd"));
    m_stack->addWidget(m_noFiles);
    auto *listPage = new QWidget(m_stack);
    listPage->setObjectName(QStringLiteral("page_downloading_tab"));
    auto *listLayout = new QVBoxLayout(listPage);
    listLayout->setContentsMargins(36, 7, 5, 10);
    m_list = new DownloadBaseListWidget(listPage);
    m_list->setObjectName(QStringLiteral("downloading_tab"));
    m_list->setFrameShape(QFrame::NoFrame);
    listLayout->addWidget(m_list);
    m_stack->addWidget(listPage);
    // The list page is set first; the constructor's selectPage switches to the empty page when
    // there are no rows.
    m_stack->setCurrentIndex(1);
    top->addWidget(m_stack, 1);
}

// Sets only texts; it is called once at construction and again on each language change.
void DownloadingWd::retranslate()
{
    m_title->setText(tr("Downloading("));
    m_maxTasksLabel->setText(tr("Max download tasks:"));
    m_startAllBtn->setText(tr("Start All"));
    m_pauseAllBtn->setText(tr("Pause All"));
    m_speedUpLabel->setText(tr("Boost Speed"));
    m_openFileBtn->setToolTip(format_tooltip_text(tr("Open File Location")));
    m_emptyAllBtn->setToolTip(format_tooltip_text(tr("Delete All")));
    m_tipBtn->setToolTip(format_tooltip_text(
        tr("For YouTube download: High intensity can improve speed but may lead to a temporary IP block")));
}

void DownloadingWd::onLanguageChangedNotify()
{
    retranslate();
    maxDownloadTasksCombo();
    // Run after retranslate, because the button widths depend on the translated texts.
    adjustButtonWidth(m_startAllBtn);
    adjustButtonWidth(m_pauseAllBtn);
    if (LinkTranslatorManage::Instance()->currentLanguage() == QLatin1String("it")) {
        m_maxTasksCombo->setFixedWidth(160);
        m_titleBox->setMinimumWidth(260);
    }
}

void DownloadingWd::adjustButtonWidth(QPushButton *button)
{
    // QRect's right minus left is one less than its width, so a text 60 pixels wide gives 59 + 51
    // = 110 pixels, leaving room for the 16-pixel icon and padding.
    const QRect bounds = button->fontMetrics().boundingRect(button->text());
    button->setFixedWidth(bounds.right() - bounds.left() + 51);
}

void DownloadingWd::resizeEvent(QResizeEvent *event)
{
    // Resizing needs nothing from this page; the layouts handle it.
    Q_UNUSED(event)
}

void DownloadingWd::setToolbarEnabled(bool enabled)
{
    m_toolbar->setEnabled(enabled);
}

// ---- Entries and rows ----------------------------------------------------------------------------------------

int DownloadingWd::entryCount()
{
    // Counts every entry, including those outside the window that have no row, unlike rowCount.
    QMutexLocker locker(&m_mapLock);
    return m_entries.size();
}

int DownloadingWd::rowCount() const
{
    return m_list->count();
}

int DownloadingWd::downloadingCount() const
{
    // Parses the count label, which may include items a batch has announced but not yet delivered
    // (see onBatchNewItemCount).
    return m_count->text().toInt();
}

bool DownloadingWd::isEmptyPageShown() const
{
    // Page 0 of the stack is the empty page.
    return m_stack->currentIndex() == 0;
}

DownloadingOperateWd *DownloadingWd::rowOf(int fileId)
{
    // Null both when the file id has no entry and when its entry lies outside the window and has
    // no row.
    QMutexLocker locker(&m_mapLock);
    const QSharedPointer<DownloadingWdItemsInfo> entry = m_entries.value(fileId);
    return entry ? entry->row : nullptr;
}

QMap<int, QSharedPointer<DownloadingWdItemsInfo>> DownloadingWd::copyEntries()
{
    QMutexLocker locker(&m_mapLock);
    // The map is copied under the lock, but the copied shared pointers still refer to the same
    // entry objects.
    return m_entries;
}

QSharedPointer<DownloadingWdItemsInfo> DownloadingWd::getDownloadWdItemsInfo(int fileId)
{
    // Returns null both when there is no entry and when the hub no longer knows the record; in the
    // second case the entry itself stays in the map.
    QSharedPointer<DownloadingWdItemsInfo> entry;
    {
        QMutexLocker locker(&m_mapLock);
        entry = m_entries.value(fileId);
    }
    if (!entry) {
        return entry;
    }
    // The hub is asked without the map lock: its lookup can read the database.
    const LibraryItemPtr record = DataManage::Instance()->getLibraryItemPtr(fileId, false);
    if (!record) {
        return {};
    }
    // Copies the hub's callback id onto the stored record, skipping the value -1, so later calls
    // on the record use the current callback.
    if (record->getCallbackId() != -1 && entry->item) {
        entry->item->setDownloadCallbackId(record->getCallbackId());
    }
    return entry;
}

static int rowFileId(QListWidget *list, int row)
{
    // Gives -1 for a row with no operate widget, so the caller's map lookup then fails.
    auto *widget = qobject_cast<DownloadingOperateWd *>(list->itemWidget(list->item(row)));
    return widget ? widget->fileId() : -1;
}

LibraryItemPtr DownloadingWd::getFreeLibraryItem(bool after)
{
    // The rows are taken to be consecutive entries in file-id order, so the next entry to show
    // lies just past the last row or just before the first. Example: entries 3, 5, 8, 9 with rows
    // for 5 and 8 give 9 for after and 3 for before. The result is null at either end, or when the
    // edge row's id has no entry.
    QMutexLocker locker(&m_mapLock);
    if (m_list->count() == 0) {
        // With no rows the window starts at the lowest file id, whichever direction was asked.
        return m_entries.isEmpty() ? LibraryItemPtr() : m_entries.first()->item;
    }
    const int fileId = rowFileId(m_list, after ? m_list->count() - 1 : 0);
    auto it = m_entries.find(fileId);
    if (it == m_entries.end()) {
        return {};
    }
    if (after) {
        ++it;
        return it == m_entries.end() ? LibraryItemPtr() : it.value()->item;
    }
    if (it == m_entries.begin()) {
        return {};
    }
    --it;
    return it.value()->item;
}

bool DownloadingWd::insertLibraryItem(const LibraryItemPtr &item, bool atEnd, bool scrollTo)
{
    // Records that are no longer downloading never get a row, so they return false and leave the
    // list unchanged.
    if (!item || !item->isDownloading()) {
        return false;
    }
    DataManage::Instance()->saveDownloadingLibraryItem(item);
    auto *listItem = new QListWidgetItem;
    // Width 0 lets the list give the row its full width; each row is 100 pixels high.
    listItem->setSizeHint(QSize(0, 100));
    if (atEnd) {
        m_list->addItem(listItem);
    } else {
        m_list->insertItem(0, listItem);
    }
    auto *row = new DownloadingOperateWd(item->fileId, item->getProgressState(), listItem, item, this);
    row->setProgress(item->getDownloadProgress());
    row->setTitle(item->title);
    row->setFileSize(item->getFormatFileSize());
    row->setFormat(item->format);
    row->setDuration(item->duration);
    row->setErrorCode(item->getHttpCode());
    row->setFavicon(item->favicon);
    row->setSourceUrl(item->sourceUrl);
    row->setRedirectUrl(item->redirectUrl);
    row->setFileType(item->medialocation);
    row->setSnapshot(item->snapshot);
    // Quality badges read like "720P" for video and "320K" for music; images get no badge, and
    // other types keep whatever the row has by default.
    if (item->isVideo()) {
        row->showQuality(item->quality != 0);
        row->setQuality(LibraryItem::qualityText(item->quality, QStringLiteral("P")));
    } else if (item->isMusic()) {
        row->showQuality(item->quality != 0);
        row->setQuality(LibraryItem::qualityText(item->quality, QStringLiteral("K")));
    } else if (item->isImage()) {
        row->showQuality(false);
    }
    row->setFavicon(item->favicon);
    row->showCC(item->has_cc == 1);
    // For music the CC badge is switched to show lyrics instead.
    if (item->isMusic()) {
        row->setCCShowLrc();
    }
    m_list->setItemWidget(listItem, row);
    connect(row, &DownloadingOperateWd::oprateBtnClicked, this, &DownloadingWd::onOprateBtnClicked);
    connect(row, &DownloadingOperateWd::sRemoveItem, this, &DownloadingWd::onOperateWdRemoveItem);

    // The helper also returns null when the hub has lost the record, so a second plain lookup
    // finds an existing entry and keeps it instead of replacing it.
    QSharedPointer<DownloadingWdItemsInfo> entry = getDownloadWdItemsInfo(item->fileId);
    if (!entry) {
        QMutexLocker locker(&m_mapLock);
        entry = m_entries.value(item->fileId);
    }
    // An existing entry keeps its record; only its row and list item are pointed at the new
    // widgets.
    if (entry) {
        entry->row = row;
        entry->listItem = listItem;
    } else {
        entry = QSharedPointer<DownloadingWdItemsInfo>::create();
        entry->row = row;
        entry->listItem = listItem;
        entry->item = item;
    }
    // The entry is stored before the refresh: a refused record is replaced by it, and the replacement removes this
    // entry with its row and list item, which must then be the page's own.
    {
        QMutexLocker locker(&m_mapLock);
        m_entries.insert(item->fileId, entry);
        qCDebug(lcDownloading) << "insertLibraryItem" << m_entries.size();
    }
    // The refresh fills the state, speed and status, and on a 403 it may replace the record, which
    // removes this row again.
    onUpdateLibraryItem(item);
    {
        QMutexLocker locker(&m_mapLock);
        // Both the entry and its list item are checked, because the replacement path removes the
        // entry and can add a new one under the same id.
        if (m_entries.value(item->fileId) != entry || entry->listItem != listItem) {
            // Removed by the refresh: the row and its list item are gone, and the removal refilled the window.
            return false;
        }
    }
    selectPage();
    updateIndexes();
    // Scrolling follows only when the caller slid the window; plain refills pass false so the view
    // stays where the user left it.
    if (scrollTo) {
        m_list->scrollToItem(listItem);
    }
    return true;
}

void DownloadingWd::dropRow(QListWidgetItem *listItem)
{
    // Removes only the row and list item: the entry stays in the map, so the window can bring the
    // row back later.
    if (!listItem) {
        return;
    }
    // m_rowLock is taken before m_mapLock, the same order as in onOperateWdRemoveItem and
    // onUpdateLibraryItem, so the two locks cannot be taken crosswise.
    QMutexLocker rowLocker(&m_rowLock);
    auto *row = qobject_cast<DownloadingOperateWd *>(m_list->itemWidget(listItem));
    if (row) {
        QMutexLocker locker(&m_mapLock);
        const QSharedPointer<DownloadingWdItemsInfo> entry = m_entries.value(row->fileId());
        // The entry is cleared only when it still points at this list item, so an entry that
        // already has a newer row keeps it.
        if (entry && entry->listItem == listItem) {
            entry->row = nullptr;
            entry->listItem = nullptr;
        }
    }
    // takeItem detaches the item at its current index, and it is then deleted here.
    delete m_list->takeItem(m_list->row(listItem));
    if (row) {
        // The list let go of the row with its item; it goes once the events in flight for it are done.
        row->setParent(nullptr);
        row->hide();
        row->deleteLater();
    }
}

void DownloadingWd::onScrollBarMax()
{
    // Example: with the window full showing ids 4, 5 and 6 and entry 7 next, the row for 4 is
    // dropped and 7 is appended and scrolled to.
    const LibraryItemPtr next = getFreeLibraryItem(true);
    if (!next) {
        return;
    }
    // A row is dropped only when the window is already full, so a short list just grows.
    if (m_list->count() >= m_windowSize) {
        dropRow(m_list->item(0));
    }
    insertLibraryItem(next, true, true);
}

void DownloadingWd::onScrollBarMin()
{
    // This mirrors onScrollBarMax: the last row goes when the window is full, and the entry before
    // the first row is inserted at the top.
    const LibraryItemPtr previous = getFreeLibraryItem(false);
    if (!previous) {
        return;
    }
    if (m_list->count() >= m_windowSize) {
        dropRow(m_list->item(m_list->count() - 1));
    }
    insertLibraryItem(previous, false, true);
}

void DownloadingWd::selectPage()
{
    // The choice goes by rows, not entries: page 1 whenever the list has any row.
    m_stack->setCurrentIndex(m_list->count() > 0 ? 1 : 0);
}

// ---- The hub's signals ---------------------------------------------------------------------------------------

void DownloadingWd::onInsertLibraryItem(LibraryItemPtr item)
{
    // Entries already present are ignored, so a repeated signal neither counts the download twice
    // nor adds a second row.
    if (!item || !item->isDownloading()) {
        return;
    }
    {
        QMutexLocker locker(&m_mapLock);
        if (m_entries.contains(item->fileId)) {
            return;
        }
    }
    setToolbarEnabled(true);
    DataManage::Instance()->saveDownloadingLibraryItem(item);
    const QString format = item->format.toLower();
    if (format == QLatin1String("mp3")) {
        GAnalytics::instance()->sendEvent(QStringLiteral("dl_format_mp3"));
    } else if (format == QLatin1String("mp4")) {
        GAnalytics::instance()->sendEvent(QStringLiteral("dl_format_mp4"));
    }
    auto entry = QSharedPointer<DownloadingWdItemsInfo>::create();
    entry->item = item;
    bool tip = false;
    {
        QMutexLocker locker(&m_mapLock);
        // The change-save-path tip is shown once ever, because the config flag is set before the
        // delayed signal fires 5 seconds later.
        if (!Config::Instance()->getTipChangeSavePath()) {
            tip = true;
        }
        qCDebug(lcDownloading) << "onInsertLibraryItem" << m_entries.size();
        m_entries.insert(item->fileId, entry);
    }
    if (tip) {
        Config::Instance()->setTipChangeSavePath(true);
        QTimer::singleShot(5000, this, &DownloadingWd::sTipChangeSavePath);
    }
    // Only records that ask for it raise the count here; the others are counted elsewhere.
    if (item->countOnInsert) {
        updateDownloadingCount(true, false);
    }
    // A row is added only while the window has room, taking the entry after the last row, which
    // need not be this record.
    if (m_list->count() < m_windowSize) {
        const LibraryItemPtr next = getFreeLibraryItem(true);
        if (next) {
            insertLibraryItem(next, true, false);
        }
    }
}

void DownloadingWd::onUpdateLibraryItem(LibraryItemPtr item)
{
    if (!item || !item->isDownloading()) {
        return;
    }
    // This branch runs before m_rowLock is taken, because replacing the record removes rows
    // through onOperateWdRemoveItem, which takes that non-recursive lock itself and would block.
    if (item->getHttpCode() == 403 && needDeleteAndDownload(item)) {
        deleteAndDownload(item);
        return;
    }
    // Held for the whole refresh so no removal can delete the row while it is being written.
    QMutexLocker rowLocker(&m_rowLock);
    const QSharedPointer<DownloadingWdItemsInfo> entry = getDownloadWdItemsInfo(item->fileId);
    // Records outside the window have no row; their data is kept in the record and shown once the
    // window reaches them.
    if (!entry || !entry->row) {
        return;
    }
    DownloadingOperateWd *row = entry->row;
    row->setHttpLive(item->httpLive);
    row->setDuration(item->duration);
    row->setTitle(item->title);
    // The badge is shown for any positive quality, then hidden again for types that are neither
    // video nor music.
    row->showQuality(item->quality > 0);
    if (item->isVideo()) {
        row->setQuality(LibraryItem::qualityText(item->quality, QStringLiteral("P")));
    } else if (item->isMusic()) {
        row->setQuality(LibraryItem::qualityText(item->quality, QStringLiteral("K")));
    } else {
        row->showQuality(false);
    }
    row->showCC(item->has_cc != 0);
    row->setSpeed(item->getDownloadSpeedString());
    row->setFileSize(item->getFormatFileSize());
    row->setFormat(item->format);
    row->setProgress(item->getDownloadProgress());
    row->setState(item->getProgressState());
    row->setSourceUrl(item->sourceUrl);
    row->setErrorCode(item->getHttpCode());
    row->setRedirectUrl(item->redirectUrl);
    // The thumbnail is replaced only when the record asks for it with show_snapshot == 1.
    if (item->show_snapshot == 1) {
        row->setSnapshot(item->snapshot);
    }
    row->setFavicon(item->favicon);

    const int state = item->getProgressState();
    // Table order decides: a state holding both WAITING and PAUSED shows "Waiting in queue". The
    // raw text goes in as the key so a language switch can translate it again.
    for (const StatusText &status : kStatusTexts) {
        if (state & status.bit) {
            row->setStatusText(tr(status.text), false);
            row->setStatusKey(QLatin1String(status.text));
            row->showStatusText(true);
            return;
        }
    }
    if (state & PROGRESS_FAILED) {
        if (!failedFileIds().contains(item->fileId)) {
            failedFileIds().insert(item->fileId);
            GAnalytics::instance()->sendEvent(QStringLiteral("dl_downloads_failed"));
            // The disk-full dialog appears only with the first counted failure of this file id in
            // the run.
            if (item->httpCode == kDiskFullCode) {
                // After the row has its text: the warning is modal.
                QTimer::singleShot(0, this, [] { DiskFullDialog::warnFull(); });
            }
        }
        // A failed record that still reports OK shows no status text.
        if (item->isOk()) {
            row->showStatusText(false);
        } else {
            row->setStatusText(item->getDownloadErrorString(), true);
            row->showStatusText(true);
        }
        return;
    }
    // Without any status or failure bit, the status text is hidden.
    row->showStatusText(false);
}

QSharedPointer<DownloadingWdItemsInfo> DownloadingWd::takeEntry(int fileId)
{
    // The map lock is not held across dropRow, which takes m_rowLock before m_mapLock; holding
    // m_mapLock here would invert that order.
    QSharedPointer<DownloadingWdItemsInfo> entry;
    {
        QMutexLocker locker(&m_mapLock);
        entry = m_entries.value(fileId);
    }
    if (!entry) {
        return entry;
    }
    dropRow(entry->listItem);
    {
        QMutexLocker locker(&m_mapLock);
        m_entries.remove(fileId);
    }
    return entry;
}

void DownloadingWd::onArchivesLibraryItem(LibraryItemPtr item)
{
    if (!item) {
        return;
    }
    const QSharedPointer<DownloadingWdItemsInfo> entry = takeEntry(item->fileId);
    if (!entry) {
        return;
    }
    // The archived row's place in the window is refilled from the entry after the last row.
    const LibraryItemPtr next = getFreeLibraryItem(true);
    if (next) {
        insertLibraryItem(next, true, false);
    }
    deleteDownloadingDirIfNoItem();
    updateDownloadingCount(false, false);
    updateIndexes();
    // The last running download is done: rows that failed, are paused or were stopped stay, and wait for the user.
    if (!hasRunningItem()) {
        emit DataManage::Instance()->sAllTaskComplete();
    }
}

bool DownloadingWd::hasRunningItem()
{
    // A state counts as running when it has a running bit and no held bit; for example
    // DOWNLOADING|PAUSED counts as held. An entry with no record counts as state 0.
    constexpr int kRunning =
        PROGRESS_DOWNLOADING | PROGRESS_WAITING | PROGRESS_CONVERTING_MUSIC | PROGRESS_MERGING_VIDEO;
    constexpr int kHeld =
        PROGRESS_PAUSED | PROGRESS_FAILED | PROGRESS_CONVERSION_PAUSED | PROGRESS_MERGE_PAUSED | PROGRESS_STOPPED;
    QMutexLocker locker(&m_mapLock);
    for (const QSharedPointer<DownloadingWdItemsInfo> &entry : qAsConst(m_entries)) {
        const int state = entry->item ? entry->item->getProgressState() : 0;
        if ((state & kRunning) && !(state & kHeld)) {
            return true;
        }
    }
    return false;
}

void DownloadingWd::onRemoveVirtualLibraryItem(LibraryItemPtr item)
{
    if (!item) {
        return;
    }
    const QSharedPointer<DownloadingWdItemsInfo> entry = takeEntry(item->fileId);
    if (!entry) {
        return;
    }
    // The record leaves the hub too, but unlike a user's removal the window is not refilled here.
    DataManage::Instance()->removeLibrary(entry->item);
    updateIndexes();
    updateDownloadingCount(false, false);
}

void DownloadingWd::onBatchNewItemCount(int count)
{
    int shown = 0;
    {
        QMutexLocker locker(&m_mapLock);
        // Negative counts are clamped to 0: 3 entries with 5 announced items show 8, and with -2
        // they show 3.
        shown = m_entries.size() + qMax(0, count);
    }
    m_count->setText(QString::number(shown));
    selectPage();
    emit sDownloadingCountChanged(shown);
}

void DownloadingWd::updateDownloadingCount(bool increment, bool recount)
{
    int count = 0;
    // A recount sets the count to the number of entries; otherwise the label goes up or down by
    // one and never drops below 0, so a decrement at "0" stays "0".
    if (recount) {
        QMutexLocker locker(&m_mapLock);
        count = m_entries.size();
    } else {
        count = qMax(0, m_count->text().toInt() + (increment ? 1 : -1));
    }
    m_count->setText(QString::number(count));
    selectPage();
    emit sDownloadingCountChanged(count);
}

void DownloadingWd::updateIndexes()
{
    {
        // Every entry is numbered from 1 in file-id order, shown or not. With entries 3, 5 and 8,
        // the row for 8 shows 3 even when it is the only row.
        QMutexLocker locker(&m_mapLock);
        int index = 0;
        for (const QSharedPointer<DownloadingWdItemsInfo> &entry : qAsConst(m_entries)) {
            ++index;
            if (entry->item) {
                entry->item->listIndex = index;
            }
        }
    }
    for (int i = 0; i < m_list->count(); ++i) {
        auto *row = qobject_cast<DownloadingOperateWd *>(m_list->itemWidget(m_list->item(i)));
        if (!row) {
            continue;
        }
        // The lock is taken per row, so it is never held while other rows are updated.
        QMutexLocker locker(&m_mapLock);
        const QSharedPointer<DownloadingWdItemsInfo> entry = m_entries.value(row->fileId());
        if (entry && entry->item) {
            row->setIndex(entry->item->listIndex);
        }
    }
}

// ---- Row requests --------------------------------------------------------------------------------------------

void DownloadingWd::onOprateBtnClicked(int fileId, PROGRESS_STATE type)
{
    // The type is the action the row asks for: the start-like states start or resume the download,
    // the paused states pause it, and any other type is ignored.
    const QSharedPointer<DownloadingWdItemsInfo> entry = getDownloadWdItemsInfo(fileId);
    if (!entry || !entry->item) {
        return;
    }
    const LibraryItemPtr item = entry->item;
    switch (int(type)) {
    case PROGRESS_DOWNLOADING:
    case PROGRESS_CONVERTING_MUSIC:
    case PROGRESS_MERGING_VIDEO:
        // Told that the disk is full, the user may have picked another save folder, so the file
        // goes to the current location before it is downloaded again.
        if ((item->getProgressState() & PROGRESS_FAILED) && item->getHttpCode() == kDiskFullCode) {
            // Told that the disk is full, the user may have picked another save folder: the file goes there now.
            DataManage::Instance()->useCurrentLocation(item);
        }
        if (item->getHttpCode() == 403 && needDeleteAndDownload(item)) {
            deleteAndDownload(item);
        } else {
            DataManage::Instance()->downloadItem(item);
        }
        break;
    case PROGRESS_PAUSED:
    case PROGRESS_CONVERSION_PAUSED:
    case PROGRESS_MERGE_PAUSED:
        DataManage::Instance()->downloadPause(item);
        break;
    default:
        break;
    }
}

bool DownloadingWd::needDeleteAndDownload(const LibraryItemPtr &item)
{
    // %1 and %2 take the URL and format, then %3 takes the quality. The first four 403s in a row
    // for a key return true; the fifth resets the count to 0 and returns false so the normal
    // download runs, and the cycle starts again.
    const QString key = QStringLiteral("%1_%2_%3").arg(item->sourceUrl, item->format).arg(item->spec_quality);
    const auto it = m_redownload.find(key);
    if (it == m_redownload.end()) {
        m_redownload.insert(key, 1);
        return true;
    }
    if (it.value() < 4) {
        ++it.value();
        return true;
    }
    it.value() = 0;
    return false;
}

void DownloadingWd::deleteAndDownload(const LibraryItemPtr &item)
{
    qCInfo(lcDownloading) << "[Downloading Delete] http 403, file" << item->fileId;
    // The old record's code is reset first, so a later refresh of it no longer takes the 403 path,
    // even if the replacement fails.
    item->setHttpCode(200);
    DataManage *hub = DataManage::Instance();
    const QString folder = StoragePath::Instance()->locationDir();
    // The replacement keeps only the title, source URL, format, media type and playlist head, and
    // goes to the current save folder.
    const LibraryItemPtr replacement = hub->insertLibraryWithSnapshot(QString(),
        QString(),
        0,
        0,
        0,
        item->title,
        0,
        QString(),
        QString(),
        item->sourceUrl,
        item->format,
        folder,
        FILE_TYPE(item->medialocation),
        1,
        QString(),
        false,
        item->playlist_head);
    if (!replacement) {
        return;
    }
    // Emitting the hub's signal here runs onInsertLibraryItem, which gives the replacement its
    // entry before the old row is removed.
    emit hub->sInsertLibraryItem(replacement);
    onOperateWdRemoveItem(item->fileId);
    // The replacement is selected only when it lies inside the window.
    onSelect(replacement->fileId);
    // Brelvox is asked to parse the URL again as video for mp4 and as audio for any other format,
    // tied to the replacement's file id.
    Brelvox::Instance()->ParseUrl(item->format == QLatin1String("mp4") ? Brelvox::FileVideo : Brelvox::FileAudio,
        item->sourceUrl,
        item->spec_quality,
        QString(),
        QString(),
        folder,
        false,
        QString::number(replacement->fileId));
}

void DownloadingWd::onOperateWdRemoveItem(int fileId)
{
    QSharedPointer<DownloadingWdItemsInfo> entry;
    {
        QMutexLocker rowLocker(&m_rowLock);
        QMutexLocker locker(&m_mapLock);
        // The entry goes even when the hub no longer knows its record, so a row can always be removed.
        entry = m_entries.take(fileId);
    }
    if (!entry) {
        return;
    }
    // Unlike dropRow, this removes the list item without comparing it with a newer row, because
    // the entry has already left the map.
    if (entry->listItem) {
        auto *row = entry->row;
        QListWidgetItem *listItem = entry->listItem;
        entry->row = nullptr;
        entry->listItem = nullptr;
        delete m_list->takeItem(m_list->row(listItem));
        if (row) {
            row->setParent(nullptr);
            row->hide();
            row->deleteLater();
        }
    }
    if (entry->item) {
        DataManage::Instance()->removeLibrary(entry->item);
        if (entry->item->medialocation == 112) {
            PlaylistLoadMananger::instance()->stopLoad(fileId);
        }
    }
    // The entry after the last row is preferred; at the end of the list the window grows upward
    // instead, so it stays as full as the entries allow.
    LibraryItemPtr refill = getFreeLibraryItem(true);
    if (refill) {
        insertLibraryItem(refill, true, false);
    } else if ((refill = getFreeLibraryItem(false))) {
        insertLibraryItem(refill, false, false);
    }
    updateDownloadingCount(false, false);
    updateIndexes();
    deleteDownloadingDirIfNoItem();
    if (m_list->count() == 0) {
        // With no rows left there is nothing for the toolbar to act on.
        setToolbarEnabled(false);
    }
}

void DownloadingWd::loadAllDbLibraryItemVec(const QVector<LibraryItemPtr> &items)
{
    DataManage *hub = DataManage::Instance();
    for (const LibraryItemPtr &item : items) {
        {
            QMutexLocker locker(&m_mapLock);
            if (m_entries.contains(item->fileId)) {
                // Started in this run before the stored records came (a link pasted at once): the entry, its row
                // and the hub's record are the live ones; the copy read from the database is dropped.
                continue;
            }
        }
        // A download that ended in failure keeps showing why; every other one is shown stopped.
        if (!(item->progressState & PROGRESS_FAILED) || item->isOk()) {
            item->progressState = PROGRESS_STOPPED;
        }
        auto entry = QSharedPointer<DownloadingWdItemsInfo>::create();
        entry->item = item;
        {
            QMutexLocker locker(&m_mapLock);
            m_entries.insert(item->fileId, entry);
        }
        hub->saveDownloadingLibraryItem(item);
    }
    // The window is filled from the rows it has: a record refused in the last run is replaced while its row is
    // made, and the replacement's arrival and the removal fill in rows of their own.
    while (m_list->count() < m_windowSize) {
        const LibraryItemPtr next = getFreeLibraryItem(true);
        // A record that is no download never gets a row, so the window cannot pass it.
        if (!next || !next->isDownloading()) {
            break;
        }
        insertLibraryItem(next, true, false);
    }
    qCDebug(lcDownloading) << "loadAllDbLibraryItemVec" << items.size();
    // A recount, because entries were inserted here without counting each one.
    updateDownloadingCount(true, true);
    if (!items.isEmpty()) {
        setToolbarEnabled(true);
    }
    // A load larger than kBulkWarningCount makes the hub warn about the number of downloads.
    if (items.size() > kBulkWarningCount) {
        hub->bulkDownloadWarning();
    }
}

void DownloadingWd::onSelect(int fileId)
{
    // Only rows in the window are searched; an entry outside it is left unselected.
    for (int i = 0; i < m_list->count(); ++i) {
        if (rowFileId(m_list, i) == fileId) {
            m_list->scrollToItem(m_list->item(i));
            m_list->setCurrentItem(m_list->item(i));
            return;
        }
    }
}

namespace
{
// Deletes everything below `folder` but pictures and data files, never leaving `root`: a symbolic link is removed
// itself, never followed.
void cleanFolder(const QString &folder, const QString &root)
{
    // Entries are sorted with directories first, so subfolders are emptied before the files of
    // this level are handled.
    QDir dir(folder);
    const QFileInfoList entries = dir.entryInfoList(
        QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::DirsFirst | QDir::Name);
    for (const QFileInfo &entry : entries) {
        // Checked before isDir, which follows links: a link to a folder is removed as a link and
        // its target is left untouched.
        if (entry.isSymLink()) {
            QFile::remove(entry.absoluteFilePath());
            continue;
        }
        if (entry.isDir()) {
            const QString canonical = entry.canonicalFilePath();
            // The canonical path must lie strictly under root; appending '/' keeps a sibling such
            // as root "/dl" from matching "/dl2".
            if (canonical.startsWith(root + QLatin1Char('/'))) {
                cleanFolder(canonical, root);
                // rmdir removes only empty folders, so a folder still holding kept files stays.
                QDir().rmdir(canonical);
            }
            continue;
        }
        const QString suffix = entry.suffix();
        // The suffix is compared case-sensitively, so a file ending in "PNG" is removed.
        if (suffix != QLatin1String("png") && suffix != QLatin1String("json") && suffix != QLatin1String("zip")) {
            QFile::remove(entry.absoluteFilePath());
        }
    }
}
} // namespace

void DownloadingWd::deleteDownloadingDirIfNoItem()
{
    // Cleaning happens only when the page shows no rows and the hub is idle.
    if (m_list->count() > 0) {
        return;
    }
    DataManage *hub = DataManage::Instance();
    // Items a batch is still making reach the page later; their part files must stay.
    if (!hub->isBatchIdle() || hub->getPrepareItemSize() > 0 || hub->isFilesDownloading()) {
        return;
    }
    qCDebug(lcDownloading) << "deleteDownloadingDirIfNoItem()";
    QString path = StoragePath::defaultDownloadingPath();
    // Trailing slashes are cut so that the link check tests the folder itself: "/a/b//" becomes
    // "/a/b", while "/" stays as it is.
    while (path.size() > 1 && path.endsWith(QLatin1Char('/'))) {
        path.chop(1);
    }
    const QFileInfo folder(path);
    // A folder reached through a symbolic link is never cleaned.
    if (!folder.exists() || folder.isSymLink() || !folder.isDir()) {
        return;
    }
    const QString root = folder.canonicalFilePath();
    // An empty canonical path means the folder could not be resolved, and nothing is deleted.
    if (root.isEmpty()) {
        return;
    }
    // The folder itself stays: the hub places new part files there without creating it again, and the engine
    // cannot open a file in a folder that is gone.
    cleanFolder(root, root);
}
