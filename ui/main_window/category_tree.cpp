#include "ui/main_window/category_tree.h"

#include "platform/gbk.h"

namespace ui {
namespace {

constexpr int kTextRole = Qt::UserRole;
constexpr int kValueRole = Qt::UserRole + 1;

} // namespace

CategoryTree::CategoryTree(QWidget* parent) : QTreeWidget(parent)
{
    setColumnCount(1);
    setHeaderHidden(true);
    setRootIsDecorated(false);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setUniformRowHeights(true);
}

void CategoryTree::addItem(const catalogue::Text& text, int32_t value, bool expanded, int stateImage)
{
    auto* item = new QTreeWidgetItem(QStringList(platform::fromGbk(text)));
    item->setData(0, kTextRole, QByteArray::fromStdString(text));
    item->setData(0, kValueRole, value);
    if (stateImage != 0)
        item->setData(0, Qt::CheckStateRole, stateImage);
    addTopLevelItem(item);
    item->setExpanded(expanded);
}

int32_t CategoryTree::selectedIndex() const
{
    const QList<QTreeWidgetItem*> selected = selectedItems();
    return selected.isEmpty() ? -1 : int32_t(indexOfTopLevelItem(selected.first()));
}

catalogue::Text CategoryTree::itemText(int32_t index) const
{
    const QTreeWidgetItem* item = topLevelItem(index);
    return item != nullptr ? item->data(0, kTextRole).toByteArray().toStdString() : catalogue::Text();
}

int32_t CategoryTree::itemValue(int32_t index) const
{
    const QTreeWidgetItem* item = topLevelItem(index);
    return item != nullptr ? item->data(0, kValueRole).toInt() : 0;
}

} // namespace ui
