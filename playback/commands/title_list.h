#pragma once

#include "catalogue/reader/program_state.h"

namespace ui {
class MainWindow;
}

namespace playback {

// Bound to the category tree's selection: fills the title list with the
// titles of the selected category, each row carrying its line number.
void OnCategorySelected(ui::MainWindow& window, catalogue::ProgramState& state);

} // namespace playback
