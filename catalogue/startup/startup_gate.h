#pragma once

#include "catalogue/reader/program_state.h"
#include "ui/desktop_interface/default_browser.h"
#include "ui/desktop_interface/main_window_interface.h"
#include "ui/desktop_interface/web_page_reader.h"

#include <string>

namespace catalogue {

// The two pages the start-up gate reads or opens, as built in (UTF-8).
struct StartupAddresses
{
    std::string catalogue;
    std::string updateNotice;
};

// The bounds of the catalogue page's read at start-up.
inline constexpr PageReadLimits kCatalogueReadLimits{};

// The first handler of every run, bound to the main window's created event:
// downloads the catalogue page, lets the program go on only with a matching
// version and as the only copy, and fills the category tree. Otherwise it
// closes the window for good, which ends the program.
void OnMainWindowCreated(desktop::MainWindowInterface& window, ProgramState& state,
                         desktop::WebPageReader& reader, desktop::DefaultBrowser& browser,
                         const StartupAddresses& addresses);

// Its last step, on the loading path: one root item of the category tree per
// line of the page's categories block, each carrying its line number.
void fillCategoryTree(desktop::MainWindowInterface& window, ProgramState& state);

} // namespace catalogue
