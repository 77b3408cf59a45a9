// The general page: the save location, starting at login, the browser cache line and its clearing, and the
// adult-site switch.

#include "config/StoragePath.h"
#include "data/Config.h"
#include "dialogs/AutoCloseFailedBox.h"
#include "dialogs/AutoCloseMessageBox.h"
#include "dialogs/DialogRunner.h"
#include "setting/GeneralSetting.h"
#include "support/QueuedEvents.h"
#include "support/Screenshots.h"
#include "support/TestAppObjects.h"
#include "support/TestEnvironment.h"
#include "web/CacheClearing.h"
#include "web/WebCache.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QThreadPool>

#include <memory>

namespace
{
// The room the settings dialog gives a page.
const QSize kPageSize(488, 450);

// The per-user autostart folder under the writable generic config location, wherever the test
// environment puts it; start-at-login entries are looked for here as *.desktop files.
QString autostartFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + QStringLiteral("/autostart");
}

// Creates any missing parent folders, then writes size bytes of 'x' and truncates an existing
// file. A failed QVERIFY returns from this helper only, so the calling test goes on to its next
// check. The int cast is enough for the sizes used here, at most 1.5 MB.
void writeFile(const QString &path, qint64 size)
{
    // The parent must exist first so nested names such as "Cache/data_1" can be written.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QVERIFY(file.write(QByteArray(int(size), 'x')) == size);
}
} // namespace

// Drives a GeneralSetting page through its own widgets, found by object name. The folder dialog is
// replaced by a chooser that returns m_nextFolder, and modal dialogs are answered in order through
// DialogRunner. Results are checked in the settings store, the storage paths, the autostart folder
// and the web cache folder.
class TestGeneralSetting : public QObject
{
    Q_OBJECT

public:
    // QTEST_MAIN calls this before it builds the application object, so the test environment is in
    // place before anything reads paths.
    static void initMain() { TestSupport::initTestEnvironment(); }

private slots:
    // QtTest runs initTestCase once, then init and cleanup around each test function, then
    // cleanupTestCase.
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();

    // Test functions run in the order they are declared. This one expects no adult setting in the
    // store yet, so it has to stay first, before any other test builds a GeneralSetting.
    void readShowsTheStoreAndRecordsTheAdultDefault();
    void pickingAFolderMakesItTheSaveLocation();
    void aFolderThatCannotBeWrittenIsRefused();
    void startAtLoginAddsAndRemovesTheLoginItem();
    void startAtLoginFailureRevertsTheBox();
    void cacheLineShowsTheSizeAndFollowsTheMouse();
    // Each _data slot supplies rows, and the test of the same name runs once per row.
    void clearingTheCacheKeepsCookiesFileAndTellsWhatWent_data();
    void clearingTheCacheKeepsCookiesFileAndTellsWhatWent();
    void clearingGoesOnAfterThePageCloses_data();
    void clearingGoesOnAfterThePageCloses();
    void clearingConfirmedBeforeAQuitIsDoneAtTheNextStart();
    void keepingTheCacheClearsNothing();
    void adultBoxHidesAdultSites();

private:
    // The process-wide objects. Resetting and remaking them stands for a quit and a new start over
    // the same store.
    std::unique_ptr<AppObjects> m_objects;
    // A temporary folder, removed when the test object goes, that holds the folders the chooser
    // hands out.
    QTemporaryDir m_folders;
    // What the replaced folder dialog returns. Empty stands for a cancelled dialog.
    QString m_nextFolder;
};

void TestGeneralSetting::initTestCase()
{
    // The app objects have to exist before any page is built, because pages read Config and
    // StoragePath.
    m_objects = TestSupport::makeAppObjects();
    QVERIFY(m_folders.isValid());
    // The chooser reads m_nextFolder when it is called, not when it is installed, so each test
    // sets the folder right before clicking.
    GeneralSetting::setFolderChooser([this](QWidget *, const QString &, const QString &) { return m_nextFolder; });
}

void TestGeneralSetting::init()
{
    // Cleared so that one test's folder can't be returned by a click in the next.
    m_nextFolder.clear();
    // removeRecursively handles the folder. QFile::remove handles the plain file that
    // startAtLoginFailureRevertsTheBox puts at the same path.
    QDir(autostartFolder()).removeRecursively();
    QFile::remove(autostartFolder());
}

void TestGeneralSetting::cleanup()
{
    // Drops answers that were never used. keepingTheCacheClearsNothing leaves its notice answer
    // pending on purpose.
    DialogRunner::clearAnswers();
}

void TestGeneralSetting::cleanupTestCase()
{
    // The app objects are destroyed while the application object still exists.
    m_objects.reset();
}

void TestGeneralSetting::readShowsTheStoreAndRecordsTheAdultDefault()
{
    // Before any page has been built, the store holds no adult setting at all.
    QVERIFY(!Config::Instance()->hasAdultConfig());
    GeneralSetting page;
    page.resize(kPageSize);
    page.show();
    // Showing the page records the default in the store. The default is "1" in show_adult, paired
    // with an unchecked box; adultBoxHidesAdultSites shows that checking the box writes "0".
    QVERIFY(Config::Instance()->hasAdultConfig());
    QCOMPARE(Config::Instance()->getConfigValue(QStringLiteral("show_adult")), QStringLiteral("1"));
    auto *adult = page.findChild<QCheckBox *>(QStringLiteral("sdult_box"));
    QVERIFY(!adult->isChecked());
    // The box stays hidden even on a shown page.
    QVERIFY(!adult->isVisible());
    auto *location = page.findChild<QLabel *>(QStringLiteral("settingDownloadLocation"));
    // The label's tooltip carries the full save path, whatever the label itself shows.
    QCOMPARE(location->toolTip(), StoragePath::Instance()->locationDirV2());
    QVERIFY(!page.findChild<QCheckBox *>(QStringLiteral("autoStartup"))->isChecked());
    TestSupport::saveScreenshot(&page, QStringLiteral("settings-general-page"));
    // Reading and recording defaults leaves nothing pending for the dialog to write on close.
    QVERIFY(!page.isNeedSave());
}

void TestGeneralSetting::pickingAFolderMakesItTheSaveLocation()
{
    GeneralSetting page;
    page.resize(kPageSize);
    page.show();
    // The spy has to be attached before the click, or the signal is missed.
    QSignalSpy changed(StoragePath::Instance(), &StoragePath::sGlobalLocationChange);
    // The number of events queued so far, so the final comparison looks only at what this test
    // queued.
    const int queued = TestSupport::queuedEventNames().size();
    m_nextFolder = m_folders.path() + QStringLiteral("/Media");
    // The folder must exist. aFolderThatCannotBeWrittenIsRefused shows that a missing one is
    // refused.
    QVERIFY(QDir().mkpath(m_nextFolder));
    auto *change = page.findChild<QPushButton *>(QStringLiteral("settingChangeLocation"));
    change->click();
    QCOMPARE(changed.count(), 1);
    // The signal carries the path with a trailing slash, while locationDirV2 and the tooltip give
    // it without one: "<tmp>/Media/" against "<tmp>/Media".
    QCOMPARE(changed.first().value(0).toString(), m_nextFolder + QLatin1Char('/'));
    QCOMPARE(StoragePath::Instance()->locationDirV2(), m_nextFolder);
    auto *label = page.findChild<QLabel *>(QStringLiteral("settingDownloadLocation"));
    QCOMPARE(label->toolTip(), m_nextFolder);
    // The notice says what happens to the files already downloaded.
    auto *notice = page.findChild<AutoCloseMessageBox *>();
    QVERIFY(notice);
    QVERIFY(notice->textLabel()->text().contains(QStringLiteral("older files are not moved")));
    // Whole, within the page, as the dialog shows it.
    QVERIFY(QRect(page.mapToGlobal(QPoint(0, 0)), page.size()).contains(notice->geometry()));
    TestSupport::saveScreenshot(&page, {notice}, QStringLiteral("settings-general-location-changed"));

    // Picking the folder that is already the save location emits nothing, so the count stays at 1.
    change->click();
    QCOMPARE(changed.count(), 1);
    // Cancelling the folder dialog changes nothing.
    m_nextFolder.clear();
    change->click();
    QCOMPARE(changed.count(), 1);
    // Each change is applied at the click, so nothing waits for the dialog's close.
    QVERIFY(!page.isNeedSave());
    // Three clicks, but only the one real change queues an event. The same folder and the cancel
    // queue none.
    QCOMPARE(TestSupport::queuedEventNames().mid(queued), QStringList{QStringLiteral("set_chage_location_Setting")});
}

void TestGeneralSetting::aFolderThatCannotBeWrittenIsRefused()
{
    GeneralSetting page;
    page.resize(kPageSize);
    page.show();
    const QString before = StoragePath::Instance()->locationDirV2();
    QSignalSpy changed(StoragePath::Instance(), &StoragePath::sGlobalLocationChange);
    // The parent "missing" is never created, so this path doesn't exist.
    m_nextFolder = m_folders.path() + QStringLiteral("/missing/folder");
    page.findChild<QPushButton *>(QStringLiteral("settingChangeLocation"))->click();
    // A refused folder changes nothing: no signal, the old location and the old tooltip stay.
    QCOMPARE(changed.count(), 0);
    QCOMPARE(StoragePath::Instance()->locationDirV2(), before);
    QCOMPARE(page.findChild<QLabel *>(QStringLiteral("settingDownloadLocation"))->toolTip(), before);
    // The user is told why, whole and within the page.
    auto *notice = page.findChild<AutoCloseFailedBox *>();
    QVERIFY(notice);
    QVERIFY(notice->textLabel()->text().contains(QStringLiteral("can't be saved")));
    QVERIFY(QRect(page.mapToGlobal(QPoint(0, 0)), page.size()).contains(notice->geometry()));
    TestSupport::saveScreenshot(&page, {notice}, QStringLiteral("settings-general-location-refused"));
}

void TestGeneralSetting::startAtLoginAddsAndRemovesTheLoginItem()
{
    GeneralSetting page;
    page.show();
    auto *box = page.findChild<QCheckBox *>(QStringLiteral("autoStartup"));
    // The click writes "yes" to the store right away and adds the login item, without waiting for
    // a close.
    box->click();
    QCOMPARE(Config::Instance()->getConfigValue(QStringLiteral("auto_sys_startup")), QStringLiteral("yes"));
    // Exactly one .desktop entry is expected in the autostart folder.
    const QStringList entries = QDir(autostartFolder()).entryList({QStringLiteral("*.desktop")}, QDir::Files);
    QCOMPARE(entries.size(), 1);
    QFile entry(autostartFolder() + QLatin1Char('/') + entries.first());
    QVERIFY(entry.open(QIODevice::ReadOnly));
    // The entry starts this very executable with " -m" after its path.
    QVERIFY(entry.readAll().contains(QCoreApplication::applicationFilePath().toUtf8() + " -m"));

    // A new page shows the stored value.
    GeneralSetting again;
    // A second page reads the box state from the store, not from the first page.
    QVERIFY(again.findChild<QCheckBox *>(QStringLiteral("autoStartup"))->isChecked());

    // Unchecking empties the stored value rather than writing a "no", and deletes the entry.
    box->click();
    QCOMPARE(Config::Instance()->getConfigValue(QStringLiteral("auto_sys_startup")), QString());
    QCOMPARE(QDir(autostartFolder()).entryList({QStringLiteral("*.desktop")}, QDir::Files), QStringList());
}

void TestGeneralSetting::startAtLoginFailureRevertsTheBox()
{
    // A file where the login-items folder belongs: the item cannot be written.
    writeFile(autostartFolder(), 1);
    GeneralSetting page;
    page.resize(kPageSize);
    page.show();
    auto *box = page.findChild<QCheckBox *>(QStringLiteral("autoStartup"));
    box->click();
    // When the entry can't be written, the box goes back to unchecked and the store keeps its
    // empty value.
    QVERIFY(!box->isChecked());
    QCOMPARE(Config::Instance()->getConfigValue(QStringLiteral("auto_sys_startup")), QString());
    // The failed change leaves nothing pending either.
    QVERIFY(!page.isNeedSave());
    // The user is told why the box went back.
    auto *notice = page.findChild<AutoCloseFailedBox *>();
    QVERIFY(notice);
    QVERIFY(notice->isVisible());
    QVERIFY(notice->textLabel()->text().contains(QStringLiteral("run on startup")));
    QVERIFY(QRect(page.mapToGlobal(QPoint(0, 0)), page.size()).contains(notice->geometry()));
    TestSupport::saveScreenshot(&page, {notice}, QStringLiteral("settings-general-startup-failed"));
    // The check fails if the file is no longer there. init removes it anyway for the next test.
    QVERIFY(QFile::remove(autostartFolder()));
}

void TestGeneralSetting::cacheLineShowsTheSizeAndFollowsTheMouse()
{
    // 1048576 * 3 / 2 = 1572864 bytes, which the line shows as "1.50 MB".
    writeFile(WebCache::cacheFolder() + QStringLiteral("/data_1"), 1048576 * 3 / 2);
    GeneralSetting page;
    page.show();
    auto *line = page.findChild<QLabel *>(QStringLiteral("claear_label"));
    // The size comes from a measurement off the GUI thread, so the line is polled until it shows.
    QTRY_VERIFY(line->text().contains(QStringLiteral("1.50 MB of cache")));
    // The line is underlined while the mouse is away; Enter removes <u> and Leave puts it back.
    QVERIFY(line->text().contains(QStringLiteral("<u>")));
    QEvent enter(QEvent::Enter);
    QCoreApplication::sendEvent(line, &enter);
    QVERIFY(!line->text().contains(QStringLiteral("<u>")));
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(line, &leave);
    QVERIFY(line->text().contains(QStringLiteral("<u>")));
    // Later tests and rows measure the cache folder from nothing.
    QDir(WebCache::cacheFolder()).removeRecursively();
}

void TestGeneralSetting::clearingTheCacheKeepsCookiesFileAndTellsWhatWent_data()
{
    QTest::addColumn<bool>("sizeShown");
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("cleaned");
    // A top-level file of 1 MB is dropped and reported as "1.00".
    QTest::newRow("after the line shows the size") << true << QStringLiteral("data_1") << QStringLiteral("1.00");
    // The size is measured off the GUI thread: a click can come before the line has any.
    QTest::newRow("before the first measurement is in") << false << QStringLiteral("data_1") << QStringLiteral("1.00");
    // Without a running browser the clearing drops the files at the top of the folder only: nothing went.
    QTest::newRow("nothing the clearing drops") << true << QStringLiteral("Cache/data_1") << QStringLiteral("0.00");
}

// Writes a 1 MB file where the row says and a 1 KB Cookies file, confirms the clearing and reads
// the notice. The Cookies file has to survive every row.
void TestGeneralSetting::clearingTheCacheKeepsCookiesFileAndTellsWhatWent()
{
    QFETCH(bool, sizeShown);
    QFETCH(QString, file);
    QFETCH(QString, cleaned);
    const QString path = WebCache::cacheFolder() + QLatin1Char('/') + file;
    writeFile(path, 1048576);
    writeFile(WebCache::cacheFolder() + QStringLiteral("/Cookies"), 1024);
    GeneralSetting page;
    page.show();
    QString question;
    QString notice;
    // Answers are used in the order they are set: the first meets the confirmation question, the
    // second the notice that follows.
    DialogRunner::setNextAnswer([&](QDialog *dialog) {
        question = dialog->findChild<QLabel *>(QStringLiteral("msgText"))->text();
        TestSupport::saveScreenshot(dialog, QStringLiteral("settings-general-clear-cache-question"));
        dialog->findChild<QPushButton *>(QStringLiteral("deleteMsgBox_deleteBtn"))->click();
    });
    DialogRunner::setNextAnswer([&](QDialog *dialog) {
        auto *box = qobject_cast<AutoCloseMessageBox *>(dialog);
        // A failed QVERIFY inside the lambda leaves the lambda only. The notice text then stays
        // empty, and the comparison below fails.
        QVERIFY(box);
        notice = box->textLabel()->text();
        TestSupport::saveScreenshot(&page, {box}, QStringLiteral("settings-general-cache-cleaned"));
    });
    auto *line = page.findChild<QLabel *>(QStringLiteral("claear_label"));
    if (sizeShown) {
        QTRY_VERIFY(line->text().contains(QStringLiteral("1.00 MB of cache")));
    } else {
        // U+2026 is the ellipsis, which the line shows before its first measurement. This check is
        // immediate, with no polling, so it runs before the worker can answer.
        QVERIFY2(line->text().contains(QChar(0x2026)), qPrintable(line->text()));
    }
    QTest::mouseClick(line, Qt::LeftButton);
    // The question has already been answered by the time the click returns, so question is set
    // here.
    QVERIFY(question.contains(QStringLiteral("cookies")));
    // The notice tells what went once the folder has stopped shrinking, and the line shows what is left.
    QTRY_COMPARE_WITH_TIMEOUT(DialogRunner::pendingAnswers(), 0, 30000);
    QCOMPARE(notice, cleaned + QStringLiteral(" MB of cache cleaned."));
    // The expected rest is formatted with the page's own cacheSizeText from the folder's size now.
    // In the "Cache/data_1" row that still counts the nested file.
    const QString left = GeneralSetting::cacheSizeText(WebCache::getCacheSize()) + QStringLiteral(" MB of cache");
    QVERIFY2(line->text().contains(left), qPrintable(line->text()));
    QVERIFY2(line->text().contains(QStringLiteral("clear now&gt;")), qPrintable(line->text()));
    // The file survives exactly when the notice reported 0.00: gone in the top-level rows, kept in
    // the nested one.
    QCOMPARE(QFile::exists(path), cleaned == QLatin1String("0.00"));
    QVERIFY(QFile::exists(WebCache::cacheFolder() + QStringLiteral("/Cookies")));
    QDir(WebCache::cacheFolder()).removeRecursively();
}

void TestGeneralSetting::clearingGoesOnAfterThePageCloses_data()
{
    QTest::addColumn<bool>("reopened");
    QTest::newRow("settings closed") << false;
    // A page opened while it runs shows it under way and tells what went.
    QTest::newRow("settings opened again") << true;
}

// Confirms a clearing, then destroys the page at once. The files still go, and a page reopened in
// the meantime shows the clearing under way and gives the notice.
void TestGeneralSetting::clearingGoesOnAfterThePageCloses()
{
    QFETCH(bool, reopened);
    const QString path = WebCache::cacheFolder() + QStringLiteral("/data_1");
    writeFile(path, 1048576);
    writeFile(WebCache::cacheFolder() + QStringLiteral("/Cookies"), 1024);
    // Held by a pointer so the page can be destroyed while the clearing runs.
    auto page = std::make_unique<GeneralSetting>();
    page->show();
    DialogRunner::setNextAnswer(
        [](QDialog *dialog) { dialog->findChild<QPushButton *>(QStringLiteral("deleteMsgBox_deleteBtn"))->click(); });
    QString notice;
    // A notice answer is queued only when a page is open to give one.
    if (reopened) {
        DialogRunner::setNextAnswer([&](QDialog *dialog) {
            auto *box = qobject_cast<AutoCloseMessageBox *>(dialog);
            QVERIFY(box);
            notice = box->textLabel()->text();
        });
    }
    QTest::mouseClick(page->findChild<QLabel *>(QStringLiteral("claear_label")), Qt::LeftButton);
    // Closed before the size taken before the clearing is in: nothing of the page is left when it comes.
    page.reset();
    // Right after the page goes the file is still there, so the deletion seen below is done
    // without the page.
    QVERIFY(QFile::exists(path));
    if (reopened) {
        page = std::make_unique<GeneralSetting>();
        page->show();
        auto *line = page->findChild<QLabel *>(QStringLiteral("claear_label"));
        // A page built while the clearing runs shows "clearing..." instead of a size.
        QVERIFY2(line->text().contains(QStringLiteral("clearing...")), qPrintable(line->text()));
    }
    QTRY_VERIFY2_WITH_TIMEOUT(!QFile::exists(path), "the cache cleared after the page that asked closed", 30000);
    QTRY_VERIFY2_WITH_TIMEOUT(!CacheClearing::instance()->isRunning(), "the clearing ending", 30000);
    QVERIFY(QFile::exists(WebCache::cacheFolder() + QStringLiteral("/Cookies")));
    if (reopened) {
        QTRY_COMPARE_WITH_TIMEOUT(DialogRunner::pendingAnswers(), 0, 30000);
        QCOMPARE(notice, QStringLiteral("1.00 MB of cache cleaned."));
        auto *line = page->findChild<QLabel *>(QStringLiteral("claear_label"));
        QVERIFY2(line->text().contains(QStringLiteral("clear now&gt;")), qPrintable(line->text()));
    } else {
        // With no page open, no answer was queued, and none is left over.
        QCOMPARE(DialogRunner::pendingAnswers(), 0);
    }
    QDir(WebCache::cacheFolder()).removeRecursively();
}

void TestGeneralSetting::clearingConfirmedBeforeAQuitIsDoneAtTheNextStart()
{
    // Many files: the size taken before the clearing is still being measured when the program quits.
    for (int i = 0; i < 2000; ++i) {
        writeFile(WebCache::cacheFolder() + QStringLiteral("/f_%1").arg(i), 16);
    }
    const QString path = WebCache::cacheFolder() + QStringLiteral("/f_0");
    writeFile(WebCache::cacheFolder() + QStringLiteral("/Cookies"), 1024);
    {
        GeneralSetting page;
        page.resize(kPageSize);
        page.show();
        DialogRunner::setNextAnswer([](QDialog *dialog) {
            dialog->findChild<QPushButton *>(QStringLiteral("deleteMsgBox_deleteBtn"))->click();
        });
        QTest::mouseClick(page.findChild<QLabel *>(QStringLiteral("claear_label")), Qt::LeftButton);
        // The single answer, the confirmation, has been used.
        QCOMPARE(DialogRunner::pendingAnswers(), 0);
        // The clearing is under way before the page goes out of scope.
        QVERIFY(CacheClearing::instance()->isRunning());
    }
    // The quit: the event loop ends with the measurement's answer undelivered, the pool is drained, and the
    // process-wide objects and the application's own (the clearing among them) go.
    delete CacheClearing::instance();
    // Waits for the measurement to finish, then runs what it posted while the clearing object no
    // longer exists.
    QThreadPool::globalInstance()->waitForDone();
    QCoreApplication::processEvents();
    // The rest of the quit: the app objects go with the files still on disk.
    m_objects.reset();
    QVERIFY(QFile::exists(path));

    // The next start carries the clearing out.
    m_objects = TestSupport::makeAppObjects();
    // Only a new set of app objects is made here, and it deletes the files on its own.
    QTRY_VERIFY2_WITH_TIMEOUT(!QFile::exists(path), "the cache cleared at the next start", 30000);
    QTRY_VERIFY2_WITH_TIMEOUT(!CacheClearing::instance()->isRunning(), "the clearing ending", 30000);
    QVERIFY(QFile::exists(WebCache::cacheFolder() + QStringLiteral("/Cookies")));
    // Of the 2001 files only Cookies is left.
    QCOMPARE(QDir(WebCache::cacheFolder()).entryList(QDir::Files).size(), 1);
    // Done once: a start after that one clears nothing.
    writeFile(path, 16);
    m_objects.reset();
    // A second new start finds no clearing left to do and starts none, even with f_0 back on disk.
    m_objects = TestSupport::makeAppObjects();
    QVERIFY(!CacheClearing::instance()->isRunning());
    QDir(WebCache::cacheFolder()).removeRecursively();
}

void TestGeneralSetting::keepingTheCacheClearsNothing()
{
    writeFile(WebCache::cacheFolder() + QStringLiteral("/data_1"), 1024);
    GeneralSetting page;
    page.show();
    // The confirmation is answered with Cancel.
    DialogRunner::setNextAnswer(
        [](QDialog *dialog) { dialog->findChild<QPushButton *>(QStringLiteral("cancelBtn"))->click(); });
    bool noticeShown = false;
    // This answer would run only if a notice came after the question.
    DialogRunner::setNextAnswer([&](QDialog *) { noticeShown = true; });
    QTest::mouseClick(page.findChild<QLabel *>(QStringLiteral("claear_label")), Qt::LeftButton);
    // The cancel answer was used and the notice answer was not. cleanup drops it.
    QCOMPARE(DialogRunner::pendingAnswers(), 1);
    QVERIFY(!noticeShown);
    QVERIFY(QFile::exists(WebCache::cacheFolder() + QStringLiteral("/data_1")));
    QDir(WebCache::cacheFolder()).removeRecursively();
}

// Works on an unshown page: setChecked, not a click, writes to the store at once.
void TestGeneralSetting::adultBoxHidesAdultSites()
{
    GeneralSetting page;
    QSignalSpy changed(Config::Instance(), &Config::sHideHomeAdultChange);
    auto *adult = page.findChild<QCheckBox *>(QStringLiteral("sdult_box"));
    adult->setChecked(true);
    // Checked means hidden: "0" in show_adult, getSettingAdult false and one sHideHomeAdultChange.
    QCOMPARE(Config::Instance()->getConfigValue(QStringLiteral("show_adult")), QStringLiteral("0"));
    QVERIFY(!Config::Instance()->getSettingAdult());
    QCOMPARE(changed.count(), 1);
    // A second page reads the checked state back from the store.
    GeneralSetting again;
    QVERIFY(again.findChild<QCheckBox *>(QStringLiteral("sdult_box"))->isChecked());
    // Unchecking writes "1" back, the value the store held before this test.
    adult->setChecked(false);
    QCOMPARE(Config::Instance()->getConfigValue(QStringLiteral("show_adult")), QStringLiteral("1"));
}

// Builds the application object after initMain and runs the slots in their declared order.
QTEST_MAIN(TestGeneralSetting)
#include "TestGeneralSetting.moc"
