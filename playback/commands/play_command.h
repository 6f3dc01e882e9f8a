#pragma once

#include "catalogue/reader/program_state.h"

#include <QString>

namespace ui {
class MainWindow;
}

namespace playback {

class PlayerHost;

// What a play says where it would end the program: run as the system
// administrator with the web engine's sandbox on.
extern const QString kNoPlayAsAdministrator;

// Bound to a right-button press on the title list: offers the menu 播放 over
// the selected title.
void OnTitleListRightButtonDown(ui::MainWindow& window);

// Bound to the command 在线播放: plays the selected title's address in the
// player window.
void OnPlayOnline(ui::MainWindow& window, catalogue::ProgramState& state, PlayerHost& player);

} // namespace playback
