// Under X11 the player is a normal window that asks the window manager for no
// taskbar entry (_NET_WM_STATE_SKIP_TASKBAR). The state must be on the window
// before it is mapped: Qt merges its own states into what it finds there. Under
// Wayland there is no such request, and the player keeps its taskbar entry.

#include "playback/player/taskbar_entry.h"

#include <QGuiApplication>
#include <QWidget>

#include <xcb/xcb.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <memory>

namespace playback {
namespace {

template <typename Reply> using XcbReply = std::unique_ptr<Reply, decltype(&std::free)>;

xcb_atom_t atomNamed(xcb_connection_t* connection, const char* name)
{
    const XcbReply<xcb_intern_atom_reply_t> reply(
        xcb_intern_atom_reply(connection, xcb_intern_atom(connection, 0, uint16_t(strlen(name)), name),
                              nullptr),
        &std::free);
    return reply != nullptr ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
}

bool hasState(xcb_connection_t* connection, xcb_window_t window, xcb_atom_t property, xcb_atom_t state)
{
    const XcbReply<xcb_get_property_reply_t> reply(
        xcb_get_property_reply(
            connection, xcb_get_property(connection, 0, window, property, XCB_ATOM_ATOM, 0, 1024), nullptr),
        &std::free);
    if (reply == nullptr || reply->format != 32)
        return false;
    const auto* first = static_cast<const xcb_atom_t*>(xcb_get_property_value(reply.get()));
    const auto* last = first + reply->value_len;
    return std::find(first, last, state) != last;
}

} // namespace

Qt::WindowFlags playerWindowKind() { return Qt::Window; }

void keepOutOfTaskbar(QWidget* window)
{
    // Only a live X connection takes the request. Other platforms may still
    // hand out the X11 interface (Qt 6.4's offscreen one does, with no
    // connection behind it); there the player stays an ordinary window.
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t* connection = x11 != nullptr ? x11->connection() : nullptr;
    if (connection == nullptr)
        return;
    const auto id = xcb_window_t(window->winId());
    const xcb_atom_t property = atomNamed(connection, "_NET_WM_STATE");
    const xcb_atom_t skipTaskbar = atomNamed(connection, "_NET_WM_STATE_SKIP_TASKBAR");
    if (property == XCB_ATOM_NONE || skipTaskbar == XCB_ATOM_NONE ||
        hasState(connection, id, property, skipTaskbar))
        return;
    xcb_change_property(connection, XCB_PROP_MODE_APPEND, id, property, XCB_ATOM_ATOM, 32, 1, &skipTaskbar);
    xcb_flush(connection);
}

} // namespace playback
