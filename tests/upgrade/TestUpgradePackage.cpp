// The update package download over the real media engine and a loopback package host: the optional window hands a
// checked package to the installer and quits only when that started; a package whose digest does not match the
// manifest is deleted and never opened, and "Retry" downloads it anew; a malformed digest downloads nothing; the
// forced window resumes an interrupted download with "Retry" and offers "Install" again; "Cancel"
// cancels; a manifest without a digest still updates, and a package host that redirects to plain http on another
// machine is refused. The installer hand-off is recorded, never run.

#include "config/InitSkin.h"
#include "data/Config.h"
#include "engine/Brelvox.h"
#include "support/BrelvoxCallLog.h"
#include "support/HttpTestServer.h"
#include "support/LogCapture.h"
#include "support/OpenedUrls.h"
#include "support/Screenshots.h"
#include "support/TestAppObjects.h"
#include "support/TestEnvironment.h"
#include "upgrade/InstallerLauncher.h"
#include "upgrade/Upgrade.h"
#include "upgrade/UpgradePackageDownload.h"
#include "upgrade/UpgradeProgress10Dlg.h"
#include "upgrade/UpgradeProgressForce10Dlg.h"
#include "widgets/StdLabel.h"

#include <QCryptographicHash>
#include <QFile>
#include <QLabel>
#include <QPointer>
#include <QProgressBar>
#include <QSignalSpy>
#include <QTest>

#include <brelvox_tuning.h>

#include <atomic>
#include <memory>

using TestSupport::BrelvoxCallLog;
using TestSupport::HttpRequest;
using TestSupport::HttpResponse;
using TestSupport::HttpTestServer;

namespace
{
const QString kManifestPath = QStringLiteral("/download-software/updates/korvane-linux.json");
const QString kPackagePath = QStringLiteral("/download-software/korvane_amd64.deb");
constexpr qint64 kPackageSize = 600 * 1024;
constexpr int kWaitMs = 30000;

QByteArray packageDigest()
{
    return QCryptographicHash::hash(HttpTestServer::patternBytes(0, kPackageSize), QCryptographicHash::Sha256).toHex();
}

QString retryText(QWidget *window)
{
    return window->findChild<StdLabel *>(QStringLiteral("retryBtnLabel"))->text();
}

bool failedShown(QWidget *window)
{
    return window->findChild<QLabel *>(QStringLiteral("failedLabel"))->isVisible();
}
} // namespace

class TestUpgradePackage : public QObject
{
    Q_OBJECT

public:
    static void initMain()
    {
        TestSupport::initTestEnvironment();
        // Cases check what the engine logs about a refused redirect.
        TestSupport::enableEngineLog();
    }

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();
    void checkedPackageIsHandedOffAndTheAppQuits();
    void handOffThatDoesNotStartKeepsTheApp();
    void wrongDigestIsDeletedAndRetriedAnew();
    void manifestWithoutDigestIsDownloaded();
    void malformedDigestDownloadsNothing();
    void packageRedirectedToPlainHttpElsewhereIsRefused();
    void forcedDownloadResumesAfterInterruption();
    void cancelEndsTheDownload();

private:
    // Has the update checker read a manifest offering 10.9.8 with this digest and size.
    void offerUpdate(const QByteArray &sha256, qint64 size);
    // The package host: the package, whose first answer breaks off part-way when m_breakFirstRequest is set.
    void routePackage();

    HttpTestServer m_server;
    std::unique_ptr<AppObjects> m_objects;
    std::unique_ptr<TestSupport::OpenedUrls> m_opened;
    int m_quits = 0;
    std::atomic<int> m_packageRequests{0};
    bool m_breakFirstRequest = false;
};

void TestUpgradePackage::routePackage()
{
    m_server.route(kPackagePath, [this](const HttpRequest &) {
        HttpResponse response = HttpResponse::pattern(kPackageSize);
        if (m_packageRequests++ == 0 && m_breakFirstRequest) {
            // Paced, so the window shows the first third arriving before the connection breaks.
            response.dropAfter = kPackageSize / 3;
            response.bytesPerSecond = kPackageSize / 3;
        }
        return response;
    });
}

void TestUpgradePackage::initTestCase()
{
    routePackage();
    QVERIFY(m_server.start());
    const QByteArray origin = m_server.url().toString(QUrl::StripTrailingSlash).toUtf8();
    qputenv("KORVANE_WEBAPP_ORIGIN", origin);
    qputenv("KORVANE_PACKAGE_ORIGIN", origin);
    qputenv("BRELVOX_EXTRACTOR", "");
    m_objects = TestSupport::makeAppObjects();
    QVERIFY(InitSkin());
    BrelvoxCallLog::instance().install();
    QVERIFY(brelvoxSetTuning("retries", 0));
    Upgrade::Instance()->setTimings(kWaitMs, 10);
    UpgradeProgress10Dlg::setClickGuardMs(0);
    Config::Hooks hooks;
    hooks.killApp = [this] { ++m_quits; };
    Config::Instance()->setHooks(hooks);
}

void TestUpgradePackage::cleanupTestCase()
{
    Brelvox::Instance()->TerminationAll();
    m_objects.reset();
}

void TestUpgradePackage::init()
{
    BrelvoxCallLog::instance().clear();
    m_opened = std::make_unique<TestSupport::OpenedUrls>(QStringList{QStringLiteral("file")});
    m_quits = 0;
    m_packageRequests = 0;
    m_breakFirstRequest = false;
    routePackage();
}

void TestUpgradePackage::cleanup()
{
    InstallerLauncher::setOpener({});
    m_opened.reset();
    if (UpgradeProgress10Dlg *window = UpgradeProgress10Dlg::Instance()) {
        delete window;
    }
}

void TestUpgradePackage::offerUpdate(const QByteArray &sha256, qint64 size)
{
    QString body = QStringLiteral(R"({"version": "10.9.8", "remark": "Faster downloads.")");
    if (!sha256.isEmpty()) {
        body += QStringLiteral(R"(, "sha256": "%1")").arg(QString::fromLatin1(sha256));
    }
    if (size >= 0) {
        body += QStringLiteral(R"(, "size": %1)").arg(size);
    }
    m_server.route(kManifestPath, HttpResponse::json(body.toUtf8() + "}"));
    QSignalSpy need(Upgrade::Instance(), &Upgrade::sNeedUpgrade);
    Upgrade::Instance()->checkUpdate(false);
    QVERIFY(need.wait(kWaitMs));
    QCOMPARE(Upgrade::Instance()->manifest().sha256, sha256.size() == 64 ? sha256 : QByteArray());
}

void TestUpgradePackage::checkedPackageIsHandedOffAndTheAppQuits()
{
    offerUpdate(packageDigest(), kPackageSize);
    auto *window = new UpgradeProgress10Dlg(nullptr);
    QPointer<UpgradeProgress10Dlg> guard(window);
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    QVERIFY(Upgrade::isUpgrading());
    QCOMPARE(retryText(window), QStringLiteral("Run in Background"));

    QTRY_COMPARE_WITH_TIMEOUT(m_opened->opened.size(), 1, kWaitMs);
    const QString path = UpgradePackageDownload::packagePath();
    QCOMPARE(m_opened->opened.first(), QUrl::fromLocalFile(path));
    QCOMPARE(m_quits, 1);
    QCOMPARE(window->findChild<QProgressBar *>(QStringLiteral("progressBar"))->value(), 100);
    QCOMPARE(window->findChild<QLabel *>(QStringLiteral("progressLabel"))->text(), QStringLiteral("100%"));
    TestSupport::saveScreenshot(window, QStringLiteral("upgrade_progress_complete"));
    QFile package(path);
    QVERIFY(package.open(QIODevice::ReadOnly));
    QCOMPARE(QCryptographicHash::hash(package.readAll(), QCryptographicHash::Sha256).toHex(), packageDigest());
    QCOMPARE(Config::Instance()->getConfigValue(QStringLiteral("version_upgrade_success_dialog")), QStringLiteral("1"));
    QCOMPARE(Config::Instance()->getConfigValue(QStringLiteral("version_before_upgrade")), QStringLiteral("1095"));
    QCOMPARE(BrelvoxCallLog::instance().last(QStringLiteral("downloadFile")).args.value(0),
        m_server.url(kPackagePath).toString());
}

void TestUpgradePackage::handOffThatDoesNotStartKeepsTheApp()
{
    offerUpdate(packageDigest(), kPackageSize);
    int attempts = 0;
    InstallerLauncher::setOpener([&attempts](const QString &) {
        ++attempts;
        return false;
    });
    auto *window = new UpgradeProgress10Dlg(nullptr);
    window->show();
    QTRY_COMPARE_WITH_TIMEOUT(attempts, 1, kWaitMs);
    QCOMPARE(m_quits, 0);
    QVERIFY(window->isReady());
    QCOMPARE(retryText(window), QStringLiteral("Install"));
    QVERIFY(window->isVisible());
    QTest::mouseClick(window->findChild<StdLabel *>(QStringLiteral("retryBtnLabel")), Qt::LeftButton);
    QCOMPARE(attempts, 2);
    QCOMPARE(m_quits, 0);
}

void TestUpgradePackage::wrongDigestIsDeletedAndRetriedAnew()
{
    offerUpdate(QByteArray(64, 'f'), -1);
    auto *window = new UpgradeProgress10Dlg(nullptr);
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    QTRY_VERIFY_WITH_TIMEOUT(window->isFailed(), kWaitMs);
    QVERIFY(failedShown(window));
    QCOMPARE(retryText(window), QStringLiteral("Retry"));
    QVERIFY(!QFile::exists(UpgradePackageDownload::packagePath()));
    QVERIFY(m_opened->opened.isEmpty());
    QCOMPARE(m_quits, 0);
    TestSupport::saveScreenshot(window, QStringLiteral("upgrade_progress_failed"));

    // The next manifest names the right digest; "Retry" downloads the package anew, under a new call id.
    const int firstId = BrelvoxCallLog::instance().last(QStringLiteral("downloadFile")).result;
    offerUpdate(packageDigest(), kPackageSize);
    QTest::mouseClick(window->findChild<StdLabel *>(QStringLiteral("retryBtnLabel")), Qt::LeftButton);
    QVERIFY(!failedShown(window));
    QVERIFY(BrelvoxCallLog::instance().last(QStringLiteral("downloadFile")).result != firstId);
    QTRY_COMPARE_WITH_TIMEOUT(m_opened->opened.size(), 1, kWaitMs);
    QCOMPARE(m_quits, 1);
}

void TestUpgradePackage::manifestWithoutDigestIsDownloaded()
{
    // A manifest in the published format names no digest: the package is taken on its transfer and size alone,
    // and the log says so.
    TestSupport::LogCapture log;
    offerUpdate(QByteArray(), kPackageSize);
    QVERIFY(!Upgrade::Instance()->manifest().hasSha256);
    auto *window = new UpgradeProgress10Dlg(nullptr);
    QTRY_COMPARE_WITH_TIMEOUT(m_opened->opened.size(), 1, kWaitMs);
    QCOMPARE(m_opened->opened.first(), QUrl::fromLocalFile(UpgradePackageDownload::packagePath()));
    QVERIFY(!window->isFailed());
    QCOMPARE(m_quits, 1);
    QCOMPARE(log.count(QStringLiteral("gives no package digest")), 1);

    // A size that does not match still refuses it.
    m_opened->opened.clear();
    delete window;
    offerUpdate(QByteArray(), kPackageSize + 1);
    window = new UpgradeProgress10Dlg(nullptr);
    QTRY_VERIFY_WITH_TIMEOUT(window->isFailed(), kWaitMs);
    QVERIFY(!QFile::exists(UpgradePackageDownload::packagePath()));
    QVERIFY(m_opened->opened.isEmpty());
}

void TestUpgradePackage::malformedDigestDownloadsNothing()
{
    // "sha256" is there but is no digest: nothing could check the package, so it is not fetched.
    offerUpdate("not-a-digest", kPackageSize);
    QVERIFY(Upgrade::Instance()->manifest().hasSha256);
    BrelvoxCallLog::instance().clear();
    auto *window = new UpgradeProgress10Dlg(nullptr);
    QTRY_VERIFY_WITH_TIMEOUT(window->isFailed(), kWaitMs);
    QCOMPARE(BrelvoxCallLog::instance().count(QStringLiteral("downloadFile")), 0);
    QCOMPARE(m_packageRequests.load(), 0);
    QVERIFY(m_opened->opened.isEmpty());
}

void TestUpgradePackage::packageRedirectedToPlainHttpElsewhereIsRefused()
{
    // The package host sends the download on to plain http on another machine (a reserved name that never
    // resolves): the engine refuses the hop before looking the name up, with a digest or without one.
    for (const QByteArray &digest : {packageDigest(), QByteArray()}) {
        m_server.route(kPackagePath, HttpResponse::redirect("http://packages.invalid/korvane_amd64.deb"));
        TestSupport::LogCapture log;
        offerUpdate(digest, kPackageSize);
        auto *window = new UpgradeProgress10Dlg(nullptr);
        QTRY_VERIFY_WITH_TIMEOUT(window->isFailed(), kWaitMs);
        const QString engine = log.messages("platform.brelvox").join(QLatin1Char('\n'));
        QVERIFY2(engine.contains(QStringLiteral("redirect to http://packages.invalid/korvane_amd64.deb refused")),
            qPrintable(engine));
        QVERIFY(m_opened->opened.isEmpty());
        QCOMPARE(m_quits, 0);
        delete window;
    }
}

void TestUpgradePackage::forcedDownloadResumesAfterInterruption()
{
    offerUpdate(packageDigest(), kPackageSize);
    m_breakFirstRequest = true;
    UpgradeProgressForce10Dlg window(nullptr);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    auto *retry = window.findChild<StdLabel *>(QStringLiteral("retryBtnLabel"));
    QVERIFY(!retry->isVisible());
    auto *bar = window.findChild<QProgressBar *>(QStringLiteral("progressBar"));
    QSignalSpy progress(bar, &QProgressBar::valueChanged);
    QTRY_VERIFY_WITH_TIMEOUT(failedShown(&window), kWaitMs);
    // The part that came before the break shows; the bar keeps it.
    const int atBreak = bar->value();
    QVERIFY2(atBreak > 0 && atBreak <= 34, qPrintable(QString::number(atBreak)));
    const int changesBeforeRetry = progress.count();
    QVERIFY(retry->isVisible());
    QCOMPARE(retry->text(), QStringLiteral("Retry"));
    TestSupport::saveScreenshot(&window, QStringLiteral("upgrade_progress_forced_failed"));

    // It cannot be closed or escaped.
    QTest::keyClick(&window, Qt::Key_Escape);
    window.close();
    QVERIFY(window.isVisible());

    const int id = BrelvoxCallLog::instance().last(QStringLiteral("downloadFile")).result;
    QTest::mouseClick(retry, Qt::LeftButton);
    QVERIFY(!retry->isVisible());
    QCOMPARE(BrelvoxCallLog::instance().last(QStringLiteral("goonDownload")).args.value(0), QString::number(id));
    QTRY_COMPARE_WITH_TIMEOUT(m_opened->opened.size(), 1, kWaitMs);
    QCOMPARE(m_packageRequests.load(), 2);
    QCOMPARE(m_server.requests().last().headers.value("range").left(6), QByteArray("bytes="));
    // The resumed download goes on from there to the whole package.
    QCOMPARE(bar->value(), 100);
    QCOMPARE(window.findChild<QLabel *>(QStringLiteral("progressLabel"))->text(), QStringLiteral("100%"));
    for (int i = changesBeforeRetry; i < progress.count(); ++i) {
        QVERIFY2(progress.at(i).at(0).toInt() >= atBreak, "the resumed download does not start again from 0");
    }
    QCOMPARE(m_quits, 0);
    QVERIFY(window.isVisible());

    // "Install" comes after two seconds and hands the package over again on each click.
    QTRY_COMPARE_WITH_TIMEOUT(retry->text(), QStringLiteral("Install"), kWaitMs);
    QVERIFY(retry->isVisible());
    TestSupport::saveScreenshot(&window, QStringLiteral("upgrade_progress_forced_install"));
    QTest::mouseClick(retry, Qt::LeftButton);
    QCOMPARE(m_opened->opened.size(), 2);
}

void TestUpgradePackage::cancelEndsTheDownload()
{
    offerUpdate(packageDigest(), kPackageSize);
    HttpResponse stall;
    stall.neverReply = true;
    m_server.route(kPackagePath, stall);
    auto *window = new UpgradeProgress10Dlg(nullptr);
    QPointer<UpgradeProgress10Dlg> guard(window);
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    TestSupport::saveScreenshot(window, QStringLiteral("upgrade_progress_downloading"));
    const int id = BrelvoxCallLog::instance().last(QStringLiteral("downloadFile")).result;
    QTest::mouseClick(window->findChild<StdLabel *>(QStringLiteral("cancelBtnLabel")), Qt::LeftButton);
    QTRY_VERIFY(!guard);
    QCOMPARE(UpgradeProgress10Dlg::Instance(), nullptr);
    QVERIFY(!Upgrade::isUpgrading());
    QCOMPARE(BrelvoxCallLog::instance().last(QStringLiteral("cancelDownoad")).args.value(0), QString::number(id));
}

QTEST_MAIN(TestUpgradePackage)
#include "TestUpgradePackage.moc"
