#include "ui/shell_handlers/handler_boundary.h"

#include "catalogue/reader/text_array.h"

namespace ui {

std::string describeRunTimeError(const catalogue::ElementAccessError& error)
{
    const char* kind = error.kind() == catalogue::ElementAccessError::Kind::IndexBelowOne
                           ? "数组下标小于 1"
                           : "数组下标超出成员数";
    return std::string("运行时错误：") + kind + "（下标 " + std::to_string(error.index()) + "，成员数 " +
           std::to_string(error.count()) + "）。";
}

void runHandler(desktop::MessageBoxes& boxes, const std::function<void()>& handler)
{
    try {
        handler();
    } catch (const catalogue::ElementAccessError& error) {
        boxes.show(describeRunTimeError(error), desktop::Buttons::Ok, "运行时错误");
    }
}

} // namespace ui
