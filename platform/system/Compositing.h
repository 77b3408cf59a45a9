#pragma once

// Follows whether a compositing manager runs on the program's X display, so that translucent windows are blended
// over what lies below them. Without one, an X server shows every transparent pixel of a translucent window as black.
//
// A compositing manager owns the screen's selection _NET_WM_CM_S<n> while it runs (EWMH). The X server is asked who
// owns it once, at the start; from then on it reports every change of owner (taken, given up, the owner's window or
// connection gone) as an event on the program's own display connection, which reaches this watch through the
// application's native event filters on the GUI thread. Nothing is asked again, and nothing polls.
// GUI thread only; needs the application object (QGuiApplication) to exist for as long as the watch.

#include <QAbstractNativeEventFilter>

#include <functional>
#include <memory>

class CompositorWatch final : public QAbstractNativeEventFilter
{
public:
    // Called on the GUI thread whenever the compositing manager starts or stops.
    using Changed = std::function<void(bool running)>;

    explicit CompositorWatch(Changed changed);
    ~CompositorWatch() override;
    CompositorWatch(const CompositorWatch &) = delete;
    CompositorWatch &operator=(const CompositorWatch &) = delete;

    // False when the program does not run on an X display, or the display cannot report selection changes
    // (no XFixes extension); running() then holds what was found at the start, or false.
    bool isWatching() const;
    bool running() const;

    bool nativeEventFilter(const QByteArray &eventType, void *message, long *result) override;

private:
    struct Private;
    std::unique_ptr<Private> d;
};
