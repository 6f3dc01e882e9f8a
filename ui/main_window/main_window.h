#pragma once

#include <QUrl>
#include <QWidget>

class QAction;
class QGroupBox;
class QLabel;
class QMenu;
class QToolBar;

namespace platform {
class SingleInstance;
class WindowTrayIcon;
} // namespace platform

namespace ui {

class CategoryTree;
class PictureButton;
class TitleListView;

// The start window, alive for the whole run. Its controls carry the names the
// rest of the program knows them by. It handles its own closing, its tray
// icon and its two web links; the catalogue's and playback's handlers are
// bound to its controls where the program puts the window together.
class MainWindow : public QWidget
{
    Q_OBJECT
public:
    // The two pages its links open in the default browser.
    MainWindow(QUrl contactAddress, QUrl downloadAddress, QWidget* parent = nullptr);
    ~MainWindow() override;

    // Shows the window centred on its screen and queues its created event.
    void load();

    // Closes the window without the hide-to-tray question; the program ends
    // once the window is gone.
    void closeForGood();

    // Handlers.
    bool OnMainWindowQueryClose(); // false refuses the close
    void OnTrayIconEvent(int kind);
    void OnContactButtonClick();
    void OnToolbarButtonClick(int index);

    platform::WindowTrayIcon& trayIcon() const { return *trayIcon_; }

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
    // The window exists and is shown: time for the first handler of the run.
    void created();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void createControls();
    void connectHandlers();

    const QUrl contactAddress_;
    const QUrl downloadAddress_;
    platform::WindowTrayIcon* trayIcon_ = nullptr;
    bool closingForGood_ = false;
};

} // namespace ui
