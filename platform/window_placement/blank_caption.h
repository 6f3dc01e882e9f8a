#pragma once

#include <QString>

namespace platform {

// The titles of windows whose captions and taskbar buttons show no text. Not
// empty ones: under X11 Qt writes the application's name into an empty title,
// and a window manager shows an empty name as a placeholder of its own. One
// space shows as a blank caption and leaves the window's class alone.
//
// KWin reads a title without the blanks at its ends and numbers windows whose
// titles are then alike (the second shows " <2>"), so each window that may be
// open beside another has a blank of its own. The player's adds the combining
// grapheme joiner, a character that is not a blank, that no window manager
// drops as unprintable and that text shaping draws as nothing.
inline QString blankCaption() { return QStringLiteral(" "); }
inline QString playerBlankCaption() { return QStringLiteral(" \u034f"); }

} // namespace platform
