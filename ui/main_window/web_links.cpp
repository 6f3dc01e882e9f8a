// The two controls that open a fixed page in the user's default browser.

#include "platform/widgets/default_browser.h"
#include "ui/main_window/main_window.h"

namespace ui {

void MainWindow::OnContactButtonClick() { platform::openInDefaultBrowser(contactAddress_); }

void MainWindow::OnToolbarButtonClick(int index)
{
    if (index == 0)
        platform::openInDefaultBrowser(downloadAddress_);
}

} // namespace ui
