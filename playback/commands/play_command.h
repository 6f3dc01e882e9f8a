#pragma once

#include "catalogue/reader/program_state.h"
#include "playback/commands/player_window.h"
#include "ui/desktop_interface/main_window_interface.h"

namespace playback {

// What a play says where it would end the program: run as the system
// administrator with the web engine's sandbox on.
extern const char kNoPlayAsAdministrator[];

// Bound to a right-button press on the title list: offers the menu 播放 over
// the selected title.
void OnTitleListRightButtonDown(desktop::MainWindowInterface& window);

// Bound to the command 在线播放: plays the selected title's address in the
// player window.
void OnPlayOnline(desktop::MainWindowInterface& window, catalogue::ProgramState& state,
                  PlayerWindows& players);

} // namespace playback
