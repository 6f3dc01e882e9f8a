#include "ui/main_window/pictures.h"

#include <QBitmap>
#include <QFile>

namespace ui {
namespace {

QPixmap masked(const QString& picture, const QString& mask)
{
    QPixmap pixmap(picture);
    pixmap.setMask(QBitmap::fromImage(QImage(mask).convertToFormat(QImage::Format_Mono)));
    return pixmap;
}

} // namespace

QPixmap camcorderPicture()
{
    return masked(QStringLiteral(":/pictures/camcorder.png"),
                  QStringLiteral(":/pictures/camcorder-mask.png"));
}

QPixmap emblemPicture()
{
    return masked(QStringLiteral(":/pictures/emblem.png"), QStringLiteral(":/pictures/emblem-mask.png"));
}

QByteArray programIconBytes()
{
    QFile file(QStringLiteral(":/pictures/tovelin.ico"));
    file.open(QIODevice::ReadOnly);
    return file.readAll();
}

} // namespace ui
