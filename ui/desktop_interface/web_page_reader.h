#pragma once

#include "catalogue/reader/page_read_limits.h"

#include <optional>
#include <string>
#include <string_view>

namespace desktop {

// Reads the page at an address (UTF-8) over http or https within the limits:
// its body's bytes, or nothing where the read failed. Windows keep painting
// meanwhile, and user input waits until the read has returned.
class WebPageReader
{
public:
    virtual ~WebPageReader() = default;
    virtual std::optional<std::string> read(std::string_view address,
                                            const catalogue::PageReadLimits& limits) = 0;
};

} // namespace desktop
