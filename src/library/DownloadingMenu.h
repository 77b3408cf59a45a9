#pragma once

// The context menu of an active-download row: End Download (live streams only), open the source link, copy the
// source link. Made anew for each right-click as a child of the row, deleted when it closes; any choice or a loss
// of focus closes it. GUI thread only.

#include "config/LanguageNotify.h"
#include "dialogs/BaseDialog.h"

class QPushButton;

class DownloadingMenu final : public BaseDialog, public LanguageNotify
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(DownloadingMenu)

public:
    explicit DownloadingMenu(QWidget *parent);

    // Shows or hides End Download and sizes the menu for it; a long open-link text widens it.
    void showEndBtn(bool show);

    void onLanguageChangedNotify() override;

signals:
    void sCopyLink();
    void sOpenLink();
    void sClose();
    void sEndClicked();

public slots:
    void onCopyLinkClicked();
    void onOpenLinkClicked();
    void onEndBtnClick();

protected:
    void focusOutEvent(QFocusEvent *event) override;

private:
    void retranslate();

    QPushButton *m_endBtn;
    QPushButton *m_openLinkBtn;
    QPushButton *m_copyLinkBtn;
    // Closing by a choice also takes the focus away; sClose goes out once either way.
    bool m_closed = false;
};
