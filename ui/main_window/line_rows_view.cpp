#include "ui/main_window/line_rows_view.h"

#include "ui/main_window/line_rows_model.h"

namespace ui {

LineRowsView::LineRowsView(PictureList pictures, QWidget* parent)
    : QListView(parent), model_(new LineRowsModel(std::move(pictures), this))
{
    setModel(model_);
    setUniformItemSizes(true);
    setLayoutMode(QListView::Batched);
    setBatchSize(10000);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Flat, without the style's sunken frame, whose lines are one device
    // pixel wide wherever rounding puts them. On a scaled screen a logical
    // pixel of the frame is wider than its line, and at 125 to 175 % the tree
    // and the list start at fractional device pixels: the tree's right line
    // fell under its own rows, the list's left one outside its rounded clip,
    // and the banner or the window behind showed through between the two, a
    // line down their whole height. A view without a frame is its rows'
    // background from edge to edge, and two views that meet in logical pixels
    // then meet in device pixels too.
    setFrameShape(QFrame::NoFrame);
}

void LineRowsView::appendRows(catalogue::LineRows rows) { model_->append(std::move(rows)); }

int32_t LineRowsView::selectedRow() const
{
    const QModelIndexList selected = selectionModel()->selectedIndexes();
    return selected.isEmpty() ? -1 : int32_t(selected.first().row());
}

} // namespace ui
