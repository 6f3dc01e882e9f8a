#pragma once

// The characters of GB18030's codes, as tools/make_gb18030_table writes them
// into gb18030_table.cpp.

#include <cstdint>

namespace catalogue::gb18030 {

// Every pair of a lead byte 0x81..0xFE and a trail byte 0x40..0xFE other than
// 0x7F is one BMP character: kTwoByteCharacters[(lead - 0x81) * 190 + trail
// index], the trail index counting the trail bytes from 0 without 0x7F.
extern const char16_t kTwoByteCharacters[126 * 190];

// A four-byte code b1 b2 b3 b4 (b1, b3 in 0x81..0xFE, b2, b4 in 0x30..0x39)
// counts from 81 30 81 30 as ((b1 - 0x81) * 10 + b2 - 0x30) * 1260 + (b3 -
// 0x81) * 10 + b4 - 0x30. The first kBmpFourByteCount of them are the BMP's
// characters that have no pair, in runs of consecutive code points; from
// 90 30 81 30 on, the codes are the planes above the BMP in order, up to
// U+10FFFF. No other four-byte code stands for a character.
inline constexpr int32_t kBmpFourByteCount = 39420;
inline constexpr int32_t kFirstSupplementaryIndex = (0x90 - 0x81) * 12600;

struct FourByteRun
{
    int32_t firstIndex;
    char16_t firstCodePoint;
};
extern const FourByteRun kFourByteRuns[];
extern const int32_t kFourByteRunCount;

} // namespace catalogue::gb18030
