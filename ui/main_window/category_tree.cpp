#include "ui/main_window/category_tree.h"

#include "ui/main_window/line_rows_model.h"

namespace ui {

CategoryTree::CategoryTree(QWidget* parent) : LineRowsView({}, parent) {}

std::string_view CategoryTree::itemText(int32_t index) const
{
    const catalogue::LineRows& items = lineRowsModel().rows();
    return index >= 0 && index < items.count() ? items.caption(index) : std::string_view();
}

} // namespace ui
