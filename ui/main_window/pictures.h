#pragma once

#include <QIcon>
#include <QList>

namespace ui {

// The pictures of the list and the toolbar: 32 x 32 pixel art, each with a
// 1-bit mask that alone decides which pixels are transparent, drawn at any
// screen scale without blending their pixels.
QIcon camcorderPicture();
QIcon emblemPicture();

using PictureList = QList<QIcon>;

// The program icon for its windows, with an image drawn at each size that
// a window's icon is drawn at (16 to 64 pixels), so none is a smaller one
// scaled up.
QIcon programIcon();

// The bytes of the program icon as an ICO file, as the tray takes them.
QByteArray programIconBytes();

} // namespace ui
