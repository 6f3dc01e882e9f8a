/*
 * Works on 1-based positions: a 2-byte start marker at 4 and an end marker at 9 give 3 bytes from
 * position 6.
 */
#include "catalogue/text_between.h"

namespace catalogue {

Text TextBetween(std::string_view source, std::string_view startMarker, std::string_view endMarker)
{
    const int32_t startPosition = find(source, startMarker);
    const int32_t sectionStart = startPosition + length(startMarker);
    const int32_t endPosition = find(source, endMarker, sectionStart);
    return mid(source, sectionStart, endPosition - sectionStart);
}

} // namespace catalogue
