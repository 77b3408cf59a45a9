// A hand-off to the desktop that fails tells the user, with the address or path ready to copy: links, support mail
// from the help page, a file to play and a folder to show. The test runs with no program on the PATH, so the desktop
// has nothing to open anything with, as on a bare X server.

#include "common/SystemHelpers.h"
#include "dialogs/HandOffFailedNotice.h"
#include "mainwindow/PageMessageDispatcher.h"
#include "support/Screenshots.h"
#include "support/TestEnvironment.h"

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

using HandOff = std::function<bool()>;
Q_DECLARE_METATYPE(HandOff)

namespace
{
HandOffFailedNotice *shownNotice()
{
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (auto *notice = qobject_cast<HandOffFailedNotice *>(widget); notice && notice->isVisible()) {
            return notice;
        }
    }
    return nullptr;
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
};

void TestHandOffFailedNotice::initTestCase()
{
    HandOffFailedNotice::install();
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
}

void TestHandOffFailedNotice::failedHandOffIsShown()
{
    QFETCH(HandOff, handOff);
    QFETCH(QString, shown);

    QVERIFY(!handOff());
    QPointer<HandOffFailedNotice> notice = shownNotice();
    QVERIFY2(notice, "a notice after the failed hand-off");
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
