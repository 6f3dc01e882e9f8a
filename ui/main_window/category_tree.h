#pragma once

#include "catalogue/reader/line_rows.h"

#include <QListView>

namespace ui {

class LineRowsModel;

// The category tree: root items only, numbered from 0 in the order they were
// added. The categories are all at the top level, so a list of uniform rows
// styled as a tree shows the same, and an item's text is read back as the
// page's own bytes, whatever the display made of them.
class CategoryTree : public QListView
{
    Q_OBJECT
public:
    explicit CategoryTree(QWidget* parent);

    // Adds the items after the existing ones, in one go. A flat list has no
    // children to expand and no state pictures, so the tree's further add
    // arguments have nothing to select here.
    void addItems(catalogue::LineRows items);

    // -1 when no item is selected.
    int32_t selectedIndex() const;
    // "" for an index that names no item.
    std::string_view itemText(int32_t index) const;

private:
    LineRowsModel* model_;
};

} // namespace ui
