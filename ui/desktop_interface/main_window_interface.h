#pragma once

// What the main window means to the handlers: the chosen category and title,
// the rows to show, the play menu, its own version text, the single-instance
// report, its visibility and tray icon, and its boxes. Texts are UTF-8; rows
// and the category's text are the page's own bytes.

#include "catalogue/reader/line_rows.h"
#include "ui/desktop_interface/message_boxes.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace desktop {

class MainWindowInterface
{
public:
    virtual ~MainWindowInterface() = default;

    // The chosen category: its index from 0 and its text; -1 and "" while none is chosen.
    virtual int32_t selectedCategoryIndex() const = 0;
    virtual std::string_view selectedCategoryText() const = 0;
    // The chosen title: its row from 0 and its item value; -1 and 0 while none is.
    virtual int32_t selectedTitleRow() const = 0;
    virtual int32_t selectedTitleValue() const = 0;

    // Shows these rows after those shown, in one go.
    virtual void showCategories(catalogue::LineRows categories) = 0;
    virtual void showTitles(catalogue::LineRows titles) = 0;
    virtual void clearTitles() = 0;
    // Pops the menu 播放 up where the title list's last request for it came from.
    virtual void offerPlayMenu() = 0;

    // The version text this copy of the program was built as.
    virtual std::string ownVersionText() const = 0;
    // 1 when another copy of the program runs for this user, else 0.
    virtual int anotherCopyRuns() const = 0;

    virtual void setShown(bool shown) = 0;
    virtual bool notificationAreaExists() const = 0;
    // The program's icon in the notification area, with this tip; set again,
    // the one icon takes the new tip.
    virtual void showTrayIcon(std::string_view tip) = 0;
    // Minimised once the box that has just closed has given the window back.
    virtual void minimiseAfterBox() = 0;
    // Closes without the hide-to-tray question; the program ends once the window is gone.
    virtual void closeForGood() = 0;

    // Boxes over this window.
    virtual MessageBoxes& messageBoxes() = 0;
};

} // namespace desktop
