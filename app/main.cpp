// The program's entry: shared state, the main window, the message loop, and
// the clean-up once the main window is gone.

#include "app/program.h"

#include <QApplication>

int main(int argc, char** argv)
{
    app::prepareApplication();
    QApplication application(argc, argv);
    app::ProgramState state;
    app::startMainWindow(application, state);
    const int status = application.exec();
    app::releaseProgramState(state);
    return status;
}
