#pragma once

// The popup menu of a finished-download row: Play, Add to Playlist, Open File Location, Open Link in Browse, Copy
// Link, the two sibling-product pages and Delete. Made anew at every opening as a child of the row and deleted when
// it closes; any choice or a loss of focus closes it, and sClose then goes out once. GUI thread only.

#include "config/LanguageNotify.h"
#include "dialogs/BaseDialog.h"

class QPushButton;

class DownloadedMenu final : public BaseDialog, public LanguageNotify
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(DownloadedMenu)

public:
    explicit DownloadedMenu(QWidget *parent);

    // Each shows or hides its entries and fixes the window height for the entries left.
    void showAddPlaylistBtn(bool show);
    void showPlayBtn(bool show);
    void showShareID3AndLrc(bool show);

    void onLanguageChangedNotify() override;

signals:
    void sPlay();
    void sAddPlaylist();
    void sFileLocation();
    void sOpenLink();
    void sCopyLink();
    void sOpenLinkID3();
    void sOpenLinkLrc();
    void sDelete();
    void sClose();

protected:
    void focusOutEvent(QFocusEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void retranslate();
    void fixHeight(int height);
    QPushButton *entry(const QString &name, void (DownloadedMenu::*signal)(), bool last);

    QPushButton *m_playBtn;
    QPushButton *m_addPlaylistBtn;
    QPushButton *m_fileLocationBtn;
    QPushButton *m_openLinkBtn;
    QPushButton *m_copyLinkBtn;
    QPushButton *m_id3Btn;
    QPushButton *m_lrcBtn;
    QPushButton *m_deleteBtn;
    bool m_closed = false;
};
