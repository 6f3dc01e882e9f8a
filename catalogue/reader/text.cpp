#include "catalogue/reader/text.h"

#include "catalogue/reader/byte_search.h"
#include "catalogue/reader/gbk_characters.h"

#include <algorithm>

namespace catalogue {
namespace {

// A byte below 0x40 can neither lead nor trail a double-byte character, so the
// position right after it always begins a character.
bool endsCharacterForSure(unsigned char byte) { return byte < 0x40; }

// Tells whether byte offsets, asked in increasing order, begin a GBK character.
// It walks forward only from the nearest point known to be a boundary, so a
// whole search costs one pass over the haystack however many candidates the
// byte search reports.
class CharacterBoundaries
{
public:
    explicit CharacterBoundaries(std::string_view text) : text_(text) {}

    bool beginsCharacter(size_t offset)
    {
        size_t boundary = offset;
        while (boundary > known_ && !endsCharacterForSure(byte(boundary - 1)))
            --boundary;
        while (boundary < offset)
            boundary += std::max<size_t>(characterWidth(text_, boundary), 1); // a stray byte stands alone
        known_ = boundary;
        return boundary == offset;
    }

private:
    unsigned char byte(size_t offset) const { return static_cast<unsigned char>(text_[offset]); }

    std::string_view text_;
    size_t known_ = 0;
};

} // namespace

int32_t find(std::string_view haystack, std::string_view needle, int32_t start)
{
    const int64_t size = static_cast<int64_t>(haystack.size());
    const int64_t first = std::max<int64_t>(start, 1);
    if (first > size + 1)
        return kNotFound;
    if (needle.empty())
        return static_cast<int32_t>(first);

    CharacterBoundaries boundaries(haystack);
    size_t offset = static_cast<size_t>(first - 1);
    while (offset + needle.size() <= haystack.size()) {
        const size_t hit = findBytes(haystack.substr(offset), needle);
        if (hit == std::string_view::npos)
            return kNotFound;
        const size_t at = offset + hit;
        if (boundaries.beginsCharacter(at))
            return static_cast<int32_t>(at + 1);
        offset = at + 1;
    }
    return kNotFound;
}

int32_t length(std::string_view text) { return static_cast<int32_t>(text.size()); }

std::string_view midView(std::string_view text, int32_t start, int32_t count)
{
    const int64_t from = std::max<int64_t>(start, 1);
    const int64_t to = std::min<int64_t>(int64_t{start} + count, static_cast<int64_t>(text.size()) + 1);
    if (from >= to)
        return {};
    return text.substr(static_cast<size_t>(from - 1), static_cast<size_t>(to - from));
}

Text decimalText(int32_t number) { return std::to_string(number); }

Text bytesToText(std::string_view bytes)
{
    return Text(bytes.substr(0, std::min(bytes.find('\0'), bytes.size())));
}

Text bytesToText(Text&& bytes)
{
    bytes.resize(std::min(bytes.find('\0'), bytes.size()));
    return std::move(bytes);
}

} // namespace catalogue
