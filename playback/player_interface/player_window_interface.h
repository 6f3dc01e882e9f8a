#pragma once

// What the main program knows of the player window. The window and the web
// engine live in a plugin that is loaded only when the user first shows the
// intent to play (a title selected) or plays, so a run that never gets there
// never pays for the engine. The window's handlers run in the program, which
// drives the window through this interface; the module links nothing of the
// program.

#include <QtPlugin>

#include <functional>

class QObject;
class QUrl;
class QWidget;

namespace playback {

class PlayerWindowInterface
{
public:
    virtual ~PlayerWindowInterface() = default;

    virtual QWidget* window() = 0;
    // Frameless and in the platform's full-screen state on the window's
    // monitor, the browser covering it.
    virtual void showFullScreenOnItsMonitor() = 0;
    // As designed, with a frame the user may now resize.
    virtual void showWindowedAndSizeable() = 0;
    virtual void sizeBrowserToClientArea() = 0;
    // Writing the browser's address starts its navigation.
    virtual void setAddress(const QUrl& address) = 0;
    // Called after each change of the window's size.
    virtual void setResizeHandler(std::function<void()> handler) = 0;
};

// The plugin's services: a player window as designed, neither arranged nor
// shown (the caller runs its created handler and then shows it); and a warm
// engine for the first one.
class PlayerFactory
{
public:
    virtual ~PlayerFactory() = default;
    virtual PlayerWindowInterface* createPlayerWindow() = 0;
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
#define TOVELIN_PLAYER_FACTORY_IID "io.github.tovelin.PlayerFactory/4"
Q_DECLARE_INTERFACE(playback::PlayerFactory, TOVELIN_PLAYER_FACTORY_IID)
