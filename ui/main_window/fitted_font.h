#pragma once

#include <QFont>
#include <QString>

namespace ui {

// The font at the largest size, no larger than its own, at which one line of
// text fits into width pixels: a caption in a box of designed size keeps the
// desktop's face and shows whole where the desktop's size would not fit.
QFont fittedToWidth(QFont font, const QString& text, int width);

} // namespace ui
