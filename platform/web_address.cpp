#include "platform/web_address.h"

#include "platform/gbk.h"

namespace platform {

bool isWebAddress(const QUrl& address)
{
    return address.isValid() && (address.scheme() == u"http" || address.scheme() == u"https");
}

QUrl addressOfLine(std::string_view line) { return QUrl(fromGbk(line)); }

} // namespace platform
