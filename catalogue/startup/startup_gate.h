#pragma once

#include "catalogue/reader/program_state.h"

class QUrl;

namespace ui {
class MainWindow;
}

namespace catalogue {

// The first handler of every run, bound to the main window's created event:
// downloads the catalogue page, lets the program go on only with a matching
// version and as the only copy, and fills the category tree. Otherwise it
// closes the window for good, which ends the program.
void OnMainWindowCreated(ui::MainWindow& window, ProgramState& state, const QUrl& catalogueAddress,
                         const QUrl& updateNoticeAddress);

// Its last step, on the loading path: one root item of the category tree per
// line of the page's categories block, each carrying its line number.
void fillCategoryTree(ui::MainWindow& window, ProgramState& state);

} // namespace catalogue
