#pragma once

// How long a probe or floor may take, on both sides. The program ends itself
// at its own deadline and says what it waited for; process_bench stops it a
// little later, so that its own word comes first in the log a failure quotes.

#include <chrono>

namespace bench {

// Ten times and more what the slowest probe takes on a loaded machine.
inline constexpr std::chrono::seconds kProbeDeadline{30};
inline constexpr std::chrono::seconds kProbeLimit = kProbeDeadline + std::chrono::seconds(15);

} // namespace bench
