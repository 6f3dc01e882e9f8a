#pragma once

#include "playback/commands/player_window.h"
#include "playback/player_interface/player_window_interface.h"

#include <QObject>
#include <QPluginLoader>
#include <QPointer>
#include <QStringList>

#include <memory>

namespace playback {

// Owns the one player window. Loading it while it is open gives the open one,
// brought back to the user; once the user has closed it, the next load
// creates a new one, whose handlers the host runs. Before the first load it
// may warm the web engine up; the hidden page that does it is the host's
// child while it lives.
class PlayerHost : public QObject, public PlayerWindows
{
    Q_OBJECT
public:
    // Where the player module is looked for, in this order.
    explicit PlayerHost(QStringList moduleFolders = installedModuleFolders());
    ~PlayerHost() override;

    // Beside the program in the build tree; in the library folder once installed.
    static QStringList installedModuleFolders();

    // Creates the window, runs its created handler and shows it; or gives the
    // open one, shown again, raised and activated. Null when no usable player
    // module is found: errorString() says why.
    PlayerWindow* load() override;
    std::string loadFailure() const override { return error_.toStdString(); }
    bool wouldEndTheProgram() const override;
    PlayerWindowInterface* current() const;
    QString errorString() const { return error_; }

    // The user shows the intent to play: loads the player module and starts
    // the web engine with a hidden page, so that the first load finds the
    // engine running. Once per run, after the repaints pending now, in three
    // deferred steps, and not at all once a load has come first or where the
    // engine would end the process. A failure shows nothing and is not
    // retried: the load meets it again and reports it.
    void warmUp();

private:
    PlayerFactory* factory();
    void warmUpStep(void (PlayerHost::*step)());
    void shareGraphics();
    void loadModule();
    void startWarmPage();

    enum class WarmUp { NotAsked, Pending, Over };

    QStringList moduleFolders_;
    QPluginLoader loader_;
    QString error_;
    PlayerWindowInterface* player_ = nullptr;
    // The handlers' view of player_, while it lives.
    std::unique_ptr<PlayerWindow> driven_;
    QPointer<QWidget> window_;
    WarmUp warmUp_ = WarmUp::NotAsked;
    QPointer<QObject> warmPage_;
};

} // namespace playback
