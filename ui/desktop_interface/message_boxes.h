#pragma once

// Message boxes as the handlers ask them: a text and its buttons, perhaps a
// title, and the button the user pressed. Texts are UTF-8.

#include <string_view>

namespace desktop {

enum class Buttons { Ok, YesNo };
enum class Answer { Ok, Yes, No };

class MessageBoxes
{
public:
    virtual ~MessageBoxes() = default;
    // Waits for the user. Without a title the desktop's default caption is shown.
    virtual Answer show(std::string_view text, Buttons buttons, std::string_view title = {}) = 0;
};

} // namespace desktop
