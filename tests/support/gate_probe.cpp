// One copy of the program's start-up, as a process of its own: builds the
// real main window against the given catalogue, runs its first handler with
// message boxes answered, prints the outcome ("loaded N" with the number of
// categories shown, or the text of the box shown) and holds on for a while.
//   gate_probe <catalogue url> <hold ms>

#include "tests/support/catalogue_views.h"
#include "tests/support/window_on_page.h"

#include <QApplication>
#include <QThread>

#include <cstdio>

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    const QStringList arguments = application.arguments();
    const testing_support::WindowOnPage run(QUrl(arguments.value(1)));
    const QString outcome =
        run.window.isVisible()
            ? QStringLiteral("loaded %1").arg(testing_support::rowCount(testing_support::categoryTree(run.window)))
            : run.log.texts.value(0);
    std::printf("%s\n", qPrintable(outcome));
    std::fflush(stdout);
    QThread::msleep(arguments.value(2).toULong());
    return 0;
}
