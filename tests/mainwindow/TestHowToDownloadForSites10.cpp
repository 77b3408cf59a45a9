// The site-browser guide: its geometry, the shrinking close animation toward the help button, and the update
// check held back while it lives.

#include "app/AppObjects.h"
#include "config/InitSkin.h"
#include "data/SecretStore.h"
#include "mainwindow/HowToDownloadForSites10.h"
#include "mainwindow/MainWindow.h"
#include "support/MemorySecretBackend.h"
#include "support/Screenshots.h"
#include "support/TestAppObjects.h"
#include "support/TestEnvironment.h"
#include "upgrade/Upgrade.h"

#include <QElapsedTimer>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTest>

// Each case parents its guide to one MainWindow, placed at (30, 40) and sized 1024 by 660 in
// initTestCase.
class TestHowToDownloadForSites10 : public QObject
{
    Q_OBJECT

public:
    static void initMain() { TestSupport::initTestEnvironment(); }

private slots:
    void initTestCase();
    void cleanupTestCase() { delete m_mainWindow; }
    void coversTheMainWindow();
    void shrinkSequence();
    void animationClosesAndDeletes_data();
    void animationClosesAndDeletes();
    void updatesHeldWhileAnyGuideLives();

private:
    std::unique_ptr<AppObjects> m_objects;
    MainWindow *m_mainWindow = nullptr;
};

void TestHowToDownloadForSites10::initTestCase()
{
    m_objects = TestSupport::makeAppObjects();
    QVERIFY(InitSkin());
    m_mainWindow = new MainWindow;
    m_mainWindow->setGeometry(30, 40, 1024, 660);
}

void TestHowToDownloadForSites10::coversTheMainWindow()
{
    auto *guide = new HowToDownloadForSites10(m_mainWindow);
    guide->setLabel1Text(QStringLiteral("Go to the website that interests you."));
    guide->setLabel2Text(QStringLiteral("Play the music or video you want to download."));
    guide->setLabel3Text(QStringLiteral("Click Download and select the quality."));
    QCOMPARE(guide->pos(), QPoint(30, 40));
    QCOMPARE(guide->size(), QSize(1024, 682));
    QVERIFY(guide->isModal());
    QCOMPARE(guide->findChild<QPushButton *>(QStringLiteral("closeBtn"))->pos(), QPoint(20, 20));
    QCOMPARE(guide->findChild<QLabel *>(QStringLiteral("label"))->text(),
        QStringLiteral("How to Download from Supported Sites?"));
    QCOMPARE(guide->findChild<QLabel *>(QStringLiteral("howtodlsites_label2"))->text(),
        QStringLiteral("Play the music or video you want to download."));
    guide->show();
    QVERIFY(QTest::qWaitForWindowExposed(guide));
    // The panel size is read only once the guide has been shown and exposed.
    QCOMPARE(guide->findChild<QWidget *>(QStringLiteral("background"))->size(), QSize(978, 544));
    TestSupport::saveScreenshot(guide, QStringLiteral("mainwindow-how-to-download-sites"));
    delete guide;
}

void TestHowToDownloadForSites10::shrinkSequence()
{
    // nextAnimationRect is a static function of the current rect and the target, so the whole
    // sequence can be checked without a timer; each new height is the old width divided by 1.7 and
    // truncated, so on the first step 978 / 1.7 = 575.29 gives 575.
    const QVector<int> widths = {
        815, 680, 567, 473, 395, 330, 275, 230, 192, 160, 134, 112, 94, 79, 66, 55, 46, 39, 33, 28, 24};
    const QPoint target(900, 30);
    QRect rect(23, 69, 978, 544);
    for (int width : widths) {
        const QRect next = HowToDownloadForSites10::nextAnimationRect(rect, target);
        QCOMPARE(next.width(), width);
        QCOMPARE(next.height(), int(rect.width() / 1.7));
        // The shrunk right edge and the top each go halfway toward the point just inside the help button.
        const int rightBefore = rect.right() + 1 - (rect.width() - width) - (target.x() + 20);
        const int rightAfter = next.right() + 1 - (target.x() + 20);
        QVERIFY(qAbs(2 * rightAfter - rightBefore) <= 1);
        // The same halving applies to the top, measured against the point 6 px below the target:
        // 69 - 36 = 33 before, so 16 or 17 after.
        const int topBefore = rect.top() - (target.y() + 6);
        const int topAfter = next.top() - (target.y() + 6);
        QVERIFY(qAbs(2 * topAfter - topBefore) <= 1);
        // Each step starts from the rect the previous step returned.
        rect = next;
    }
}

void TestHowToDownloadForSites10::animationClosesAndDeletes_data()
{
    QTest::addColumn<QString>("button");
    QTest::newRow("close") << QStringLiteral("closeBtn");
    QTest::newRow("got it") << QStringLiteral("howtodownloadforsites_gotitBtn");
}

void TestHowToDownloadForSites10::animationClosesAndDeletes()
{
    QFETCH(QString, button);
    QPointer<HowToDownloadForSites10> guide = new HowToDownloadForSites10(m_mainWindow);
    guide->show();
    QVERIFY(QTest::qWaitForWindowExposed(guide));
    const QRect helpButton(m_mainWindow->mapToGlobal(QPoint(960, 60)), QSize(24, 24));
    guide->setHelpBtnRect(helpButton);
    QCOMPARE(guide->mapToGlobal(guide->targetPoint()), helpButton.topLeft());
    auto *background = guide->findChild<QWidget *>(QStringLiteral("background"));
    const QRect panel = background->geometry();
    QCOMPARE(panel.width(), 978);

    // Stepping by hand: the picture starts on the panel; the 22nd step finds it under 25 px and closes the guide.
    QTest::mouseClick(guide->findChild<QPushButton *>(button), Qt::LeftButton);
    // The click starts the animation at once: the panel hides and a picture of it takes its place
    // at the same geometry.
    QVERIFY(guide->isAnimating());
    QVERIFY(!background->isVisible());
    QLabel *picture = guide->animationLabel();
    QVERIFY(picture->isVisible());
    QCOMPARE(picture->geometry(), panel);
    // With the timer stopped, each onTimeout call is exactly one step, so the number of steps is
    // exact.
    guide->animationTimer()->stop();
    for (int tick = 1; tick <= 21; ++tick) {
        guide->onTimeout();
        QVERIFY2(guide->isVisible(), qPrintable(QString::number(tick)));
    }
    // After 21 steps the width is 24, the last value listed in shrinkSequence, and the guide is
    // still shown.
    QCOMPARE(picture->width(), 24);
    guide->onTimeout();
    QVERIFY(!guide->isVisible());
    QTRY_VERIFY(!guide);
    // Once the guide is gone, the update check is no longer held.
    QVERIFY(!Upgrade::Instance()->isDisableUpdate());
}

void TestHowToDownloadForSites10::updatesHeldWhileAnyGuideLives()
{
    // The guides from the earlier cases have all been deleted, so nothing holds the update check
    // at the start.
    QVERIFY(!Upgrade::Instance()->isDisableUpdate());
    auto *first = new HowToDownloadForSites10(m_mainWindow);
    QVERIFY(Upgrade::Instance()->isDisableUpdate());
    auto *second = new HowToDownloadForSites10(m_mainWindow);
    // The hold lasts while any guide exists, not only the first one made.
    delete first;
    QVERIFY(Upgrade::Instance()->isDisableUpdate());
    delete second;
    QVERIFY(!Upgrade::Instance()->isDisableUpdate());

    // Without a target the picture heads for (20, 6) and the animation ends by itself.
    QPointer<HowToDownloadForSites10> guide = new HowToDownloadForSites10(m_mainWindow);
    guide->show();
    // No help button rect was set here, so the target stays at the origin.
    QCOMPARE(guide->targetPoint(), QPoint(0, 0));
    guide->showCloseAnimation();
    // The animation runs on its own timer; ten seconds bounds the wait for it to finish and delete
    // the guide.
    QTRY_VERIFY_WITH_TIMEOUT(!guide, 10000);
    QVERIFY(!Upgrade::Instance()->isDisableUpdate());
}

QTEST_MAIN(TestHowToDownloadForSites10)
#include "TestHowToDownloadForSites10.moc"
