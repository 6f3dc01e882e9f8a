#pragma once

#include "ui/desktop_interface/default_browser.h"

#include <string>

namespace ui {

// The two pages the main window's links open, as built in.
struct WebLinks
{
    std::string contact;
    std::string download;
};

// Bound to the picture button: opens the contact page in the default browser.
void OnContactButtonClick(desktop::DefaultBrowser& browser, const WebLinks& links);

// Bound to the toolbar: its one button, index 0, opens the download page.
void OnToolbarButtonClick(desktop::DefaultBrowser& browser, const WebLinks& links, int index);

} // namespace ui
