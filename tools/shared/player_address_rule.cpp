/*
 * Turns an address line into a URL, yielding nullopt unless isWebAddress accepts it.
 */
#include "player_address_rule.h"

#include "platform/core/web_address.h"

std::optional<QUrl> addressThePlayerLoads(std::string_view line)
{
    const QUrl address = platform::addressOfLine(line);
    if (!platform::isWebAddress(address))
        return std::nullopt;
    return address;
}
