#pragma once

#include <QIconEngine>
#include <QImage>

namespace ui {

// An icon of pixel art, drawn at any device pixel ratio by repeating its
// pixels (nearest neighbour), never by blending them. Qt's own engine scales a
// 32-pixel picture to 40 or 48 device pixels smoothly, which blurs hard edges
// beside the sharp text of a high-DPI screen; here each device pixel takes the
// colour of one of the picture's pixels, and the ratio asked for is used as it
// is (1.25 stays 1.25).
class PixelArtIconEngine : public QIconEngine
{
public:
    explicit PixelArtIconEngine(QImage picture);

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override;
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override;
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override;
    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state, qreal scale) override;
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override;
    QIconEngine* clone() const override;
    QString key() const override;

private:
    // The picture for a place of logicalSize at the given ratio.
    QPixmap pixmapFor(const QSize& logicalSize, QIcon::Mode mode, QIcon::State state, qreal scale);

    QImage picture_;
};

} // namespace ui
