#pragma once

#include <string_view>

namespace desktop {

// Hands an address (UTF-8) to the user's default web browser; whether a page
// opens is the browser's business, so nothing is reported back.
class DefaultBrowser
{
public:
    virtual ~DefaultBrowser() = default;
    virtual void open(std::string_view address) = 0;
};

} // namespace desktop
