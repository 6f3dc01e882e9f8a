#pragma once

#include "ui/main_window/line_rows_view.h"

namespace ui {

// The category tree: root items only, numbered from 0 in the order they were
// added. The categories are all at the top level, so a list of uniform rows
// styled as a tree shows the same, and an item's text is read back as the
// page's own bytes, whatever the display made of them.
//
// Once a category is chosen, the user can only choose another: a list view
// would let a Ctrl+click, Ctrl+Space or a drag off the items empty its
// selection, and the titles shown would then belong to no category.
class CategoryTree : public LineRowsView
{
    Q_OBJECT
public:
    explicit CategoryTree(QWidget* parent);

    // "" for an index that names no item.
    std::string_view itemText(int32_t index) const;

protected:
    QItemSelectionModel::SelectionFlags selectionCommand(const QModelIndex& index,
                                                         const QEvent* event) const override;
};

} // namespace ui
