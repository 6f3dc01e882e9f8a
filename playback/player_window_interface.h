#pragma once

// What the main program knows of the player window. The window and the web
// engine live in a module that is loaded only when a title is first played,
// so a run that never plays never pays for the engine.

#include "platform/message_box.h"

class QUrl;
class QWidget;

namespace playback {

class PlayerWindowInterface
{
public:
    virtual ~PlayerWindowInterface() = default;

    virtual QWidget* window() = 0;
    // Writing the browser's address starts its navigation.
    virtual void setAddress(const QUrl& address) = 0;
};

// The module asks its questions through the program's own message boxes.
using ShowMessageFunction = platform::Answer (*)(QWidget* owner, const QString& text,
                                                 platform::Buttons buttons, const QString& title);

// The module's one export: creates the window, runs its created handler
// (which asks the full-screen question and arranges the window) and shows it.
using CreatePlayerWindowFunction = PlayerWindowInterface* (*)(ShowMessageFunction showMessage);
inline constexpr char kCreatePlayerWindowSymbol[] = "tovelin_create_player_window";

} // namespace playback
