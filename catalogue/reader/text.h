#pragma once

// The text operations that every reader of the catalogue page relies on.
// Texts are GBK byte strings without NUL bytes; positions count bytes from 1
// and a search that finds nothing yields kNotFound.

#include <cstdint>
#include <string>
#include <string_view>

namespace catalogue {

using Text = std::string;

inline constexpr int32_t kNotFound = -1;

// Position of the first occurrence of needle that begins at or after start and
// on a GBK character boundary, so that a match never starts on the trail byte
// of a double-byte character. A start below 1 searches from 1; an empty needle
// is found at the start position itself.
int32_t find(std::string_view haystack, std::string_view needle, int32_t start = 1);

int32_t length(std::string_view text);

// The bytes at positions start .. start + count - 1 that exist in text, as a
// view into text: a window that lies partly before position 1 or past the end
// keeps only its existing bytes, and a count of 0 or less gives "".
std::string_view midView(std::string_view text, int32_t start, int32_t count);

Text decimalText(int32_t number);

// The bytes up to, not including, the first NUL byte.
Text bytesToText(std::string_view bytes);
// The same, cut in place.
Text bytesToText(Text&& bytes);

} // namespace catalogue
