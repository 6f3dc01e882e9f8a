#pragma once

// The state the handlers share, without locks: everything runs on the GUI
// thread. The program owns one for its whole run. No handler changes the page
// after start-up, so the section and the lines are views into it rather than
// copies.

#include "catalogue/reader/text_array.h"

namespace catalogue {

struct ProgramState
{
    Text CatalogueText;           // the whole catalogue page, set once at start-up
    TextArray LineArray;          // the lines of the section that was split last
    int32_t LoopIndex = 0;        // variable of the counted loops
    std::string_view SectionText; // the section that was cut out last
};

} // namespace catalogue
