#pragma once

// The fixed text a maintainer wants around the catalogue's blocks, such as the
// HTML of the page: UTF-8 with one placeholder per block,
// {{version}}, {{categories}}, {{titles}} and {{addresses}}, each exactly once.

#include "catalogue/authoring/page_source.h"

namespace catalogue::source {

enum class Block { Version, Categories, Titles, Addresses };

struct TemplatePart
{
    enum class Kind { Text, LineBreak, Block };
    Kind kind;
    Field text;    // Text: one line's piece, no line break inside
    Block block{}; // Block: which one stands here
};

struct PageTemplate
{
    std::vector<TemplatePart> parts;
};

enum class TemplateFault {
    NotUtf8,
    PlaceholderMissing, // reported at the end of the template
    PlaceholderTwice,
};

struct TemplateError
{
    TemplateFault fault;
    Place at;
    Block block{};
};

struct ReadTemplate
{
    PageTemplate pageTemplate;
    std::vector<TemplateError> errors;
};

ReadTemplate readTemplate(std::string_view utf8);

// The four blocks alone, one after the other, each ending its line.
PageTemplate plainTemplate();

} // namespace catalogue::source
