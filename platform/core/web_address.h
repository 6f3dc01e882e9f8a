#pragma once

#include <QUrl>

#include <optional>
#include <string_view>

namespace platform {

// Whether an address from outside may be fetched or shown: http and https
// only. A javascript: address would run in the page that is open, and a file:
// address would reach local files on behalf of a page fetched over plain HTTP.
bool isWebAddress(const QUrl& address);

// The address a catalogue line (GBK) stands for, read as a browser's address
// bar reads what is typed into it: blanks around it dropped, the scheme in any
// case, and a line without a scheme that starts with a host (a name with a
// dot, localhost or an IP address, with or without a port) taken as http.
// Anything else is taken as it is written, for isWebAddress to judge.
QUrl addressOfLine(std::string_view line);

// The address the player loads for a catalogue's address line, or nothing
// where it refuses the line: the one rule by which the play command loads,
// catalogue-check reports and catalogue-make refuses an address.
std::optional<QUrl> playerAddressOfLine(std::string_view line);

inline bool playerLoadsLine(std::string_view line) { return playerAddressOfLine(line).has_value(); }

} // namespace platform
