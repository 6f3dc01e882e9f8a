#pragma once

#include "app/fixed_addresses.h"
#include "catalogue/reader/program_state.h"
#include "playback/player_host/player_host.h"
#include "ui/main_window/main_window.h"
#include "ui/qt_desktop/default_browser.h"
#include "ui/qt_desktop/network_page_reader.h"

#include <QObject>
#include <QPointer>

#include <memory>

class QApplication;

namespace app {

// The main window with every handler bound to its event, as the program runs
// it: the window's own handlers, the start-up gate on its created event, the
// title list on the tree's selection and the play command on the list's
// right button and on 在线播放. Every handler runs inside the run-time error
// boundary. A title selected warms the player up.
class Program : public QObject
{
    Q_OBJECT
public:
    // The player module is looked for in playerModuleFolders; with none, the
    // program runs without a player, as where it is not installed.
    Program(catalogue::ProgramState& state, FixedAddresses addresses = builtInAddresses(),
            QStringList playerModuleFolders = playback::PlayerHost::installedModuleFolders(),
            QObject* parent = nullptr);
    ~Program() override;

    ui::MainWindow& window() const { return *window_; }
    playback::PlayerHost& player() const { return *player_; }

    // The start-up gate, as the created event runs it.
    void OnMainWindowCreated();

signals:
    // The created event's handler has returned: the start-up gate is through.
    void startUpFinished();

private:
    void bindHandlers();
    void guarded(const std::function<void()>& handler);

    catalogue::ProgramState& state_;
    const FixedAddresses addresses_;
    qt_desktop::NetworkPageReader reader_;
    qt_desktop::DesktopDefaultBrowser browser_;
    std::unique_ptr<playback::PlayerHost> player_;
    QPointer<ui::MainWindow> window_;
};

// Loads and shows the main window as the program starts: the program ends
// when the window is destroyed, not when its last visible window closes.
void start(QApplication& application, Program& program);

// The end-of-program clean-up: page text, then the lines, then the section.
// The views into the page are released unread right after it.
void releaseProgramState(catalogue::ProgramState& state);

} // namespace app
