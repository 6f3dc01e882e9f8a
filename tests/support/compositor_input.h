#pragma once

// Input that reaches the program through the compositor, as a user's mouse
// does. run_with_weston.sh runs weston on its X11 backend with its output's
// window at the top left of an Xvfb screen of the output's size, so a point of
// the output is the same point of that screen: xdotool moves and clicks the X
// pointer there, and weston hands the events to the window under the pointer
// with serials of its own, without which Qt opens no popup on Wayland. The
// test itself has no DISPLAY: only xdotool is given the X display, which the
// script names in TOVELIN_INPUT_DISPLAY.

#include <QPoint>
#include <QProcess>

namespace testing_support {

// Moves the pointer to a point of the output and clicks the button there. The
// pointer comes from the next pixel, as a hand's would: weston gives a surface
// that appeared under a pointer at rest no pointer focus until it moves, and
// drops a click made there.
inline bool moveOnOutput(QPoint point)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("DISPLAY"), qEnvironmentVariable("TOVELIN_INPUT_DISPLAY"));
    QProcess xdotool;
    xdotool.setProcessEnvironment(environment);
    xdotool.start(QStringLiteral("xdotool"),
                  {QStringLiteral("mousemove"), QString::number(point.x() + 1), QString::number(point.y()),
                   QStringLiteral("mousemove"), QString::number(point.x()), QString::number(point.y())});
    return xdotool.waitForFinished(5000) && xdotool.exitStatus() == QProcess::NormalExit &&
           xdotool.exitCode() == 0;
}

inline bool clickOnOutput(QPoint point, Qt::MouseButton button)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("DISPLAY"), qEnvironmentVariable("TOVELIN_INPUT_DISPLAY"));
    QProcess xdotool;
    xdotool.setProcessEnvironment(environment);
    xdotool.start(QStringLiteral("xdotool"),
                  {QStringLiteral("mousemove"), QString::number(point.x() + 1), QString::number(point.y()),
                   QStringLiteral("mousemove"), QString::number(point.x()), QString::number(point.y()),
                   QStringLiteral("click"), QString::number(button == Qt::RightButton ? 3 : 1)});
    return xdotool.waitForFinished(5000) && xdotool.exitStatus() == QProcess::NormalExit &&
           xdotool.exitCode() == 0;
}

} // namespace testing_support
