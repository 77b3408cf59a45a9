// The site browser's tab strip and container: header layout, titles, the order of removal signals, which tab is
// current after a close, header clicks and close buttons, and the painted strip.

#include "config/InitSkin.h"
#include "support/Screenshots.h"
#include "support/TestAppObjects.h"
#include "support/TestEnvironment.h"
#include "web/TabHeadBtnContainerWd.h"
#include "web/TabHeaderBtnWd.h"
#include "web/TabWidget.h"

#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

// QtTest fixture; the application objects are built once for the run, and InitSkin must succeed
// before any test creates a widget.
class TestTabWidget : public QObject
{
    Q_OBJECT

public:
    static void initMain() { TestSupport::initTestEnvironment(); }

private slots:
    void cleanupTestCase() { m_objects.reset(); }
    void initTestCase()
    {
        m_objects = TestSupport::makeAppObjects(AppObjects::Stage::Edition);
        QVERIFY(InitSkin());
    }
    void stripLayout_data();
    void stripLayout();
    void headerIconNeedsRoom();
    void headerTitles_data();
    void headerTitles();
    void pagesFillTheAreaUnderTheStrip();
    void closingTheLastTabAsksForANewOneFirst();
    void currentTabAfterAClose_data();
    void currentTabAfterAClose();
    void headerClickSelectsAndCloseButtonOnlyCloses();
    void outOfRangeAndStrangers();
    void paintedStrip();

private:
    // Returns the page so tests can compare its geometry, visibility and signal arguments; the
    // container becomes its parent, and a null title shows as "All Sites" in the header.
    static QWidget *addPage(TabWidget &tabs, const QString &title = QString())
    {
        auto *page = new QWidget;
        tabs.addNewTab(title, page);
        return page;
    }

private:
    std::unique_ptr<AppObjects> m_objects;
};

// In a 400-wide strip the headers start at x 8 and, at their full width of 125, step by 124
// because neighbours share a column. When they no longer fit they shrink, to 120 for three and 36
// for ten, and the add button stops at x 362. For ten, the last header starts at 8 + 9 * 35 = 323.
void TestTabWidget::stripLayout_data()
{
    QTest::addColumn<int>("tabs");
    QTest::addColumn<int>("tabWidth");
    QTest::addColumn<int>("addButtonX");
    QTest::newRow("none") << 0 << 125 << 20;
    QTest::newRow("one") << 1 << 125 << 144;
    QTest::newRow("two") << 2 << 125 << 268;
    QTest::newRow("three squeezed") << 3 << 120 << 362;
    QTest::newRow("ten squeezed") << 10 << 36 << 362;
}

void TestTabWidget::stripLayout()
{
    QFETCH(int, tabs);
    QFETCH(int, tabWidth);
    QFETCH(int, addButtonX);
    TabHeadBtnContainerWd strip;
    strip.resize(400, 38);
    strip.show();
    for (int i = 0; i < tabs; ++i) {
        strip.addNewTab(QStringLiteral("tab %1").arg(i));
    }
    QCOMPARE(strip.count(), tabs);
    QCOMPARE(strip.addButton()->geometry(), QRect(addButtonX, 9, 20, 20));
    for (int i = 0; i < tabs; ++i) {
        // Neighbours share their border column.
        QCOMPARE(strip.getHeaderBtn(i)->geometry(), QRect(8 + i * (tabWidth - 1), 2, tabWidth, 34));
    }
}

// The icon shows only when the header is at least 47 pixels wide. The close button stays 25 pixels
// from the right edge (47 - 25 = 22, 150 - 25 = 125), and the title ends at column 21, just left
// of it.
void TestTabWidget::headerIconNeedsRoom()
{
    TabHeaderBtnWd header;
    header.show();
    header.resize(47, 38);
    QVERIFY(!header.iconLabel()->isHidden());
    QCOMPARE(header.closeButton()->geometry(), QRect(22, 8, 20, 20));
    QCOMPARE(header.titleLabel()->geometry().right(), 21);

    header.resize(46, 38);
    QVERIFY(header.iconLabel()->isHidden());
    header.resize(150, 38);
    QVERIFY(!header.iconLabel()->isHidden());
    QCOMPARE(header.closeButton()->geometry(), QRect(125, 8, 20, 20));
}

// Only "Title" spelled exactly so, not "title", and an empty title display as "All Sites"; title()
// still returns the empty string. A 300-character title is kept whole.
void TestTabWidget::headerTitles_data()
{
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("stored");
    QTest::newRow("site title") << "Daily clips"
                                << "Daily clips"
                                << "Daily clips";
    QTest::newRow("placeholder") << "Title"
                                 << "All Sites"
                                 << "All Sites";
    QTest::newRow("lower-case placeholder") << "title"
                                            << "title"
                                            << "title";
    QTest::newRow("empty") << QString() << "All Sites" << QString();
    const QString longTitle(300, QLatin1Char('w'));
    QTest::newRow("long, cut by the label") << longTitle << longTitle << longTitle;
}

void TestTabWidget::headerTitles()
{
    QFETCH(QString, title);
    QFETCH(QString, label);
    QFETCH(QString, stored);
    TabHeaderBtnWd header;
    header.setTitle(title);
    QCOMPARE(header.titleLabel()->text(), label);
    QCOMPARE(header.title(), stored);
    // Matched against the escaped label, not the raw title, so an empty title's tooltip carries
    // "All Sites".
    QVERIFY(header.toolTip().contains(label.toHtmlEscaped()));
    QVERIFY(header.closeButton()->toolTip().contains(QStringLiteral("Close")));
}

// The strip takes the top 38 rows and each page the rest: 600 - 38 = 562. After the resize it is
// 500 - 38 = 462, both for the old page and for the one added later.
void TestTabWidget::pagesFillTheAreaUnderTheStrip()
{
    TabWidget tabs;
    tabs.resize(800, 600);
    tabs.show();
    QWidget *first = addPage(tabs);
    QCOMPARE(tabs.head()->geometry(), QRect(0, 0, 800, 38));
    QCOMPARE(first->geometry(), QRect(0, 38, 800, 562));
    tabs.resize(900, 500);
    QWidget *second = addPage(tabs);
    QCOMPARE(first->geometry(), QRect(0, 38, 900, 462));
    QCOMPARE(second->geometry(), QRect(0, 38, 900, 462));
    QCOMPARE(first->parentWidget(), &tabs);
    QCOMPARE(tabs.getTabAddIndex(), 2);
}

// The only tab's close button emits tabWidgetIsEmpty before tabWdClosed, so a handler can add a
// replacement first; the replacement becomes current and the closed page is only hidden.
void TestTabWidget::closingTheLastTabAsksForANewOneFirst()
{
    TabWidget tabs;
    tabs.resize(800, 600);
    tabs.show();
    QWidget *only = addPage(tabs);
    QStringList order;
    QPointer<QWidget> replacement;
    // Both lambdas run inside mouseClick over direct connections. They capture locals by reference
    // and are disconnected before those locals go out of scope.
    const QMetaObject::Connection onEmpty = connect(&tabs, &TabWidget::tabWidgetIsEmpty, this, [&] {
        order << QStringLiteral("empty");
        replacement = addPage(tabs, QStringLiteral("fresh"));
    });
    const QMetaObject::Connection onClosed = connect(&tabs, &TabWidget::tabWdClosed, this, [&](QWidget *wd) {
        order << QStringLiteral("closed");
        QCOMPARE(wd, only);
    });

    QPointer<TabHeaderBtnWd> header = tabs.head()->getHeaderBtn(0);
    QTest::mouseClick(header->closeButton(), Qt::LeftButton);

    QCOMPARE(order, (QStringList{QStringLiteral("empty"), QStringLiteral("closed")}));
    QCOMPARE(tabs.count(), 1);
    QCOMPARE(tabs.currentWidget(), replacement.data());
    QVERIFY(replacement->isVisible());
    QVERIFY(!only->isVisible());
    QCOMPARE(tabs.head()->currentIndex(), 0);
    QCOMPARE(tabs.head()->getHeaderBtn(0)->title(), QStringLiteral("fresh"));
    // The container never deletes a page; the header goes a moment later.
    QCOMPARE(only->parentWidget(), &tabs);
    QTRY_VERIFY(header.isNull());
    // Still 2 with one tab left, because the count follows additions, not closes.
    QCOMPARE(tabs.getTabAddIndex(), 2);
    // The test owns the closed page. Disconnecting next keeps the later addPage and removeAllTab
    // from reaching the lambdas.
    delete only;
    disconnect(onEmpty);
    disconnect(onClosed);

    // Removing everything on purpose does not ask for a new tab.
    QSignalSpy empty(&tabs, &TabWidget::tabWidgetIsEmpty);
    // removeAllTab reports both pages, the replacement and the one added next, through tabWdClosed
    // without asking for a new tab; the test deletes them using the spy's arguments.
    QSignalSpy closed(&tabs, &TabWidget::tabWdClosed);
    addPage(tabs);
    tabs.removeAllTab();
    QCOMPARE(tabs.count(), 0);
    QCOMPARE(tabs.head()->count(), 0);
    QCOMPARE(closed.count(), 2);
    QCOMPARE(empty.count(), 0);
    for (const QList<QVariant> &args : qAsConst(closed)) {
        delete args.at(0).value<QWidget *>();
    }
}

// Four pages. Closing a tab left of the current one keeps the same page current, though its index
// drops. Closing the current tab picks its right neighbour, or its left one when it was last.
void TestTabWidget::currentTabAfterAClose_data()
{
    QTest::addColumn<int>("current");
    QTest::addColumn<int>("closed");
    QTest::addColumn<int>("expected"); // index, in the original numbering, of the page current afterwards
    QTest::newRow("left of the current: the current stays") << 2 << 0 << 2;
    QTest::newRow("right of the current") << 1 << 3 << 1;
    QTest::newRow("the current: its right neighbour") << 1 << 1 << 2;
    QTest::newRow("the current and last: its left neighbour") << 3 << 3 << 2;
}

void TestTabWidget::currentTabAfterAClose()
{
    QFETCH(int, current);
    QFETCH(int, closed);
    QFETCH(int, expected);
    TabWidget tabs;
    tabs.resize(800, 600);
    tabs.show();
    QList<QWidget *> pages;
    for (int i = 0; i < 4; ++i) {
        pages << addPage(tabs, QStringLiteral("page %1").arg(i));
    }
    tabs.setCurrentTabWd(pages.at(current));
    QSignalSpy changed(&tabs, &TabWidget::currentWidgetChanged);
    QSignalSpy removed(&tabs, &TabWidget::tabWdClosed);

    // removeTab on the strip returns the index it removed, and the container still reports the
    // page through tabWdClosed.
    QCOMPARE(tabs.head()->removeTab(closed), closed);

    QCOMPARE(removed.count(), 1);
    QCOMPARE(removed.first().at(0).value<QWidget *>(), pages.at(closed));
    QCOMPARE(tabs.currentWidget(), pages.at(expected));
    // The strip announces the current tab again even when it did not change.
    QVERIFY(!changed.isEmpty());
    // Carries the new numbering: with page 2 current and page 0 closed, the index is 1.
    QCOMPARE(changed.last().at(0).toInt(), tabs.getTabWidgetIndex(pages.at(expected)));
    QCOMPARE(tabs.head()->currentIndex(), tabs.currentIndex());
    QCOMPARE(tabs.head()->getHeaderBtn(tabs.currentIndex())->title(), QStringLiteral("page %1").arg(expected));
    for (QWidget *page : qAsConst(pages)) {
        // Exactly one page is visible, the new current one.
        QCOMPARE(page->isVisible(), page == pages.at(expected));
    }
    delete pages.at(closed);
}

void TestTabWidget::headerClickSelectsAndCloseButtonOnlyCloses()
{
    TabWidget tabs;
    tabs.resize(800, 600);
    tabs.show();
    QWidget *first = addPage(tabs);
    QWidget *second = addPage(tabs);
    QCOMPARE(tabs.currentWidget(), second);

    TabHeaderBtnWd *firstHeader = tabs.head()->getHeaderBtn(0);
    QSignalSpy clicked(firstHeader, &TabHeaderBtnWd::clicked);
    // The header is 125 wide and its close button starts at 100, so (40, 15) lands on the title
    // area.
    QTest::mouseClick(firstHeader, Qt::LeftButton, {}, QPoint(40, 15));
    QCOMPARE(clicked.count(), 1);
    QCOMPARE(tabs.currentWidget(), first);
    QVERIFY(first->isVisible());
    QVERIFY(!second->isVisible());
    // A right click is no selection.
    QTest::mouseClick(tabs.head()->getHeaderBtn(1), Qt::RightButton);
    QCOMPARE(tabs.currentWidget(), first);

    // The close button: the header hides at once and never counts as a click.
    QSignalSpy closed(&tabs, &TabWidget::tabWdClosed);
    QTest::mouseClick(firstHeader->closeButton(), Qt::LeftButton);
    QCOMPARE(clicked.count(), 1);
    QVERIFY(firstHeader->isHidden());
    QCOMPARE(closed.count(), 1);
    QCOMPARE(closed.first().at(0).value<QWidget *>(), first);
    QCOMPARE(tabs.currentWidget(), second);
    QVERIFY(second->isVisible());
    delete first;

    // The add button asks for a new tab; the container leaves it to its owner.
    QSignalSpy newTab(&tabs, &TabWidget::newTab);
    QTest::mouseClick(tabs.head()->addButton(), Qt::LeftButton);
    QCOMPARE(newTab.count(), 1);
    QCOMPARE(tabs.count(), 1);
}

// A null page, out-of-range indices and a widget that was never added leave the tab list and
// titles alone, and calls answer -1 or null. Selecting the stranger keeps index 0 yet hides the
// page. setCurrentTab(0) shows the page again, while index 4 hides it and leaves no current
// widget.
void TestTabWidget::outOfRangeAndStrangers()
{
    TabWidget tabs;
    tabs.resize(800, 600);
    tabs.show();
    QWidget *page = addPage(tabs, QStringLiteral("kept"));
    QWidget stranger;
    tabs.addNewTab(nullptr);
    QCOMPARE(tabs.count(), 1);
    tabs.removeTab(5);
    QCOMPARE(tabs.head()->removeTab(-1), -1);
    QCOMPARE(tabs.count(), 1);
    tabs.setTabTitle(&stranger, QStringLiteral("x"));
    tabs.setTabTitle(3, QStringLiteral("x"));
    QCOMPARE(tabs.head()->getHeaderBtn(0)->title(), QStringLiteral("kept"));
    QCOMPARE(tabs.getTabWidgetIndex(&stranger), -1);
    QVERIFY(!tabs.getTabWidget(1));

    tabs.setCurrentTabWd(&stranger);
    QCOMPARE(tabs.currentIndex(), 0);
    QVERIFY(!page->isVisible());
    tabs.setCurrentTab(0);
    QVERIFY(page->isVisible());
    tabs.setCurrentTab(4);
    QVERIFY(!page->isVisible());
    QVERIFY(!tabs.currentWidget());
}

// Colours are read from a grab, not the screen. The current header is white and the hovered one
// #f4f5f6, set through currentHover(1) with no mouse. The strip's own background is #eaeaec at
// (590, 3), right of both headers, which end at column 256 (8 + 124 + 124).
void TestTabWidget::paintedStrip()
{
    TabWidget tabs;
    tabs.resize(600, 200);
    tabs.show();
    addPage(tabs, QStringLiteral("First site"));
    addPage(tabs, QStringLiteral("Second site"));
    tabs.setCurrentTab(0);
    tabs.head()->currentHover(1);
    const QImage strip = tabs.head()->grab().toImage();
    const QRect current = tabs.head()->getHeaderBtn(0)->geometry();
    const QRect hovered = tabs.head()->getHeaderBtn(1)->geometry();
    // Header widgets are transparent: the painted highlights show through them.
    QCOMPARE(strip.pixelColor(current.left() + 3, current.center().y()), QColor(QStringLiteral("#ffffff")));
    QCOMPARE(strip.pixelColor(hovered.left() + 3, hovered.center().y()), QColor(QStringLiteral("#f4f5f6")));
    QCOMPARE(strip.pixelColor(590, 3), QColor(QStringLiteral("#eaeaec")));
    // The current tab's foot widens over the strip's bottom row.
    QCOMPARE(strip.pixelColor(current.left() - 3, current.bottom()), QColor(QStringLiteral("#ffffff")));
    TestSupport::saveScreenshot(&tabs, QStringLiteral("web-tab-strip"));
}

QTEST_MAIN(TestTabWidget)
#include "TestTabWidget.moc"
