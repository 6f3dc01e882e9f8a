// Writes what an X screen shows to standard output, as BMP (quick to write
// and to read): a test that talks Wayland alone reads through it what a
// nested compositor draws into its X window, pixel for pixel as the user
// sees it.

#include <QBuffer>
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QScreen>

#include <cstdio>

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "xcb");
    QGuiApplication application(argc, argv);
    const QImage shown = QGuiApplication::primaryScreen()->grabWindow(0).toImage();
    QByteArray bmp;
    QBuffer buffer(&bmp);
    if (shown.isNull() || !buffer.open(QIODevice::WriteOnly) || !shown.save(&buffer, "BMP"))
        return 1;
    return std::fwrite(bmp.constData(), 1, static_cast<size_t>(bmp.size()), stdout) ==
                   static_cast<size_t>(bmp.size())
               ? 0
               : 1;
}
