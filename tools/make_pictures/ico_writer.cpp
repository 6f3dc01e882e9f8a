/*
 * Builds the whole ICO in memory and writes it in one go: a 6-byte header, a 16-byte entry for
 * each image, then the bitmaps. writeIco gets each bitmap from bitmapOf first, because its size
 * goes into that entry and moves the offset of the next. put16 and put32 keep numbers
 * little-endian on any host. Images must be square, as bitmapOf takes the height from the width.
 */
#include "ico_writer.h"

#include <QFile>
#include <QtEndian>

namespace {

void put16(QByteArray& out, quint16 value)
{
    const quint16 little = qToLittleEndian(value);
    out.append(reinterpret_cast<const char*>(&little), 2);
}

void put32(QByteArray& out, quint32 value)
{
    const quint32 little = qToLittleEndian(value);
    out.append(reinterpret_cast<const char*>(&little), 4);
}

QByteArray bitmapOf(const QImage& source)
{
    const QImage image = source.convertToFormat(QImage::Format_ARGB32);
    const int size = image.width();
    // One bit a pixel, with rows padded to 32 bits: 16 and 32 pixels both take 4 bytes, 48 take 8.
    const int maskStride = ((size + 31) / 32) * 4;
    QByteArray out;
    put32(out, 40);
    put32(out, quint32(size));
    put32(out, quint32(size * 2)); // colour rows and mask rows together
    put16(out, 1);
    put16(out, 32);
    put32(out, 0);
    put32(out, quint32(size * size * 4 + maskStride * size));
    for (int i = 0; i < 4; ++i)
        put32(out, 0);
    for (int y = size - 1; y >= 0; --y)
        for (int x = 0; x < size; ++x) {
            const QRgb pixel = image.pixel(x, y);
            out.append(char(qBlue(pixel)))
                .append(char(qGreen(pixel)))
                .append(char(qRed(pixel)))
                .append(char(qAlpha(pixel)));
        }
    for (int y = size - 1; y >= 0; --y) {
        QByteArray row(maskStride, '\0');
        for (int x = 0; x < size; ++x)
            if (qAlpha(image.pixel(x, y)) == 0)
                row[x / 8] = char(row[x / 8] | (0x80 >> (x % 8)));
        out.append(row);
    }
    return out;
}

} // namespace

bool writeIco(const QString& path, const QList<QImage>& images)
{
    QByteArray header, data;
    put16(header, 0);
    put16(header, 1);
    put16(header, quint16(images.size()));
    // With two images the data starts at 6 + 32 = 38; a 16-pixel bitmap of 1128 bytes moves the
    // second to 1166.
    quint32 offset = quint32(6 + 16 * images.size());
    for (const QImage& image : images) {
        const QByteArray bitmap = bitmapOf(image);
        // A width of 256 wraps to 0 in a byte, which ICO readers take as 256.
        header.append(char(image.width())).append(char(image.height())).append('\0').append('\0');
        put16(header, 1);
        put16(header, 32);
        put32(header, quint32(bitmap.size()));
        put32(header, offset);
        offset += quint32(bitmap.size());
        data.append(bitmap);
    }
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(header + data) == header.size() + data.size();
}
