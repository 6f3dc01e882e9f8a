#pragma once

#include "ui/desktop_interface/default_browser.h"

namespace qt_desktop {

// The handlers' default browser: the desktop's, through Qt.
class DesktopDefaultBrowser : public desktop::DefaultBrowser
{
public:
    void open(std::string_view address) override;
};

} // namespace qt_desktop
