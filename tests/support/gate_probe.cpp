// One copy of the program's start-up, as a process of its own: builds the
// real main window against the given catalogue, runs its first handler with
// message boxes answered, prints the outcome and holds on for a while.
//   gate_probe <catalogue url> <hold ms>

#include "tests/support/window_on_page.h"

#include <QApplication>
#include <QThread>

#include <cstdio>

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    const QStringList arguments = application.arguments();
    const testing_support::WindowOnPage run(QUrl(arguments.value(1)));
    std::printf("%s\n", run.window.isVisible() ? "loaded" : qPrintable(run.log.texts.value(0)));
    std::fflush(stdout);
    QThread::msleep(arguments.value(2).toULong());
    return 0;
}
