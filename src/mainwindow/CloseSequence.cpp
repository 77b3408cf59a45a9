#include "mainwindow/CloseSequence.h"

#include "common/SystemTray.h"
#include "config/LinkTranslatorManage.h"
#include "data/Config.h"
#include "data/Database.h"
#include "dialogs/CloseTipDialog.h"
#include "dialogs/DialogRunner.h"
#include "dialogs/StdMessageBox.h"
#include "engine/DataManage.h"
#include "mainwindow/MainWindowLog.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QSystemTrayIcon>
#include <QThreadPool>
#include <QWidget>

CloseSequence::CloseSequence(QWidget *window, std::function<void()> releaseViews)
    : QObject(window)
    , m_window(window)
    , m_releaseViews(std::move(releaseViews))
    , m_endProgram([] { Config::Instance()->killApp(); })
{
}

QString CloseSequence::downloadingQuestion()
{
    return tr("<html><p>Download in progress.<br/>Are you sure you want to quit? Some files may fail to download or "
              "retrieve data.</p></html>");
}

void CloseSequence::exitFromTray()
{
    m_trayExit = true;
    m_window->close();
}

bool CloseSequence::showDownloadingTips(bool force)
{
    if (!force && m_downloadingTipsShown) {
        return true;
    }
    if (!DataManage::Instance()->isFilesDownloading()) {
        m_downloadingTipsShown = false;
        return true;
    }
    m_downloadingTipsShown = true;
    return StdMessageBox::show(downloadingQuestion(), tr("Yes"), tr("No"), m_window);
}

void CloseSequence::minimizeToTray(QCloseEvent *event)
{
    if (m_trayIcon && SystemTray::isAvailable()) {
        m_trayIcon->setVisible(true);
    }
    m_window->showMinimized();
    event->ignore();
}

void CloseSequence::handleClose(QCloseEvent *event)
{
    if (m_quitting) {
        event->accept();
        return;
    }
    DataManage *hub = DataManage::Instance();
    if (hub->isBatchDownload()) {
        if (StdMessageBox::show(downloadingQuestion(), QStringLiteral("Yes"), QStringLiteral("No"), m_window)) {
            hub->setBatchDownloadState(true);
            processClose(event);
        } else {
            event->ignore();
        }
        return;
    }

    Config *config = Config::Instance();
    // Without a tray on this desktop a close to it would leave no way back: the close quits, the setting stays.
    const bool trayHere = SystemTray::isAvailable();
    bool tray = trayHere && config->getSettingUseSystemTrayWhenClose();
    const bool tipHidden = config->getSettingHideCloseTipDialog();
    if (tipHidden) {
        if (m_trayExit || !tray) {
            processClose(event);
        } else {
            minimizeToTray(event);
        }
        return;
    }

    if (!showDownloadingTips(true)) {
        m_trayExit = false;
        event->ignore();
        return;
    }
    if (m_downloadingTipsShown) {
        processClose(event);
        return;
    }
    m_window->show();
    if (m_trayExit) {
        processClose(event);
        return;
    }
    CloseTipDialog tip(m_window);
    if (DialogRunner::exec(&tip) != QDialog::Accepted) {
        event->ignore();
        return;
    }
    tray = trayHere && tip.m_bTray;
    if (m_trayExit || !tray) {
        processClose(event);
    } else {
        minimizeToTray(event);
    }
}

void CloseSequence::processClose(QCloseEvent *event)
{
    // The event dies when handleClose returns: it is accepted here and never handed on.
    event->accept();
    quitApp();
}

void CloseSequence::quitApp()
{
    if (m_quitting) {
        return;
    }
    m_quitting = true;
    m_window->hide();
    QPointer<CloseSequence> self(this);
    QThreadPool::globalInstance()->start([self] {
        // The batch loop reads this flag at the top of every pass and leaves; nothing here waits for it.
        DataManage::Instance()->m_running = 0;
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [self] {
                if (self) {
                    self->runFinalSteps();
                }
            },
            Qt::QueuedConnection);
    });
}

void CloseSequence::runFinalSteps()
{
    LinkTranslatorManage::Instance()->release();
    m_releaseViews();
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
