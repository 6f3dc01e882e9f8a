#pragma once

#include <QUrl>

#include <optional>
#include <string_view>

// The address the player would load for a catalogue's address line (GBK), or
// nothing where it refuses the line: the one rule by which catalogue-check
// reports an address and catalogue-make refuses one.
std::optional<QUrl> addressThePlayerLoads(std::string_view line);

inline bool playerLoadsAddress(std::string_view line) { return addressThePlayerLoads(line).has_value(); }
