#pragma once

// What the main program knows of the player window. The window and the web
// engine live in a plugin that is loaded only when the user first shows the
// intent to play (a title selected) or plays, so a run that never gets there
// never pays for the engine.

#include <QtPlugin>

class QObject;
class QString;
class QUrl;
class QWidget;

namespace playback {

class PlayerWindowInterface
{
public:
    virtual ~PlayerWindowInterface() = default;

    virtual QWidget* window() = 0;
    // The created event's handler: asks about full screen and arranges the window.
    virtual void OnPlayerWindowCreated() = 0;
    // Writing the browser's address starts its navigation.
    virtual void setAddress(const QUrl& address) = 0;
};

// The module asks its questions through the program's own message boxes, so
// that every box of the program looks the same and is answered the same way.
// The module knows them only by these types: it links nothing of the program.
enum class MessageButtons { Ok, YesNo };
enum class MessageAnswer { Ok, Yes, No };
using ShowMessageFunction = MessageAnswer (*)(QWidget* owner, const QString& text, MessageButtons buttons,
                                              const QString& title);

// The plugin's services: a player window as designed, neither arranged nor
// shown (the caller runs its created handler and then shows it); and a warm
// engine for the first one.
class PlayerFactory
{
public:
    virtual ~PlayerFactory() = default;
    virtual PlayerWindowInterface* createPlayerWindow(ShowMessageFunction showMessage) = 0;
    // Starts the web engine with a hidden page of the players' profile on
    // about:blank, so that the first player window finds the engine running.
    // The caller owns the page and deletes it once a player window exists,
    // and before the application object goes; the page deletes itself should
    // its renderer end.
    virtual QObject* startWarmPage() = 0;
};

} // namespace playback

// The version in the id changes with every change to the two interfaces
// above, so a module built against other ones is refused, never called.
#define TOVELIN_PLAYER_FACTORY_IID "io.github.tovelin.PlayerFactory/3"
Q_DECLARE_INTERFACE(playback::PlayerFactory, TOVELIN_PLAYER_FACTORY_IID)
