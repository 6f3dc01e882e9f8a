#include "playback/player/player_window.h"

#include "platform/window_placement/blank_caption.h"
#include "platform/window_placement/centred_window.h"
#include "playback/player/taskbar_entry.h"

#include <QEvent>
#include <QScreen>
#include <QShortcut>
#include <QWebEngineFullScreenRequest>
#include <QWebEngineSettings>
#include <QWebEngineView>
#include <QWindow>

namespace playback {
namespace {

// Designed at an outer size of 628 x 606; the client area is what the
// designed browser covers: 624 x 577.
constexpr QSize kClientSize(624, 577);

// The browser sits one pixel above the client area, as designed; it is made
// one pixel taller so that it still reaches the bottom edge.
constexpr int kBrowserTop = -1;

constexpr int kCrashReloadIntervalMs = 10000;

// A caption with the close button only.
constexpr Qt::WindowFlags kFrame =
    Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;

} // namespace

PlayerWindow::PlayerWindow()
    : QWidget(nullptr, playerWindowKind() | kFrame), crashReloadIntervalMs_(kCrashReloadIntervalMs)
{
    setObjectName(QStringLiteral("PlayerWindow"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(platform::playerBlankCaption());
    setFixedSize(kClientSize);
    超文本浏览框1 = new QWebEngineView(this);
    超文本浏览框1->setObjectName(QStringLiteral("超文本浏览框1"));
    超文本浏览框1->setAccessibleName(QStringLiteral("教程视频"));
    超文本浏览框1->setGeometry(0, kBrowserTop, kClientSize.width(), kClientSize.height() + 1);
    QWebEngineSettings* settings = 超文本浏览框1->settings();
    // Choosing to play a title is the request to play: its video need not wait
    // for one more click in the page, nor start muted.
    settings->setAttribute(QWebEngineSettings::PlaybackRequiresUserGesture, false);
    // The full-screen button of the video's own controls.
    settings->setAttribute(QWebEngineSettings::FullScreenSupportEnabled, true);
    connect(超文本浏览框1->page(), &QWebEnginePage::fullScreenRequested, this,
            &PlayerWindow::followPageFullScreen);
    // Queued: the engine reports the end of a renderer from inside its own
    // clean-up of that renderer, which is no place to start a new load.
    connect(超文本浏览框1->page(), &QWebEnginePage::renderProcessTerminated, this,
            &PlayerWindow::reloadAfterCrash, Qt::QueuedConnection);
    connect(new QShortcut(QKeySequence(Qt::Key_Escape), this), &QShortcut::activated, this,
            &PlayerWindow::onEscape);
    platform::centreOnScreen(this);
}

void PlayerWindow::setAddress(const QUrl& address)
{
    writtenAddress_ = address;
    超文本浏览框1->setUrl(address);
}

void PlayerWindow::showFullScreenOnItsMonitor()
{
    const QRect screen = this->screen()->geometry();
    setMinimumSize(0, 0);
    setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    setWindowFlags(playerWindowKind() | Qt::FramelessWindowHint);
    setGeometry(screen);
    // The platform's full-screen state: a maximised window would stop at
    // the strip that a panel reserves. Set last, as a new geometry ends it.
    setWindowState(Qt::WindowFullScreen);
    超文本浏览框1->resize(width(), height() + 1);
}

void PlayerWindow::showWindowedAndSizeable()
{
    // A sizeable frame: the user may now resize the window.
    setMinimumSize(0, 0);
    setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
}

void PlayerWindow::sizeBrowserToClientArea() { 超文本浏览框1->resize(width(), height() - kBrowserTop); }

void PlayerWindow::followPageFullScreen(QWebEngineFullScreenRequest request)
{
    request.accept();
    pageFullScreen_ = request.toggleOn();
    if (pageFullScreen_) {
        stateBeforePageFullScreen_ = windowState();
        setWindowState(windowState() | Qt::WindowFullScreen);
    } else {
        // Windowed again, or still full screen after a Yes.
        setWindowState(stateBeforePageFullScreen_);
    }
}

void PlayerWindow::onEscape()
{
    // While the page is full screen, Esc leaves only that.
    if (pageFullScreen_)
        超文本浏览框1->triggerPageAction(QWebEnginePage::ExitFullScreen);
    else
        close();
}

void PlayerWindow::reloadAfterCrash(QWebEnginePage::RenderProcessTerminationStatus status)
{
    if (status == QWebEnginePage::NormalTerminationStatus)
        return;
    if (sinceCrashReload_.isValid() && !sinceCrashReload_.hasExpired(crashReloadIntervalMs_))
        return;
    // The page's own address, where it has moved on from the one written.
    const QUrl address = 超文本浏览框1->url().isEmpty() ? writtenAddress_ : 超文本浏览框1->url();
    if (address.isEmpty())
        return;
    sinceCrashReload_.start();
    超文本浏览框1->setUrl(address);
}

bool PlayerWindow::event(QEvent* event)
{
    // Each new native window, before it is mapped: the first, and the one that
    // Qt makes anew when the web view needs another kind of surface. That one
    // starts without the window's state, which would end a full screen at once.
    if (event->type() == QEvent::WinIdChange && internalWinId() != 0) {
        windowHandle()->setWindowStates(windowState());
        keepOutOfTaskbar(this);
        keyboardWantedOnExpose_ = true;
        windowHandle()->installEventFilter(this);
    }
    if (event->type() == QEvent::WindowStateChange)
        followMinimisedInTaskbar(this);
    return QWidget::event(event);
}

bool PlayerWindow::eventFilter(QObject* watched, QEvent* event)
{
    // The player asks for the keyboard once each of its native windows is on
    // the screen. Asked sooner, the request goes to a window that Qt then
    // replaces, or comes before the desktop hands the keyboard back to the
    // main window as the full-screen question closes, and the main window
    // keeps it: Esc meant for the video would ask to hide the program.
    if (watched == windowHandle() && event->type() == QEvent::Expose && keyboardWantedOnExpose_ &&
        windowHandle()->isExposed()) {
        keyboardWantedOnExpose_ = false;
        activateWindow();
    }
    return QWidget::eventFilter(watched, event);
}

void PlayerWindow::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    if (resizeHandler_)
        resizeHandler_();
}

} // namespace playback
