#pragma once

// The player's rule for a catalogue's address line: the one rule by which
// the play command loads, catalogue-check reports and catalogue-make refuses
// an address, on every desktop. Only http and https are loaded: a javascript:
// address would run in the page that is open, and a file: address would
// reach local files on behalf of a page fetched over plain HTTP.

#include <optional>
#include <string>
#include <string_view>

namespace playback {

// The address (UTF-8) the player loads for a catalogue's address line (GBK),
// or nothing where it refuses the line. The line is read as a browser's
// address bar reads what is typed into it: blanks around it dropped, the
// scheme in any case, and a line without a scheme that starts with a host (a
// name with a dot, localhost or an IP address, with or without a port) taken
// as http. The address is handed on as written, for the desktop's browser.
std::optional<std::string> playerAddressOfLine(std::string_view line);

inline bool playerLoadsLine(std::string_view line) { return playerAddressOfLine(line).has_value(); }

} // namespace playback
