// Closing the main window offers to hide it to the tray instead; a click on
// the tray icon brings it back.

#include "ui/shell_handlers/close_to_tray.h"

namespace ui {

bool OnMainWindowQueryClose(desktop::MainWindowInterface& window)
{
    const auto answer = window.messageBoxes().show("是否隐藏到托盘图标？", desktop::Buttons::YesNo, "选择");
    if (answer != desktop::Answer::Yes)
        return true;
    if (window.notificationAreaExists()) {
        window.setShown(false);
        window.showTrayIcon("Tovelin");
    } else {
        // Without a notification area a hidden window could never be shown
        // again, so it goes to the taskbar instead.
        window.minimiseAfterBox();
    }
    return false;
}

void OnTrayIconEvent(desktop::MainWindowInterface& window, int kind)
{
    if (kind == 1)
        window.setShown(true);
}

} // namespace ui
