// The program as its entry runs it, against a given catalogue, ended by its
// user once a title has been selected: "during" as soon as the warm-up has
// started the web engine's hidden page, "after" once that page has loaded.
// The main window is closed as a user closes it (the tray question answered
// No), and "closed during|after the warm-up" printed; the process then ends
// as the program does, with its status.
//   quit_probe <catalogue url> during|after

#include "app/program.h"
#include "platform/widgets/message_box.h"
#include "tests/support/catalogue_views.h"

#include <QApplication>
#include <QChildEvent>

#include <cstdio>

namespace {

// Closes the main window, as its user would, when the warm-up's hidden page
// comes to the player host (during) or has loaded (after). The page is known
// by its class name: like the program, the probe does not link the engine.
class CloseOnWarmPage : public QObject
{
    Q_OBJECT
public:
    CloseOnWarmPage(QWidget& window, bool during) : window_(window), during_(during) {}

public slots:
    void close()
    {
        std::printf("closed %s the warm-up\n", during_ ? "during" : "after");
        std::fflush(stdout);
        window_.close();
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::ChildAdded) {
            QObject* child = static_cast<QChildEvent*>(event)->child();
            if (child->inherits("QWebEnginePage")) {
                // Queued: the close comes once the warm-up's call has returned.
                if (during_)
                    QMetaObject::invokeMethod(this, &CloseOnWarmPage::close, Qt::QueuedConnection);
                else
                    connect(child, SIGNAL(loadFinished(bool)), this, SLOT(close()));
            }
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QWidget& window_;
    const bool during_;
};

} // namespace

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    const QStringList arguments = application.arguments();
    const bool quitDuring = arguments.value(2) == QStringLiteral("during");
    platform::setMessageResponder(
        [](const QString&, platform::Buttons, const QString&) { return platform::Answer::No; });
    app::FixedAddresses addresses = app::builtInAddresses();
    addresses.catalogue = QUrl(arguments.value(1));
    catalogue::ProgramState state;
    int status = 0;
    {
        app::Program program(state, addresses);
        ui::MainWindow& window = program.window();
        CloseOnWarmPage closer(window, quitDuring);
        program.player().installEventFilter(&closer);
        QObject::connect(&program, &app::Program::startUpFinished, &window, [&window] {
            testing_support::selectCategory(window, 0);
            testing_support::selectTitle(window, 0);
        });
        app::start(application, program);
        status = application.exec();
    }
    app::releaseProgramState(state);
    std::fprintf(stderr, "quit_probe: ended with %d\n", status);
    return status;
}

#include "quit_probe.moc"
