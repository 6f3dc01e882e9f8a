#pragma once

#include "playback/player_window_interface.h"

#include <QWidget>

class QWebEngineView;

namespace playback {

// Shows a title's video page in its one browser control. Destroyed when the
// user closes it; it ends with the program otherwise.
class PlayerWindow : public QWidget, public PlayerWindowInterface
{
    Q_OBJECT
public:
    explicit PlayerWindow(ShowMessageFunction showMessage);

    QWidget* window() override { return this; }
    void setAddress(const QUrl& address) override;

    void OnPlayerWindowCreated() override;
    void OnPlayerWindowResized();

    QWebEngineView* 超文本浏览框1 = nullptr;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    ShowMessageFunction showMessage_;
};

} // namespace playback
