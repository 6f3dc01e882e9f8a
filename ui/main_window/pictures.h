#pragma once

#include <QList>
#include <QPixmap>

namespace ui {

// The pictures of the list and the toolbar: 32 x 32, each with a 1-bit mask
// that alone decides which pixels are transparent.
QPixmap camcorderPicture();
QPixmap emblemPicture();

using PictureList = QList<QPixmap>;

// The bytes of the program icon as an ICO file, as the tray takes them.
QByteArray programIconBytes();

} // namespace ui
