// The spinner's geometry and timer, the tinted overlay and the network-error page.

#include "config/InitSkin.h"
#include "support/Screenshots.h"
#include "support/TestAppObjects.h"
#include "support/TestEnvironment.h"
#include "widgets/LoadingWd.h"
#include "widgets/NetworkError.h"
#include "widgets/StdLoading.h"

#include <QPainter>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QtMath>

// Checks StdLoading, a spinner of dots on a ring, and two widgets that show it. Geometry cases
// expect 8 dots whose radii step evenly from half the maximum diameter down to half the minimum,
// with centres on a ring inside the widget's top-left square. Paint cases expect each paint to
// advance frameCounter by one and move the largest dot on by one place, and timer cases expect it
// to run only between start and stop and only while visible. LoadingWd is expected to tint the
// whole page evenly with a running spinner, and NetworkError to show its retry spinner on each
// click and hide it again on show or init.
class TestLoading : public QObject
{
    Q_OBJECT

public:
    static void initMain() { TestSupport::initTestEnvironment(); }

private slots:
    // QTest finds initTestCase and cleanupTestCase by name, so their order in the class does not
    // matter.
    void cleanupTestCase() { m_objects.reset(); }
    void initTestCase()
    {
        m_objects = TestSupport::makeAppObjects(AppObjects::Stage::Edition);
        QVERIFY(InitSkin());
    }
    void spinnerGeometry_data();
    void spinnerGeometry();
    void spinnerHeadMovesOnePlacePerPaint();
    void paintsWithoutGeometryOrWithTooManyDots();
    void timerRunsOnlyWhileStartedAndVisible();
    void overlayTintsWithoutBorder();
    void networkErrorRetry();

private:
    std::unique_ptr<AppObjects> m_objects;
};

void TestLoading::spinnerGeometry_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<float>("maxDiameter");
    QTest::addColumn<float>("minDiameter");
    QTest::addColumn<float>("ring");
    QTest::addColumn<QVector<float>>("radii");
    // Radii fall from 8 / 2 = 4 to 3 / 2 = 1.5 in 7 equal steps of 2.5 / 7 ≈ 0.357. The ring
    // radius is half the shorter side less the largest radius less 1: 24 - 4 - 1 = 19 here, 15 - 4
    // - 1 = 10 for 60 by 30 and 24 - 2 - 1 = 21 for small dots.
    QTest::newRow("48 x 48") << QSize(48, 48) << 8.0f << 3.0f << 19.0f
                             << QVector<float>{4.0f, 3.643f, 3.286f, 2.929f, 2.571f, 2.214f, 1.857f, 1.5f};
    QTest::newRow("60 x 30 keeps to the left square") << QSize(
        60, 30) << 8.0f << 3.0f << 10.0f << QVector<float>{4.0f, 3.643f, 3.286f, 2.929f, 2.571f, 2.214f, 1.857f, 1.5f};
    QTest::newRow("small dots") << QSize(48, 48) << 4.0f << 2.0f << 21.0f
                                << QVector<float>{2.0f, 1.857f, 1.714f, 1.571f, 1.429f, 1.286f, 1.143f, 1.0f};
}

void TestLoading::spinnerGeometry()
{
    QFETCH(QSize, size);
    QFETCH(float, maxDiameter);
    QFETCH(float, minDiameter);
    QFETCH(float, ring);
    QFETCH(QVector<float>, radii);

    QWidget form;
    auto *spinner = new StdLoading(&form);
    spinner->setMaxDiameter(maxDiameter);
    spinner->setMinDiameter(minDiameter);
    spinner->resize(size);
    form.show();

    QCOMPARE(spinner->ringRadius(), ring);
    QCOMPARE(spinner->dotRadii().size(), 8);
    for (int i = 0; i < 8; ++i) {
        QVERIFY2(qAbs(spinner->dotRadii().at(i) - radii.at(i)) < 0.001f, qPrintable(QString::number(i)));
    }
    // The centre is the middle of the square on the shorter side, so a 60 by 30 spinner centres at
    // (15, 15).
    const float half = qMin(size.width(), size.height()) / 2.0f;
    const QVector<QPointF> centres = spinner->dotCenters();
    for (const QPointF &centre : centres) {
        QVERIFY(qAbs(QLineF(QPointF(half, half), centre).length() - ring) < 0.001);
    }
    // Dot 0 at three o'clock, dot 2 at six: clockwise on screen.
    QVERIFY(qAbs(centres.at(0).x() - (half + ring)) < 0.001 && qAbs(centres.at(0).y() - half) < 0.001);
    QVERIFY(qAbs(centres.at(2).x() - half) < 0.001 && qAbs(centres.at(2).y() - (half + ring)) < 0.001);
}

void TestLoading::spinnerHeadMovesOnePlacePerPaint()
{
    StdLoading spinner;
    spinner.resize(48, 48);
    spinner.show();
    // The head is where the largest dot is drawn: find it by rendering and measuring the blue area per position.
    auto headPosition = [&spinner] {
        QImage image(48, 48, QImage::Format_ARGB32);
        image.fill(Qt::white);
        spinner.render(&image);
        int best = -1;
        int bestCount = -1;
        const QVector<QPointF> centres = spinner.dotCenters();
        for (int i = 0; i < centres.size(); ++i) {
            int count = 0;
            const QPoint c = centres.at(i).toPoint();
            for (int y = c.y() - 4; y <= c.y() + 4; ++y) {
                for (int x = c.x() - 4; x <= c.x() + 4; ++x) {
                    // Counts bright blue, low red pixels in a 9 by 9 box around each centre; the
                    // box with the most is taken as the head.
                    count += image.pixelColor(x, y).blue() > 200 && image.pixelColor(x, y).red() < 100 ? 1 : 0;
                }
            }
            if (count > bestCount) {
                bestCount = count;
                best = i;
            }
        }
        return best;
    };
    // Each render paints once: the head is expected at counter % 8 on the first paint and one
    // place on for the second, and the counter rises by 2.
    const int counter = spinner.frameCounter();
    const int first = headPosition();
    QCOMPARE(first, counter % 8);
    QCOMPARE(headPosition(), (first + 1) % 8);
    QCOMPARE(spinner.frameCounter(), counter + 2);
    QImage shot(48, 48, QImage::Format_ARGB32);
    shot.fill(Qt::white);
    spinner.render(&shot);
    // This render is a third paint, giving the screenshot one more frame.
    shot.save(TestSupport::screenshotDir() + QStringLiteral("/widgets-spinner.png"));
}

void TestLoading::paintsWithoutGeometryOrWithTooManyDots()
{
    // Before the first resize the dot lists are empty although the count says 12.
    StdLoading spinner;
    QImage image(20, 20, QImage::Format_ARGB32);
    // Rendering with empty dot lists must not crash and still counts as a paint.
    spinner.render(&image);
    QCOMPARE(spinner.frameCounter(), 1);

    spinner.setDotCount(8);
    spinner.resize(40, 40);
    spinner.show();
    // Raising the count to 20 after the lists exist must not paint more dots: the 8 centres from
    // the resize stay.
    spinner.setDotCount(20);
    QImage again(40, 40, QImage::Format_ARGB32);
    spinner.render(&again);
    QCOMPARE(spinner.dotCenters().size(), 8);
}

void TestLoading::timerRunsOnlyWhileStartedAndVisible()
{
    QWidget form;
    auto *spinner = new StdLoading(&form);
    spinner->resize(40, 40);
    form.show();
    QVERIFY(!spinner->isTimerActive());
    spinner->start();
    // start() is expected to run the timer at once on a visible spinner, and the counter to climb
    // by at least 3 while QTRY polls.
    QVERIFY(spinner->isTimerActive());
    const int counter = spinner->frameCounter();
    QTRY_VERIFY(spinner->frameCounter() >= counter + 3);

    // Hiding the spinner itself or its parent stops the timer, and showing resumes it while start
    // is in effect.
    spinner->hide();
    QVERIFY(!spinner->isTimerActive());
    spinner->show();
    QVERIFY(spinner->isTimerActive());
    form.hide();
    QVERIFY(!spinner->isTimerActive());
    form.show();
    QVERIFY(spinner->isTimerActive());

    spinner->stop();
    QVERIFY(!spinner->isTimerActive());
    spinner->hide();
    spinner->show();
    // After stop, hiding and showing again must not restart the timer.
    QVERIFY(!spinner->isTimerActive());
}

void TestLoading::overlayTintsWithoutBorder()
{
    QWidget page;
    page.resize(300, 200);
    page.setStyleSheet(QStringLiteral("background: white;"));
    auto *overlay = new LoadingWd(&page);
    overlay->setGeometry(0, 0, 300, 200);
    page.show();
    // The overlay's spinner runs as soon as the page shows, with no start call from the test.
    QVERIFY(overlay->spinner()->isTimerActive());
    QCOMPARE(overlay->spinner()->objectName(), QStringLiteral("loadingGif"));

    const QImage image = page.grab().toImage();
    const QColor corner = image.pixelColor(0, 0);
    const QColor inside = image.pixelColor(40, 40);
    const QColor edge = image.pixelColor(299, 100);
    // Corner, inner and right-edge pixels must match, so no border is drawn; red between 220 and
    // 255 shows a tint over the white page.
    QCOMPARE(corner, inside);
    QCOMPARE(edge, inside);
    QVERIFY(inside.red() < 255 && inside.red() > 220);
    TestSupport::saveScreenshot(&page, QStringLiteral("widgets-loading-overlay"));
}

void TestLoading::networkErrorRetry()
{
    NetworkError page;
    page.resize(400, 500);
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    StdLoading *spinner = page.retrySpinner();
    // The retry spinner stays hidden until the first retry.
    QVERIFY(!spinner->isVisible());
    QCOMPARE(spinner->geometry(), QRect(160, 270, 40, 40));
    QCOMPARE(page.retryButton()->focusPolicy(), Qt::NoFocus);
    QVERIFY(page.retryButton()->styleSheet().contains(QStringLiteral("background: rgb(81,177,243);")));

    QSignalSpy retry(&page, &NetworkError::sRetry);
    page.retryButton()->click();
    page.retryButton()->click();
    // Each click emits sRetry, so two clicks give 2, and the spinner shows and runs.
    QCOMPARE(retry.count(), 2);
    QVERIFY(spinner->isVisible());
    QVERIFY(spinner->isTimerActive());
    TestSupport::saveScreenshot(&page, QStringLiteral("widgets-network-error"));

    page.hide();
    page.show();
    // Showing the page again hides the spinner, and init() hides it too after a further click.
    QVERIFY(!spinner->isVisible());
    page.retryButton()->click();
    page.init();
    QVERIFY(!spinner->isVisible());
}

QTEST_MAIN(TestLoading)
#include "TestLoading.moc"
