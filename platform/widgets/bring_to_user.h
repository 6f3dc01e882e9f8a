#pragma once

class QWidget;

namespace platform {

// Brings an open window back to the user: shown again if it was minimised, in
// the state it had before (full screen stays full screen), raised above the
// other windows and made the active one.
void bringToUser(QWidget* window);

} // namespace platform
