#pragma once

class QWidget;

namespace platform {

// Minimises a window whose modal box has just closed. Where the desktop hands
// the keyboard back to the window as the box goes, the window is minimised
// only once the desktop has dealt with that; otherwise at once.
void minimiseAfterItsBox(QWidget* window);

} // namespace platform
