#pragma once

#include "catalogue/reader/line_rows.h"
#include "ui/main_window/pictures.h"

#include <QListView>

namespace ui {

class LineRowsModel;

// The title list: one row per title with a picture from its picture list and
// an item value, as a view over the page's lines. A right-button press reports
// itself before anything else and leaves the selection as it was, so a popup
// offered on it acts on the row the user had chosen; the keyboard's menu key
// reports the same way.
class TitleListView : public QListView
{
    Q_OBJECT
public:
    TitleListView(PictureList pictures, QWidget* parent);

    void deleteAllRows();
    // Appends the rows after the existing ones, in one go.
    void appendRows(catalogue::LineRows rows);
    // -1 when no row is selected.
    int32_t selectedRow() const;
    // 0 for a row that does not exist.
    int32_t rowValue(int32_t row) const;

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
    LineRowsModel* model_;
};

} // namespace ui
