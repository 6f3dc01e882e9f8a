#include "catalogue/reader/text_array.h"

#include <cstring>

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

std::string_view TextArray::at(int32_t index) const
{
    if (index < 1)
        throw ElementAccessError(ElementAccessError::Kind::IndexBelowOne, index, count());
    if (index > count())
        throw ElementAccessError(ElementAccessError::Kind::IndexTooLarge, index, count());
    return lines_->line(static_cast<size_t>(index - 1));
}

size_t nextLineBreak(std::string_view text, size_t from)
{
    // Every fill of the tree and the list rests on this scan: memchr for the
    // LF, then a look at the byte before it. The LF is looked for from the
    // byte after from, so its CR is never before from.
    for (size_t at = from + 1; at < text.size();) {
        const void* hit = memchr(text.data() + at, '\n', text.size() - at);
        if (hit == nullptr)
            return std::string_view::npos;
        const size_t lineFeed = size_t(static_cast<const char*>(hit) - text.data());
        if (text[lineFeed - 1] == '\r')
            return lineFeed - 1;
        at = lineFeed + 1;
    }
    return std::string_view::npos;
}

TextArray splitLines(std::string_view text) { return TextArray(std::make_shared<const LineIndex>(text)); }

} // namespace catalogue
