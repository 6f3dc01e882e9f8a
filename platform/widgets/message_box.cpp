#include "platform/widgets/message_box.h"

#include "platform/widgets/drawn_frame.h"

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
    // No icon: the boxes of this program name none, and Qt's question and
    // information icons would add one.
    const bool yesNo = buttons == Buttons::YesNo;
    QMessageBox box(QMessageBox::NoIcon, title, text,
                    yesNo ? QMessageBox::Yes | QMessageBox::No : QMessageBox::Ok, owner);
    // A box has no minimise; its close button answers as Esc does.
    drawOwnFrame(box, CaptionButtons::CloseOnly);
    // Enter answers 是 on every desktop, as the first button does where the
    // boxes were designed; GNOME's button order would make it 否, which for
    // the close question ends the program.
    if (yesNo)
        box.setDefaultButton(QMessageBox::Yes);
    const int pressed = box.exec();
    if (!yesNo)
        return Answer::Ok;
    return pressed == QMessageBox::Yes ? Answer::Yes : Answer::No;
}

} // namespace platform
