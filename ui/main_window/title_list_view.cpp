#include "ui/main_window/title_list_view.h"

#include "ui/main_window/line_rows_model.h"

#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMouseEvent>

namespace ui {

TitleListView::TitleListView(PictureList pictures, QWidget* parent)
    : LineRowsView(std::move(pictures), parent)
{
    setViewMode(QListView::ListMode);
    setIconSize(QSize(32, 32));
}

void TitleListView::deleteAllRows() { lineRowsModel().clear(); }

int32_t TitleListView::rowValue(int32_t row) const
{
    const catalogue::LineRows& rows = lineRowsModel().rows();
    return row >= 0 && row < rows.count() ? rows.value(row) : 0;
}

void TitleListView::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::RightButton) {
        QListView::mousePressEvent(event);
        return;
    }
    const QPoint at = event->position().toPoint();
    popupPlace_ = event->globalPosition().toPoint();
    emit rightButtonDown(at.x(), at.y(), int(event->modifiers()));
}

void TitleListView::contextMenuEvent(QContextMenuEvent* event)
{
    // A mouse-made request was already reported by the press itself.
    if (event->reason() != QContextMenuEvent::Keyboard)
        return;
    popupPlace_ = selectedRowPlace();
    emit rightButtonDown(event->pos().x(), event->pos().y(), int(event->modifiers()));
}

QPoint TitleListView::selectedRowPlace() const
{
    // The row's caption starts right of its picture; for a row scrolled out
    // of sight the popup comes halfway down the list's left side instead.
    const QModelIndex row = lineRowsModel().index(selectedRow(), 0);
    const QRect shown = visualRect(row).intersected(viewport()->rect());
    const QRect place = shown.isEmpty() ? viewport()->rect() : shown;
    return viewport()->mapToGlobal(QPoint(place.left() + iconSize().width(), place.center().y()));
}

void TitleListView::mouseDoubleClickEvent(QMouseEvent* event)
{
    QListView::mouseDoubleClickEvent(event);
    // Only on the row that the click left selected: the one that plays.
    const QModelIndex row = indexAt(event->position().toPoint());
    if (event->button() == Qt::LeftButton && row.isValid() && selectionModel()->isSelected(row))
        emit playRequested();
}

void TitleListView::keyPressEvent(QKeyEvent* event)
{
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && selectedRow() != -1) {
        emit playRequested();
        return;
    }
    QListView::keyPressEvent(event);
}

} // namespace ui
