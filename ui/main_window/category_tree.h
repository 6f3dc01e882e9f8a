#pragma once

#include "catalogue/text.h"

#include <QTreeWidget>

namespace ui {

// The category tree: root items only, numbered from 0 in the order they were
// added. An item keeps its text as the page's GBK bytes, so what the program
// reads back is exactly what the page held, whatever the display made of it.
class CategoryTree : public QTreeWidget
{
    Q_OBJECT
public:
    explicit CategoryTree(QWidget* parent);

    // Adds a root item after the existing ones. expanded opens the item's
    // children (root categories have none); stateImage 0 shows no state picture.
    void addItem(const catalogue::Text& text, int32_t value, bool expanded, int stateImage);

    // -1 when no item is selected.
    int32_t selectedIndex() const;
    catalogue::Text itemText(int32_t index) const;
    int32_t itemValue(int32_t index) const;
};

} // namespace ui
