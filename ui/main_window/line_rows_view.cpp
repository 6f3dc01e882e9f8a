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
}

void LineRowsView::appendRows(catalogue::LineRows rows) { model_->append(std::move(rows)); }

int32_t LineRowsView::selectedRow() const
{
    const QModelIndexList selected = selectionModel()->selectedIndexes();
    return selected.isEmpty() ? -1 : int32_t(selected.first().row());
}

} // namespace ui
