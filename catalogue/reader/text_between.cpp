/*
 * Computes the section between two markers from 1-based positions; BetweenAt returns it as a view,
 * and TextBetween copies that.
 */
#include "catalogue/reader/text_between.h"

namespace catalogue {

Between BetweenAt(std::string_view source, int32_t startPosition, std::string_view startMarker,
                  std::string_view endMarker)
{
    // A 3-byte marker at position 5 puts sectionStart at 8; an end marker at 12 then leaves 12 - 8
    // = 4 bytes.
    const int32_t sectionStart = startPosition + length(startMarker);
    const int32_t endPosition = find(source, endMarker, sectionStart);
    return {startPosition, sectionStart, endPosition,
            midView(source, sectionStart, endPosition - sectionStart)};
}

Text TextBetween(std::string_view source, std::string_view startMarker, std::string_view endMarker)
{
    return Text(BetweenAt(source, find(source, startMarker), startMarker, endMarker).section);
}

} // namespace catalogue
