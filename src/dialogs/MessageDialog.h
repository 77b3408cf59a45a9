#pragma once

// A general message box on the dialog shell: a centred, word-wrapped text (plain or rich), a close button and one
// of two button rows: page 0 "Cancel" and "Try again" (application modal), page 1 a single "OK". Escape, Return
// and Enter do nothing. information() builds one, runs it and says whether it was accepted.

#include "dialogs/BaseDialog.h"

#include <QUrl>

class QPushButton;
class QStackedWidget;
class StdLabel;

class MessageDialog : public BaseDialog
{
    Q_OBJECT

public:
    MessageDialog(const QString &text, QWidget *parent = nullptr, int page = 1, bool stayOnTop = false);

    // Runs a self-deleting dialog centred over the parent (on the screen without one); true when accepted.
    static bool information(const QString &text,
        const QString &tryText,
        QWidget *parent,
        int page,
        QString objectName,
        QString cancelText,
        bool stayOnTop);

    void setAllStyle();
    // The text becomes rich text whose link opens externally; clicks on the text then open the link.
    void setOpenExternalLink(const QUrl &link);

    StdLabel *messageLabel() const { return m_msgLabel; }
    QStackedWidget *buttonPages() const { return m_stackedWidget; }
    QPushButton *tryButton() const { return m_tryBtn; }
    QPushButton *cancelButton() const { return m_cancelBtn; }
    QPushButton *okButton() const { return m_okBtn; }
    QPushButton *closeButton() const { return m_closeBtn; }

private:
    void onTextClicked();

    QUrl m_externalLink;
    QPushButton *m_closeBtn;
    StdLabel *m_msgLabel;
    QStackedWidget *m_stackedWidget;
    QPushButton *m_cancelBtn;
    QPushButton *m_tryBtn;
    QPushButton *m_okBtn;
};
