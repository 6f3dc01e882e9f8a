#include "ui/main_window/pictures.h"

#include "ui/main_window/pixel_art_icon_engine.h"

#include <QBitmap>
#include <QFile>

namespace ui {
namespace {

QIcon masked(const QString& picture, const QString& mask)
{
    QPixmap pixmap(picture);
    pixmap.setMask(QBitmap::fromImage(QImage(mask).convertToFormat(QImage::Format_Mono)));
    return QIcon(new PixelArtIconEngine(pixmap.toImage()));
}

} // namespace

QIcon camcorderPicture()
{
    return masked(QStringLiteral(":/pictures/camcorder.png"),
                  QStringLiteral(":/pictures/camcorder-mask.png"));
}

QIcon emblemPicture()
{
    return masked(QStringLiteral(":/pictures/emblem.png"), QStringLiteral(":/pictures/emblem-mask.png"));
}

QIcon programIcon()
{
    // PNG, which Qt reads without loading an image plugin at start-up. Qt
    // decodes each file as it is added, and an X11 window sends every size to
    // the window manager: the sizes that captions, taskbars and switchers draw
    // (up to 64 pixels, 32 at twice the scale), not the 128 and 256 of the
    // icon theme, where the desktops find the large ones by the desktop file.
    QIcon icon;
    for (const int size : {16, 32, 48, 64})
        icon.addFile(QStringLiteral(":/pictures/tovelin-%1.png").arg(size), QSize(size, size));
    return icon;
}

QByteArray programIconBytes()
{
    QFile file(QStringLiteral(":/pictures/tovelin.ico"));
    file.open(QIODevice::ReadOnly);
    return file.readAll();
}

} // namespace ui
