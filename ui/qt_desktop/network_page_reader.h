#pragma once

#include "ui/desktop_interface/web_page_reader.h"

namespace qt_desktop {

// The handlers' page read, over Qt's network access (platform::readWebPage).
class NetworkPageReader : public desktop::WebPageReader
{
public:
    std::optional<std::string> read(std::string_view address,
                                    const catalogue::PageReadLimits& limits) override;
};

} // namespace qt_desktop
