#pragma once

// The page's GBK bytes as the characters a user is shown, read the one way
// every desktop of the program reads them: as GB18030, the superset of GBK
// that the Linux program's toolkit decodes with. Texts that leave the core for
// a window or a box are UTF-8.

#include <string>
#include <string_view>

namespace catalogue {

// Bytes that form no character show as U+FFFD, as they do in Qt's decoder: a
// stray 0x80 or 0xFF, a lead byte whose next byte cannot follow it (that byte
// is then read again on its own, but for 0xFF, which goes with the lead), an unassigned four-byte code. A
// character cut off by the end of the bytes shows as nothing, again as in Qt's decoder.
std::string utf8FromGbk(std::string_view bytes);

// The same as code points.
std::u32string codePointsFromGbk(std::string_view bytes);

// Whether every byte is part of a character that utf8FromGbk reads: then the
// bytes are the one GB18030 spelling of what it reads, and comparing that
// with a UTF-8 text is comparing the bytes with its GB18030 bytes.
bool readsWhole(std::string_view bytes);

// The code point as UTF-8.
void appendUtf8(std::string& text, char32_t codePoint);

} // namespace catalogue
