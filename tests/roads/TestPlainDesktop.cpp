// The program on a plain X desktop, as an X server gives one with no window manager and no compositing manager, and
// on the same desktop once a compositing manager runs. The first start puts the window in the middle of the screen.
// The paste dialog and the site guide show nothing black where their translucent parts lie, in both modes, and
// switch when the compositing manager starts or stops while they are open; so do the paste dialog's drop-down lists.
// The site browser's pages reach the window's right edge with no black line there, in either mode, at several window
// sizes with the window in the middle of a larger screen. The update notice shows its card alone, with
// nothing white around it, inside the main window.
// The program learns of a compositing manager starting or stopping from the X server as it happens, without a timer
// asking again. The paste dialog's folder chooser takes a click on its "Choose" button's word and hands the folder
// back.
//
// Each step saves what the whole screen shows (build/screenshots/road-plain-*.png).

#include "RoadProgram.h"
#include "dialogs/BaseDialog.h"
#include "mainwindow/HowToDownloadForSites10.h"
#include "mainwindow/MainWindow.h"
#include "mainwindow/PasteUrlDialog.h"
#include "support/Screenshots.h"
#include "upgrade/Upgrade.h"
#include "upgrade/Upgrade10Dlg.h"
#include "upgrade/UpgradeDialogParts.h"
#include "web/CefBrowserWidget.h"
#include "web/CefViewWidget.h"
#include "web/MultiCefBrowser.h"
#include "widgets/IconDropdown.h"
#include "widgets/ShellSurface.h"
#include "widgets/StdIconDropdown.h"
#include "widgets/StdIconDropdownGray.h"

#include <QAbstractButton>
#include <QAbstractEventDispatcher>
#include <QAbstractItemView>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QFrame>
#include <QGuiApplication>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QProcess>
#include <QPushButton>
#include <QRegion>
#include <QScreen>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeView>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>

using DropdownMaker = std::function<QComboBox *(QWidget *)>;
Q_DECLARE_METATYPE(DropdownMaker)
#include <thread>

namespace
{
constexpr int kTimeoutMs = 20000;

// What the whole screen shows, saved as road-plain-<name>.png.
void saveScreen(const QString &name)
{
    QScreen *screen = QGuiApplication::primaryScreen();
    QDir().mkpath(TestSupport::screenshotDir());
    screen->grabWindow(0).save(
        QDir(TestSupport::screenshotDir()).filePath(QStringLiteral("road-plain-%1.png").arg(name)));
}

// The share of `area` (global) that the screen shows near-black, outside `except` (global).
double darkShare(const QRect &area, const QRect &except = QRect())
{
    const QImage screen = QGuiApplication::primaryScreen()->grabWindow(0).toImage();
    int dark = 0;
    int all = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            if (except.contains(x, y) || !screen.rect().contains(x, y)) {
                continue;
            }
            const QColor c = screen.pixelColor(x, y);
            ++all;
            dark += c.red() < 40 && c.green() < 40 && c.blue() < 40 ? 1 : 0;
        }
    }
    return all ? double(dark) / all : 0;
}

// Runs the event loop on what the X server, the sockets and posted events bring, with every timer held back, until
// `done` holds; a watchdog thread wakes the loop once `timeoutMs` passed. False, naming `what`, on the timeout.
bool waitWithoutTimers(const std::function<bool()> &done, int timeoutMs, const char *what)
{
    std::mutex mutex;
    std::condition_variable finished;
    bool over = false;
    std::atomic<bool> expired{false};
    QAbstractEventDispatcher *dispatcher = QAbstractEventDispatcher::instance();
    std::thread watchdog([&] {
        std::unique_lock<std::mutex> lock(mutex);
        if (!finished.wait_for(lock, std::chrono::milliseconds(timeoutMs), [&] { return over; })) {
            expired = true;
            dispatcher->wakeUp();
        }
    });
    while (!done() && !expired) {
        QCoreApplication::processEvents(
            QEventLoop::AllEvents | QEventLoop::X11ExcludeTimers | QEventLoop::WaitForMoreEvents);
    }
    {
        std::lock_guard<std::mutex> lock(mutex);
        over = true;
    }
    finished.notify_one();
    watchdog.join();
    if (!done()) {
        qWarning("timed out after %d ms waiting for: %s", timeoutMs, what);
        return false;
    }
    return true;
}

// Opens the drop-down's list as a user does and looks at its edges on the screen: the rows above its first entry
// (where a gap may part it from the box) and the three pixels inside its left, right and bottom edges show nothing
// near-black (the entries' own text lies further in). The screen is saved as road-plain-<name>.png.
QByteArray listEdgeCheck(QComboBox *combo, const QString &name)
{
    QWidget *popup = combo->view()->window();
    if (!Road::click(combo)) {
        return "the drop-down took no click";
    }
    if (!QTest::qWaitFor([popup] { return popup->isVisible(); }, kTimeoutMs) || !QTest::qWaitForWindowExposed(popup)) {
        return "the list did not open";
    }
    // The shape and the fill follow the popup's show; what the screen shows is read once they are drawn.
    Road::shown(popup);
    saveScreen(name);
    const QImage shown = Road::shown(popup);
    QByteArray problem;
    if (shown.isNull()) {
        problem = "the screen could not be read";
    } else {
        const int firstEntry = combo->view()->visualRect(combo->model()->index(0, 0)).top();
        const int top = combo->view()->viewport()->mapTo(popup, QPoint(0, firstEntry)).y();
        const auto dark = [&](int x, int y) {
            const QColor c = shown.pixelColor(x, y);
            return c.red() < 40 && c.green() < 40 && c.blue() < 40;
        };
        int darkTop = 0;
        int darkEdges = 0;
        for (int y = 0; y < shown.height(); ++y) {
            for (int x = 0; x < shown.width(); ++x) {
                if (y < top) {
                    darkTop += dark(x, y) ? 1 : 0;
                } else if (x < 3 || x >= shown.width() - 3 || y >= shown.height() - 3) {
                    darkEdges += dark(x, y) ? 1 : 0;
                }
            }
        }
        if (darkTop > 0 || darkEdges > 0) {
            problem = QByteArray::number(darkTop) + " black pixels above the first entry (" + QByteArray::number(top)
                + " rows), " + QByteArray::number(darkEdges) + " along the sides and bottom";
        }
    }
    combo->hidePopup();
    if (!QTest::qWaitFor([popup] { return !popup->isVisible(); }, kTimeoutMs)) {
        problem += " (and the list did not close)";
    }
    return problem;
}

QRect globalRect(const QWidget *widget)
{
    return QRect(widget->mapToGlobal(QPoint(0, 0)), widget->size());
}

// A dialog's translucent band (its window less its content frame) shows no black where it lies over the main
// window (the bare screen around that is black on this desktop anyway).
QByteArray bandCheck(BaseDialog *dialog)
{
    const QRect frame = globalRect(dialog->findChild<QFrame *>(QStringLiteral("baseMainFrame")));
    const QRect over = dialog->geometry().intersected(dialog->parentWidget()->window()->geometry());
    const double share = darkShare(over, frame);
    return share < 0.05 ? QByteArray() : QByteArray::number(share * 100, 'f', 1) + "% of the band is black";
}
} // namespace

class TestPlainDesktop : public QObject
{
    Q_OBJECT

public:
    static void initMain()
    {
        Road::initMain();
        qputenv("BRELVOX_EXTRACTOR", "");
    }

private slots:
    void initTestCase();
    void cleanupTestCase();
    void firstStartCentred();
    void guideLeavesTheWindowVisible();
    void updateNoticeShowsItsCardWithinTheWindow();
    void pasteDialogAndFolderChooser();
    void dropdownListsOfEveryKind_data();
    void dropdownListsOfEveryKind();
    void guideUnderACompositingManager();
    void compositingManagerFollowedAsItHappens();
    void siteBrowserEdges_data();
    void siteBrowserEdges();

private:
    bool startCompositor();
    void stopCompositor();
    QPointer<HowToDownloadForSites10> showGuide();

    std::unique_ptr<Road::Program> m_program;
    std::unique_ptr<MainWindow> m_fresh;
    QProcess m_compositor;
    QTemporaryDir m_folders;
    bool m_guideSeen = false;
};

void TestPlainDesktop::initTestCase()
{
    QVERIFY(m_folders.isValid());
    m_program = std::make_unique<Road::Program>();
    QString error;
    QVERIFY2(m_program->start(&error), qPrintable(error));
    QVERIFY(QTest::qWaitForWindowExposed(m_program->window()));
}

void TestPlainDesktop::cleanupTestCase()
{
    stopCompositor();
    m_fresh.reset();
    m_program.reset();
}

bool TestPlainDesktop::startCompositor()
{
    const QString tool = QStandardPaths::findExecutable(QStringLiteral("xcompmgr"));
    if (tool.isEmpty()) {
        return false;
    }
    m_compositor.start(tool, {});
    return m_compositor.waitForStarted(kTimeoutMs);
}

void TestPlainDesktop::stopCompositor()
{
    if (m_compositor.state() != QProcess::NotRunning) {
        m_compositor.terminate();
        if (!m_compositor.waitForFinished(kTimeoutMs)) {
            m_compositor.kill();
            m_compositor.waitForFinished(kTimeoutMs);
        }
    }
}

QPointer<HowToDownloadForSites10> TestPlainDesktop::showGuide()
{
    QPointer<HowToDownloadForSites10> guide =
        new HowToDownloadForSites10(m_program->window()->findChild<QWidget *>(QStringLiteral("mainMidWd")));
    guide->setAttribute(Qt::WA_DeleteOnClose);
    guide->show();
    return QTest::qWaitForWindowExposed(guide) ? guide : nullptr;
}

void TestPlainDesktop::firstStartCentred()
{
    // Nothing else places a window on this desktop: a new main window starts in the middle of the available area.
    // (The road's own window was placed by the road.)
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    // It stays until the end: the program's process-wide objects keep pointers to the newest main window's parts.
    m_fresh = std::make_unique<MainWindow>(nullptr);
    MainWindow *fresh = m_fresh.get();
    Upgrade::Instance()->setParentWidget(m_program->window());
    QVERIFY(area.width() > fresh->width() && area.height() > fresh->height());
    const QPoint offset = fresh->geometry().center() - area.center();
    QVERIFY2(qAbs(offset.x()) <= 1 && qAbs(offset.y()) <= 1,
        qPrintable(QStringLiteral("%1 px off the middle").arg(offset.manhattanLength())));
    m_program->window()->hide();
    fresh->show();
    QVERIFY(QTest::qWaitForWindowExposed(fresh));
    saveScreen(QStringLiteral("1-first-start"));
    fresh->hide();
    m_program->window()->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_program->window()));
}

void TestPlainDesktop::guideLeavesTheWindowVisible()
{
    QVERIFY(!ShellSurface::composited());
    QPointer<HowToDownloadForSites10> guide = showGuide();
    QVERIFY(guide);
    MainWindow *window = m_program->window();
    const QRect card = globalRect(guide->findChild<QWidget *>(QStringLiteral("background")));
    const double share = darkShare(window->geometry(), card);
    saveScreen(QStringLiteral("2-guide"));
    QVERIFY2(share < 0.05, qPrintable(QStringLiteral("%1% of the window is black").arg(share * 100)));
    // The guide's card itself is drawn, opaque.
    QVERIFY(darkShare(card.adjusted(2, 2, -2, -2)) < 0.2);
    guide->close();
    QTRY_VERIFY(!guide);
}

void TestPlainDesktop::updateNoticeShowsItsCardWithinTheWindow()
{
    QVERIFY(!ShellSurface::composited());
    MainWindow *window = m_program->window();
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    // A window at the top of the screen, as a maximised one is: the notice still opens below its top edge.
    for (const QPoint &place : {window->pos(), QPoint(screen.left(), screen.top())}) {
        window->move(place);
        QTRY_COMPARE_WITH_TIMEOUT(window->pos(), place, kTimeoutMs);
        bool shown = false;
        Road::ModalHandler notice("Upgrade10Dlg", [&](QWidget *dialog) {
            shown = true;
            const QRect card = UpgradeDialogParts::cardRect();
            // Only the card is kept: no white frame of the picture's transparent margin around it.
            QTRY_COMPARE_WITH_TIMEOUT(dialog->mask(), QRegion(card), kTimeoutMs);
            const QRect onScreen(dialog->mapToGlobal(card.topLeft()), card.size());
            saveScreen(QStringLiteral("2-update-notice-%1").arg(place.y()));
            QVERIFY2(window->geometry().contains(onScreen),
                qPrintable(QStringLiteral("card at %1,%2 %3x%4, window at %5,%6 %7x%8")
                               .arg(onScreen.x())
                               .arg(onScreen.y())
                               .arg(onScreen.width())
                               .arg(onScreen.height())
                               .arg(window->x())
                               .arg(window->y())
                               .arg(window->width())
                               .arg(window->height())));
            QVERIFY(screen.contains(onScreen));
            QVERIFY(Road::click(dialog->findChild<QWidget *>(QStringLiteral("cancelBtnLabel"))));
        });
        // The check found a newer version (told to this window only: the hidden one of the first start hears it too).
        window->onNeedUpgrade();
        QVERIFY(notice.done());
        QVERIFY(shown);
    }
}

void TestPlainDesktop::pasteDialogAndFolderChooser()
{
    const QString chosen = QDir(m_folders.path()).filePath(QStringLiteral("Chosen"));
    QVERIFY(QDir().mkpath(chosen));
    bool compositorMissing = false;

    Road::ModalHandler paste("PasteUrlDialog", [&](QWidget *shown) {
        auto *dialog = qobject_cast<BaseDialog *>(shown);
        QVERIFY(dialog);
        // 1. No compositing manager: square and opaque, nothing black around it.
        QVERIFY(!ShellSurface::composited());
        saveScreen(QStringLiteral("3-paste-dialog"));
        const QByteArray plain = bandCheck(dialog);
        QVERIFY2(plain.isEmpty(), plain.constData());
        auto *format = dialog->findChild<QComboBox *>(QStringLiteral("parseFormatCombo"));
        QVERIFY(format && format->count() > 0);
        const QByteArray plainList = listEdgeCheck(format, QStringLiteral("3b-format-list"));
        QVERIFY2(plainList.isEmpty(), plainList.constData());

        // 2. The folder chooser: it looks like a desktop one, and a click on the word of its Choose button takes the
        // folder.
        Road::ModalHandler chooser("QFileDialog", [&](QWidget *found) {
            auto *files = qobject_cast<QFileDialog *>(found);
            QVERIFY(files);
            auto *tree = files->findChild<QTreeView *>(QStringLiteral("treeView"));
            QTRY_VERIFY_WITH_TIMEOUT(tree->model()->rowCount(tree->rootIndex()) > 0, kTimeoutMs);
            saveScreen(QStringLiteral("4-folder-chooser"));
            // Every column shows its whole title.
            QHeaderView *header = tree->header();
            for (int column = 0; column < header->count(); ++column) {
                if (header->isSectionHidden(column)) {
                    continue;
                }
                const QString title = tree->model()->headerData(column, Qt::Horizontal).toString();
                QVERIFY2(header->sectionSize(column) >= header->fontMetrics().horizontalAdvance(title) + 12,
                    qPrintable(title + QStringLiteral(" is cut")));
            }
            auto *types = files->findChild<QComboBox *>(QStringLiteral("fileTypeCombo"));
            QVERIFY(types->height() >= types->sizeHint().height());
            QPushButton *choose = nullptr;
            auto *buttons = files->findChild<QDialogButtonBox *>();
            for (QAbstractButton *button : buttons->buttons()) {
                if (buttons->buttonRole(button) == QDialogButtonBox::AcceptRole) {
                    choose = qobject_cast<QPushButton *>(button);
                }
            }
            QVERIFY(choose);
            QVERIFY2(choose->text().remove(QLatin1Char('&')) == QLatin1String("Choose"), qPrintable(choose->text()));
            // The word stands right of the icon, in the middle of the button.
            const int textLeft = (choose->width() + choose->iconSize().width()) / 2;
            // The user types the folder, then clicks the word.
            files->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"))->setText(chosen);
            QVERIFY(Road::click(choose, QPoint(textLeft + 4, choose->height() / 2)));
            QTRY_VERIFY_WITH_TIMEOUT(!files->isVisible(), kTimeoutMs);
        });
        QVERIFY(Road::click(dialog->findChild<QPushButton *>(QStringLiteral("parseLocationBtn"))));
        QVERIFY(chooser.done());
        // The location line shows the chosen folder (its middle elided when long).
        QTRY_VERIFY_WITH_TIMEOUT(
            dialog->findChild<QLabel *>(QStringLiteral("parseLocationEdit"))->text().endsWith(QLatin1String("Chosen/")),
            kTimeoutMs);

        // 3. A compositing manager starts while the dialog is open: rounded and shadowed, still nothing black.
        if (!startCompositor()) {
            compositorMissing = true;
            return;
        }
        QTRY_VERIFY_WITH_TIMEOUT(ShellSurface::composited(), kTimeoutMs);
        QTRY_VERIFY_WITH_TIMEOUT(dialog->mask().isEmpty(), kTimeoutMs);
        // The X server draws the new shape on its own time: the band is waited for, then looked at once more.
        QTRY_VERIFY_WITH_TIMEOUT(bandCheck(dialog).isEmpty(), kTimeoutMs);
        saveScreen(QStringLiteral("5-paste-dialog-composited"));
        const QByteArray composited = bandCheck(dialog);
        QVERIFY2(composited.isEmpty(), composited.constData());
        const QByteArray composedList = listEdgeCheck(format, QStringLiteral("5b-format-list-composited"));
        QVERIFY2(composedList.isEmpty(), composedList.constData());

        // 4. It stops again: back to square and opaque.
        stopCompositor();
        QTRY_VERIFY_WITH_TIMEOUT(!ShellSurface::composited(), kTimeoutMs);
        QTRY_VERIFY_WITH_TIMEOUT(!dialog->mask().isEmpty(), kTimeoutMs);
        QTRY_VERIFY_WITH_TIMEOUT(bandCheck(dialog).isEmpty(), kTimeoutMs);
        const QByteArray again = bandCheck(dialog);
        QVERIFY2(again.isEmpty(), again.constData());
        const QByteArray listAgain = listEdgeCheck(format, QStringLiteral("5c-format-list-again"));
        QVERIFY2(listAgain.isEmpty(), listAgain.constData());
    });
    QVERIFY(Road::click(m_program->find<QPushButton>("title_pasteBtn")));
    QVERIFY(paste.done());
    if (compositorMissing) {
        QVERIFY2(qEnvironmentVariableIsEmpty("CI"), "xcompmgr is missing");
        QSKIP("xcompmgr is missing");
    }
}

void TestPlainDesktop::dropdownListsOfEveryKind_data()
{
    QTest::addColumn<DropdownMaker>("make");
    QTest::newRow("IconDropdown") << DropdownMaker([](QWidget *parent) { return new IconDropdown(parent); });
    QTest::newRow("StdIconDropdownGray") << DropdownMaker(
        [](QWidget *parent) { return new StdIconDropdownGray(parent); });
    // Styled wholly by its owner: here with a list that keeps no gap to the box.
    QTest::newRow("StdIconDropdown") << DropdownMaker([](QWidget *parent) {
        auto *box = new StdIconDropdown(parent);
        box->setStyleSheet(
            QStringLiteral("QListView { background: #FFF; border: 1px solid #C5C5C5; border-radius: 4px; }"));
        return box;
    });
}

void TestPlainDesktop::dropdownListsOfEveryKind()
{
    QFETCH(DropdownMaker, make);
    QVERIFY(!ShellSurface::composited());
    QWidget window;
    window.setStyleSheet(QStringLiteral("background: #E8EEF6;"));
    window.setGeometry(1260, 100, 300, 320);
    QComboBox *combo = make(&window);
    combo->setGeometry(40, 40, 200, 30);
    for (const char *entry : {"First", "Second", "Third"}) {
        combo->addItem(QLatin1String(entry));
    }
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const QByteArray edges =
        listEdgeCheck(combo, QStringLiteral("3c-list-%1").arg(QLatin1String(QTest::currentDataTag())));
    QVERIFY2(edges.isEmpty(), edges.constData());
}

void TestPlainDesktop::guideUnderACompositingManager()
{
    if (!startCompositor()) {
        QVERIFY2(qEnvironmentVariableIsEmpty("CI"), "xcompmgr is missing");
        QSKIP("xcompmgr is missing");
    }
    QTRY_VERIFY_WITH_TIMEOUT(ShellSurface::composited(), kTimeoutMs);
    QPointer<HowToDownloadForSites10> guide = showGuide();
    QVERIFY(guide);
    QVERIFY(guide->mask().isEmpty());
    MainWindow *window = m_program->window();
    const QRect card = globalRect(guide->findChild<QWidget *>(QStringLiteral("background")));
    // The window shows through the guide's dimmed surroundings.
    const double share = darkShare(window->geometry(), card);
    saveScreen(QStringLiteral("6-guide-composited"));
    QVERIFY2(share < 0.1, qPrintable(QStringLiteral("%1% of the window is black").arg(share * 100)));
    guide->close();
    QTRY_VERIFY(!guide);
    stopCompositor();
}

void TestPlainDesktop::compositingManagerFollowedAsItHappens()
{
    // The compositing manager of the test before has gone.
    QTRY_VERIFY_WITH_TIMEOUT(!ShellSurface::composited(), kTimeoutMs);
    ShellSurface *watcher = ShellSurface::watcher();
    QSignalSpy changes(watcher, &ShellSurface::compositedChanged);
    if (!startCompositor()) {
        QVERIFY2(qEnvironmentVariableIsEmpty("CI"), "xcompmgr is missing");
        QSKIP("xcompmgr is missing");
    }
    // No timer runs while these wait: only the X server's word can change the state.
    QVERIFY(waitWithoutTimers([] { return ShellSurface::composited(); }, kTimeoutMs, "the compositing manager"));
    stopCompositor();
    QVERIFY(waitWithoutTimers([] { return !ShellSurface::composited(); }, kTimeoutMs, "the compositing manager gone"));
    QCOMPARE(changes.count(), 2);
    // Nor does anything ask the X server again at intervals.
    QList<QObject *> watching = watcher->findChildren<QObject *>();
    watching.append(watcher);
    for (QObject *object : watching) {
        QVERIFY2(QAbstractEventDispatcher::instance()->registeredTimers(object).isEmpty(),
            object->metaObject()->className());
    }
}

void TestPlainDesktop::siteBrowserEdges_data()
{
    QTest::addColumn<QSize>("size");
    // A common laptop screen's worth, a smaller one, the smallest the window allows, and a larger one.
    QTest::newRow("1366x768") << QSize(1366, 768);
    QTest::newRow("1280x720") << QSize(1280, 720);
    QTest::newRow("1024x660") << QSize(1024, 660);
    QTest::newRow("1500x900") << QSize(1500, 900);
}

void TestPlainDesktop::siteBrowserEdges()
{
    QFETCH(QSize, size);
    MainWindow *window = m_program->window();
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    QVERIFY(screen.width() > size.width() && screen.height() > size.height());
    if (!window->findChild<CefBrowserWidget *>(QStringLiteral("mid_siteswd"))
        || !window->findChild<CefBrowserWidget *>(QStringLiteral("mid_siteswd"))->isVisible()) {
        QVERIFY(Road::click(m_program->find<QWidget>("mid_sitesbtn")));
    }
    auto *sites = m_program->find<CefBrowserWidget>("mid_siteswd");
    QVERIFY(sites);
    QTRY_VERIFY(sites->isVisible());
    // The guide to downloading from sites comes up on the browser's first showing.
    QPointer<HowToDownloadForSites10> guide;
    if (QTest::qWaitFor([&] { return (guide = window->findChild<HowToDownloadForSites10 *>()) && guide->isVisible(); },
            m_guideSeen ? 0 : kTimeoutMs)) {
        m_guideSeen = true;
        QVERIFY(Road::click(guide->findChild<QWidget *>(QStringLiteral("howtodownloadforsites_gotitBtn"))));
        QTRY_VERIFY_WITH_TIMEOUT(!guide, kTimeoutMs);
    }
    MultiCefBrowser *tab = sites->currentWebWd();
    QVERIFY(tab);
    QTRY_VERIFY_WITH_TIMEOUT(tab->view() && tab->view()->isLoadFinished(), kTimeoutMs);

    // Where a desktop puts a window of that size: in the middle of the screen.
    const QRect placed(QPoint(screen.left() + (screen.width() - size.width()) / 2,
                           screen.top() + (screen.height() - size.height()) / 2),
        size);
    window->setGeometry(placed);
    QTRY_COMPARE_WITH_TIMEOUT(window->geometry(), placed, kTimeoutMs);
    // The page reaches the window's right edge, with the browser and its area around it.
    const auto right = [](const QWidget *widget) { return widget->mapToGlobal(QPoint(widget->width() - 1, 0)).x(); };
    QTRY_COMPARE_WITH_TIMEOUT(right(tab->view()), right(sites), kTimeoutMs);

    // The page's right edge and the window's last column beside it (the tip over the toolbar is dark by design).
    const QRect page = globalRect(tab->view());
    const QRect edge(QPoint(page.right() - 2, page.top()), QPoint(window->geometry().right(), page.bottom()));
    const QString name = QStringLiteral("%1x%2").arg(size.width()).arg(size.height());
    // The page lays itself out for the new width on its renderer's own time (until then the screen may still show
    // the wider layout, cut at the edge): that is waited for, then the edge is looked at once more.
    const auto edgeShown = [&] {
        Road::shown(window);
        return darkShare(edge) == 0;
    };
    if (!QTest::qWaitFor(edgeShown, kTimeoutMs)) {
        qWarning("the right edge was still black after %d ms", kTimeoutMs);
    }
    saveScreen(QStringLiteral("7-sites-") + name);
    const double plain = darkShare(edge);
    QVERIFY2(plain == 0, qPrintable(QStringLiteral("%1% of the right edge is black").arg(plain * 100)));
    QCOMPARE(right(sites), right(window->findChild<QWidget *>(QStringLiteral("mainMidWd"))));
    QCOMPARE(right(sites), placed.right());
    if (!startCompositor()) {
        QVERIFY2(qEnvironmentVariableIsEmpty("CI"), "xcompmgr is missing");
        QSKIP("xcompmgr is missing");
    }
    QTRY_VERIFY_WITH_TIMEOUT(ShellSurface::composited(), kTimeoutMs);
    if (!QTest::qWaitFor(edgeShown, kTimeoutMs)) {
        qWarning("the right edge was still black after %d ms", kTimeoutMs);
    }
    saveScreen(QStringLiteral("8-sites-composited-") + name);
    const double composited = darkShare(edge);
    stopCompositor();
    QTRY_VERIFY_WITH_TIMEOUT(!ShellSurface::composited(), kTimeoutMs);
    QVERIFY2(composited == 0, qPrintable(QStringLiteral("%1% of the right edge is black").arg(composited * 100)));
}

QTEST_MAIN(TestPlainDesktop)
#include "TestPlainDesktop.moc"
