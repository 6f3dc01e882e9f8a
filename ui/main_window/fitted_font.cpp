#include "ui/main_window/fitted_font.h"

#include <QFontMetrics>

namespace ui {
namespace {

// Quarter points, and no smaller than a size that still reads.
constexpr qreal kPointStep = 0.25;
constexpr qreal kSmallestPoints = 6;
constexpr int kSmallestPixels = 8;

bool fits(const QFont& font, const QString& text, int width)
{
    // As the style measures a caption before it cuts it: in whole pixels.
    return QFontMetrics(font).horizontalAdvance(text) <= width;
}

} // namespace

QFont fittedToWidth(QFont font, const QString& text, int width)
{
    // A font given in pixels shrinks by pixels, one given in points by points.
    if (font.pixelSize() > 0) {
        while (!fits(font, text, width) && font.pixelSize() > kSmallestPixels)
            font.setPixelSize(font.pixelSize() - 1);
        return font;
    }
    while (!fits(font, text, width) && font.pointSizeF() - kPointStep >= kSmallestPoints)
        font.setPointSizeF(font.pointSizeF() - kPointStep);
    return font;
}

} // namespace ui
