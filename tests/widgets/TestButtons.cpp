// The reusable buttons: the signals each reports, the painted button's single click, the notification dot, the
// tab button's sheets and the check button's sheet that must not grow.

#include "config/InitSkin.h"
#include "support/Screenshots.h"
#include "support/TestAppObjects.h"
#include "support/TestEnvironment.h"
#include "widgets/Button.h"
#include "widgets/ButtonV2.h"
#include "widgets/FocusButton.h"
#include "widgets/IconRedPointButton.h"
#include "widgets/ImageButton.h"
#include "widgets/StdCheckIconButton.h"
#include "widgets/StdIconHoverButton.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QSignalSpy>
#include <QTest>

namespace
{
QPixmap solid(const QColor &color)
{
    QPixmap pixmap(16, 16);
    pixmap.fill(color);
    return pixmap;
}

// Reads the centre pixel of the button's icon at 16 by 16; since each picture from solid is one
// flat colour, this tells exactly which picture is shown.
QColor iconColour(const QAbstractButton &button)
{
    return button.icon().pixmap(16, 16).toImage().pixelColor(8, 8);
}

// Sends a synthetic Enter event straight to the widget, so hover handling can be tested without
// moving the real cursor.
void sendEnter(QWidget *widget)
{
    QEvent event(QEvent::Enter);
    QCoreApplication::sendEvent(widget, &event);
}

// Counts the style changes (a new style sheet, a re-polish) a widget goes through.
class StyleChangeCounter : public QObject
{
public:
    // Count of StyleChange and Polish events seen by the widget this filter is installed on.
    int styleChanges = 0;

protected:
    // Counts the event and passes it on through the base filter, so the watched widget still
    // handles it.
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::StyleChange || event->type() == QEvent::Polish) {
            ++styleChanges;
        }
        return QObject::eventFilter(watched, event);
    }
};

// Synthetic Leave counterpart of sendEnter, dispatched directly to the widget.
void sendLeave(QWidget *widget)
{
    QEvent event(QEvent::Leave);
    QCoreApplication::sendEvent(widget, &event);
}
} // namespace

class TestButtons : public QObject
{
    Q_OBJECT

public:
    static void initMain() { TestSupport::initTestEnvironment(); }

private slots:
    void cleanupTestCase() { m_objects.reset(); }
    // The skin is loaded once for the whole test case, after the edition-stage application objects
    // it relies on are made.
    void initTestCase()
    {
        m_objects = TestSupport::makeAppObjects(AppObjects::Stage::Edition);
        QVERIFY(InitSkin());
    }
    void buttonPointerSignalsOnlyWhileEnabled();
    void buttonToggleEnableAndFocusSignals();
    void buttonV2ClicksOnceOnPressAndAnswersWhenDisabled();
    void focusButtonReportsFocus();
    void redPointDotTakesOnlyTheSizeOfItsRect();
    void redPointPicturesFollowThePointer();
    void repeatedRedPointRequestsDoNotRestyle();
    void imageButtonSheetsAndClicks();
    void checkIconButtonSizeBlockFollowsHeightWithoutGrowing();
    void checkIconButtonKeepsCallerRules();
    void iconHoverButtonPictures();
    void screenshot();

private:
    std::unique_ptr<AppObjects> m_objects;
};

void TestButtons::buttonPointerSignalsOnlyWhileEnabled()
{
    Button button;
    QSignalSpy enter(&button, &Button::sEnter);
    QSignalSpy leave(&button, &Button::sLeave);
    // While enabled, one Enter and one Leave each give exactly one sEnter and one sLeave.
    sendEnter(&button);
    sendLeave(&button);
    QCOMPARE(enter.count(), 1);
    QCOMPARE(leave.count(), 1);

    // Once disabled, the same events must leave both counts at 1.
    button.setEnabled(false);
    sendEnter(&button);
    sendLeave(&button);
    QCOMPARE(enter.count(), 1);
    QCOMPARE(leave.count(), 1);
}

void TestButtons::buttonToggleEnableAndFocusSignals()
{
    QWidget window;
    auto *button = new Button(&window);
    auto *other = new QPushButton(&window);
    new QHBoxLayout(&window);
    window.layout()->addWidget(button);
    window.layout()->addWidget(other);
    window.show();
    QApplication::setActiveWindow(&window);
    QVERIFY(QTest::qWaitForWindowActive(&window));

    // Each spy records the bool argument, so the order of the values can be checked as well as the
    // count.
    QSignalSpy toggled(button, &Button::sToggled);
    QSignalSpy enable(button, &Button::sEnable);
    QSignalSpy focusOut(button, &Button::sFocusOut);
    button->setCheckable(true);
    // Two clicks on a checkable button report true then false, following the checked state.
    button->click();
    button->click();
    QCOMPARE(toggled.count(), 2);
    QCOMPARE(toggled.at(0).at(0).toBool(), true);
    QCOMPARE(toggled.at(1).at(0).toBool(), false);

    button->setEnabled(false);
    button->setEnabled(true);
    QCOMPARE(enable.count(), 2);
    QCOMPARE(enable.at(0).at(0).toBool(), false);
    QCOMPARE(enable.at(1).at(0).toBool(), true);

    button->setFocus();
    QTRY_VERIFY(button->hasFocus());
    // Focus changes made while setting up may already have been counted, so the spy is cleared and
    // only the move to the other button is measured.
    focusOut.clear();
    other->setFocus();
    QTRY_COMPARE(focusOut.count(), 1);
}

void TestButtons::buttonV2ClicksOnceOnPressAndAnswersWhenDisabled()
{
    ButtonV2 button;
    button.resize(80, 30);
    button.setBgColor(Qt::blue, Qt::white);
    // setBgColor takes the hover fill first and the normal fill second: here blue on hover, white
    // otherwise, so the button starts white.
    QCOMPARE(button.currentFill(), QColor(Qt::white));

    QSignalSpy clicked(&button, &QAbstractButton::clicked);
    QSignalSpy pressed(&button, &QAbstractButton::pressed);
    // The painted button reports clicked on the press itself, with false since it is not
    // checkable; the release adds no second click and pressed is never emitted.
    QTest::mousePress(&button, Qt::LeftButton, {}, QPoint(10, 10));
    QCOMPARE(clicked.count(), 1);
    QCOMPARE(clicked.at(0).at(0).toBool(), false);
    QTest::mouseRelease(&button, Qt::LeftButton, {}, QPoint(10, 10));
    QCOMPARE(clicked.count(), 1);
    QCOMPARE(pressed.count(), 0);

    // The painted button answers the pointer even while disabled.
    button.setEnabled(false);
    // ButtonV2 is spied with Button's signals, so it reports the pointer through the same sEnter
    // and sLeave.
    QSignalSpy enter(&button, &Button::sEnter);
    QSignalSpy leave(&button, &Button::sLeave);
    sendEnter(&button);
    QCOMPARE(enter.count(), 1);
    QCOMPARE(button.currentFill(), QColor(Qt::blue));
    sendLeave(&button);
    QCOMPARE(leave.count(), 1);
    QCOMPARE(button.currentFill(), QColor(Qt::white));

    // The fill, border and radius all show in the painting.
    button.setEnabled(true);
    button.setBorderColor(Qt::red);
    button.setRadius(6);
    const QImage image = button.grab().toImage();
    // The centre pixel shows the white normal fill and the top edge pixel the red border.
    QCOMPARE(image.pixelColor(40, 15), QColor(Qt::white));
    QCOMPARE(image.pixelColor(40, 0).red(), 255);
}

void TestButtons::focusButtonReportsFocus()
{
    QWidget window;
    auto *button = new FocusButton(&window);
    auto *other = new QPushButton(&window);
    other->move(0, 40);
    window.show();
    QApplication::setActiveWindow(&window);
    QVERIFY(QTest::qWaitForWindowActive(&window));

    other->setFocus();
    QTRY_VERIFY(other->hasFocus());
    QSignalSpy focus(button, &FocusButton::sFocus);
    QSignalSpy unfocus(button, &FocusButton::sUnfocus);
    button->setFocus();
    QTRY_COMPARE(focus.count(), 1);
    QCOMPARE(unfocus.count(), 0);
    other->setFocus();
    QTRY_COMPARE(unfocus.count(), 1);
}

void TestButtons::redPointDotTakesOnlyTheSizeOfItsRect()
{
    IconRedPointButton button;
    button.resize(32, 32);
    button.show();
    QVERIFY(!button.redPoint()->isVisible());

    // The dot keeps 12 pixels from the right edge whatever x is passed: on a 32-pixel button x 19
    // becomes 20, and at width 50 it becomes 38. Its radius is half its side, 4px for 8 pixels.
    button.showRedPoint(true, QRect(19, 4, 8, 8));
    QCOMPARE(button.redPoint()->geometry(), QRect(20, 4, 8, 8));
    QVERIFY(button.redPoint()->isVisible());
    QVERIFY(button.redPoint()->styleSheet().contains(QStringLiteral("rgb(255, 85, 85)")));
    QVERIFY(button.redPoint()->styleSheet().contains(QStringLiteral("border-radius: 4px;")));

    // A resize moves the dot, never resizes it.
    button.resize(50, 32);
    QCOMPARE(button.redPoint()->geometry(), QRect(38, 4, 8, 8));

    // Passing false hides the dot; the rectangle given with it does not matter here.
    button.showRedPoint(false, QRect(0, 0, 8, 8));
    QVERIFY(!button.redPoint()->isVisible());
}

void TestButtons::repeatedRedPointRequestsDoNotRestyle()
{
    // The title bar repeats its badge request twice a second; each new style sheet would re-polish the dot (and
    // look up pictures on disk) for nothing.
    IconRedPointButton button;
    button.resize(32, 32);
    button.show();
    // The first request sets the state before counting, so only the five identical repeats are
    // measured.
    button.showRedPoint(false, QRect(19, 4, 8, 8));
    StyleChangeCounter counter;
    button.redPoint()->installEventFilter(&counter);
    for (int i = 0; i < 5; ++i) {
        button.showRedPoint(false, QRect(19, 4, 8, 8));
    }
    // Lets any queued polish arrive so that it would show in the count.
    QCoreApplication::processEvents();
    QCOMPARE(counter.styleChanges, 0);
    QVERIFY(!button.redPoint()->isVisible());

    // A real change still shows.
    button.showRedPoint(true, QRect(19, 4, 10, 10));
    QVERIFY(button.redPoint()->isVisible());
    QCOMPARE(button.redPoint()->size(), QSize(10, 10));
    QVERIFY(button.redPoint()->styleSheet().contains(QStringLiteral("border-radius: 5px;")));
    QVERIFY(counter.styleChanges > 0);
}

void TestButtons::redPointPicturesFollowThePointer()
{
    IconRedPointButton button;
    button.resize(32, 32);
    button.setNormalIcon(solid(Qt::gray));
    button.setHoverIcon(solid(Qt::blue));
    button.setClickedIcon(solid(Qt::green));
    button.setDisableIcon(solid(Qt::black));
    button.show();

    sendEnter(&button);
    QCOMPARE(iconColour(button), QColor(Qt::blue));
    // Press shows the clicked picture, release goes back to the hover picture, and leave goes back
    // to the normal one.
    QTest::mousePress(&button, Qt::LeftButton);
    QCOMPARE(iconColour(button), QColor(Qt::green));
    QTest::mouseRelease(&button, Qt::LeftButton);
    QCOMPARE(iconColour(button), QColor(Qt::blue));
    sendLeave(&button);
    QCOMPARE(iconColour(button), QColor(Qt::gray));

    // While disabled the pointer changes nothing and a press remembers nothing.
    button.setEnabled(false);
    QCOMPARE(iconColour(button), QColor(Qt::black));
    sendEnter(&button);
    QTest::mousePress(&button, Qt::LeftButton);
    QTest::mouseRelease(&button, Qt::LeftButton);
    QCOMPARE(iconColour(button), QColor(Qt::black));
    button.setEnabled(true);
    // Re-enabling shows the normal picture, not the clicked one, since the press while disabled
    // left nothing behind.
    QCOMPARE(iconColour(button), QColor(Qt::gray));
}

void TestButtons::imageButtonSheetsAndClicks()
{
    ImageButton button;
    QCOMPARE(button.objectName(), QStringLiteral("image_buttonClass"));
    QCOMPARE(button.iconLabel()->size(), QSize(16, 16));
    QVERIFY(button.styleSheet().contains(QStringLiteral("color:#797979")));

    QSignalSpy clicked(&button, &ImageButton::sClicked);
    // sClicked fires on a press with either mouse button, so the right and the left press count 2,
    // and a press does not check the button.
    QTest::mousePress(&button, Qt::RightButton);
    QTest::mousePress(&button, Qt::LeftButton);
    QCOMPARE(clicked.count(), 2);
    QVERIFY(!button.isChecked());

    button.setChecked(true);
    QVERIFY(button.styleSheet().startsWith(QStringLiteral("QLabel{font-weight:460;font-size: 14px;line-height")));
    QVERIFY(button.styleSheet().contains(QStringLiteral("color:#1C8DFC")));
    // While checked the pointer leaves the look alone.
    sendLeave(&button);
    QVERIFY(button.styleSheet().contains(QStringLiteral("color:#1C8DFC")));
    // While checked the button keeps the arrow cursor; the pointing hand appears only after it is
    // unchecked and entered.
    QCOMPARE(button.cursor().shape(), Qt::ArrowCursor);

    // New colours bring the normal sheet back although the flag stays set; setChecked restores the highlight.
    button.setTextColor(QStringLiteral("#111111"), QStringLiteral("#222222"), QStringLiteral("#333333"));
    QVERIFY(button.isChecked());
    QVERIFY(button.styleSheet().contains(QStringLiteral("color:#111111")));
    button.setChecked(true);
    QVERIFY(button.styleSheet().contains(QStringLiteral("color:#333333")));
    QVERIFY(!button.styleSheet().contains(QStringLiteral("color:#111111")));

    button.setChecked(false);
    sendEnter(&button);
    QCOMPARE(button.cursor().shape(), Qt::PointingHandCursor);
    QVERIFY(button.styleSheet().contains(QStringLiteral("color:#222222")));
    QVERIFY(!button.styleSheet().contains(QStringLiteral("color:#111111")));
}

void TestButtons::checkIconButtonSizeBlockFollowsHeightWithoutGrowing()
{
    // A child, as in a form: a top-level window would take the check label's size as its minimum.
    QWidget form;
    // Made on the heap as a child so the form owns it; the reference only avoids pointer syntax.
    StdCheckIconButton &button = *new StdCheckIconButton(&form);
    button.setText(QStringLiteral("Subtitles"));
    button.resize(120, 40);
    form.show();
    // The check label is a square the button's height; at 40 pixels the sheet has padding-left
    // 32px and font-size 24px, and at 30 pixels 26px and 18px.
    QCOMPARE(button.checkLabel()->size(), QSize(40, 40));
    QVERIFY(button.styleSheet().contains(QStringLiteral("padding-left: 32px")));
    QVERIFY(button.styleSheet().contains(QStringLiteral("font-size: 24px")));

    // Many resizes and toggles leave one default and one size block, the current height's.
    for (int height = 20; height <= 60; height += 5) {
        button.resize(120, height);
        button.toggle();
    }
    button.resize(120, 30);
    const QString sheet = button.styleSheet();
    QCOMPARE(sheet.count(QStringLiteral("padding-left:")), 1);
    QCOMPARE(sheet.count(QStringLiteral("StdCheckIconButton:hover")), 1);
    QVERIFY(sheet.contains(QStringLiteral("padding-left: 26px; text-align: left; font-size: 18px;")));
    QCOMPARE(button.checkLabel()->size(), QSize(30, 30));
}

void TestButtons::checkIconButtonKeepsCallerRules()
{
    StdCheckIconButton button;
    // The caller's sheet is kept but placed after the button's own default rules.
    button.setStyleSheet(QStringLiteral("StdCheckIconButton { color: #123456; }"));
    const QString sheet = button.styleSheet();
    QVERIFY(sheet.startsWith(QStringLiteral("StdCheckIconButton { border: 0; color: #707070;")));
    QVERIFY(sheet.contains(QStringLiteral("StdCheckIconButton { color: #123456; }")));
    // The caller's rule comes after the default, so it decides.
    QVERIFY(sheet.indexOf(QStringLiteral("#123456")) > sheet.indexOf(QStringLiteral("#707070")));
    // The button is checkable without the caller setting it.
    QVERIFY(button.isCheckable());
}

void TestButtons::iconHoverButtonPictures()
{
    StdIconHoverButton button;
    button.setNormalIcon(solid(Qt::gray));
    button.setCheckedIcon(solid(Qt::blue));
    button.setIconHover(solid(Qt::darkGray));
    button.setCheckedIconHover(solid(Qt::darkBlue));

    sendEnter(&button);
    QCOMPARE(iconColour(button), QColor(Qt::darkGray));
    sendLeave(&button);
    QCOMPARE(iconColour(button), QColor(Qt::gray));

    button.setCheckable(true);
    button.setChecked(true);
    // Checking while the last event was an enter shows the checked hover picture; a leave then
    // brings back the plain checked picture, and an enter the hover one again.
    QCOMPARE(iconColour(button), QColor(Qt::darkBlue));
    sendLeave(&button);
    QCOMPARE(iconColour(button), QColor(Qt::blue));
    sendEnter(&button);
    QCOMPARE(iconColour(button), QColor(Qt::darkBlue));
}

void TestButtons::screenshot()
{
    QWidget row;
    // A white background keeps the buttons' own colours readable in the screenshot.
    row.setStyleSheet(QStringLiteral("background: #ffffff;"));
    auto *layout = new QHBoxLayout(&row);
    auto *plain = new Button(&row);
    plain->setText(QStringLiteral("Button"));
    auto *painted = new ButtonV2(&row);
    painted->setFixedSize(100, 32);
    painted->setBgColor(QColor(28, 141, 252, 180), QColor(28, 141, 252));
    painted->setBorderColor(QColor(20, 100, 200));
    painted->setRadius(6);
    auto *dot = new IconRedPointButton(&row);
    dot->setFixedSize(32, 32);
    dot->setIcon(QIcon(solid(Qt::lightGray)));
    dot->showRedPoint(true, QRect(0, 0, 8, 8));
    auto *tab = new ImageButton(&row);
    tab->setText(QStringLiteral("Music"));
    tab->setChecked(true);
    auto *check = new StdCheckIconButton(&row);
    check->setText(QStringLiteral("Subtitles"));
    check->setFixedSize(130, 30);
    // Each pointer is cast to QWidget so the initializer list has a single element type.
    for (QWidget *widget : {static_cast<QWidget *>(plain),
             static_cast<QWidget *>(painted),
             static_cast<QWidget *>(dot),
             static_cast<QWidget *>(tab),
             static_cast<QWidget *>(check)}) {
        layout->addWidget(widget);
    }
    row.show();
    QVERIFY(QTest::qWaitForWindowExposed(&row));
    // saveScreenshot must give back a non-empty result for the test to pass.
    QVERIFY(!TestSupport::saveScreenshot(&row, QStringLiteral("widgets-buttons")).isEmpty());
}

QTEST_MAIN(TestButtons)
#include "TestButtons.moc"
