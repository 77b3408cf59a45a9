#pragma once

// Keeps translucent, rounded, shadowed windows right on desktops without a compositing manager, where the X server
// shows every transparent pixel as black. While none runs, a followed window shows only its visible part (the
// card or content frame), cut out with a window shape, painted opaque with square corners below its children, and
// nothing of its shadow or dimmed surroundings; while one runs it is drawn as designed. The X server reports when a
// compositing manager starts or stops, and every followed window switches then.
// GUI thread only.

#include <QColor>
#include <QObject>
#include <QPointer>
#include <QRect>

#include <functional>
#include <memory>

class CompositorWatch;
class QWidget;

class ShellSurface final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ShellSurface)

public:
    // The part of the window to keep when drawn opaque, in the window's coordinates.
    using VisiblePart = std::function<QRect()>;

    // Follows `window`, a translucent top-level window, for as long as it lives. It keeps the part `visible`
    // gives, or when that is empty the geometry of `part` (a child of the window), and looks again whenever `part`
    // moves or changes size; `fill` is painted under its children over that part while no compositing manager
    // runs.
    static void follow(
        QWidget *window, QWidget *part, VisiblePart visible = VisiblePart(), const QColor &fill = QColor(Qt::white));
    // Whether translucent windows are blended now: on X11 whether a compositing manager runs; other window systems
    // (Wayland, offscreen) always compose.
    static bool composited();
    // Applies the current state to a followed window again, after its visible part moved or changed.
    static void refresh(QWidget *window);

signals:
    // Emitted on the process-wide watcher (see watcher()) when a compositing manager starts or stops.
    void compositedChanged(bool composited);

public:
    ~ShellSurface() override;
    // The object that emits compositedChanged.
    static ShellSurface *watcher();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    ShellSurface(QWidget *window, QWidget *part, VisiblePart visible, const QColor &fill);
    QRect visiblePart() const;
    explicit ShellSurface(QObject *parent);
    void apply();

    QWidget *m_window = nullptr;
    QPointer<QWidget> m_part;
    VisiblePart m_visible;
    QColor m_fill;
    // The watcher's alone: follows the compositing manager.
    std::unique_ptr<CompositorWatch> m_watch;
};
