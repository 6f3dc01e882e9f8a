#pragma once

#include "addresses.h"

#include <QUrl>

namespace app {

// The addresses the program opens, as built in. A window is given them, so
// that tests can point it at a server of their own.
struct FixedAddresses
{
    QUrl catalogue;
    QUrl updateNotice;
    QUrl contact;
    QUrl download;
};

inline FixedAddresses builtInAddresses()
{
    const auto url = [](const char* text) { return QUrl(QString::fromLatin1(text), QUrl::StrictMode); };
    return {url(addresses::kCatalogue), url(addresses::kUpdateNotice), url(addresses::kContact),
            url(addresses::kDownload)};
}

} // namespace app
