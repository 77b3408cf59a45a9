#pragma once

// Whether a compositing manager runs on the X display, so that translucent windows are blended over what lies
// below them. Without one, an X server shows every transparent pixel of a translucent window as black.

#include <QByteArray>

#include <memory>

class CompositorProbe
{
public:
    // Connects to the named X display ($DISPLAY when empty). The connection is kept for later questions.
    explicit CompositorProbe(const QByteArray &display = QByteArray());
    ~CompositorProbe();
    CompositorProbe(const CompositorProbe &) = delete;
    CompositorProbe &operator=(const CompositorProbe &) = delete;

    // False when the display could not be reached; running() then answers false.
    bool isConnected() const;
    // Asks the server whether some client owns the screen's compositing-manager selection (_NET_WM_CM_S<n>).
    bool running();

private:
    struct Private;
    std::unique_ptr<Private> d;
};
