#include "platform/widgets/window_tray_icon.h"

#include <QBuffer>
#include <QIcon>
#include <QImageReader>
#include <QPixmap>
#include <QSystemTrayIcon>

namespace platform {
namespace {

QIcon iconFromIco(const QByteArray& bytes)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, "ico");
    QIcon icon;
    do {
        const QImage image = reader.read();
        if (!image.isNull())
            icon.addPixmap(QPixmap::fromImage(image));
    } while (reader.jumpToNextImage());
    return icon;
}

int kindOf(QSystemTrayIcon::ActivationReason reason)
{
    switch (reason) {
    case QSystemTrayIcon::Trigger:
        return WindowTrayIcon::LeftClick;
    case QSystemTrayIcon::DoubleClick:
        return WindowTrayIcon::DoubleClick;
    case QSystemTrayIcon::MiddleClick:
        return WindowTrayIcon::MiddleClick;
    default:
        return WindowTrayIcon::ContextClick;
    }
}

} // namespace

WindowTrayIcon::WindowTrayIcon(QObject* parent) : QObject(parent) {}

bool WindowTrayIcon::notificationAreaExists() { return QSystemTrayIcon::isSystemTrayAvailable(); }

void WindowTrayIcon::set(const QByteArray& icoBytes, const QString& tip)
{
    if (icon_ == nullptr) {
        icon_ = new QSystemTrayIcon(this);
        connect(icon_, &QSystemTrayIcon::activated, this,
                [this](QSystemTrayIcon::ActivationReason reason) { emit trayEvent(kindOf(reason)); });
    }
    icon_->setIcon(iconFromIco(icoBytes));
    icon_->setToolTip(tip);
    icon_->show();
}

} // namespace platform
