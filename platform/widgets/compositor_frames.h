#pragma once

namespace platform {

// Whether the Wayland compositor that the program runs on frames the windows
// itself, as KWin does: it offers the window-decoration protocol, and Qt then
// leaves each window's frame to it. Where it offers none (weston, GNOME's
// mutter), Qt draws the frames. Asked once, on a connection of its own to the
// same compositor; false where there is no Wayland compositor.
bool compositorFramesWindows();

} // namespace platform
