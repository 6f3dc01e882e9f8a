#pragma once

// Shows the wait cursor for as long as it lives, where there is a screen to
// show it on: around a read that holds the window.

namespace platform {

class WaitCursor
{
public:
    WaitCursor();
    ~WaitCursor();
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;

private:
    const bool shown_;
};

} // namespace platform
