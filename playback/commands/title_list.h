#pragma once

#include "catalogue/reader/program_state.h"
#include "ui/desktop_interface/main_window_interface.h"

namespace playback {

// Bound to the category tree's selection: fills the title list with the
// titles of the selected category, each row carrying its line number.
void OnCategorySelected(desktop::MainWindowInterface& window, catalogue::ProgramState& state);

} // namespace playback
