#pragma once

// The main window's close sequence: a close either minimises the window to the tray or quits, asking first while a
// batch or other downloads run (on a desktop without a tray, a close that would go to the tray quits); quitting stops
// the batch loop, writes the queued library rows and ends the program (Config::killApp unless a test puts its own end
// there). The main window owns one and hands it its close events.
//
// GUI thread only.

#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>

class QCloseEvent;
class QSystemTrayIcon;
class QWidget;

class CloseSequence final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(CloseSequence)

public:
    // `window` is the main window, the parent: it is hidden, shown or minimised, and parents the questions.
    // `releaseViews` frees the views that must go while the engine still runs (the player's and the middle area's).
    CloseSequence(QWidget *window, std::function<void()> releaseViews);

    // The icon a close to the tray shows again; none until the window has made its tray.
    void setTrayIcon(QSystemTrayIcon *icon) { m_trayIcon = icon; }
    // The last step of quitting; see MainWindow::setEndProgram.
    void setEndProgram(const std::function<void()> &endProgram) { m_endProgram = endProgram; }

    // The window's close event: accepted when the program quits, ignored when the window stays.
    void handleClose(QCloseEvent *event);
    // The tray menu's Exit: a close that quits rather than going to the tray.
    void exitFromTray();
    // Ends the program in order without asking anything. Runs once.
    void quitApp();
    // False when the user declined quitting while files parse or download.
    bool showDownloadingTips(bool force);
    static QString downloadingQuestion();

    bool downloadingQuestionAsked() const { return m_downloadingTipsShown; }
    bool trayExitChosen() const { return m_trayExit; }
    bool isQuitting() const { return m_quitting; }

signals:
    // The final steps have run and the event loop was asked to quit.
    void sQuitStarted();

private:
    // Accepts the close and starts quitting; the event is not kept.
    void processClose(QCloseEvent *event);
    void runFinalSteps();
    // The window stays: minimise to the tray.
    void minimizeToTray(QCloseEvent *event);

    QWidget *m_window;
    QPointer<QSystemTrayIcon> m_trayIcon;
    std::function<void()> m_releaseViews;
    std::function<void()> m_endProgram;
    bool m_downloadingTipsShown = false;
    bool m_trayExit = false;
    bool m_quitting = false;
};
