#pragma once

#include <string_view>

// Whether the player would load a catalogue's address line (GBK): the one rule
// by which catalogue-check reports an address and catalogue-make refuses one.
bool playerLoadsAddress(std::string_view line);
