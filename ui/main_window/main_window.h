#pragma once

#include "catalogue/reader/line_rows.h"
#include "ui/desktop_interface/main_window_interface.h"
#include "ui/qt_desktop/default_browser.h"
#include "ui/qt_desktop/widget_message_boxes.h"
#include "ui/shell_handlers/web_links.h"

#include <QUrl>
#include <QWidget>

#include <cstdint>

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
class PictureBox;
class PictureButton;
class TitleListView;

// The start window, alive for the whole run. It binds the handlers of its
// own closing, its tray icon and its two web links. The handlers know it by
// what it means to them (MainWindowInterface), and the catalogue's and
// playback's by the signals below too, to which they are bound where the
// program puts the window together. The controls themselves are its own; each
// carries its name as its object name.
class MainWindow : public QWidget, public desktop::MainWindowInterface
{
    Q_OBJECT
public:
    // The two pages its links open in the default browser.
    MainWindow(QUrl contactAddress, QUrl downloadAddress, QWidget* parent = nullptr);
    ~MainWindow() override;

    // Shows the window centred on its screen and queues its created event.
    void load();

    // What the window means to the handlers.
    int32_t selectedCategoryIndex() const override;
    std::string_view selectedCategoryText() const override;
    int32_t selectedTitleRow() const override;
    int32_t selectedTitleValue() const override;
    void showCategories(catalogue::LineRows categories) override;
    void showTitles(catalogue::LineRows titles) override;
    void clearTitles() override;
    void offerPlayMenu() override;
    std::string ownVersionText() const override;
    int anotherCopyRuns() const override;
    void setShown(bool shown) override;
    bool notificationAreaExists() const override;
    void showTrayIcon(std::string_view tip) override;
    void minimiseAfterBox() override;
    void closeForGood() override;
    desktop::MessageBoxes& messageBoxes() override { return boxes_; }

signals:
    // The window exists and is shown: time for the first handler of the run.
    void created();
    // The category tree's selection changed.
    void categoryChosen();
    // A title became selected, by any means. A list emptied or refilled
    // selects nothing.
    void titleChosen();
    // The right mouse button went down on the title list (or its menu key was
    // pressed), at x, y of the list.
    void titleListRightButtonDown(int x, int y, int modifiers);
    // 在线播放 was chosen, or a title double-clicked or entered.
    void playAsked();

protected:
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void createControls();
    void connectHandlers();
    void connectSignals();
    void fitToolbarCaption();

    // Controls, topmost first.
    platform::SingleInstance* 单一实例1 = nullptr;
    PictureButton* 图形按钮1 = nullptr;
    QLabel* 透明标签2 = nullptr;
    QLabel* 标签1 = nullptr;
    TitleListView* 超级列表框1 = nullptr;
    CategoryTree* 树型框1 = nullptr;
    QToolBar* 工具条1 = nullptr;
    QGroupBox* 分组框1 = nullptr;
    PictureBox* 图片框1 = nullptr;
    QMenu* 播放 = nullptr;
    QAction* 在线播放 = nullptr;

    const ui::WebLinks links_;
    qt_desktop::WidgetMessageBoxes boxes_;
    qt_desktop::DesktopDefaultBrowser browser_;
    platform::WindowTrayIcon* trayIcon_ = nullptr;
    bool closingForGood_ = false;
};

} // namespace ui
