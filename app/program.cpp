#include "app/program.h"

#include "catalogue/startup/startup_gate.h"
#include "platform/widgets/qt_chinese_texts.h"
#include "platform/widgets/simplified_chinese_font.h"
#include "platform/widgets/wait_cursor.h"
#include "playback/commands/play_command.h"
#include "playback/commands/title_list.h"
#include "ui/main_window/main_window.h"
#include "ui/main_window/pictures.h"
#include "ui/shell_handlers/handler_boundary.h"

#include <QApplication>

namespace app {
namespace {

// The catalogue's read as the start-up gate makes it: the user waits for it.
class WaitingPageReader : public desktop::WebPageReader
{
public:
    explicit WaitingPageReader(desktop::WebPageReader& reader) : reader_(reader) {}

    std::optional<std::string> read(std::string_view address,
                                    const catalogue::PageReadLimits& limits) override
    {
        const platform::WaitCursor waitCursor;
        return reader_.read(address, limits);
    }

private:
    desktop::WebPageReader& reader_;
};

std::string textOf(const QUrl& address) { return address.toEncoded().toStdString(); }

} // namespace

Program::Program(catalogue::ProgramState& state, FixedAddresses addresses, QStringList playerModuleFolders,
                 QObject* parent)
    : QObject(parent), state_(state), addresses_(std::move(addresses)),
      player_(std::make_unique<playback::PlayerHost>(std::move(playerModuleFolders))),
      window_(new ui::MainWindow(addresses_.contact, addresses_.download))
{
    bindHandlers();
}

// The window may already be gone: it deletes itself when it closes for good.
Program::~Program() { delete window_.data(); }

void Program::OnMainWindowCreated()
{
    guarded([this] {
        WaitingPageReader reader(reader_);
        catalogue::OnMainWindowCreated(*window_, state_, reader, browser_,
                                       {textOf(addresses_.catalogue), textOf(addresses_.updateNotice)});
    });
}

void Program::bindHandlers()
{
    ui::MainWindow& window = *window_;
    connect(&window, &ui::MainWindow::created, this, [this] {
        OnMainWindowCreated();
        emit startUpFinished();
    });
    connect(&window, &ui::MainWindow::categoryChosen, this,
            [this] { guarded([this] { playback::OnCategorySelected(*window_, state_); }); });
    // A title selected is the first sign that the user may play: the engine
    // starts then rather than after 在线播放.
    connect(&window, &ui::MainWindow::titleChosen, player_.get(), &playback::PlayerHost::warmUp);
    connect(&window, &ui::MainWindow::titleListRightButtonDown, this,
            [this] { guarded([this] { playback::OnTitleListRightButtonDown(*window_); }); });
    // A double-click or Enter on a title plays it just as 在线播放 does.
    connect(&window, &ui::MainWindow::playAsked, this,
            [this] { guarded([this] { playback::OnPlayOnline(*window_, state_, *player_); }); });
}

void Program::guarded(const std::function<void()>& handler)
{
    ui::runHandler(window_->messageBoxes(), handler);
}

void start(QApplication& application, Program& program)
{
    platform::installChineseQtTexts(application);
    platform::preferSimplifiedChineseLetterforms();
    application.setWindowIcon(ui::programIcon());
    // Wayland carries no window icon: the desktop takes the icon and the name
    // of a taskbar entry from the desktop file that the window's id names.
    QGuiApplication::setDesktopFileName(QStringLiteral(TOVELIN_APP_ID));
    // The main window may be hidden in the tray while the player is closed.
    application.setQuitOnLastWindowClosed(false);
    ui::MainWindow& window = program.window();
    window.setAttribute(Qt::WA_DeleteOnClose);
    // exit() rather than quit(): quitting asks every window to close, and the
    // program's own windows are already on their way out.
    QObject::connect(&window, &QObject::destroyed, &application, [] { QCoreApplication::exit(0); });
    window.load();
}

void releaseProgramState(catalogue::ProgramState& state)
{
    state.CatalogueText = {};
    state.LineArray = {};
    state.SectionText = {};
}

} // namespace app
