// The entry point of the player module.

#include "playback/player/player_window.h"

extern "C" Q_DECL_EXPORT playback::PlayerWindowInterface*
tovelin_create_player_window(playback::ShowMessageFunction showMessage)
{
    auto* player = new playback::PlayerWindow(showMessage);
    player->OnPlayerWindowCreated();
    player->show();
    return player;
}
