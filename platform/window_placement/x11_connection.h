#pragma once

// The program's connection to the X server, for the few requests of the
// window manager's that Qt does not make. Built only where there is X11.

#include <xcb/xcb.h>

namespace platform {

// The connection Qt talks to the X server on; null where there is none, as
// on Wayland, and on Qt 6.4's offscreen platform, which hands out the X11
// interface with no connection behind it.
xcb_connection_t* liveX11Connection();

// The atom of that name, or XCB_ATOM_NONE where the server gives none.
xcb_atom_t x11Atom(xcb_connection_t* connection, const char* name);

} // namespace platform
