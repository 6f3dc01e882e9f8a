#include "ui/qt_desktop/widget_message_boxes.h"

#include "platform/widgets/message_box.h"

namespace qt_desktop {
namespace {

QString fromUtf8(std::string_view text) { return QString::fromUtf8(text.data(), qsizetype(text.size())); }

} // namespace

desktop::Answer WidgetMessageBoxes::show(std::string_view text, desktop::Buttons buttons,
                                         std::string_view title)
{
    using platform::Answer;
    const Answer answer = platform::showMessage(owner_, fromUtf8(text),
                                                buttons == desktop::Buttons::YesNo ? platform::Buttons::YesNo
                                                                                   : platform::Buttons::Ok,
                                                title.empty() ? QString() : fromUtf8(title));
    switch (answer) {
    case Answer::Yes:
        return desktop::Answer::Yes;
    case Answer::No:
        return desktop::Answer::No;
    case Answer::Ok:
        break;
    }
    return desktop::Answer::Ok;
}

} // namespace qt_desktop
