#pragma once

// Answers the program's message boxes in place of the user and remembers what
// was asked, for as long as it lives.

#include "platform/widgets/message_box.h"

#include <QStringList>

namespace testing_support {

class MessageLog
{
public:
    explicit MessageLog(platform::Answer yesNoAnswer = platform::Answer::No)
    {
        platform::setMessageResponder(
            [this](const QString& text, platform::Buttons buttons, const QString& title) {
                texts.append(text);
                titles.append(title);
                if (buttons == platform::Buttons::Ok)
                    return platform::Answer::Ok;
                return answer;
            });
        answer = yesNoAnswer;
    }
    ~MessageLog() { platform::setMessageResponder({}); }
    MessageLog(const MessageLog&) = delete;
    MessageLog& operator=(const MessageLog&) = delete;

    platform::Answer answer;
    QStringList texts;
    QStringList titles;
};

} // namespace testing_support
