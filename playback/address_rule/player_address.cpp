#include "playback/address_rule/player_address.h"

#include "catalogue/reader/gb18030.h"
#include "playback/address_rule/host_name.h"
#include "playback/address_rule/ip_address.h"
#include "playback/address_rule/web_address.h"

#include <cstdint>

namespace playback {
namespace {

// The blanks the Linux program's toolkit trims from a text: ASCII's, the
// next line and no-break spaces, and Unicode's spaces and separators.
bool isBlank(char32_t c)
{
    return (c >= 0x09 && c <= 0x0D) || c == 0x20 || c == 0x85 || c == 0xA0 || c == 0x1680 ||
           (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 || c == 0x202F || c == 0x205F ||
           c == 0x3000;
}

std::u32string_view trimmed(std::u32string_view text)
{
    while (!text.empty() && isBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && isBlank(text.back()))
        text.remove_suffix(1);
    return text;
}

bool isAsciiDigit(char32_t c) { return c >= '0' && c <= '9'; }

// A port as an address bar reads one: digits, perhaps blanks after them, up
// to 65535, at most five characters.
bool isPort(std::u32string_view text)
{
    if (text.empty() || text.size() > 5 || !isAsciiDigit(text.front()))
        return false;
    uint32_t value = 0;
    size_t at = 0;
    for (; at < text.size() && isAsciiDigit(text[at]); ++at)
        value = value * 10 + uint32_t(text[at] - '0');
    for (; at < text.size(); ++at)
        if (!isBlank(text[at]) || text[at] > 0x20)
            return false;
    return value <= 65535;
}

bool isHostName(std::u32string_view name)
{
    if (!name.empty() && name.back() == '.')
        name.remove_suffix(1);
    size_t labels = 0;
    size_t from = 0;
    for (;;) {
        const size_t dot = name.find('.', from);
        const std::u32string_view label = name.substr(from, dot - from);
        if (label.empty() || label.front() == '-' || label.back() == '-')
            return false;
        for (const char32_t c : label)
            if (!isNameLetterOrDigit(c) && c != '-')
                return false;
        ++labels;
        if (dot == std::u32string_view::npos)
            return labels >= 2;
        from = dot + 1;
    }
}

bool isLocalhost(std::u32string_view host)
{
    static constexpr std::u32string_view kName = U"localhost";
    if (host.size() != kName.size())
        return false;
    for (size_t at = 0; at < host.size(); ++at)
        if ((host[at] >= 'A' && host[at] <= 'Z' ? host[at] + 32 : host[at]) != kName[at])
            return false;
    return true;
}

// Whether text is a host with an optional port: what an address bar takes
// as the start of an http address when no scheme is written.
bool isHostAndPort(std::u32string_view text)
{
    std::u32string_view host = text;
    const size_t colon = text.rfind(':');
    if (colon != std::u32string_view::npos && (text.empty() || text.back() != ']')) {
        if (!isPort(text.substr(colon + 1)))
            return false;
        host = text.substr(0, colon);
    }
    if (host.size() >= 2 && host.front() == '[' && host.back() == ']')
        return isIpv6Address(trimmed(host.substr(1, host.size() - 2)));
    return isLocalhost(host) || isIpv4Address(trimmed(host)) || isHostName(host);
}

} // namespace

std::optional<std::string> playerAddressOfLine(std::string_view line)
{
    const std::u32string decoded = catalogue::codePointsFromGbk(line);
    const std::u32string_view text = trimmed(decoded);
    const size_t hostEnd = text.find_first_of(U"/?#");
    std::u32string address;
    if (isHostAndPort(text.substr(0, hostEnd)))
        address = U"http://";
    address += text;
    if (!isPlayableWebAddress(address))
        return std::nullopt;
    std::string utf8;
    for (const char32_t c : address)
        catalogue::appendUtf8(utf8, c);
    return utf8;
}

} // namespace playback
