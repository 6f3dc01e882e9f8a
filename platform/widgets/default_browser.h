#pragma once

class QUrl;

namespace platform {

// Hands the address to the user's default web browser; whether a page opens
// is the browser's business, so nothing is reported back.
void openInDefaultBrowser(const QUrl& address);

} // namespace platform
