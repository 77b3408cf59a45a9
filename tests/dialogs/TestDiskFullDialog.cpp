// The disk-full warning and the guard that runs before every download: when it warns, what each answer means,
// and the "Don't show this again" box that stores at once.

#include "config/InitSkin.h"
#include "data/Config.h"
#include "dialogs/DialogRunner.h"
#include "dialogs/DiskFullDialog.h"
#include "support/Screenshots.h"
#include "support/TestAppObjects.h"
#include "support/TestEnvironment.h"

#include <QCheckBox>
#include <QPushButton>
#include <QTest>

// Qt Test case for DiskFullDialog and for its static allowDownload() guard, with free space and
// answers supplied through test hooks.
class TestDiskFullDialog : public QObject
{
    Q_OBJECT

public:
    static void initMain() { TestSupport::initTestEnvironment(); }

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void guard_data();
    void guard();
    void neverShowStoresAtOnce();
    void openFlagAndKeys();

private:
    std::unique_ptr<AppObjects> m_objects;
};

void TestDiskFullDialog::initTestCase()
{
    m_objects = TestSupport::makeAppObjects();
    QVERIFY(InitSkin());
}

void TestDiskFullDialog::init()
{
    // Switches the never-show setting off before each row, so warnings start enabled.
    Config::Instance()->setDiskFullNeverShow(false);
}

void TestDiskFullDialog::cleanup()
{
    DialogRunner::clearAnswers();
    // Resets both hooks after each test, so neither the queued answer nor the free-space stub
    // carries into the next test.
    DiskFullDialog::setFreeSpaceTest({});
}

void TestDiskFullDialog::guard_data()
{
    QTest::addColumn<bool>("space");
    QTest::addColumn<bool>("neverShow");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<bool>("warned");
    QTest::addColumn<bool>("goesOn");
    // Columns: free space reported, never-show setting, button to press, whether the dialog is
    // expected, and what allowDownload() should return. Only OK blocks the download; No and the
    // close button both let it go on.
    QTest::newRow("enough space") << true << false << QString() << false << true;
    QTest::newRow("full, OK changes the path") << false << false << QStringLiteral("okBtn") << true << false;
    QTest::newRow("full, No goes on") << false << false << QStringLiteral("noBtn") << true << true;
    QTest::newRow("full, closed goes on") << false << false << QStringLiteral("closeBtn") << true << true;
    QTest::newRow("full, warnings off") << false << true << QString() << false << true;
}

void TestDiskFullDialog::guard()
{
    QFETCH(bool, space);
    QFETCH(bool, neverShow);
    QFETCH(QString, answer);
    QFETCH(bool, warned);
    QFETCH(bool, goesOn);
    Config::Instance()->setDiskFullNeverShow(neverShow);
    QString testedFolder;
    // The stub stands in for the free-space check and records the folder it was asked about.
    DiskFullDialog::setFreeSpaceTest([&testedFolder, space](const QString &folder) {
        testedFolder = folder;
        return space;
    });
    bool asked = false;
    // Inside the callback, m_bOpened must be true while the dialog runs and false as soon as a
    // button ends it.
    DialogRunner::setNextAnswer([&asked, answer](QDialog *dialog) {
        asked = true;
        QVERIFY(DiskFullDialog::m_bOpened);
        dialog->findChild<QPushButton *>(answer)->click();
        QVERIFY(!DiskFullDialog::m_bOpened);
    });
    QCOMPARE(DiskFullDialog::allowDownload(), goesOn);
    QCOMPARE(asked, warned);
    // This holds in every row, including "warnings off", so the guard queries free space even when
    // warnings are disabled.
    QVERIFY(testedFolder.endsWith(QLatin1Char('/')));
    QVERIFY(!DiskFullDialog::m_bOpened);
}

void TestDiskFullDialog::neverShowStoresAtOnce()
{
    DiskFullDialog dialog;
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    TestSupport::saveScreenshot(&dialog, QStringLiteral("dialogs-diskfulldialog"));
    auto *never = dialog.findChild<QCheckBox *>(QStringLiteral("neverShowThisBtn"));
    QVERIFY(!never->isChecked());
    // Each click writes the config at once, without waiting for OK: "yes" when ticked, an empty
    // value when unticked.
    never->click();
    QCOMPARE(Config::Instance()->getConfigValue(QStringLiteral("disk_full_nevershow")), QStringLiteral("yes"));
    QVERIFY(Config::Instance()->getDiskFullNeverShow());
    never->click();
    QCOMPARE(Config::Instance()->getConfigValue(QStringLiteral("disk_full_nevershow")), QString());
    // The box is ticked again before No is pressed; the dialog is rejected, but the stored setting
    // stays on.
    never->click();
    dialog.findChild<QPushButton *>(QStringLiteral("noBtn"))->click();
    QCOMPARE(dialog.result(), int(QDialog::Rejected));
    QVERIFY(Config::Instance()->getDiskFullNeverShow());

    // Once switched off, a full disk warns no more.
    DiskFullDialog::setFreeSpaceTest([](const QString &) { return false; });
    QVERIFY(DiskFullDialog::allowDownload());
}

void TestDiskFullDialog::openFlagAndKeys()
{
    // m_bOpened is a static flag, true for as long as a DiskFullDialog object exists.
    QVERIFY(!DiskFullDialog::m_bOpened);
    {
        DiskFullDialog dialog;
        QVERIFY(DiskFullDialog::m_bOpened);
        QCOMPARE(dialog.size(), QSize(590, 260));
        // While a warning exists, another guard lets its action go on without a second warning.
        DiskFullDialog::setFreeSpaceTest([](const QString &) { return false; });
        // With a dialog already in existence, the guard returns true on a full disk without
        // queuing a second warning.
        QVERIFY(DiskFullDialog::allowDownload());
        dialog.show();
        // None of Escape, Return or Enter may close the warning.
        for (Qt::Key key : {Qt::Key_Escape, Qt::Key_Return, Qt::Key_Enter}) {
            QTest::keyClick(&dialog, key);
        }
        QVERIFY(dialog.isVisible());
    }
    // Once the dialog has left scope and been destroyed, the flag is false again.
    QVERIFY(!DiskFullDialog::m_bOpened);
}

QTEST_MAIN(TestDiskFullDialog)
#include "TestDiskFullDialog.moc"
