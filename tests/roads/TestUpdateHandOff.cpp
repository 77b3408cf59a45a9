// The road of an update, in a real window: "Check for Updates" in the title bar's option menu checks the loopback
// update service, whose manifest offers a newer version with the package's digest; the notice offers it and its
// "Update" opens the package download window, which downloads the package through the real engine. The first
// package the host sends is not the one the manifest names: its digest does not match, so it is deleted, nothing is
// handed over and the window offers "Retry". The second download matches; the package goes to the desktop's
// installer (recorded, never opened) and the program ends itself, as it does before an installer runs.

#include "app/AppObjects.h"
#include "config/AppInfo.h"
#include "config/InitSkin.h"
#include "data/Config.h"
#include "dialogs/DialogRunner.h"
#include "engine/Brelvox.h"
#include "engine/DataManage.h"
#include "mainwindow/MainWindow.h"
#include "support/HttpTestServer.h"
#include "support/OpenedUrls.h"
#include "support/Screenshots.h"
#include "support/TestAppObjects.h"
#include "support/TestEnvironment.h"
#include "upgrade/Upgrade.h"
#include "upgrade/Upgrade10Dlg.h"
#include "upgrade/UpgradeChecking.h"
#include "upgrade/UpgradePackageDownload.h"
#include "upgrade/UpgradeProgress10Dlg.h"
#include "widgets/StdLabel.h"

#include <QAction>
#include <QApplication>
#include <QCryptographicHash>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTextBrowser>

#include <atomic>
#include <memory>

using TestSupport::HttpRequest;
using TestSupport::HttpResponse;
using TestSupport::HttpTestServer;

namespace
{
const QString kManifestPath = QStringLiteral("/download-software/updates/korvane-linux.json");
const QString kPackagePath = QStringLiteral("/download-software/korvane_amd64.deb");
constexpr qint64 kPackageSize = 900 * 1024;
// Each package takes about three seconds, so the window is seen while it downloads.
constexpr qint64 kBytesPerSecond = kPackageSize / 3;
// Generous: the engine, the digest and the windows take their time on a loaded machine.
constexpr int kWaitMs = 120000;

QByteArray package()
{
    return HttpTestServer::patternBytes(0, kPackageSize);
}
} // namespace

class TestUpdateHandOff : public QObject
{
    Q_OBJECT

public:
    static void initMain()
    {
        TestSupport::initTestEnvironment();
        qputenv("BRELVOX_EXTRACTOR", "");
    }

private slots:
    void initTestCase();
    void cleanupTestCase();
    void checkUpdateDownloadAndHandOff();

private:
    // Opens the title bar's option menu with its button and picks the entry of that object name.
    void chooseFromOptionMenu(const QString &entry, const QString &screenshot);

    HttpTestServer m_server;
    std::unique_ptr<AppObjects> m_objects;
    std::unique_ptr<TestSupport::OpenedUrls> m_opened;
    std::unique_ptr<MainWindow> m_window;
    std::atomic<int> m_packageRequests{0};
    std::atomic<bool> m_published{false};
    int m_quits = 0;
};

void TestUpdateHandOff::initTestCase()
{
    const QByteArray digest = QCryptographicHash::hash(package(), QCryptographicHash::Sha256).toHex();
    const QByteArray newer = R"({"version": "10.9.8", "date": "2026-12-01", "forceUpdate": false, )"
                             R"("remark": "Faster downloads and a quieter player.", "sha256": ")"
        + digest + R"(", "size": )" + QByteArray::number(kPackageSize) + "}";
    // Until the road checks, the service offers the running version: the window's own check half a minute after
    // it opened, on a loaded machine, then finds nothing to offer.
    m_server.route(kManifestPath, [this, newer](const HttpRequest &) {
        return HttpResponse::json(
            m_published ? newer : R"({"version": ")" + AppInfo::Instance()->appVersion().toUtf8() + R"("})");
    });
    // The first package is damaged on its way (one byte differs); later ones are whole.
    m_server.route(kPackagePath, [this](const HttpRequest &) {
        HttpResponse response;
        response.body = package();
        if (m_packageRequests++ == 0) {
            response.body[int(kPackageSize / 2)] = char(response.body.at(int(kPackageSize / 2)) ^ 0x5a);
        }
        response.acceptRanges = true;
        response.bytesPerSecond = kBytesPerSecond;
        response.headers.append({QByteArray("Content-Type"), QByteArray("application/vnd.debian.binary-package")});
        return response;
    });
    QVERIFY(m_server.start());
    // The maker's services (the manifest beside the web application, the package host) are the loopback service.
    const QByteArray origin = m_server.url().toString(QUrl::StripTrailingSlash).toUtf8();
    qputenv("KORVANE_WEBAPP_ORIGIN", origin);
    qputenv("KORVANE_PACKAGE_ORIGIN", origin);

    m_objects = TestSupport::makeAppObjects();
    QVERIFY(InitSkin());
    TestSupport::quietRoadSettings();
    // The desktop's handler for the package is recorded, and the program's end is counted: the road goes on.
    m_opened = std::make_unique<TestSupport::OpenedUrls>(QStringList{QStringLiteral("file")});
    Config::Hooks hooks;
    hooks.killApp = [this] { ++m_quits; };
    Config::Instance()->setHooks(hooks);

    m_window = std::make_unique<MainWindow>();
    QCoreApplication::instance()->installEventFilter(m_window.get());
    m_window->setGeometry(40, 40, 1100, 700);
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
}

void TestUpdateHandOff::cleanupTestCase()
{
    DialogRunner::clearAnswers();
    delete UpgradeProgress10Dlg::Instance();
    m_window.reset();
    m_opened.reset();
    m_objects.reset();
}

void TestUpdateHandOff::chooseFromOptionMenu(const QString &entry, const QString &screenshot)
{
    auto *button = m_window->findChild<QPushButton *>(QStringLiteral("title_optbtn"));
    QVERIFY(button && button->isVisible());
    QTest::mouseClick(button, Qt::LeftButton);
    QMenu *menu = nullptr;
    QTRY_VERIFY((menu = m_window->findChild<QMenu *>(QStringLiteral("option_menu"))) && menu->isVisible());
    QAction *action = menu->findChild<QAction *>(entry);
    QVERIFY(action);
    TestSupport::saveScreenshot(m_window.get(), {menu}, screenshot);
    QTest::mouseClick(menu, Qt::LeftButton, Qt::NoModifier, menu->actionGeometry(action).center());
}

void TestUpdateHandOff::checkUpdateDownloadAndHandOff()
{
    // The check window shows while the manifest is fetched; it closes when an update is found, and the notice
    // offers the version and its notes.
    bool checked = false;
    DialogRunner::setNextAnswer([&](QDialog *shown) {
        auto *checking = qobject_cast<UpgradeChecking *>(shown);
        QVERIFY(checking);
        TestSupport::saveScreenshot(m_window.get(), {checking}, QStringLiteral("road-update-2-checking"));
        QTRY_VERIFY_WITH_TIMEOUT(!checking->isVisible(), kWaitMs);
        checked = true;
    });
    bool offered = false;
    DialogRunner::setNextAnswer([&](QDialog *shown) {
        auto *notice = qobject_cast<Upgrade10Dlg *>(shown);
        QVERIFY(notice);
        QVERIFY(QTest::qWaitForWindowExposed(notice));
        QVERIFY2(notice->findChild<QTextBrowser *>(QStringLiteral("versionText"))
                     ->toPlainText()
                     .contains(QStringLiteral("10.9.8")),
            "the notice names the new version");
        QCOMPARE(notice->findChild<QTextBrowser *>(QStringLiteral("releaseNotesText"))->toPlainText(),
            QStringLiteral("Faster downloads and a quieter player."));
        TestSupport::saveScreenshot(m_window.get(), {notice}, QStringLiteral("road-update-3-offered"));
        QTest::mouseClick(notice->findChild<StdLabel *>(QStringLiteral("updateBtnLabel")), Qt::LeftButton);
        offered = true;
    });
    m_published = true;
    chooseFromOptionMenu(QStringLiteral("option_update"), QStringLiteral("road-update-1-menu"));
    QTRY_VERIFY_WITH_TIMEOUT(checked && offered, kWaitMs);
    QCOMPARE(DialogRunner::pendingAnswers(), 0);
    QCOMPARE(Upgrade::Instance()->getUpdateVersion(), QStringLiteral("10.9.8"));

    // The package window downloads at once.
    QPointer<UpgradeProgress10Dlg> window = UpgradeProgress10Dlg::Instance();
    QVERIFY(window);
    QVERIFY(QTest::qWaitForWindowExposed(window));
    QVERIFY(Upgrade::isUpgrading());
    auto *bar = window->findChild<QProgressBar *>(QStringLiteral("progressBar"));
    auto *failed = window->findChild<QLabel *>(QStringLiteral("failedLabel"));
    auto *retry = window->findChild<StdLabel *>(QStringLiteral("retryBtnLabel"));
    QCOMPARE(retry->text(), QStringLiteral("Run in Background"));
    QTRY_VERIFY_WITH_TIMEOUT(bar->value() > 0 || failed->isVisible(), kWaitMs);
    TestSupport::saveScreenshot(m_window.get(), {window}, QStringLiteral("road-update-4-downloading"));

    // The damaged package: its digest does not match, so it is deleted and nothing is handed over.
    QTRY_VERIFY_WITH_TIMEOUT(failed->isVisible(), kWaitMs);
    QCOMPARE(retry->text(), QStringLiteral("Retry"));
    QVERIFY(!QFile::exists(UpgradePackageDownload::packagePath()));
    QVERIFY(m_opened->opened.isEmpty());
    QCOMPARE(m_quits, 0);
    TestSupport::saveScreenshot(m_window.get(), {window}, QStringLiteral("road-update-5-digest-mismatch"));

    // "Retry" downloads it anew; this one matches, goes to the installer, and the program ends.
    QTest::mouseClick(retry, Qt::LeftButton);
    QVERIFY(!failed->isVisible());
    QTRY_COMPARE_WITH_TIMEOUT(m_opened->opened.size(), 1, kWaitMs);
    QCOMPARE(m_packageRequests.load(), 2);
    const QString path = UpgradePackageDownload::packagePath();
    QCOMPARE(m_opened->opened.first(), QUrl::fromLocalFile(path));
    QCOMPARE(m_quits, 1);
    QFile handedOver(path);
    QVERIFY(handedOver.open(QIODevice::ReadOnly));
    QVERIFY(handedOver.readAll() == package());
    QCOMPARE(bar->value(), 100);
    QCOMPARE(window->findChild<QLabel *>(QStringLiteral("progressLabel"))->text(), QStringLiteral("100%"));
    // The next start shows the notice of a successful update.
    QCOMPARE(Config::Instance()->getConfigValue(QStringLiteral("version_upgrade_success_dialog")), QStringLiteral("1"));
    QCOMPARE(Config::Instance()->getConfigValue(QStringLiteral("version_before_upgrade")),
        AppInfo::Instance()->appVersionForWeb());
    TestSupport::saveScreenshot(m_window.get(), {window}, QStringLiteral("road-update-6-handed-off"));
}

QTEST_MAIN(TestUpdateHandOff)
#include "TestUpdateHandOff.moc"
