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

TextArray splitLines(std::string_view text)
{
    static constexpr std::string_view separator = "\r\n";
    std::vector<Text> pieces;
    if (text.empty())
        return TextArray(std::move(pieces));
    size_t from = 0;
    for (;;) {
        const size_t hit = findBytes(text.substr(from), separator);
        if (hit == std::string_view::npos)
            break;
        const size_t at = from + hit;
        pieces.emplace_back(text.substr(from, at - from));
        from = at + separator.size();
    }
    pieces.emplace_back(text.substr(from));
    return TextArray(std::move(pieces));
}

} // namespace catalogue
