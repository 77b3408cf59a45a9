// The frameless dialog shell: its sizes with and without the shadow band and caption, placement, the keys it
// swallows, the mask layer, dragging and resizing arithmetic, maximising, and the custom shadow effect.

#include "dialogs/BaseDialog.h"
#include "dialogs/CustomShadowEffect.h"
#include "support/Screenshots.h"
#include "support/TestEnvironment.h"

#include <QFrame>
#include <QGraphicsDropShadowEffect>
#include <QGuiApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>

namespace
{
// A dialog as the subclasses build it: a form of a fixed size on the content frame.
class FormDialog : public BaseDialog
{
public:
    // Sets the key switch, caption, moving and caption height first, then resizes the main frame
    // to 300 x 200 and calls useFrameSize, so the window size is worked out from the finished
    // frame.
    FormDialog(QWidget *parent, bool customFrame, bool caption, int captionHeight, bool keys = false)
        : BaseDialog(parent, customFrame)
    {
        m_bEnableDialogKeys = keys;
        showCaption(caption);
        enableCaptionCanMove(true);
        setCaptionHeight(captionHeight);
        m_pMainFrame->resize(300, 200);
        auto *label = new QLabel(QStringLiteral("Form"), m_pMainFrame);
        label->move(20, 20);
        useFrameSize();
    }
    // Exposes the protected frame so tests can set its minimum size or parent widgets to it.
    QFrame *frame() const { return m_pMainFrame; }
};

// Sends the event straight to the widget with an explicit button and button state. A move can then
// carry a held left button, which dragging and resizing need, and the global position comes from
// the widget's own mapping.
void sendMouse(
    QWidget *widget, QEvent::Type type, const QPoint &local, Qt::MouseButton button, Qt::MouseButtons buttons)
{
    QMouseEvent event(type, local, widget->mapToGlobal(local), button, buttons, Qt::NoModifier);
    QCoreApplication::sendEvent(widget, &event);
}
} // namespace

// Builds dialogs through FormDialog and checks sizes, placement, key handling, the mask layer,
// dragging, resizing, maximising and the shadow effects, using the static geometry helpers where
// pure arithmetic is enough.
class TestBaseDialog : public QObject
{
    Q_OBJECT

public:
    static void initMain() { TestSupport::initTestEnvironment(); }

private slots:
    void frameSize_data();
    void frameSize();
    void centredOverParentOrScreen();
    void keysSwallowedUnlessEnabled();
    void maskLayerCoversTheWindow();
    void resizeArithmetic_data();
    void resizeArithmetic();
    void dragClamp_data();
    void dragClamp();
    void dragByBandAndNotWithoutCustomFrame();
    void resizeByEdgeAndCursor();
    void doubleClickMaximises();
    void borderRadiusAndShadow();
    void shadowEffectWithNothingToDrawKeepsTheWidget();
};

// With a band, 20 pixels are added on each side: 300 + 40 = 340 wide and 200 + 40 = 240 high, and
// a 30-pixel caption makes it 270. setWindowSize(100, 50) grows the same way, to 140 x 90 or 140 x
// 120, and stays at 100 x 50 with no band.
void TestBaseDialog::frameSize_data()
{
    QTest::addColumn<bool>("customFrame");
    QTest::addColumn<bool>("caption");
    QTest::addColumn<QSize>("window");
    QTest::addColumn<QSize>("windowFromSetWindowSize");
    QTest::newRow("shadow band, no caption") << true << false << QSize(340, 240) << QSize(140, 90);
    QTest::newRow("shadow band and caption") << true << true << QSize(340, 270) << QSize(140, 120);
    QTest::newRow("no band, no caption") << false << false << QSize(300, 200) << QSize(100, 50);
}

void TestBaseDialog::frameSize()
{
    QFETCH(bool, customFrame);
    QFETCH(bool, caption);
    QFETCH(QSize, window);
    QFETCH(QSize, windowFromSetWindowSize);
    FormDialog dialog(nullptr, customFrame, caption, 30);
    QCOMPARE(dialog.size(), window);
    // The shadow border-image rule is there whatever the frame switch.
    QVERIFY(dialog.styleSheet().contains(QStringLiteral("border-image: url(:/image/main_window_shadow.png) 20;")));
    const int band = customFrame ? 20 : 0;
    // Whatever frameGeometry returns here is expected to be the 300 x 200 content frame, placed at
    // the window position shifted by the band.
    QCOMPARE(dialog.frameGeometry(), QRect(dialog.pos() + QPoint(band, band), QSize(300, 200)));
    dialog.setWindowSize(100, 50);
    QCOMPARE(dialog.size(), windowFromSetWindowSize);
}

void TestBaseDialog::centredOverParentOrScreen()
{
    QWidget parent;
    parent.setGeometry(100, 80, 800, 600);
    parent.show();
    QVERIFY(QTest::qWaitForWindowExposed(&parent));
    FormDialog dialog(&parent, true, false, 30);
    const QPoint origin = parent.mapToGlobal(QPoint(0, 0));
    // Window 340 x 240 over an 800 x 600 parent: the offset is (230, 180) from the parent's global
    // origin.
    QCOMPARE(dialog.pos(), origin + QPoint((800 - 340) / 2, (600 - 240) / 2));

    dialog.centerWindow(true);
    const QRect screen = QGuiApplication::screens().first()->geometry();
    // The expected point uses only the screen's width and height, so it assumes the first screen
    // starts at the origin.
    QCOMPARE(dialog.pos(), QPoint((screen.width() - 340) / 2, (screen.height() - 240) / 2));
}

// Without the key switch, Escape, Return and Enter neither close nor reject; with it, Escape
// rejects and hides the dialog.
void TestBaseDialog::keysSwallowedUnlessEnabled()
{
    FormDialog plain(nullptr, true, false, 30);
    plain.show();
    QSignalSpy rejected(&plain, &QDialog::rejected);
    QTest::keyClick(&plain, Qt::Key_Escape);
    QTest::keyClick(&plain, Qt::Key_Return);
    QTest::keyClick(&plain, Qt::Key_Enter);
    QVERIFY(plain.isVisible());
    QCOMPARE(rejected.count(), 0);

    FormDialog keys(nullptr, true, false, 30, true);
    keys.show();
    QTest::keyClick(&keys, Qt::Key_Escape);
    QVERIFY(!keys.isVisible());
    QCOMPARE(keys.result(), int(QDialog::Rejected));
}

void TestBaseDialog::maskLayerCoversTheWindow()
{
    FormDialog dialog(nullptr, true, false, 30);
    dialog.show();
    // No mask layer exists until the first setMaskLayer call creates one.
    QVERIFY(!dialog.maskLayer());
    dialog.setMaskLayer(true, false);
    QWidget *mask = dialog.maskLayer();
    QVERIFY(mask && mask->isVisible());
    QCOMPARE(mask->geometry(), QRect(QPoint(0, 0), dialog.size()));
    QVERIFY(mask->styleSheet().contains(QStringLiteral("rgba(16, 20, 23, 0.5)")));
    TestSupport::saveScreenshot(&dialog, QStringLiteral("dialogs-basedialog-mask"));

    // A second call reuses the same widget and only swaps its colour for a fully transparent one,
    // so the window stays covered without being dimmed.
    dialog.setMaskLayer(true, true);
    QCOMPARE(dialog.maskLayer(), mask);
    QVERIFY(mask->isVisible());
    QVERIFY(mask->styleSheet().contains(QStringLiteral("rgba(16, 20, 23, 0);")));
    dialog.setMaskLayer(false, false);
    // Turning the mask off hides the widget but keeps it.
    QVERIFY(!mask->isVisible());
}

void TestBaseDialog::resizeArithmetic_data()
{
    QTest::addColumn<QPoint>("delta");
    QTest::addColumn<int>("edges");
    QTest::addColumn<QRect>("expected");
    const QRect start(100, 100, 400, 300);
    QTest::newRow("right grows") << QPoint(50, 0) << 1 << QRect(100, 100, 450, 300);
    QTest::newRow("bottom grows") << QPoint(0, 30) << 2 << QRect(100, 100, 400, 330);
    QTest::newRow("left grows") << QPoint(-40, 0) << 4 << QRect(60, 100, 440, 300);
    // A delta of 300 would leave the window 100 wide; the minimum is 220 + 40 = 260, so the left
    // edge stops at 500 - 260 = 240.
    QTest::newRow("left stops at the frame minimum") << QPoint(300, 0) << 4 << QRect(240, 100, 260, 300);
    // 300 - 250 = 50 is under the 120 + 40 = 160 minimum, so the top stops at 400 - 160 = 240.
    QTest::newRow("top stops at the frame minimum") << QPoint(0, 250) << 8 << QRect(100, 240, 400, 160);
    QTest::newRow("corner right and bottom") << QPoint(10, 20) << 3 << QRect(100, 100, 410, 320);
}

void TestBaseDialog::resizeArithmetic()
{
    QFETCH(QPoint, delta);
    QFETCH(int, edges);
    QFETCH(QRect, expected);
    // Frame minimum 220 x 120: the window never gets narrower than 260 or lower than 160 from the left or top.
    QCOMPARE(BaseDialog::resizedGeometry(QRect(100, 100, 400, 300), delta, edges, QSize(220, 120)), expected);
}

void TestBaseDialog::dragClamp_data()
{
    QTest::addColumn<QPoint>("wanted");
    QTest::addColumn<QPoint>("placed");
    // Available bottom 1039, all screens 1920 wide.
    QTest::newRow("free") << QPoint(300, 200) << QPoint(300, 200);
    QTest::newRow("too low") << QPoint(300, 1000) << QPoint(300, 989);
    QTest::newRow("too far right") << QPoint(1900, 200) << QPoint(1870, 200);
    QTest::newRow("above -50") << QPoint(300, -60) << QPoint(300, -40);
    QTest::newRow("no limit on the left") << QPoint(-900, 100) << QPoint(-900, 100);
}

void TestBaseDialog::dragClamp()
{
    QFETCH(QPoint, wanted);
    QFETCH(QPoint, placed);
    QCOMPARE(BaseDialog::clampedDragPosition(wanted, 1039, 1920), placed);
}

void TestBaseDialog::dragByBandAndNotWithoutCustomFrame()
{
    // A band taller than the dialog makes all of it draggable.
    FormDialog dialog(nullptr, true, false, 500);
    dialog.move(100, 100);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    // With a caption height of 500, (200, 220) lies inside the draggable band.
    const QPoint grip(200, 220);
    sendMouse(&dialog, QEvent::MouseButtonPress, grip, Qt::LeftButton, Qt::LeftButton);
    QVERIFY(dialog.isDragging());
    const QPoint before = dialog.pos();
    sendMouse(&dialog, QEvent::MouseMove, grip + QPoint(30, 20), Qt::NoButton, Qt::LeftButton);
    // The move may go through the window system, so the new position is polled.
    QTRY_COMPARE(dialog.pos(), before + QPoint(30, 20));
    sendMouse(&dialog, QEvent::MouseButtonRelease, grip, Qt::LeftButton, Qt::NoButton);
    QVERIFY(!dialog.isDragging());

    // Below the default 30 + 20 band nothing starts.
    FormDialog banded(nullptr, true, false, 30);
    banded.show();
    // y = 120 lies below the band and starts nothing, while y = 30 lies inside it and starts a
    // drag.
    sendMouse(&banded, QEvent::MouseButtonPress, QPoint(100, 120), Qt::LeftButton, Qt::LeftButton);
    QVERIFY(!banded.isDragging());
    sendMouse(&banded, QEvent::MouseButtonPress, QPoint(100, 30), Qt::LeftButton, Qt::LeftButton);
    QVERIFY(banded.isDragging());

    // Without the custom frame no drag starts, even inside a 500-pixel band.
    FormDialog main(nullptr, false, false, 500);
    main.show();
    sendMouse(&main, QEvent::MouseButtonPress, QPoint(10, 10), Qt::LeftButton, Qt::LeftButton);
    QVERIFY(!main.isDragging());
}

void TestBaseDialog::resizeByEdgeAndCursor()
{
    FormDialog dialog(nullptr, true, false, 30);
    // The frame minimum limits how far a resize can shrink the window.
    dialog.frame()->setMinimumSize(100, 80);
    dialog.move(100, 100);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    // Without resizing the cursor never changes and a press on the right edge starts nothing.
    sendMouse(&dialog, QEvent::MouseMove, QPoint(335, 120), Qt::NoButton, Qt::NoButton);
    QCOMPARE(dialog.cursor().shape(), Qt::ArrowCursor);

    dialog.enableStretch(true);
    // Stretching turns on mouse tracking, so moves with no button held still reach the dialog and
    // can change the cursor.
    QVERIFY(dialog.hasMouseTracking());
    // In the 340 x 240 window, x = 335 is at the right edge, (335, 235) is the bottom-right
    // corner, and (170, 120) is the middle, where the cursor is back to the arrow.
    sendMouse(&dialog, QEvent::MouseMove, QPoint(335, 120), Qt::NoButton, Qt::NoButton);
    QCOMPARE(dialog.cursor().shape(), Qt::SizeHorCursor);
    sendMouse(&dialog, QEvent::MouseMove, QPoint(335, 235), Qt::NoButton, Qt::NoButton);
    QCOMPARE(dialog.cursor().shape(), Qt::SizeFDiagCursor);
    sendMouse(&dialog, QEvent::MouseMove, QPoint(170, 120), Qt::NoButton, Qt::NoButton);
    QCOMPARE(dialog.cursor().shape(), Qt::ArrowCursor);

    const QRect before = dialog.geometry();
    sendMouse(&dialog, QEvent::MouseButtonPress, QPoint(335, 120), Qt::LeftButton, Qt::LeftButton);
    QVERIFY(dialog.isResizing());
    // A press on the right edge records edge bit 1 and starts a resize, not a drag.
    QCOMPARE(dialog.resizeEdges(), 1);
    QVERIFY(!dialog.isDragging());
    sendMouse(&dialog, QEvent::MouseMove, QPoint(375, 120), Qt::NoButton, Qt::LeftButton);
    // Moving 40 pixels right widens the window by 40 and keeps its position.
    QTRY_COMPARE(dialog.geometry(), before.adjusted(0, 0, 40, 0));
    sendMouse(&dialog, QEvent::MouseButtonRelease, QPoint(375, 120), Qt::LeftButton, Qt::NoButton);
    QVERIFY(!dialog.isResizing());
}

void TestBaseDialog::doubleClickMaximises()
{
    FormDialog dialog(nullptr, true, false, 30);
    dialog.show();
    QSignalSpy state(&dialog, &BaseDialog::windowShowState);
    // Double click is off until enabled.
    QTest::mouseDClick(&dialog, Qt::LeftButton, {}, QPoint(100, 10));
    QCOMPARE(state.count(), 0);
    dialog.enableCaptionCanDBClick(true);
    // y = 120 lies outside the 30 + 20 band, so only the click at y = 10 maximises.
    QTest::mouseDClick(&dialog, Qt::LeftButton, {}, QPoint(100, 120));
    QCOMPARE(state.count(), 0);
    QTest::mouseDClick(&dialog, Qt::LeftButton, {}, QPoint(100, 10));
    QCOMPARE(state.count(), 1);
    QCOMPARE(state.at(0).at(0).toBool(), true);
    // The window system reports the new state when it has applied it.
    QTRY_VERIFY(dialog.isMaximized());
    // Called on a maximised window, it restores the window and emits false.
    dialog.maximizedOrNormalWindow();
    QCOMPARE(state.count(), 2);
    QCOMPARE(state.at(1).at(0).toBool(), false);
}

void TestBaseDialog::borderRadiusAndShadow()
{
    FormDialog dialog(nullptr, true, false, 30);
    dialog.setBorderRadius(16);
    // setBorderRadius is expected to give the dialog itself a drop shadow and to put the radius
    // rule on mainCentralWidget.
    QVERIFY(qobject_cast<QGraphicsDropShadowEffect *>(dialog.graphicsEffect()));
    QVERIFY(dialog.findChild<QWidget *>(QStringLiteral("mainCentralWidget"))
                ->styleSheet()
                .contains(QStringLiteral("QFrame#baseMainFrame{ border-radius: 16px;}")));
    QLabel *title = dialog.findChild<QLabel *>(QStringLiteral("mainCaptionTitle"));
    // The caption is off, so its title label exists but is hidden.
    QVERIFY(title && !title->isVisibleTo(&dialog));

    auto *target = new QLabel(QStringLiteral("shadow"), dialog.frame());
    dialog.setShadowEffect(target, 0.2);
    auto *shadow = qobject_cast<QGraphicsDropShadowEffect *>(target->graphicsEffect());
    QVERIFY(shadow);
    // Alpha 0.2 becomes 0.2 * 255 = 51.
    QCOMPARE(shadow->color(), QColor(0, 0, 0, 51));
    dialog.setShadowEffect(target, 2.0);
    // An alpha of 2.0, outside 0 to 1, is expected to leave an invalid colour.
    QVERIFY(!qobject_cast<QGraphicsDropShadowEffect *>(target->graphicsEffect())->color().isValid());
    dialog.show();
    TestSupport::saveScreenshot(&dialog, QStringLiteral("dialogs-basedialog"));
}

void TestBaseDialog::shadowEffectWithNothingToDrawKeepsTheWidget()
{
    // Grabs the host before and after adding a CustomShadowEffect, so any change the effect makes
    // to the picture can be seen pixel by pixel.
    QWidget host;
    host.resize(120, 80);
    host.setStyleSheet(QStringLiteral("background: white;"));
    auto *box = new QLabel(QStringLiteral("Box"), &host);
    box->setStyleSheet(QStringLiteral("background: #1C8DFC; color: white;"));
    box->setGeometry(30, 20, 60, 40);
    host.show();
    QVERIFY(QTest::qWaitForWindowExposed(&host));
    const QImage plain = host.grab().toImage();

    auto *effect = new CustomShadowEffect(box);
    effect->setDistance(0);
    effect->setBlurRadius(0);
    box->setGraphicsEffect(effect);
    // With no distance and no blur the bounding rectangle equals the source, and the picture
    // matches the one grabbed without the effect.
    QCOMPARE(effect->boundingRectFor(QRectF(0, 0, 60, 40)), QRectF(0, 0, 60, 40));
    QCOMPARE(host.grab().toImage(), plain);

    // The pale shadow shows below the box, where the plain picture is white.
    CustomShadowEffect::showShadow(box);
    const QImage shadowed = host.grab().toImage();
    // The box spans y 20 to 59, so y = 63 is just below it, where the shadow changes the white
    // background; y = 40 is inside the box and stays the same.
    QVERIFY(shadowed.pixelColor(60, 63) != plain.pixelColor(60, 63));
    QCOMPARE(shadowed.pixelColor(60, 40), plain.pixelColor(60, 40));
}

// A full application is needed because widgets are shown, grabbed and sent events.
QTEST_MAIN(TestBaseDialog)
#include "TestBaseDialog.moc"
