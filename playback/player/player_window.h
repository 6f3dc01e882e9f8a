#pragma once

#include "playback/player_interface/player_window_interface.h"

#include <QElapsedTimer>
#include <QUrl>
#include <QWebEngineFullScreenRequest>
#include <QWebEnginePage>
#include <QWidget>

class QWebEngineView;

namespace playback {

// Shows a title's video page in its one browser control. Destroyed when the
// user closes it; it ends with the program otherwise.
class PlayerWindow : public QWidget, public PlayerWindowInterface
{
    Q_OBJECT
    // A page that keeps crashing is loaded again at most once in this many
    // milliseconds, so that it is never reloaded in a loop.
    Q_PROPERTY(int crashReloadIntervalMs MEMBER crashReloadIntervalMs_)
public:
    PlayerWindow();

    QWidget* window() override { return this; }
    void showFullScreenOnItsMonitor() override;
    void showWindowedAndSizeable() override;
    void sizeBrowserToClientArea() override;
    void setAddress(const QUrl& address) override;
    void setResizeHandler(std::function<void()> handler) override { resizeHandler_ = std::move(handler); }

    QWebEngineView* 超文本浏览框1 = nullptr;

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    // The page's own full-screen requests: the window follows them and then
    // returns to the state it had.
    void followPageFullScreen(QWebEngineFullScreenRequest request);
    void onEscape();
    // A page whose renderer died is loaded again, not left blank.
    void reloadAfterCrash(QWebEnginePage::RenderProcessTerminationStatus status);

    std::function<void()> resizeHandler_;
    QUrl writtenAddress_;
    QElapsedTimer sinceCrashReload_;
    int crashReloadIntervalMs_;
    bool pageFullScreen_ = false;
    bool keyboardWantedOnExpose_ = false;
    Qt::WindowStates stateBeforePageFullScreen_;
};

} // namespace playback
