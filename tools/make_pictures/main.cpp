// Draws every picture the program shows and writes them under resources/:
//   make_pictures <resources folder>
// The pictures are committed; run this again only to change one of them.

#include "ico_writer.h"

#include <QBitmap>
#include <QCoreApplication>
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QRandomGenerator>
#include <QtMath>

#include <cstdio>

namespace {

// The 16-colour standard VGA palette, the only colours the list pictures use.
namespace vga {
const QColor black(0, 0, 0), maroon(128, 0, 0), green(0, 128, 0), silver(192, 192, 192), red(255, 0, 0),
    lime(0, 255, 0), blue(0, 0, 255), white(255, 255, 255);
}

// Quality -1 leaves the compression to Qt. The folder must exist already, since nothing here
// creates it.
bool save(const QImage& image, const QDir& folder, const QString& name, const char* format, int quality = -1)
{
    const QString path = folder.filePath(name);
    if (image.save(path, format, quality))
        return true;
    std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
    return false;
}

// A 1-bit mask: black where the picture is opaque, white where it is transparent.
QImage maskOf(const QImage& picture, const QImage& opaqueWhite = {})
{
    QImage mask(picture.size(), QImage::Format_Mono);
    // Index 0 is white and index 1 black, so writing 1 below makes a pixel opaque.
    mask.setColorTable({vga::white.rgb(), vga::black.rgb()});
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x) {
            // White means transparent unless the same pixel of opaqueWhite is black. The default
            // image is null and has no pixels to read, so that is tested first.
            const bool keptWhite = !opaqueWhite.isNull() && opaqueWhite.pixelColor(x, y) == vga::black;
            mask.setPixel(x, y, picture.pixelColor(x, y) != vga::white || keptWhite ? 1 : 0);
        }
    return mask;
}

// Antialiasing stays off in the masked pictures: a blended edge pixel would be neither a palette
// colour nor pure white, and maskOf would count it as opaque.
QImage camcorder()
{
    QImage image(32, 32, QImage::Format_RGB32);
    image.fill(vga::white);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(vga::black);
    // Carrying handle: an open loop along the top of the body.
    p.drawLine(7, 4, 16, 4);
    p.drawLine(7, 4, 7, 8);
    p.drawLine(16, 4, 16, 8);
    // Body.
    p.setBrush(vga::silver);
    // An outlined drawRect covers one pixel more than its width and height, so the body fills
    // columns 0 to 21 and rows 9 to 27. The handle therefore stops at row 8, and the barrel shares
    // column 21.
    p.drawRect(0, 9, 21, 18);
    // Lens barrel, then the hood widening to the right edge.
    p.drawRect(21, 13, 5, 9);
    p.drawPolygon(QPolygon({{26, 12}, {31, 7}, {31, 27}, {26, 22}}));
    // Red, green and blue 2 x 2 squares on the side.
    p.fillRect(3, 12, 2, 2, vga::red);
    p.fillRect(6, 12, 2, 2, vga::lime);
    p.fillRect(9, 12, 2, 2, vga::blue);
    p.end();
    // Scattered dots, and a few white highlights that the mask makes see-through.
    for (const QPoint dot : {QPoint(4, 18), QPoint(9, 21), QPoint(15, 16), QPoint(18, 23), QPoint(12, 25)})
        image.setPixelColor(dot, vga::green);
    for (const QPoint dot : {QPoint(6, 24), QPoint(13, 19), QPoint(17, 12), QPoint(2, 16), QPoint(23, 17)})
        image.setPixelColor(dot, vga::maroon);
    for (const QPoint dot : {QPoint(2, 11), QPoint(3, 11), QPoint(28, 12), QPoint(19, 11)})
        image.setPixelColor(dot, vga::white);
    return image;
}

// The emblem and, separately, which of its white pixels stay opaque.
std::pair<QImage, QImage> emblem()
{
    QImage image(32, 32, QImage::Format_RGB32);
    image.fill(vga::white);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(Qt::NoPen);
    p.setBrush(vga::red);
    p.drawRoundedRect(QRect(1, 9, 17, 17), 2, 2);
    // maskOf makes these white strokes see-through, cut out of the red square, except where the
    // swirl crosses them.
    p.setPen(vga::white);
    p.setBrush(Qt::NoBrush);
    p.drawRect(4, 11, 10, 4);      // the bar, outlined
    for (const int x : {4, 7, 10}) // three rising strokes
        p.drawLine(x, 22, x + 3, 18);
    p.drawLine(15, 16, 15, 23); // the stroke at the right...
    p.drawLine(15, 23, 13, 24); // ...bending left at the bottom
    p.end();

    // Black is the mark here: where this image is black, maskOf keeps a white pixel of the emblem
    // opaque, so the black arcs end up as a white swirl.
    QImage opaqueWhite(32, 32, QImage::Format_RGB32);
    opaqueWhite.fill(vga::white);
    QPainter swirl(&opaqueWhite);
    swirl.setRenderHint(QPainter::Antialiasing, false);
    swirl.setPen(QPen(vga::black, 2));
    // drawArc counts in sixteenths of a degree, anticlockwise from three o'clock: this arc sweeps
    // 200 degrees, the next runs from -80 to 70.
    swirl.drawArc(QRect(8, 1, 20, 14), 0, 200 * 16);
    swirl.drawArc(QRect(17, 8, 13, 18), -80 * 16, 150 * 16);
    swirl.setPen(QPen(vga::black, 1));
    swirl.drawArc(QRect(3, 3, 12, 8), 20 * 16, 140 * 16);
    swirl.end();
    // Keep only the swirl pixels that are white in the picture itself.
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x)
            if (image.pixelColor(x, y) != vga::white)
                opaqueWhite.setPixelColor(x, y, vga::white);
    return {image, opaqueWhite};
}

// Soft-edged ring, coloured by quarter, with the given strongest alpha.
QImage ring(int size, int strongestAlpha)
{
    QImage image(size, size, QImage::Format_ARGB32);
    // All three scale with size, so each icon has the same proportions; 32 pixels give centre 16,
    // radius 10.56 and spread 2.72.
    const double centre = size / 2.0, radius = size * 0.33, spread = size * 0.085;
    double peak = 0;
    QVector<double> weight(size * size);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            // Adding 0.5 measures from the middle of the pixel, which keeps the ring symmetrical.
            // The weight is 1 on the radius and about 0.37 one spread to either side.
            const double d = std::hypot(x + 0.5 - centre, y + 0.5 - centre);
            weight[y * size + x] = std::exp(-std::pow((d - radius) / spread, 2));
            // Pixel centres may all miss the radius, leaving the largest weight below 1. Dividing
            // by it in the second pass gives the strongest pixel exactly strongestAlpha at any
            // size, which is why the weights are collected first.
            peak = std::max(peak, weight[y * size + x]);
        }
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            const double dx = x + 0.5 - centre, dy = y + 0.5 - centre;
            // 0 from the radius outwards, 1 from one spread further in. At size 32 a distance of
            // 9.2 gives 1.36 / 2.72 = 0.5, and mix then takes a red of 230 halfway to 255, cut to
            // 242.
            const double inner = std::clamp((radius - std::hypot(dx, dy)) / spread, 0.0, 1.0);
            QColor outer, inside;
            if (dx < 0 && dy < 0)
                outer = QColor(230, 30, 20), inside = QColor(255, 220, 40);
            else if (dy < 0)
                outer = QColor(30, 180, 60), inside = QColor(120, 230, 120);
            else if (dx >= 0)
                outer = QColor(30, 60, 220), inside = QColor(40, 220, 230);
            else
                outer = QColor(210, 40, 200), inside = QColor(255, 160, 210);
            const auto mix = [&](int a, int b) { return int(a + (b - a) * inner); };
            // Rounds to 0 in the corners and the middle; in the ICO those are the pixels bitmapOf
            // marks in the mask.
            const int alpha = int(std::lround(strongestAlpha * weight[y * size + x] / peak));
            image.setPixelColor(x, y,
                                QColor(mix(outer.red(), inside.red()), mix(outer.green(), inside.green()),
                                       mix(outer.blue(), inside.blue()), alpha));
        }
    return image;
}

// Shrinking averages neighbouring pixels and growing back interpolates between the few left, so a
// larger factor blurs more. The banner's 640 x 112 with factor 6 shrinks to 107 x 19; returning to
// image.size() undoes that rounding and keeps the layers aligned.
QImage blurred(const QImage& image, int factor)
{
    return image.scaled(image.size() / factor, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
        .scaled(image.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

// A flaming capital S on black, placed in the band of the banner that stays visible.
QImage banner()
{
    const QSize size(640, 112);
    QFont font(QStringLiteral("DejaVu Serif"));
    font.setPixelSize(96);
    font.setBold(true);
    QPainterPath letter;
    letter.addText(0, 0, font, QStringLiteral("S"));
    // addText puts the letter on a baseline at the origin, so its box depends on the font. Moving
    // the centre of that box to (320, 34) fixes its place, and the glow, flames and core below all
    // follow this path.
    letter.translate(QPointF(size.width() / 2.0, 34) - letter.boundingRect().center());

    QImage glow(size, QImage::Format_ARGB32_Premultiplied);
    glow.fill(Qt::transparent);
    {
        QPainter p(&glow);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(QColor(150, 10, 0), 16, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.drawPath(letter);
    }
    QImage flames(size, QImage::Format_ARGB32_Premultiplied);
    flames.fill(Qt::transparent);
    {
        QPainter p(&flames);
        p.setRenderHint(QPainter::Antialiasing);
        // The fixed seed repeats the same random numbers in each run, so drawing the banner again
        // does not reshuffle its flames.
        QRandomGenerator random(7);
        const QRectF box = letter.boundingRect();
        // Up to 90 tongues: a base outside the letter draws nothing.
        for (int i = 0; i < 90; ++i) {
            const QPointF base(box.left() + random.bounded(box.width()),
                               box.top() + random.bounded(box.height()));
            if (!letter.contains(base))
                continue;
            const double height = 8 + random.bounded(18.0);
            QPainterPath tongue(base + QPointF(-3, 0));
            tongue.quadTo(base + QPointF(-4, -height * 0.6),
                          base + QPointF(random.bounded(6.0) - 3, -height));
            tongue.quadTo(base + QPointF(4, -height * 0.6), base + QPointF(3, 0));
            QLinearGradient fade(base, base - QPointF(0, height));
            fade.setColorAt(0, QColor(255, 150, 0, 230));
            fade.setColorAt(1, QColor(255, 60, 0, 0));
            p.fillPath(tongue, fade);
        }
    }
    QImage picture(size, QImage::Format_RGB32);
    picture.fill(Qt::black);
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    // Painted from back to front: glow, letter, outline, then the flames, blurred less, over the
    // letter.
    p.drawImage(0, 0, blurred(glow, 6));
    QRadialGradient core(letter.boundingRect().center(), letter.boundingRect().height() * 0.7);
    core.setColorAt(0, QColor(255, 250, 170));
    core.setColorAt(0.45, QColor(255, 210, 40));
    core.setColorAt(1, QColor(255, 110, 0));
    p.fillPath(letter, core);
    p.setPen(QPen(QColor(255, 120, 0, 200), 2));
    p.drawPath(letter);
    p.drawImage(0, 0, blurred(flames, 2));
    return picture;
}

// Everything is placed relative to at, the top left of the body, and later shapes cover earlier
// ones. Pen and brush stay changed afterwards, so contactButton sets its own pen before writing
// the text.
void drawPenguin(QPainter& p, QPointF at)
{
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::black);
    p.drawEllipse(QRectF(at.x(), at.y(), 11, 15));
    p.setBrush(Qt::white);
    p.drawEllipse(QRectF(at.x() + 2.5, at.y() + 5, 6, 9));
    p.setBrush(QColor(255, 200, 0));
    p.drawEllipse(QRectF(at.x() + 3.5, at.y() + 3, 4, 2));
    p.setBrush(QColor(220, 0, 0));
    p.drawRect(QRectF(at.x() + 1, at.y() + 6, 9, 2)); // the scarf
    p.drawRect(QRectF(at.x() + 7, at.y() + 7, 2, 4));
    p.setBrush(QColor(30, 170, 40));
    p.drawEllipse(QRectF(at.x() + 8, at.y() + 11, 6, 6)); // the tick badge
    p.setPen(QPen(Qt::white, 1.2));
    p.drawPolyline(QPolygonF({at + QPointF(9.3, 14), at + QPointF(10.6, 15.3), at + QPointF(12.7, 12.5)}));
}

QImage contactButton()
{
    QImage image(79, 24, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient face(0, 2, 0, 24);
    face.setColorAt(0, QColor(225, 240, 255));
    face.setColorAt(1, QColor(160, 205, 245));
    p.setPen(QColor(110, 160, 215));
    p.setBrush(face);
    // The half-pixel offset puts the one-pixel outline on whole pixels, columns 0 to 73 and rows 2
    // to 23, so antialiasing does not smear its straight sides.
    p.drawRoundedRect(QRectF(0.5, 2.5, 73, 21), 5, 5);
    drawPenguin(p, QPointF(4, 5));
    QFont font(QStringLiteral("WenQuanYi Zen Hei"));
    font.setPixelSize(12);
    font.setBold(true);
    p.setFont(font);
    p.setPen(QColor(10, 40, 130));
    p.drawText(QRectF(21, 2, 52, 22), Qt::AlignCenter, QStringLiteral("QQ在线"));
    return image;
}

} // namespace

int main(int argc, char** argv)
{
    // Must precede QGuiApplication, which chooses its platform plugin while being built; offscreen
    // needs no display. The application object is needed for the text in banner and contactButton.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_pictures <resources folder>\n");
        return 2;
    }
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    const QImage camera = camcorder();
    const auto [mark, markOpaqueWhite] = emblem();
    const QImage icon32 = ring(32, 222), icon16 = ring(16, 197);
    // The chain stops at the first failure: nothing later is written, but files already saved
    // stay.
    bool ok = save(camera, folder, QStringLiteral("camcorder.png"), "PNG") &&
              save(maskOf(camera), folder, QStringLiteral("camcorder-mask.png"), "PNG") &&
              save(mark, folder, QStringLiteral("emblem.png"), "PNG") &&
              save(maskOf(mark, markOpaqueWhite), folder, QStringLiteral("emblem-mask.png"), "PNG") &&
              save(banner(), folder, QStringLiteral("banner.jpg"), "JPEG", 92) &&
              save(contactButton(), folder, QStringLiteral("contact-button.jpg"), "JPEG", 95) &&
              save(icon16, folder, QStringLiteral("tovelin-16.png"), "PNG") &&
              save(icon32, folder, QStringLiteral("tovelin-32.png"), "PNG");
    // The sizes launchers ask for on scaled screens, each drawn at its own
    // size: a ring scaled up from 32 pixels would show its pixels as soft blocks.
    for (const int size : {48, 64, 128, 256})
        ok = ok && save(ring(size, 222), folder, QStringLiteral("tovelin-%1.png").arg(size), "PNG");
    ok = ok && writeIco(folder.filePath(QStringLiteral("tovelin.ico")), {icon16, icon32});
    return ok ? 0 : 1;
}
