#pragma once

// The question before a live-stream download is ended, laid as an input-blocking transparent layer over the main
// window, with a "Don't remind me again." choice that is stored only when the user confirms. GUI thread only.

#include <QDialog>

class QFrame;
class QLabel;
class QPushButton;
class StdWidget;

class StopDownloadMessageBox final : public QDialog
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(StopDownloadMessageBox)

public:
    explicit StopDownloadMessageBox(QWidget *parent);

    // Runs the question centred on the parent's window; true when the user confirmed.
    static bool show(QWidget *parent);

    bool dontRemind() const { return m_dontRemind; }

public slots:
    void onDontRemindMeAgain();
    void onAccept();

private:
    void showCheck();

    bool m_dontRemind = false;
    QFrame *m_frame;
    QLabel *m_check;
};
