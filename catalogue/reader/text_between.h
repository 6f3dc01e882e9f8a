#pragma once

#include "catalogue/reader/text.h"

namespace catalogue {

// Where a cut between two markers found them: 1-based positions in the
// source as find reports them (kNotFound included), and the section itself
// as a view into the source.
struct Between
{
    int32_t startPosition; // the start marker
    int32_t sectionStart;  // startPosition + length(startMarker), unchecked
    int32_t endPosition;   // the end marker, searched from sectionStart
    std::string_view section;
};

// The cut for a caller that has already found the start marker at
// startPosition (as find reports it, kNotFound included). Neither position
// is checked: a missing start marker lets the section begin at
// length(startMarker) - 1, and a missing end marker gives "" (see midView).
Between BetweenAt(std::string_view source, int32_t startPosition, std::string_view startMarker,
                  std::string_view endMarker);

// The bytes between the first occurrence of startMarker and the next occurrence
// of endMarker after it, markers excluded. Callers that must not go on with a
// missing marker test first.
Text TextBetween(std::string_view source, std::string_view startMarker, std::string_view endMarker);

} // namespace catalogue
