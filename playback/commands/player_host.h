#pragma once

#include "playback/player_interface/player_window_interface.h"

#include <QPluginLoader>
#include <QPointer>
#include <QStringList>

namespace playback {

// Owns the one player window. Loading it while it is open gives the open one,
// brought back to the user; once the user has closed it, the next load
// creates a new one.
class PlayerHost
{
public:
    // Where the player module is looked for, in this order.
    explicit PlayerHost(QStringList moduleFolders = installedModuleFolders());
    ~PlayerHost();
    PlayerHost(const PlayerHost&) = delete;
    PlayerHost& operator=(const PlayerHost&) = delete;

    // Beside the program in the build tree; in the library folder once installed.
    static QStringList installedModuleFolders();

    // Creates the window, runs its created handler and shows it; or gives the
    // open one, shown again, raised and activated. Null when no usable player module is found: errorString()
    // says why.
    PlayerWindowInterface* load();
    PlayerWindowInterface* current() const;
    QString errorString() const { return error_; }

private:
    PlayerFactory* factory();

    QStringList moduleFolders_;
    QPluginLoader loader_;
    QString error_;
    PlayerWindowInterface* player_ = nullptr;
    QPointer<QWidget> window_;
};

} // namespace playback
