#pragma once

#include "catalogue/reader/line_rows.h"
#include "ui/main_window/pictures.h"

#include <QListView>

namespace ui {

class LineRowsModel;

// The view that the category tree and the title list share: rows of the
// page's lines over a model of its own, one height for every row and at most
// one row selected. Millions of rows are laid out a batch at a time between
// events, so the view paints its first rows at once and the window stays
// responsive.
class LineRowsView : public QListView
{
    Q_OBJECT
public:
    LineRowsView(PictureList pictures, QWidget* parent);

    // Appends the rows after the existing ones, in one go.
    void appendRows(catalogue::LineRows rows);
    // -1 when no row is selected.
    int32_t selectedRow() const;

protected:
    LineRowsModel& lineRowsModel() const { return *model_; }

private:
    LineRowsModel* model_;
};

} // namespace ui
