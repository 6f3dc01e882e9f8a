// A platform without Wayland: the desktop frames the windows, never Qt.

#include "platform/widgets/compositor_frames.h"

namespace platform {

bool compositorFramesWindows() { return false; }

} // namespace platform
