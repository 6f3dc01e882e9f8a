#pragma once

#include <QAbstractButton>
#include <QPixmap>

namespace ui {

// A button that is nothing but its one picture, drawn at its own size from the
// top-left corner in every state; whatever of it lies past the button is cut.
class PictureButton : public QAbstractButton
{
    Q_OBJECT
public:
    PictureButton(const QPixmap& picture, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QPixmap picture_;
};

} // namespace ui
