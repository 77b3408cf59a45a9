#include "system/Compositing.h"

#include <xcb/xcb.h>

#include <cstdlib>
#include <string>

struct CompositorProbe::Private {
    xcb_connection_t *connection = nullptr;
    xcb_atom_t selection = XCB_ATOM_NONE;
};

CompositorProbe::CompositorProbe(const QByteArray &display)
    : d(std::make_unique<Private>())
{
    int screen = 0;
    xcb_connection_t *connection = xcb_connect(display.isEmpty() ? nullptr : display.constData(), &screen);
    if (!connection || xcb_connection_has_error(connection)) {
        if (connection) {
            xcb_disconnect(connection);
        }
        return;
    }
    // The selection a compositing manager owns while it runs (EWMH), one per screen.
    const std::string name = "_NET_WM_CM_S" + std::to_string(screen);
    xcb_intern_atom_reply_t *atom =
        xcb_intern_atom_reply(connection, xcb_intern_atom(connection, 0, uint16_t(name.size()), name.c_str()), nullptr);
    if (!atom) {
        xcb_disconnect(connection);
        return;
    }
    d->selection = atom->atom;
    std::free(atom);
    d->connection = connection;
}

CompositorProbe::~CompositorProbe()
{
    if (d->connection) {
        xcb_disconnect(d->connection);
    }
}

bool CompositorProbe::isConnected() const
{
    return d->connection != nullptr;
}

bool CompositorProbe::running()
{
    if (!d->connection || xcb_connection_has_error(d->connection)) {
        return false;
    }
    xcb_get_selection_owner_reply_t *reply =
        xcb_get_selection_owner_reply(d->connection, xcb_get_selection_owner(d->connection, d->selection), nullptr);
    if (!reply) {
        return false;
    }
    const bool owned = reply->owner != XCB_WINDOW_NONE;
    std::free(reply);
    return owned;
}
