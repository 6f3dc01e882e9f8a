#include "platform/widgets/default_browser.h"

#include <QDesktopServices>
#include <QUrl>

namespace platform {

void openInDefaultBrowser(const QUrl& address) { QDesktopServices::openUrl(address); }

} // namespace platform
