#include "platform/widgets/default_browser.h"

#include <QDesktopServices>
#include <QUrl>

namespace platform {

void openInDefaultBrowser(const QUrl& address) { QDesktopServices::openUrl(address); }

// Strict: the address is handed on byte for byte as it was built in.
void DesktopDefaultBrowser::open(std::string_view address)
{
    openInDefaultBrowser(
        QUrl(QString::fromUtf8(address.data(), qsizetype(address.size())), QUrl::StrictMode));
}

} // namespace platform
