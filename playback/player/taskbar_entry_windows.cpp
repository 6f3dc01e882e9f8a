// Windows gives a tool window no taskbar button and never hides it while
// another program is active.

#include "playback/player/taskbar_entry.h"

namespace playback {

Qt::WindowFlags playerWindowKind() { return Qt::Tool; }

void keepOutOfTaskbar(QWidget*) {}

} // namespace playback
