#pragma once

// The category tree and the title list as a user meets them: found by their
// names, their rows read through the model as shown, selected through the
// selection model as a click selects.

#include "tests/support/window_controls.h"
#include "ui/main_window/line_rows_model.h"

#include <QAbstractItemView>
#include <QItemSelectionModel>
#include <QStringList>

#include <string>
#include <vector>

namespace testing_support {

using named_controls::categoryTree;
using named_controls::rowCount;
using named_controls::titleList;

inline QVariant rowData(const QAbstractItemView* view, int row, int role)
{
    return view->model()->index(row, 0).data(role);
}

inline QString shownText(const QAbstractItemView* view, int row)
{
    return rowData(view, row, Qt::DisplayRole).toString();
}

inline int itemValue(const QAbstractItemView* view, int row)
{
    return rowData(view, row, ui::LineRowsModel::kItemValueRole).toInt();
}

inline std::string rowBytes(const QAbstractItemView* view, int row)
{
    return rowData(view, row, ui::LineRowsModel::kLineBytesRole).toByteArray().toStdString();
}

inline QStringList shownTexts(const QAbstractItemView* view)
{
    QStringList texts;
    for (int row = 0; row < rowCount(view); ++row)
        texts << shownText(view, row);
    return texts;
}

// The rows as "caption=value".
inline QStringList shownRowsWithValues(const QAbstractItemView* view)
{
    QStringList rows;
    for (int row = 0; row < rowCount(view); ++row)
        rows << shownText(view, row) + u'=' + QString::number(itemValue(view, row));
    return rows;
}

inline std::vector<std::string> allRowBytes(const QAbstractItemView* view)
{
    std::vector<std::string> rows;
    for (int row = 0; row < rowCount(view); ++row)
        rows.push_back(rowBytes(view, row));
    return rows;
}

// -1 when nothing is selected.
inline int selectedRow(const QAbstractItemView* view)
{
    const QModelIndexList selected = view->selectionModel()->selectedIndexes();
    return selected.isEmpty() ? -1 : selected.first().row();
}

inline void select(QAbstractItemView* view, int row)
{
    view->selectionModel()->setCurrentIndex(view->model()->index(row, 0),
                                            QItemSelectionModel::ClearAndSelect);
}

inline void selectCategory(const QWidget& window, int index) { select(categoryTree(window), index); }
inline void selectTitle(const QWidget& window, int row) { select(titleList(window), row); }

} // namespace testing_support
