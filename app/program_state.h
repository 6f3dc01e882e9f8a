#pragma once

// The state the handlers of both windows share, without locks: everything
// runs on the GUI thread. No handler changes the page after start-up, so the
// section and the lines are views into it rather than copies.

#include "catalogue/text_array.h"

namespace app {

struct ProgramState
{
    catalogue::Text CatalogueText;  // the whole catalogue page, set once at start-up
    catalogue::TextArray LineArray; // the lines of the section that was split last
    int32_t LoopIndex = 0;          // variable of the counted loops
    std::string_view SectionText;   // the section that was cut out last
};

// The end-of-program clean-up: page text, then the lines, then the section.
// The views into the page are released unread right after it.
inline void releaseProgramState(ProgramState& state)
{
    state.CatalogueText = {};
    state.LineArray = {};
    state.SectionText = {};
}

} // namespace app
