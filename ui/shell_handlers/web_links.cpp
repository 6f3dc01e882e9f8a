// The two controls that open a fixed page in the user's default browser.

#include "ui/shell_handlers/web_links.h"

namespace ui {

void OnContactButtonClick(desktop::DefaultBrowser& browser, const WebLinks& links)
{
    browser.open(links.contact);
}

void OnToolbarButtonClick(desktop::DefaultBrowser& browser, const WebLinks& links, int index)
{
    if (index == 0)
        browser.open(links.download);
}

} // namespace ui
