// The float tips with their per-installation counters, the blue arrow bubble's show gating and the grey bubble's
// placement, hover behaviour and close button.

#include "config/InitSkin.h"
#include "data/Config.h"
#include "mainwindow/MainWindow.h"
#include "support/Screenshots.h"
#include "support/TestAppObjects.h"
#include "support/TestEnvironment.h"
#include "widgets/ArrowWidget.h"
#include "widgets/AutoCloseFloatTip.h"
#include "widgets/BubbleTipsWidget.h"

#include <QLabel>
#include <QLayout>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

// Exercises AutoCloseFloatTip's static show and close functions, ArrowWidget's show permission and
// BubbleTipsWidget's placement, hover and close-button rules. initTestCase builds the app objects,
// the skin and one MainWindow, and the float tips are expected to be parented to that window. The
// cases share the Config counters: the parse tip's counter starts at 0, and the how-to tip's
// counter reaches 2 after two shows. Each tracked kind of tip is reached through a static getter
// that must return null once its tip is deleted, and QPointer guards let the cases wait for that
// deletion.
class TestFloatTips : public QObject
{
    Q_OBJECT

public:
    static void initMain() { TestSupport::initTestEnvironment(); }

private slots:
    void initTestCase();
    // Only the window is deleted here; m_objects is released by its unique_ptr when the test
    // object is destroyed.
    void cleanupTestCase() { delete m_mainWindow; }
    void parseTipOncePerInstallation();
    void howToTipTwiceAndClosesByItself();
    void freeTextTip();
    void arrowWidgetShowGating();
    void bubblePlacement_data();
    void bubblePlacement();
    void bubbleFollowsThePointer();
    void bubbleWithCloseButton();

private:
    std::unique_ptr<AppObjects> m_objects;
    MainWindow *m_mainWindow = nullptr;
};

void TestFloatTips::initTestCase()
{
    m_objects = TestSupport::makeAppObjects();
    // QVERIFY returns on a failed skin load, so no MainWindow is made in that case.
    QVERIFY(InitSkin());
    m_mainWindow = new MainWindow;
}

void TestFloatTips::parseTipOncePerInstallation()
{
    QCOMPARE(Config::Instance()->getFirstShowParseDownloadTooltip(), 0);
    AutoCloseFloatTip::showParseDownloadToolTip(QPoint(300, 200));
    QPointer<AutoCloseFloatTip> tip = AutoCloseFloatTip::parseDownloadTip();
    QVERIFY(tip);
    QVERIFY(tip->isVisible());
    QCOMPARE(tip->parentWidget(), m_mainWindow);
    // The tip sits 20 pixels left of the request (280 for x = 300) with its triangle at x = 20, so
    // the triangle's point lines up with the requested spot.
    QCOMPARE(tip->pos(), QPoint(280, 200));
    QCOMPARE(tip->triangleLabel()->pos(), QPoint(20, 30));
    QCOMPARE(tip->textLabel()->text(), QStringLiteral("Download Hi-Res audio or HD video here."));
    QCOMPARE(Config::Instance()->getFirstShowParseDownloadTooltip(), 1);
    TestSupport::saveScreenshot(tip, QStringLiteral("widgets-float-tip"));

    // A second request while the tip exists keeps the same widget instead of making another.
    AutoCloseFloatTip::showParseDownloadToolTip(QPoint(10, 10));
    QCOMPARE(AutoCloseFloatTip::parseDownloadTip(), tip.data());

    // Closing deletes the tip and forgets it; closing again does no harm.
    AutoCloseFloatTip::closeParseDownloadToolTip();
    QTRY_VERIFY(tip.isNull());
    QVERIFY(!AutoCloseFloatTip::parseDownloadTip());
    AutoCloseFloatTip::closeParseDownloadToolTip();
}

void TestFloatTips::howToTipTwiceAndClosesByItself()
{
    AutoCloseFloatTip::showHowToDownloadToolTip(QPoint(500, 100));
    QPointer<AutoCloseFloatTip> first = AutoCloseFloatTip::howToDownloadTip();
    AutoCloseFloatTip::showHowToDownloadToolTip(QPoint(500, 140));
    QPointer<AutoCloseFloatTip> second = AutoCloseFloatTip::howToDownloadTip();
    QVERIFY(first && second && first != second);
    QVERIFY(first->isVisible() && second->isVisible());
    const int w = second->triangleLabel()->x();
    // The how-to tip shifts left by its triangle's x plus 20, rather than the fixed 20 of the
    // parse tip.
    QCOMPARE(second->pos(), QPoint(500 - w - 20, 140));
    QCOMPARE(Config::Instance()->getFirstShowHowtoDownloadTooltip(), 2);

    // A third request is turned away once the counter reaches 2: the getter still returns the
    // second tip.
    AutoCloseFloatTip::showHowToDownloadToolTip(QPoint(500, 180));
    QCOMPARE(AutoCloseFloatTip::howToDownloadTip(), second.data());

    // Both close on their own 3000 ms timers and are gone; the kind's pointer empties with them.
    QTRY_VERIFY_WITH_TIMEOUT(first.isNull() && second.isNull(), 6000);
    QVERIFY(!AutoCloseFloatTip::howToDownloadTip());
    // Closing a kind that has no open tip, including the batch kind never shown here, must do
    // nothing harmful.
    AutoCloseFloatTip::closeHowToDownloadToolTip();
    AutoCloseFloatTip::closeBatchDownloadToolTip();
}

void TestFloatTips::freeTextTip()
{
    AutoCloseFloatTip::showToolTip(QPoint(40, 60), QStringLiteral("Saved"));
    AutoCloseFloatTip *tip = nullptr;
    // The tip is found among the main window's children by its text, which also shows it was
    // parented there.
    for (AutoCloseFloatTip *candidate : m_mainWindow->findChildren<AutoCloseFloatTip *>()) {
        if (candidate->textLabel()->text() == QLatin1String("Saved")) {
            tip = candidate;
        }
    }
    QVERIFY(tip);
    QCOMPARE(tip->pos(), QPoint(40, 60));
    // Here there is no shift: the tip sits at the point, and the triangle is centred at half the
    // tip's width less 7.
    QCOMPARE(tip->triangleLabel()->pos(), QPoint(tip->width() / 2 - 7, 30));
    tip->close();
}

void TestFloatTips::arrowWidgetShowGating()
{
    QWidget page;
    page.resize(400, 300);
    page.show();
    auto *timed = new ArrowWidget(&page);
    auto *kept = new ArrowWidget(&page);
    for (ArrowWidget *arrow : {timed, kept}) {
        arrow->setText(QStringLiteral("Click here to download music & video"));
        arrow->setGeometry(10, 10, 300, 80);
    }
    QCOMPARE(timed->derection(), ArrowWidget::Right);
    // Only timed keeps the timed close; kept opts out so its visibility after the wait proves the
    // difference.
    kept->setTimerClose(false);

    // Not allowed yet: show() keeps it hidden.
    timed->show();
    QVERIFY(!timed->isVisible());
    timed->setShowState(true);
    kept->setShowState(true);
    timed->show();
    kept->show();
    QVERIFY(timed->isVisible() && kept->isVisible());
    TestSupport::saveScreenshot(&page, QStringLiteral("widgets-arrow-bubble"));
    // The timed bubble must hide itself within 6000 ms while the kept one stays up.
    QTRY_VERIFY_WITH_TIMEOUT(!timed->isVisible(), 6000);
    QVERIFY(kept->isVisible());

    // Clicked away it stays hidden until showing is allowed again.
    QTest::mousePress(kept, Qt::LeftButton);
    QVERIFY(!kept->isVisible());
    kept->show();
    QVERIFY(!kept->isVisible());
    kept->setShowState(true);
    kept->show();
    QVERIFY(kept->isVisible());

    kept->setContentsMargins(1, 2, 3, 4);
    // Margins given to the widget reach its layout with extras: 1, 2, 3, 4 become 16, 27, 18, 19,
    // that is 15 added to left, right and bottom and 25 to the top.
    QCOMPARE(kept->layout()->contentsMargins(), QMargins(16, 27, 18, 19));
}

void TestFloatTips::bubblePlacement_data()
{
    QTest::addColumn<int>("direction");
    QTest::addColumn<QPoint>("expected");
    // Target at (100, 200) in the window, 80 x 32; bubble 120 x 40; arrow position 0.5.
    QTest::newRow("right") << 1 << QPoint(180, 200 - 8);
    QTest::newRow("below") << 2 << QPoint(40 + 100 - 60, 232);
    QTest::newRow("left") << 3 << QPoint(-20, 200 - 8);
    QTest::newRow("above") << 4 << QPoint(40 + 100 - 60, 160);
}

void TestFloatTips::bubblePlacement()
{
    QFETCH(int, direction);
    QFETCH(QPoint, expected);
    QWidget window;
    window.setGeometry(0, 0, 400, 400);
    auto *target = new QWidget(&window);
    target->setGeometry(100, 200, 80, 32);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // Expected points are relative to the window while the bubble's pos is compared in screen
    // terms, so the window's origin is added.
    const QPoint origin = window.mapToGlobal(QPoint(0, 0));

    auto *bubble = new BubbleTipsWidget(&window, false);
    bubble->setFixedSize(120, 40);
    bubble->setObjectTip(target);
    // The int column converts to ENDIRECT, with 1 right, 2 below, 3 left and 4 above as the row
    // names give.
    bubble->setDirect(ENDIRECT(direction), 0.5);
    bubble->getShowMove();
    QVERIFY(bubble->isVisible());
    QCOMPARE(bubble->pos(), expected + origin);
    bubble->close();
}

void TestFloatTips::bubbleFollowsThePointer()
{
    QWidget window;
    window.resize(400, 300);
    auto *target = new QPushButton(QStringLiteral("Quality"), &window);
    target->setGeometry(150, 150, 100, 30);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    QPointer<BubbleTipsWidget> bubble = new BubbleTipsWidget(&window, false);
    bubble->setContent(QStringLiteral("Higher quality files are larger."), QColor(255, 255, 255), true);
    bubble->setFixWidth(170);
    bubble->setDirect(ENDIRECT_BOTTOM, 0.46);
    bubble->setObjectTip(target);
    // Built without a close button, the bubble keeps that button hidden.
    QVERIFY(!bubble->closeButton()->isVisibleTo(bubble));

    QEvent enter(QEvent::Enter);
    QCoreApplication::sendEvent(target, &enter);
    // Without a close button, Enter on the target shows the bubble and Leave hides it.
    QVERIFY(bubble->isVisible());
    TestSupport::saveScreenshot(bubble, QStringLiteral("widgets-bubble-tip"));
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(target, &leave);
    QVERIFY(!bubble->isVisible());

    // Moving onto the bubble counts as leaving the target.
    QCoreApplication::sendEvent(target, &enter);
    QEvent enterBubble(QEvent::Enter);
    QCoreApplication::sendEvent(bubble, &enterBubble);
    QVERIFY(!bubble->isVisible());

    // Closing deletes it.
    bubble->close();
    QTRY_VERIFY(bubble.isNull());
}

void TestFloatTips::bubbleWithCloseButton()
{
    QWidget window;
    window.resize(400, 300);
    auto *target = new QWidget(&window);
    target->setGeometry(50, 50, 100, 30);
    window.show();

    auto *bubble = new BubbleTipsWidget(&window, true);
    bubble->setObjectTip(target);
    // With a close button the layout is 8 on the left and 4 on the other sides.
    QCOMPARE(bubble->layout()->contentsMargins(), QMargins(8, 4, 4, 4));
    QEvent enter(QEvent::Enter);
    QCoreApplication::sendEvent(target, &enter);
    // With a close button, hovering does not show the bubble; only getShowMove does, and Leave
    // does not hide it.
    QVERIFY(!bubble->isVisible());

    bubble->getShowMove();
    QVERIFY(bubble->isVisible());
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(target, &leave);
    QVERIFY(bubble->isVisible());

    // One click must emit sTipResult exactly once and hide the bubble.
    QSignalSpy result(bubble, &BubbleTipsWidget::sTipResult);
    bubble->closeButton()->click();
    QCOMPARE(result.count(), 1);
    QVERIFY(!bubble->isVisible());

    bubble->setBackColor(10, 20, 30, 255);
    QVERIFY(bubble->closeButton()->styleSheet().contains(QStringLiteral("rgba(10, 20, 30, 255)")));
    // 300 lies outside 0..255, so the colour is expected to become invalid and the button's sheet
    // to fall back to fully transparent black.
    bubble->setBackColor(300, 20, 30, 255);
    QVERIFY(!bubble->backColor().isValid());
    QVERIFY(bubble->closeButton()->styleSheet().contains(QStringLiteral("rgba(0, 0, 0, 0)")));
    bubble->setLeftTopMargin(12, 6, 20);
    // setLeftTopMargin(12, 6, 20) gives left 12 and 6 at top and bottom while the right margin
    // stays 4; the third argument does not show in the layout margins.
    QCOMPARE(bubble->layout()->contentsMargins(), QMargins(12, 6, 4, 6));
}

QTEST_MAIN(TestFloatTips)
#include "TestFloatTips.moc"
