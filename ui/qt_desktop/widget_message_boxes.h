#pragma once

#include "ui/desktop_interface/message_boxes.h"

#include <QPointer>
#include <QWidget>

namespace qt_desktop {

// The handlers' boxes over a window, shown as every box of the program is
// (platform::showMessage).
class WidgetMessageBoxes : public desktop::MessageBoxes
{
public:
    explicit WidgetMessageBoxes(QWidget* owner) : owner_(owner) {}

    desktop::Answer show(std::string_view text, desktop::Buttons buttons,
                         std::string_view title = {}) override;

private:
    QPointer<QWidget> owner_;
};

} // namespace qt_desktop
