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
    // PNG, which Qt reads without loading an image plugin at start-up; each
    // file is read only when its size is first asked for.
    QIcon icon;
    for (const int size : {16, 32, 48, 64, 128, 256})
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
