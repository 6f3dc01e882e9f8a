#include "platform/message_box.h"

#include <QMessageBox>

namespace platform {
namespace {

MessageResponder& responder()
{
    static MessageResponder installed;
    return installed;
}

} // namespace

void setMessageResponder(MessageResponder installed) { responder() = std::move(installed); }

Answer showMessage(QWidget* owner, const QString& text, Buttons buttons, const QString& title)
{
    if (responder())
        return responder()(text, buttons, title);
    if (buttons == Buttons::Ok) {
        QMessageBox::information(owner, title, text, QMessageBox::Ok);
        return Answer::Ok;
    }
    const auto pressed = QMessageBox::question(owner, title, text, QMessageBox::Yes | QMessageBox::No);
    return pressed == QMessageBox::Yes ? Answer::Yes : Answer::No;
}

} // namespace platform
