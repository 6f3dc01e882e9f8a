#pragma once

#include <QObject>

class QSystemTrayIcon;

namespace platform {

// The one tray icon a window may have. Setting it again replaces its picture
// and tip; it stays in the notification area until its owner is destroyed.
class WindowTrayIcon : public QObject
{
    Q_OBJECT
public:
    // Kinds of user action reported by trayEvent.
    enum Kind { LeftClick = 1, DoubleClick = 2, MiddleClick = 3, ContextClick = 4 };

    explicit WindowTrayIcon(QObject* parent);

    static bool notificationAreaExists();

    // icoBytes: the bytes of an ICO file, all of whose images are used.
    void set(const QByteArray& icoBytes, const QString& tip);

signals:
    void trayEvent(int kind);

private:
    QSystemTrayIcon* icon_ = nullptr;
};

} // namespace platform
