#pragma once

#include <QUrl>

#include <chrono>
#include <optional>
#include <string>

namespace platform {

// Bounds that keep a bad network or a bad server from holding the program:
// a slow drip trips the whole-read deadline even though bytes keep arriving.
struct HttpReadLimits
{
    std::chrono::milliseconds silence{std::chrono::seconds(15)};
    std::chrono::milliseconds whole{std::chrono::seconds(60)};
    qint64 maxBodyBytes = 32 * 1024 * 1024;
    int maxRedirects = 5;
};

// Reads the page at address and returns its body bytes, or nothing when the read
// fails: no connection, a status other than 2xx, a redirect away from http or
// https or past maxRedirects, or a bound of limits passed. To the caller the
// read is synchronous: windows keep painting, and user input waits until the
// read has returned.
std::optional<std::string> readWebPage(const QUrl& address, const HttpReadLimits& limits = {});

} // namespace platform
