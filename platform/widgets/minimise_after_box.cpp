#include "platform/widgets/minimise_after_box.h"

#include <QEvent>
#include <QGuiApplication>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <utility>

namespace platform {
namespace {

// As a box closes, a Wayland compositor hands the keyboard back to the window
// under it, and Qt's Wayland platform (6.4), whenever the focus moves within a
// window, asks the compositor to activate it: it asks for a token first and
// sends the activation once the token comes. An activation that reaches
// mutter 43 after the minimise brings the window straight back, now and then.
// So the window is minimised only once it has the keyboard back and the
// compositor has answered the token requests. The compositor answers requests
// in the order they came, and Qt delivers a window's update request only once
// the compositor has shown the window's last frame: the first request may be
// answered at once, or by a frame painted before the focus came back; the
// second waits for the frame painted on the first, after the tokens were asked for.
class MinimiseAfterBox : public QObject
{
public:
    explicit MinimiseAfterBox(QWidget* window) : QObject(window), window_(window)
    {
        // Should the keyboard go elsewhere, or the compositor show nothing of
        // the window (covered, on another workspace), it is minimised all the same.
        QTimer::singleShot(1000, this, &MinimiseAfterBox::minimise);
        if (QGuiApplication::focusWindow() == window->windowHandle()) {
            awaitShownFrames();
        } else {
            connect(qGuiApp, &QGuiApplication::focusWindowChanged, this, [this](QWindow* focus) {
                if (focus == window_->windowHandle())
                    awaitShownFrames();
            });
        }
    }

private:
    void awaitShownFrames()
    {
        disconnect(qGuiApp, &QGuiApplication::focusWindowChanged, this, nullptr);
        window_->windowHandle()->installEventFilter(this);
        // After the focus has settled: the activation requests go out as the
        // window takes the keyboard, before this runs.
        QMetaObject::invokeMethod(
            this, [this] { window_->windowHandle()->requestUpdate(); }, Qt::QueuedConnection);
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == window_->windowHandle() && event->type() == QEvent::UpdateRequest) {
            if (++updates_ == 1) {
                // A frame of its own, whose showing the next request waits for.
                QMetaObject::invokeMethod(
                    this,
                    [this] {
                        window_->repaint();
                        window_->windowHandle()->requestUpdate();
                    },
                    Qt::QueuedConnection);
            } else {
                QMetaObject::invokeMethod(this, &MinimiseAfterBox::minimise, Qt::QueuedConnection);
            }
        }
        return QObject::eventFilter(watched, event);
    }

    void minimise()
    {
        if (std::exchange(done_, true))
            return;
        window_->windowHandle()->removeEventFilter(this);
        window_->showMinimized();
        deleteLater();
    }

    QWidget* window_;
    int updates_ = 0;
    bool done_ = false;
};

} // namespace

void minimiseAfterItsBox(QWidget* window)
{
    if (QGuiApplication::platformName().startsWith(QLatin1String("wayland")) &&
        window->windowHandle() != nullptr)
        new MinimiseAfterBox(window);
    else
        window->showMinimized();
}

} // namespace platform
