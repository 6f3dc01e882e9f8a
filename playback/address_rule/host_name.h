#pragma once

// Host names as the Linux program's toolkit takes them: ASCII names, and the
// international names that a Chinese catalogue writes, in Chinese characters
// or full-width letters. A name in another script is refused, although the
// toolkit would take many of them: telling which takes the whole of IDNA's
// tables, and a catalogue whose titles are Chinese names its hosts in ASCII.

#include <optional>
#include <string>
#include <string_view>

namespace playback {

// A registered name: labels separated by dots (also the full-width and
// ideographic full stops), perhaps one dot at the end, each label of
// letters, digits, '-' and '_'; an ASCII label is at most 63 long and neither
// begins nor ends with '-'.
bool isRegisteredName(std::u32string_view host);

// Whether a character counts as a letter or a digit where a line without a
// scheme is judged to begin with a host name.
bool isNameLetterOrDigit(char32_t c);

// A host with its %XX decoded, or nothing where one cannot be: a %XX that
// stands for a mark other than - . _ ~, bytes that are not UTF-8, a stray %.
std::optional<std::u32string> percentDecodedHost(std::u32string_view host);

// Every %XX decoded, for the part of an address where ASCII alone may stand;
// nothing where a % stands for no ASCII character.
std::optional<std::u32string> percentDecoded(std::u32string_view text);

} // namespace playback
