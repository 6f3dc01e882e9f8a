#pragma once

// Lays out the page of a source whose texts have passed their own rules, and
// finds every place where the program's first-occurrence searches would still
// read it otherwise.

#include "catalogue/authoring/page_maker.h"

namespace catalogue::make {

struct LaidOutPage
{
    std::string page; // GBK
    std::vector<Refusal> refusals;
};

// gbk and utf8 are the same source, encoded for the page and as written; the
// template's texts are encoded already.
LaidOutPage layOutPage(const source::Source& gbk, const source::Source& utf8,
                       const source::PageTemplate& gbkTemplate);

} // namespace catalogue::make
