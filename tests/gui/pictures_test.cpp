// The pictures drawn for the program: sizes, formats, colours and which of
// their pixels are transparent.

#include <QBuffer>
#include <QFile>
#include <QImageReader>
#include <QtTest>

namespace {

QImage load(const char* name) { return QImage(QStringLiteral(":/pictures/") + QString::fromLatin1(name)); }

const QList<QColor> kVgaPalette = {{0, 0, 0},       {128, 0, 0},   {0, 128, 0},   {128, 128, 0},
                                   {0, 0, 128},     {128, 0, 128}, {0, 128, 128}, {192, 192, 192},
                                   {128, 128, 128}, {255, 0, 0},   {0, 255, 0},   {255, 255, 0},
                                   {0, 0, 255},     {255, 0, 255}, {0, 255, 255}, {255, 255, 255}};

} // namespace

class PicturesTest : public QObject
{
    Q_OBJECT

private slots:
    void listPicturesHaveOneBitMasks_data()
    {
        QTest::addColumn<QString>("picture");
        QTest::addColumn<bool>("everyWhiteIsTransparent");
        QTest::newRow("camcorder") << "camcorder" << true;
        QTest::newRow("emblem") << "emblem" << false;
    }

    void listPicturesHaveOneBitMasks()
    {
        QFETCH(QString, picture);
        QFETCH(bool, everyWhiteIsTransparent);
        const QImage colour = load((picture + QStringLiteral(".png")).toLatin1().constData());
        const QImage mask = load((picture + QStringLiteral("-mask.png")).toLatin1().constData());
        QCOMPARE(colour.size(), QSize(32, 32));
        QCOMPARE(mask.size(), QSize(32, 32));
        QVERIFY(!colour.hasAlphaChannel());
        QCOMPARE(mask.depth(), 1);
        const QImage opaque = mask.convertToFormat(QImage::Format_RGB32);
        int opaqueWhite = 0;
        for (int y = 0; y < 32; ++y)
            for (int x = 0; x < 32; ++x) {
                const QColor pixel = colour.pixelColor(x, y);
                QVERIFY2(kVgaPalette.contains(pixel), qPrintable(pixel.name()));
                const bool isOpaque = opaque.pixelColor(x, y) == Qt::black;
                const bool isWhite = pixel == Qt::white;
                if (!isWhite)
                    QVERIFY(isOpaque); // only white may be see-through
                if (isWhite && isOpaque)
                    ++opaqueWhite;
            }
        QCOMPARE(opaqueWhite == 0, everyWhiteIsTransparent);
    }

    void emblemIsARedSquareInItsCells()
    {
        const QImage emblem = load("emblem.png");
        QCOMPARE(emblem.pixelColor(9, 9).red(), 255); // top edge, inside the rounding
        QCOMPARE(emblem.pixelColor(1, 17), QColor(255, 0, 0));
        QCOMPARE(emblem.pixelColor(17, 17), QColor(255, 0, 0));
        QCOMPARE(emblem.pixelColor(0, 17), QColor(Qt::white));
        QCOMPARE(emblem.pixelColor(18, 17), QColor(Qt::white));
    }

    void programIconHasTwoTranslucentRings()
    {
        QFile file(QStringLiteral(":/pictures/tovelin.ico"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        QCOMPARE(bytes.size(), 5430);
        QBuffer buffer;
        buffer.setData(bytes);
        buffer.open(QIODevice::ReadOnly);
        QImageReader reader(&buffer, "ico");
        QMap<int, int> strongestAlpha;
        do {
            const QImage image = reader.read().convertToFormat(QImage::Format_ARGB32);
            int strongest = 0;
            for (int y = 0; y < image.height(); ++y)
                for (int x = 0; x < image.width(); ++x)
                    strongest = std::max(strongest, qAlpha(image.pixel(x, y)));
            strongestAlpha.insert(image.width(), strongest);
            const int middle = image.width() / 2;
            QCOMPARE(qAlpha(image.pixel(middle, middle)), 0);
            QCOMPARE(qAlpha(image.pixel(0, 0)), 0);
        } while (reader.jumpToNextImage());
        QCOMPARE(strongestAlpha.value(32), 222);
        QCOMPARE(strongestAlpha.value(16), 197);
        QCOMPARE(strongestAlpha.size(), 2);
    }

    void bannerAndButtonPictures()
    {
        const QImage button = load("contact-button.jpg");
        QCOMPARE(button.size(), QSize(79, 24));
        // The top two rows and the last five columns are plain white.
        for (const QPoint white : {QPoint(40, 0), QPoint(40, 1), QPoint(76, 12), QPoint(78, 20)})
            QVERIFY(QColor(button.pixel(white)).lightness() > 245);
        QVERIFY(QColor(button.pixel(40, 12)).lightness() < 245);
        const QImage banner = load("banner.jpg");
        QCOMPARE(banner.size(), QSize(640, 112));
        QVERIFY(QColor(banner.pixel(5, 5)).lightness() < 10); // black field
        QVERIFY(QColor(banner.pixel(320, 34)).red() > 200);   // the burning letter
    }
};

QTEST_MAIN(PicturesTest)
#include "pictures_test.moc"
