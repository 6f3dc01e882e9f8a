#pragma once

#include "playback/commands/player_window.h"

namespace playback {

// Bound to the player window's created event: asks whether to show the video
// full screen and arranges the window accordingly.
void OnPlayerWindowCreated(PlayerWindow& window);

// Bound to the player window's size changes: the browser follows the window.
void OnPlayerWindowResized(PlayerWindow& window);

} // namespace playback
