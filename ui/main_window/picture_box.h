#pragma once

#include <QPixmap>
#include <QWidget>

namespace ui {

// A picture at its own size from the top-left corner, drawn in one mapping
// from its pixels to the screen's: on a scaled screen each device pixel takes
// the colour of one pixel of the picture. A QLabel would first smooth the
// picture to the screen's ratio itself, blurring it once more.
class PictureBox : public QWidget
{
    Q_OBJECT
public:
    PictureBox(const QPixmap& picture, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QPixmap picture_;
};

} // namespace ui
