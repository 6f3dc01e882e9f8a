#include "playback/player_host/player_host.h"

#include "platform/core/web_engine_sandbox.h"
#include "platform/widgets/after_repaints.h"
#include "platform/widgets/bring_to_user.h"
#include "platform/widgets/graphics_sharing.h"
#include "playback/commands/player_window_handlers.h"
#include "ui/qt_desktop/widget_message_boxes.h"

#include <QCoreApplication>
#include <QDir>
#include <QJsonObject>
#include <QWidget>

namespace playback {
namespace {

const QString kModuleName = QStringLiteral("tovelin_player");

// The module's file in folder, whatever the platform names a plugin.
QString moduleFileIn(const QString& folder)
{
    const QDir dir(folder);
    for (const QString& name :
         {QStringLiteral("lib") + kModuleName + QStringLiteral(".so"), kModuleName + QStringLiteral(".dll"),
          QStringLiteral("lib") + kModuleName + QStringLiteral(".dylib")})
        if (dir.exists(name))
            return dir.filePath(name);
    return {};
}

// The player window as its handlers and the play command drive it, through
// the module's interface; its boxes are the program's own.
class DrivenPlayerWindow : public PlayerWindow
{
public:
    explicit DrivenPlayerWindow(PlayerWindowInterface& window) : window_(window), boxes_(window.window()) {}

    void showFullScreenOnItsMonitor() override { window_.showFullScreenOnItsMonitor(); }
    void showWindowedAndSizeable() override { window_.showWindowedAndSizeable(); }
    void sizeBrowserToClientArea() override { window_.sizeBrowserToClientArea(); }
    void writeAddress(std::string_view address) override
    {
        window_.setAddress(QUrl(QString::fromUtf8(address.data(), qsizetype(address.size()))));
    }
    desktop::MessageBoxes& messageBoxes() override { return boxes_; }

private:
    PlayerWindowInterface& window_;
    qt_desktop::WidgetMessageBoxes boxes_;
};

} // namespace

PlayerHost::PlayerHost(QStringList moduleFolders) : moduleFolders_(std::move(moduleFolders)) {}

// The warm page before the window and both before the application object:
// a page that outlives its engine's profile makes the engine warn or crash.
PlayerHost::~PlayerHost()
{
    delete warmPage_.data();
    delete window_.data();
}

QStringList PlayerHost::installedModuleFolders()
{
    const QDir programFolder(QCoreApplication::applicationDirPath());
    return {programFolder.path(),
            QDir::cleanPath(programFolder.filePath(QStringLiteral(TOVELIN_PLAYER_DIR)))};
}

PlayerFactory* PlayerHost::factory()
{
    if (loader_.isLoaded())
        return qobject_cast<PlayerFactory*>(loader_.instance());
    QString file;
    for (const QString& folder : moduleFolders_)
        if (file = moduleFileIn(folder); !file.isEmpty())
            break;
    if (file.isEmpty()) {
        error_ = QStringLiteral("找不到播放器模块 %1（查找了 %2）")
                     .arg(kModuleName, moduleFolders_.join(QStringLiteral("、")));
        return nullptr;
    }
    loader_.setFileName(file);
    // The id is read from the module's metadata before any of its code runs.
    const QString id = loader_.metaData().value(QStringLiteral("IID")).toString();
    if (id.isEmpty()) {
        error_ = QStringLiteral("%1 不是可用的播放器模块：%2").arg(file, loader_.errorString());
        return nullptr;
    }
    if (id != QStringLiteral(TOVELIN_PLAYER_FACTORY_IID)) {
        error_ = QStringLiteral("%1 是别的版本或别的程序的播放器模块（%2，需要 %3），请重新安装本程序")
                     .arg(file, id, QStringLiteral(TOVELIN_PLAYER_FACTORY_IID));
        return nullptr;
    }
    // The engine's libraries look for the shared context as they load.
    platform::shareGraphicsContexts();
    auto* factory = qobject_cast<PlayerFactory*>(loader_.instance());
    if (factory == nullptr)
        error_ = QStringLiteral("%1 无法加载：%2").arg(file, loader_.errorString());
    return factory;
}

PlayerWindow* PlayerHost::load()
{
    // A play that comes before a pending warm-up makes it pointless.
    warmUp_ = WarmUp::Over;
    if (window_ != nullptr) {
        // A new title must not play out of sight: behind the main window,
        // which the user has just clicked, or minimised without a taskbar
        // entry to find it by.
        platform::bringToUser(window_);
        return driven_.get();
    }
    PlayerFactory* factory = this->factory();
    if (factory == nullptr)
        return nullptr;
    // Created as designed, then arranged by its own handler, then shown: the
    // full-screen question comes before the window is seen.
    player_ = factory->createPlayerWindow();
    window_ = player_->window();
    driven_ = std::make_unique<DrivenPlayerWindow>(*player_);
    PlayerWindow& driven = *driven_;
    player_->setResizeHandler([&driven] { OnPlayerWindowResized(driven); });
    // The window's own page keeps the engine running from here on.
    delete warmPage_.data();
    OnPlayerWindowCreated(driven);
    // The full-screen question had the keyboard, and as it closed the desktop
    // gave it back to the window that had it before: the main window, where
    // Esc would ask to hide the program. The video is what the user watches
    // now, so the player asks for the keyboard as it is shown.
    platform::bringToUser(window_);
    return driven_.get();
}

bool PlayerHost::wouldEndTheProgram() const { return platform::webEngineWouldEndThisProcess(); }

void PlayerHost::warmUp()
{
    if (warmUp_ != WarmUp::NotAsked)
        return;
    warmUp_ = WarmUp::Pending;
    // After the repaints: the engine's start stalls this thread, which the
    // user must not see between a click and its selection. Its three costly
    // steps (the GL driver behind the shared context, the module's libraries,
    // the engine's own start) each wait for what was posted before them, so
    // that input, timers and repaints are served between them.
    platform::runAfterPendingRepaints(this, [this] { warmUpStep(&PlayerHost::shareGraphics); });
}

void PlayerHost::warmUpStep(void (PlayerHost::*step)())
{
    // A play since the last step has done the rest.
    if (warmUp_ == WarmUp::Pending)
        (this->*step)();
}

void PlayerHost::shareGraphics()
{
    // The engine would end the program as it starts. The play refuses too,
    // and says why; a mere selection says nothing.
    if (platform::webEngineWouldEndThisProcess()) {
        warmUp_ = WarmUp::Over;
        return;
    }
    platform::shareGraphicsContexts();
    platform::runAfterPendingRepaints(this, [this] { warmUpStep(&PlayerHost::loadModule); });
}

void PlayerHost::loadModule()
{
    if (factory() == nullptr) {
        warmUp_ = WarmUp::Over;
        return;
    }
    platform::runAfterPendingRepaints(this, [this] { warmUpStep(&PlayerHost::startWarmPage); });
}

void PlayerHost::startWarmPage()
{
    warmUp_ = WarmUp::Over;
    warmPage_ = factory()->startWarmPage();
    warmPage_->setParent(this);
}

PlayerWindowInterface* PlayerHost::current() const { return window_ != nullptr ? player_ : nullptr; }

} // namespace playback
