#pragma once

#include <QString>

namespace platform {

// The title of a window whose caption and taskbar button show no text. Not an
// empty one: under X11 Qt writes the application's name into an empty title,
// and a window manager shows an empty name as a placeholder of its own. One
// space shows as a blank caption and leaves the window's class alone.
inline QString blankCaption() { return QStringLiteral(" "); }

} // namespace platform
