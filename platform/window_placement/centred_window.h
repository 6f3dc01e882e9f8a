#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

class QWidget;

namespace platform {

// Where a frame of this size stands centred on an area: its top-left corner.
// A frame larger than the area keeps its caption and its close button in it,
// so that the user can still move and close the window.
QPoint centredPlace(const QRect& area, const QSize& frame);

// Places a window that is about to be shown so that it stands centred on the
// available area of its screen as a whole, frame and caption included.
void centreOnScreen(QWidget* window);

} // namespace platform
