#include "platform/window_placement/frame_known.h"

#include <QAbstractNativeEventFilter>
#include <QGuiApplication>
#include <QPointer>
#include <QWidget>

#include <xcb/xcb.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>

namespace platform {
namespace {

xcb_atom_t frameExtentsAtom(xcb_connection_t* connection)
{
    static constexpr char kName[] = "_NET_FRAME_EXTENTS";
    const std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> reply(
        xcb_intern_atom_reply(connection, xcb_intern_atom(connection, 0, uint16_t(strlen(kName)), kName),
                              nullptr),
        &std::free);
    return reply != nullptr ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
}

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
    // Only a live X connection writes frames (Qt 6.4's offscreen platform
    // hands out the X11 interface with no connection behind it).
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t* connection = x11 != nullptr ? x11->connection() : nullptr;
    if (connection == nullptr)
        return;
    const xcb_atom_t atom = frameExtentsAtom(connection);
    if (atom != XCB_ATOM_NONE)
        new FrameExtentsWatch(window, atom, std::move(done));
}

} // namespace platform
