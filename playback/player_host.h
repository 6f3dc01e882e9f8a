#pragma once

#include "playback/player_window_interface.h"

#include <QLibrary>
#include <QPointer>

namespace playback {

// Owns the one player window. Loading it while it is open gives the open one;
// once the user has closed it, the next load creates a new one.
class PlayerHost
{
public:
    PlayerHost();
    ~PlayerHost();
    PlayerHost(const PlayerHost&) = delete;
    PlayerHost& operator=(const PlayerHost&) = delete;

    // Null only when the player module cannot be loaded; the reason is in errorString().
    PlayerWindowInterface* load();
    PlayerWindowInterface* current() const;
    QString errorString() const { return library_.errorString(); }

private:
    void loadLibrary();

    QLibrary library_;
    PlayerWindowInterface* player_ = nullptr;
    QPointer<QWidget> window_;
};

} // namespace playback
