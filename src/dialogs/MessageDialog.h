#pragma once

// A general message box on the dialog shell: a centred, word-wrapped text (plain or rich), a close button and one
// of two button rows: page 0 "Cancel" and "Try again" (application modal), page 1 a single "OK". Escape, Return
// and Enter do nothing. information() builds one, runs it and says whether it was accepted. The text is shown as
// given (rich text when it looks like it): callers escape any outside text, a path or a title, they put into it.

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

    // A page-1 dialog run modally; no result.
    static void information(const QString &text, QWidget *parent);
    // A page-1 dialog with its "OK" relabelled; true when accepted.
    static bool information(const QString &text, const QString &okText, QWidget *parent);
    // A self-deleting dialog whose text opens the link, shown without waiting.
    static MessageDialog *information(const QString &text, const QUrl &link, QWidget *parent, int page);

    void setAllStyle();
    // The text becomes rich text whose link opens externally; clicks on the text then open the link.
    void setOpenExternalLink(const QUrl &link);

    QPushButton *getTryBtn() const { return m_tryBtn; }
    // Switches the button page and replaces the text.
    void setCurrentPage(int page, const QString &text);
    void setCancelText(const QString &text);

    StdLabel *messageLabel() const { return m_msgLabel; }
    QStackedWidget *buttonPages() const { return m_stackedWidget; }
    QPushButton *cancelButton() const { return m_cancelBtn; }
    QPushButton *okButton() const { return m_okBtn; }
    QPushButton *closeButton() const { return m_closeBtn; }

private:
    void onTextClicked();
    void onLinkActivated(const QString &link);

    QUrl m_externalLink;
    bool m_linkConnected = false;
    bool m_linkFollowed = false; // a link of the text was just followed by the click now ending
    QPushButton *m_closeBtn;
    StdLabel *m_msgLabel;
    QStackedWidget *m_stackedWidget;
    QPushButton *m_cancelBtn;
    QPushButton *m_tryBtn;
    QPushButton *m_okBtn;
};
