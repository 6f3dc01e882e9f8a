#include "platform/core/network_page_reader.h"

#include "platform/core/http_read.h"

namespace platform {

std::optional<std::string> NetworkPageReader::read(std::string_view address,
                                                   const catalogue::PageReadLimits& limits)
{
    const QUrl url(QString::fromUtf8(address.data(), qsizetype(address.size())), QUrl::StrictMode);
    return readWebPage(url, httpReadLimits(limits)).body;
}

} // namespace platform
