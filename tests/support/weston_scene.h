#pragma once

// What weston shows, read from the compositor itself: its scene graph, as
// weston-debug prints it (run_with_weston.sh starts weston with its debug
// extension on). A Wayland client never learns where its windows stand; this
// is where a test finds them.

#include <QList>
#include <QProcess>
#include <QRect>
#include <QRegularExpression>
#include <QString>

#include <unistd.h>

namespace testing_support {

// Weston's desktop shell keeps full-screen windows in a layer of their own.
constexpr quint32 kFullScreenLayer = 0xb0000000;

struct CompositorView
{
    QString role; // xdg_toplevel for a window, xdg_popup for a menu
    QString title;
    QString appId;
    quint32 layer = 0;
    QRect geometry; // on the output, the window's frame included
};

// The output's size and this process's windows and popups, the topmost first.
struct CompositorScene
{
    QSize output;
    QList<CompositorView> ours;

    QList<CompositorView> windows() const
    {
        QList<CompositorView> found;
        for (const CompositorView& view : ours)
            if (view.role == QStringLiteral("xdg_toplevel"))
                found.append(view);
        return found;
    }
};

inline CompositorScene compositorScene()
{
    QProcess debug;
    debug.start(QStringLiteral("weston-debug"), {QStringLiteral("scene-graph")});
    debug.waitForFinished(5000);
    CompositorScene scene;
    quint32 layer = 0;
    CompositorView view;
    bool inOurView = false;
    const QRegularExpression layerLine(QStringLiteral("^Layer \\d+ \\(pos 0x([0-9a-f]+)\\)"));
    const QRegularExpression viewLine(QStringLiteral(
        "^\\s+View \\d+ \\(role ([^,]+), PID (\\d+), surface ID \\d+, (.*), 0x[0-9a-f]+\\):$"));
    const QRegularExpression windowLabel(QStringLiteral("^top-level window '(.*)' of (\\S+)$"));
    const QRegularExpression position(
        QStringLiteral("position: \\((-?\\d+), (-?\\d+)\\) -> \\((-?\\d+), (-?\\d+)\\)"));
    const QRegularExpression mode(QStringLiteral("^\\s+mode: (\\d+)x(\\d+)"));
    for (const QString& line : QString::fromUtf8(debug.readAllStandardOutput()).split(u'\n')) {
        if (const auto match = mode.match(line); match.hasMatch() && scene.output.isEmpty())
            scene.output = QSize(match.captured(1).toInt(), match.captured(2).toInt());
        if (const auto match = layerLine.match(line); match.hasMatch()) {
            layer = match.captured(1).toUInt(nullptr, 16);
            inOurView = false;
        } else if (const auto match = viewLine.match(line); match.hasMatch()) {
            inOurView = match.captured(2).toLongLong() == getpid();
            const auto label = windowLabel.match(match.captured(3));
            view = {match.captured(1), label.captured(1), label.captured(2), layer, {}};
        } else if (const auto match = position.match(line); match.hasMatch() && inOurView) {
            const QPoint from(match.captured(1).toInt(), match.captured(2).toInt());
            const QPoint to(match.captured(3).toInt(), match.captured(4).toInt());
            view.geometry = QRect(from, to - QPoint(1, 1));
            scene.ours.append(view);
        }
    }
    return scene;
}

} // namespace testing_support
