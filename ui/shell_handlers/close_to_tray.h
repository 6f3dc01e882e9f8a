#pragma once

#include "ui/desktop_interface/main_window_interface.h"

namespace ui {

// Bound to the main window's close request: offers to hide the window to the
// tray. Returns false where the window stays (hidden, or minimised where no
// notification area exists), true where the close goes ahead.
bool OnMainWindowQueryClose(desktop::MainWindowInterface& window);

// Bound to the tray icon: a click of kind 1 shows the window again.
void OnTrayIconEvent(desktop::MainWindowInterface& window, int kind);

} // namespace ui
