#pragma once

#include "ui/desktop_interface/default_browser.h"

class QUrl;

namespace platform {

// Hands the address to the user's default web browser; whether a page opens
// is the browser's business, so nothing is reported back.
void openInDefaultBrowser(const QUrl& address);

// The same for the handlers, which give the address as its text.
class DesktopDefaultBrowser : public desktop::DefaultBrowser
{
public:
    void open(std::string_view address) override;
};

} // namespace platform
