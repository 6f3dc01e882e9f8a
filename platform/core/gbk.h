#pragma once

// GBK texts become Unicode only where they are shown, and back only where a
// shown text must be compared with page bytes.

#include <QString>

#include <string>
#include <string_view>

namespace platform {

// Strict: a byte sequence that is not GBK shows as U+FFFD, never silently dropped.
QString fromGbk(std::string_view bytes);

std::string toGbk(const QString& text);

} // namespace platform
