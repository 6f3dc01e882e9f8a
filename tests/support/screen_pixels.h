#pragma once

// What a nested compositor shows, read from the X screen it draws its output
// into (run_with_mutter.sh puts that window at the screen's top left), and
// where a window of ours stands there, found by its own pixels: a compositor
// without a scene to read tells a Wayland client nothing of where its windows
// are, nor whether they are minimised.

#include <QImage>
#include <QProcess>
#include <QWidget>

#include <algorithm>
#include <cstring>
#include <optional>

namespace testing_support {

// The X screen that the compositor's output covers, as it shows now; null where it could not be read.
inline QImage screenShown()
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("DISPLAY"), qEnvironmentVariable("TOVELIN_INPUT_DISPLAY"));
    environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
    QProcess grab;
    grab.setProcessEnvironment(environment);
    grab.start(QStringLiteral(TOVELIN_SCREEN_GRAB), QStringList());
    if (!grab.waitForFinished(10000) || grab.exitStatus() != QProcess::NormalExit || grab.exitCode() != 0)
        return {};
    return QImage::fromData(grab.readAllStandardOutput(), "BMP").convertToFormat(QImage::Format_RGB32);
}

// A strip of a window's pixels as Qt paints them: up to 160 device pixels of
// one row from a given point, which the caller picks where the window shows
// what nothing else on the screen does (the banner's text, a box's question).
struct WindowPrint
{
    QImage strip;
    QPoint inWindow; // device pixels from the window's top left
};

inline WindowPrint printOf(QWidget& window, QPoint logical)
{
    const QImage painted = window.grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QPoint device = (QPointF(logical) * painted.devicePixelRatio()).toPoint();
    return {painted.copy(QRect(device, QSize(std::min(160, painted.width() - device.x()), 1))), device};
}

// The window's top left on the screen, in device pixels, where the screen
// shows its print; none where it does not (minimised, hidden, covered).
inline std::optional<QPoint> whereShown(const QImage& screen, const WindowPrint& print)
{
    const int width = print.strip.width();
    const auto* wanted = reinterpret_cast<const quint32*>(print.strip.constScanLine(0));
    for (int y = 0; y < screen.height(); ++y) {
        const auto* row = reinterpret_cast<const quint32*>(screen.constScanLine(y));
        for (int x = 0; x + width <= screen.width(); ++x)
            if (row[x] == wanted[0] && std::memcmp(row + x, wanted, sizeof(quint32) * size_t(width)) == 0)
                return QPoint(x, y) - print.inWindow;
    }
    return {};
}

// Where the screen shows a window now, by its print; none where the screen
// could not be read.
inline std::optional<QPoint> shownAt(const WindowPrint& print)
{
    const QImage screen = screenShown();
    return screen.isNull() ? std::nullopt : whereShown(screen, print);
}

// The pixel of the screen where a point of a widget shows, its window's top
// left standing at `window` there: what a click of the user's aims at.
inline QPoint onScreen(const QWidget& widget, QPointF local, QPoint window)
{
    return window + (widget.mapTo(widget.window(), local) * widget.devicePixelRatioF()).toPoint();
}

} // namespace testing_support
