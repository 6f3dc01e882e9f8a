#include "playback/player/player_window.h"

#include <QScreen>
#include <QShortcut>
#include <QWebEngineView>

namespace playback {
namespace {

// Designed at an outer size of 628 x 606; the client area is what the
// designed browser covers: 624 x 577.
constexpr QSize kClientSize(624, 577);

// The browser sits one pixel above the client area, as designed; it is made
// one pixel taller so that it still reaches the bottom edge.
constexpr int kBrowserTop = -1;

constexpr Qt::WindowFlags kWindowed = Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                      Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;

} // namespace

PlayerWindow::PlayerWindow(ShowMessageFunction showMessage)
    : QWidget(nullptr, kWindowed), showMessage_(showMessage)
{
    setObjectName(QStringLiteral("PlayerWindow"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QString());
    setFixedSize(kClientSize);
    超文本浏览框1 = new QWebEngineView(this);
    超文本浏览框1->setObjectName(QStringLiteral("超文本浏览框1"));
    超文本浏览框1->setGeometry(0, kBrowserTop, kClientSize.width(), kClientSize.height() + 1);
    connect(new QShortcut(QKeySequence(Qt::Key_Escape), this), &QShortcut::activated, this, &QWidget::close);
    if (const QScreen* screen = this->screen())
        move(screen->availableGeometry().center() - QPoint(width() / 2, height() / 2));
}

void PlayerWindow::setAddress(const QUrl& address) { 超文本浏览框1->setUrl(address); }

void PlayerWindow::OnPlayerWindowCreated()
{
    const auto answer =
        showMessage_(this, QStringLiteral("是否全屏显示视频？"), platform::Buttons::YesNo, QString());
    if (answer == platform::Answer::Yes) {
        const QSize screen = this->screen()->geometry().size();
        setMinimumSize(0, 0);
        setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        setWindowState(Qt::WindowMaximized);
        setWindowFlags(Qt::Tool | Qt::FramelessWindowHint);
        setGeometry(QRect(QPoint(0, 0), screen));
        超文本浏览框1->resize(width(), height() + 1);
        return;
    }
    // A sizeable frame: the user may now resize the window.
    setMinimumSize(0, 0);
    setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
}

void PlayerWindow::OnPlayerWindowResized()
{
    // The browser covers the client area; the frame would hide the edges of
    // the page, where a video page keeps its controls.
    超文本浏览框1->resize(width(), height() - kBrowserTop);
}

void PlayerWindow::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    OnPlayerWindowResized();
}

} // namespace playback
