// The player window's own handlers, run by the program on the window that
// the player module made.

#include "playback/commands/player_window_handlers.h"

namespace playback {

void OnPlayerWindowCreated(PlayerWindow& window)
{
    if (window.messageBoxes().show("是否全屏显示视频？", desktop::Buttons::YesNo) == desktop::Answer::Yes)
        window.showFullScreenOnItsMonitor();
    else
        window.showWindowedAndSizeable();
}

// The browser covers the client area rather than the window's outer size:
// the frame would hide the edges of the page, where a video page keeps its
// controls.
void OnPlayerWindowResized(PlayerWindow& window) { window.sizeBrowserToClientArea(); }

} // namespace playback
