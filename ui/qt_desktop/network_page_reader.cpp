#include "ui/qt_desktop/network_page_reader.h"

#include "platform/core/http_read.h"

namespace qt_desktop {

std::optional<std::string> NetworkPageReader::read(std::string_view address,
                                                   const catalogue::PageReadLimits& limits)
{
    const QUrl url(QString::fromUtf8(address.data(), qsizetype(address.size())), QUrl::StrictMode);
    return platform::readWebPage(
               url, {limits.silence, limits.whole, qint64(limits.maxBodyBytes), limits.maxRedirects})
        .body;
}

} // namespace qt_desktop
