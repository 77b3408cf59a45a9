/*
 * Shows one library tab of downloaded records as a list whose rows form a sliding window of at
 * most m_policy.window widgets, with a title search over the same records shown in a second list
 * of the stack. m_records holds the tab's records in order and m_matches the current search's.
 * Each record carries its position in both, through the policy's member pointers, and
 * getFreeLibraryItem uses it to find the record beyond the first or last row when a view reaches a
 * scroll end. The hub's archive and remove signals edit both lists, then positions are renumbered,
 * windows refilled and the count emitted. A vanished-file check does its look-ups on the thread
 * pool, and a zero-interval timer then removes one record per event-loop turn.
 */
#include "library/DownloadedListWd.h"

#include "common/SystemHelpers.h"
#include "common/TextFormat.h"
#include "config/EditionSettings.h"
#include "config/StoragePath.h"
#include "dialogs/AutoCloseMessageBox.h"
#include "dialogs/DeleteMessageBox.h"
#include "engine/DataManage.h"
#include "library/DownloadedOperateWd.h"
#include "library/NoFilesYet.h"
#include "player/Playlist.h"
#include "web/CefBridge.h"
#include "widgets/BallWd.h"
#include "widgets/DownloadBaseListWidget.h"

#include <QApplication>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHash>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QListWidgetItem>
#include <QPair>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QSet>
#include <QStackedWidget>
#include <QThreadPool>
#include <QTimer>
#include <QVBoxLayout>
#include <QVector>

namespace
{
// Resource folder of the top bar's button pictures; iconButtonStyle appends a picture name and
// state suffix to it.
const QString kImageDir = QStringLiteral(":/image/download_list_widget/");
const QString kAccent = QStringLiteral("rgba(28, 141, 252, 1)");

// Three border images per button: normal "<name>_n.png", hover and pressed "<name>_h_<key>.png"
// with the edition's product key, disabled "<name>_d.png"; for "delete" the normal one is
// ":/image/download_list_widget/delete_n.png".
QString iconButtonStyle(const QString &name)
{
    const QString key = EditionSettings::productKey();
    return QStringLiteral("QPushButton { border: none; border-image: url(%1%2_n.png); } "
                          "QPushButton:hover, QPushButton:pressed { border-image: url(%1%2_h_%3.png); } "
                          "QPushButton:disabled { border-image: url(%1%2_d.png); }")
        .arg(kImageDir, name, key);
}

// Extensions the desktop may open with their default application: what the library downloads. Anything else (a
// name that came from a web site could end in anything) is shown in its folder instead of being run.
bool isMediaFile(const QString &path)
{
    // Built once on first call; the lookup uses the lower-cased last suffix, so "Clip.MP4" matches
    // "mp4", "a.tar.gz" is tested as "gz", and a name without a dot has an empty suffix and never
    // matches.
    static const QSet<QString> known{QStringLiteral("mp4"),
        QStringLiteral("m4v"),
        QStringLiteral("mkv"),
        QStringLiteral("webm"),
        QStringLiteral("mov"),
        QStringLiteral("avi"),
        QStringLiteral("flv"),
        QStringLiteral("3gp"),
        QStringLiteral("ts"),
        QStringLiteral("mp3"),
        QStringLiteral("m4a"),
        QStringLiteral("aac"),
        QStringLiteral("wav"),
        QStringLiteral("flac"),
        QStringLiteral("ogg"),
        QStringLiteral("opus"),
        QStringLiteral("jpg"),
        QStringLiteral("jpeg"),
        QStringLiteral("png"),
        QStringLiteral("gif"),
        QStringLiteral("webp"),
        QStringLiteral("bmp"),
        QStringLiteral("srt"),
        QStringLiteral("vtt"),
        QStringLiteral("lrc")};
    return known.contains(QFileInfo(path).suffix().toLower());
}

// A function-local static, so setFileProbe can replace it. CheckInvalidFiles copies it before
// handing it to the worker, so a replacement made later does not reach a check already running.
DownloadedListWd::FileProbe &fileProbe()
{
    static DownloadedListWd::FileProbe probe = [](const QString &path) { return file_exists(path); };
    return probe;
}

// The save location a record was filed under: its path without the relative part, else the file's own folder.
QString locationFolderOf(const LibraryItemPtr &record)
{
    // Example: path "/data/Music/band/a.mp3" with relativepath "band/a.mp3" gives "/data/Music/".
    // The size test keeps a path equal to its relative part from yielding an empty folder, and a
    // path that does not end with it falls back to the file's own folder.
    if (!record->relativepath.isEmpty() && record->path.endsWith(record->relativepath)
        && record->path.size() > record->relativepath.size()) {
        return record->path.left(record->path.size() - record->relativepath.size());
    }
    return QFileInfo(record->path).absolutePath();
}
} // namespace

DownloadedListWd::DownloadedListWd(const Policy &policy, QWidget *parent)
    : QWidget(parent)
    , m_policy(policy)
{
    // Lets a style sheet background paint on this plain QWidget.
    setAttribute(Qt::WA_StyledBackground);
    buildForm();
    // Made after buildForm because its centring reads m_listArea's geometry.
    m_noFiles = new NoFilesYet(this);
    m_noFiles->setObjectName(QStringLiteral("%1_nofiles").arg(QLatin1String(m_policy.prefix)));
    m_noFiles->initGoHome();
    m_noFiles->hide();
    showClearSearchBtn(false);
    refreshTooltips();

    // Both lists report reaching either scroll end; the slots tell the lists apart by sender().
    for (DownloadBaseListWidget *list : {m_mainView, m_searchView}) {
        connect(list, &DownloadBaseListWidget::sScrollBarMax, this, &DownloadedListWd::onScrollBarMax);
        connect(list, &DownloadBaseListWidget::sScrollBarMin, this, &DownloadedListWd::onScrollBarMin);
    }
    connect(m_openFolderBtn, &QPushButton::clicked, this, &DownloadedListWd::onOpenfolderClicked);
    connect(m_emptyAllBtn, &QPushButton::clicked, this, &DownloadedListWd::onEmptyallClicked);
    connect(m_searchEdit, &QLineEdit::textChanged, this, &DownloadedListWd::onSearchEditChanged);
    connect(m_searchEdit, &QLineEdit::textChanged, this, &DownloadedListWd::sSearchTextChanged);
    connect(m_clearSearchBtn, &QPushButton::clicked, this, &DownloadedListWd::onClearSearchBtnClicked);

    DataManage *hub = DataManage::Instance();
    connect(hub, &DataManage::sArchivesLibraryItem, this, &DownloadedListWd::onArchivesLibraryItem);
    connect(hub, &DataManage::sRemoveLibraryItem, this, &DownloadedListWd::onDbRemoveLibraryItem);
    connect(hub, &DataManage::sRemoveLibraryItems, this, &DownloadedListWd::onRemoveLibraryItems);
    connect(hub, &DataManage::sChangeFileState, this, &DownloadedListWd::onChangeFileState);
    // Only tabs with a play queue select the playing song and warn about playlist repeats.
    if (m_policy.playQueue) {
        connect(hub, &DataManage::sPlayMusic, this, &DownloadedListWd::onPlayMusic);
        connect(Playlist::Instance(), &Playlist::sAlreadyInPlaylist, this, &DownloadedListWd::onAlreadyInPlaylist);
    }
    connect(StoragePath::Instance(), &StoragePath::sUseLocation, this, &DownloadedListWd::onUseLocation);

    // Interval 0: while active, sweepNext runs once per pass of the event loop.
    m_sweepTimer = new QTimer(this);
    m_sweepTimer->setInterval(0);
    connect(m_sweepTimer, &QTimer::timeout, this, &DownloadedListWd::sweepNext);

    // The All tab counts at once (and so shows its empty state); the others wait for their first load.
    if (m_policy.allTab) {
        updateDownloadedCount();
    }
}

void DownloadedListWd::buildForm()
{
    const QString prefix = QLatin1String(m_policy.prefix);
    // Object names are the policy prefix, an underscore and the suffix, so each tab's widgets get
    // distinct names.
    const auto name = [&prefix](const char *suffix) { return prefix + QLatin1Char('_') + QLatin1String(suffix); };
    resize(853, 424);
    auto *layout = new QVBoxLayout(this);
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);

    m_topBar = new QWidget(this);
    // Tabs whose fileType is 1 get different object names for the top bar and list area than the
    // others.
    m_topBar->setObjectName(m_policy.fileType == 1 ? QStringLiteral("topbar") : QStringLiteral("widget"));
    m_topBar->setFixedHeight(48);
    auto *top = new QHBoxLayout(m_topBar);
    top->setSpacing(24);
    top->setContentsMargins(42, 0, 36, 22);
    // Wraps a button in a 28-pixel-high box with no margins. showClearSearchBtn hides the box, not
    // only the button, so the layout closes the gap.
    const auto holder = [this](const QString &holderName, QPushButton *button) {
        auto *box = new QWidget(m_topBar);
        box->setObjectName(holderName);
        box->setFixedHeight(28);
        auto *boxLayout = new QHBoxLayout(box);
        boxLayout->setSpacing(0);
        boxLayout->setContentsMargins(0, 0, 0, 0);
        button->setParent(box);
        boxLayout->addWidget(button);
        return box;
    };
    // Made without a parent; holder reparents it into its box.
    const auto iconButton = [](const QString &buttonName, const QString &image) {
        auto *button = new QPushButton;
        button->setObjectName(buttonName);
        button->setFixedSize(24, 24);
        button->setCursor(Qt::PointingHandCursor);
        button->setFocusPolicy(Qt::NoFocus);
        button->setStyleSheet(iconButtonStyle(image));
        return button;
    };
    m_emptyAllBtn = iconButton(name("emptyallBtn"), QStringLiteral("delete"));
    m_emptyAllHolder = holder(QStringLiteral("emptyallWidget"), m_emptyAllBtn);
    m_openFolderBtn = iconButton(name("openfolderBtn"), QStringLiteral("open_folder"));
    m_openFolderHolder = holder(QStringLiteral("openfolderWidget"), m_openFolderBtn);
    top->addWidget(m_emptyAllHolder);
    top->addWidget(m_openFolderHolder);
    top->addStretch(1);

    auto *right = new QWidget(m_topBar);
    right->setObjectName(QStringLiteral("rightWidget"));
    right->setFixedSize(202, 30);
    m_searchEdit = new QLineEdit(right);
    m_searchEdit->setObjectName(name("searchEdit"));
    // The edit is 202 wide with a 26-pixel right text margin, so typed text stops at 176, left of
    // the 16-pixel button placed at 179.
    m_searchEdit->setGeometry(0, 1, 202, 28);
    // A search term is at most 50 characters.
    m_searchEdit->setMaxLength(50);
    m_searchEdit->setAttribute(Qt::WA_MacShowFocusRect, false);
    m_searchEdit->setTextMargins(0, 0, 26, 0);
    m_searchBtn = new QPushButton(right);
    m_searchBtn->setObjectName(name("searchBtn"));
    // The search and clear buttons share this spot; showClearSearchBtn keeps exactly one of them
    // visible.
    m_searchBtn->setGeometry(179, 7, 16, 16);
    m_searchBtn->setFocusPolicy(Qt::NoFocus);
    m_searchBtn->setStyleSheet(QStringLiteral("border: 0px;"));
    m_searchBtn->setIcon(QIcon(QStringLiteral(":/image/mid_title_search_2x.png")));
    m_clearSearchBtn = new QPushButton(right);
    m_clearSearchBtn->setObjectName(name("clearSearchBtn"));
    m_clearSearchBtn->setGeometry(179, 7, 16, 16);
    m_clearSearchBtn->setCursor(Qt::PointingHandCursor);
    m_clearSearchBtn->setFocusPolicy(Qt::NoFocus);
    m_clearSearchBtn->setStyleSheet(QStringLiteral("border: 0px;"));
    m_clearSearchBtn->setIcon(QIcon(QStringLiteral(":/image/mid_title_x.png")));
    top->addWidget(right);
    layout->addWidget(m_topBar);

    // A one-pixel line under the top bar, inset 36 pixels on each side.
    auto *line = new QWidget(this);
    line->setObjectName(name("line_widget"));
    line->setFixedHeight(1);
    auto *lineLayout = new QHBoxLayout(line);
    lineLayout->setContentsMargins(36, 0, 36, 0);
    auto *lineLabel = new QLabel(line);
    lineLabel->setObjectName(QStringLiteral("label"));
    lineLabel->setStyleSheet(QStringLiteral("background: rgba(234, 239, 243, 1);"));
    lineLayout->addWidget(lineLabel);
    layout->addWidget(line);

    m_listArea = new QWidget(this);
    m_listArea->setObjectName(m_policy.fileType == 1 ? QStringLiteral("listwidget") : QStringLiteral("widget_2"));
    auto *listLayout = new QHBoxLayout(m_listArea);
    listLayout->setSpacing(0);
    listLayout->setContentsMargins(36, 16, 10, 10);
    // Page 0 is the main view and page 1 the search view (added in that order at the end);
    // searchText and addFreeItem rely on those indexes.
    m_stack = new QStackedWidget(m_listArea);
    m_stack->setObjectName(QStringLiteral("stackedWidget"));
    m_mainView = new DownloadBaseListWidget(m_stack);
    m_mainView->setObjectName(name("tab"));
    m_mainView->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    m_mainView->verticalScrollBar()->setSingleStep(12);
    // Only the main view gets the 20-pixel right margin on its items.
    m_mainView->setStyleSheet(m_mainView->styleSheet() + QStringLiteral("QListWidget::item{ margin-right: 20px;}"));
    m_searchView = new DownloadBaseListWidget(m_stack);
    m_searchView->setObjectName(name("search_tab"));
    // A played or chosen row stays selected: it gets the light row background, not the desktop's highlight.
    for (DownloadBaseListWidget *list : {m_mainView, m_searchView}) {
        list->setStyleSheet(list->styleSheet() + QStringLiteral("QListWidget::item:selected { background: #f7f7f7; }"));
    }
    m_stack->addWidget(m_mainView);
    m_stack->addWidget(m_searchView);
    listLayout->addWidget(m_stack);
    // Stretch 1: the list area takes all height the top bar and line leave.
    layout->addWidget(m_listArea, 1);
}

// Re-runs tr, so a language change only needs to call this again.
void DownloadedListWd::refreshTooltips()
{
    m_searchEdit->setPlaceholderText(tr("Find local files"));
    m_emptyAllBtn->setToolTip(format_tooltip_text(tr("Delete All")));
    m_openFolderBtn->setToolTip(format_tooltip_text(tr("Open File Location")));
}

void DownloadedListWd::retranslateTab()
{
}

// The not-found text is rebuilt so its translated prefix follows the language; onUseLocation with
// -1 re-runs the folder creation for the current location, and the count is emitted again.
void DownloadedListWd::onLanguageChangedNotify()
{
    refreshTooltips();
    if (m_notFound && m_notFound->isVisible()) {
        showCouldNotFindText(true, m_searchTextValue);
    }
    onUseLocation(-1, m_location);
    retranslateTab();
    updateDownloadedCount();
}

// ---- Counting and layout -------------------------------------------------------------------------------------

int DownloadedListWd::count() const
{
    // While a search is in progress the tab counts its matches, not its records.
    return m_searchMode ? m_matches.size() : m_records.size();
}

// The empty-state picture and the disabled top bar apply only outside a search; during a search an
// empty result shows the not-found label instead. The count is emitted in both cases with the
// tab's fileType.
void DownloadedListWd::updateDownloadedCount()
{
    const int cnt = count();
    if (!m_searchMode) {
        m_noFiles->setVisible(cnt == 0);
        if (cnt == 0) {
            centre(m_noFiles);
            m_noFiles->raise();
        }
        m_topBar->setEnabled(cnt != 0);
    }
    emit sUpdateTableWidgetCount(m_policy.fileType, cnt);
}

// Centres the widget over the list area. Example: an area at (0, 49) sized 853×375 and a 200×100
// widget gives x = 426 − 100 = 326 and y = 49 + 187 − 50 = 186.
void DownloadedListWd::centre(QWidget *widget)
{
    const QRect area = m_listArea->geometry();
    widget->move(
        area.x() + area.width() / 2 - widget->width() / 2, area.y() + area.height() / 2 - widget->height() / 2);
}

void DownloadedListWd::resizeEvent(QResizeEvent *event)
{
    // Both overlays are children of this widget, not of the list, so they follow the list area
    // only when recentred here.
    QWidget::resizeEvent(event);
    if (m_notFound) {
        centre(m_notFound);
    }
    centre(m_noFiles);
}

// ---- Loading and the row window ------------------------------------------------------------------------------

void DownloadedListWd::loadDbLibraryItemVec(const QList<LibraryItemPtr> &records)
{
    // Only the first window's worth of rows is made (200 records with a window of 50 give 50
    // rows); the rest arrive through the scroll-end slots.
    m_records = records;
    // Positions are written before the rows are made, because insertLibraryItem reads each
    // record's position.
    resetLibraryItemVecIndex();
    const int rows = qMin(m_policy.window, m_records.size());
    for (int i = 0; i < rows; ++i) {
        insertLibraryItem(m_records.at(i), false, false, false);
    }
    updateDownloadedCount();
}

// Each tab writes into its own member through m_policy.index, so a record shared by two tabs keeps
// a separate position in each. Only main-view rows are updated; search rows keep the search
// position set by searchText.
void DownloadedListWd::resetLibraryItemVecIndex()
{
    for (int i = 0; i < m_records.size(); ++i) {
        (*m_records.at(i)).*m_policy.index = i;
    }
    for (DownloadedOperateWd *row : rows(false)) {
        if (row->record()) {
            row->setIndex((*row->record()).*m_policy.index);
        }
    }
}

// Items whose widget is not a DownloadedOperateWd are skipped.
QList<DownloadedOperateWd *> DownloadedListWd::rows(bool search) const
{
    QList<DownloadedOperateWd *> result;
    const DownloadBaseListWidget *list = view(search);
    for (int i = 0; i < list->count(); ++i) {
        if (auto *row = qobject_cast<DownloadedOperateWd *>(list->itemWidget(list->item(i)))) {
            result << row;
        }
    }
    return result;
}

DownloadedOperateWd *DownloadedListWd::rowOf(int fileId, bool search) const
{
    for (DownloadedOperateWd *row : rows(search)) {
        if (row->fileId() == fileId) {
            return row;
        }
    }
    return nullptr;
}

// Returns the record just before the first row (up) or just after the last row (down) in the tab's
// list. Rows showing records 10 to 59 give 9 going up and 60 going down. Null comes back at either
// end, for a row without a widget, or when the row's record is no longer listed; an empty view
// returns the list's first record.
LibraryItemPtr DownloadedListWd::getFreeLibraryItem(bool up, bool search)
{
    // The list is copied before the local `list` below hides the member function of that name.
    const QList<LibraryItemPtr> copy = list(search);
    DownloadBaseListWidget *list = view(search);
    if (list->count() == 0) {
        return copy.isEmpty() ? LibraryItemPtr() : copy.first();
    }
    auto *row = qobject_cast<DownloadedOperateWd *>(list->itemWidget(list->item(up ? 0 : list->count() - 1)));
    if (!row) {
        return {};
    }
    // The record's own position in this tab finds it at once; a stale position falls back to a walk.
    int at = -1;
    if (const LibraryItemPtr record = row->record()) {
        const int known = (*record).*(search ? m_policy.searchIndex : m_policy.index);
        // A position is trusted only while it is in range and the record there has the row's file
        // id; after a prepend or removal that has not been renumbered yet, it fails this test.
        if (known >= 0 && known < copy.size() && copy.at(known)->fileId == row->fileId()) {
            at = known;
        }
    }
    if (at < 0) {
        for (int i = 0; i < copy.size(); ++i) {
            if (copy.at(i)->fileId == row->fileId()) {
                at = i;
                break;
            }
        }
    }
    if (at < 0) {
        return {};
    }
    if (up) {
        return at > 0 ? copy.at(at - 1) : LibraryItemPtr();
    }
    return at + 1 < copy.size() ? copy.at(at + 1) : LibraryItemPtr();
}

QString DownloadedListWd::qualityText(const LibraryItemPtr &record) const
{
    if (record->isVideo()) {
        // The quality is shown with "P" for video and "K" for music; other kinds get no text.
        return LibraryItem::qualityText(record->quality, QStringLiteral("P"));
    }
    if (record->isMusic()) {
        return LibraryItem::qualityText(record->quality, QStringLiteral("K"));
    }
    return QString();
}

bool DownloadedListWd::qualityShown(const LibraryItemPtr &record) const
{
    return record->quality > 0 && (record->isVideo() || record->isMusic());
}

int DownloadedListWd::rowFileType(const LibraryItemPtr &record) const
{
    return record->medialocation;
}

QString DownloadedListWd::snapshotOf(const LibraryItemPtr &record) const
{
    // An image record uses its own file as its picture.
    return record->medialocation == FILE_IMAGE ? record->path : record->snapshot;
}

void DownloadedListWd::insertLibraryItem(const LibraryItemPtr &record, bool search, bool atTop, bool scrollTo)
{
    DownloadBaseListWidget *list = view(search);
    QListWidgetItem *item = nullptr;
    DownloadedOperateWd *row = nullptr;
    // The window slides: a full view gives its row at the far end to the new record and moves it to the near end.
    // Scrolling through a large library does this once per step, and filling a row in costs a small part of making
    // and styling a new one.
    if (list->count() >= m_policy.window) {
        // Inserting at the top takes the bottom row, and inserting at the bottom takes the top
        // row. With a window of 50, appending moves row 0 to position 50, the end, and the rows
        // that follow shift up.
        const int far = atTop ? list->count() - 1 : 0;
        row = qobject_cast<DownloadedOperateWd *>(list->itemWidget(list->item(far)));
        // If the item has no row widget or the model refuses the move, that item is deleted and a
        // fresh row is made below instead.
        if (row && list->model()->moveRow(QModelIndex(), far, QModelIndex(), atTop ? 0 : list->count())) {
            item = row->listItem();
            // The reused row must not carry the former record's selection or current-item state
            // onto the new record.
            item->setSelected(false);
            if (list->currentItem() == item) {
                list->selectionModel()->clearCurrentIndex();
            }
            row->reuse(record->fileId);
        } else {
            row = nullptr;
            deleteListItem(far, search);
        }
    }
    const bool made = row == nullptr;
    if (made) {
        item = new QListWidgetItem;
        // Every row is 100 pixels high; the width follows the list.
        item->setSizeHint(QSize(0, 100));
        if (atTop) {
            list->insertItem(0, item);
        } else {
            list->addItem(item);
        }
        // The row sits on the list's viewport and keeps its item to find its place again when
        // reused.
        row = new DownloadedOperateWd(record->fileId, item, this, list->viewport());
    }
    // These setters run for made and reused rows alike, which is how a reused row takes on the new
    // record.
    row->setLibraryItemPtr(record);
    row->setIsNew(record->isNewFile());
    row->setDate(record->createtm);
    row->setSize(record->getFormatFileSize());
    row->setFormat(record->format);
    row->setFileType(rowFileType(record));
    row->setIndex(search ? (*record).*m_policy.searchIndex : (*record).*m_policy.index);
    row->showQuality(qualityShown(record));
    row->setQuality(qualityText(record));
    row->showCC(record->has_cc == 1);
    row->setDuration(record->duration);
    if (record->show_snapshot == 1) {
        row->setSnapshot(snapshotOf(record));
    }
    row->setFavicon(record->favicon);
    if (record->isMusic()) {
        row->setCCShowLrc();
    }
    row->setTitle(record->title);
    if (made) {
        // Signals are connected only when a row is made; a reused row keeps its connections, so
        // they are never doubled.
        list->setItemWidget(item, row);
        connectRow(row);
    } else {
        // A new row is laid out as it is shown; a moved one is on screen already and would keep its former record's
        // geometry (a title cut to the former one's width) until the event loop next runs.
        row->layout()->activate();
        for (QWidget *part : row->findChildren<QWidget *>()) {
            if (part->layout()) {
                part->layout()->activate();
            }
        }
    }
    // Any row shown means something matched, so the not-found label goes.
    showCouldNotFindText(false, QString());
    if (scrollTo) {
        list->scrollToItem(item, QAbstractItemView::EnsureVisible);
    }
}

void DownloadedListWd::connectRow(DownloadedOperateWd *row)
{
    connect(row, &DownloadedOperateWd::sPlayItem, this, &DownloadedListWd::onPlayItem);
    connect(row, &DownloadedOperateWd::sOpenFileLocation, this, &DownloadedListWd::onOpenFileLocation);
    connect(row, &DownloadedOperateWd::sCopyLink, this, &DownloadedListWd::onCopyLink);
    connect(row, &DownloadedOperateWd::sOpenLinkInBrowser, this, &DownloadedListWd::onOpenLinkInBrowser);
    connect(row, &DownloadedOperateWd::sRemoveItem, this, &DownloadedListWd::onOperateWdRemoveItem);
    connect(row, &DownloadedOperateWd::sClickedItem, this, &DownloadedListWd::onClickedItem);
    connect(row, &DownloadedOperateWd::sRightClickedItem, this, &DownloadedListWd::onRightClickedItem);
    if (m_policy.playQueue) {
        connect(row, &DownloadedOperateWd::sAddPlaylist, this, &DownloadedListWd::onAddPlaylist);
    }
}

// Row index in the given view; an index with no item does nothing.
void DownloadedListWd::deleteListItem(int row, bool search)
{
    DownloadBaseListWidget *list = view(search);
    QListWidgetItem *item = list->item(row);
    if (!item) {
        return;
    }
    QWidget *widget = list->itemWidget(item);
    // takeItem detaches the item from the list, and the item itself is deleted at once; only its
    // widget is deferred.
    delete list->takeItem(row);
    // The row may be the sender of the call that removes it: it goes once control is back in the event loop.
    if (widget) {
        widget->hide();
        widget->deleteLater();
    }
}

void DownloadedListWd::clearView(bool search)
{
    DownloadBaseListWidget *list = view(search);
    // Removing from the end keeps the remaining indexes unchanged during the loop.
    while (list->count() > 0) {
        deleteListItem(list->count() - 1, search);
    }
}

bool DownloadedListWd::removeRow(int fileId, bool search)
{
    DownloadBaseListWidget *list = view(search);
    // Walks backwards and removes only the first row found with that file id.
    for (int i = list->count() - 1; i >= 0; --i) {
        auto *row = qobject_cast<DownloadedOperateWd *>(list->itemWidget(list->item(i)));
        if (row && row->fileId() == fileId) {
            deleteListItem(i, search);
            return true;
        }
    }
    return false;
}

// Fills the place of a removed row in whichever view is showing: the record after the last row if
// there is one, else the one before the first.
void DownloadedListWd::addFreeItem()
{
    const bool search = m_stack->currentIndex() == 1;
    if (const LibraryItemPtr next = getFreeLibraryItem(false, search)) {
        insertLibraryItem(next, search, false, false);
    } else if (const LibraryItemPtr previous = getFreeLibraryItem(true, search)) {
        insertLibraryItem(previous, search, true, false);
    }
}

void DownloadedListWd::fillWindow(bool search)
{
    DownloadBaseListWidget *list = view(search);
    // Stops when the window is full or no record is left in either direction.
    while (list->count() < m_policy.window) {
        if (const LibraryItemPtr next = getFreeLibraryItem(false, search)) {
            insertLibraryItem(next, search, false, false);
        } else if (const LibraryItemPtr previous = getFreeLibraryItem(true, search)) {
            insertLibraryItem(previous, search, true, false);
        } else {
            break;
        }
    }
}

void DownloadedListWd::fillWindows()
{
    fillWindow(false);
    // The search view's rows are the last search's until the next one; only a search in progress is filled.
    if (m_searchMode) {
        fillWindow(true);
    }
}

void DownloadedListWd::onScrollBarMax()
{
    // The search view's signal pages through m_matches; the main view's through m_records.
    const bool search = sender() == m_searchView;
    if (const LibraryItemPtr next = getFreeLibraryItem(false, search)) {
        insertLibraryItem(next, search, false, true);
        // The count is re-emitted after each row a scroll brings in.
        updateDownloadedCount();
    }
}

void DownloadedListWd::onScrollBarMin()
{
    const bool search = sender() == m_searchView;
    if (const LibraryItemPtr previous = getFreeLibraryItem(true, search)) {
        insertLibraryItem(previous, search, true, true);
        updateDownloadedCount();
    }
}

// ---- The hub -------------------------------------------------------------------------------------------------

void DownloadedListWd::onArchivesLibraryItem(LibraryItemPtr record)
{
    // Records still downloading or not accepted by this tab are ignored.
    if (!record || record->isDownloading() || !accepts(record)) {
        return;
    }
    // Only the All tab passes the record to the hub's downloaded list and emits the
    // repeat-download state.
    if (m_policy.allTab) {
        DataManage::Instance()->insertDownloadedItem(record);
        emit DataManage::Instance()->sUpdateRepeatDownState();
    }
    // Newest first: the record takes position 0. With a window that is not full,
    // getFreeLibraryItem(true) finds the first row's stale position 0 now holds the new record,
    // walks, finds that row at 1 and returns position 0, the new record. A full view shows it only
    // once the user scrolls to the top.
    m_records.prepend(record);
    updateDownloadedCount();
    if (m_mainView->count() < m_policy.window) {
        if (const LibraryItemPtr first = getFreeLibraryItem(true, false)) {
            insertLibraryItem(first, false, true, false);
        }
    }
    // Renumbers after the insert, which set the new row's index from the stale value; this
    // corrects every main-view row.
    resetLibraryItemVecIndex();
}

void DownloadedListWd::removeLibraryItemInVec(int fileId)
{
    // Only the first record with that id is removed from each list.
    for (QList<LibraryItemPtr> *records : {&m_records, &m_matches}) {
        for (int i = 0; i < records->size(); ++i) {
            if (records->at(i)->fileId == fileId) {
                records->removeAt(i);
                break;
            }
        }
    }
}

void DownloadedListWd::onDbRemoveLibraryItem(LibraryItemPtr record)
{
    if (!record) {
        return;
    }
    if (m_policy.allTab) {
        DataManage::Instance()->removeDownloadedItem(record);
        emit DataManage::Instance()->sUpdateRepeatDownState();
    }
    removeLibraryItemInVec(record->fileId);
    // The row goes from both views, then positions are renumbered before the windows refill, since
    // the refill relies on them.
    removeRow(record->fileId, true);
    removeRow(record->fileId, false);
    resetLibraryItemVecIndex();
    fillWindows();
    // A search whose last match is gone shows the not-found label again.
    if (m_searchMode && m_searchView->count() == 0) {
        showCouldNotFindText(true, m_searchTextValue);
    }
    updateDownloadedCount();
}

void DownloadedListWd::onRemoveLibraryItems(QVector<int> fileIds)
{
    // One pass over the lists for the whole set: a Delete All of a large library must not walk them once per id.
    const QSet<int> ids(fileIds.cbegin(), fileIds.cend());
    for (QList<LibraryItemPtr> *records : {&m_records, &m_matches}) {
        records->erase(std::remove_if(records->begin(),
                           records->end(),
                           [&ids](const LibraryItemPtr &record) { return ids.contains(record->fileId); }),
            records->end());
    }
    // Rows are removed backwards in each view so the indexes still to be visited stay valid.
    for (bool search : {false, true}) {
        DownloadBaseListWidget *list = view(search);
        for (int i = list->count() - 1; i >= 0; --i) {
            auto *row = qobject_cast<DownloadedOperateWd *>(list->itemWidget(list->item(i)));
            if (row && ids.contains(row->fileId())) {
                deleteListItem(i, search);
            }
        }
    }
    if (m_policy.allTab) {
        // The hub's downloaded list is told per id, but the repeat-download state is emitted once
        // for the whole set.
        for (int fileId : qAsConst(fileIds)) {
            DataManage::Instance()->removeDownloadedItem(fileId);
        }
        emit DataManage::Instance()->sUpdateRepeatDownState();
    }
    resetLibraryItemVecIndex();
    fillWindows();
    if (m_searchMode && m_searchView->count() == 0) {
        showCouldNotFindText(true, m_searchTextValue);
    }
    updateDownloadedCount();
}

void DownloadedListWd::onChangeFileState(int fileId, FILE_STATE state)
{
    // The new state is not read: each row is told the file id and handles the change itself.
    Q_UNUSED(state)
    if (!m_policy.playChangesState) {
        return;
    }
    for (DownloadedOperateWd *row : rows(false)) {
        row->onStateChange(fileId);
    }
}

void DownloadedListWd::onNotNewFile(LibraryItem *item)
{
    // The All tab takes every record; another tab only those whose medialocation shares a bit with
    // its fileType.
    if (!item || (!m_policy.allTab && !((item->medialocation & m_policy.fileType) != 0))) {
        return;
    }
    for (DownloadedOperateWd *row : rows(false)) {
        if (row->fileId() == item->fileId) {
            row->setIsNew(false);
        }
    }
}

void DownloadedListWd::onPlayMusic(int fileId)
{
    // Selecting the playing song's row gives it the light selected background; a song outside the
    // window is not selected.
    for (int i = m_mainView->count() - 1; i >= 0; --i) {
        auto *row = qobject_cast<DownloadedOperateWd *>(m_mainView->itemWidget(m_mainView->item(i)));
        if (row && row->fileId() == fileId) {
            m_mainView->setCurrentRow(i);
            return;
        }
    }
}

void DownloadedListWd::onAlreadyInPlaylist(int fileId)
{
    Q_UNUSED(fileId)
    if (!isVisible()) {
        return;
    }
    // Not modal: this runs inside the row's "Add to Playlist", and the notice's own event loop would let the row
    // and its menu be removed under that call.
    AutoCloseMessageBox::show(tr("This song is already in your playlist."),
        QRect(mapToGlobal(QPoint(0, 0)), size()),
        this,
        0,
        0,
        false,
        false);
}

void DownloadedListWd::onUseLocation(int locationId, const QString &location)
{
    // Only the location path is kept; its id is ignored, and onLanguageChangedNotify passes -1.
    Q_UNUSED(locationId)
    m_location = location;
    // The tab's folder of the save location is made when missing.
    if (m_policy.folderType == FILE_MUSIC) {
        StoragePath::Instance()->locationMusicDir();
    } else if (m_policy.folderType == FILE_VIDEO || m_policy.folderType == FILE_IMAGE) {
        StoragePath::Instance()->locationVideoDir();
    }
}

// ---- The top bar and the search ------------------------------------------------------------------------------

void DownloadedListWd::onOpenfolderClicked()
{
    // Opens the folder of the tab's own kind under the save location.
    StoragePath::Instance()->openFileFolder(m_policy.folderType);
}

void DownloadedListWd::onEmptyallClicked()
{
    // An empty tab asks no question.
    if (m_records.isEmpty()) {
        return;
    }
    // Nothing is removed unless the user confirms.
    if (!DeleteMessageBox::show(tr("Do you really want to delete the list?"), this)) {
        return;
    }
    QVector<int> fileIds;
    fileIds.reserve(m_records.size());
    for (const LibraryItemPtr &record : qAsConst(m_records)) {
        fileIds << record->fileId;
    }
    // Only the rows are cleared here; m_records keeps its records until a removal signal from the
    // hub reaches onDbRemoveLibraryItem or onRemoveLibraryItems.
    clearView(false);
    DataManage::Instance()->removeLibraryItems(fileIds, false);
    updateDownloadedCount();
}

void DownloadedListWd::showClearSearchBtn(bool show)
{
    // During a search the clear button replaces the search button and Delete All is hidden.
    m_clearSearchBtn->setVisible(show);
    m_searchBtn->setVisible(!show);
    m_emptyAllHolder->setVisible(!show);
}

void DownloadedListWd::onSearchEditChanged(const QString &text)
{
    showCouldNotFindText(false, QString());
    // The text is kept so the not-found label can be rebuilt after a language change or a removal.
    m_searchTextValue = text;
    showClearSearchBtn(!text.isEmpty());
    searchText(text);
}

void DownloadedListWd::searchText(const QString &text)
{
    // Empty text returns to the main view; the search view keeps its rows until the next search.
    m_stack->setCurrentIndex(text.isEmpty() ? 0 : 1);
    m_searchMode = !text.isEmpty();
    if (m_searchMode) {
        // Each change of text searches again from scratch: a case-insensitive substring of the
        // title, so "ab" finds "Abba Gold" and "Crab". Each match is stamped with its position in
        // m_matches.
        clearView(true);
        m_matches.clear();
        for (const LibraryItemPtr &record : qAsConst(m_records)) {
            if (record->title.contains(text, Qt::CaseInsensitive)) {
                (*record).*m_policy.searchIndex = m_matches.size();
                m_matches << record;
            }
        }
        const int rows = qMin(m_policy.window, m_matches.size());
        for (int i = 0; i < rows; ++i) {
            insertLibraryItem(m_matches.at(i), true, false, false);
        }
        if (m_matches.isEmpty()) {
            showCouldNotFindText(true, text);
        }
    }
    updateDownloadedCount();
}

void DownloadedListWd::onClearSearchBtnClicked()
{
    // setText runs onSearchEditChanged through textChanged when the text was not already empty;
    // the calls below put the same state either way.
    m_searchTextValue.clear();
    m_searchEdit->setText(QString());
    showClearSearchBtn(false);
    searchText(QString());
}

void DownloadedListWd::showCouldNotFindText(bool show, const QString &text)
{
    // Made on first use and reused afterwards.
    if (!m_notFound) {
        m_notFound = new QLabel(this);
        m_notFound->setObjectName(QStringLiteral("notFoundLabel"));
        m_notFound->setTextFormat(Qt::RichText);
        m_notFound->hide();
    }
    m_notFound->setVisible(show);
    if (!show) {
        return;
    }
    // The typed text goes into markup: escaped, so it shows exactly as typed.
    m_notFound->setText(tr("We couldn't find a match for ")
        + QStringLiteral("<font style='color:%1;'>\"%2\"</font>").arg(kAccent, text.toHtmlEscaped()));
    // Sized to the new text before centring, so a longer term is still centred.
    m_notFound->adjustSize();
    centre(m_notFound);
    m_notFound->raise();
}

// ---- Row actions ---------------------------------------------------------------------------------------------

LibraryItemPtr DownloadedListWd::recordOf(int fileId) const
{
    // The tab's own records are searched first, then the current matches.
    for (const QList<LibraryItemPtr> *records : {&m_records, &m_matches}) {
        for (const LibraryItemPtr &record : *records) {
            if (record->fileId == fileId) {
                return record;
            }
        }
    }
    // Not in this tab: the hub's record, or the database row.
    return DataManage::Instance()->getLibraryItemPtr(fileId, false);
}

void DownloadedListWd::onPlayItem(int fileId)
{
    const LibraryItemPtr record = recordOf(fileId);
    if (!record) {
        return;
    }
    record->setNotNewFile();
    CefBridge::collectGaEvent(GA_PLAY_VIDEO, QString());
    // Tabs with playChangesState set also reset the file state when played.
    if (m_policy.playChangesState) {
        DataManage::Instance()->changeFileState(fileId, FILE_STATE_NORMAL);
    }
    // Music in a tab with a play queue goes to the playlist; the file on disk is not checked here.
    if (m_policy.playQueue && record->isMusic()) {
        Playlist::Instance()->playMusic(fileId, 1);
        return;
    }
    // A missing path or a folder opens nothing.
    if (!QFileInfo(record->path).isFile()) {
        return;
    }
    if (isMediaFile(record->path)) {
        open_file(record->path);
    } else {
        open_file_folder_and_select_file(record->path);
    }
}

void DownloadedListWd::onOpenFileLocation(int fileId)
{
    const LibraryItemPtr record = recordOf(fileId);
    if (!record) {
        return;
    }
    record->setNotNewFile();
    open_file_folder_and_select_file(record->path);
}

void DownloadedListWd::onCopyLink(int fileId)
{
    const LibraryItemPtr record = recordOf(fileId);
    if (!record) {
        return;
    }
    record->setNotNewFile();
    DataManage::Instance()->copySourceLink(fileId);
}

void DownloadedListWd::onOpenLinkInBrowser(int fileId)
{
    const LibraryItemPtr record = recordOf(fileId);
    if (!record) {
        return;
    }
    record->setNotNewFile();
    DataManage::Instance()->changeFileState(fileId, FILE_STATE_NORMAL);
    DataManage::Instance()->viewSourceLink(fileId);
}

void DownloadedListWd::onOperateWdRemoveItem(int fileId)
{
    // The hub removes the record; addFreeItem then fills the place it leaves in the window.
    DataManage::Instance()->removeLibrary(fileId);
    addFreeItem();
}

void DownloadedListWd::onClickedItem(int fileId)
{
    const LibraryItemPtr record = recordOf(fileId);
    if (!record) {
        return;
    }
    record->setNotNewFile();
    emit sNotNewFile(record.data());
}

void DownloadedListWd::onRightClickedItem(int fileId)
{
    if (const LibraryItemPtr record = recordOf(fileId)) {
        record->setNotNewFile();
    }
}

void DownloadedListWd::onAddPlaylist(int fileId)
{
    Q_UNUSED(fileId)
    const QPoint target = mapToGlobal(QPoint(width() - 51, height() + 29));
    if (m_policy.allTab) {
        BallWd::showAnimation(target, this);
        return;
    }
    // The Music tab's own ball: drawn inside the tab only.
    if (!m_ball) {
        // Created once for this tab and reused for each later add.
        m_ball = new BallWd(this);
    }
    m_ball->animation(target);
}

// ---- The vanished-file sweep ---------------------------------------------------------------------------------

void DownloadedListWd::setFileProbe(const FileProbe &probe)
{
    // Passing an empty function restores the default file_exists look-up.
    fileProbe() = probe ? probe : [](const QString &path) { return file_exists(path); };
}

void DownloadedListWd::CheckInvalidFiles()
{
    // One look at a time; a check asked for meanwhile runs after it, over the records as they are then.
    if (m_checking) {
        m_checkAgain = true;
        return;
    }
    QList<LibraryItemPtr> candidates;
    for (const LibraryItemPtr &record : qAsConst(m_records)) {
        const int kind = record->medialocation;
        // Only music, video, subtitle and image records are checked; others are never swept.
        if (kind == FILE_MUSIC || kind == FILE_VIDEO || kind == FILE_SUBTITLES || kind == FILE_IMAGE) {
            candidates << record;
        }
    }
    if (candidates.isEmpty()) {
        return;
    }
    m_checking = true;
    // One look-up per record: on the pool, since a large library on a slow or network disk takes seconds. The
    // worker gets copies of the paths; it hands the records back untouched.
    QVector<QPair<QString, QString>> paths;
    paths.reserve(candidates.size());
    for (const LibraryItemPtr &record : qAsConst(candidates)) {
        paths.append({record->path, locationFolderOf(record)});
    }
    const FileProbe probe = fileProbe();
    QPointer<DownloadedListWd> self(this);
    QThreadPool::globalInstance()->start([self, candidates, paths, probe] {
        QList<LibraryItemPtr> vanished;
        // The location result is kept per folder: 500 missing files in two folders cost at most
        // two folder look-ups.
        QHash<QString, bool> locations;
        for (int i = 0; i < paths.size(); ++i) {
            if (probe(paths.at(i).first)) {
                continue;
            }
            // A save location that is not there at all (an unplugged drive, an unmounted share) says nothing about
            // its files: they stay in the library until the location is back.
            const QString &location = paths.at(i).second;
            auto known = locations.find(location);
            if (known == locations.end()) {
                known = locations.insert(location, QFileInfo(location).isDir());
            }
            if (known.value()) {
                vanished << candidates.at(i);
            }
        }
        // Queued on the application object, so the result is handled on the GUI thread; the
        // QPointer drops it if the tab is gone by then.
        QMetaObject::invokeMethod(
            qApp,
            [self, vanished] {
                if (self) {
                    self->onVanishedFilesFound(vanished);
                }
            },
            Qt::QueuedConnection);
    });
}

bool DownloadedListWd::isSweeping() const
{
    // A sweep counts as running from the start of a check until the last queued record is handled.
    return m_checking || m_sweepTimer->isActive();
}

void DownloadedListWd::onVanishedFilesFound(const QList<LibraryItemPtr> &vanished)
{
    // The check is over; a record already queued from an earlier check is not queued twice.
    m_checking = false;
    QSet<int> queued;
    for (const LibraryItemPtr &record : qAsConst(m_sweep)) {
        queued.insert(record->fileId);
    }
    for (const LibraryItemPtr &record : vanished) {
        if (!queued.contains(record->fileId)) {
            queued.insert(record->fileId);
            m_sweep << record;
        }
    }
    // Starting an active timer again is avoided so the turn already scheduled is kept.
    if (!m_sweep.isEmpty() && !m_sweepTimer->isActive()) {
        m_sweepTimer->start();
    }
    // The follow-up check starts only now, over the records as they stand after this result.
    if (m_checkAgain) {
        m_checkAgain = false;
        CheckInvalidFiles();
    }
}

void DownloadedListWd::sweepNext()
{
    // One removal per turn of the event loop, so a long list of vanished files never holds up the window. The
    // removal deletes whatever stands at the record's path, so the file and its location are looked at once more
    // (a file put back, a drive unplugged since the check): two look-ups for a record that goes, none for the rest.
    while (!m_sweep.isEmpty()) {
        // Records that stay are taken off in the same turn, so only a removal ends the turn.
        const LibraryItemPtr record = m_sweep.takeFirst();
        // A record that left the tab since its check (removed already, by this sweep or a delete) is not removed
        // twice.
        if (!m_records.contains(record)) {
            continue;
        }
        // A file back in place, or a location gone since the check, keeps its record.
        if (record->fileExists() || !QFileInfo(locationFolderOf(record)).isDir()) {
            continue;
        }
        // One removal per turn; the next queued record waits for the timer's next firing.
        DataManage::Instance()->removeLibrary(record);
        break;
    }
    // The timer stops once the queue is empty, which ends isSweeping.
    if (m_sweep.isEmpty()) {
        m_sweepTimer->stop();
    }
}
