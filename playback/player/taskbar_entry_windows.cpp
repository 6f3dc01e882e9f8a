// Windows gives a tool window no taskbar button and never hides it while
// another program is active; nor does it offer to minimise one.

#include "playback/player/taskbar_entry.h"

namespace playback {

Qt::WindowFlags playerWindowKind() { return Qt::Tool; }

void keepOutOfTaskbar(QWidget*) {}

void followMinimisedInTaskbar(QWidget*) {}

} // namespace playback
