// The event-reporting text fields, label, container and seek slider.

#include "support/Screenshots.h"
#include "support/TestEnvironment.h"
#include "widgets/FocusLineEdit.h"
#include "widgets/LSlider.h"
#include "widgets/StdLabel.h"
#include "widgets/StdLineedit.h"
#include "widgets/StdWidget.h"

#include <QApplication>
#include <QCursor>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

// Builds one shared window holding a StdLineedit, a FocusLineEdit, a plain button used to pull
// focus away, a focusable StdWidget and a 200-pixel LSlider ranged 0 to 1000, and checks the
// signals each widget emits. The cases share this window and its focus state, so each one first
// moves focus where it needs it. The slider cases put the real cursor at the same point as the
// release event and verify the mapping, so the expected value holds whichever of the two positions
// the slider reads.
class TestInputs : public QObject
{
    Q_OBJECT

public:
    static void initMain() { TestSupport::initTestEnvironment(); }

private slots:
    void initTestCase();
    void cleanupTestCase() { delete m_window; }
    void lineeditReturnAndEscape();
    void focusLineEditClickOrder();
    void labelAndContainerReportReleases();
    void containerPointerAndFocus();
    void sliderValueUnderPointer_data();
    void sliderValueUnderPointer();
    void sliderReportsAfterDrag();

private:
    QWidget *m_window = nullptr;
    StdLineedit *m_lineedit = nullptr;
    FocusLineEdit *m_focusEdit = nullptr;
    QPushButton *m_other = nullptr;
    StdWidget *m_container = nullptr;
    LSlider *m_slider = nullptr;
};

void TestInputs::initTestCase()
{
    m_window = new QWidget;
    auto *layout = new QVBoxLayout(m_window);
    m_lineedit = new StdLineedit(m_window);
    m_focusEdit = new FocusLineEdit(m_window);
    m_other = new QPushButton(QStringLiteral("Other"), m_window);
    m_container = new StdWidget(m_window);
    m_container->setFixedSize(200, 30);
    // StrongFocus lets the container take focus for the focus-out case, whatever its own default
    // policy is.
    m_container->setFocusPolicy(Qt::StrongFocus);
    m_slider = new LSlider(Qt::Horizontal, m_window);
    m_slider->setFixedWidth(200);
    m_slider->setRange(0, 1000);
    for (QWidget *widget : {static_cast<QWidget *>(m_lineedit),
             static_cast<QWidget *>(m_focusEdit),
             static_cast<QWidget *>(m_other),
             static_cast<QWidget *>(m_container),
             static_cast<QWidget *>(m_slider)}) {
        layout->addWidget(widget);
    }
    m_window->show();
    // The window has to be active for setFocus to give real focus and for focus-in and focus-out
    // events to arrive.
    QApplication::setActiveWindow(m_window);
    QVERIFY(QTest::qWaitForWindowActive(m_window));
    TestSupport::saveScreenshot(m_window, QStringLiteral("widgets-inputs"));
}

void TestInputs::lineeditReturnAndEscape()
{
    m_lineedit->setText(QStringLiteral("query"));
    m_lineedit->setFocus();
    QTRY_VERIFY(m_lineedit->hasFocus());

    QSignalSpy enter(m_lineedit, &StdLineedit::sEnter);
    QSignalSpy returnPressed(m_lineedit, &QLineEdit::returnPressed);
    QSignalSpy focusOut(m_lineedit, &StdLineedit::sStdLineeditFocusOut);
    // Return and keypad Enter each emit sEnter, while QLineEdit's returnPressed stays at 0 and the
    // text and focus are unchanged.
    QTest::keyClick(m_lineedit, Qt::Key_Return);
    QTest::keyClick(m_lineedit, Qt::Key_Enter, Qt::KeypadModifier);
    QCOMPARE(enter.count(), 2);
    QCOMPARE(returnPressed.count(), 0);
    QCOMPARE(m_lineedit->text(), QStringLiteral("query"));
    QVERIFY(m_lineedit->hasFocus());

    // Escape must drop focus and emit sStdLineeditFocusOut once, keeping the text.
    QTest::keyClick(m_lineedit, Qt::Key_Escape);
    QCOMPARE(focusOut.count(), 1);
    QVERIFY(!m_lineedit->hasFocus());
    QCOMPARE(m_lineedit->text(), QStringLiteral("query"));

    QSignalSpy focusIn(m_lineedit, &StdLineedit::sStdLineeditFocusIn);
    m_lineedit->setFocus();
    QTRY_COMPARE(focusIn.count(), 1);
}

void TestInputs::focusLineEditClickOrder()
{
    m_other->setFocus();
    QTRY_VERIFY(m_other->hasFocus());
    QStringList order;
    // Each lambda records its signal's name, and the expected order is focus, clicked, then
    // unfocus once focus moves to the button.
    connect(m_focusEdit, &FocusLineEdit::sFocus, this, [&order] { order << QStringLiteral("focus"); });
    connect(m_focusEdit, &FocusLineEdit::clicked, this, [&order] { order << QStringLiteral("clicked"); });
    connect(m_focusEdit, &FocusLineEdit::sUnfocus, this, [&order] { order << QStringLiteral("unfocus"); });
    QTest::mouseClick(m_focusEdit, Qt::LeftButton);
    m_other->setFocus();
    QTRY_COMPARE(order, (QStringList{QStringLiteral("focus"), QStringLiteral("clicked"), QStringLiteral("unfocus")}));
    // The lambdas capture the local list by reference, so they are disconnected before it goes out
    // of scope.
    disconnect(m_focusEdit, nullptr, this, nullptr);
}

void TestInputs::labelAndContainerReportReleases()
{
    StdLabel label;
    label.setText(QStringLiteral("Learn More"));
    QSignalSpy clicked(&label, &StdLabel::sClicked);
    // The right button reports nothing on press and reports on release; the left click that
    // follows adds a second report.
    QTest::mousePress(&label, Qt::RightButton);
    QCOMPARE(clicked.count(), 0);
    QTest::mouseRelease(&label, Qt::RightButton);
    QTest::mouseClick(&label, Qt::LeftButton);
    QCOMPARE(clicked.count(), 2);

    QSignalSpy containerClicked(m_container, &StdWidget::sClicked);
    // The container likewise reports on release and not on press.
    QTest::mousePress(m_container, Qt::LeftButton);
    QCOMPARE(containerClicked.count(), 0);
    QTest::mouseRelease(m_container, Qt::LeftButton);
    QCOMPARE(containerClicked.count(), 1);
}

void TestInputs::containerPointerAndFocus()
{
    QSignalSpy enter(m_container, &StdWidget::sEnter);
    QSignalSpy leave(m_container, &StdWidget::sLeave);
    QSignalSpy focusOut(m_container, &StdWidget::sFocusOut);
    // Enter and Leave go straight to the widget without moving the pointer.
    QEvent enterEvent(QEvent::Enter);
    QCoreApplication::sendEvent(m_container, &enterEvent);
    QEvent leaveEvent(QEvent::Leave);
    QCoreApplication::sendEvent(m_container, &leaveEvent);
    QCOMPARE(enter.count(), 1);
    QCOMPARE(leave.count(), 1);
    m_container->setFocus();
    QTRY_VERIFY(m_container->hasFocus());
    // sFocusOut is only expected once focus passes to another widget.
    m_other->setFocus();
    QTRY_COMPARE(focusOut.count(), 1);
}

void TestInputs::sliderValueUnderPointer_data()
{
    QTest::addColumn<int>("x");
    QTest::addColumn<int>("value");
    // The value is expected to be x * 1000 / 200, so 50 gives 250 and the last pixel, 199, gives
    // 995 rather than 1000.
    QTest::newRow("quarter") << 50 << 250;
    QTest::newRow("last pixel") << 199 << 995;
    QTest::newRow("left edge") << 0 << 0;
    // Beside the slider the value stays within the range: no seek before the start or past the end.
    QTest::newRow("left of the slider") << -20 << 0;
    QTest::newRow("right of the slider") << 260 << 1000;
}

void TestInputs::sliderValueUnderPointer()
{
    QFETCH(int, x);
    QFETCH(int, value);
    QCOMPARE(m_slider->width(), 200);
    QSignalSpy clicked(m_slider, &LSlider::clickvValueChanged);
    const QPoint local(x, m_slider->height() / 2);
    QCursor::setPos(m_slider->mapToGlobal(local));
    // Confirms the cursor really landed on the point before the value is checked against it.
    QCOMPARE(m_slider->mapFromGlobal(QCursor::pos()), local);
    const int before = m_slider->value();
    QTest::mouseRelease(m_slider, Qt::LeftButton, {}, local);
    QCOMPARE(clicked.count(), 1);
    QCOMPARE(clicked.at(0).at(0).toInt(), value);
    // The release only reports the value under the pointer; the slider's own value stays as it
    // was.
    QCOMPARE(m_slider->value(), before);
}

void TestInputs::sliderReportsAfterDrag()
{
    QSignalSpy clicked(m_slider, &LSlider::clickvValueChanged);
    const int y = m_slider->height() / 2;
    // Press near the left end and drag to x = 100: the single report on release is 100 * 1000 /
    // 200 = 500.
    QTest::mousePress(m_slider, Qt::LeftButton, {}, QPoint(2, y));
    QTest::mouseMove(m_slider, QPoint(100, y));
    QCursor::setPos(m_slider->mapToGlobal(QPoint(100, y)));
    QTest::mouseRelease(m_slider, Qt::LeftButton, {}, QPoint(100, y));
    QCOMPARE(clicked.count(), 1);
    QCOMPARE(clicked.at(0).at(0).toInt(), 500);
}

QTEST_MAIN(TestInputs)
#include "TestInputs.moc"
