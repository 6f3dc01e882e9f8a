#pragma once

// What the play command and the player's handlers ask of the player window,
// in their own words. Texts are UTF-8.

#include "ui/desktop_interface/message_boxes.h"

#include <string>
#include <string_view>

namespace playback {

class PlayerWindow
{
public:
    virtual ~PlayerWindow() = default;

    // Frameless, covering the whole of the monitor it is on, browser and all.
    virtual void showFullScreenOnItsMonitor() = 0;
    // Keeps its designed size and frame, which the user may now resize.
    virtual void showWindowedAndSizeable() = 0;
    // The browser covers the window's client area.
    virtual void sizeBrowserToClientArea() = 0;
    // Writing the browser's address starts its navigation.
    virtual void writeAddress(std::string_view address) = 0;

    // Boxes over this window.
    virtual desktop::MessageBoxes& messageBoxes() = 0;
};

// The one player window: loading it creates it (its created handler runs
// before the load returns) or gives the one that is open.
class PlayerWindows
{
public:
    virtual ~PlayerWindows() = default;
    // Null where no player could be loaded: loadFailure() then says why.
    virtual PlayerWindow* load() = 0;
    virtual std::string loadFailure() const = 0;
    // Whether starting the player would end the whole program: run as the
    // system administrator with the web engine's sandbox on.
    virtual bool wouldEndTheProgram() const = 0;
};

} // namespace playback
