/*
 * Builds a captionless 192 by 283 popup of eight stacked text entries, each made by entry and
 * bound to one of the menu's signals. A click emits that signal and then closes the menu; a loss
 * of focus closes it too, unless a choice is already under way, and closeEvent emits sClose on
 * every close. The show functions hide entries and set the frame to a fixed height.
 */
#include "library/DownloadedMenu.h"

#include <QCloseEvent>
#include <QFocusEvent>
#include <QFrame>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

DownloadedMenu::DownloadedMenu(QWidget *parent)
    : BaseDialog(parent, true)
{
    setObjectName(QStringLiteral("DownloadedMenu"));
    // Each close frees the menu, so any pointer kept to it goes stale unless it is guarded.
    setAttribute(Qt::WA_DeleteOnClose);
    setCaptionHeight(0);
    showCaption(false);
    setBorderRadius(6);
    m_pMainFrame->setFixedSize(192, 283);
    auto *layout = new QVBoxLayout(m_pMainFrame);
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    m_playBtn = entry(QStringLiteral("downloadedMenuPlayBtn"), &DownloadedMenu::sPlay, false);
    m_addPlaylistBtn = entry(QStringLiteral("downloadedMenuAddPlaylistBtn"), &DownloadedMenu::sAddPlaylist, false);
    m_fileLocationBtn = entry(QStringLiteral("downloadedMenuFileLocationBtn"), &DownloadedMenu::sFileLocation, false);
    m_openLinkBtn = entry(QStringLiteral("downloadedMenuOpenLinkBtn"), &DownloadedMenu::sOpenLink, false);
    m_copyLinkBtn = entry(QStringLiteral("downloadedMenuCopyLinkBtn"), &DownloadedMenu::sCopyLink, false);
    m_id3Btn = entry(QStringLiteral("downloadedMenuID3Btn"), &DownloadedMenu::sOpenLinkID3, false);
    m_lrcBtn = entry(QStringLiteral("downloadedMenuCopyLrcBtn"), &DownloadedMenu::sOpenLinkLrc, false);
    // Only the last entry is drawn without a bottom divider.
    m_deleteBtn = entry(QStringLiteral("downloadedMenuDeleteBtn"), &DownloadedMenu::sDelete, true);
    for (QPushButton *button : {m_playBtn,
             m_addPlaylistBtn,
             m_fileLocationBtn,
             m_openLinkBtn,
             m_copyLinkBtn,
             m_id3Btn,
             m_lrcBtn,
             m_deleteBtn}) {
        layout->addWidget(button);
    }
    retranslate();
    // Sizes the dialog to the frame once the entries exist; the focus lets focusOutEvent close the
    // menu when the user clicks elsewhere.
    useFrameSize();
    setFocus(Qt::OtherFocusReason);
}

// Makes one flat entry whose object name also selects its style rule; signal points to one of the
// menu's parameterless signals and is emitted on click.
QPushButton *DownloadedMenu::entry(const QString &name, void (DownloadedMenu::*signal)(), bool last)
{
    auto *button = new QPushButton(m_pMainFrame);
    button->setObjectName(name);
    button->setMaximumHeight(47);
    button->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
    button->setCursor(Qt::PointingHandCursor);
    // With NoFocus a click on an entry does not take the focus from the menu, which would
    // otherwise run focusOutEvent.
    button->setFocusPolicy(Qt::NoFocus);
    button->setStyleSheet(
        QStringLiteral("QPushButton#%1 { border: none; text-align: left; padding-left: 23px; "
                       "padding-right: 12px; font-size: 14px; color: #9C9C9C; %2 } "
                       "QPushButton#%1:hover { background: #F7F7F7; }")
            .arg(name,
                last ? QStringLiteral("border-bottom: none;") : QStringLiteral("border-bottom: 1px solid #ededed;")));
    connect(button, &QPushButton::clicked, this, [this, signal] {
        // The choice first, then the menu closes; the closing does not count as a loss of focus. The menu belongs to
        // its row, and the choice can remove the row: then the menu has gone with it and there is nothing to close.
        const QPointer<DownloadedMenu> self(this);
        // Set before the emit, so a loss of focus during the chosen action does not close the menu
        // a second time from focusOutEvent.
        m_closed = true;
        emit(this->*signal)();
        if (self) {
            close();
        }
    });
    return button;
}

void DownloadedMenu::retranslate()
{
    m_playBtn->setText(tr("Play"));
    m_addPlaylistBtn->setText(tr("Add to Playlist"));
    m_fileLocationBtn->setText(tr("Open File Location"));
    m_openLinkBtn->setText(tr("Open Link in Browse"));
    m_copyLinkBtn->setText(tr("Copy Link"));
    m_id3Btn->setText(tr("Auto-Fix MP3 Tags↗"));
    m_lrcBtn->setText(tr("Find Song Lyrics↗"));
    m_deleteBtn->setText(tr("Delete"));
}

void DownloadedMenu::onLanguageChangedNotify()
{
    retranslate();
}

void DownloadedMenu::fixHeight(int height)
{
    // Fixes the frame height and then resizes the dialog to match.
    m_pMainFrame->setFixedHeight(height);
    useFrameSize();
}

void DownloadedMenu::showAddPlaylistBtn(bool show)
{
    m_addPlaylistBtn->setVisible(show);
    // Each show call sets an absolute height, so the last call made decides it; for example hiding
    // Play and then the two sibling entries ends at 260.
    fixHeight(246);
}

void DownloadedMenu::showPlayBtn(bool show)
{
    m_playBtn->setVisible(show);
    fixHeight(246);
}

void DownloadedMenu::showShareID3AndLrc(bool show)
{
    m_id3Btn->setVisible(show);
    m_lrcBtn->setVisible(show);
    // 280 with the two sibling entries, 260 without, whatever earlier calls set.
    fixHeight(show ? 280 : 260);
}

void DownloadedMenu::focusOutEvent(QFocusEvent *event)
{
    // The base handler runs first; after a choice the close is left to the entry's own handler.
    BaseDialog::focusOutEvent(event);
    if (!m_closed) {
        close();
    }
}

void DownloadedMenu::closeEvent(QCloseEvent *event)
{
    // Every way of closing reports once, so the row always takes its selection look back.
    emit sClose();
    // Emitted before the base close, while the menu is still whole.
    BaseDialog::closeEvent(event);
}
