// The program's first play, measured: loads the catalogue, selects the first
// title, answers the full-screen question and prints the milliseconds from the
// play command to the page's load finishing; ends with status 1 if the load
// does not finish within its deadline. The web engine is loaded by the
// command itself, as in the program.
//   first_play_probe <catalogue url>

#include "app/program.h"
#include "bench/probe_deadline.h"
#include "platform/widgets/message_box.h"
#include "playback/commands/player_host.h"
#include "ui/main_window/category_tree.h"
#include "ui/main_window/main_window.h"
#include "ui/main_window/title_list_view.h"

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QItemSelectionModel>

#include <cstdio>

int main(int argc, char** argv)
{
    app::prepareApplication();
    QApplication application(argc, argv);
    platform::setMessageResponder(
        [](const QString&, platform::Buttons, const QString&) { return platform::Answer::No; });
    app::FixedAddresses addresses = app::builtInAddresses();
    addresses.catalogue = QUrl(application.arguments().value(1));
    catalogue::ProgramState state;
    app::Program program(state, addresses);
    ui::MainWindow& window = program.window();
    window.show();
    program.OnMainWindowCreated();
    for (QAbstractItemView* view : {static_cast<QAbstractItemView*>(window.树型框1),
                                    static_cast<QAbstractItemView*>(window.超级列表框1)})
        view->selectionModel()->select(view->model()->index(0, 0), QItemSelectionModel::ClearAndSelect);

    bench::endUnlessDoneWithin(bench::kProbeDeadline, "the loaded page");
    QElapsedTimer clock;
    clock.start();
    window.在线播放->trigger();
    QWidget* browser =
        program.player().current()->window()->findChild<QWidget*>(QStringLiteral("超文本浏览框1"));
    // Connected by name: this probe, like the program, does not link the engine.
    QEventLoop untilLoaded;
    QObject::connect(browser, SIGNAL(loadFinished(bool)), &untilLoaded, SLOT(quit()));
    untilLoaded.exec();
    std::printf("%lld\n", static_cast<long long>(clock.elapsed()));
    return 0;
}
