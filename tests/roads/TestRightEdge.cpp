// The main window's last columns and rows of screen pixels on every page, with the program's own scaling: an X
// server alone (no window manager) at its usual 100 dots per inch, which the program scales by the fraction 100/96,
// so the window's right and bottom edges fall inside a pixel. The window has its first-start size and stands where
// the program centres it on a laptop's, a smaller and a larger screen; nothing dark shows at those edges on any page,
// with or without a compositing manager, whichever renderer (software or OpenGL) draws the pages.
//
// Saves what the screen shows for each case (build/screenshots/road-edge-<renderer>-*.png).

#include "RoadProgram.h"
#include "mainwindow/HowToDownloadForSites10.h"
#include "mainwindow/MainWindow.h"
#include "support/Screenshots.h"
#include "web/CefBrowserWidget.h"
#include "web/CefViewWidget.h"
#include "web/MultiCefBrowser.h"
#include "widgets/ShellSurface.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QOpenGLContext>
#include <QPixmap>
#include <QPointer>
#include <QProcess>
#include <QScreen>
#include <QStandardPaths>
#include <QTest>

#include <algorithm>
#include <cmath>
#include <memory>

namespace
{
constexpr int kTimeoutMs = 20000;

// Which renderer draws the pages: software where the environment asks for it, OpenGL otherwise.
QString renderer()
{
    return qEnvironmentVariable("QT_QUICK_BACKEND") == QLatin1String("software") ? QStringLiteral("software")
                                                                                 : QStringLiteral("opengl");
}

bool nearBlack(const QColor &c)
{
    return c.red() < 40 && c.green() < 40 && c.blue() < 40;
}

// What is dark at the window's right and bottom edges on the screen as the X server holds it, pixel for pixel; empty
// when nothing is. `placed` is the window's geometry; `shot` receives the screen.
QByteArray edgeProblem(QWidget *window, const QRect &placed, QImage *shot)
{
    const qreal ratio = window->devicePixelRatioF();
    Road::shown(window);
    *shot = QGuiApplication::primaryScreen()->grabWindow(0).toImage();
    const QImage &screen = *shot;
    // The window's pixels end where the bare screen (black here) begins along its title bar, whose last column is
    // light.
    const QRect pixels(QPoint(std::floor(placed.left() * ratio), std::floor(placed.top() * ratio)),
        QPoint(std::ceil((placed.right() + 1) * ratio) - 1, std::ceil((placed.bottom() + 1) * ratio) - 1));
    const int titleRow = pixels.top() + qRound(10 * ratio);
    int last = pixels.right() + 1;
    while (last > pixels.left() && nearBlack(screen.pixelColor(last, titleRow))) {
        --last;
    }
    if (last < pixels.right() - 1) {
        return QStringLiteral("the title bar ends at %1, the window at %2").arg(last).arg(pixels.right()).toUtf8();
    }
    // Its first column and the last row it draws likewise, along the title bar and down its left menu's light
    // column.
    int first = pixels.left() - 1;
    while (first < last && nearBlack(screen.pixelColor(first, titleRow))) {
        ++first;
    }
    int bottom = pixels.bottom() + 1;
    while (bottom > titleRow && nearBlack(screen.pixelColor(first + 4, bottom))) {
        --bottom;
    }
    // What other windows (a tip over the toolbar) cover is theirs, not the main window's.
    QList<QRect> others;
    for (QWidget *top : QApplication::topLevelWidgets()) {
        if (top != window && top->isVisible()) {
            const QRect g = top->geometry();
            others << QRect(QPoint(std::floor(g.left() * ratio), std::floor(g.top() * ratio)),
                QPoint(std::ceil((g.right() + 1) * ratio), std::ceil((g.bottom() + 1) * ratio)));
        }
    }
    // Every page shows light colours at the window's right and bottom edges: in the last four columns and rows (the
    // last pixel only partly covered by the window's widgets, and those just inside it, where a page's picture may
    // stop short) nothing is dark, not even a grey seam.
    const auto darkIn = [&](const QRect &area) {
        QStringList dark;
        for (int y = area.top(); y <= area.bottom(); ++y) {
            for (int x = area.left(); x <= area.right(); ++x) {
                const QColor c = screen.pixelColor(x, y);
                const bool covered =
                    std::any_of(others.cbegin(), others.cend(), [&](const QRect &r) { return r.contains(x, y); });
                if (!covered && c.red() < 128 && c.green() < 128 && c.blue() < 128) {
                    dark << QStringLiteral("%1,%2 %3").arg(x).arg(y).arg(c.name());
                }
            }
        }
        return dark.isEmpty() ? QByteArray()
                              : QStringLiteral("%1 dark pixels (%2 ...) in %3,%4 to %5,%6")
                                    .arg(dark.size())
                                    .arg(dark.mid(0, 4).join(QStringLiteral("; ")))
                                    .arg(area.left())
                                    .arg(area.top())
                                    .arg(area.right())
                                    .arg(area.bottom())
                                    .toUtf8();
    };
    return darkIn(QRect(QPoint(last - 3, titleRow), QPoint(last, bottom)))
        + darkIn(QRect(QPoint(first, bottom - 3), QPoint(last, bottom)));
}
} // namespace

class TestRightEdge : public QObject
{
    Q_OBJECT

public:
    static void initMain()
    {
        Road::initMain();
        qputenv("BRELVOX_EXTRACTOR", "");
        // The scaling the program's start sets up before its application object.
        QCoreApplication::setAttribute(Qt::AA_EnableHighDpiScaling);
        QCoreApplication::setAttribute(Qt::AA_UseHighDpiPixmaps);
        QGuiApplication::setHighDpiScaleFactorRoundingPolicy(Qt::HighDpiScaleFactorRoundingPolicy::PassThrough);
    }

private slots:
    void initTestCase();
    void cleanupTestCase();
    void lastColumnOnEveryPage_data();
    void lastColumnOnEveryPage();

private:
    bool showPage(const char *button, const char *page);
    bool setCompositor(bool on);

    std::unique_ptr<Road::Program> m_program;
    QProcess m_compositor;
};

void TestRightEdge::initTestCase()
{
    m_program = std::make_unique<Road::Program>();
    QString error;
    QVERIFY2(m_program->start(&error), qPrintable(error));
    QVERIFY(QTest::qWaitForWindowExposed(m_program->window()));
    // What this road is about: a widget's edge that falls inside a screen pixel.
    const qreal ratio = m_program->window()->devicePixelRatioF();
    QVERIFY2(ratio != std::floor(ratio), qPrintable(QStringLiteral("the display scales by %1").arg(ratio)));
    // Without the software renderer asked for, the pages are drawn with OpenGL, which this display must then give.
    if (renderer() == QLatin1String("opengl")) {
        QOpenGLContext context;
        QVERIFY2(context.create(), "the display gives no OpenGL");
    }
}

void TestRightEdge::cleanupTestCase()
{
    setCompositor(false);
    m_program.reset();
}

bool TestRightEdge::setCompositor(bool on)
{
    if (on == (m_compositor.state() != QProcess::NotRunning)) {
        return true;
    }
    if (on) {
        const QString tool = QStandardPaths::findExecutable(QStringLiteral("xcompmgr"));
        if (tool.isEmpty()) {
            return false;
        }
        m_compositor.start(tool, {});
        return m_compositor.waitForStarted(kTimeoutMs)
            && QTest::qWaitFor([] { return ShellSurface::composited(); }, kTimeoutMs);
    }
    m_compositor.terminate();
    if (!m_compositor.waitForFinished(kTimeoutMs)) {
        m_compositor.kill();
        m_compositor.waitForFinished(kTimeoutMs);
    }
    return QTest::qWaitFor([] { return !ShellSurface::composited(); }, kTimeoutMs);
}

// Clicks the menu button and waits for its page; the site browser's guide, shown on its first showing, is closed
// and its first page waited for.
bool TestRightEdge::showPage(const char *button, const char *page)
{
    MainWindow *window = m_program->window();
    if (!Road::click(m_program->find<QWidget>(button))) {
        return false;
    }
    if (!QTest::qWaitFor(
            [&] {
                QWidget *shown = m_program->find<QWidget>(page);
                return shown && shown->isVisible();
            },
            kTimeoutMs)) {
        qWarning("%s did not show %s", button, page);
        return false;
    }
    auto *sites = qobject_cast<CefBrowserWidget *>(m_program->find<QWidget>(page));
    if (!sites) {
        return true;
    }
    QPointer<HowToDownloadForSites10> guide;
    if (QTest::qWaitFor(
            [&] { return (guide = window->findChild<HowToDownloadForSites10 *>()) && guide->isVisible(); }, 1000)) {
        if (!Road::click(guide->findChild<QWidget *>(QStringLiteral("howtodownloadforsites_gotitBtn")))
            || !QTest::qWaitFor([&] { return !guide; }, kTimeoutMs)) {
            return false;
        }
    }
    // Its first page is drawn: the popular sites' coloured badges (a red one among them).
    return QTest::qWaitFor(
        [&] {
            MultiCefBrowser *tab = sites->currentWebWd();
            return tab && tab->view() && tab->view()->isLoadFinished()
                && Road::countPixels(Road::shown(tab->view()),
                       [](const QColor &c) { return c.red() > 200 && c.green() < 90 && c.blue() < 90; })
                > 100;
        },
        kTimeoutMs);
}

void TestRightEdge::lastColumnOnEveryPage_data()
{
    QTest::addColumn<QSize>("screen");
    QTest::addColumn<QByteArray>("button");
    QTest::addColumn<QByteArray>("page");
    QTest::addColumn<bool>("composited");
    const QList<QPair<const char *, const char *>> pages = {{"mid_homebtn", "mid_home_page"},
        {"mid_searchbtn", "mid_search_home"},
        {"mid_sitesbtn", "mid_siteswd"},
        {"mid_downloadingbtn", "mid_downloadingwd"},
        {"mid_downloadedbtn", "main_downloadedwd"}};
    for (const bool composited : {false, true}) {
        for (const QSize &screen : {QSize(1366, 768), QSize(1280, 720), QSize(1500, 900)}) {
            for (const auto &page : pages) {
                QTest::addRow(
                    "%dx%d %s%s", screen.width(), screen.height(), page.first + 4, composited ? " composited" : "")
                    << screen << QByteArray(page.first) << QByteArray(page.second) << composited;
            }
        }
    }
}

void TestRightEdge::lastColumnOnEveryPage()
{
    QFETCH(QSize, screen);
    QFETCH(QByteArray, button);
    QFETCH(QByteArray, page);
    QFETCH(bool, composited);
    if (!setCompositor(composited)) {
        QVERIFY2(qEnvironmentVariableIsEmpty("CI"), "xcompmgr is missing");
        QSKIP("xcompmgr is missing");
    }
    MainWindow *window = m_program->window();
    const qreal ratio = window->devicePixelRatioF();
    // The first-start size, where the program puts it on a screen of that many pixels: in the middle.
    const QSize size(1024, 660);
    const QSize logical(qRound(screen.width() / ratio), qRound(screen.height() / ratio));
    const QRect placed(QPoint((logical.width() - size.width()) / 2, (logical.height() - size.height()) / 2), size);
    if (window->geometry() != placed) {
        window->setGeometry(placed);
        QTRY_COMPARE_WITH_TIMEOUT(window->geometry(), placed, kTimeoutMs);
    }
    QVERIFY(showPage(button.constData(), page.constData()));

    // A page lays itself out for a new size on its renderer's own time: the edges are waited for, then looked at
    // once more.
    QImage shot;
    if (!QTest::qWaitFor([&] { return edgeProblem(window, placed, &shot).isEmpty(); }, kTimeoutMs)) {
        qWarning("the edges were still dark after %d ms", kTimeoutMs);
    }
    const QByteArray problem = edgeProblem(window, placed, &shot);
    const QString name = QStringLiteral("road-edge-%1-%2.png")
                             .arg(renderer(), QString::fromLatin1(QTest::currentDataTag()))
                             .replace(QLatin1Char(' '), QLatin1Char('-'));
    QDir().mkpath(TestSupport::screenshotDir());
    QVERIFY(shot.save(QDir(TestSupport::screenshotDir()).filePath(name)));
    QVERIFY2(problem.isEmpty(), problem.constData());
}

QTEST_MAIN(TestRightEdge)
#include "TestRightEdge.moc"
