// The three drop-downs: the wheel, the popup's height, the default sheet that follows the height without
// growing, the arrow in the tail and where item icons show.

#include "support/Screenshots.h"
#include "support/TestEnvironment.h"
#include "widgets/ComboView.h"
#include "widgets/IconDropdown.h"
#include "widgets/StdIconDropdown.h"
#include "widgets/StdIconDropdownGray.h"

#include <QApplication>
#include <QLabel>
#include <QLayout>
#include <QTest>
#include <QWheelEvent>

#include <functional>
#include <memory>

using DropdownFactory = std::function<DropdownBase *()>;
// Checks the three dropdowns built on DropdownBase: wheel turns are left unaccepted and never
// change the current item, the popup window's minimum height depends on variant and item count,
// and item icons appear only in the open list. IconDropdown and StdIconDropdownGray are expected
// to keep exactly one generated default sheet whose list margin follows the box height, placed
// before any rules their owner sets, while StdIconDropdown keeps only its owner's sheet. The tail
// label is expected to switch to another picture only while IconDropdown's popup is open.
// Data-driven cases pass a DropdownFactory so one test body builds each variant, and
// Q_DECLARE_METATYPE lets QTest store that std::function in a column.
Q_DECLARE_METATYPE(DropdownFactory)

namespace
{
// Subclass only to reach ComboView's protected viewOptions() from the test.
class ViewProbe : public ComboView
{
public:
    QStyleOptionViewItem options() const { return viewOptions(); }
};

// A 12 by 12 square of one colour, whose exact pixels can be searched for in a grab.
QPixmap solid(const QColor &color)
{
    QPixmap pixmap(12, 12);
    pixmap.fill(color);
    return pixmap;
}

void fill(DropdownBase *dropdown, int items)
{
    for (int i = 0; i < items; ++i) {
        dropdown->addItem(QStringLiteral("Item %1").arg(i));
    }
}
} // namespace

class TestDropdowns : public QObject
{
    Q_OBJECT

public:
    static void initMain() { TestSupport::initTestEnvironment(); }

private slots:
    void wheelNeverChangesTheItem_data();
    void wheelNeverChangesTheItem();
    void popupMinimumHeight_data();
    void popupMinimumHeight();
    void defaultSheetFollowsHeightWithoutGrowing();
    void sheetWithCurrentDefaultIsKept();
    void tailShowsUpArrowWhileOpen();
    void itemIconsOnlyInTheOpenList();
};

void TestDropdowns::wheelNeverChangesTheItem_data()
{
    QTest::addColumn<DropdownFactory>("make");
    QTest::newRow("IconDropdown") << DropdownFactory([] { return new IconDropdown; });
    QTest::newRow("StdIconDropdown") << DropdownFactory([] { return new StdIconDropdown; });
    QTest::newRow("StdIconDropdownGray") << DropdownFactory([] { return new StdIconDropdownGray; });
}

void TestDropdowns::wheelNeverChangesTheItem()
{
    QFETCH(DropdownFactory, make);
    // The box is top level and owned by the unique_ptr, so each data row frees its own widget.
    std::unique_ptr<DropdownBase> dropdown(make());
    fill(dropdown.get(), 4);
    dropdown->setCurrentIndex(1);
    dropdown->resize(160, 30);
    dropdown->show();
    // Single notches both ways and a triple notch; each event must stay unaccepted, which lets it
    // propagate to a parent such as a scroll area.
    for (int delta : {-120, 120, -360}) {
        QWheelEvent wheel(QPointF(20, 15),
            dropdown->mapToGlobal(QPoint(20, 15)),
            QPoint(),
            QPoint(0, delta),
            Qt::NoButton,
            Qt::NoModifier,
            Qt::NoScrollPhase,
            false);
        QApplication::sendEvent(dropdown.get(), &wheel);
        QVERIFY(!wheel.isAccepted());
    }
    QCOMPARE(dropdown->currentIndex(), 1);
}

void TestDropdowns::popupMinimumHeight_data()
{
    QTest::addColumn<DropdownFactory>("make");
    QTest::addColumn<int>("items");
    QTest::addColumn<int>("height");
    const DropdownFactory white([] { return new IconDropdown; });
    const DropdownFactory grey([] { return new StdIconDropdownGray; });
    const DropdownFactory plain([] { return new StdIconDropdown; });
    // The same 12 items give 234 for the white variant and 248 for the grey one, so the variant
    // and not only the count sets the height.
    QTest::newRow("white, 3 items") << white << 3 << 94;
    QTest::newRow("white, 12 items: 8 rows") << white << 12 << 234;
    QTest::newRow("grey, 12 items") << grey << 12 << 248;
    QTest::newRow("plain, 2 items") << plain << 2 << 84;
}

void TestDropdowns::popupMinimumHeight()
{
    QFETCH(DropdownFactory, make);
    QFETCH(int, items);
    QFETCH(int, height);
    std::unique_ptr<DropdownBase> dropdown(make());
    dropdown->resize(160, 30);
    dropdown->show();
    fill(dropdown.get(), items);
    // Any change of the box (here a new size) refreshes the popup's height.
    dropdown->resize(170, 30);
    QCOMPARE(dropdown->view()->window()->minimumHeight(), height);
    QCOMPARE(dropdown->maxVisibleItems(), 6);
    // Combo animation is expected to be switched off application-wide, so the popup does not
    // animate open.
    QVERIFY(!QApplication::isEffectEnabled(Qt::UI_AnimateCombo));
}

void TestDropdowns::defaultSheetFollowsHeightWithoutGrowing()
{
    // Children of a form, as the program places them: a top-level box would be held to its size hint.
    QWidget form;
    IconDropdown &dropdown = *new IconDropdown(&form);
    dropdown.resize(160, 30);
    form.show();
    // At a height of 30 the default sheet carries a 6-pixel list margin.
    QVERIFY(dropdown.styleSheet().contains(QStringLiteral("margin: 6px 0 0 0;")));
    QCOMPARE(dropdown.iconLabel()->size(), QSize(12, 12));

    dropdown.setStyleSheet(QStringLiteral("IconDropdown { color: #333; }"));
    // Heights 30 to 60 in 5-pixel steps: the expected margins are a fifth of the height (30 gives
    // 6, 40 gives 8, 60 gives 12), the default block must appear once rather than once per resize,
    // and the owner's rule must stay last.
    for (int height = 30; height <= 60; height += 5) {
        dropdown.resize(160, height);
        dropdown.addItem(QStringLiteral("x"));
    }
    const QString sheet = dropdown.styleSheet();
    QCOMPARE(sheet.count(QStringLiteral("IconDropdown QListView {")), 1);
    QVERIFY(sheet.contains(QStringLiteral("margin: 12px 0 0 0;")));
    QVERIFY(sheet.endsWith(QStringLiteral("IconDropdown { color: #333; }")));

    StdIconDropdownGray &grey = *new StdIconDropdownGray(&form);
    grey.resize(160, 40);
    grey.show();
    QVERIFY(grey.styleSheet().contains(QStringLiteral("margin: 8px 0 0 0;")));
    // The grey variant expects a 26 by 26 icon, an 8 by 5 tail and 20-pixel side margins.
    QCOMPARE(grey.iconLabel()->size(), QSize(26, 26));
    QCOMPARE(grey.tailLabel()->size(), QSize(8, 5));
    QCOMPARE(grey.layout()->contentsMargins(), QMargins(20, 0, 20, 0));

    // The plain variant is styled by its owner alone.
    StdIconDropdown &plain = *new StdIconDropdown(&form);
    plain.setStyleSheet(QStringLiteral("QComboBox { color: red; }"));
    plain.resize(160, 30);
    plain.show();
    QCOMPARE(plain.styleSheet(), QStringLiteral("QComboBox { color: red; }"));
}

void TestDropdowns::sheetWithCurrentDefaultIsKept()
{
    IconDropdown dropdown;
    dropdown.resize(160, 30);
    dropdown.show();
    // The sheet already holds the current default, so setting it back with an owner rule appended
    // must leave it unchanged, with no second default added.
    const QString own = dropdown.styleSheet() + QStringLiteral("IconDropdown { color: #333; }");
    dropdown.setStyleSheet(own);
    QCOMPARE(dropdown.styleSheet(), own);
}

void TestDropdowns::tailShowsUpArrowWhileOpen()
{
    IconDropdown dropdown;
    fill(&dropdown, 3);
    dropdown.resize(160, 30);
    dropdown.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dropdown));
    const QPixmap custom = solid(Qt::magenta);
    dropdown.setTailIcon(custom);
    // Equal cache keys show the label holds this very pixmap's data, not a redrawn copy.
    QCOMPARE(dropdown.tailLabel()->pixmap().cacheKey(), custom.cacheKey());

    // A left press is expected to open the popup and set the open mark, and the tail must then
    // show a picture other than the custom one.
    QTest::mousePress(&dropdown, Qt::LeftButton, {}, QPoint(20, 15));
    QVERIFY(dropdown.isPopupOpenMarked());
    QVERIFY(dropdown.tailLabel()->pixmap().cacheKey() != custom.cacheKey());
    dropdown.hidePopup();
    QVERIFY(!dropdown.isPopupOpenMarked());

    // The plain variant keeps its tail picture through opening and closing.
    StdIconDropdown plain;
    fill(&plain, 2);
    plain.resize(160, 30);
    plain.show();
    plain.setTailIcon(custom);
    QTest::mousePress(&plain, Qt::LeftButton, {}, QPoint(20, 15));
    plain.hidePopup();
    QCOMPARE(plain.tailLabel()->pixmap().cacheKey(), custom.cacheKey());
    // The plain tail is 20 by 20, larger than the grey variant's 8 by 5.
    QCOMPARE(plain.tailLabel()->size(), QSize(20, 20));
}

void TestDropdowns::itemIconsOnlyInTheOpenList()
{
    ViewProbe probe;
    const QStyleOptionViewItem options = probe.options();
    // ComboView draws item decorations to the right, with text left-aligned and vertically
    // centred.
    QCOMPARE(options.decorationPosition, QStyleOptionViewItem::Right);
    QCOMPARE(options.displayAlignment, Qt::AlignLeft | Qt::AlignVCenter);

    IconDropdown dropdown;
    // The qualified call reaches QComboBox's icon overload directly, past any addItem declared on
    // the dropdown classes.
    dropdown.QComboBox::addItem(QIcon(solid(Qt::red)), QStringLiteral("Red"));
    dropdown.setIcon(solid(Qt::green));
    dropdown.resize(180, 30);
    dropdown.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dropdown));
    QVERIFY(qobject_cast<ComboView *>(dropdown.view()));
    // Scans every pixel of the closed box: the item's red icon must be absent and the box's own
    // green icon present.
    const QImage closed = dropdown.grab().toImage();
    bool red = false;
    bool green = false;
    for (int y = 0; y < closed.height(); ++y) {
        for (int x = 0; x < closed.width(); ++x) {
            red = red || closed.pixelColor(x, y) == QColor(Qt::red);
            green = green || closed.pixelColor(x, y) == QColor(Qt::green);
        }
    }
    QVERIFY(!red);
    QVERIFY(green);
    TestSupport::saveScreenshot(&dropdown, QStringLiteral("widgets-icondropdown"));
}

QTEST_MAIN(TestDropdowns)
#include "TestDropdowns.moc"
