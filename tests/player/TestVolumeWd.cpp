// The volume popup: slider positions to volumes, the wheel over the popup, the restored volume, and hiding when
// the focus leaves while the pointer is elsewhere.

#include "player/VolumeWd.h"
#include "support/Screenshots.h"
#include "support/TestEnvironment.h"

#include <QApplication>
#include <QCursor>
#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>
#include <QSlider>
#include <QTest>
#include <QWheelEvent>

// Each test gets a fresh 400×400 host with the popup at (100, 60) and a line edit at (300, 350)
// that can take the focus away.
class TestVolumeWd : public QObject
{
    Q_OBJECT

public:
    static void initMain() { TestSupport::initTestEnvironment(); }

private slots:
    void init();
    void cleanup();
    void sliderPositions_data();
    void sliderPositions();
    void wheel_data();
    void wheel();
    void restoredVolume();
    void focusLeaving_data();
    void focusLeaving();

private:
    // Sends one 120-unit wheel event, a single notch, per step straight to the popup: up for
    // positive steps, down for negative ones.
    void turnWheel(int steps);
    QLabel *label() const { return m_popup->findChild<QLabel *>(QStringLiteral("volume_label")); }

    QWidget *m_host = nullptr;
    VolumeWd *m_popup = nullptr;
    QLineEdit *m_other = nullptr;
};

void TestVolumeWd::init()
{
    m_host = new QWidget;
    m_host->resize(400, 400);
    m_host->setObjectName(QStringLiteral("volumeHost"));
    m_host->setStyleSheet(QStringLiteral("QWidget#volumeHost { background: #eef0f3; }"));
    m_other = new QLineEdit(m_host);
    m_other->move(300, 350);
    m_popup = new VolumeWd(m_host);
    m_popup->move(100, 60);
    m_host->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_host));
}

void TestVolumeWd::cleanup()
{
    delete m_host;
    m_host = nullptr;
}

void TestVolumeWd::turnWheel(int steps)
{
    const QPointF inside(10, 10); // over the popup, not over its slider
    for (int i = 0; i < qAbs(steps); ++i) {
        QWheelEvent event(inside,
            m_popup->mapToGlobal(inside.toPoint()),
            QPoint(),
            QPoint(0, steps > 0 ? 120 : -120),
            Qt::NoButton,
            Qt::NoModifier,
            Qt::NoScrollPhase,
            false);
        QApplication::sendEvent(m_popup, &event);
    }
}

// The slider runs from 0 to 99. Positions up to 97 give the same volume and positions 98 and 99
// both give 100.
void TestVolumeWd::sliderPositions_data()
{
    QTest::addColumn<int>("position");
    QTest::addColumn<int>("volume");
    QTest::newRow("silent") << 0 << 0;
    QTest::newRow("97 stays") << 97 << 97;
    QTest::newRow("98 is full") << 98 << 100;
    QTest::newRow("top is full") << 99 << 100;
}

void TestVolumeWd::sliderPositions()
{
    QFETCH(int, position);
    QFETCH(int, volume);
    QCOMPARE(m_popup->slider()->maximum(), 99);
    QSignalSpy changed(m_popup, &VolumeWd::changeCurrentVolume);
    m_popup->slider()->setValue(position);
    // Each setValue emits changeCurrentVolume exactly once with the mapped volume, and the label
    // shows that volume followed by a percent sign.
    QCOMPARE(changed.count(), 1);
    QCOMPARE(changed.first().first().toInt(), volume);
    QCOMPARE(label()->text(), QString::number(volume) + QLatin1Char('%'));
}

// Each notch moves the volume by 5, kept within 0 to 100. From 96 one notch up gives 100, from 3
// one notch down gives 0, and from 100 two notches down give 95 and then 90.
void TestVolumeWd::wheel_data()
{
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("steps");
    QTest::addColumn<QList<int>>("volumes");
    QTest::newRow("four up from 80") << 80 << 4 << QList<int>{85, 90, 95, 100};
    QTest::newRow("up from 96") << 96 << 1 << QList<int>{100};
    QTest::newRow("down from 3") << 3 << -1 << QList<int>{0};
    QTest::newRow("down from full") << 100 << -2 << QList<int>{95, 90};
}

void TestVolumeWd::wheel()
{
    QFETCH(int, start);
    QFETCH(int, steps);
    QFETCH(QList<int>, volumes);
    // The start value is set before the spy exists, so the emission it causes is not counted.
    m_popup->onNotifyHistoryVolume(start);
    QSignalSpy changed(m_popup, &VolumeWd::changeCurrentVolume);
    QList<int> seen;
    for (int i = 0; i < qAbs(steps); ++i) {
        turnWheel(steps > 0 ? 1 : -1);
        seen << m_popup->volume();
    }
    QCOMPARE(seen, volumes);
    QCOMPARE(label()->text(), QString::number(volumes.last()) + QLatin1Char('%'));
    QCOMPARE(changed.last().first().toInt(), volumes.last());
}

// A restored volume moves the slider and label and emits once. Restoring 100 puts the slider at
// its maximum of 99 while the label still reads 100%.
void TestVolumeWd::restoredVolume()
{
    QSignalSpy changed(m_popup, &VolumeWd::changeCurrentVolume);
    m_popup->onNotifyHistoryVolume(35);
    QCOMPARE(m_popup->slider()->value(), 35);
    QCOMPARE(label()->text(), QStringLiteral("35%"));
    QCOMPARE(changed.count(), 1);
    QCOMPARE(changed.first().first().toInt(), 35);
    m_popup->onNotifyHistoryVolume(100);
    QCOMPARE(m_popup->slider()->value(), 99);
    QCOMPARE(label()->text(), QStringLiteral("100%"));
    TestSupport::saveScreenshot(m_host, QStringLiteral("player-volume-popup"));
}

void TestVolumeWd::focusLeaving_data()
{
    QTest::addColumn<bool>("pointerOver");
    QTest::newRow("pointer elsewhere hides") << false;
    QTest::newRow("pointer over the popup keeps it") << true;
}

// The focus moves to the line edit. The popup hides and loses focus only when the pointer is
// outside it; with the pointer over the popup it stays shown and keeps the focus.
void TestVolumeWd::focusLeaving()
{
    QFETCH(bool, pointerOver);
    m_host->activateWindow();
    m_popup->show();
    m_popup->setFocus(Qt::OtherFocusReason);
    QTRY_VERIFY(m_popup->hasFocus());
    // The first point is in popup coordinates, on the popup. The second is near the host's
    // top-right corner, away from the popup placed at (100, 60).
    QCursor::setPos(pointerOver ? m_popup->mapToGlobal(QPoint(40, 100)) : m_host->mapToGlobal(QPoint(390, 5)));
    m_other->setFocus(Qt::MouseFocusReason);
    QCOMPARE(m_popup->isVisible(), pointerOver);
    QCOMPARE(m_popup->hasFocus(), pointerOver);
}

QTEST_MAIN(TestVolumeWd)
#include "TestVolumeWd.moc"
