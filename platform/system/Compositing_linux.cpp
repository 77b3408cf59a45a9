#include "system/Compositing.h"

#include <QCoreApplication>
#include <QX11Info>

#include <xcb/xcb.h>
#include <xcb/xfixes.h>

#include <cstdlib>
#include <string>

namespace
{
// A reply of xcb's, freed with free() as xcb wants.
template <class Reply>
using ReplyPtr = std::unique_ptr<Reply, decltype(&std::free)>;

template <class Reply>
ReplyPtr<Reply> owned(Reply *reply)
{
    return ReplyPtr<Reply>(reply, &std::free);
}
} // namespace

struct CompositorWatch::Private {
    Changed changed;
    xcb_connection_t *connection = nullptr;
    xcb_window_t root = XCB_WINDOW_NONE;
    xcb_atom_t selection = XCB_ATOM_NONE;
    // The XFixes extension's first event code on this connection; 0 while not watching.
    uint8_t xfixesEvent = 0;
    bool running = false;
};

CompositorWatch::CompositorWatch(Changed changed)
    : d(std::make_unique<Private>())
{
    d->changed = std::move(changed);
    if (!QX11Info::isPlatformX11()) {
        return;
    }
    // The connection Qt reads its events from: what the server sends on it reaches the native event filters.
    xcb_connection_t *connection = QX11Info::connection();
    if (!connection || xcb_connection_has_error(connection)) {
        return;
    }
    const int screen = QX11Info::appScreen();
    const std::string name = "_NET_WM_CM_S" + std::to_string(screen);
    // Both questions go out before either answer is awaited: one round trip.
    const xcb_intern_atom_cookie_t atomCookie = xcb_intern_atom(connection, 0, uint16_t(name.size()), name.c_str());
    const xcb_xfixes_query_version_cookie_t versionCookie =
        xcb_xfixes_query_version(connection, XCB_XFIXES_MAJOR_VERSION, XCB_XFIXES_MINOR_VERSION);
    auto atom = owned(xcb_intern_atom_reply(connection, atomCookie, nullptr));
    auto version = owned(xcb_xfixes_query_version_reply(connection, versionCookie, nullptr));
    if (!atom) {
        return;
    }
    d->connection = connection;
    d->root = xcb_window_t(QX11Info::appRootWindow(screen));
    d->selection = atom->atom;

    const xcb_query_extension_reply_t *xfixes = xcb_get_extension_data(connection, &xcb_xfixes_id);
    if (version && xfixes && xfixes->present) {
        d->xfixesEvent = xfixes->first_event;
        // Asked for before the owner is read, so that no change between the two goes unreported.
        xcb_xfixes_select_selection_input(connection,
            d->root,
            d->selection,
            XCB_XFIXES_SELECTION_EVENT_MASK_SET_SELECTION_OWNER
                | XCB_XFIXES_SELECTION_EVENT_MASK_SELECTION_WINDOW_DESTROY
                | XCB_XFIXES_SELECTION_EVENT_MASK_SELECTION_CLIENT_CLOSE);
        QCoreApplication::instance()->installNativeEventFilter(this);
    }
    auto owner =
        owned(xcb_get_selection_owner_reply(connection, xcb_get_selection_owner(connection, d->selection), nullptr));
    d->running = owner && owner->owner != XCB_WINDOW_NONE;
}

// The base class takes the filter off the event dispatcher.
CompositorWatch::~CompositorWatch() = default;

bool CompositorWatch::isWatching() const
{
    return d->xfixesEvent != 0;
}

bool CompositorWatch::running() const
{
    return d->running;
}

bool CompositorWatch::nativeEventFilter(const QByteArray &eventType, void *message, long *result)
{
    Q_UNUSED(result)
    if (!d->xfixesEvent || eventType != "xcb_generic_event_t") {
        return false;
    }
    const auto *event = static_cast<const xcb_generic_event_t *>(message);
    if ((event->response_type & 0x7f) != d->xfixesEvent + XCB_XFIXES_SELECTION_NOTIFY) {
        return false;
    }
    const auto *notify = reinterpret_cast<const xcb_xfixes_selection_notify_event_t *>(event);
    if (notify->selection != d->selection || notify->window != d->root) {
        return false;
    }
    // The owner is given when the selection was set; when its window or client went, the selection has none.
    const bool now =
        notify->subtype == XCB_XFIXES_SELECTION_EVENT_SET_SELECTION_OWNER && notify->owner != XCB_WINDOW_NONE;
    if (now != d->running) {
        d->running = now;
        if (d->changed) {
            d->changed(now);
        }
    }
    // Qt follows the same selection for its own needs: the event stays its too.
    return false;
}
