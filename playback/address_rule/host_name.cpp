/*
 * Judges and decodes host text one code point at a time, keeping no state between calls.
 * isRegisteredName first folds the whole host through mapped and only then splits it at dots, so
 * an ideographic full stop separates labels just as '.' does. The two decoders judge no names:
 * percentDecodedHost takes UTF-8 sequences and leaves its result to be checked by the caller,
 * while percentDecoded gives up at the first escape beyond ASCII.
 */
#include "playback/address_rule/host_name.h"

namespace playback {
namespace {

// Lies above U+10FFFF, so it cannot be mistaken for a character.
constexpr char32_t kRefused = 0xFFFFFFFF;

bool isChineseCharacter(char32_t c) { return (c >= 0x3400 && c <= 0x4DBF) || (c >= 0x4E00 && c <= 0x9FFF); }

bool isFullWidthLetterOrDigit(char32_t c)
{
    return (c >= 0xFF10 && c <= 0xFF19) || (c >= 0xFF21 && c <= 0xFF3A) || (c >= 0xFF41 && c <= 0xFF5A);
}

// What a host's character becomes before its labels are judged: ASCII in
// lower case, full-width forms as the ASCII they stand for, the full stops
// as dots; kRefused for a character outside what is taken.
char32_t mapped(char32_t c)
{
    // The full-width forms keep ASCII's order, so one subtraction serves them all: U+FF21 becomes
    // 'A' here and 'a' below, U+FF0E becomes '.'.
    if (c >= 0xFF01 && c <= 0xFF5E)
        c -= 0xFEE0;
    if (c == 0x3002 || c == 0xFF61)
        return '.';
    if (c >= 'A' && c <= 'Z')
        return c + 32;
    if (c < 0x80 || isChineseCharacter(c))
        return c;
    return kRefused;
}

bool isLabelAscii(char32_t c)
{
    return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '_';
}

bool isLabel(std::u32string_view label)
{
    bool ascii = true;
    for (const char32_t c : label) {
        if (c >= 0x80)
            ascii = false;
        else if (!isLabelAscii(c))
            return false;
    }
    if (!ascii)
        return true;
    // front() and back() need a label that is not empty; isRegisteredName checks that before it
    // calls.
    return label.size() <= 63 && label.front() != '-' && label.back() != '-';
}

bool isUnreserved(char32_t c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' ||
           c == '.' || c == '_' || c == '~';
}

int hexValue(char32_t c)
{
    if (c >= '0' && c <= '9')
        return int(c - '0');
    if (c >= 'a' && c <= 'f')
        return int(c - 'a') + 10;
    if (c >= 'A' && c <= 'F')
        return int(c - 'A') + 10;
    return -1;
}

// The byte of a %XX at text[at], or -1.
int escapedByte(std::u32string_view text, size_t at)
{
    // Both digits must lie inside the text: "%4" at its end gives -1.
    if (at + 2 >= text.size() || text[at] != '%')
        return -1;
    const int high = hexValue(text[at + 1]);
    const int low = hexValue(text[at + 2]);
    return high < 0 || low < 0 ? -1 : high * 16 + low;
}

// The character that the UTF-8 bytes written as %XX from text[at] on stand
// for, and how many escapes they take; nothing where they stand for none.
std::optional<char32_t> escapedCharacter(std::u32string_view text, size_t at, size_t& escapes)
{
    const int lead = escapedByte(text, at);
    escapes = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : 2;
    // 0xC0 and 0xC1 could only begin overlong forms, and a lead above 0xF4 would pass U+10FFFF.
    // The -1 of a broken escape ends here too.
    if (lead < 0xC2 || lead > 0xF4)
        return std::nullopt;
    // The lead byte gives its low bits and each following byte six more: %E4%B8%AD goes from 0x4
    // over 0x138 to 0x4E2D.
    char32_t c = char32_t(lead & (escapes == 2 ? 0x1F : escapes == 3 ? 0x0F : 0x07));
    for (size_t k = 1; k < escapes; ++k) {
        const int next = escapedByte(text, at + 3 * k);
        if (next < 0 || (next & 0xC0) != 0x80)
            return std::nullopt;
        c = c << 6 | char32_t(next & 0x3F);
    }
    const char32_t least = escapes == 2 ? 0x80 : escapes == 3 ? 0x800 : 0x10000;
    // Refuses overlong forms, such as %E0%80%80 for 0, and surrogates, which UTF-8 may not carry.
    if (c < least || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF))
        return std::nullopt;
    return c;
}

} // namespace

bool isRegisteredName(std::u32string_view host)
{
    std::u32string name;
    for (const char32_t c : host) {
        const char32_t mappedCharacter = mapped(c);
        if (mappedCharacter == kRefused)
            return false;
        name.push_back(mappedCharacter);
    }
    // Drops one closing dot only. A lone "." stays, and like "a.." or an empty host it fails below
    // on an empty label.
    if (name.size() > 1 && name.back() == '.')
        name.pop_back();
    size_t from = 0;
    for (;;) {
        const size_t dot = name.find('.', from);
        // Without a further dot the count is huge, and substr cuts it to the rest of the name.
        const std::u32string_view label = std::u32string_view(name).substr(from, dot - from);
        if (label.empty() || !isLabel(label))
            return false;
        if (dot == std::u32string::npos)
            return true;
        from = dot + 1;
    }
}

bool isNameLetterOrDigit(char32_t c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
           isChineseCharacter(c) || isFullWidthLetterOrDigit(c);
}

std::optional<std::u32string> percentDecodedHost(std::u32string_view host)
{
    std::u32string decoded;
    for (size_t at = 0; at < host.size();) {
        if (host[at] != '%') {
            decoded.push_back(host[at++]);
            continue;
        }
        const int byte = escapedByte(host, at);
        if (byte < 0)
            return std::nullopt;
        if (byte < 0x80) {
            const auto c = char32_t(byte);
            // Other marks stay written as %XX, which no host may hold.
            if (!isUnreserved(c))
                return std::nullopt;
            decoded.push_back(c);
            at += 3;
            continue;
        }
        size_t escapes = 0;
        const std::optional<char32_t> c = escapedCharacter(host, at, escapes);
        if (!c)
            return std::nullopt;
        decoded.push_back(*c);
        // Each escape takes three characters, so a three-byte character moves on by nine.
        at += 3 * escapes;
    }
    return decoded;
}

std::optional<std::u32string> percentDecoded(std::u32string_view text)
{
    std::u32string decoded;
    for (size_t at = 0; at < text.size();) {
        if (text[at] != '%') {
            decoded.push_back(text[at++]);
            continue;
        }
        const int byte = escapedByte(text, at);
        if (byte < 0 || byte >= 0x80)
            return std::nullopt;
        // What was decoded is not scanned again: %2541 gives the text %41, not 'A'.
        decoded.push_back(char32_t(byte));
        at += 3;
    }
    return decoded;
}

} // namespace playback
