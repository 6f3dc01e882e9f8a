#include "app/program.h"

#include "platform/qt_chinese_texts.h"
#include "ui/main_window/main_window.h"

#include <QApplication>
#include <QIcon>

namespace app {

void prepareApplication() { QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts); }

ui::MainWindow* startMainWindow(QApplication& application, ProgramState& state, FixedAddresses addresses)
{
    platform::installChineseQtTexts(application);
    // The icon's two images as PNG: the same pictures as the ICO that the tray
    // takes, without loading an image plugin at start-up.
    QIcon icon;
    icon.addFile(QStringLiteral(":/pictures/tovelin-16.png"), QSize(16, 16));
    icon.addFile(QStringLiteral(":/pictures/tovelin-32.png"), QSize(32, 32));
    application.setWindowIcon(icon);
    // The main window may be hidden in the tray while the player is closed.
    application.setQuitOnLastWindowClosed(false);
    auto* window = new ui::MainWindow(state, std::move(addresses));
    window->setAttribute(Qt::WA_DeleteOnClose);
    // exit() rather than quit(): quitting asks every window to close, and the
    // program's own windows are already on their way out.
    QObject::connect(window, &QObject::destroyed, &application, [] { QCoreApplication::exit(0); });
    window->load();
    return window;
}

} // namespace app
