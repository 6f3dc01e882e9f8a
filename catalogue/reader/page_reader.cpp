/*
 * Cuts the page into sections and lines while keeping track of where each piece stands in the
 * whole page. The block functions start from the page at offset 0, and the section functions cut
 * again inside a block's span, so offsets add up through the nesting. The cuts all go through
 * cutAt, which turns 1-based positions within a source into 0-based page offsets.
 */
#include "catalogue/reader/page_reader.h"

#include "catalogue/reader/text_array.h"

#include <algorithm>

namespace catalogue::page {
namespace {

int32_t pageOffset(const Span& source, int32_t position)
{
    // Position 5 in a source at offset 100 is page offset 104; kNotFound must skip the sum, or it
    // would pass for a real offset.
    return position == kNotFound ? kNotFound : int32_t(source.offset) + position - 1;
}

Cut cutAt(Span source, int32_t startPosition, std::string_view startMarker, std::string_view endMarker)
{
    const Between cut = BetweenAt(source.bytes, startPosition, startMarker, endMarker);
    // An empty section still stands somewhere: where mid would have begun.
    const int64_t firstByte = std::clamp<int64_t>(cut.sectionStart, 1, int64_t(source.bytes.size()) + 1) - 1;
    return {{cut.section, source.offset + size_t(firstByte)},
            pageOffset(source, cut.startPosition),
            pageOffset(source, cut.endPosition),
            startMarker.size(),
            endMarker.size()};
}

Span whole(std::string_view page) { return {page, 0}; }

} // namespace

Cut cutBetween(Span source, std::string_view startMarker, std::string_view endMarker)
{
    return cutAt(source, find(source.bytes, startMarker), startMarker, endMarker);
}

std::vector<Span> linesOf(Span span)
{
    std::vector<Span> lines;
    forEachCrLfPiece(span.bytes, [&](size_t offset, size_t size) {
        // The piece's offset counts from the span's start, so the span's own offset is added to
        // get the page offset.
        lines.push_back({span.bytes.substr(offset, size), span.offset + offset});
    });
    return lines;
}

Cut versionText(std::string_view page) { return cutBetween(whole(page), kVersionStart, kVersionEnd); }

Cut categoriesBlock(std::string_view page)
{
    // One marker serves both ends: the search for the end starts behind the first occurrence, so
    // the second one closes the block.
    return cutBetween(whole(page), kCategoriesMarker, kCategoriesMarker);
}

Cut titlesBlock(std::string_view page) { return cutBetween(whole(page), kTitlesStart, kTitlesEnd); }

Cut addressesBlock(std::string_view page) { return cutBetween(whole(page), kAddressesStart, kAddressesEnd); }

std::optional<Cut> titlesSection(const Cut& titlesBlock, std::string_view categoryNumber)
{
    // The number is looked for first; the section opens at that very occurrence.
    const int32_t opening = find(titlesBlock.section.bytes, categoryNumber);
    // Without this return, cutAt would still cut a section, starting at a position computed from
    // kNotFound.
    if (opening == kNotFound)
        return std::nullopt;
    return cutAt(titlesBlock.section, opening, categoryNumber, categoryNumber);
}

Cut addressSection(const Cut& addressesBlock, std::string_view categoryText)
{
    return cutBetween(addressesBlock.section, categoryText, categoryText);
}

} // namespace catalogue::page
