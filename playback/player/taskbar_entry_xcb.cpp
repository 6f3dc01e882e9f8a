// Under X11 the player is a normal window that asks the window manager for no
// taskbar entry (_NET_WM_STATE_SKIP_TASKBAR). The state must be on the window
// before it is mapped: Qt merges its own states into what it finds there. Once
// the window manager manages the window, the window asks it to change the
// state instead. Under Wayland there is no such request, and the player keeps
// its taskbar entry.
//
// Openbox and KWin offer to minimise a normal window whatever its Motif hints
// ask, and KWin keeps a minimised window's own taskbar state: out of the
// taskbar, a minimised player would leave the user nothing to click.

#include "playback/player/taskbar_entry.h"

#include "platform/window_placement/x11_connection.h"

#include <QWidget>

#include <xcb/xcb.h>

#include <algorithm>
#include <cstdlib>
#include <memory>

namespace playback {
namespace {

template <typename Reply> using XcbReply = std::unique_ptr<Reply, decltype(&std::free)>;

XcbReply<xcb_get_property_reply_t> property(xcb_connection_t* connection, xcb_window_t window,
                                            xcb_atom_t name, xcb_atom_t type)
{
    return {xcb_get_property_reply(connection, xcb_get_property(connection, 0, window, name, type, 0, 1024),
                                   nullptr),
            &std::free};
}

bool hasState(xcb_connection_t* connection, xcb_window_t window, xcb_atom_t states, xcb_atom_t state)
{
    const auto reply = property(connection, window, states, XCB_ATOM_ATOM);
    if (reply == nullptr || reply->format != 32)
        return false;
    const auto* first = static_cast<const xcb_atom_t*>(xcb_get_property_value(reply.get()));
    const auto* last = first + reply->value_len;
    return std::find(first, last, state) != last;
}

// The window manager sets WM_STATE on each window it manages and takes it off
// when the window is withdrawn.
bool managed(xcb_connection_t* connection, xcb_window_t window)
{
    const xcb_atom_t wmState = platform::x11Atom(connection, "WM_STATE");
    if (wmState == XCB_ATOM_NONE)
        return false;
    const auto reply = property(connection, window, wmState, wmState);
    return reply != nullptr && reply->value_len > 0;
}

// Asks the window manager to add the state to a window it manages or to take
// it off: a client message to the root window, which window managers listen to.
void askForState(xcb_connection_t* connection, xcb_window_t window, xcb_atom_t states, xcb_atom_t state,
                 bool on)
{
    const XcbReply<xcb_query_tree_reply_t> tree(
        xcb_query_tree_reply(connection, xcb_query_tree(connection, window), nullptr), &std::free);
    if (tree == nullptr)
        return;
    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = window;
    message.type = states;
    message.data.data32[0] = on ? 1 : 0; // _NET_WM_STATE_ADD, _NET_WM_STATE_REMOVE
    message.data.data32[1] = state;
    message.data.data32[3] = 1; // asked by the program itself
    xcb_send_event(connection, 0, tree->root,
                   XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char*>(&message));
    xcb_flush(connection);
}

} // namespace

Qt::WindowFlags playerWindowKind() { return Qt::Window; }

void keepOutOfTaskbar(QWidget* window)
{
    xcb_connection_t* connection = platform::liveX11Connection();
    if (connection == nullptr)
        return;
    const auto id = xcb_window_t(window->winId());
    const xcb_atom_t states = platform::x11Atom(connection, "_NET_WM_STATE");
    const xcb_atom_t skipTaskbar = platform::x11Atom(connection, "_NET_WM_STATE_SKIP_TASKBAR");
    if (states == XCB_ATOM_NONE || skipTaskbar == XCB_ATOM_NONE ||
        hasState(connection, id, states, skipTaskbar))
        return;
    if (managed(connection, id)) {
        askForState(connection, id, states, skipTaskbar, true);
        return;
    }
    xcb_change_property(connection, XCB_PROP_MODE_APPEND, id, states, XCB_ATOM_ATOM, 32, 1, &skipTaskbar);
    xcb_flush(connection);
}

void followMinimisedInTaskbar(QWidget* window)
{
    xcb_connection_t* connection = platform::liveX11Connection();
    if (connection == nullptr || window->internalWinId() == 0)
        return;
    if (!window->isMinimized()) {
        keepOutOfTaskbar(window);
        return;
    }
    const auto id = xcb_window_t(window->internalWinId());
    const xcb_atom_t states = platform::x11Atom(connection, "_NET_WM_STATE");
    const xcb_atom_t skipTaskbar = platform::x11Atom(connection, "_NET_WM_STATE_SKIP_TASKBAR");
    if (states != XCB_ATOM_NONE && skipTaskbar != XCB_ATOM_NONE && managed(connection, id) &&
        hasState(connection, id, states, skipTaskbar))
        askForState(connection, id, states, skipTaskbar, false);
}

} // namespace playback
