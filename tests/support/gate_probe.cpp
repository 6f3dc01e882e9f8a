// One copy of the program's start-up, as a process of its own: builds the
// real main window against the given catalogue, runs its first handler with
// message boxes answered and prints the outcome: "loaded N" with the number of
// categories shown, or the text of the box shown. A loaded copy then runs on,
// holding its single-instance lock, until its standard input is closed; a
// refused one ends at once, as the program does.
//   gate_probe <catalogue url>

#include "tests/support/catalogue_views.h"
#include "tests/support/window_on_page.h"

#include <QApplication>

#include <cstdio>

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    const testing_support::WindowOnPage run(QUrl(application.arguments().value(1)));
    const bool loaded = run.window.isVisible();
    const QString outcome =
        loaded ? QStringLiteral("loaded %1")
                     .arg(testing_support::rowCount(testing_support::categoryTree(run.window)))
               : run.log.texts.value(0);
    std::printf("%s\n", qPrintable(outcome));
    std::fflush(stdout);
    if (loaded)
        while (std::getchar() != EOF) {
        }
    return 0;
}
