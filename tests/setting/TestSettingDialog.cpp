// The settings window: its navigation column, its pages, closing, and every setting's way through the window into
// the settings store and back after a restart. Also the notification and account pages.

#include "account/User.h"
#include "common/SystemTray.h"
#include "config/StoragePath.h"
#include "data/Config.h"
#include "dialogs/BaseDialog.h"
#include "dialogs/DialogRunner.h"
#include "engine/Brelvox.h"
#include "setting/DownloadSetting.h"
#include "setting/GeneralSetting.h"
#include "setting/NotificationSttting.h"
#include "setting/SettingAccountPage.h"
#include "setting/SettingDialog.h"
#include "support/QueuedEvents.h"
#include "support/Screenshots.h"
#include "support/TestAppObjects.h"
#include "support/TestEnvironment.h"
#include "web/WebCache.h"
#include "widgets/StdIconDropdown.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

// Builds SettingDialog and its pages with a user logged in or not, and checks the navigation
// column's layout, switching between pages and closing. Settings are changed through the widgets
// and read back from the store after the app objects are remade, which stands for a restart.
class TestSettingDialog : public QObject
{
    Q_OBJECT

public:
    // Runs before QTEST_MAIN builds the application object.
    static void initMain() { TestSupport::initTestEnvironment(); }

private slots:
    // There is no cleanup slot; init resets the login and the dialog answers before each test
    // instead.
    void initTestCase();
    void init();
    void cleanupTestCase();

    void columnWithALoggedInUser();
    void columnWithNobodyLoggedIn();
    void openedOnTheDownloadPage();
    void clickingTheCheckedButtonChangesNothing();
    void escapeAndReturnLeaveItOpen();
    void closingWritesOnlyWhatIsPending();
    void everyPageAsTheUserSeesIt();
    void clearCacheQuestionInsideTheWindow();
    void settingsSurviveARestart();
    void notificationSwitchesWriteAtOnce();
    void accountPageShowsTheAccount();

private:
    // Finds a button by object name anywhere below the widget, pages included. Returns null if
    // there is none.
    static QPushButton *button(QWidget *dialog, const char *name);
    // Writes the user's fields directly and emits sUserInfoUpdate, so widgets that listen refresh
    // as on a real login.
    static void logIn(const QString &email);
    static void logOut();

    std::unique_ptr<AppObjects> m_objects;
    // Holds the folder that settingsSurviveARestart picks as its save location.
    QTemporaryDir m_folders;
};

void TestSettingDialog::initTestCase()
{
    // The tray choices as on a desktop with a tray (this display has none).
    SystemTray::setAvailableForTests(true);
    m_objects = TestSupport::makeAppObjects();
    // The temporary folder has to exist before any test uses it.
    QVERIFY(m_folders.isValid());
}

void TestSettingDialog::init()
{
    // Each test starts logged out; tests that need an account log in themselves.
    logOut();
    DialogRunner::clearAnswers();
}

void TestSettingDialog::cleanupTestCase()
{
    // Logs out before the app objects are reset.
    logOut();
    Brelvox::Instance()->TerminationAll();
    m_objects.reset();
}

QPushButton *TestSettingDialog::button(QWidget *dialog, const char *name)
{
    return dialog->findChild<QPushButton *>(QLatin1String(name));
}

void TestSettingDialog::logIn(const QString &email)
{
    // Member type 1 together with sUserInfoUpdate(1) is what the tests use to stand for a
    // logged-in user.
    User::Instance()->m_memberType = 1;
    User::Instance()->m_email = email;
    emit User::Instance()->sUserInfoUpdate(1);
}

void TestSettingDialog::logOut()
{
    // Mirrors logIn with member type 0, an empty email and sUserInfoUpdate(0).
    User::Instance()->m_memberType = 0;
    User::Instance()->m_email.clear();
    emit User::Instance()->sUserInfoUpdate(0);
}

void TestSettingDialog::columnWithALoggedInUser()
{
    logIn(QStringLiteral("ann@example.test"));
    SettingDialog dialog;
    dialog.toGeneralPage();
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QVERIFY(button(&dialog, "settingsNavGeneralBtn")->isChecked());
    QCOMPARE(dialog.currentPage(), int(SettingDialog::GeneralPage));
    const char *names[] = {
        "settingsNavGeneralBtn", "settingsNavDownloadBtn", "settingsNavAccountBtn", "settingsNotificationBtn"};
    // The buttons sit 38 px apart from y 24, each 172 by 30: general 24, download 62, account 100,
    // notification 138.
    for (int i = 0; i < 4; ++i) {
        QPushButton *nav = button(&dialog, names[i]);
        QVERIFY(nav->isVisible());
        QCOMPARE(nav->geometry(), QRect(0, 24 + 38 * i, 172, 30));
    }
    QCOMPARE(dialog.findChild<QFrame *>(QStringLiteral("baseMainFrame"))->size(), QSize(660, 490));
}

// Without a login the account button is hidden and the buttons below it move up one slot:
// notification goes from 138 to 100.
void TestSettingDialog::columnWithNobodyLoggedIn()
{
    SettingDialog dialog;
    dialog.toGeneralPage();
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QVERIFY(!button(&dialog, "settingsNavAccountBtn")->isVisible());
    QCOMPARE(button(&dialog, "settingsNavDownloadBtn")->geometry().y(), 62);
    QCOMPARE(button(&dialog, "settingsNotificationBtn")->geometry().y(), 100);
}

void TestSettingDialog::openedOnTheDownloadPage()
{
    SettingDialog dialog;
    // Calling the slot directly turns the page and checks its button without showing the dialog.
    dialog.onNavDownloadClicked(true);
    QCOMPARE(dialog.currentPage(), int(SettingDialog::DownloadPage));
    QVERIFY(button(&dialog, "settingsNavDownloadBtn")->isChecked());

    // The navigation buttons are exclusive, so clicking notification unchecks download.
    button(&dialog, "settingsNotificationBtn")->click();
    QCOMPARE(dialog.currentPage(), int(SettingDialog::NotificationPage));
    QVERIFY(!button(&dialog, "settingsNavDownloadBtn")->isChecked());
}

void TestSettingDialog::clickingTheCheckedButtonChangesNothing()
{
    SettingDialog dialog;
    dialog.toGeneralPage();
    QSignalSpy toggled(button(&dialog, "settingsNavGeneralBtn"), &QPushButton::toggled);
    // Clicking the button that is already checked leaves it checked, emits no toggled and keeps
    // the page.
    button(&dialog, "settingsNavGeneralBtn")->click();
    QVERIFY(button(&dialog, "settingsNavGeneralBtn")->isChecked());
    QCOMPARE(dialog.currentPage(), int(SettingDialog::GeneralPage));
    QCOMPARE(toggled.count(), 0);
}

void TestSettingDialog::escapeAndReturnLeaveItOpen()
{
    SettingDialog dialog;
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QSignalSpy finished(&dialog, &QDialog::finished);
    // Escape, which closes a plain QDialog, and Return both leave this window open without
    // finishing.
    QTest::keyClick(&dialog, Qt::Key_Escape);
    QTest::keyClick(&dialog, Qt::Key_Return);
    QVERIFY(dialog.isVisible());
    QCOMPARE(finished.count(), 0);
    // Only closeBtn closes it, and finished is emitted once.
    button(&dialog, "closeBtn")->click();
    QVERIFY(!dialog.isVisible());
    QCOMPARE(finished.count(), 1);
}

void TestSettingDialog::closingWritesOnlyWhatIsPending()
{
    SettingDialog dialog;
    dialog.show();
    StdIconDropdown *format = dialog.findChild<StdIconDropdown *>(QStringLiteral("settingFormat"));
    // The quality list fills after the dialog is shown, so the test waits for it.
    QTRY_VERIFY(dialog.findChild<StdIconDropdown *>(QStringLiteral("settingQuality"))->count() > 0);
    // The spies are attached after the lists fill, so only writes caused by this test are counted.
    QSignalSpy formatWritten(Config::Instance(), &Config::sSettingDownloadFormatChanged);
    QSignalSpy qualityWritten(Config::Instance(), &Config::sSettingDownloadQualityChanged);
    QSignalSpy locationChanged(StoragePath::Instance(), &StoragePath::sGlobalLocationChange);
    format->setCurrentIndex(format->findText(QStringLiteral("MP4")));
    // The format is written as soon as it changes.
    QCOMPARE(formatWritten.count(), 1);
    button(&dialog, "closeBtn")->click();
    // Closing doesn't write the format again; the quality is written once over the change and the
    // close together.
    QCOMPARE(formatWritten.count(), 1);
    QCOMPARE(qualityWritten.count(), 1);
    QCOMPARE(locationChanged.count(), 0);
    QVERIFY(!dialog.downloadPage()->isNeedSave());
    QVERIFY(!dialog.generalPage()->isNeedSave());
    // Empties both keys so later tests read the defaults again.
    Config::Instance()->setConfigKeyValue(QStringLiteral("settings_download_format"), QString());
    Config::Instance()->setConfigKeyValue(QStringLiteral("settings_download_quality"), QString());
}

void TestSettingDialog::everyPageAsTheUserSeesIt()
{
    // A login makes the account button visible, so all four pages can be reached.
    logIn(QStringLiteral("ann@example.test"));
    SettingDialog dialog;
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QTRY_VERIFY(dialog.findChild<StdIconDropdown *>(QStringLiteral("settingQuality"))->count() > 0);
    const QList<QPair<const char *, QString>> pages = {{"settingsNavGeneralBtn", QStringLiteral("general")},
        {"settingsNavDownloadBtn", QStringLiteral("download")},
        {"settingsNavAccountBtn", QStringLiteral("account")},
        {"settingsNotificationBtn", QStringLiteral("notification")}};
    for (const auto &page : pages) {
        button(&dialog, page.first)->click();
        // A non-empty result from saveScreenshot is taken as proof that the picture was saved.
        QVERIFY(!TestSupport::saveScreenshot(&dialog, QStringLiteral("settings-dialog-") + page.second).isEmpty());
    }
}

void TestSettingDialog::clearCacheQuestionInsideTheWindow()
{
    // The question of "clear now>" stands inside the settings window, its text inside its own frame; after Clear
    // the line shows the size that is left.
    QVERIFY(QDir().mkpath(WebCache::cacheFolder()));
    QFile cached(WebCache::cacheFolder() + QStringLiteral("/data_1"));
    QVERIFY(cached.open(QIODevice::WriteOnly));
    // 870000 bytes divided by 1048576 is about 0.8297, shown as "0.83 MB".
    QVERIFY(cached.write(QByteArray(870000, 'x')) == 870000);
    cached.close();
    SettingDialog dialog;
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    auto *line = dialog.findChild<QLabel *>(QStringLiteral("claear_label"));
    QTRY_VERIFY(line->text().contains(QStringLiteral("0.83 MB of cache")));
    // The window's frame is taken before the question opens, so the question is compared against
    // it.
    const QRect window = dialog.frameGeometry();
    QString problem = QStringLiteral("not asked");
    DialogRunner::setNextAnswer([&](QDialog *shown) {
        auto *box = qobject_cast<BaseDialog *>(shown);
        QVERIFY(box);
        TestSupport::saveScreenshot(&dialog, {box}, QStringLiteral("settings-dialog-clear-cache-question"));
        auto *text = box->findChild<QLabel *>(QStringLiteral("msgText"));
        const QRect frame = box->frameGeometry();
        // The label's area in global coordinates, comparable with the question's frame.
        const QRect textArea(text->mapToGlobal(QPoint(0, 0)), text->size());
        // The height the label needs for its wrapped text at its present width.
        const int needed = text->heightForWidth(text->width());
        // Starts as "not asked", so if this answer never runs, the check after the click fails.
        problem.clear();
        // Only the first problem found is reported: frame outside the window, then text within 16
        // px of the frame's right edge, then text cut off.
        if (!window.contains(frame)) {
            problem = QStringLiteral("the question %1,%2 %3x%4 hangs out of the window %5,%6 %7x%8")
                          .arg(frame.x())
                          .arg(frame.y())
                          .arg(frame.width())
                          .arg(frame.height())
                          .arg(window.x())
                          .arg(window.y())
                          .arg(window.width())
                          .arg(window.height());
        } else if (textArea.right() > frame.right() - 16) {
            problem = QStringLiteral("the text runs to the edge");
        } else if (needed > text->height()) {
            problem = QStringLiteral("the text needs %1 px, has %2").arg(needed).arg(text->height());
        }
        box->findChild<QPushButton *>(QStringLiteral("deleteMsgBox_deleteBtn"))->click();
    });
    // The second answer closes the notice that comes after the clearing.
    DialogRunner::setNextAnswer([](QDialog *notice) { notice->accept(); });
    QTest::mouseClick(line, Qt::LeftButton);
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
    // The notice comes once the folder has stopped shrinking.
    QTRY_COMPARE_WITH_TIMEOUT(DialogRunner::pendingAnswers(), 0, 30000);
    // The single top-level file was dropped and nothing else was in the folder, so 0.00 is left.
    QVERIFY2(line->text().contains(QStringLiteral("0.00 MB of cache")), qPrintable(line->text()));
    QDir(WebCache::cacheFolder()).removeRecursively();
}

void TestSettingDialog::settingsSurviveARestart()
{
    const QString folder = m_folders.path() + QStringLiteral("/Saved");
    QVERIFY(QDir().mkpath(folder));
    // From here on the change-location button picks this folder, for the rest of the run.
    GeneralSetting::setFolderChooser([folder](QWidget *, const QString &, const QString &) { return folder; });
    {
        // The dialog is closed and destroyed before the restart.
        SettingDialog dialog;
        dialog.show();
        QTRY_VERIFY(dialog.findChild<StdIconDropdown *>(QStringLiteral("settingQuality"))->count() > 0);
        auto combo = [&](const char *name) { return dialog.findChild<StdIconDropdown *>(QLatin1String(name)); };
        auto box = [&](const char *name) { return dialog.findChild<QCheckBox *>(QLatin1String(name)); };
        combo("settingFormat")->setCurrentIndex(combo("settingFormat")->findText(QStringLiteral("MP4")));
        combo("settingQuality")->setCurrentIndex(combo("settingQuality")->findText(QStringLiteral("720p (HD)")));
        combo("settingSubtitlesLang")
            ->setCurrentIndex(combo("settingSubtitlesLang")->findText(QStringLiteral("German")));
        combo("settingAudioTrackLang")
            ->setCurrentIndex(combo("settingAudioTrackLang")->findText(QStringLiteral("Japanese")));
        // Index 2 is "3 Tasks" and is stored as 3.
        combo("settingMaxDownloadTasks")->setCurrentIndex(2);
        box("skip_box")->click();
        button(&dialog, "settingChangeLocation")->click();
        // This adds a real login item; the end of the test turns it off again.
        box("autoStartup")->click();
        box("showNotificationWhenDownloadedBtn")->click();
        box("systemTrayWhenCloseBtn")->click();
        // Closing writes whatever is still pending.
        button(&dialog, "closeBtn")->click();
    }

    // A restart: the store and the paths are made again over the same database.
    m_objects.reset();
    m_objects = TestSupport::makeAppObjects();

    Config *config = Config::Instance();
    // The store keeps codes, not the labels: "mp4", 720, "de" and "ja" for "MP4", "720p (HD)",
    // "German" and "Japanese".
    QCOMPARE(config->getSettingDownloadFormat(), QStringLiteral("mp4"));
    QCOMPARE(config->getSettingDownloadQuality(), 720);
    QCOMPARE(config->getSettingSubtitleLanguage(), QStringLiteral("de"));
    QCOMPARE(config->getSettingAudioTrackLanguage(), QStringLiteral("ja"));
    QCOMPARE(config->getSettingMaxDownloadTasks(), 3);
    // skip_box was clicked once, so skipping is off; its box is unchecked again below.
    QVERIFY(!config->getSkipDownloaded());
    QVERIFY(config->getAutoSystemStartup());
    QVERIFY(!config->getSettingShowNotificationWhenDownloaded());
    QVERIFY(config->getSettingUseSystemTrayWhenClose());
    QCOMPARE(StoragePath::Instance()->locationDirV2(), folder);

    // A fresh dialog over the remade store shows every value as it was set.
    SettingDialog dialog;
    dialog.show();
    QTRY_VERIFY(dialog.findChild<StdIconDropdown *>(QStringLiteral("settingQuality"))->count() > 0);
    auto combo = [&](const char *name) { return dialog.findChild<StdIconDropdown *>(QLatin1String(name)); };
    auto box = [&](const char *name) { return dialog.findChild<QCheckBox *>(QLatin1String(name)); };
    QCOMPARE(combo("settingFormat")->currentText(), QStringLiteral("MP4"));
    QCOMPARE(combo("settingQuality")->currentText(), QStringLiteral("720p (HD)"));
    QCOMPARE(combo("settingSubtitlesLang")->currentText(), QStringLiteral("German"));
    QCOMPARE(combo("settingAudioTrackLang")->currentText(), QStringLiteral("Japanese"));
    QCOMPARE(combo("settingMaxDownloadTasks")->currentText(), QStringLiteral("3 Tasks"));
    QVERIFY(!box("skip_box")->isChecked());
    QVERIFY(box("autoStartup")->isChecked());
    QVERIFY(!box("showNotificationWhenDownloadedBtn")->isChecked());
    QVERIFY(box("systemTrayWhenCloseBtn")->isChecked());
    QCOMPARE(dialog.findChild<QLabel *>(QStringLiteral("settingDownloadLocation"))->toolTip(), folder);
    // Turn start-up off again so no login item outlives the test.
    box("autoStartup")->click();
    QVERIFY(!config->getAutoSystemStartup());
}

void TestSettingDialog::notificationSwitchesWriteAtOnce()
{
    // With both keys empty the page shows the defaults: notification on, tray off.
    Config::Instance()->setConfigKeyValue(QStringLiteral("settings_show_notification_when_downloaded"), QString());
    Config::Instance()->setConfigKeyValue(QStringLiteral("settings_use_system_tray_when_close"), QString());
    NotificationSttting page;
    auto *notify = page.findChild<QCheckBox *>(QStringLiteral("showNotificationWhenDownloadedBtn"));
    auto *tray = page.findChild<QCheckBox *>(QStringLiteral("systemTrayWhenCloseBtn"));
    QVERIFY(notify->isChecked());
    QVERIFY(!tray->isChecked());
    // This page carries an adult box too, and keeps it hidden.
    QVERIFY(page.findChild<QCheckBox *>(QStringLiteral("showHomeAdultBtn"))->isHidden());
    // The number of events queued so far, so only this test's events are compared.
    const int queued = TestSupport::queuedEventNames().size();
    tray->click();
    // Each click writes "1" or "0" to the store at once, with no save step.
    QCOMPARE(
        Config::Instance()->getConfigValue(QStringLiteral("settings_use_system_tray_when_close")), QStringLiteral("1"));
    tray->click();
    QCOMPARE(
        Config::Instance()->getConfigValue(QStringLiteral("settings_use_system_tray_when_close")), QStringLiteral("0"));
    notify->click();
    QCOMPARE(Config::Instance()->getConfigValue(QStringLiteral("settings_show_notification_when_downloaded")),
        QStringLiteral("0"));
    notify->click();
    QCOMPARE(Config::Instance()->getConfigValue(QStringLiteral("settings_show_notification_when_downloaded")),
        QStringLiteral("1"));
    // A switch turned on is counted; one turned off is not.
    QCOMPARE(TestSupport::queuedEventNames().mid(queued),
        QStringList(
            {QStringLiteral("set_notification_minimize_app"), QStringLiteral("set_notification_download_complete")}));
}

void TestSettingDialog::accountPageShowsTheAccount()
{
    logIn(QStringLiteral("ann@example.test"));
    SettingAccountPage page;
    auto *email = page.findChild<QLineEdit *>(QStringLiteral("emailEdit"));
    // The password field is found by the object name "lineEdit".
    auto *password = page.findChild<QLineEdit *>(QStringLiteral("lineEdit"));
    QCOMPARE(email->text(), QStringLiteral("ann@example.test"));
    QVERIFY(email->isReadOnly());
    QCOMPARE(password->echoMode(), QLineEdit::Password);
    // The field holds six characters, shown with the password echo mode.
    QCOMPARE(password->text().size(), 6);

    logIn(QStringLiteral("bob@example.test"));
    // A second login while the page is open updates the email in place.
    QCOMPARE(email->text(), QStringLiteral("bob@example.test"));
    // A logout leaves what the page showed.
    logOut();
    QCOMPARE(email->text(), QStringLiteral("bob@example.test"));

    // Each edit mark opens the window that changes its value.
    const QList<QPair<const char *, const char *>> marks = {
        {"changePwdBtn", "ChangePasswordWindow"}, {"changeEmailBtn", "ChangeEmailWindow"}};
    for (const auto &mark : marks) {
        QString opened;
        // Records the class name of the dialog the button opens; the dialog is not answered
        // further.
        DialogRunner::setNextAnswer(
            [&](QDialog *dialog) { opened = QLatin1String(dialog->metaObject()->className()); });
        auto *button = page.findChild<QPushButton *>(QLatin1String(mark.first));
        // The button has to exist and not be hidden before it is clicked.
        QVERIFY(button && !button->isHidden());
        button->click();
        QCOMPARE(opened, QLatin1String(mark.second));
    }
}

// Builds the application object after initMain and runs the slots in their declared order.
QTEST_MAIN(TestSettingDialog)
#include "TestSettingDialog.moc"
