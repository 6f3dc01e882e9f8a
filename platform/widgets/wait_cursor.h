#pragma once

#include <QTimer>

// Shows the wait cursor while it lives, around a read that holds the window,
// once the read has lasted long enough for the user to notice the wait, and
// only where there is a screen to show it on. A read that ends sooner shows
// none: the cursor does not flicker, and a quick start-up does not load the
// cursor theme's animation.

namespace platform {

class WaitCursor
{
public:
    WaitCursor();
    ~WaitCursor();
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;

private:
    QTimer noticeable_;
    bool shown_ = false;
};

} // namespace platform
