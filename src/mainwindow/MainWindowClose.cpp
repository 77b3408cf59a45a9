// The close sequence of the main window: closing either minimises to the tray or quits, asking first while a
// batch or other downloads run; quitting stops the batch loop, writes the queued library rows and ends the
// program through Config::killApp.

#include "config/LinkTranslatorManage.h"
#include "data/Config.h"
#include "data/Database.h"
#include "dialogs/CloseTipDialog.h"
#include "dialogs/DialogRunner.h"
#include "dialogs/StdMessageBox.h"
#include "engine/DataManage.h"
#include "mainwindow/MainWindow.h"
#include "mainwindow/MainWindowLog.h"
#include "player/PlayerWidget.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QPointer>
#include <QThreadPool>

QString MainWindow::downloadingQuestion()
{
    return tr("<html><p>Download in progress.<br/>Are you sure you want to quit? Some files may fail to download or "
              "retrieve data.</p></html>");
}

void MainWindow::onTrayClose()
{
    m_bTrayExit = true;
    close();
}

bool MainWindow::showDownloadingTips(bool force)
{
    if (!force && m_bDownloadingTipsShown) {
        return true;
    }
    if (!DataManage::Instance()->isFilesDownloading()) {
        m_bDownloadingTipsShown = false;
        return true;
    }
    m_bDownloadingTipsShown = true;
    return StdMessageBox::show(downloadingQuestion(), tr("Yes"), tr("No"), this);
}

void MainWindow::minimizeToTray(QCloseEvent *event)
{
    if (m_trayIcon && QSystemTrayIcon::isSystemTrayAvailable()) {
        m_trayIcon->setVisible(true);
    }
    showMinimized();
    event->ignore();
}

void MainWindow::closeEvent(QCloseEvent *event)
{
    if (m_quitting) {
        event->accept();
        return;
    }
    DataManage *hub = DataManage::Instance();
    if (hub->isBatchDownload()) {
        if (StdMessageBox::show(downloadingQuestion(), QStringLiteral("Yes"), QStringLiteral("No"), this)) {
            hub->setBatchDownloadState(true);
            processClose(event);
        } else {
            event->ignore();
        }
        return;
    }

    Config *config = Config::Instance();
    bool tray = config->getSettingUseSystemTrayWhenClose();
    const bool tipHidden = config->getSettingHideCloseTipDialog();
    if (tipHidden) {
        if (m_bTrayExit || !tray) {
            processClose(event);
        } else {
            minimizeToTray(event);
        }
        return;
    }

    if (!showDownloadingTips(true)) {
        m_bTrayExit = false;
        event->ignore();
        return;
    }
    if (m_bDownloadingTipsShown) {
        processClose(event);
        return;
    }
    show();
    if (m_bTrayExit) {
        processClose(event);
        return;
    }
    CloseTipDialog tip(this);
    if (DialogRunner::exec(&tip) != QDialog::Accepted) {
        event->ignore();
        return;
    }
    tray = tip.m_bTray;
    if (m_bTrayExit || !tray) {
        processClose(event);
    } else {
        minimizeToTray(event);
    }
}

void MainWindow::processClose(QCloseEvent *event)
{
    // The event dies when closeEvent returns: it is accepted here and never handed on.
    event->accept();
    quitApp();
}

void MainWindow::quitApp()
{
    if (m_quitting) {
        return;
    }
    m_quitting = true;
    hide();
    QPointer<MainWindow> window(this);
    QThreadPool::globalInstance()->start([window] {
        // The batch loop reads this flag at the top of every pass and leaves; nothing here waits for it.
        DataManage::Instance()->m_running = 0;
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [window] {
                if (window) {
                    window->runFinalSteps();
                }
            },
            Qt::QueuedConnection);
    });
}

void MainWindow::runFinalSteps()
{
    LinkTranslatorManage::Instance()->release();
    m_playerWd->deleteLaters();
    midDeleteLaters();
    // Rows still in the insert queue are written now, while the database and the engine still run; the engine
    // ends in killApp and must not outlive a row it reported.
    if (Database *database = Database::Instance()) {
        if (!database->flushLibraryQueue()) {
            qCWarning(lcMainWindow) << "queued library rows could not all be written at quit";
        }
    }
    m_endProgram();
    emit sQuitStarted();
}
