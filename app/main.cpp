// The program's entry: shared state, the main window, the message loop, and
// the clean-up once the main window is gone.

#include "app/program_state.h"
#include "ui/main_window/main_window.h"

#include <QApplication>
#include <QIcon>

int main(int argc, char** argv)
{
    // The player's web engine is loaded only when first needed, and it needs
    // this set before the application object exists.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication application(argc, argv);
    application.setWindowIcon(QIcon(QStringLiteral(":/pictures/tovelin.ico")));
    // The program ends with the main window, not with its last visible window:
    // the main window may be hidden in the tray while the player is closed.
    application.setQuitOnLastWindowClosed(false);

    app::ProgramState state;
    auto* window = new ui::MainWindow(state);
    window->setAttribute(Qt::WA_DeleteOnClose);
    QObject::connect(window, &QObject::destroyed, &application, &QCoreApplication::quit);
    window->load();
    const int status = application.exec();

    app::releaseProgramState(state);
    return status;
}
