// The least a first play can cost: a bare QWebEngineView loading the same page.
// Prints the milliseconds from creating the view to the load finishing; ends
// with status 1 if the load does not finish within the probes' deadline.
//   first_play_floor <page url>

#include "bench/probe_deadline.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QWebEngineView>

#include <cstdio>

int main(int argc, char** argv)
{
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication application(argc, argv);
    bench::endUnlessDoneWithin(bench::kProbeDeadline, "the loaded page");
    QElapsedTimer clock;
    clock.start();
    QWebEngineView view;
    view.resize(624, 577);
    view.show();
    QObject::connect(&view, &QWebEngineView::loadFinished, &application, &QCoreApplication::quit);
    view.setUrl(QUrl(application.arguments().value(1)));
    application.exec();
    std::printf("%lld\n", static_cast<long long>(clock.elapsed()));
    return 0;
}
