#include "RoadProgram.h"

#include "account/User.h"
#include "app/Startup.h"
#include "config/InitSkin.h"
#include "config/LinkTranslatorManage.h"
#include "config/StoragePath.h"
#include "engine/Brelvox.h"
#include "engine/DataManage.h"
#include "mainwindow/MainWindow.h"
#include "qcef/QCefConfig.h"
#include "qcef/QCefContext.h"
#include "services/Ad.h"
#include "support/Screenshots.h"
#include "support/TestAppObjects.h"
#include "support/TestEnvironment.h"
#include "web/CefBridge.h"

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>

namespace Road
{

namespace
{
// A modal dialog that has not come within this was never opened; the handler gives up.
constexpr int kModalTimeoutMs = 120000;
constexpr int kQuitTimeoutMs = 60000;

// The close sequence's last step as the program's own (app/AppObjects), but for ending the event loop: the test's
// loop goes on to check what the quit left.
void endProgram()
{
    Ad::KillInstance();
    if (CefBridge *bridge = CefBridge::Instance()) {
        bridge->deleteLaters();
    }
    Brelvox::Instance()->TerminationAll();
}
} // namespace

void initMain()
{
    TestSupport::initTestEnvironment();
    QCefContext::initializeBeforeApplication();
}

Program::Program() = default;

bool Program::start(QString *error)
{
    auto *app = qobject_cast<QApplication *>(QCoreApplication::instance());
    m_objects = TestSupport::makeAppObjects(AppObjects::Stage::Data);
    if (!InitSkin()) {
        *error = QStringLiteral("the edition's files did not load");
        return false;
    }
    TestSupport::quietRoadSettings();

    QCefConfig config;
    StartupSteps::fillBrowserConfig(config);
    m_context = std::make_unique<QCefContext>(app, 0, nullptr, &config);
    StartupSteps::applyLook(*app);
    // The engine, the page bridge and the account session, as start-up makes them after the browser context.
    m_objects->startEngine();

    // Nothing for the engine to prepare: pages are read by its own reader, or by the program a road names.
    Brelvox::Instance()->CheckUpdateYoutbueDl(TestSupport::testRoot() + QStringLiteral("/data/\"/nowhere/python3.zip"));
    const QString language = StoragePath::lan(QString());
    LinkTranslatorManage::Instance()->changeLanguage(language);
    CefBridge::Instance()->changeLanguage(language);

    m_window = std::make_unique<MainWindow>(nullptr);
    QCoreApplication::instance()->installEventFilter(m_window.get());
    m_window->setEndProgram([this] {
        m_ended = true;
        endProgram();
    });
    m_window->setGeometry(40, 40, 1180, 760);
    m_window->show();
    if (!QTest::qWaitForWindowExposed(m_window.get(), 30000)) {
        *error = QStringLiteral("the main window was not shown");
        return false;
    }
    return true;
}

QObject *Program::windowObject() const
{
    return m_window.get();
}

bool Program::quit()
{
    QSignalSpy quitting(m_window.get(), &MainWindow::sQuitStarted);
    auto *close = m_window->findChild<QPushButton *>(QStringLiteral("title_closebtn"));
    if (!close || !close->isVisible()) {
        qWarning("the window's close button is not shown");
        return false;
    }
    QTest::mouseClick(close, Qt::LeftButton);
    if (quitting.isEmpty() && !quitting.wait(kQuitTimeoutMs)) {
        qWarning("timed out after %d ms waiting for the quit to start", kQuitTimeoutMs);
        return false;
    }
    if (!m_ended || m_window->isVisible()) {
        qWarning("the quit started but did not end the program (%s)",
            m_ended ? "the window is still shown" : "its last step did not run");
        return false;
    }
    return true;
}

Program::~Program()
{
    if (m_window && !m_ended) {
        endProgram();
    }
    // What the program frees after its event loop, in its order: the window (with the download hub of its middle
    // area), the browser's views, the browser context, then the foundation.
    m_window.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    m_objects->stopEngine();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    m_context.reset();
    m_objects.reset();
}

namespace
{
// Everything on the screen is drawn as it stands now before the screen is read.
void repaintAll()
{
    for (QWidget *top : QApplication::topLevelWidgets()) {
        if (top->isVisible()) {
            top->repaint();
        }
    }
}
} // namespace

QImage shown(QWidget *widget, const QRect &area)
{
    repaintAll();
    QScreen *screen = widget->screen();
    if (!screen) {
        return QImage();
    }
    const QRect part = area.isEmpty() ? widget->rect() : area;
    const QPoint origin = widget->mapToGlobal(part.topLeft());
    return screen->grabWindow(0, origin.x(), origin.y(), part.width(), part.height()).toImage();
}

int countPixels(const QImage &picture, const std::function<bool(const QColor &)> &test)
{
    int count = 0;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            count += test(picture.pixelColor(x, y)) ? 1 : 0;
        }
    }
    return count;
}

QString screenshot(QWidget *window, const QString &name)
{
    repaintAll();
    QScreen *screen = window->screen();
    if (!screen || !QDir().mkpath(TestSupport::screenshotDir())) {
        return QString();
    }
    const QRect area = window->frameGeometry();
    const QPixmap picture = screen->grabWindow(0, area.x(), area.y(), area.width(), area.height());
    const QString path = QDir(TestSupport::screenshotDir()).filePath(QStringLiteral("road-%1.png").arg(name));
    if (picture.isNull() || !picture.save(path, "PNG")) {
        return QString();
    }
    return path;
}

ModalHandler::ModalHandler(const char *className, std::function<void(QWidget *)> act)
    : m_className(className)
    , m_act(std::move(act))
{
    m_age.start();
    m_timer.setInterval(20);
    QObject::connect(&m_timer, &QTimer::timeout, &m_timer, [this] { poll(); });
    m_timer.start();
}

void ModalHandler::poll()
{
    QWidget *modal = QApplication::activeModalWidget();
    if (modal && modal->inherits(m_className.constData()) && modal->isVisible()
        && QTest::qWaitForWindowExposed(modal)) {
        m_timer.stop();
        m_done = true;
        QPointer<QWidget> shown = modal;
        m_act(modal);
        // A step that failed part-way leaves the dialog open; it goes, so that its loop ends and the test reports.
        if (auto *dialog = qobject_cast<QDialog *>(shown.data()); dialog && dialog->isVisible()) {
            dialog->reject();
        }
        return;
    }
    if (m_age.hasExpired(kModalTimeoutMs)) {
        m_timer.stop();
        qWarning("no %s came", m_className.constData());
    }
}

bool click(QWidget *widget, const QPoint &pos)
{
    if (!widget) {
        qWarning("nothing to click");
        return false;
    }
    const QString name =
        QString::fromLatin1(widget->metaObject()->className()) + QLatin1Char(' ') + widget->objectName();
    if (!widget->isVisible() || !widget->isEnabled()) {
        qWarning("%s is hidden or disabled", qPrintable(name));
        return false;
    }
    // A modal window blocks every window but itself and those that stand on it (its own popups and dialogs).
    QWidget *modal = QApplication::activeModalWidget();
    bool onModal = false;
    for (QWidget *window = widget->window(); modal && window && !onModal;
         window = window->parentWidget() ? window->parentWidget()->window() : nullptr) {
        onModal = window == modal;
    }
    if (modal && !onModal) {
        qWarning("%s is under the modal %s", qPrintable(name), modal->metaObject()->className());
        return false;
    }
    QTest::mouseClick(widget, Qt::LeftButton, Qt::NoModifier, pos);
    return true;
}

bool chooseByKeys(QComboBox *combo, const QString &text)
{
    combo->setFocus(Qt::TabFocusReason);
    QTest::keyClicks(combo, text);
    return combo->currentText() == text;
}

} // namespace Road
