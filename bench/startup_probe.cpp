// The program's start-up, measured: starts exactly as the program does against
// the given catalogue address and exits once the start-up gate is through and
// the filled tree has been painted, printing how many GL drivers it has loaded
// by then (none is needed for that paint); ends with status 1 if that takes
// longer than its deadline.
//   startup_probe <catalogue url>

#include "app/program.h"
#include "bench/painted_once_exposed.h"
#include "bench/probe_deadline.h"
#include "bench/process_tree.h"
#include "ui/main_window/main_window.h"

#include <QApplication>

#include <unistd.h>

#include <cstdio>
#include <memory>

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    app::FixedAddresses addresses = app::builtInAddresses();
    addresses.catalogue = QUrl(application.arguments().value(1));
    catalogue::ProgramState state;
    app::Program program(state, addresses);
    bench::endUnlessDoneWithin(bench::kProbeDeadline, "the painted tree");
    app::start(application, program);
    // exit(), not quit(): quitting would close the main window through its
    // hide-to-tray question.
    std::unique_ptr<bench::PaintedOnceExposed> painted;
    QObject::connect(&program, &app::Program::startUpFinished, &application, [&program, &painted] {
        painted = std::make_unique<bench::PaintedOnceExposed>(program.window(), [] {
            std::printf("%zu\n", bench::graphicsDriversOf(getpid()).size());
            QCoreApplication::exit(0);
        });
    });
    return application.exec();
}
