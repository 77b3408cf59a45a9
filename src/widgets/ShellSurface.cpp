#include "widgets/ShellSurface.h"

#include "system/Compositing.h"
#include "widgets/WidgetsLog.h"

#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QPainter>
#include <QPointer>
#include <QRegion>
#include <QTimer>
#include <QWidget>

#include <memory>

namespace
{
// How often the X server is asked; one small round trip on the GUI thread.
constexpr int kPollMs = 1000;

struct WatchState {
    std::unique_ptr<CompositorProbe> probe;
    bool composited = true;
    QPointer<ShellSurface> watcher;
};

WatchState &state()
{
    static WatchState s;
    return s;
}

bool onX11()
{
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

ShellSurface *ShellSurface::watcher()
{
    WatchState &s = state();
    if (!s.watcher) {
        auto *watcher = new ShellSurface(QCoreApplication::instance());
        s.watcher = watcher;
        if (onX11()) {
            s.probe = std::make_unique<CompositorProbe>();
            s.composited = s.probe->running();
            qCInfo(lcWidgets) << "compositing manager running:" << s.composited;
            auto *timer = new QTimer(watcher);
            timer->setInterval(kPollMs);
            connect(timer, &QTimer::timeout, watcher, &ShellSurface::poll);
            timer->start();
        }
    }
    return s.watcher;
}

void ShellSurface::poll()
{
    WatchState &s = state();
    const bool now = s.probe && s.probe->running();
    if (now == s.composited) {
        return;
    }
    s.composited = now;
    qCInfo(lcWidgets) << "compositing manager running:" << now;
    emit compositedChanged(now);
}

bool ShellSurface::composited()
{
    watcher();
    return state().composited;
}

void ShellSurface::follow(QWidget *window, QWidget *part, VisiblePart visible, const QColor &fill)
{
    auto *surface = new ShellSurface(window, part, std::move(visible), fill);
    surface->setObjectName(QStringLiteral("shellSurface"));
    connect(watcher(), &ShellSurface::compositedChanged, surface, &ShellSurface::apply);
    window->installEventFilter(surface);
    if (part && part != window) {
        part->installEventFilter(surface);
    }
    surface->apply();
}

QRect ShellSurface::visiblePart() const
{
    if (m_visible) {
        return m_visible();
    }
    if (!m_part || m_part->isHidden()) {
        return QRect();
    }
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
            QPainter painter(m_window);
            painter.fillRect(visiblePart(), m_fill);
        }
        break;
    default:
        break;
    }
    return false;
}
