#pragma once

// The boundary of every event handler: a guarded element access that fails
// stops the handler there, the user is told which kind of access failed, and
// the program carries on with its next event.

#include <QString>

#include <functional>

class QWidget;

namespace catalogue {
class ElementAccessError;
}

namespace app {

QString describeRunTimeError(const catalogue::ElementAccessError& error);

void runHandler(QWidget* owner, const std::function<void()>& handler);

} // namespace app
