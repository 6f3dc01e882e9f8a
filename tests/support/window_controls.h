#pragma once

// A window's controls as a user meets them: by the names they carry, never
// through a member of the window.

#include "ui/named_controls/named_controls.h"

#include <QSystemTrayIcon>
#include <QWidget>

namespace testing_support {

using named_controls::control;
using named_controls::playMenu;
using named_controls::playOnlineCommand;

// The window's icon in the notification area while it shows one, else null.
inline const QSystemTrayIcon* shownTrayIcon(const QWidget& window)
{
    const auto* icon = window.findChild<QSystemTrayIcon*>();
    return icon != nullptr && icon->isVisible() ? icon : nullptr;
}

} // namespace testing_support
