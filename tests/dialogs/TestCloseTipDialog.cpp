// The close reminder: the preselected choice, what OK and the close button store, and the analytics event.

#include "DialogTestUtil.h"
#include "common/SystemTray.h"
#include "config/InitSkin.h"
#include "data/Config.h"
#include "dialogs/CloseTipDialog.h"
#include "support/Screenshots.h"
#include "support/TestAppObjects.h"
#include "support/TestEnvironment.h"

#include <QCheckBox>
#include <QPushButton>
#include <QTest>

namespace
{
// Config key for the close choice: the rows store "1" for the tray and "0" for quit, and an empty
// value means nothing is stored yet.
const QString kTrayKey = QStringLiteral("settings_use_system_tray_when_close");
// Config key for the "never show" tick: the test expects "1" only after OK with the box ticked,
// and an empty value otherwise.
const QString kHideKey = QStringLiteral("settings_hide_close_tip_dialog");

// Looks a check box up by object name; callers use the result directly, so every name passed here
// must match the dialog's own object names.
QCheckBox *box(QDialog &dialog, const char *name)
{
    return dialog.findChild<QCheckBox *>(QLatin1String(name));
}

// Clicks the named push button as a user would, so the dialog's own click handling runs and sets
// its result.
void press(QDialog &dialog, const char *name)
{
    dialog.findChild<QPushButton *>(QLatin1String(name))->click();
}
} // namespace

// Qt Test case for CloseTipDialog: each data-driven slot runs once per row of its _data partner,
// and init() runs before every row.
class TestCloseTipDialog : public QObject
{
    Q_OBJECT

public:
    // QTEST_MAIN calls initMain before it creates the application object, so the environment
    // prepared here holds for the whole run.
    static void initMain() { TestSupport::initTestEnvironment(); }

private slots:
    void initTestCase();
    void init();
    void preselectsTheStoredChoice_data();
    void preselectsTheStoredChoice();
    void okStoresOnlyAChange_data();
    void okStoresOnlyAChange();
    void neverShowAgain_data();
    void neverShowAgain();
    void onlyTheButtonsEndIt();

private:
    // The application objects live for the whole run; they are made once in initTestCase and
    // shared by every row.
    std::unique_ptr<AppObjects> m_objects;
};

void TestCloseTipDialog::initTestCase()
{
    // The tray choices as on a desktop with a tray (this display has none).
    SystemTray::setAvailableForTests(true);
    m_objects = TestSupport::makeAppObjects();
    QVERIFY(InitSkin());
}

void TestCloseTipDialog::init()
{
    // Empties both keys before every row, so a value stored by the previous row can neither
    // preselect a choice nor leave the tip switched off.
    Config::Instance()->setConfigKeyValue(kTrayKey, QString());
    Config::Instance()->setConfigKeyValue(kHideKey, QString());
}

void TestCloseTipDialog::preselectsTheStoredChoice_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<bool>("tray");
    // With nothing stored, the quit box is expected to be preselected, just as with "0".
    QTest::newRow("nothing stored") << QString() << false;
    QTest::newRow("tray") << QStringLiteral("1") << true;
    QTest::newRow("quit") << QStringLiteral("0") << false;
}

void TestCloseTipDialog::preselectsTheStoredChoice()
{
    QFETCH(QString, stored);
    QFETCH(bool, tray);
    Config::Instance()->setConfigKeyValue(kTrayKey, stored);
    CloseTipDialog dialog;
    // m_bTray is read directly, so the dialog's own field must agree with the box it shows ticked.
    QCOMPARE(dialog.m_bTray, tray);
    QCOMPARE(box(dialog, "trayCheckBtn")->isChecked(), tray);
    QCOMPARE(box(dialog, "exitCheckBtn")->isChecked(), !tray);
    QVERIFY(!box(dialog, "neverShowThisBtn")->isChecked());
    QCOMPARE(dialog.size(), QSize(592, 237));
    // Only the tray row saves a screenshot, which gives one image per run.
    if (tray) {
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        TestSupport::saveScreenshot(&dialog, QStringLiteral("dialogs-closetipdialog"));
    }
}

void TestCloseTipDialog::okStoresOnlyAChange_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("choose");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<int>("events");
    // Columns: stored value, box to click (empty for none), value expected after OK, analytics
    // events expected. In this first row quit is shown, OK is pressed and the key stays empty,
    // because OK writes only when the choice changes.
    QTest::newRow("unchanged writes nothing") << QString() << QString() << QString() << 0;
    QTest::newRow("to tray") << QStringLiteral("0") << QStringLiteral("trayCheckBtn") << QStringLiteral("1") << 1;
    // Moving to quit stores "0", yet the expected event count is 0: only the move to the tray
    // sends an event.
    QTest::newRow("to quit") << QStringLiteral("1") << QStringLiteral("exitCheckBtn") << QStringLiteral("0") << 0;
    // Clicking the tray box when it is already ticked leaves it ticked, and "1" stays stored with
    // no event.
    QTest::newRow("checked box clicked again")
        << QStringLiteral("1") << QStringLiteral("trayCheckBtn") << QStringLiteral("1") << 0;
}

void TestCloseTipDialog::okStoresOnlyAChange()
{
    QFETCH(QString, stored);
    QFETCH(QString, choose);
    QFETCH(QString, expected);
    QFETCH(int, events);
    Config::Instance()->setConfigKeyValue(kTrayKey, stored);
    // Set up before the dialog exists, so any event sent by OK is caught.
    DialogTest::AnalyticsEvents analytics;
    CloseTipDialog dialog;
    dialog.show();
    if (!choose.isEmpty()) {
        box(dialog, qPrintable(choose))->click();
    }
    // Whatever was clicked, exactly one of the two choice boxes must end up ticked.
    QVERIFY(box(dialog, "trayCheckBtn")->isChecked() != box(dialog, "exitCheckBtn")->isChecked());
    press(dialog, "okBtn");
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QCOMPARE(Config::Instance()->getConfigValue(kTrayKey), expected);
    QCOMPARE(dialog.m_bTray, box(dialog, "trayCheckBtn")->isChecked());
    QCOMPARE(analytics.events().size(), events);
    // The event text is checked only by substring, for the action name and "User".
    if (events > 0) {
        QVERIFY(analytics.events().first().contains(QStringLiteral("set_notification_minisize application")));
        QVERIFY(analytics.events().first().contains(QStringLiteral("User")));
    }
}

void TestCloseTipDialog::neverShowAgain_data()
{
    QTest::addColumn<int>("ticks");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("expected");
    // ticks is the number of clicks on the box: 1 leaves it ticked, and 2 ticks it and then
    // unticks it.
    QTest::newRow("ticked, OK") << 1 << QStringLiteral("okBtn") << QStringLiteral("1");
    // Closing with the box ticked is expected to leave the hide key empty.
    QTest::newRow("ticked, closed") << 1 << QStringLiteral("closeBtn") << QString();
    QTest::newRow("ticked and unticked, OK") << 2 << QStringLiteral("okBtn") << QString();
}

void TestCloseTipDialog::neverShowAgain()
{
    QFETCH(int, ticks);
    QFETCH(QString, button);
    QFETCH(QString, expected);
    CloseTipDialog dialog;
    dialog.show();
    for (int i = 0; i < ticks; ++i) {
        box(dialog, "neverShowThisBtn")->click();
    }
    if (button == QLatin1String("closeBtn")) {
        // Before closing, the choice is also moved to the tray, so the check below shows that the
        // close button drops that change too.
        box(dialog, "trayCheckBtn")->click();
    }
    press(dialog, qPrintable(button));
    QCOMPARE(Config::Instance()->getConfigValue(kHideKey), expected);
    if (button == QLatin1String("closeBtn")) {
        QCOMPARE(dialog.result(), int(QDialog::Rejected));
        // The close button stores nothing, whatever the boxes show.
        QCOMPARE(Config::Instance()->getConfigValue(kTrayKey), QString());
    }
}

void TestCloseTipDialog::onlyTheButtonsEndIt()
{
    CloseTipDialog dialog;
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    // Escape, Return and Enter are all sent; the dialog must still be visible afterwards, so only
    // its buttons end it.
    for (Qt::Key key : {Qt::Key_Escape, Qt::Key_Return, Qt::Key_Enter}) {
        QTest::keyClick(&dialog, key);
    }
    QVERIFY(dialog.isVisible());
    // The close button's place in the corner is pinned at (15, 15).
    QCOMPARE(dialog.findChild<QPushButton *>(QStringLiteral("closeBtn"))->pos(), QPoint(15, 15));
}

QTEST_MAIN(TestCloseTipDialog)
#include "TestCloseTipDialog.moc"
