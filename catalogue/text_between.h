#pragma once

#include "catalogue/text.h"

namespace catalogue {

// The bytes between the first occurrence of startMarker and the next occurrence
// of endMarker after it, markers excluded. Neither search is checked: a missing
// start marker lets the section begin at length(startMarker) - 1, and a missing
// end marker gives "" (see mid). Callers that must not go on test first.
Text TextBetween(std::string_view source, std::string_view startMarker, std::string_view endMarker);

// The same section as a view into source, for a reader that keeps it no
// longer than the source.
std::string_view ViewBetween(std::string_view source, std::string_view startMarker,
                             std::string_view endMarker);

// The same again, for a caller that has already found the start marker at
// startPosition (as find reports it, -1 included) and need not search twice.
std::string_view ViewBetweenAt(std::string_view source, int32_t startPosition, std::string_view startMarker,
                               std::string_view endMarker);

} // namespace catalogue
