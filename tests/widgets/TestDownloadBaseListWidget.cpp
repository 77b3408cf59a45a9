// The windowed list's reports: the wheel's end test before it scrolls, and the dragged slider held at an end.

#include "support/TestEnvironment.h"
#include "widgets/CustomScrollBar.h"
#include "widgets/DownloadBaseListWidget.h"

#include <QApplication>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QTest>
#include <QWheelEvent>

// Drives a DownloadBaseListWidget with synthetic wheel and mouse events and counts its
// sScrollBarMax and sScrollBarMin emissions with QSignalSpy. The static helpers add rows of fixed
// height, send one vertical wheel turn to the viewport, and send a press, move or release straight
// to a given widget. The wheel cases expect the end check to use the bar's position before the
// turn is applied, so a list too short to scroll reports its end on every turn. The slider cases
// work on customScrollBar() and expect a repeat timer only while a vertical pull holds the slider
// against an end.
class TestDownloadBaseListWidget : public QObject
{
    Q_OBJECT

public:
    // QTEST_MAIN calls initMain before it creates the application object, so environment setup
    // that must precede QApplication belongs here.
    static void initMain() { TestSupport::initTestEnvironment(); }

private slots:
    void shortListReportsEndOnEveryWheel();
    void wheelReportsThePositionBeforeItScrolls();
    void clickWithoutVerticalMoveReportsNothing();
    void sliderHeldAtTheTopRepeats();

private:
    static void fill(DownloadBaseListWidget *list, int rows);
    static void wheel(DownloadBaseListWidget *list, int delta);
    static void mouse(QWidget *widget, QEvent::Type type, QPoint at);
};

// Fixed 100-pixel rows make the scroll range predictable: 2 rows fit in a 600-pixel list with
// nothing to scroll, while 4 rows overflow a 250-pixel one.
void TestDownloadBaseListWidget::fill(DownloadBaseListWidget *list, int rows)
{
    for (int i = 0; i < rows; ++i) {
        auto *item = new QListWidgetItem(QStringLiteral("row %1").arg(i), list);
        item->setSizeHint(QSize(0, 100));
    }
}

// A positive delta is a turn away from the user, which scrolls up, and a negative one scrolls
// down; the event goes to the viewport because that is where a scroll area receives wheel input.
void TestDownloadBaseListWidget::wheel(DownloadBaseListWidget *list, int delta)
{
    const QPoint at(20, 20);
    QWheelEvent event(at,
        list->viewport()->mapToGlobal(at),
        QPoint(),
        QPoint(0, delta),
        Qt::NoButton,
        Qt::NoModifier,
        Qt::NoScrollPhase,
        false);
    QApplication::sendEvent(list->viewport(), &event);
}

void TestDownloadBaseListWidget::mouse(QWidget *widget, QEvent::Type type, QPoint at)
{
    // A move carries no button of its own but lists the left button as held, which makes it a
    // drag; a release names the left button with none still held.
    const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    const Qt::MouseButtons buttons = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent event(type, at, widget->mapToGlobal(at), button, buttons, Qt::NoModifier);
    QApplication::sendEvent(widget, &event);
}

void TestDownloadBaseListWidget::shortListReportsEndOnEveryWheel()
{
    DownloadBaseListWidget list;
    list.resize(300, 600);
    fill(&list, 2);
    list.show();
    QVERIFY(QTest::qWaitForWindowExposed(&list));
    QSignalSpy max(&list, &DownloadBaseListWidget::sScrollBarMax);
    QSignalSpy min(&list, &DownloadBaseListWidget::sScrollBarMin);
    // The deltas alternate -120, 120, -120. With nothing to scroll the value 0 is both minimum and
    // maximum, yet only the max signal is expected, once per turn in either direction.
    for (int i = 0; i < 3; ++i) {
        wheel(&list, i % 2 ? 120 : -120);
    }
    QCOMPARE(max.count(), 3);
    QCOMPARE(min.count(), 0);
}

void TestDownloadBaseListWidget::wheelReportsThePositionBeforeItScrolls()
{
    DownloadBaseListWidget list;
    // Per-pixel mode lets setValue(maximum() - 1) stop exactly one pixel short of the end.
    list.setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    list.resize(300, 250);
    fill(&list, 4);
    list.show();
    QVERIFY(QTest::qWaitForWindowExposed(&list));
    QScrollBar *bar = list.verticalScrollBar();
    // The range only exists once layout has run, so the test polls until the maximum is positive.
    QTRY_VERIFY(bar->maximum() > 0);
    QSignalSpy max(&list, &DownloadBaseListWidget::sScrollBarMax);
    QSignalSpy min(&list, &DownloadBaseListWidget::sScrollBarMin);

    // At the top: the start is reported.
    wheel(&list, 120);
    QCOMPARE(min.count(), 1);
    // One short of the end: the turn that reaches it reports nothing; the next turn, in either direction, does.
    bar->setValue(bar->maximum() - 1);
    min.clear();
    wheel(&list, -120);
    QCOMPARE(bar->value(), bar->maximum());
    QCOMPARE(max.count(), 0);
    // An upward turn from the end still reports max and not min, because the check looks at the
    // position before scrolling.
    wheel(&list, 120);
    QCOMPARE(max.count(), 1);
    QCOMPARE(min.count(), 0);
}

void TestDownloadBaseListWidget::clickWithoutVerticalMoveReportsNothing()
{
    DownloadBaseListWidget list;
    list.resize(300, 250);
    fill(&list, 10);
    list.show();
    QVERIFY(QTest::qWaitForWindowExposed(&list));
    CustomScrollBar *bar = list.customScrollBar();
    QSignalSpy max(&list, &DownloadBaseListWidget::sScrollBarMax);
    QSignalSpy min(&list, &DownloadBaseListWidget::sScrollBarMin);
    const QPoint at(bar->width() / 2, 5);
    mouse(bar, QEvent::MouseButtonPress, at);
    // The move is 3 pixels sideways with no vertical part, so no repeat timer may start and the
    // release must leave both counts at zero.
    mouse(bar, QEvent::MouseMove, at + QPoint(3, 0));
    QVERIFY(!bar->isActiveTimer());
    mouse(bar, QEvent::MouseButtonRelease, at + QPoint(3, 0));
    // Delivers anything the release queued, so a late emission would still be counted.
    QCoreApplication::processEvents();
    QCOMPARE(max.count() + min.count(), 0);
}

void TestDownloadBaseListWidget::sliderHeldAtTheTopRepeats()
{
    DownloadBaseListWidget list;
    list.resize(300, 250);
    fill(&list, 10);
    list.show();
    QVERIFY(QTest::qWaitForWindowExposed(&list));
    CustomScrollBar *bar = list.customScrollBar();
    QCOMPARE(bar->value(), bar->minimum());
    QSignalSpy min(&list, &DownloadBaseListWidget::sScrollBarMin);
    QSignalSpy max(&list, &DownloadBaseListWidget::sScrollBarMax);
    // Press on the slider at the top and pull upwards: the slider stays at the start.
    const QPoint at(bar->width() / 2, bar->width() + 4);
    mouse(bar, QEvent::MouseButtonPress, at);
    mouse(bar, QEvent::MouseMove, at - QPoint(0, 3));
    QVERIFY(bar->isActiveTimer());
    // QTRY_VERIFY polls until its default timeout; three or more min signals show the timer
    // repeats rather than firing once.
    QTRY_VERIFY(min.count() >= 3);
    QCOMPARE(max.count(), 0);
    QCOMPARE(bar->value(), bar->minimum());
    mouse(bar, QEvent::MouseButtonRelease, at - QPoint(0, 3));
    QVERIFY(!bar->isActiveTimer());
    // One more event pass after the release must add no min signal, showing the timer was stopped
    // and does not fire again.
    const int reported = min.count();
    QCoreApplication::processEvents();
    QCOMPARE(min.count(), reported);
}

QTEST_MAIN(TestDownloadBaseListWidget)
#include "TestDownloadBaseListWidget.moc"
