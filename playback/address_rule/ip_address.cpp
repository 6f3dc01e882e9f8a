#include "playback/address_rule/ip_address.h"

#include <cstdint>
#include <limits>
#include <optional>
#include <string>

namespace playback {
namespace {

bool isAsciiSpace(char32_t c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

int digitValue(char32_t c)
{
    if (c >= '0' && c <= '9')
        return int(c - '0');
    if (c >= 'a' && c <= 'z')
        return int(c - 'a') + 10;
    if (c >= 'A' && c <= 'Z')
        return int(c - 'A') + 10;
    return 99;
}

// A number read as the C library's strtoull reads it: blanks before it, a
// plus sign, and with base 0 the base from its prefix. Gives the value and
// where the number ended, or nothing where no digit was read, the number is
// negative or it does not fit 64 bits.
struct Number
{
    uint64_t value;
    size_t end;
};

std::optional<Number> readNumber(std::u32string_view text, size_t at, int base)
{
    while (at < text.size() && isAsciiSpace(text[at]))
        ++at;
    if (at < text.size() && text[at] == '-')
        return std::nullopt;
    if (at < text.size() && text[at] == '+')
        ++at;
    if ((base == 0 || base == 16) && at + 1 < text.size() && text[at] == '0' &&
        (text[at + 1] == 'x' || text[at + 1] == 'X')) {
        at += 2;
        base = 16;
    }
    if (base == 0)
        base = at < text.size() && text[at] == '0' ? 8 : 10;
    uint64_t value = 0;
    bool any = false;
    for (; at < text.size(); ++at) {
        const int digit = digitValue(text[at]);
        if (digit >= base)
            break;
        if (value > (std::numeric_limits<uint64_t>::max() - uint64_t(digit)) / uint64_t(base))
            return std::nullopt;
        value = value * uint64_t(base) + uint64_t(digit);
        any = true;
    }
    if (!any)
        return std::nullopt;
    return Number{value, at};
}

// Dotted numbers from at to the end of text; within an IPv6 address a number
// may not begin with a 0 that is not all of it.
bool isDottedIpv4(std::u32string_view text, size_t at, bool acceptLeadingZero)
{
    for (int dots = 0; dots < 4; ++dots) {
        if (!acceptLeadingZero && at < text.size() && text[at] == '0' && at + 1 < text.size() &&
            text[at + 1] != '.')
            return false;
        const std::optional<Number> number = readNumber(text, at, 0);
        if (!number || number->value > 0xFFFFFFFFu)
            return false;
        const bool last = dots == 3 || number->end == text.size() || text[number->end] != '.';
        const uint64_t room = last ? (dots == 0   ? 0xFFFFFFFFu
                                      : dots == 1 ? 0xFFFFFFu
                                      : dots == 2 ? 0xFFFFu
                                                  : 0xFFu)
                                   : 0xFFu;
        if (number->value > room)
            return false;
        if (last)
            return number->end == text.size();
        at = number->end + 1;
    }
    return false;
}

} // namespace

bool isIpv4Address(std::u32string_view text)
{
    if (text.empty() || text.size() > 15)
        return false;
    for (const char32_t c : text)
        if (c >= 0x80)
            return false;
    return isDottedIpv4(text, 0, true);
}

bool isIpv6Address(std::u32string_view text)
{
    if (text.empty())
        return false;
    int colons = 0;
    int dots = 0;
    for (const char32_t c : text) {
        if (c >= 0x80)
            return false;
        colons += c == ':';
        dots += c == '.';
    }
    if (dots != 0 && dots != 3)
        return false;
    if (colons == 2 && text.size() == 2)
        return true;
    // Eight colons only where "::" opens or closes the address.
    int zeroGroupsToFill = 0;
    if (text.starts_with(U"::") || text.ends_with(U"::"))
        zeroGroupsToFill = 9 - colons;
    else if (colons < 2 || colons > 7)
        return false;
    else
        zeroGroupsToFill = 8 - colons;
    if (dots != 0)
        --zeroGroupsToFill;

    size_t at = 0;
    int position = 0; // in bytes of the address
    while (position < 15) {
        if (at < text.size() && text[at] == ':') {
            // An empty group: "::" stands for the zero groups.
            if (zeroGroupsToFill < 1)
                return false;
            if (position == 0 || position == colons * 2) {
                if (at + 1 >= text.size() || text[at + 1] != ':')
                    return false;
                ++at;
            }
            position += 2 * zeroGroupsToFill;
            zeroGroupsToFill = 0;
            ++at;
            continue;
        }
        const std::optional<Number> number = readNumber(text, at, 16);
        if (!number || number->end > at + 4)
            return false;
        if (number->end < text.size() && text[number->end] == '.')
            return position == 12 && isDottedIpv4(text, at, false);
        position += 2;
        if (number->end == text.size())
            break;
        if (text[number->end] != ':')
            return false;
        at = number->end + 1;
    }
    return position == 16;
}

} // namespace playback
