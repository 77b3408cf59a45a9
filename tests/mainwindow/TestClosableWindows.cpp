// Every window the main window opens over itself can be closed with the mouse, by a button of its own: the
// window is frameless, or the desktop (no window manager) draws no frame around it.

#include "accountui/ActivateAccountWindow.h"
#include "accountui/ChangeDefaultPasswordWindow.h"
#include "accountui/ChangePasswordWindow.h"
#include "accountui/ForgetpwdWindow.h"
#include "accountui/LoginWindow.h"
#include "accountui/SignupWindow.h"
#include "app/AppObjects.h"
#include "config/InitSkin.h"
#include "data/SecretStore.h"
#include "dialogs/AboutDialog.h"
#include "dialogs/CloseTipDialog.h"
#include "dialogs/DeleteMessageBox.h"
#include "dialogs/DiskFullDialog.h"
#include "dialogs/StdMessageBox.h"
#include "engine/Brelvox.h"
#include "mainwindow/HowToDownload10.h"
#include "mainwindow/HowToDownloadForSites10.h"
#include "mainwindow/PasteUrlDialog.h"
#include "mainwindow/PlaylistBox.h"
#include "setting/SettingDialog.h"
#include "support/HttpTestServer.h"
#include "support/MemorySecretBackend.h"
#include "support/Screenshots.h"
#include "support/TestAppObjects.h"
#include "support/TestEnvironment.h"
#include "upgrade/Upgrade10Dlg.h"
#include "upgrade/UpgradeChecking.h"
#include "upgrade/UpgradeProgress10Dlg.h"

#include <QAbstractButton>
#include <QDialog>
#include <QDialogButtonBox>
#include <QPointer>
#include <QPushButton>
#include <QTest>

#include <functional>
#include <memory>

using WindowFactory = std::function<QWidget *(QWidget *mainWindow)>;
// Declaring the metatype lets a std::function be stored in a QTest data column and read back with
// QFETCH.
Q_DECLARE_METATYPE(WindowFactory)

class TestClosableWindows : public QObject
{
    Q_OBJECT

public:
    static void initMain() { TestSupport::initTestEnvironment(); }

private slots:
    void initTestCase();
    void cleanupTestCase();
    void closedByItsOwnButton_data();
    void closedByItsOwnButton();

private:
    std::unique_ptr<AppObjects> m_objects;
    // A plain shown widget serves as the parent of every window each row makes; deleting it also
    // deletes any window still left under it.
    std::unique_ptr<QWidget> m_mainWindow;
    // An update service that never answers, so the update check window stays open while it is closed by hand.
    TestSupport::HttpTestServer m_silentUpdates;
};

void TestClosableWindows::initTestCase()
{
    // Every request to this server gets a response that never replies, whatever its path.
    TestSupport::HttpResponse silent;
    silent.neverReply = true;
    m_silentUpdates.setFallback([silent](const TestSupport::HttpRequest &) { return silent; });
    QVERIFY(m_silentUpdates.start());
    // The origin is exported before makeAppObjects, so anything built later that reads it sends
    // update requests here.
    qputenv("KORVANE_WEBAPP_ORIGIN", m_silentUpdates.url().toString(QUrl::StripTrailingSlash).toUtf8());
    m_objects = TestSupport::makeAppObjects();
    QVERIFY(InitSkin());
    m_mainWindow = std::make_unique<QWidget>();
    m_mainWindow->resize(1024, 660);
    m_mainWindow->show();
    // The parent must be exposed first so that child windows open over a visible window.
    QVERIFY(QTest::qWaitForWindowExposed(m_mainWindow.get()));
}

void TestClosableWindows::cleanupTestCase()
{
    // The parent goes first, so any remaining child windows are deleted while the engine and app
    // objects still exist.
    m_mainWindow.reset();
    Brelvox::Instance()->TerminationAll();
    m_objects.reset();
}

void TestClosableWindows::closedByItsOwnButton_data()
{
    QTest::addColumn<WindowFactory>("make");
    // The object name of the button that closes it; a button box's Close button when empty.
    QTest::addColumn<QString>("button");

    // Adds one data row: its tag, the factory that builds the window under the given parent, and
    // the name of its close button.
    auto row = [](const char *name, const WindowFactory &make, const QString &button) {
        QTest::newRow(name) << make << button;
    };
    row(
        "login", [](QWidget *w) { return new LoginWindow(w); }, QStringLiteral("closeBtn"));
    row(
        "sign up", [](QWidget *w) { return new SignupWindow(w); }, QStringLiteral("closeBtn"));
    row(
        "forgotten password", [](QWidget *w) { return new ForgetpwdWindow(w); }, QStringLiteral("closeBtn"));
    row(
        "change password", [](QWidget *w) { return new ChangePasswordWindow(w); }, QStringLiteral("closeBtn"));
    row(
        "set password", [](QWidget *w) { return new ActivateAccountWindow(w); }, QStringLiteral("closeBtn"));
    row(
        "change default password",
        [](QWidget *w) { return new ChangeDefaultPasswordWindow(w); },
        QStringLiteral("closeBtn"));
    // The forced update notice is left out on purpose: it closes only by quitting the application
    // (tests/upgrade/TestUpgradeDialogs.cpp).
    row(
        "update available", [](QWidget *w) { return new Upgrade10Dlg(w); }, QStringLiteral("closeBtn"));
    row(
        "update download", [](QWidget *w) { return new UpgradeProgress10Dlg(w); }, QStringLiteral("closeBtn"));
    row(
        "update check", [](QWidget *w) { return new UpgradeChecking(0, w); }, QStringLiteral("closeBtn"));
    row(
        "settings", [](QWidget *w) { return new SettingDialog(w); }, QStringLiteral("closeBtn"));
    row(
        "about", [](QWidget *w) { return new AboutDialog(w); }, QStringLiteral("closeBtn"));
    row(
        "close tip", [](QWidget *w) { return new CloseTipDialog(w); }, QStringLiteral("closeBtn"));
    row(
        "question", [](QWidget *w) { return new StdMessageBox(w); }, QStringLiteral("closeBtn"));
    // The delete question has no close button of that name; it is closed with its cancel button.
    row(
        "delete question",
        [](QWidget *w) { return new DeleteMessageBox(QStringLiteral("Delete?"), w); },
        QStringLiteral("cancelBtn"));
    row(
        "low disk", [](QWidget *w) { return new DiskFullDialog(w); }, QStringLiteral("closeBtn"));
    row(
        "paste links", [](QWidget *w) { return new PasteUrlDialog(w); }, QStringLiteral("closeBtn"));
    row(
        "how to download", [](QWidget *w) { return new HowToDownload10(w); }, QStringLiteral("closeBtn"));
    row(
        "how to download from sites",
        [](QWidget *w) { return new HowToDownloadForSites10(w); },
        QStringLiteral("closeBtn"));
}

void TestClosableWindows::closedByItsOwnButton()
{
    QFETCH(WindowFactory, make);
    QFETCH(QString, button);

    // A QPointer becomes null once the window is deleted, which WA_DeleteOnClose makes happen
    // after the click.
    QPointer<QWidget> window = make(m_mainWindow.get());
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    QAbstractButton *close = nullptr;
    // With no name given, the Close button of the window's first QDialogButtonBox is used; if the
    // box has no such button, close stays null and the check below fails.
    if (button.isEmpty()) {
        auto *box = window->findChild<QDialogButtonBox *>();
        QVERIFY(box);
        close = box->button(QDialogButtonBox::Close);
    } else {
        close = window->findChild<QAbstractButton *>(button);
    }
    QVERIFY(close);
    // The button must be visible and enabled, or the mouse click would not close the window.
    QVERIFY(close->isVisible() && close->isEnabled());
    // Screenshot names come from the data tag with spaces replaced by dashes, e.g. "change
    // password" becomes "closable-change-password".
    TestSupport::saveScreenshot(window,
        QStringLiteral("closable-")
            + QString::fromLatin1(QTest::currentDataTag()).replace(QLatin1Char(' '), QLatin1Char('-')));
    QTest::mouseClick(close, Qt::LeftButton);
    // Either outcome passes: the window was deleted (the pointer is null) or it was only hidden.
    QTRY_VERIFY(!window || !window->isVisible());
    // Deletes a window that was hidden but not destroyed; when the pointer is already null,
    // deleting it does nothing.
    delete window.data();
}

QTEST_MAIN(TestClosableWindows)
#include "TestClosableWindows.moc"
