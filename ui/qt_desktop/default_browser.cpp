#include "ui/qt_desktop/default_browser.h"

#include "platform/widgets/default_browser.h"

#include <QUrl>

namespace qt_desktop {

// Strict: the address is handed on byte for byte as it was built in.
void DesktopDefaultBrowser::open(std::string_view address)
{
    platform::openInDefaultBrowser(
        QUrl(QString::fromUtf8(address.data(), qsizetype(address.size())), QUrl::StrictMode));
}

} // namespace qt_desktop
