#pragma once

// Message boxes go through here, so that tests can answer them without a
// modal loop and so every box of the program looks the same.

#include <QString>

#include <functional>

class QWidget;

namespace platform {

enum class Buttons { Ok, YesNo };
enum class Answer { Ok, Yes, No };

// Shows text with the given buttons and waits for the user. Without a title
// the platform's default caption is shown.
Answer showMessage(QWidget* owner, const QString& text, Buttons buttons, const QString& title = {});

// For tests: answers every message box instead of the user while installed.
using MessageResponder = std::function<Answer(const QString& text, Buttons buttons, const QString& title)>;
void setMessageResponder(MessageResponder responder);

} // namespace platform
