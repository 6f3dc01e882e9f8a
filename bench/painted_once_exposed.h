#pragma once

// A probe's end that a user would see: the window painted. Under X11 and
// Wayland a window is shown only once the window manager or the compositor has
// mapped it, and a repaint before then draws nothing; so the window is
// repainted once it has been exposed and its own exposure handled, and only
// then does the probe go on.

#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <functional>

namespace bench {

class PaintedOnceExposed : public QObject
{
public:
    // The window has been shown.
    PaintedOnceExposed(QWidget& window, std::function<void()> then) : window_(window), then_(std::move(then))
    {
        window_.windowHandle()->installEventFilter(this);
        if (window_.windowHandle()->isExposed())
            paintAfterThisEvent();
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Expose && window_.windowHandle()->isExposed())
            paintAfterThisEvent();
        return QObject::eventFilter(watched, event);
    }

private:
    void paintAfterThisEvent()
    {
        if (asked_)
            return;
        asked_ = true;
        QTimer::singleShot(0, this, [this] {
            window_.repaint();
            then_();
        });
    }

    QWidget& window_;
    std::function<void()> then_;
    bool asked_ = false;
};

} // namespace bench
