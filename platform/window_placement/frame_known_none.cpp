// A platform that knows a window's frame as soon as the window exists, or
// that places no window itself (Wayland's compositors): nothing to wait for.

#include "platform/window_placement/frame_known.h"

namespace platform {

void whenFrameIsKnown(QWidget*, std::function<void()>) {}

} // namespace platform
