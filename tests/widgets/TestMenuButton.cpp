// The left-menu entry: the count badge, the checked look and the exclusive choice among siblings.

#include "config/InitSkin.h"
#include "support/Screenshots.h"
#include "support/TestAppObjects.h"
#include "support/TestEnvironment.h"
#include "widgets/MenuButton.h"

#include <QLabel>
#include <QLayout>
#include <QTest>
#include <QVBoxLayout>

namespace
{
// Fills a 16x16 pixmap with one colour, so a label showing it can later be told apart by one
// sampled pixel.
QPixmap solid(const QColor &color)
{
    QPixmap pixmap(16, 16);
    pixmap.fill(color);
    return pixmap;
}

// Samples the centre (8, 8) of the label's pixmap; with pixmaps from solid() this gives back the
// fill colour, e.g. blue for the checked icon below.
QColor shownColour(const QLabel *label)
{
    return label->pixmap().toImage().pixelColor(8, 8);
}
} // namespace

class TestMenuButton : public QObject
{
    Q_OBJECT

public:
    // QTEST_MAIN calls initMain before it constructs the application object, so the environment
    // set here holds for the whole run.
    static void initMain() { TestSupport::initTestEnvironment(); }

private slots:
    // Dropping the app objects here destroys them while the application object still exists.
    void cleanupTestCase() { m_objects.reset(); }
    // The app objects and the skin are set up once for every test of this class; a failing
    // InitSkin fails the whole case.
    void initTestCase()
    {
        m_objects = TestSupport::makeAppObjects(AppObjects::Stage::Edition);
        QVERIFY(InitSkin());
    }
    void badge_data();
    void badge();
    void checkedEntryLook();
    void checkingOneUnchecksItsSibling();

private:
    std::unique_ptr<AppObjects> m_objects;
};

// Rows cover the hidden zero, the largest plain count, the first capped count and a value near the
// top of uint: 99 shows "99" at width 20, while 100 and 4000000000 both show "99+" and widen to
// 24. The zero row still expects the text "0".
void TestMenuButton::badge_data()
{
    QTest::addColumn<uint>("count");
    QTest::addColumn<bool>("visible");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("width");
    QTest::newRow("zero hides") << 0u << false << QStringLiteral("0") << 20;
    QTest::newRow("five") << 5u << true << QStringLiteral("5") << 20;
    QTest::newRow("ninety-nine") << 99u << true << QStringLiteral("99") << 20;
    QTest::newRow("hundred") << 100u << true << QStringLiteral("99+") << 24;
    QTest::newRow("huge") << 4000000000u << true << QStringLiteral("99+") << 24;
}

// The label must start hidden even on a shown button. The rect asks for width 24, yet the expected
// width follows the text: x, y and height are kept, and the width is 20 for up to two digits.
void TestMenuButton::badge()
{
    QFETCH(uint, count);
    QFETCH(bool, visible);
    QFETCH(QString, text);
    QFETCH(int, width);

    MenuButton button;
    button.show();
    QVERIFY(!button.numberLabel()->isVisible());
    button.setNumberPosition(QRect(120, 9, 24, 14));
    button.showNumber(count);
    QCOMPARE(button.numberLabel()->isVisible(), visible);
    QCOMPARE(button.numberLabel()->text(), text);
    QCOMPARE(button.numberLabel()->geometry(), QRect(120, 9, width, 14));
    QCOMPARE(button.numberLabel()->alignment(), Qt::AlignCenter);
    // Whatever the count, the button's own stylesheet must carry the red badge background.
    QVERIFY(button.styleSheet().contains(QStringLiteral("background:rgb(255, 85, 85);")));
}

void TestMenuButton::checkedEntryLook()
{
    MenuButton button;
    button.resize(200, 40);
    button.show();
    button.setTitle(QStringLiteral("Downloading"));
    // With the button at 200x40, the title starts at x 36 and runs to the right edge (36 + 164 =
    // 200).
    QCOMPARE(button.titleLabel()->geometry(), QRect(36, 0, 164, 40));
    button.setTailIcon(solid(Qt::white));
    // The 14x14 tail icon sits 5 px from the right edge (181 + 14 = 195) and is centred vertically
    // (13 + 14 + 13 = 40); it stays hidden until the entry is checked.
    QCOMPARE(button.tailLabel()->geometry(), QRect(181, 13, 14, 14));
    QVERIFY(!button.tailLabel()->isVisible());

    // Checking before setIcon tests that setIcon picks the checked pixmap (blue) from the current
    // state, not only on a later toggle.
    button.setChecked(true);
    button.setIcon(solid(Qt::gray), solid(Qt::blue));
    // The 16x16 head icon at (11, 12) is centred vertically: 12 + 16 + 12 = 40.
    QCOMPARE(button.headLabel()->geometry(), QRect(11, 12, 16, 16));
    QCOMPARE(shownColour(button.headLabel()), QColor(Qt::blue));
    QVERIFY(button.tailLabel()->isVisible());
    QCOMPARE(button.titleLabel()->styleSheet(), QStringLiteral("color: #FFFFFF;"));

    // The pointer leaves a checked entry's look alone.
    QEvent enter(QEvent::Enter);
    // sendEvent delivers at once, so the checks below see the state after both enter and leave.
    QCoreApplication::sendEvent(&button, &enter);
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(&button, &leave);
    QCOMPARE(shownColour(button.headLabel()), QColor(Qt::blue));
    QCOMPARE(button.titleLabel()->styleSheet(), QStringLiteral("color: #FFFFFF;"));
    TestSupport::saveScreenshot(&button, QStringLiteral("widgets-menubutton-checked"));
}

// No button group is made, so the exclusive choice must come from MenuButton itself among children
// of one parent.
void TestMenuButton::checkingOneUnchecksItsSibling()
{
    QWidget menu;
    auto *layout = new QVBoxLayout(&menu);
    auto *home = new MenuButton(&menu);
    auto *downloads = new MenuButton(&menu);
    layout->addWidget(home);
    layout->addWidget(downloads);
    home->setIcon(solid(Qt::gray), solid(Qt::blue));
    home->setTitle(QStringLiteral("Home"));
    downloads->setTitle(QStringLiteral("Downloading"));
    menu.show();

    // click() toggles a checkable button and runs its signals synchronously.
    home->click();
    QVERIFY(home->isChecked());
    QVERIFY(home->tailLabel()->isVisible());
    downloads->click();
    QVERIFY(downloads->isChecked());
    QVERIFY(!home->isChecked());
    QVERIFY(!home->tailLabel()->isVisible());
    // Once unchecked, home must return to the grey title text and its grey normal icon, with its
    // tail hidden.
    QCOMPARE(home->titleLabel()->styleSheet(), QStringLiteral("color: #5C5C5C;"));
    QCOMPARE(shownColour(home->headLabel()), QColor(Qt::gray));
    // The badge is set only so the saved screenshot shows one.
    downloads->showNumber(3);
    TestSupport::saveScreenshot(&menu, QStringLiteral("widgets-menubuttons"));
}

QTEST_MAIN(TestMenuButton)
#include "TestMenuButton.moc"
