#include "playback/address_rule/web_address.h"

#include "playback/address_rule/host_name.h"
#include "playback/address_rule/ip_address.h"

#include <cstdint>
#include <optional>
#include <string>

namespace playback {
namespace {

bool isAsciiLetter(char32_t c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool isAsciiDigit(char32_t c) { return c >= '0' && c <= '9'; }
bool isHexDigit(char32_t c) { return isAsciiDigit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'); }

// The scheme before the first colon (before any ? or #), in lower case, or
// nothing where the text before that colon is no scheme.
std::optional<std::u32string> schemeOf(std::u32string_view address, size_t& colon)
{
    colon = std::u32string_view::npos;
    for (size_t at = 0; at < address.size(); ++at) {
        if (address[at] == '#' || address[at] == '?')
            break;
        if (address[at] == ':') {
            colon = at;
            break;
        }
    }
    if (colon == std::u32string_view::npos)
        return std::nullopt;
    std::u32string scheme;
    for (size_t at = 0; at < colon; ++at) {
        const char32_t c = address[at];
        const bool allowed =
            isAsciiLetter(c) || (at > 0 && (isAsciiDigit(c) || c == '+' || c == '-' || c == '.'));
        if (!allowed)
            return std::nullopt;
        scheme.push_back(c >= 'A' && c <= 'Z' ? c + 32 : c);
    }
    return scheme;
}

// IPvFuture: "v", one hexadecimal digit, ".", then letters, digits and the
// few marks an address allows there, some perhaps written as %XX.
bool isFutureAddress(std::u32string_view bracketed)
{
    if (bracketed.size() <= 5 || bracketed[3] != '.' || !isHexDigit(bracketed[2]))
        return false;
    const std::optional<std::u32string> rest = percentDecoded(bracketed.substr(4, bracketed.size() - 5));
    if (!rest)
        return false;
    static constexpr std::u32string_view kMarks = U"!$&'()*+,;=:-._~";
    for (const char32_t c : *rest)
        if (!isAsciiLetter(c) && !isAsciiDigit(c) && kMarks.find(c) == std::u32string_view::npos)
            return false;
    return true;
}

bool isHost(std::u32string_view host, bool mayDecode)
{
    if (host.empty())
        return true;
    if (host.front() == '[') {
        if (host.back() != ']' || host.size() < 2)
            return false;
        if (host.size() > 1 && host[1] == 'v')
            return isFutureAddress(host);
        // A zone (fe80::1%25eth0) is refused: no published address needs one.
        return isIpv6Address(host.substr(1, host.size() - 2));
    }
    if (isIpv4Address(host))
        return true;
    if (mayDecode && host.find('%') != std::u32string_view::npos) {
        const std::optional<std::u32string> decoded = percentDecodedHost(host);
        return decoded && isHost(*decoded, false);
    }
    return isRegisteredName(host);
}

bool isPort(std::u32string_view digits)
{
    // Up to 65535; an overflowing number wraps as it does in the toolkit,
    // which reads the port into an unsigned long.
    uint64_t value = 0;
    for (const char32_t c : digits) {
        if (!isAsciiDigit(c))
            return false;
        value = value * 10 + uint64_t(c - '0');
    }
    return value <= 0xFFFF;
}

bool isAuthority(std::u32string_view authority)
{
    size_t from = 0;
    if (const size_t at = authority.find('@'); at != std::u32string_view::npos)
        from = at + 1;
    std::u32string_view hostAndPort = authority.substr(from);
    size_t colon = hostAndPort.rfind(':');
    if (colon != std::u32string_view::npos && !hostAndPort.empty() && hostAndPort.front() == '[') {
        const size_t closing = hostAndPort.find(']');
        if (closing == std::u32string_view::npos || closing > colon)
            colon = std::u32string_view::npos;
    }
    if (colon != std::u32string_view::npos) {
        if (!isPort(hostAndPort.substr(colon + 1)))
            return false;
        hostAndPort = hostAndPort.substr(0, colon);
    }
    return isHost(hostAndPort, true);
}

} // namespace

bool isPlayableWebAddress(std::u32string_view address)
{
    size_t colon = 0;
    const std::optional<std::u32string> scheme = schemeOf(address, colon);
    if (!scheme || (*scheme != U"http" && *scheme != U"https"))
        return false;
    // The part up to ? or #; an authority follows "//" and ends at the next /.
    size_t hierarchyEnd = address.size();
    for (size_t at = colon + 1; at < address.size(); ++at)
        if (address[at] == '?' || address[at] == '#') {
            hierarchyEnd = at;
            break;
        }
    const std::u32string_view hierarchy = address.substr(colon + 1, hierarchyEnd - colon - 1);
    if (hierarchy.size() < 2 || hierarchy[0] != '/' || hierarchy[1] != '/')
        return true;
    const std::u32string_view afterSlashes = hierarchy.substr(2);
    return isAuthority(afterSlashes.substr(0, afterSlashes.find('/')));
}

} // namespace playback
