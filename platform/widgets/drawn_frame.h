#pragma once

// A frame that a window of fixed size draws itself where Qt would otherwise
// draw it: on Wayland, wherever the compositor leaves the frames to the
// program (weston, GNOME's mutter), not where the compositor frames windows
// itself (KWin), honouring their fixed sizes. Qt's own frames offer maximise on
// every window, whatever its flags and size limits say; the compositor then
// asks for the whole screen, Qt keeps the window at its fixed size, and a
// compositor that holds the window to what it asked for (weston) ends the
// program. A frame of our own offers only the buttons the window has.

class QWidget;

namespace platform {

enum class CaptionButtons { MinimiseAndClose, CloseOnly };

// On Wayland, gives a top-level widget that is not yet shown a frame of its
// own: a border and a caption with the window's icon, its title and the
// buttons asked for; a drag on the caption moves the window. The window's
// contents margins then hold the frame: its contents belong inside
// contentsRect(), and a fixed size set after this call is to include the
// margins. Elsewhere the window is left as it is, its margins zero.
void drawOwnFrame(QWidget& window, CaptionButtons buttons);

} // namespace platform
