#pragma once

// A window's controls as a user meets them: by the names they carry, never
// through a member of the window.

#include <QAction>
#include <QMenu>
#include <QSystemTrayIcon>
#include <QWidget>

namespace testing_support {

template <typename Control> Control* control(const QWidget& window, const char16_t* name)
{
    return window.findChild<Control*>(QString::fromUtf16(name));
}

inline QMenu* playMenu(const QWidget& window) { return control<QMenu>(window, u"播放"); }
inline QAction* playOnlineCommand(const QWidget& window) { return control<QAction>(window, u"在线播放"); }

// The window's icon in the notification area while it shows one, else null.
inline const QSystemTrayIcon* shownTrayIcon(const QWidget& window)
{
    const auto* icon = window.findChild<QSystemTrayIcon*>();
    return icon != nullptr && icon->isVisible() ? icon : nullptr;
}

} // namespace testing_support
