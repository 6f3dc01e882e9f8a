#include "platform/widgets/bring_to_user.h"

#include <QWidget>

namespace platform {

void bringToUser(QWidget* window)
{
    // Dropping only the minimised bit keeps what the window was before:
    // showNormal() would end a full screen as well.
    window->setWindowState(window->windowState() & ~Qt::WindowMinimized);
    window->show();
    window->raise();
    window->activateWindow();
}

} // namespace platform
