#pragma once

#include "catalogue/reader/line_rows.h"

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
class PictureBox;
class PictureButton;
class TitleListView;

// The start window, alive for the whole run. It handles its own closing, its
// tray icon and its two web links. The catalogue's and playback's handlers
// know it by what its controls mean: the chosen category and title, the rows
// to show, the play menu, and the signals below, to which they are bound where
// the program puts the window together. The controls themselves are its own;
// each carries its name as its object name.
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

    // The chosen category: its index from 0 and its text as the page's bytes;
    // -1 and "" while none is chosen.
    int32_t selectedCategoryIndex() const;
    std::string_view selectedCategoryText() const;
    // The chosen title: its row from 0 and its item value; -1 and 0 while none is.
    int32_t selectedTitleRow() const;
    int32_t selectedTitleValue() const;

    // Shows these categories after those shown, in one go.
    void showCategories(catalogue::LineRows categories);
    // Shows these titles after those shown, in one go.
    void showTitles(catalogue::LineRows titles);
    void clearTitles();
    // Pops the menu 播放 up where the title list's last request for it came from.
    void offerPlayMenu();

    // The version text this copy of the program was built as.
    QString ownVersionText() const;
    // 1 when another copy of the program runs for this user, else 0.
    int anotherCopyRuns() const;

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

    const QUrl contactAddress_;
    const QUrl downloadAddress_;
    platform::WindowTrayIcon* trayIcon_ = nullptr;
    bool closingForGood_ = false;
};

} // namespace ui
