#pragma once

// Input that reaches the program through the compositor, as a user's mouse
// does. run_with_weston.sh runs weston on its X11 backend with its output's
// window at the top left of an Xvfb screen of the output's size, so a point of
// the output is the same point of that screen: xdotool moves and clicks the X
// pointer there, and weston hands the events to the window under the pointer
// with serials of its own, without which Qt opens no popup on Wayland. The
// test itself has no DISPLAY: only xdotool is given the X display, which the
// script names in TOVELIN_INPUT_DISPLAY.

#include <QCoreApplication>
#include <QKeyEvent>
#include <QPoint>
#include <QProcess>
#include <QTest>

namespace testing_support {

// Runs xdotool on the X display that weston reads its input from.
inline bool runXdotool(const QStringList& arguments)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("DISPLAY"), qEnvironmentVariable("TOVELIN_INPUT_DISPLAY"));
    QProcess xdotool;
    xdotool.setProcessEnvironment(environment);
    xdotool.start(QStringLiteral("xdotool"), arguments);
    return xdotool.waitForFinished(5000) && xdotool.exitStatus() == QProcess::NormalExit &&
           xdotool.exitCode() == 0;
}

// The pointer's moves to a point of the output. It comes from the next pixel,
// as a hand's would: weston gives a surface that appeared under a pointer at
// rest no pointer focus until it moves, and drops a click made there.
inline QStringList movesTo(QPoint point)
{
    return {QStringLiteral("mousemove"), QString::number(point.x() + 1), QString::number(point.y()),
            QStringLiteral("mousemove"), QString::number(point.x()),     QString::number(point.y())};
}

inline bool moveOnOutput(QPoint point) { return runXdotool(movesTo(point)); }

// Moves the pointer to a point of the output and clicks the button there.
inline bool clickOnOutput(QPoint point, Qt::MouseButton button)
{
    return runXdotool(movesTo(point) << QStringLiteral("click")
                                     << QString::number(button == Qt::RightButton ? 3 : 1));
}

inline bool typeKeys(const QStringList& keys)
{
    return runXdotool(QStringList{QStringLiteral("key")} + keys);
}

// Keys typed, then Shift, which no window of ours acts on: once the program
// has that, the compositor has dealt with the keys before it, which it may
// keep for itself (GNOME's and KWin's maximise keys) and so tell the program
// nothing of.
inline bool typeKeysThenShift(const QStringList& keys)
{
    struct ShiftSeen : QObject
    {
        bool seen = false;
        bool eventFilter(QObject*, QEvent* event) override
        {
            seen = seen || (event->type() == QEvent::KeyPress &&
                            static_cast<const QKeyEvent*>(event)->key() == Qt::Key_Shift);
            return false;
        }
    } shift;
    QCoreApplication::instance()->installEventFilter(&shift);
    const bool typed = typeKeys(keys + QStringList{QStringLiteral("shift")}) &&
                       QTest::qWaitFor([&] { return shift.seen; }, 5000);
    QCoreApplication::instance()->removeEventFilter(&shift);
    return typed;
}

} // namespace testing_support
