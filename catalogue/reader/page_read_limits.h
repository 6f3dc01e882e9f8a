#pragma once

// Bounds on reading a catalogue page over HTTP, for the program and the
// catalogue tools alike: a bad network or a bad server never holds them, and a
// slow drip trips the whole-read deadline even though bytes keep arriving.

#include <chrono>
#include <cstdint>

namespace catalogue {

struct PageReadLimits
{
    std::chrono::milliseconds silence{std::chrono::seconds(15)};
    std::chrono::milliseconds whole{std::chrono::seconds(60)};
    int64_t maxBodyBytes = int64_t(32) * 1024 * 1024;
    int maxRedirects = 5;
};

} // namespace catalogue
