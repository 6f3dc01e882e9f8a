#include "ui/main_window/category_tree.h"

#include "ui/main_window/line_rows_model.h"

namespace ui {

CategoryTree::CategoryTree(QWidget* parent) : QListView(parent), model_(new LineRowsModel({}, this))
{
    showLineRows(this, model_);
}

void CategoryTree::addItems(catalogue::LineRows items) { model_->append(std::move(items)); }

int32_t CategoryTree::selectedIndex() const
{
    const QModelIndexList selected = selectionModel()->selectedIndexes();
    return selected.isEmpty() ? -1 : int32_t(selected.first().row());
}

std::string_view CategoryTree::itemText(int32_t index) const
{
    return index >= 0 && index < model_->rows().count() ? model_->rows().caption(index) : std::string_view();
}

} // namespace ui
