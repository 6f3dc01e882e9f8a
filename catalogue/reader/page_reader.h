#pragma once

// The one reading of the catalogue page. The start-up gate, the title list,
// the play command, the page checker and the tests all cut the page here, so
// what the checker reports is what the program shows and plays. Every cut is
// made with the same searches and the same arithmetic as TextBetween; the
// results are views into the page together with where they stand in it.

#include "catalogue/reader/catalogue_page.h"
#include "catalogue/reader/text_between.h"

#include <cstddef>
#include <optional>
#include <vector>

namespace catalogue::page {

// Bytes of the page and the 0-based offset in the page of the first of them.
struct Span
{
    std::string_view bytes;
    size_t offset = 0;

    size_t end() const { return offset + bytes.size(); }
};

// One cut between a start and an end marker in a source span.
struct Cut
{
    Span section;                // between the markers, markers excluded
    int32_t opening = kNotFound; // page offset of the start marker, or kNotFound
    int32_t closing = kNotFound; // page offset of the end marker, or kNotFound
    size_t openingLength = 0;    // the markers' lengths, so their extent on the page is known
    size_t closingLength = 0;

    bool complete() const { return opening != kNotFound && closing != kNotFound; }
};

// TextBetween(source, startMarker, endMarker), with where it found what.
Cut cutBetween(Span source, std::string_view startMarker, std::string_view endMarker);

// The pieces between CR LF separators, empty ones included, each with its
// offset: the same pieces as splitLines gives.
std::vector<Span> linesOf(Span span);

Cut versionText(std::string_view page);
Cut categoriesBlock(std::string_view page);
Cut titlesBlock(std::string_view page);
Cut addressesBlock(std::string_view page);

// What selecting category number k lists: nullopt when the number is absent
// from the titles block, where the list keeps the rows it shows.
std::optional<Cut> titlesSection(const Cut& titlesBlock, std::string_view categoryNumber);

// What playing a title of the category with this text cuts its address from.
// A text that is absent or stands only once gives what TextBetween gives then.
Cut addressSection(const Cut& addressesBlock, std::string_view categoryText);

} // namespace catalogue::page
