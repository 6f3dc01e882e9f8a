#pragma once

#include <QString>
#include <QUrl>

#include <chrono>
#include <optional>
#include <string>

namespace platform {

// Bounds that keep a bad network or a bad server from holding the caller: a
// slow drip trips the whole-read deadline even though bytes keep arriving.
// The program's and the tools' are those of a catalogue page's read.
struct HttpReadLimits
{
    std::chrono::milliseconds silence;
    std::chrono::milliseconds whole;
    qint64 maxBodyBytes;
    int maxRedirects;
};

// Why a read gave no page. The program only needs to know that it failed; the
// catalogue tools tell their user why, so that the user can act on it.
struct HttpReadFailure
{
    enum class Kind {
        NotWebAddress,    // the address, or a redirect's target, is not http or https
        TooManyRedirects, // more than maxRedirects
        Network,          // no connection, or it broke: see networkError
        Status,           // the server answered with a status other than 2xx: see status
        Silence,          // nothing arrived for limits.silence
        Deadline,         // the read took longer than limits.whole
        TooLarge,         // the body grew past limits.maxBodyBytes
    };
    Kind kind = Kind::Network;
    QUrl address;         // the address that failed, a redirect's target included
    int status = 0;       // for Status
    QString reasonPhrase; // for Status, as the server sent it
    QString networkError; // for Network, in Qt's words ("Connection refused")
};

// A page's body, or why there is none.
struct HttpReadResult
{
    std::optional<std::string> body;
    HttpReadFailure failure; // meaningful only without a body
};

// Reads the page at address: its body bytes, or the reason the read failed (no
// connection, a status other than 2xx, a redirect away from http or https or
// past maxRedirects, or a bound of limits passed). To the caller the read is
// synchronous: windows keep painting, and user input waits until the read has
// returned.
HttpReadResult readWebPage(const QUrl& address, const HttpReadLimits& limits);

} // namespace platform
