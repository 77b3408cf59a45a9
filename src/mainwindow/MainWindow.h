#pragma once

// The main window: title, page area and every page, built once at start-up. Closing it runs the quit sequence,
// which ends the event loop through Config::killApp.

#include <QWidget>

class QTimer;

class MainWindow : public QWidget
{
    Q_OBJECT

public:
    explicit MainWindow(QWidget *parent = nullptr);
    ~MainWindow() override;

    // Records that the application was started at login and stays hidden until asked to show.
    void setAutoOpenApp(bool autoOpen);
    bool isAutoOpenApp() const { return m_autoOpenApp; }

    // Installed on the application object: sees every event of the GUI thread before its receiver.
    bool eventFilter(QObject *watched, QEvent *event) override;

    // Ends the program in order: the event loop is asked to quit and the engine's work stops.
    void quitApp();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    QTimer *m_timer;
    bool m_autoOpenApp = false;
    bool m_quitting = false;
};

// The main window once it is constructed; dialogs and tips take it as parent and placement reference.
extern MainWindow *g_mainWindow;
