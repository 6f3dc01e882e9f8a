/*
 * Splits a text at CR LF into an array that owns a copy of each piece, and guards access to the
 * elements by number. splitLines collects what forEachLine reports, which in turn steps from break
 * to break through nextLineBreak.
 */
#include "catalogue/text_array.h"

#include "catalogue/byte_search.h"

namespace catalogue {
namespace {

const char* describe(ElementAccessError::Kind kind)
{
    return kind == ElementAccessError::Kind::IndexBelowOne ? "index below one" : "index too large";
}

} // namespace

ElementAccessError::ElementAccessError(Kind kind, int32_t index, int32_t count)
    : std::runtime_error(std::string(describe(kind)) + ": element " + std::to_string(index) + " of " +
                         std::to_string(count)),
      kind_(kind), index_(index), count_(count)
{
}

const Text& TextArray::at(int32_t index) const
{
    if (index < 1)
        throw ElementAccessError(ElementAccessError::Kind::IndexBelowOne, index, count());
    if (index > count())
        throw ElementAccessError(ElementAccessError::Kind::IndexTooLarge, index, count());
    return elements_[static_cast<size_t>(index - 1)];
}

size_t nextLineBreak(std::string_view text, size_t from)
{
    static constexpr std::string_view separator = "\r\n";
    // After a trailing separator from equals the size: "a\r\n" asks again from 3, gets npos, and
    // forEachLine reports a last empty piece.
    if (from >= text.size())
        return std::string_view::npos;
    const size_t hit = findBytes(text.substr(from), separator);
    // The hit counts from the start of the substring, so from is added back; npos must stay as it
    // is.
    return hit == std::string_view::npos ? hit : from + hit;
}

TextArray splitLines(std::string_view text)
{
    std::vector<Text> pieces;
    forEachLine(text, [&](size_t offset, size_t size) { pieces.emplace_back(text.substr(offset, size)); });
    return TextArray(std::move(pieces));
}

} // namespace catalogue
