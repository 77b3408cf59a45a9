/*
 * Keeps the queue panel's list in step with the playlist model. It loads the category's rows from
 * the database when built and on a refresh, appends a row for each announced insert, drops rows by
 * file id on a removal, and passes the announced play state to every row. The last announced state
 * is kept so that rows created later start with it. The header count and the clear button follow
 * the number of rows after each change.
 */
#include "player/PlaylistWd.h"

#include "common/QssSettings.h"
#include "common/TextFormat.h"
#include "player/PlaylistItemWd.h"

#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>

PlaylistWd::PlaylistWd(QWidget *parent)
    : QWidget(parent)
    , m_list(nullptr)
    , m_title(nullptr)
    , m_count(nullptr)
    , m_closeBtn(nullptr)
    , m_clearBtn(nullptr)
{
    setObjectName(QStringLiteral("PlayerlistWd"));
    setWindowTitle(QStringLiteral("PlayerlistWd"));
    setFixedSize(480, 500);

    auto *body = new QFrame(this);
    body->setObjectName(QStringLiteral("playlist_frame"));
    body->setFrameShape(QFrame::NoFrame);
    body->setGeometry(0, 0, 480, 500);
    auto *head = new QFrame(body);
    head->setObjectName(QStringLiteral("playlist_headframe"));
    head->setFrameShape(QFrame::NoFrame);
    head->setGeometry(0, 0, 480, 45);
    m_title = new QLabel(head);
    m_title->setObjectName(QStringLiteral("playlist_label"));
    m_title->setGeometry(10, 10, 331, 21);
    m_closeBtn = new QPushButton(head);
    m_closeBtn->setObjectName(QStringLiteral("playlist_closebtn"));
    m_closeBtn->setGeometry(445, 12, 20, 20);
    m_count = new QLabel(body);
    m_count->setObjectName(QStringLiteral("playlist_musiclabel"));
    m_count->setGeometry(10, 53, 230, 20);
    m_clearBtn = new QPushButton(body);
    m_clearBtn->setObjectName(QStringLiteral("playlist_clearButton"));
    m_clearBtn->setGeometry(330, 48, 131, 28);
    m_clearBtn->setIcon(QIcon(QStringLiteral(":/image/playlist_empty.png")));
    m_clearBtn->setIconSize(QSize(22, 22));
    m_clearBtn->setStyleSheet(QStringLiteral(
        "QPushButton#playlist_clearButton { border: 0; background: transparent; font-size: 12px; color: #5C5C5C; }"
        "QPushButton#playlist_clearButton:hover { color: rgba(28, 141, 252, 1); }"
        "QPushButton#playlist_clearButton:disabled { color: #C6CBD1; }"));
    // Starts disabled; refrehHeadeLabels enables it once the list has rows.
    m_clearBtn->setEnabled(false);
    for (QPushButton *button : {m_closeBtn, m_clearBtn}) {
        button->setCursor(Qt::PointingHandCursor);
        button->setFocusPolicy(Qt::NoFocus);
    }
    m_list = new QListWidget(body);
    m_list->setObjectName(QStringLiteral("playlist_listwd"));
    m_list->setGeometry(1, 82, 478, 417);
    m_list->setFrameShape(QFrame::NoFrame);
    m_list->setFocusPolicy(Qt::NoFocus);
    m_list->setAlternatingRowColors(true);
    m_list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // No selection: the current track is shown by the row's colour, not by list selection.
    m_list->setSelectionMode(QAbstractItemView::NoSelection);
    m_list->setStyleSheet(QStringLiteral("QListWidget#playlist_listwd { background: #ffffff; "
                                         "alternate-background-color: #f8f9fb; border: 0; }"));
    qss_settings::setScrollBarQss(m_list->verticalScrollBar(),
        QStringLiteral("#fff"),
        QStringLiteral("rgb(217, 217, 217)"),
        QStringLiteral("rgb(217, 217, 217)"),
        QStringLiteral("rgb(217, 217, 217)"),
        20,
        0,
        10);
    onLanguageChangedNotify();

    connect(m_closeBtn, &QPushButton::clicked, this, &PlaylistWd::onHide);
    connect(m_clearBtn, &QPushButton::clicked, this, &PlaylistWd::onClearBtnClicked);
    Playlist *model = Playlist::Instance();
    connect(model, &Playlist::sMediaStateChanged, this, &PlaylistWd::onMediaStateChanged);
    connect(model, &Playlist::sAddMusic, this, &PlaylistWd::onAddMusic);
    connect(model, &Playlist::sRefreshMusics, this, &PlaylistWd::onRefreshMusics);
    connect(model, &Playlist::sRemoveMusic, this, &PlaylistWd::onRemoveMusic);
    // Category 1 is the play queue; its rows are loaded now, so the panel is filled before it is
    // first shown.
    refreshPlaylists(1);
}

void PlaylistWd::onLanguageChangedNotify()
{
    m_title->setText(tr("Play Queue"));
    m_closeBtn->setToolTip(format_tooltip_text(tr("Close")));
    m_clearBtn->setText(tr("Empty the List"));
    m_clearBtn->setToolTip(format_tooltip_text(tr("Empty the List")));
    refrehHeadeLabels();
}

void PlaylistWd::refreshPlaylists(int categoryId)
{
    const QVector<PlaylistItemPtr> items = Playlist::Instance()->getCategoryItems(categoryId);
    for (const PlaylistItemPtr &item : items) {
        // Rows are appended in the order getCategoryItems returns them.
        addNewMusic(item->categoryId, item->fileId, item->id, QString(), item->title, item->duration);
    }
    refrehHeadeLabels();
}

void PlaylistWd::refrehHeadeLabels()
{
    // Example: three rows give "3 songs in the playlist" and an enabled clear button; zero rows
    // disable the button.
    m_count->setText(tr("%1 songs in the playlist").arg(m_list->count()));
    m_clearBtn->setEnabled(m_list->count() > 0);
}

void PlaylistWd::addNewMusic(
    int categoryId, int fileId, int playlistId, const QString &unused, const QString &title, const QString &duration)
{
    Q_UNUSED(unused)
    auto *item = new QListWidgetItem(m_list);
    item->setSizeHint(QSize(0, 35));
    // Created without a parent; setItemWidget below places it in the list.
    auto *row = new PlaylistItemWd(playlistId, item, nullptr);
    row->setFileId(fileId);
    row->setTitle(title);
    row->setDuration(duration);
    row->setCategory(categoryId);
    m_list->setItemWidget(item, row);
    // Each row hears every state broadcast and decides for itself whether the file is its own.
    connect(this, &PlaylistWd::currentItemStateChanged, row, &PlaylistItemWd::onCurrentItemStateChanged);
    // Without this, a row added after the current track was announced would stay grey until the
    // next broadcast.
    if (fileId == m_stateFileId) {
        row->onCurrentItemStateChanged(m_stateFileId, m_statePlaying);
    }
    refrehHeadeLabels();
}

void PlaylistWd::refreshRowTxt()
{
    for (int i = 0; i < m_list->count(); ++i) {
        if (PlaylistItemWd *row = rowAt(i)) {
            row->refreshRowTxt(i + 1);
        }
    }
}

PlaylistItemWd *PlaylistWd::rowAt(int row) const
{
    QListWidgetItem *item = m_list->item(row);
    // qobject_cast yields null when the item has no widget or a widget of another kind.
    return item ? qobject_cast<PlaylistItemWd *>(m_list->itemWidget(item)) : nullptr;
}

void PlaylistWd::onAddMusic(int fileId, int playlistId)
{
    Q_UNUSED(fileId)
    const PlaylistItemPtr item = Playlist::Instance()->getPlaylistItem(playlistId);
    // A null item (no such row id) adds nothing.
    if (item) {
        addNewMusic(item->categoryId, item->fileId, item->id, QString(), item->title, item->duration);
        refrehHeadeLabels();
    }
}

void PlaylistWd::removeAllRows()
{
    // The list owns the row widgets and deletes them with their items.
    m_list->clear();
}

void PlaylistWd::onRefreshMusics(int categoryId)
{
    removeAllRows();
    refreshPlaylists(categoryId);
}

void PlaylistWd::onRemoveMusic(int fileId)
{
    // Walking from the end keeps the lower indexes valid while items are taken out; every row of
    // the file goes, not only the first.
    for (int i = m_list->count() - 1; i >= 0; --i) {
        PlaylistItemWd *row = rowAt(i);
        if (row && row->fileId() == fileId) {
            delete m_list->takeItem(i);
        }
    }
    // An empty queue hides the player bar through the model's own signal.
    if (m_list->count() == 0) {
        emit Playlist::Instance()->sShowPlayer(false);
    }
    refrehHeadeLabels();
}

void PlaylistWd::onMediaStateChanged(int fileId, Playlist::PlaylistState state)
{
    // Stored for rows added later, then broadcast to the rows now in the list.
    m_stateFileId = fileId;
    m_statePlaying = state == Playlist::Playing;
    emit currentItemStateChanged(fileId, m_statePlaying);
}

void PlaylistWd::onClearBtnClicked()
{
    // The rows are removed before the model call, because the panel does not react to the model's
    // clear announcement.
    removeAllRows();
    Playlist::Instance()->clearAllMusics(1);
    refrehHeadeLabels();
}

void PlaylistWd::onHide()
{
    // The queue button loses the focus, so that its next click shows the panel again. Clearing it moves the focus
    // nowhere, so hiding cannot hand it back to the button.
    if (QWidget *focused = QApplication::focusWidget()) {
        focused->clearFocus();
    }
    hide();
}
