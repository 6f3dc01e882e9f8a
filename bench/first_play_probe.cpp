// The program's first play, measured: loads the catalogue, selects the first
// category, and then, by mode, prints its numbers on one line:
//   cold  selects the first title and plays it at once, with no event between:
//         the milliseconds from before that selection to the page's load
//         finishing.
//   warm  selects the first title and lets the event loop run for a second,
//         as a user who reads the list before playing: the milliseconds from
//         the play command to the page's load finishing, the longest stall of
//         the event loop in that second, the proportional set size in MiB
//         of this process and all it started, read just before the play, and
//         1 if Qt then holds a GL context for the engine to share, else 0.
//   idle  selects no title: the proportional set size, the same way, one
//         second after the tree is filled.
// Ends with status 1 if the load does not finish within its deadline, or if
// the web engine's helper processes are missing when warm or there when idle.
// The web engine is loaded by the program itself, as it runs.
//   first_play_probe <catalogue url> cold|warm|idle

#include "app/program.h"
#include "bench/probe_deadline.h"
#include "bench/process_tree.h"
#include "platform/widgets/message_box.h"
#include "playback/player_host/player_host.h"
#include "ui/main_window/main_window.h"
#include "ui/named_controls/named_controls.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QItemSelectionModel>
#include <QOpenGLContext>
#include <QTimer>

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>

namespace {

using std::chrono::milliseconds;
using std::chrono::nanoseconds;

constexpr milliseconds kReadingTime{1000};
constexpr milliseconds kTick{1};

void selectFirstRow(QAbstractItemView* view)
{
    view->selectionModel()->select(view->model()->index(0, 0), QItemSelectionModel::ClearAndSelect);
}

// Runs the event loop for the span and returns by how much the GUI thread
// kept a 1 ms timer waiting beyond its interval, at the worst: a stall the
// user would feel as a list that does not answer.
nanoseconds longestStallWhileRunning(milliseconds span)
{
    QElapsedTimer clock;
    clock.start();
    nanoseconds lastTick{0}, longestGap{0};
    const auto tick = [&] {
        const nanoseconds now{clock.nsecsElapsed()};
        longestGap = std::max(longestGap, now - lastTick);
        lastTick = now;
    };
    QTimer ticker;
    ticker.setTimerType(Qt::PreciseTimer);
    ticker.setInterval(kTick);
    QObject::connect(&ticker, &QTimer::timeout, tick);
    QEventLoop running;
    QTimer::singleShot(span, Qt::PreciseTimer, &running, &QEventLoop::quit);
    ticker.start();
    running.exec();
    tick(); // a stall that lasts to the end counts too
    return std::max(longestGap - nanoseconds(kTick), nanoseconds{0});
}

double treeProportionalSetMiB() { return double(bench::proportionalSetOfTreeKiB(getpid())) / 1024; }

double millisecondsOf(nanoseconds span) { return std::chrono::duration<double, std::milli>(span).count(); }

// Plays the selected title and returns the milliseconds from the clock's
// start to the player's page finishing its load.
qint64 playUntilLoaded(ui::MainWindow& window, app::Program& program, const QElapsedTimer& clock)
{
    named_controls::playOnlineCommand(window)->trigger();
    QWidget* browser =
        program.player().current()->window()->findChild<QWidget*>(QStringLiteral("超文本浏览框1"));
    // Connected by name: this probe, like the program, does not link the engine.
    QEventLoop untilLoaded;
    QObject::connect(browser, SIGNAL(loadFinished(bool)), &untilLoaded, SLOT(quit()));
    untilLoaded.exec();
    return clock.elapsed();
}

} // namespace

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    const QString mode = application.arguments().value(2);
    if (mode != u"cold" && mode != u"warm" && mode != u"idle") {
        std::fprintf(stderr, "usage: first_play_probe <catalogue url> cold|warm|idle\n");
        return 2;
    }
    platform::setMessageResponder(
        [](const QString&, platform::Buttons, const QString&) { return platform::Answer::No; });
    app::FixedAddresses addresses = app::builtInAddresses();
    addresses.catalogue = QUrl(application.arguments().value(1));
    catalogue::ProgramState state;
    app::Program program(state, addresses);
    ui::MainWindow& window = program.window();
    window.show();
    program.OnMainWindowCreated();
    bench::endUnlessDoneWithin(bench::kProbeDeadline, mode == u"idle" ? "the weighing" : "the loaded page");
    selectFirstRow(named_controls::categoryTree(window));

    QElapsedTimer clock;
    if (mode == u"cold") {
        clock.start();
        selectFirstRow(named_controls::titleList(window));
        std::printf("%lld\n", static_cast<long long>(playUntilLoaded(window, program, clock)));
        return 0;
    }
    if (mode == u"warm")
        selectFirstRow(named_controls::titleList(window));
    const nanoseconds stall = longestStallWhileRunning(kReadingTime);
    const double setMiB = treeProportionalSetMiB();
    // The engine always runs in helper processes: without them the warm
    // figures would weigh a cold program, with them the idle one a warm one.
    const bool engineRunning = !bench::descendantsOf(getpid()).empty();
    if (engineRunning != (mode == u"warm")) {
        std::fprintf(stderr, "first_play_probe: the web engine %s a second after the selection\n",
                     engineRunning ? "runs with no title selected" : "is not running");
        return 1;
    }
    if (mode == u"idle") {
        std::printf("%.1f\n", setMiB);
        return 0;
    }
    clock.start();
    const qint64 playMs = playUntilLoaded(window, program, clock);
    const QOpenGLContext* shared = QOpenGLContext::globalShareContext();
    std::printf("%lld %.3f %.1f %d\n", static_cast<long long>(playMs), millisecondsOf(stall), setMiB,
                shared != nullptr && shared->isValid() ? 1 : 0);
    return 0;
}
