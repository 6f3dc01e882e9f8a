#pragma once

// How GBK bytes form characters: a byte below 0x80 stands alone, a lead byte
// 0x81..0xFE pairs with the trail byte 0x40..0xFE (not 0x7F) that follows it.

#include <cstddef>
#include <string_view>

namespace catalogue {

inline bool isLeadByte(unsigned char byte) { return byte >= 0x81 && byte <= 0xFE; }
inline bool isTrailByte(unsigned char byte) { return byte >= 0x40 && byte <= 0xFE && byte != 0x7F; }

// Bytes in the character at offset: 1 or 2, or 0 where the bytes form none
// (a stray 0x80 or 0xFF, a lead byte without its trail byte).
inline size_t characterWidth(std::string_view text, size_t offset)
{
    const auto byte = static_cast<unsigned char>(text[offset]);
    if (byte < 0x80)
        return 1;
    if (isLeadByte(byte) && offset + 1 < text.size() &&
        isTrailByte(static_cast<unsigned char>(text[offset + 1])))
        return 2;
    return 0;
}

} // namespace catalogue
