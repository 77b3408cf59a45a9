// A hand-off to the desktop that fails tells the user, with the address or path ready to copy: links, support mail
// from the help page, a file to play, a folder to show, the links of a message box, the update package and the
// About box's "Learn More >", whose notice outlives the box it closes. The test runs with no program on the PATH, so
// the desktop has nothing to open anything with, as on a bare X server.

#include "common/SystemHelpers.h"
#include "config/AppUrl.h"
#include "config/InitSkin.h"
#include "dialogs/AboutDialog.h"
#include "dialogs/HandOffFailedNotice.h"
#include "dialogs/MessageDialog.h"
#include "mainwindow/PageMessageDispatcher.h"
#include "support/Screenshots.h"
#include "support/TestAppObjects.h"
#include "support/TestEnvironment.h"
#include "upgrade/InstallerLauncher.h"
#include "widgets/StdLabel.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QUrl>

#include <functional>
#include <memory>

using HandOff = std::function<bool()>;
Q_DECLARE_METATYPE(HandOff)

namespace
{
QList<HandOffFailedNotice *> shownNotices()
{
    QList<HandOffFailedNotice *> notices;
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (auto *notice = qobject_cast<HandOffFailedNotice *>(widget); notice && notice->isVisible()) {
            notices << notice;
        }
    }
    return notices;
}

HandOffFailedNotice *shownNotice()
{
    const QList<HandOffFailedNotice *> notices = shownNotices();
    return notices.isEmpty() ? nullptr : notices.first();
}

// A message box over the main window whose text leads to a page, clicked and then closed.
bool clickMessageText(QWidget *window, const QString &text)
{
    auto *message = new MessageDialog(text, window, 1, false);
    message->setAttribute(Qt::WA_DeleteOnClose);
    message->setOpenExternalLink(QUrl(QStringLiteral("https://example.invalid/guide")));
    message->show();
    if (!QTest::qWaitForWindowExposed(message)) {
        return true;
    }
    QTest::mouseClick(message->messageLabel(), Qt::LeftButton);
    message->close();
    return false;
}
} // namespace

class TestHandOffFailedNotice : public QObject
{
    Q_OBJECT

public:
    static void initMain()
    {
        TestSupport::initTestEnvironment();
        // Nothing to open with: no xdg-open, no browser, whatever this machine has installed.
        const QString empty = TestSupport::testRoot() + QStringLiteral("/empty-path");
        QDir().mkpath(empty);
        qputenv("PATH", QFile::encodeName(empty));
        qunsetenv("BROWSER");
        qunsetenv("DEFAULT_BROWSER");
    }

private slots:
    void initTestCase();
    void cleanup();
    void failedHandOffIsShown_data();
    void failedHandOffIsShown();
    void refusedLinkShowsNothing();

private:
    std::unique_ptr<AppObjects> m_objects;
    // Stands in for the main window the dialogs open over.
    std::unique_ptr<QWidget> m_window;
};

void TestHandOffFailedNotice::initTestCase()
{
    m_objects = TestSupport::makeAppObjects(AppObjects::Stage::Data);
    QVERIFY(InitSkin());
    HandOffFailedNotice::install();
    m_window = std::make_unique<QWidget>();
    m_window->setGeometry(40, 40, 900, 600);
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
}

void TestHandOffFailedNotice::cleanup()
{
    while (HandOffFailedNotice *notice = shownNotice()) {
        delete notice;
    }
}

void TestHandOffFailedNotice::failedHandOffIsShown_data()
{
    QTest::addColumn<HandOff>("handOff");
    QTest::addColumn<QString>("shown");

    const QString file = TestSupport::testRoot() + QStringLiteral("/Downloads/korvane/video/clip.mp4");
    QTest::newRow("web link") << HandOff([] { return open_url(QStringLiteral("https://example.invalid/download")); })
                              << "https://example.invalid/download";
    QTest::newRow("support mail from a page") << HandOff([] {
        PageMessageDispatcher::Services services;
        services.openUrl(QUrl(QStringLiteral("mailto:support@example.invalid?subject=Help")));
        return false;
    }) << "mailto:support@example.invalid?subject=Help";
    QTest::newRow("file to play") << HandOff([file] { return open_file(file); }) << file;
    QTest::newRow("folder of a file") << HandOff([file] { return open_file_folder_and_select_file(file); })
                                      << QFileInfo(file).path();
    QWidget *window = m_window.get();
    QTest::newRow("message text") << HandOff([window] {
        return clickMessageText(window, QStringLiteral("The guide shows how."));
    }) << "https://example.invalid/guide";
    QTest::newRow("link in a message text") << HandOff([window] {
        return clickMessageText(
            window, QStringLiteral("<a href=\"https://example.invalid/anchor\">Open the guide in your browser</a>"));
    }) << "https://example.invalid/anchor";
    const QString package = TestSupport::testRoot() + QStringLiteral("/Downloads/korvane-10.9.8.deb");
    QTest::newRow("update package") << HandOff([package] { return InstallerLauncher::open(package); }) << package;
    QTest::newRow("learn more of about") << HandOff([window] {
        AboutDialog about(window);
        about.show();
        QApplication::setActiveWindow(&about);
        QTest::mouseClick(about.findChild<StdLabel *>(QStringLiteral("learnMoreLabel")), Qt::LeftButton);
        return about.isVisible();
    }) << AppUrl::Instance()->pageServer() + AppUrl::Instance()->productPage();
}

void TestHandOffFailedNotice::failedHandOffIsShown()
{
    QFETCH(HandOff, handOff);
    QFETCH(QString, shown);

    QVERIFY(!handOff());
    QPointer<HandOffFailedNotice> notice = shownNotice();
    QVERIFY2(notice, "a notice after the failed hand-off");
    QCOMPARE(shownNotices().size(), 1);
    QVERIFY(!notice->isModal());
    QCOMPARE(notice->target(), shown);
    TestSupport::saveScreenshot(notice, QStringLiteral("hand-off-failed-%1").arg(QTest::currentDataTag()));
    QTest::mouseClick(notice->findChild<QPushButton *>(QStringLiteral("handOffFailedCopy")), Qt::LeftButton);
    QCOMPARE(QGuiApplication::clipboard()->text(), shown);
    QTest::mouseClick(notice->findChild<QPushButton *>(QStringLiteral("handOffFailedClose")), Qt::LeftButton);
    QTRY_VERIFY2(notice.isNull(), "the closed notice to go");
}

void TestHandOffFailedNotice::refusedLinkShowsNothing()
{
    // A scheme that is never handed to the desktop is no failure of the desktop.
    QVERIFY(!open_url(QStringLiteral("file:///etc/passwd")));
    QVERIFY(!shownNotice());
}

QTEST_MAIN(TestHandOffFailedNotice)
#include "TestHandOffFailedNotice.moc"
