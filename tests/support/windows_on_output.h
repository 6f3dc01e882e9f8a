#pragma once

// Where the compositor shows a widget, as a point a user can click on the
// output: a Wayland client never learns where its windows stand (mapToGlobal
// knows nothing of it), so it is read from weston's scene graph.

#include "tests/support/weston_scene.h"

#include <QWidget>
#include <QWindow>

#include <algorithm>
#include <optional>

namespace testing_support {

// Where the scene lists a widget's window, once the compositor shows it at the
// size Qt has laid it out (the frame that Qt draws itself on Wayland included):
// a popup by its role, a window by its role and title (to which Qt may add the
// application's name); -1 while it does not.
inline qsizetype indexOfShown(const CompositorScene& scene, const QWidget& widget)
{
    const QWindow* window = widget.window()->windowHandle();
    if (window == nullptr || !window->isExposed())
        return -1;
    const bool popup = window->type() == Qt::Popup;
    for (qsizetype i = 0; i < scene.ours.size(); ++i) {
        const CompositorView& view = scene.ours[i];
        const bool sameWindow =
            popup ? view.role == QStringLiteral("xdg_popup")
                  : view.role == QStringLiteral("xdg_toplevel") && view.title.startsWith(window->title());
        if (sameWindow && view.geometry.size() == window->frameGeometry().size())
            return i;
    }
    return -1;
}

// A point of the output where the view at `index` is not hidden by one of our
// windows or popups above it.
inline bool uncovered(const CompositorScene& scene, qsizetype index, QPoint point)
{
    return scene.ours[index].geometry.contains(point) &&
           std::none_of(scene.ours.begin(), scene.ours.begin() + index, [&](const CompositorView& above) {
               return above.role.startsWith(QStringLiteral("xdg_")) && above.geometry.contains(point);
           });
}

// The scene, once it shows a widget's window, and that window's place in it.
struct ShownWindow
{
    CompositorScene scene;
    qsizetype index;
    QMargins frameMargins; // the frame that Qt draws around the window's contents
    int captionHeight;     // of Qt's frame, or of the one that the window draws itself

    QRect frame() const { return scene.ours[index].geometry; }
    int titleBarMiddle() const { return frame().top() + captionHeight / 2; }
    std::optional<QPoint> ifUncovered(QPoint point) const
    {
        return uncovered(scene, index, point) ? std::optional(point) : std::nullopt;
    }
};

inline std::optional<ShownWindow> shownWindow(const QWidget& widget)
{
    CompositorScene scene = compositorScene();
    const qsizetype index = indexOfShown(scene, widget);
    if (index < 0)
        return {};
    const QMargins frameMargins = widget.window()->windowHandle()->frameMargins();
    // A window that draws its own frame keeps it in its contents margins.
    const int captionHeight =
        frameMargins.top() > 0 ? frameMargins.top() : widget.window()->contentsRect().top();
    return ShownWindow{std::move(scene), index, frameMargins, captionHeight};
}

// Where a point of a widget lies on the output, once the compositor shows it there uncovered.
inline std::optional<QPoint> onOutput(const QWidget& widget, QPoint local)
{
    const std::optional<ShownWindow> shown = shownWindow(widget);
    if (!shown)
        return {};
    return shown->ifUncovered(shown->frame().topLeft() +
                              QPoint(shown->frameMargins.left(), shown->frameMargins.top()) +
                              widget.mapTo(widget.window(), local));
}

// Qt draws the frame of a window itself where the compositor draws none (weston,
// GNOME). Its default decoration puts three buttons, 18 pixels square, at the
// right of the title bar, the close button 8 pixels in from the frame's edge.
constexpr int kCloseButtonCentreFromRight = 8 + 18 / 2;
constexpr int kMaximiseButtonCentreFromRight = 8 + 18 + 5 + 18 / 2;
constexpr int kTitleBarButtonsWidth = 8 + 3 * 18 + 2 * 5;

// The close button of a window's frame, once the compositor shows it uncovered.
inline std::optional<QPoint> closeButtonOnOutput(const QWidget& window)
{
    if (const auto* drawn = window.findChild<QWidget*>(QStringLiteral("captionCloseButton")))
        return onOutput(*drawn, drawn->rect().center());
    const std::optional<ShownWindow> shown = shownWindow(window);
    if (!shown)
        return {};
    return shown->ifUncovered(
        QPoint(shown->frame().right() + 1 - kCloseButtonCentreFromRight, shown->titleBarMiddle()));
}

// A point of a window's title bar, left of its buttons, that no window above it
// covers: a click there brings the window to the front, as on any desktop.
inline std::optional<QPoint> uncoveredTitleBarOnOutput(const QWidget& window)
{
    const std::optional<ShownWindow> shown = shownWindow(window);
    if (!shown)
        return {};
    for (int x = shown->frame().left() + 10; x < shown->frame().right() - kTitleBarButtonsWidth; x += 10)
        if (const std::optional<QPoint> point = shown->ifUncovered(QPoint(x, shown->titleBarMiddle())))
            return point;
    return {};
}

// A point of a window's left edge, the border of its frame (three pixels wide
// in Qt's frame and in the one the program draws), that no window above it
// covers: a click there brings the window to the front and presses nothing.
inline std::optional<QPoint> uncoveredEdgeOnOutput(const QWidget& window)
{
    const std::optional<ShownWindow> shown = shownWindow(window);
    if (!shown)
        return {};
    for (int y = shown->frame().top(); y <= shown->frame().bottom(); ++y)
        if (const std::optional<QPoint> point = shown->ifUncovered(QPoint(shown->frame().left() + 1, y)))
            return point;
    return {};
}

} // namespace testing_support
