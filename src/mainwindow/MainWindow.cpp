#include "mainwindow/MainWindow.h"

#include "config/AppInfo.h"
#include "data/Config.h"

#include <QCloseEvent>
#include <QTimer>

MainWindow *g_mainWindow = nullptr;

MainWindow::MainWindow(QWidget *parent)
    : QWidget(parent)
    , m_timer(new QTimer(this))
{
    g_mainWindow = this;
    setObjectName(QStringLiteral("MainWindow"));
    setWindowTitle(AppInfo::Instance()->appName());
    resize(1200, 760);
    m_timer->setInterval(500);
    m_timer->start();
}

MainWindow::~MainWindow()
{
    if (g_mainWindow == this) {
        g_mainWindow = nullptr;
    }
    m_timer->stop();
    Config::Instance()->setConfigKeyValue(QStringLiteral("cache/clear_web_cache_flag"), QStringLiteral("0"));
}

void MainWindow::setAutoOpenApp(bool autoOpen)
{
    m_autoOpenApp = autoOpen;
}

bool MainWindow::eventFilter(QObject *watched, QEvent *event)
{
    return QWidget::eventFilter(watched, event);
}

void MainWindow::quitApp()
{
    if (m_quitting) {
        return;
    }
    m_quitting = true;
    Config::Instance()->killApp();
}

void MainWindow::closeEvent(QCloseEvent *event)
{
    quitApp();
    event->accept();
}
