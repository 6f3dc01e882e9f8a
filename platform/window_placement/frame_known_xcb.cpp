#include "platform/window_placement/frame_known.h"

#include "platform/window_placement/x11_connection.h"

#include <QAbstractNativeEventFilter>
#include <QGuiApplication>
#include <QPointer>
#include <QWidget>

#include <xcb/xcb.h>

namespace platform {
namespace {

// Watches the X events that Qt receives for the window's property change; it
// ends itself once it has seen it, or when the window goes.
class FrameExtentsWatch : public QObject, public QAbstractNativeEventFilter
{
public:
    FrameExtentsWatch(QWidget* window, xcb_atom_t atom, std::function<void()> done)
        : QObject(window), window_(window), id_(xcb_window_t(window->winId())), atom_(atom),
          done_(std::move(done))
    {
        qApp->installNativeEventFilter(this);
    }

    ~FrameExtentsWatch() override { qApp->removeNativeEventFilter(this); }

    bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override
    {
        if (type != "xcb_generic_event_t" || seen_)
            return false;
        const auto* event = static_cast<const xcb_generic_event_t*>(message);
        if ((event->response_type & 0x7f) != XCB_PROPERTY_NOTIFY)
            return false;
        const auto* change = static_cast<const xcb_property_notify_event_t*>(message);
        if (change->window != id_ || change->atom != atom_)
            return false;
        // Qt takes the change in after the filters have seen it: the call
        // waits for that.
        seen_ = true;
        QMetaObject::invokeMethod(
            this,
            [this] {
                if (window_ != nullptr)
                    done_();
                deleteLater();
            },
            Qt::QueuedConnection);
        return false;
    }

private:
    QPointer<QWidget> window_;
    xcb_window_t id_;
    xcb_atom_t atom_;
    std::function<void()> done_;
    bool seen_ = false;
};

} // namespace

void whenFrameIsKnown(QWidget* window, std::function<void()> done)
{
    // Only a window manager on an X server writes frames.
    xcb_connection_t* connection = liveX11Connection();
    if (connection == nullptr)
        return;
    const xcb_atom_t atom = x11Atom(connection, "_NET_FRAME_EXTENTS");
    if (atom != XCB_ATOM_NONE)
        new FrameExtentsWatch(window, atom, std::move(done));
}

} // namespace platform
