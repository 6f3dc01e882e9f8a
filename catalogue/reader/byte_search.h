#pragma once

// The byte search under every text search of the core. A category text is any
// line of a downloaded page, so the needle is as hostile as the haystack: the
// search must stay linear in the worst case, like glibc's memmem.

#include <cstddef>
#include <string_view>

namespace catalogue {

// Offset of the first occurrence of needle in haystack, or std::string_view::npos.
// An empty needle is found at offset 0. It is the C library's memmem where that
// exists, else findBytesTwoWay.
size_t findBytes(std::string_view haystack, std::string_view needle);

// The same answer by two-way string matching (Crochemore and Perrin): at most
// about two comparisons per haystack byte and no memory besides the needle's
// factorization, whatever the input.
size_t findBytesTwoWay(std::string_view haystack, std::string_view needle);

// Which search findBytes is: "memmem" or "two-way".
std::string_view findBytesMethod();

} // namespace catalogue
