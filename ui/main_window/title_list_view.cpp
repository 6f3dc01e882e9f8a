#include "ui/main_window/title_list_view.h"

#include "platform/gbk.h"

#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMouseEvent>

namespace ui {
namespace {

constexpr int kCaptionRole = Qt::UserRole;
constexpr int kValueRole = Qt::UserRole + 1;

} // namespace

TitleListView::TitleListView(PictureList pictures, QWidget* parent)
    : QListWidget(parent), pictures_(std::move(pictures))
{
    setViewMode(QListView::ListMode);
    setIconSize(QSize(32, 32));
    setUniformItemSizes(true);
    setSelectionMode(QAbstractItemView::SingleSelection);
}

void TitleListView::deleteAllRows() { clear(); }

void TitleListView::appendRow(const catalogue::Text& caption, int pictureIndex, int32_t value)
{
    auto* row = new QListWidgetItem(platform::fromGbk(caption));
    if (pictureIndex >= 0 && pictureIndex < pictures_.size())
        row->setIcon(QIcon(pictures_.at(pictureIndex)));
    row->setData(kCaptionRole, QByteArray::fromStdString(caption));
    row->setData(kValueRole, value);
    addItem(row);
}

int32_t TitleListView::selectedRow() const
{
    const QList<QListWidgetItem*> selected = selectedItems();
    return selected.isEmpty() ? -1 : int32_t(row(selected.first()));
}

int32_t TitleListView::rowValue(int32_t index) const
{
    const QListWidgetItem* row = item(index);
    return row != nullptr ? row->data(kValueRole).toInt() : 0;
}

catalogue::Text TitleListView::rowCaption(int32_t index) const
{
    const QListWidgetItem* row = item(index);
    return row != nullptr ? row->data(kCaptionRole).toByteArray().toStdString() : catalogue::Text();
}

void TitleListView::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::RightButton) {
        QListWidget::mousePressEvent(event);
        return;
    }
    const QPoint at = event->position().toPoint();
    emit rightButtonDown(at.x(), at.y(), int(event->modifiers()));
}

void TitleListView::contextMenuEvent(QContextMenuEvent* event)
{
    // A mouse-made request was already reported by the press itself.
    if (event->reason() == QContextMenuEvent::Keyboard)
        emit rightButtonDown(event->pos().x(), event->pos().y(), int(event->modifiers()));
}

void TitleListView::mouseDoubleClickEvent(QMouseEvent* event)
{
    QListWidget::mouseDoubleClickEvent(event);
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
    QListWidget::keyPressEvent(event);
}

} // namespace ui
