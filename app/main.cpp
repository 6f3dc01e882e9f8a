// The program's entry: shared state, the main window, the message loop, and
// the clean-up once the main window is gone.

#include "app/program.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    catalogue::ProgramState state;
    int status = 0;
    {
        app::Program program(state);
        app::start(application, program);
        status = application.exec();
    }
    app::releaseProgramState(state);
    return status;
}
