// The update check against a loopback update service, through the real media engine: a newer, the same and an
// older version, a forced update, malformed and missing manifests, a stalled service, a refused address, the
// suspension by the guide windows, the check dialog of checks started from the application's pages and the failure
// dialog of such a check, and a manifest redirected to plain http elsewhere. Also the version and system-version
// comparisons.

#include "config/InitSkin.h"
#include "data/Database.h"
#include "engine/Brelvox.h"
#include "support/BrelvoxCallLog.h"
#include "support/HttpTestServer.h"
#include "support/HttpsTestServer.h"
#include "support/LogCapture.h"
#include "support/Screenshots.h"
#include "support/TestAppObjects.h"
#include "support/TestEnvironment.h"
#include "upgrade/CheckUpdateDlg.h"
#include "upgrade/Upgrade.h"
#include "upgrade/UpgradeFailed10Dlg.h"
#include "upgrade/UpgradeManifestJson.h"

#include <QApplication>
#include <QLabel>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>

#include <brelvox_tuning.h>

#include <memory>

using TestSupport::BrelvoxCallLog;
using TestSupport::HttpResponse;

namespace
{
// Drives the update check of the Upgrade singleton end to end through the real engine against a
// loopback HTTP service, and tests the static version and manifest helpers of UpgradeManifestJson
// directly. initTestCase points the web-app origin variable at the test server, builds the
// application objects and skin, installs the engine call log and sets the engine's retries to
// zero. init clears that log and restores the timings, and cleanup cancels any check still
// running. Each check case routes the manifest path to one response, spies on the Upgrade signals,
// calls checkUpdate and waits. It then compares the signal counts, the engine calls recorded by
// BrelvoxCallLog and, for page checks, the dialogs shown.
const QString kManifestPath = QStringLiteral("/download-software/updates/korvane-linux.json");
// Used both as the check's time limit given to setTimings and as the longest any case waits for a
// signal; cases that need a time-out shorten the limit themselves.
constexpr int kWaitMs = 20000;

// Only visible failure dialogs count, so a closed dialog still awaiting deletion is not mistaken
// for a new one.
QList<UpgradeFailed10Dlg *> failureDialogs()
{
    QList<UpgradeFailed10Dlg *> dialogs;
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (auto *dialog = qobject_cast<UpgradeFailed10Dlg *>(widget); dialog && dialog->isVisible()) {
            dialogs.append(dialog);
        }
    }
    return dialogs;
}

// The first argument of arg fills %1 and the second fills %2, so manifest("10.9.6") gives
// forceUpdate false and version "10.9.6"; date and remark are the same in every body.
QByteArray manifest(const QString &version, bool force = false)
{
    return QStringLiteral(
        R"({"forceUpdate": %1, "version": "%2", "date": "2026/12/01", "remark": "Faster downloads."})")
        .arg(force ? QStringLiteral("true") : QStringLiteral("false"), version)
        .toUtf8();
}
} // namespace

class TestUpgrade : public QObject
{
    Q_OBJECT

public:
    // QTEST_MAIN calls this before the QApplication exists, so the environment and engine log are
    // set up ahead of any object that reads them.
    static void initMain()
    {
        TestSupport::initTestEnvironment();
        // A case checks what the engine logs about a refused redirect.
        TestSupport::enableEngineLog();
    }

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();
    void versionComparison_data();
    void versionComparison();
    void systemVersion_data();
    void systemVersion();
    void manifestFields();
    void outcomeOfACheck_data();
    void outcomeOfACheck();
    void badManifestFailsOnce_data();
    void badManifestFailsOnce();
    void stalledServiceTimesOut();
    void refusedAddressAsksNoOne();
    void untrustedCertificateIsRefused_data();
    void untrustedCertificateIsRefused();
    void suspendedCheckSaysNothing();
    void checkDialogForPageChecks();
    void cancelledCheckStaysQuiet();
    void pageCheckShowsItsFailure();
    void manifestRedirectedToPlainHttpElsewhereIsRefused();

private:
    TestSupport::HttpTestServer m_server;
    // Kept for the whole run and released in cleanupTestCase only after the engine has been
    // terminated.
    std::unique_ptr<AppObjects> m_objects;
};

void TestUpgrade::initTestCase()
{
    QVERIFY(m_server.start());
    // The origin has no trailing slash, so appending kManifestPath gives exactly the URL that
    // outcomeOfACheck expects the engine to be asked for.
    qputenv("KORVANE_WEBAPP_ORIGIN", m_server.url().toString(QUrl::StripTrailingSlash).toUtf8());
    qputenv("BRELVOX_EXTRACTOR", "");
    m_objects = TestSupport::makeAppObjects();
    QVERIFY(InitSkin());
    // Installed before any check, so every downloadFile and cancelDownoad call made by Upgrade is
    // recorded for the cases to inspect.
    BrelvoxCallLog::instance().install();
    // A refused manifest fails at once rather than after the engine's retries.
    QVERIFY(brelvoxSetTuning("retries", 0));
    Upgrade::Instance()->setTimings(kWaitMs, 10);
}

void TestUpgrade::cleanupTestCase()
{
    // The engine is stopped before the application objects it may still call into are destroyed.
    Brelvox::Instance()->TerminationAll();
    m_objects.reset();
}

void TestUpgrade::init()
{
    // Cleared per case so last() and count() see only the calls made by the current case.
    BrelvoxCallLog::instance().clear();
    // Restores the limit that stalledServiceTimesOut and cancelledCheckStaysQuiet shorten, so
    // later cases get the full wait again.
    Upgrade::Instance()->setTimings(kWaitMs, 10);
}

void TestUpgrade::cleanup()
{
    // Ends a check a case may have left running, so its late signals cannot land in the next
    // case's spies.
    Upgrade::Instance()->onCancelChekcUpdate();
}

void TestUpgrade::versionComparison_data()
{
    // Components compare as numbers: 10.9.10 beats 10.9.9 although it sorts lower as text, and
    // 10.10 beats 10.9.5 on its second component. A trailing .0 is equal, and an empty or
    // non-numeric candidate is never newer.
    QTest::addColumn<QString>("candidate");
    QTest::addColumn<QString>("running");
    QTest::addColumn<bool>("newer");
    QTest::newRow("next patch") << "10.9.6"
                                << "10.9.5" << true;
    QTest::newRow("numbers, not text") << "10.9.10"
                                       << "10.9.9" << true;
    QTest::newRow("equal") << "10.9.5"
                           << "10.9.5" << false;
    QTest::newRow("older") << "10.8.9"
                           << "10.9.5" << false;
    QTest::newRow("fewer components, newer") << "10.10"
                                             << "10.9.5" << true;
    QTest::newRow("trailing zero") << "10.9.5.0"
                                   << "10.9.5" << false;
    QTest::newRow("empty manifest version") << ""
                                            << "10.9.5" << false;
    QTest::newRow("not a number") << "ten"
                                  << "10.9.5" << false;
}

void TestUpgrade::versionComparison()
{
    QFETCH(QString, candidate);
    QFETCH(QString, running);
    QFETCH(bool, newer);
    QCOMPARE(UpgradeManifestJson::isNewer(candidate, running), newer);
}

void TestUpgrade::systemVersion_data()
{
    // Missing components count as 0, so "11" equals "11.0.0". An empty requirement means no limit,
    // and an empty system version always passes.
    QTest::addColumn<QString>("system");
    QTest::addColumn<QString>("required");
    QTest::addColumn<bool>("ok");
    QTest::newRow("later system") << "12.6.1"
                                  << "10.15" << true;
    QTest::newRow("earlier system") << "10.14.6"
                                    << "10.15" << false;
    QTest::newRow("missing components are 0") << "11.0.0"
                                              << "11" << true;
    QTest::newRow("no limit") << "10.14.6"
                              << "" << true;
    QTest::newRow("no system version (Linux)") << ""
                                               << "99" << true;
}

void TestUpgrade::systemVersion()
{
    QFETCH(QString, system);
    QFETCH(QString, required);
    QFETCH(bool, ok);
    QCOMPARE(UpgradeManifestJson::systemSatisfies(system, required), ok);
}

void TestUpgrade::manifestFields()
{
    // Reused across the parses below, so each parse must reset fields the previous one set.
    UpgradeManifestJson read;
    const QByteArray digest(64, 'a');
    // Fields of the wrong JSON type fall back to defaults: a numeric version reads as empty and
    // the string "yes" reads as false. A numeric osVersion still sets hasOsVersion but leaves the
    // text empty.
    QVERIFY(UpgradeManifestJson::parse(
        R"({"version": 7, "forceUpdate": "yes", "osVersion": 11, "sha256": ")" + digest + R"(", "size": 1234})",
        &read));
    QCOMPARE(read.version, QString());
    QCOMPARE(read.forceUpdate, false);
    QVERIFY(read.hasOsVersion);
    QCOMPARE(read.osVersion, QString());
    QCOMPARE(read.sha256, digest);
    QCOMPARE(read.size, qint64(1234));

    // An invalid digest is cleared and a negative size becomes -1. The sha256 and hasOsVersion set
    // by the first parse do not survive.
    QVERIFY(UpgradeManifestJson::parse(R"({"sha256": "not hex", "size": -3})", &read));
    QVERIFY(read.sha256.isEmpty());
    QCOMPARE(read.size, qint64(-1));
    QVERIFY(!read.hasOsVersion);

    // A top-level array and truncated JSON both make parse return false without touching the
    // output, which "kept" shows.
    read.version = QStringLiteral("kept");
    QVERIFY(!UpgradeManifestJson::parse("[1, 2]", &read));
    QVERIFY(!UpgradeManifestJson::parse("{\"version\": ", &read));
    QCOMPARE(read.version, QStringLiteral("kept"));
}

void TestUpgrade::outcomeOfACheck_data()
{
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<bool>("update");
    QTest::addColumn<bool>("forced");
    // The rows expect a running version of 10.9.5: only a higher manifest version means an update.
    // The forced flag is still recorded when the manifest is older.
    QTest::newRow("newer") << manifest(QStringLiteral("10.9.6")) << true << false;
    QTest::newRow("newer, forced") << manifest(QStringLiteral("10.10.0"), true) << true << true;
    QTest::newRow("same") << manifest(QStringLiteral("10.9.5")) << false << false;
    QTest::newRow("older") << manifest(QStringLiteral("10.9.1"), true) << false << true;
}

void TestUpgrade::outcomeOfACheck()
{
    QFETCH(QByteArray, body);
    QFETCH(bool, update);
    QFETCH(bool, forced);
    m_server.route(kManifestPath, HttpResponse::json(body));
    Upgrade *upgrade = Upgrade::Instance();
    QSignalSpy close(upgrade, &Upgrade::sCloseUpgradeCheck);
    QSignalSpy need(upgrade, &Upgrade::sNeedUpgrade);
    QSignalSpy notNeed(upgrade, &Upgrade::sNotNeedUpgrade);
    QSignalSpy failed(upgrade, &Upgrade::sUpgrade404);

    upgrade->checkUpdate(false);
    // Waits for any of the three outcomes, so a wrong outcome fails on the counts below instead of
    // timing out.
    QTRY_VERIFY_WITH_TIMEOUT(need.count() + notNeed.count() + failed.count() > 0, kWaitMs);
    QCOMPARE(failed.count(), 0);
    // The engine was asked for the manifest at the origin from the environment plus the fixed
    // path.
    QCOMPARE(BrelvoxCallLog::instance().last(QStringLiteral("downloadFile")).args.value(0),
        m_server.url(kManifestPath).toString());
    // The force flag follows the manifest even when no update is offered, as the "older" row
    // shows.
    QCOMPARE(upgrade->m_bForceUpdate, forced);
    if (update) {
        QCOMPARE(close.count(), 1);
        QCOMPARE(need.count(), 1);
        QCOMPARE(notNeed.count(), 0);
        return;
    }
    QCOMPARE(need.count(), 0);
    QCOMPARE(notNeed.count(), 1);
    // A silent check with no update reports false and an empty string.
    QCOMPARE(notNeed.first().at(0).toBool(), false);
    QCOMPARE(notNeed.first().at(1).toString(), QString());
    // A check with no update stores the manifest's version as APP_VERSION;
    // checkDialogForPageChecks relies on this to stay silent the second time.
    QCOMPARE(Database::Instance()->configValue(QStringLiteral("APP_VERSION")), upgrade->getUpdateVersion());
}

void TestUpgrade::badManifestFailsOnce_data()
{
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("body");
    // Non-JSON text, a JSON array, a 404 and a 500 all have to end in exactly one failure signal.
    QTest::newRow("not JSON") << 200 << QByteArray("<html>maintenance</html>");
    QTest::newRow("JSON array") << 200 << QByteArray("[\"10.9.6\"]");
    QTest::newRow("missing") << 404 << QByteArray("not found");
    QTest::newRow("server error") << 500 << QByteArray("{}");
}

void TestUpgrade::badManifestFailsOnce()
{
    QFETCH(int, status);
    QFETCH(QByteArray, body);
    // A text response whose status is overridden per row, so the body is served even for the error
    // statuses.
    HttpResponse response = HttpResponse::text(body);
    response.status = status;
    m_server.route(kManifestPath, response);
    Upgrade *upgrade = Upgrade::Instance();
    QSignalSpy failed(upgrade, &Upgrade::sUpgrade404);
    QSignalSpy notNeed(upgrade, &Upgrade::sNotNeedUpgrade);
    upgrade->checkUpdate(false);
    QVERIFY(failed.wait(kWaitMs));
    // Every row reports the same code, 28, whatever went wrong with the manifest.
    QCOMPARE(failed.first().at(0).toInt(), 28);
    // The check is over: its time-out does not report the same failure a second time.
    QVERIFY(!upgrade->isChecking());
    QCOMPARE(failed.count(), 1);
    QCOMPARE(notNeed.count(), 0);
}

void TestUpgrade::stalledServiceTimesOut()
{
    HttpResponse stall;
    // The server accepts the request but never answers, so only the check's own time limit can end
    // it.
    stall.neverReply = true;
    m_server.route(kManifestPath, stall);
    Upgrade *upgrade = Upgrade::Instance();
    // A short limit so the time-out fires well within the wait.
    upgrade->setTimings(800, 10);
    QSignalSpy failed(upgrade, &Upgrade::sUpgrade404);
    upgrade->checkUpdate(false);
    QVERIFY(failed.wait(kWaitMs));
    QCOMPARE(failed.count(), 1);
    QVERIFY(!upgrade->isChecking());
    // The check cancels the stalled download by the id downloadFile returned, passed as text.
    const int id = BrelvoxCallLog::instance().last(QStringLiteral("downloadFile")).result;
    QCOMPARE(BrelvoxCallLog::instance().last(QStringLiteral("cancelDownoad")).args.value(0), QString::number(id));
}

void TestUpgrade::refusedAddressAsksNoOne()
{
    // Plain http to a host that is not this machine could be anyone's answer.
    qputenv("KORVANE_WEBAPP_ORIGIN", "http://updates.example.test");
    Upgrade *upgrade = Upgrade::Instance();
    QSignalSpy failed(upgrade, &Upgrade::sUpgrade404);
    upgrade->checkUpdate(false);
    QVERIFY(failed.wait(kWaitMs));
    // Restored right after the wait, before the comparisons below.
    qputenv("KORVANE_WEBAPP_ORIGIN", m_server.url().toString(QUrl::StripTrailingSlash).toUtf8());
    QCOMPARE(failed.count(), 1);
    QCOMPARE(BrelvoxCallLog::instance().count(QStringLiteral("downloadFile")), 0);
}

void TestUpgrade::untrustedCertificateIsRefused_data()
{
    QTest::addColumn<int>("identity");
    QTest::newRow("unknown issuer") << int(TestSupport::HttpsTestServer::Identity::UnknownIssuer);
    QTest::newRow("wrong host") << int(TestSupport::HttpsTestServer::Identity::WrongHost);
}

void TestUpgrade::untrustedCertificateIsRefused()
{
    // An https update service whose certificate does not check out is never read: the engine ends the handshake,
    // the manifest (which could force an update and name a package) is not asked for, and the check fails once.
    QFETCH(int, identity);
    // An https server whose certificate fails for the row's reason. It offers a forced, newer
    // manifest that would start an update if it were read.
    TestSupport::HttpsTestServer impostor(static_cast<TestSupport::HttpsTestServer::Identity>(identity));
    impostor.route(kManifestPath, HttpResponse::json(manifest(QStringLiteral("10.9.9"), true)));
    QVERIFY(impostor.start());
    qputenv("KORVANE_WEBAPP_ORIGIN", impostor.url().toString(QUrl::StripTrailingSlash).toUtf8());
    Upgrade *upgrade = Upgrade::Instance();
    QSignalSpy failed(upgrade, &Upgrade::sUpgrade404);
    QSignalSpy need(upgrade, &Upgrade::sNeedUpgrade);
    upgrade->checkUpdate(false);
    // The result is kept so the origin can be restored before any assertion can return early.
    const bool answered = failed.wait(kWaitMs);
    qputenv("KORVANE_WEBAPP_ORIGIN", m_server.url().toString(QUrl::StripTrailingSlash).toUtf8());
    QVERIFY(answered);
    QCOMPARE(failed.count(), 1);
    QCOMPARE(need.count(), 0);
    QVERIFY(impostor.failedHandshakes() > 0);
    QCOMPARE(impostor.requestCount(kManifestPath), 0);
    // The engine was handed an https loopback URL, so the refusal comes from the certificate check
    // and not from the address rule.
    QVERIFY(BrelvoxCallLog::instance()
                .last(QStringLiteral("downloadFile"))
                .args.value(0)
                .startsWith(QStringLiteral("https://127.0.0.1:")));
}

void TestUpgrade::suspendedCheckSaysNothing()
{
    m_server.route(kManifestPath, HttpResponse::json(manifest(QStringLiteral("10.9.7"))));
    Upgrade *upgrade = Upgrade::Instance();
    QSignalSpy need(upgrade, &Upgrade::sNeedUpgrade);
    QSignalSpy notNeed(upgrade, &Upgrade::sNotNeedUpgrade);
    QSignalSpy failed(upgrade, &Upgrade::sUpgrade404);
    // Taken before the check so the count below proves exactly one request was made during
    // suspension.
    const int requests = m_server.requestCount(kManifestPath);
    // Suspends evaluation; it is lifted again before the assertions so a failure here does not
    // leave later cases suspended.
    upgrade->setIsDisableUpdate(true);
    upgrade->checkUpdate(false);
    QTRY_VERIFY_WITH_TIMEOUT(!upgrade->isChecking(), kWaitMs);
    upgrade->setIsDisableUpdate(false);
    // The manifest arrived (the check ended without a failure) and was not evaluated.
    QCOMPARE(m_server.requestCount(kManifestPath), requests + 1);
    QCOMPARE(need.count() + notNeed.count() + failed.count(), 0);
}

void TestUpgrade::checkDialogForPageChecks()
{
    // An older stored version makes 10.9.5 a version the user has not seen, so the silent check
    // shows its answer.
    Database::Instance()->upsertConfig(QStringLiteral("APP_VERSION"), QStringLiteral("10.9.4"));
    m_server.route(kManifestPath, HttpResponse::json(manifest(QStringLiteral("10.9.5"))));
    Upgrade *upgrade = Upgrade::Instance();
    QSignalSpy notNeed(upgrade, &Upgrade::sNotNeedUpgrade);

    // A silent check that finds a manifest version the user has not seen yet shows the answer once.
    upgrade->checkUpdate(false);
    QVERIFY(notNeed.wait(kWaitMs));
    CheckUpdateDlg *dialog = upgrade->checkUpdateDlg();
    QVERIFY(dialog);
    QVERIFY(dialog->isVisible());
    QVERIFY(dialog->isTipShown());
    QCOMPARE(dialog->tipText(), QStringLiteral("You're on the latest version 10.9.5"));
    TestSupport::saveScreenshot(dialog, QStringLiteral("upgrade_check_dialog_tip"));
    dialog->hide();

    // The first check stored 10.9.5, so the same answer again leaves the dialog hidden.
    upgrade->checkUpdate(false);
    QVERIFY(notNeed.wait(kWaitMs));
    QVERIFY(!dialog->isVisible());

    // A check from the application's pages shows its progress, then its answer.
    HttpResponse slow = HttpResponse::json(manifest(QStringLiteral("10.9.5")));
    // Throttled so the roughly 95-byte manifest takes over two seconds, keeping the dialog in its
    // progress state when it is checked right after checkUpdate(true).
    slow.bytesPerSecond = 40;
    m_server.route(kManifestPath, slow);
    upgrade->checkUpdate(true);
    // A page check shows the dialog at once, before any answer.
    QVERIFY(dialog->isVisible());
    QVERIFY(!dialog->isTipShown());
    TestSupport::saveScreenshot(dialog, QStringLiteral("upgrade_check_dialog_progress"));
    QVERIFY(notNeed.wait(kWaitMs));
    QVERIFY(dialog->isVisible());
    QVERIFY(dialog->isTipShown());
    dialog->hide();
}

void TestUpgrade::cancelledCheckStaysQuiet()
{
    HttpResponse stall;
    stall.neverReply = true;
    m_server.route(kManifestPath, stall);
    Upgrade *upgrade = Upgrade::Instance();
    // The check is cancelled long before this short limit.
    upgrade->setTimings(300, 10);
    QSignalSpy failed(upgrade, &Upgrade::sUpgrade404);
    upgrade->checkUpdate(true);
    QVERIFY(upgrade->checkUpdateDlg()->isVisible());
    // Emitted as the dialog's cancel button would. The dialog hides, the check ends and the engine
    // download is cancelled, all before emit returns.
    emit upgrade->checkUpdateDlg()->cancelCheckUpdate();
    QVERIFY(!upgrade->checkUpdateDlg()->isVisible());
    // A cancelled check ends there: no failure is reported for it when its time limit passes.
    QVERIFY(!upgrade->isChecking());
    QCOMPARE(failed.count(), 0);
    const int id = BrelvoxCallLog::instance().last(QStringLiteral("downloadFile")).result;
    QCOMPARE(BrelvoxCallLog::instance().last(QStringLiteral("cancelDownoad")).args.value(0), QString::number(id));
}

void TestUpgrade::pageCheckShowsItsFailure()
{
    HttpResponse missing = HttpResponse::text("not found");
    missing.status = 404;
    m_server.route(kManifestPath, missing);
    Upgrade *upgrade = Upgrade::Instance();
    QSignalSpy failed(upgrade, &Upgrade::sUpgrade404);

    // A check from the application's pages that fails says so with the failure dialog, as the menus' check does.
    upgrade->checkUpdate(true);
    QVERIFY(failed.wait(kWaitMs));
    // The progress dialog is hidden before the failure dialog appears; the failure dialog may come
    // a little later, hence the polling.
    QVERIFY(!upgrade->checkUpdateDlg()->isVisible());
    QTRY_COMPARE_WITH_TIMEOUT(failureDialogs().size(), 1, kWaitMs);
    UpgradeFailed10Dlg *dialog = failureDialogs().first();
    // Upgrade counts as upgrading for as long as the failure dialog is open.
    QVERIFY(Upgrade::isUpgrading());
    bool headingFound = false;
    for (QLabel *label : dialog->findChildren<QLabel *>()) {
        headingFound = headingFound || label->text() == QLatin1String("Update check failed");
    }
    QVERIFY(headingFound);
    TestSupport::saveScreenshot(dialog, QStringLiteral("upgrade_page_check_failed"));
    // The dialog deletes itself after closing, possibly later, so a guard is polled until it
    // clears.
    QPointer<UpgradeFailed10Dlg> guard(dialog);
    dialog->onCloseClicked();
    QTRY_VERIFY(!guard);
    QVERIFY(!Upgrade::isUpgrading());

    // A silent check that fails shows nothing, also after a page check.
    upgrade->checkUpdate(false);
    QVERIFY(failed.wait(kWaitMs));
    // The spy has collected both the page check's failure and this one.
    QCOMPARE(failed.count(), 2);
    // The dialog would have been made right after the signal, before the wait returned.
    QVERIFY(failureDialogs().isEmpty());
}

void TestUpgrade::manifestRedirectedToPlainHttpElsewhereIsRefused()
{
    // The update service sends the manifest on to plain http on another machine (a reserved name that never
    // resolves): the hop is refused by the rule before any name is looked up, and the check fails once.
    m_server.route(kManifestPath, HttpResponse::redirect("http://updates.invalid/korvane-linux.json"));
    // Captures the engine log that initMain enabled, so the refusal can be read from the
    // "platform.brelvox" messages.
    TestSupport::LogCapture log;
    Upgrade *upgrade = Upgrade::Instance();
    QSignalSpy failed(upgrade, &Upgrade::sUpgrade404);
    QSignalSpy need(upgrade, &Upgrade::sNeedUpgrade);
    upgrade->checkUpdate(false);
    QVERIFY(failed.wait(kWaitMs));
    QCOMPARE(failed.count(), 1);
    QCOMPARE(need.count(), 0);
    const QString engine = log.messages("platform.brelvox").join(QLatin1Char('\n'));
    // The refusal names the exact target URL.
    QVERIFY2(engine.contains(QStringLiteral("redirect to http://updates.invalid/korvane-linux.json refused")),
        qPrintable(engine));
    // No line mentions resolving, case-insensitively, so the hop was refused before any lookup of
    // the name.
    QVERIFY2(!engine.contains(QStringLiteral("resolve"), Qt::CaseInsensitive), qPrintable(engine));
}

// Creates the QApplication that the dialogs need, after calling initMain. The moc include is
// needed because the Q_OBJECT class is defined in this file.
QTEST_MAIN(TestUpgrade)
#include "TestUpgrade.moc"
