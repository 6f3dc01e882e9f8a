#pragma once

#include "app/fixed_addresses.h"
#include "app/program_state.h"

class QApplication;

namespace ui {
class MainWindow;
}

namespace app {

// What must be set before the application object exists: the player's web
// engine, loaded only when first needed, relies on it.
void prepareApplication();

// Loads and shows the main window as the program starts: the program ends
// when the window is destroyed, not when its last visible window closes.
ui::MainWindow* startMainWindow(QApplication& application, ProgramState& state,
                                FixedAddresses addresses = builtInAddresses());

} // namespace app
