// Closing the main window offers to hide it to the tray instead; a click on
// the tray icon brings it back.

#include "platform/widgets/message_box.h"
#include "platform/widgets/minimise_after_box.h"
#include "platform/widgets/window_tray_icon.h"
#include "ui/main_window/main_window.h"
#include "ui/main_window/pictures.h"

namespace ui {

bool MainWindow::OnMainWindowQueryClose()
{
    const auto answer = platform::showMessage(this, QStringLiteral("是否隐藏到托盘图标？"),
                                              platform::Buttons::YesNo, QStringLiteral("选择"));
    if (answer != platform::Answer::Yes)
        return true;
    if (platform::WindowTrayIcon::notificationAreaExists()) {
        setVisible(false);
        trayIcon_->set(programIconBytes(), QStringLiteral("Tovelin"));
    } else {
        // Without a notification area a hidden window could never be shown
        // again, so it goes to the taskbar instead.
        platform::minimiseAfterItsBox(this);
    }
    return false;
}

void MainWindow::OnTrayIconEvent(int kind)
{
    if (kind == platform::WindowTrayIcon::LeftClick)
        setVisible(true);
}

} // namespace ui
