#include "player_address_rule.h"

#include "platform/web_address.h"

bool playerLoadsAddress(std::string_view line)
{
    return platform::isWebAddress(platform::addressOfLine(line));
}
