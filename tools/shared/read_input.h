#pragma once

#include <QString>

#include <optional>
#include <string>

// The bytes of what a catalogue tool is given to read: a file, - for standard
// input, or an http:// or https:// address read as the program reads its page.
std::optional<std::string> readInput(const QString& name);
