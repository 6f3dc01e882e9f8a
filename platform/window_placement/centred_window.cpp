#include "platform/window_placement/centred_window.h"

#include "platform/window_placement/frame_known.h"

#include <QEvent>
#include <QScreen>
#include <QWidget>
#include <QWindow>

namespace platform {

QPoint centredPlace(const QRect& area, const QSize& frame)
{
    QPoint place = area.center() - QPoint(frame.width() / 2, frame.height() / 2);
    // Too tall: the caption, by which the window is moved, stays on the
    // screen. Too wide: so does the close button at the caption's right end.
    if (frame.height() > area.height())
        place.setY(area.top());
    if (frame.width() > area.width())
        place.setX(area.left() + area.width() - frame.width());
    return place;
}

namespace {

void centreFrame(QWidget* window)
{
    const QScreen* screen = window->screen();
    if (screen == nullptr)
        return;
    // move() places the frame's top-left corner.
    window->move(centredPlace(screen->availableGeometry(), window->frameGeometry().size()));
}

// Under X11 the window manager adds the frame only when it maps the window, so
// until then the frame is unknown and the window stands off centre by half of
// it. By the first expose the frame is there: place the window once more. The
// native window may be made anew before that (a web view needs another kind of
// surface), so the watch follows the window's id.
class RecentreOnFirstExpose : public QObject
{
public:
    explicit RecentreOnFirstExpose(QWidget* window) : QObject(window), window_(window)
    {
        window_->installEventFilter(this);
        watchNativeWindow();
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == window_ && event->type() == QEvent::WinIdChange)
            watchNativeWindow();
        else if (watched != window_ && event->type() == QEvent::Expose &&
                 window_->windowHandle()->isExposed())
            recentre();
        return false;
    }

private:
    void watchNativeWindow()
    {
        if (window_->windowHandle() != nullptr)
            window_->windowHandle()->installEventFilter(this);
    }

    void recentre()
    {
        // A full-screen or maximised window is placed by its state.
        if (!(window_->windowState() & (Qt::WindowFullScreen | Qt::WindowMaximized))) {
            if (window_->frameGeometry().size() != window_->size())
                centreFrame(window_);
            else
                // Framed after its first expose (KWin 6): placed once the
                // window manager says how.
                whenFrameIsKnown(window_, [window = window_] {
                    if (!(window->windowState() & (Qt::WindowFullScreen | Qt::WindowMaximized)))
                        centreFrame(window);
                });
        }
        window_->removeEventFilter(this);
        window_->windowHandle()->removeEventFilter(this);
        deleteLater();
    }

    QWidget* window_;
};

} // namespace

void centreOnScreen(QWidget* window)
{
    centreFrame(window);
    new RecentreOnFirstExpose(window);
}

} // namespace platform
