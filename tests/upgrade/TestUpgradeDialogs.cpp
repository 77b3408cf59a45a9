// The update notices as the user meets them, over the real update check and a loopback update service: the check
// window and its answers (up to date, failed, update found), the optional and the forced notice, and the forced
// notice's exit question. Each dialog leaves a screenshot.

#include "config/InitSkin.h"
#include "data/Config.h"
#include "dialogs/DialogRunner.h"
#include "engine/Brelvox.h"
#include "support/BrelvoxCallLog.h"
#include "support/HttpTestServer.h"
#include "support/OpenedUrls.h"
#include "support/Screenshots.h"
#include "support/TestAppObjects.h"
#include "support/TestEnvironment.h"
#include "upgrade/Upgrade.h"
#include "upgrade/Upgrade10Dlg.h"
#include "upgrade/UpgradeChecking.h"
#include "upgrade/UpgradeFailed10Dlg.h"
#include "upgrade/UpgradeForce10Dlg.h"
#include "upgrade/UpgradeLatestVersion.h"
#include "upgrade/UpgradeProgress10Dlg.h"
#include "widgets/StdLabel.h"

#include <QApplication>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTextBrowser>

#include <brelvox_tuning.h>

#include <memory>

using TestSupport::BrelvoxCallLog;
using TestSupport::HttpResponse;

namespace
{
// Every case routes its own answer to this path on the loopback server, so the answer a check sees
// is the one its case set last.
const QString kManifestPath = QStringLiteral("/download-software/updates/korvane-linux.json");
// The upper bound for waits on dialogs driven by the network. The same value is passed to
// setTimings.
constexpr int kWaitMs = 20000;

// Builds a manifest with forceUpdate false and the given version. For example, "10.9.5" yields
// {"forceUpdate": false, "version": "10.9.5", "remark": "Faster downloads."} as UTF-8.
QByteArray manifest(const QString &version)
{
    return QStringLiteral(R"({"forceUpdate": false, "version": "%1", "remark": "Faster downloads."})")
        .arg(version)
        .toUtf8();
}

// A null widget makes QVERIFY record a failure and return from this helper only. The caller goes
// on, so its later checks may fail too.
void click(QWidget *widget)
{
    QVERIFY(widget);
    QTest::mouseClick(widget, Qt::LeftButton);
}
} // namespace

class TestUpgradeDialogs : public QObject
{
    Q_OBJECT

public:
    // QTEST_MAIN calls initMain before the application object exists, so the environment is set up
    // before any widget is made.
    static void initMain() { TestSupport::initTestEnvironment(); }

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();
    void checkFindsNothingNewer();
    void checkFails();
    void checkFindsAnUpdate();
    void checkWindowBar();
    void optionalNotice();
    void forcedNotice();

private:
    // One server serves every case. Each case replaces the route it needs instead of starting a
    // server of its own.
    TestSupport::HttpTestServer m_server;
    std::unique_ptr<AppObjects> m_objects;
    // Counts killApp calls. init resets it, so each case sees only its own quits.
    int m_quits = 0;
};

// The origin variable is built from the running server's URL, so the server must start before it
// is set. The engine tuning "retries" is set to 0 for every case. killApp is replaced by a
// counter, so forcedNotice can read how many quits were asked for.
void TestUpgradeDialogs::initTestCase()
{
    QVERIFY(m_server.start());
    qputenv("KORVANE_WEBAPP_ORIGIN", m_server.url().toString(QUrl::StripTrailingSlash).toUtf8());
    qputenv("BRELVOX_EXTRACTOR", "");
    m_objects = TestSupport::makeAppObjects();
    QVERIFY(InitSkin());
    BrelvoxCallLog::instance().install();
    QVERIFY(brelvoxSetTuning("retries", 0));
    Upgrade::Instance()->setTimings(kWaitMs, 10);
    Config::Hooks hooks;
    hooks.killApp = [this] { ++m_quits; };
    Config::Instance()->setHooks(hooks);
}

// Engine work is ended while the app objects it may use still exist, and only then are those
// objects destroyed.
void TestUpgradeDialogs::cleanupTestCase()
{
    Brelvox::Instance()->TerminationAll();
    m_objects.reset();
}

// Clears the call log, the queued dialog answers and the quit count, so counts and answers in one
// case never carry over from the one before.
void TestUpgradeDialogs::init()
{
    BrelvoxCallLog::instance().clear();
    DialogRunner::clearAnswers();
    m_quits = 0;
}

// Cancelling here keeps a check still running from one case from showing dialogs in the next.
// Answers the case did not use are dropped as well.
void TestUpgradeDialogs::cleanup()
{
    DialogRunner::clearAnswers();
    Upgrade::Instance()->onCancelChekcUpdate();
}

// Answers are queued and the check's dialogs take them in turn: first the checking window, then
// the result. pendingAnswers of 0 afterwards shows that both dialogs appeared.
void TestUpgradeDialogs::checkFindsNothingNewer()
{
    m_server.route(kManifestPath, HttpResponse::json(manifest(QStringLiteral("10.9.5"))));
    QString versionLine;
    DialogRunner::setNextAnswer([](QDialog *checking) {
        TestSupport::saveScreenshot(checking, QStringLiteral("upgrade_checking"));
        // The checking window hides itself once the manifest's answer is in. Only then does the
        // result dialog come.
        QTRY_VERIFY_WITH_TIMEOUT(!checking->isVisible(), kWaitMs);
    });
    DialogRunner::setNextAnswer([&versionLine](QDialog *dialog) {
        auto *latest = qobject_cast<UpgradeLatestVersion *>(dialog);
        QVERIFY(latest);
        versionLine = latest->versionText();
        TestSupport::saveScreenshot(latest, QStringLiteral("upgrade_latest_version"));
        click(latest->findChild<QPushButton *>(QStringLiteral("okBtn")));
        QVERIFY(!latest->isVisible());
    });
    // Returns only after both queued answers have run, so the checks below see their results.
    UpgradeChecking::checkForUpdates(nullptr);
    QCOMPARE(DialogRunner::pendingAnswers(), 0);
    QCOMPARE(versionLine, QStringLiteral("You're on the latest version 10.9.5"));
}

// A 404 for the manifest makes the check fail. OpenedUrls records the https URLs the dialog asks
// to open.
void TestUpgradeDialogs::checkFails()
{
    m_server.route(kManifestPath, HttpResponse::notFound());
    TestSupport::OpenedUrls opened({QStringLiteral("https")});
    bool busyWhileOpen = false;
    bool stillOpenAfterLink = false;
    DialogRunner::setNextAnswer([](QDialog *checking) { QTRY_VERIFY_WITH_TIMEOUT(!checking->isVisible(), kWaitMs); });
    DialogRunner::setNextAnswer([&](QDialog *dialog) {
        QVERIFY(qobject_cast<UpgradeFailed10Dlg *>(dialog));
        // Upgrade::isUpgrading stays true while the failure dialog is open. That is why the nested
        // check below starts no download.
        busyWhileOpen = Upgrade::isUpgrading();
        TestSupport::saveScreenshot(dialog, QStringLiteral("upgrade_check_failed"));
        // The menus' "Check for Updates" does nothing while the failure dialog is open.
        const int downloads = BrelvoxCallLog::instance().count(QStringLiteral("downloadFile"));
        UpgradeChecking::checkForUpdates(nullptr);
        QCOMPARE(BrelvoxCallLog::instance().count(QStringLiteral("downloadFile")), downloads);
        // The download link opens the page but leaves the dialog open. okBtnLabel closes it.
        click(dialog->findChild<QPushButton *>(QStringLiteral("clickHereDownloadBtn")));
        stillOpenAfterLink = dialog->isVisible();
        click(dialog->findChild<StdLabel *>(QStringLiteral("okBtnLabel")));
    });
    UpgradeChecking::checkForUpdates(nullptr);
    QCOMPARE(DialogRunner::pendingAnswers(), 0);
    QVERIFY(busyWhileOpen);
    QVERIFY(stillOpenAfterLink);
    // Closing the failure dialog clears the busy state that was set while it was open.
    QVERIFY(!Upgrade::isUpgrading());
    QCOMPARE(opened.opened.size(), 1);
    QCOMPARE(opened.opened.first().toString(),
        QStringLiteral("https://www.korvane.invalid/download/youtube-downloader-for-linux"));
}

void TestUpgradeDialogs::checkFindsAnUpdate()
{
    m_server.route(kManifestPath, HttpResponse::json(manifest(QStringLiteral("10.9.8"))));
    // Only one answer is queued. When an update is found, the check signals sNeedUpgrade once and
    // shows no result dialog of its own.
    QSignalSpy need(Upgrade::Instance(), &Upgrade::sNeedUpgrade);
    DialogRunner::setNextAnswer([](QDialog *checking) { QTRY_VERIFY_WITH_TIMEOUT(!checking->isVisible(), kWaitMs); });
    UpgradeChecking::checkForUpdates(nullptr);
    // The window made way for the main window's notice, and asked nothing itself.
    QCOMPARE(need.count(), 1);
    QCOMPARE(DialogRunner::pendingAnswers(), 0);
}

void TestUpgradeDialogs::checkWindowBar()
{
    // Each onTimeout adds 10 to the bar: 0, then 10 after one call. The twelve further calls would
    // reach 130, but the value stops at 100.
    UpgradeChecking checking(1, nullptr);
    QCOMPARE(checking.progress(), 0);
    checking.onTimeout();
    QCOMPARE(checking.progress(), 10);
    for (int i = 0; i < 12; ++i) {
        checking.onTimeout();
    }
    QCOMPARE(checking.progress(), 100);
    // The acknowledging window closes by itself.
    checking.show();
    QTRY_VERIFY(!checking.isVisible());
    // A window made directly starts no check, so the engine shows no download call.
    QCOMPARE(BrelvoxCallLog::instance().count(QStringLiteral("downloadFile")), 0);
}

// The release notes browser has openLinks off. HTML remarks are rendered, so the file link shows
// only as the word "more". Plain text with < and & is kept as written.
void TestUpgradeDialogs::optionalNotice()
{
    Upgrade10Dlg notice(nullptr);
    notice.setVersion(QStringLiteral("10.9.8"));
    auto *notes = notice.findChild<QTextBrowser *>(QStringLiteral("releaseNotesText"));
    QVERIFY(notes);
    QVERIFY(!notes->openLinks());
    notice.setRemark(QStringLiteral("<p>Faster <b>downloads</b></p><p><a href=\"file:///etc/passwd\">more</a></p>"));
    QCOMPARE(notes->toPlainText(), QStringLiteral("Faster downloads\nmore"));
    notice.setRemark(QStringLiteral("1 < 2 & plain"));
    QCOMPARE(notes->toPlainText(), QStringLiteral("1 < 2 & plain"));
    notice.setRemark(QStringLiteral("<ul><li>Faster downloads</li><li>Fewer failed searches</li></ul>"));
    QVERIFY(notice.findChild<QTextBrowser *>(QStringLiteral("versionText"))
                ->toPlainText()
                .contains(QStringLiteral("10.9.8")));
    // The window is moved before it is shown, so the centre recorded below is where the progress
    // window must appear.
    notice.move(230, 170);
    notice.show();
    QVERIFY(QTest::qWaitForWindowExposed(&notice));
    TestSupport::saveScreenshot(&notice, QStringLiteral("upgrade_optional_notice"));
    const QPoint noticeCentre = notice.geometry().center();

    // "Update" hands over to the package download window, which lives on by itself, where the notice was.
    click(notice.findChild<StdLabel *>(QStringLiteral("updateBtnLabel")));
    QVERIFY(!notice.isVisible());
    // A QPointer becomes null when the window is deleted. The QTRY_VERIFY after onCloseClicked
    // relies on that.
    QPointer<UpgradeProgress10Dlg> progress = UpgradeProgress10Dlg::Instance();
    QVERIFY(progress);
    QCOMPARE(progress->geometry().center(), noticeCentre);
    QVERIFY(Upgrade::isUpgrading());
    const int downloads = BrelvoxCallLog::instance().count(QStringLiteral("downloadFile"));

    // A notice from a later check (a page's check still runs) brings that window forward instead of a second one.
    Upgrade10Dlg later(nullptr);
    later.show();
    click(later.findChild<StdLabel *>(QStringLiteral("updateBtnLabel")));
    QCOMPARE(UpgradeProgress10Dlg::Instance(), progress.data());
    QCOMPARE(BrelvoxCallLog::instance().count(QStringLiteral("downloadFile")), downloads);
    // Closing deletes the window and clears the busy state.
    progress->onCloseClicked();
    QTRY_VERIFY(!progress);
    QVERIFY(!Upgrade::isUpgrading());
}

void TestUpgradeDialogs::forcedNotice()
{
    // The forced notice's text must not show the version set on it.
    UpgradeForce10Dlg notice(nullptr);
    notice.setVersion(QStringLiteral("10.9.8"));
    notice.setRemark(QStringLiteral("This version fixes downloads from several sites."));
    notice.show();
    QVERIFY(QTest::qWaitForWindowExposed(&notice));
    TestSupport::saveScreenshot(&notice, QStringLiteral("upgrade_forced_notice"));
    const QString text = notice.findChild<QTextBrowser *>(QStringLiteral("textBrowser"))->toPlainText();
    QVERIFY(!text.contains(QStringLiteral("10.9.8")));

    // Escape and close() both leave the forced notice open. Only the exit question's answer can
    // end it.
    QTest::keyClick(&notice, Qt::Key_Escape);
    QVERIFY(notice.isVisible());
    notice.close();
    QVERIFY(notice.isVisible());

    // "NO" returns to the notice.
    DialogRunner::setNextAnswer([](QDialog *box) {
        TestSupport::saveScreenshot(box, QStringLiteral("upgrade_forced_exit_question"));
        click(box->findChild<QPushButton *>(QStringLiteral("deleteMsgBox_deleteBtn")));
    });
    click(notice.findChild<QPushButton *>(QStringLiteral("closeBtn")));
    QVERIFY(notice.isVisible());
    QCOMPARE(m_quits, 0);

    // Closing the question by its own cross quits, as "YES" does.
    DialogRunner::setNextAnswer([](QDialog *box) { click(box->findChild<QPushButton *>(QStringLiteral("closeBtn"))); });
    click(notice.findChild<QPushButton *>(QStringLiteral("closeBtn")));
    // One quit is asked for, and the notice is hidden.
    QCOMPARE(m_quits, 1);
    QVERIFY(!notice.isVisible());
}

// The moc include is needed because the Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(TestUpgradeDialogs)
#include "TestUpgradeDialogs.moc"
