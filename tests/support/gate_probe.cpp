// One copy of the program's start-up, as a process of its own: builds the
// real main window against the given catalogue, runs its first handler with
// message boxes answered, prints the outcome and holds on for a while.
//   gate_probe <catalogue url> <hold ms>

#include "app/program.h"
#include "tests/support/message_log.h"
#include "ui/main_window/main_window.h"

#include <QApplication>
#include <QThread>

#include <cstdio>

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    const QStringList arguments = application.arguments();
    app::FixedAddresses addresses;
    addresses.catalogue = QUrl(arguments.value(1));
    testing_support::MessageLog log;
    catalogue::ProgramState state;
    app::Program program(state, addresses);
    ui::MainWindow& window = program.window();
    window.show();
    program.OnMainWindowCreated();
    std::printf("%s\n", window.isVisible() ? "loaded" : qPrintable(log.texts.value(0)));
    std::fflush(stdout);
    QThread::msleep(arguments.value(2).toULong());
    return 0;
}
