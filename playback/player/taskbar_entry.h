#pragma once

// The player has no taskbar entry, yet it must stay on screen while the user
// works in another program: a tool window would do the first, but some desktops
// hide a tool window whenever its program is not the active one. How to get
// both differs by platform; CMake builds the file for the platform at hand.

#include <Qt>

class QWidget;

namespace playback {

// The kind of window the player is.
Qt::WindowFlags playerWindowKind();

// Keeps the window out of the taskbar; called for each new native window,
// before it is shown.
void keepOutOfTaskbar(QWidget* window);

// Where the desktop lets the user minimise the window all the same, it takes
// a taskbar entry while it is minimised, from which the user brings it back
// as any minimised window, and leaves the taskbar once it is shown again;
// called whenever the window's state changes.
void followMinimisedInTaskbar(QWidget* window);

} // namespace playback
