/*
 * Turns a template into a flat list of text pieces, blocks and line breaks that, in order, follow
 * its lines. The placeholder table drives both functions: readTemplate matches each line against
 * it and keeps a seen flag per entry, while plainTemplate emits its blocks in table order. Faults
 * are collected beside the parts and do not stop the reading.
 */
#include "catalogue/authoring/page_template.h"

#include <array>

namespace catalogue::source {
namespace {

struct Placeholder
{
    std::u32string_view name;
    Block block;
};

constexpr std::array<Placeholder, 4> kPlaceholders{{
    {U"{{version}}", Block::Version},
    {U"{{categories}}", Block::Categories},
    {U"{{titles}}", Block::Titles},
    {U"{{addresses}}", Block::Addresses},
}};

TemplatePart textPart(std::u32string_view characters, Place at)
{
    return {TemplatePart::Kind::Text, {encodeUtf8(characters), at}, {}};
}

} // namespace

ReadTemplate readTemplate(std::string_view utf8)
{
    ReadTemplate result;
    std::array<bool, kPlaceholders.size()> seen{};
    int32_t lines = 0;
    forEachLfOrCrLfLine(utf8, [&](int32_t number, const Decoded& decoded, bool isLast) {
        lines = number;
        // Decoding stops at the bad byte, so the fault lies one column past the decoded
        // characters; those are still read below.
        if (decoded.invalidAt != std::string_view::npos)
            result.errors.push_back({TemplateFault::NotUtf8,
                                     {number, int32_t(decoded.characters.size()) + 1, Document::Template}});
        const std::u32string_view line = decoded.characters;
        size_t pieceStart = 0;
        // A "{{" that opens no placeholder stays in the text and the search moves on by one
        // character, so "{{{version}}}" matches from its second brace.
        for (size_t at = line.find(U"{{"); at != std::u32string_view::npos; at = line.find(U"{{", at + 1)) {
            for (size_t k = 0; k < kPlaceholders.size(); ++k) {
                if (!line.substr(at).starts_with(kPlaceholders[k].name))
                    continue;
                const Place place{number, int32_t(at) + 1, Document::Template};
                // A repeat is reported but still becomes a part.
                if (seen[k])
                    result.errors.push_back({TemplateFault::PlaceholderTwice, place, kPlaceholders[k].block});
                seen[k] = true;
                result.pageTemplate.parts.push_back(
                    textPart(line.substr(pieceStart, at - pieceStart),
                             {number, int32_t(pieceStart) + 1, Document::Template}));
                result.pageTemplate.parts.push_back({TemplatePart::Kind::Block, {}, kPlaceholders[k].block});
                pieceStart = at + kPlaceholders[k].name.size();
                // The loop adds 1, so the search resumes right after the placeholder: in
                // "a{{titles}}b" pieceStart is 11, where "b" stands.
                at = pieceStart - 1;
                break;
            }
        }
        result.pageTemplate.parts.push_back(
            textPart(line.substr(pieceStart), {number, int32_t(pieceStart) + 1, Document::Template}));
        if (!isLast)
            result.pageTemplate.parts.push_back({TemplatePart::Kind::LineBreak, {}, {}});
    });
    // By now lines holds the number of the last line visited.
    for (size_t k = 0; k < kPlaceholders.size(); ++k)
        if (!seen[k])
            result.errors.push_back(
                {TemplateFault::PlaceholderMissing, {lines, 1, Document::Template}, kPlaceholders[k].block});
    return result;
}

PageTemplate plainTemplate()
{
    PageTemplate plain;
    for (const Placeholder& placeholder : kPlaceholders) {
        plain.parts.push_back({TemplatePart::Kind::Block, {}, placeholder.block});
        plain.parts.push_back({TemplatePart::Kind::LineBreak, {}, {}});
    }
    return plain;
}

} // namespace catalogue::source
