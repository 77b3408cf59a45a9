#pragma once

// A modal question on the dialog shell: an icon, a message, a confirm and a cancel button, and a close button at
// the top-left. Accepted means confirmed; cancel and close reject; Escape, Return and Enter do nothing. It stays on
// top of other windows and can be dragged by any point.

#include "dialogs/BaseDialog.h"

class QLabel;
class QPushButton;

class StdMessageBox : public BaseDialog
{
    Q_OBJECT

public:
    explicit StdMessageBox(QWidget *parent = nullptr);

    void setMsgText(const QString &text);
    void setDeleteBtnText(const QString &text);
    void setCancelBtnText(const QString &text);

    // Runs a box for the parent with the three texts; true when it was confirmed.
    static bool show(const QString &message, const QString &confirmText, const QString &cancelText, QWidget *parent);

private:
    QLabel *m_msgText;
    QPushButton *m_closeBtn;
    QPushButton *m_cancelBtn;
    QPushButton *m_deleteBtn;
};
