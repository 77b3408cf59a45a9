// The close sequence: which questions a close asks in every configuration (batch running, close tip on or off,
// tray setting, tray "Exit", files downloading, the answers), whether the window stays, goes to the tray or quits,
// and that quitting writes the queued library rows before it ends the program.

#include "app/AppObjects.h"
#include "common/SystemTray.h"
#include "config/InitSkin.h"
#include "data/Config.h"
#include "data/Database.h"
#include "data/SecretStore.h"
#include "dialogs/CloseTipDialog.h"
#include "dialogs/DialogRunner.h"
#include "dialogs/StdMessageBox.h"
#include "engine/Brelvox.h"
#include "engine/DataManage.h"
#include "mainwindow/MainWindow.h"
#include "support/MemorySecretBackend.h"
#include "support/TestAppObjects.h"
#include "support/TestEnvironment.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTest>
#include <QThreadPool>

#include <memory>

// Drives MainWindow's close path through every case and checks the outcome, using the shared
// singletons Config, DataManage and Database as the test's inputs and outputs. Each row sets the
// tray, close-tip and batch settings and may register a parse item to count as downloading. It
// queues one DialogRunner handler per expected dialog, then closes the window and compares the
// dialog class names seen with the expected list. It then checks whether the window stayed, went
// to the tray or quit. setEndProgram swaps the real program end for a counter, so a quit can be
// seen without ending the test process. cleanup resets the singleton state each row changed, so
// rows stay independent.
class TestMainWindowClose : public QObject
{
    Q_OBJECT

public:
    // QTEST_MAIN calls initMain before it constructs the application object, so the environment is
    // ready before any Qt setup runs.
    static void initMain() { TestSupport::initTestEnvironment(); }

private slots:
    void initTestCase();
    void cleanupTestCase();
    void cleanup();
    void decisionTable_data();
    void decisionTable();
    void quittingWritesQueuedRowsOnce();
    void titleBarCloseButtonRunsTheSequence_data();
    void titleBarCloseButtonRunsTheSequence();

private:
    // Owns the application objects for the whole run and is released only in cleanupTestCase.
    std::unique_ptr<AppObjects> m_objects;
    // Cached singleton pointer; not owned, and shared across every row and test.
    DataManage *m_hub = nullptr;
};

void TestMainWindowClose::initTestCase()
{
    m_objects = TestSupport::makeAppObjects();
    QVERIFY(InitSkin());
    m_hub = DataManage::Instance();
}

void TestMainWindowClose::cleanupTestCase()
{
    // The engine is terminated while the app objects still exist; they are released only
    // afterwards.
    Brelvox::Instance()->TerminationAll();
    m_objects.reset();
}

void TestMainWindowClose::cleanup()
{
    // Clears any handler a row queued but never used, resets the batch flags and drops parse id
    // 4242. Without this, a downloading row would make isFilesDownloading true in the next row.
    DialogRunner::clearAnswers();
    m_hub->m_batchStarted = false;
    m_hub->m_batchStop = false;
    m_hub->removeParseItemInfo(4242);
}

void TestMainWindowClose::decisionTable_data()
{
    QTest::addColumn<bool>("batch");
    QTest::addColumn<bool>("tipHidden");
    QTest::addColumn<bool>("tray");
    QTest::addColumn<bool>("trayExit");
    QTest::addColumn<bool>("downloading");
    // One answer per question, in order: "yes", "no" (message boxes); "reject", "tray", "exit" (close tip), "ok"
    // (the close tip's OK as it stands).
    QTest::addColumn<QStringList>("answers");
    // Class names of the dialogs expected, in the order they open.
    QTest::addColumn<QStringList>("asked");
    // One of "stay", "tray" (window minimized) or "quit".
    QTest::addColumn<QString>("outcome");
    // Expected trayExitChosen() once the close has run.
    QTest::addColumn<bool>("trayExitAfter");
    // Whether the desktop has a tray.
    QTest::addColumn<bool>("trayHost");

    const QStringList none;
    // The batch question and the downloading question are both StdMessageBox, so a row cannot tell
    // them apart by class name.
    const QString batchQ = QStringLiteral("StdMessageBox");
    const QString tipQ = QStringLiteral("CloseTipDialog");

    QTest::newRow("batch running, no: stays and the batch goes on")
        << true << false << false << false << false << QStringList{"no"} << QStringList{batchQ} << "stay" << false
        << true;
    // One "yes" is the only question even though downloading is true and the tray is on: no close
    // tip and no second box follows.
    QTest::newRow("batch running, yes: quits and stops the batch")
        << true << false << true << false << true << QStringList{"yes"} << QStringList{batchQ} << "quit" << false
        << true;
    QTest::newRow("batch asked first with the tip off and tray on")
        << true << true << true << false << false << QStringList{"yes"} << QStringList{batchQ} << "quit" << false
        << true;
    QTest::newRow("tip off, tray on, downloading: to the tray without a question")
        << false << true << true << false << true << none << none << "tray" << false << true;
    // trayExit makes the close go through onTrayClose, which quits even though the tray setting
    // would otherwise send the window to the tray.
    QTest::newRow("tip off, tray on, tray Exit: quits without a question")
        << false << true << true << true << true << none << none << "quit" << true << true;
    QTest::newRow("tip off, tray off: quits")
        << false << true << false << false << false << none << none << "quit" << false << true;
    QTest::newRow("tip on, downloading, yes: quits without the close tip")
        << false << false << false << false << true << QStringList{"yes"} << QStringList{batchQ} << "quit" << false
        << true;
    // The tray Exit choice is true before the close but expected false afterwards: answering "no"
    // clears it.
    QTest::newRow("tip on, downloading, no: stays and forgets the tray Exit")
        << false << false << true << true << true << QStringList{"no"} << QStringList{batchQ} << "stay" << false
        << true;
    QTest::newRow("tip on, nothing running, tray Exit: quits without the close tip")
        << false << false << true << true << false << none << none << "quit" << true << true;
    QTest::newRow("close tip closed without OK: stays")
        << false << false << false << false << false << QStringList{"reject"} << QStringList{tipQ} << "stay" << false
        << true;
    QTest::newRow("close tip OK with the tray") << false << false << false << false << false << QStringList{"tray"}
                                                << QStringList{tipQ} << "tray" << false << true;
    QTest::newRow("close tip OK with close") << false << false << true << false << false << QStringList{"exit"}
                                             << QStringList{tipQ} << "quit" << false << true;
    // Without a tray nothing could bring the window back: a close that would go there quits, the setting stays.
    QTest::newRow("no tray: tip off, tray on: quits")
        << false << true << true << false << false << none << none << "quit" << false << false;
    // "ok" clicks the dialog's real button, so it stores whatever the dialog holds; with no tray
    // host the close still quits.
    QTest::newRow("no tray: close tip OK (tray stored): quits")
        << false << false << true << false << false << QStringList{"ok"} << QStringList{tipQ} << "quit" << false
        << false;
}

void TestMainWindowClose::decisionTable()
{
    QFETCH(bool, batch);
    QFETCH(bool, tipHidden);
    QFETCH(bool, tray);
    QFETCH(bool, trayExit);
    QFETCH(bool, downloading);
    QFETCH(QStringList, answers);
    QFETCH(QStringList, asked);
    QFETCH(QString, outcome);
    QFETCH(bool, trayExitAfter);
    QFETCH(bool, trayHost);

    // The guard clears the tray override even when a QVERIFY returns early.
    SystemTray::setAvailableForTests(trayHost);
    auto noTestTray = qScopeGuard([] { SystemTray::clearAvailableForTests(); });
    Config::Instance()->setSettingHideCloseTipDialog(tipHidden);
    Config::Instance()->setSettingUseSystemTrayWhenClose(tray);
    m_hub->m_batchStarted = batch;
    if (downloading) {
        const LibraryItemPtr item(new LibraryItem);
        item->resetParseCallbackId(4242);
        m_hub->saveParseItemInfo(4242, item);
    }
    QVERIFY(m_hub->isFilesDownloading() == downloading);

    auto window = std::make_unique<MainWindow>();
    int ended = 0;
    // Replaces the real program end so the test survives a quit; ended counts how often it would
    // have run.
    window->setEndProgram([&ended] { ++ended; });
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    // The spy is created after show, so it counts only this close's quit signal.
    QSignalSpy quit(window.get(), &MainWindow::sQuitStarted);

    QStringList seen;
    // Handlers are used in queue order, one per dialog that opens. pendingAnswers() being 0
    // afterwards shows that no expected dialog was skipped.
    for (const QString &answer : qAsConst(answers)) {
        DialogRunner::setNextAnswer([answer, &seen](QDialog *dialog) {
            seen << QString::fromLatin1(dialog->metaObject()->className());
            if (auto *tip = qobject_cast<CloseTipDialog *>(dialog)) {
                if (answer == QLatin1String("reject")) {
                    tip->reject();
                } else if (answer == QLatin1String("ok")) {
                    // Clicks the real OK button, leaving the dialog's own tray choice in place,
                    // unlike the branch below.
                    tip->findChild<QPushButton *>(QStringLiteral("okBtn"))->click();
                } else {
                    // Sets the tray choice directly and accepts, standing in for OK after picking
                    // tray or close.
                    tip->m_bTray = answer == QLatin1String("tray");
                    tip->accept();
                }
                return;
            }
            if (auto *box = qobject_cast<StdMessageBox *>(dialog)) {
                // A failing QVERIFY here returns only from the lambda; the failure is still
                // recorded for the row.
                QVERIFY(box->findChildren<QLabel *>().size() > 0);
            }
            // Any answer other than "yes" rejects the box.
            answer == QLatin1String("yes") ? dialog->accept() : dialog->reject();
        });
    }

    if (trayExit) {
        window->onTrayClose();
    } else {
        window->close();
    }
    QCOMPARE(seen, asked);
    QCOMPARE(DialogRunner::pendingAnswers(), 0);
    QCOMPARE(window->trayExitChosen(), trayExitAfter);

    if (outcome == QLatin1String("quit")) {
        // isQuitting and the hidden window are checked right away; the quit signal itself may
        // arrive later, within 5 s.
        QVERIFY(window->isQuitting());
        QVERIFY(!window->isVisible());
        QVERIFY(quit.wait(5000));
        QCOMPARE(ended, 1);
        // No engine work is left running once quitting has started.
        QCOMPARE(m_hub->m_running.load(), 0);
    } else {
        QVERIFY(!window->isQuitting());
        // "tray" means minimized; "stay" requires the window not to be minimized.
        QCOMPARE(window->isMinimized(), outcome == QLatin1String("tray"));
        QVERIFY(window->isVisible() || window->isMinimized());
    }
    if (batch) {
        // The batch is told to stop only when the close quits.
        QCOMPARE(bool(m_hub->m_batchStop), outcome == QLatin1String("quit"));
    }
    // No row changes the stored tray setting, including the no-tray rows that quit instead.
    QCOMPARE(Config::Instance()->getSettingUseSystemTrayWhenClose(), tray);
}

void TestMainWindowClose::quittingWritesQueuedRowsOnce()
{
    // With the tip hidden and the tray off, a close quits without any dialog, so no handlers are
    // queued.
    Config::Instance()->setSettingHideCloseTipDialog(true);
    Config::Instance()->setSettingUseSystemTrayWhenClose(false);
    auto window = std::make_unique<MainWindow>();
    int ended = 0;
    window->setEndProgram([&ended] { ++ended; });
    window->show();

    // A row still in the insert queue when the user quits is written before the program ends.
    const LibraryItemPtr item = m_hub->insertLibraryWithSnapshot(QString(),
        QString(),
        0,
        0,
        0,
        QStringLiteral("queued at quit"),
        0,
        QString(),
        QString(),
        QStringLiteral("https://media.example/page.html"),
        QStringLiteral("mp4"),
        QString(),
        FILE_DOWNLOADING_VIDEO,
        1,
        QString(),
        false,
        QString());
    QVERIFY(item);

    QSignalSpy quit(window.get(), &MainWindow::sQuitStarted);
    window->close();
    QVERIFY(quit.wait(5000));
    // After the quit signal the insert queue is empty and the row can be read back by its fileId.
    QCOMPARE(Database::Instance()->libraryQueueSize(), 0);
    QVERIFY(Database::Instance()->libraryGetByFileId(item->fileId));

    // A second close or a quit signal while quitting changes nothing.
    QVERIFY(window->close());
    window->quitApp();
    // Waits for pool work and pending events, so a second quit would show up in the counts below.
    QThreadPool::globalInstance()->waitForDone();
    QCoreApplication::processEvents();
    QCOMPARE(quit.count(), 1);
    QCOMPARE(ended, 1);
}

void TestMainWindowClose::titleBarCloseButtonRunsTheSequence_data()
{
    QTest::addColumn<bool>("downloading");
    QTest::addColumn<QStringList>("answers");
    QTest::addColumn<QStringList>("asked");
    QTest::addColumn<QString>("outcome");

    QTest::newRow("close tip closed without OK: stays")
        << false << QStringList{"reject"} << QStringList{"CloseTipDialog"} << "stay";
    QTest::newRow("close tip OK with the tray")
        << false << QStringList{"tray"} << QStringList{"CloseTipDialog"} << "tray";
    QTest::newRow("close tip OK with close") << false << QStringList{"exit"} << QStringList{"CloseTipDialog"} << "quit";
    QTest::newRow("downloading, no: stays") << true << QStringList{"no"} << QStringList{"StdMessageBox"} << "stay";
}

void TestMainWindowClose::titleBarCloseButtonRunsTheSequence()
{
    // The title bar's own close button (shown where the desktop draws none) is the platform's close: the same
    // questions, the tray or quitting.
    QFETCH(bool, downloading);
    QFETCH(QStringList, answers);
    QFETCH(QStringList, asked);
    QFETCH(QString, outcome);

    // Tray available, tray setting off and tip shown: the close tip appears unless the downloading
    // question comes first.
    SystemTray::setAvailableForTests(true);
    auto noTestTray = qScopeGuard([] { SystemTray::clearAvailableForTests(); });
    Config::Instance()->setSettingHideCloseTipDialog(false);
    Config::Instance()->setSettingUseSystemTrayWhenClose(false);
    if (downloading) {
        const LibraryItemPtr item(new LibraryItem);
        item->resetParseCallbackId(4242);
        m_hub->saveParseItemInfo(4242, item);
    }
    auto window = std::make_unique<MainWindow>();
    int ended = 0;
    window->setEndProgram([&ended] { ++ended; });
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    QSignalSpy quit(window.get(), &MainWindow::sQuitStarted);

    QStringList seen;
    for (const QString &answer : qAsConst(answers)) {
        DialogRunner::setNextAnswer([answer, &seen](QDialog *dialog) {
            seen << QString::fromLatin1(dialog->metaObject()->className());
            if (auto *tip = qobject_cast<CloseTipDialog *>(dialog)) {
                if (answer == QLatin1String("reject")) {
                    tip->reject();
                    return;
                }
                tip->m_bTray = answer == QLatin1String("tray");
                tip->accept();
                return;
            }
            // Any non-tip dialog is answered "no"; only the downloading row reaches this.
            dialog->reject();
        });
    }
    // The button is found by object name and must be visible before it is clicked.
    auto *close = window->findChild<QPushButton *>(QStringLiteral("title_closebtn"));
    QVERIFY(close && close->isVisible());
    QTest::mouseClick(close, Qt::LeftButton);
    QCOMPARE(seen, asked);
    if (outcome == QLatin1String("quit")) {
        QVERIFY(quit.wait(5000));
        QCOMPARE(ended, 1);
        QVERIFY(!window->isVisible());
    } else {
        QVERIFY(!window->isQuitting());
        QCOMPARE(window->isMinimized(), outcome == QLatin1String("tray"));
        // Staying or going to the tray never ends the program.
        QCOMPARE(ended, 0);
    }
}

QTEST_MAIN(TestMainWindowClose)
#include "TestMainWindowClose.moc"
