#include "platform/core/web_address.h"

#include "platform/core/gbk.h"

#include <QHostAddress>

namespace platform {
namespace {

bool isPort(QStringView digits)
{
    bool isNumber = false;
    const int port = digits.toInt(&isNumber);
    return isNumber && digits.size() <= 5 && port <= 65535 && digits.front().isDigit();
}

bool isHostName(QStringView name)
{
    if (name.endsWith(u'.'))
        name.chop(1);
    const QList<QStringView> labels = name.split(u'.');
    if (labels.size() < 2)
        return false;
    for (const QStringView label : labels) {
        if (label.isEmpty() || label.startsWith(u'-') || label.endsWith(u'-'))
            return false;
        for (const QChar c : label)
            if (!c.isLetterOrNumber() && c != u'-')
                return false;
    }
    return true;
}

// Whether text is a host with an optional port: what an address bar takes
// as the start of an http address when no scheme is written.
bool isHostAndPort(QStringView text)
{
    QStringView host = text;
    const qsizetype colon = text.lastIndexOf(u':');
    if (colon >= 0 && !text.endsWith(u']')) {
        if (!isPort(text.sliced(colon + 1)))
            return false;
        host = text.first(colon);
    }
    if (host.startsWith(u'[') && host.endsWith(u']'))
        return QHostAddress(host.sliced(1, host.size() - 2).toString()).protocol() ==
               QAbstractSocket::IPv6Protocol;
    return host.compare(u"localhost", Qt::CaseInsensitive) == 0 || !QHostAddress(host.toString()).isNull() ||
           isHostName(host);
}

} // namespace

bool isWebAddress(const QUrl& address)
{
    return address.isValid() && (address.scheme() == u"http" || address.scheme() == u"https");
}

QUrl addressOfLine(std::string_view line)
{
    const QString text = fromGbk(line).trimmed();
    qsizetype hostEnd = text.size();
    for (const QChar end : {u'/', u'?', u'#'})
        if (const qsizetype at = text.indexOf(end); at >= 0)
            hostEnd = std::min(hostEnd, at);
    if (isHostAndPort(QStringView(text).first(hostEnd)))
        return QUrl(QStringLiteral("http://") + text);
    return QUrl(text);
}

std::optional<QUrl> playerAddressOfLine(std::string_view line)
{
    QUrl address = addressOfLine(line);
    if (!isWebAddress(address))
        return std::nullopt;
    return address;
}

} // namespace platform
