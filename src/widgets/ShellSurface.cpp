/*
 * Keeps a window's shape in step with whether a compositing manager runs. One watcher object is
 * made on first use and parented to the application. It holds the compositing flag and, on X11, a
 * CompositorWatch that updates the flag and emits compositedChanged. follow attaches a
 * ShellSurface to a window and filters events on the window and its kept part. It re-applies on
 * that signal, on window show and resize, and on part move, resize, show and hide. With
 * compositing the mask is cleared; without it the window is masked to the kept part, which is
 * filled with a solid colour under its painting.
 */
#include "widgets/ShellSurface.h"

#include "system/Compositing.h"
#include "widgets/WidgetsLog.h"

#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QPainter>
#include <QPointer>
#include <QRegion>
#include <QWidget>

#include <memory>

namespace
{
struct WatchState {
    // Starts true and stays true off X11, so there apply only clears masks.
    bool composited = true;
    // A QPointer becomes null if the watcher is deleted, and watcher() then makes a new one.
    QPointer<ShellSurface> watcher;
};

WatchState &state()
{
    static WatchState s;
    return s;
}

bool onX11()
{
    // "xcb" is Qt's platform name for X11.
    return QGuiApplication::platformName() == QLatin1String("xcb");
}
} // namespace

ShellSurface::ShellSurface(QObject *parent)
    : QObject(parent)
{
}

ShellSurface::ShellSurface(QWidget *window, QWidget *part, VisiblePart visible, const QColor &fill)
    : QObject(window)
    , m_window(window)
    , m_part(part)
    , m_visible(std::move(visible))
    , m_fill(fill)
{
}

ShellSurface::~ShellSurface() = default;

ShellSurface *ShellSurface::watcher()
{
    WatchState &s = state();
    if (!s.watcher) {
        // Parented to the application object, so it is deleted with it.
        auto *watcher = new ShellSurface(QCoreApplication::instance());
        s.watcher = watcher;
        s.composited = true;
        if (onX11()) {
            // The X server tells of every start and stop; the watch calls back from the application's event
            // handling on the GUI thread.
            watcher->m_watch = std::make_unique<CompositorWatch>([](bool running) {
                // Goes through state() rather than capturing the watcher, so it reaches whichever
                // watcher is current.
                WatchState &current = state();
                current.composited = running;
                qCInfo(lcWidgets) << "compositing manager running:" << running;
                if (current.watcher) {
                    emit current.watcher->compositedChanged(running);
                }
            });
            // The current state is read once now; later changes arrive through the callback.
            s.composited = watcher->m_watch->running();
            qCInfo(lcWidgets) << "compositing manager running:" << s.composited;
            if (!watcher->m_watch->isWatching()) {
                qCWarning(lcWidgets) << "the X display does not report a compositing manager starting or stopping";
            }
        }
    }
    return s.watcher;
}

bool ShellSurface::composited()
{
    // Makes sure the watcher exists, so the flag has been set before it is read.
    watcher();
    return state().composited;
}

void ShellSurface::follow(QWidget *window, QWidget *part, VisiblePart visible, const QColor &fill)
{
    // The surface is parented to the window and dies with it. No handle is returned; refresh finds
    // it again by this object name.
    auto *surface = new ShellSurface(window, part, std::move(visible), fill);
    surface->setObjectName(QStringLiteral("shellSurface"));
    connect(watcher(), &ShellSurface::compositedChanged, surface, &ShellSurface::apply);
    window->installEventFilter(surface);
    // When the part is the window itself, the filter is installed only once and the window branch
    // of eventFilter handles it.
    if (part && part != window) {
        part->installEventFilter(surface);
    }
    surface->apply();
}

QRect ShellSurface::visiblePart() const
{
    // A given callback takes precedence over the part widget.
    if (m_visible) {
        return m_visible();
    }
    // An absent or hidden part gives an empty rect, which apply turns into a mask of the whole
    // window.
    if (!m_part || m_part->isHidden()) {
        return QRect();
    }
    // The part's rect in window coordinates: a 300×200 part at (10, 40) inside the window gives
    // QRect(10, 40, 300, 200).
    return QRect(m_part->mapTo(m_window, QPoint(0, 0)), m_part->size());
}

void ShellSurface::refresh(QWidget *window)
{
    if (auto *surface = window->findChild<ShellSurface *>(QStringLiteral("shellSurface"), Qt::FindDirectChildrenOnly)) {
        surface->apply();
    }
}

void ShellSurface::apply()
{
    if (!m_window) {
        return;
    }
    if (composited()) {
        m_window->clearMask();
    } else {
        const QRect part = visiblePart();
        // An empty shape would hide the window altogether; before its layout has run, keep all of it.
        m_window->setMask(part.isEmpty() ? QRegion(m_window->rect()) : QRegion(part));
    }
    // A repaint is requested so the fill in the Paint filter follows the new shape.
    m_window->update();
}

bool ShellSurface::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != m_window) {
        // The kept part moved, changed size, or came or went.
        switch (event->type()) {
        case QEvent::Move:
        case QEvent::Resize:
        case QEvent::Show:
        case QEvent::Hide:
            apply();
            break;
        default:
            break;
        }
        // The filter only observes; every event still reaches its widget.
        return false;
    }
    switch (event->type()) {
    case QEvent::Show:
    case QEvent::Resize:
        apply();
        break;
    case QEvent::Paint:
        // Under the window's own painting and its children: nothing of the kept part stays transparent.
        if (!composited()) {
            // The filter runs before the window's own paintEvent, so this fill lies underneath
            // everything the window paints.
            QPainter painter(m_window);
            painter.fillRect(visiblePart(), m_fill);
        }
        break;
    default:
        break;
    }
    return false;
}
