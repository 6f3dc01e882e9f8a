#pragma once

#include "catalogue/reader/line_rows.h"
#include "ui/main_window/pictures.h"

#include <QAbstractListModel>
#include <QIcon>

namespace ui {

// The rows of the category tree or the title list as a model over the page's
// bytes: a row's text is decoded from GBK only when it is drawn or asked for.
// Qt::DisplayRole gives the text as shown, cut after kShownBytes so a line of
// any length shows at once; kLineBytesRole gives the row's whole bytes.
class LineRowsModel : public QAbstractListModel
{
    Q_OBJECT
public:
    static constexpr int kLineBytesRole = Qt::UserRole;
    static constexpr int kItemValueRole = Qt::UserRole + 1;
    static constexpr qsizetype kShownBytes = 8000;
    // Type-to-search looks at most this many rows from where it starts.
    static constexpr int kSearchedRows = 1000;

    LineRowsModel(PictureList pictures, QObject* parent);

    // Empties the model by one reset.
    void clear();
    // Appends all of rows as one insertion.
    void append(catalogue::LineRows rows);

    const catalogue::LineRows& rows() const { return rows_; }

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    // A bounded search: the views' type-to-search asks for one match of the
    // display text, and must not decode every row of a huge page on each key.
    QModelIndexList match(const QModelIndex& start, int role, const QVariant& value, int hits,
                          Qt::MatchFlags flags) const override;

private:
    PictureList pictures_;
    catalogue::LineRows rows_;
};

} // namespace ui
