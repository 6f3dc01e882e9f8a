// The player plugin: makes player windows for the program that loads it.

#include "playback/player/player_window.h"

#include <QObject>

namespace playback {

class PlayerModule : public QObject, public PlayerFactory
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID TOVELIN_PLAYER_FACTORY_IID)
    Q_INTERFACES(playback::PlayerFactory)

public:
    PlayerWindowInterface* createPlayerWindow(ShowMessageFunction showMessage) override
    {
        return new PlayerWindow(showMessage);
    }
};

} // namespace playback

#include "player_module.moc"
