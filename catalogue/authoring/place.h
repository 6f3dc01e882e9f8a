#pragma once

// Where the checker and the maker say a thing stands, in whichever text they
// read: one kind of place, so a finding on a page and a fault in a source are
// shown the same way.

#include <cstdint>

namespace catalogue {

// The texts a place can stand in: the catalogue page (GBK), and the source and
// the template that the maker writes a page from (UTF-8).
enum class Document { Page, Source, Template };

// Line and column from 1, the column in characters; line 0 when the thing has
// no place in its text.
struct Place
{
    int32_t line = 0;
    int32_t column = 0;
    Document document = Document::Page;
};

} // namespace catalogue
