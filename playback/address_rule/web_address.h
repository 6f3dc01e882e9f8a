#pragma once

// Whether a written address is one the player may load: http or https, and
// well formed as the Linux program's toolkit reads an address (Qt's QUrl, in
// its tolerant mode: what it can mend, it mends; a bad host or port it
// refuses). The program hands the address on as written, and the window
// system's browser reads it the same way.

#include <string_view>

namespace playback {

bool isPlayableWebAddress(std::u32string_view address);

} // namespace playback
