#pragma once

#include "ui/main_window/line_rows_view.h"

namespace ui {

// The title list: one row per title with a picture from its picture list and
// an item value, as a view over the page's lines. A right-button press reports
// itself before anything else and leaves the selection as it was, so a popup
// offered on it acts on the row the user had chosen; the keyboard's menu key
// reports the same way.
class TitleListView : public LineRowsView
{
    Q_OBJECT
public:
    TitleListView(PictureList pictures, QWidget* parent);

    void deleteAllRows();
    // 0 for a row that does not exist.
    int32_t rowValue(int32_t row) const;
    // Where a popup offered on the last request belongs, on the screen: at
    // the pointer for a press, at the selected row for the menu key, which the
    // user gave with the eyes on the selection, not on the pointer.
    QPoint popupPlace() const { return popupPlace_; }

signals:
    void rightButtonDown(int x, int y, int modifiers);
    // A double-click on a row, or Return or Enter while a row is selected: the
    // user asks to play it. Not activated(), which some desktops send on a
    // single click.
    void playRequested();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    QPoint selectedRowPlace() const;

    QPoint popupPlace_;
};

} // namespace ui
