#pragma once

// IP addresses written in a host, read as the Linux program's toolkit reads
// them, so that an address line is judged the same on every desktop.

#include <string_view>

namespace playback {

// An IPv4 address as an address bar takes it: one to four numbers separated
// by dots, each decimal, octal (a leading 0) or hexadecimal (0x), the last
// filling the bytes that are left (127.1 is 127.0.0.1), at most 15 characters.
bool isIpv4Address(std::u32string_view text);

// An IPv6 address without brackets and without a zone: eight groups of up to
// four hexadecimal digits, "::" once for a run of zero groups, the last two
// groups perhaps an IPv4 address in four decimal numbers.
bool isIpv6Address(std::u32string_view text);

} // namespace playback
