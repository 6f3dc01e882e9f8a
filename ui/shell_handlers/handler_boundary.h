#pragma once

// The boundary of every event handler: a guarded element access that fails
// stops the handler there, the user is told which kind of access failed, and
// the program carries on with its next event.

#include "ui/desktop_interface/message_boxes.h"

#include <functional>
#include <string>

namespace catalogue {
class ElementAccessError;
}

namespace ui {

std::string describeRunTimeError(const catalogue::ElementAccessError& error);

void runHandler(desktop::MessageBoxes& boxes, const std::function<void()>& handler);

} // namespace ui
