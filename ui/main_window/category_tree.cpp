#include "ui/main_window/category_tree.h"

#include "ui/main_window/line_rows_model.h"

namespace ui {

CategoryTree::CategoryTree(QWidget* parent) : LineRowsView({}, parent) {}

std::string_view CategoryTree::itemText(int32_t index) const
{
    const catalogue::LineRows& items = lineRowsModel().rows();
    return index >= 0 && index < items.count() ? items.caption(index) : std::string_view();
}

QItemSelectionModel::SelectionFlags CategoryTree::selectionCommand(const QModelIndex& index,
                                                                   const QEvent* event) const
{
    // Every mouse and key action of the user's asks here first. What would
    // take a category away without choosing another does nothing instead.
    const QItemSelectionModel::SelectionFlags command = LineRowsView::selectionCommand(index, event);
    if (!index.isValid() || command.testAnyFlags(QItemSelectionModel::Deselect | QItemSelectionModel::Toggle))
        return QItemSelectionModel::NoUpdate;
    return command;
}

} // namespace ui
