#pragma once

#include "app/fixed_addresses.h"
#include "app/program_state.h"

#include <QWidget>

#include <memory>

class QAction;
class QGroupBox;
class QLabel;
class QMenu;
class QToolBar;

namespace platform {
class SingleInstance;
class WindowTrayIcon;
} // namespace platform

namespace playback {
class PlayerHost;
}

namespace ui {

class CategoryTree;
class PictureButton;
class TitleListView;

// The start window, alive for the whole run. Its controls carry the names the
// rest of the program knows them by; each handler lives in the file of the
// feature it belongs to.
class MainWindow : public QWidget
{
    Q_OBJECT
public:
    explicit MainWindow(app::ProgramState& state, app::FixedAddresses addresses = app::builtInAddresses(),
                        QWidget* parent = nullptr);
    ~MainWindow() override;

    // Shows the window centred on its screen and queues its created event.
    void load();

    // Closes the window without the hide-to-tray question; the program ends
    // once the window is gone.
    void closeForGood();

    // Handlers.
    void OnMainWindowCreated();
    bool OnMainWindowQueryClose(); // false refuses the close
    void OnTrayIconEvent(int kind);
    void OnContactButtonClick();
    void OnToolbarButtonClick(int index);
    void OnCategorySelected();
    void OnTitleListRightButtonDown();
    void OnPlayOnline();

    platform::WindowTrayIcon& trayIcon() const { return *trayIcon_; }
    playback::PlayerHost& player() const { return *player_; }

    // Controls, topmost first.
    platform::SingleInstance* 单一实例1 = nullptr;
    PictureButton* 图形按钮1 = nullptr;
    QLabel* 透明标签2 = nullptr;
    QLabel* 标签1 = nullptr;
    TitleListView* 超级列表框1 = nullptr;
    CategoryTree* 树型框1 = nullptr;
    QToolBar* 工具条1 = nullptr;
    QGroupBox* 分组框1 = nullptr;
    QLabel* 图片框1 = nullptr;
    QMenu* 播放 = nullptr;
    QAction* 在线播放 = nullptr;

signals:
    // The created event's handler has returned: the start-up gate is through.
    void startUpFinished();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void createControls();
    void connectHandlers();
    void guarded(void (MainWindow::*handler)());

    app::ProgramState& state_;
    const app::FixedAddresses addresses_;
    platform::WindowTrayIcon* trayIcon_ = nullptr;
    std::unique_ptr<playback::PlayerHost> player_;
    bool closingForGood_ = false;
};

} // namespace ui
