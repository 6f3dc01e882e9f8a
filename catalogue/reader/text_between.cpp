#include "catalogue/reader/text_between.h"

namespace catalogue {

Between BetweenAt(std::string_view source, int32_t startPosition, std::string_view startMarker,
                  std::string_view endMarker)
{
    const int32_t sectionStart = startPosition + length(startMarker);
    const int32_t endPosition = find(source, endMarker, sectionStart);
    return {startPosition, sectionStart, endPosition,
            midView(source, sectionStart, endPosition - sectionStart)};
}

std::string_view ViewBetween(std::string_view source, std::string_view startMarker,
                             std::string_view endMarker)
{
    return BetweenAt(source, find(source, startMarker), startMarker, endMarker).section;
}

Text TextBetween(std::string_view source, std::string_view startMarker, std::string_view endMarker)
{
    return Text(ViewBetween(source, startMarker, endMarker));
}

} // namespace catalogue
