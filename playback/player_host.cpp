#include "playback/player_host.h"

#include "platform/message_box.h"

#include <QCoreApplication>
#include <QDir>
#include <QWidget>

namespace playback {

PlayerHost::PlayerHost() = default;

PlayerHost::~PlayerHost() { delete window_.data(); }

void PlayerHost::loadLibrary()
{
    // Beside the executable in the build tree; in the library folder once installed.
    const QDir programFolder(QCoreApplication::applicationDirPath());
    for (const QString& folder :
         {programFolder.path(), programFolder.filePath(QStringLiteral(TOVELIN_PLAYER_DIR))}) {
        library_.setFileName(QDir(folder).filePath(QStringLiteral("tovelin_player")));
        if (library_.load())
            return;
    }
}

PlayerWindowInterface* PlayerHost::load()
{
    if (window_ != nullptr)
        return player_;
    if (!library_.isLoaded())
        loadLibrary();
    const auto create =
        reinterpret_cast<CreatePlayerWindowFunction>(library_.resolve(kCreatePlayerWindowSymbol));
    if (create == nullptr)
        return nullptr;
    player_ = create(&platform::showMessage);
    window_ = player_->window();
    return player_;
}

PlayerWindowInterface* PlayerHost::current() const { return window_ != nullptr ? player_ : nullptr; }

} // namespace playback
