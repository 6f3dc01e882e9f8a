#pragma once

#include "catalogue/text.h"

namespace catalogue {

// The bytes between the first occurrence of startMarker and the next occurrence
// of endMarker after it, markers excluded. Neither search is checked: a missing
// start marker lets the section begin at length(startMarker) - 1, and a missing
// end marker gives "" (see mid). Callers that must not go on test first.
Text TextBetween(std::string_view source, std::string_view startMarker, std::string_view endMarker);

} // namespace catalogue
