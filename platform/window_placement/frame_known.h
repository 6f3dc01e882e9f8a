#pragma once

// When the window manager tells a window of the frame it has put around it.
// Under X11 the window manager writes the frame's extents onto the window
// (_NET_FRAME_EXTENTS); KWin 6 writes them only after the window's first
// expose, and Qt, which reads them whenever it is asked, sends no event when
// they change. CMake builds the file for the platform at hand.

#include <functional>

class QWidget;

namespace platform {

// Calls done once the window manager has next written the frame's extents
// onto the window, after Qt has taken them in; never where the platform
// writes none. Nothing is called once the window is gone.
void whenFrameIsKnown(QWidget* window, std::function<void()> done);

} // namespace platform
