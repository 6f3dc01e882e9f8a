#pragma once

#include <QUrl>

#include <string_view>

namespace platform {

// Whether an address from outside may be fetched or shown: http and https
// only. A javascript: address would run in the page that is open, and a file:
// address would reach local files on behalf of a page fetched over plain HTTP.
bool isWebAddress(const QUrl& address);

// The address a catalogue line (GBK) stands for, taken as it is written.
QUrl addressOfLine(std::string_view line);

} // namespace platform
