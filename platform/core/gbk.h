#pragma once

// GBK texts become Unicode only where they are shown, and back only where a
// shown text must be compared with page bytes.

#include <QString>

#include <string>
#include <string_view>

namespace platform {

// Strict: a byte sequence that is not GBK shows as U+FFFD; only a character cut
// off by the end of the bytes shows as nothing, as in Qt's (ICU's) decoder.
QString fromGbk(std::string_view bytes);

std::string toGbk(const QString& text);

} // namespace platform
