#pragma once

class QWidget;

namespace platform {

// Places a window that is about to be shown so that it stands centred on the
// available area of its screen as a whole, frame and caption included.
void centreOnScreen(QWidget* window);

} // namespace platform
