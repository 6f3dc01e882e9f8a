// The main window as a high-DPI screen shows it: the program started on a
// served catalogue, a category chosen and its titles listed, then painted at
// the scale that QT_SCALE_FACTOR sets (CTest runs this once per scale). The
// pixel-art pictures keep their own colours, the JPEGs are not smoothed a
// second time, the tree and the list meet with no line between them, and the
// window icon has images drawn at the sizes a launcher asks for. Each run
// leaves its screenshot in SCREENSHOTS_DIR. Under GNOME's Wayland compositor,
// at the output's scale, what is judged is what that screen shows.

#include "app/program.h"
#include "tests/fixtures/worked_example.h"
#include "tests/support/catalogue_views.h"
#include "tests/support/screen_pixels.h"
#include "tests/support/scripted_server.h"
#include "tests/support/window_controls.h"
#include "tests/support/window_on_page.h"
#include "ui/main_window/main_window.h"

#include <QDir>
#include <QToolBar>
#include <QtTest>

#include <cmath>

namespace {

const QRgb kSilver = qRgb(192, 192, 192);

// The scale the run was started at: QT_SCALE_FACTOR as the user sets it, or
// the output's scale where the compositor sets it (run_with_mutter.sh).
qreal requestedScale()
{
    for (const char* name : {"QT_SCALE_FACTOR", "TOVELIN_OUTPUT_SCALE"})
        if (const QByteArray factor = qgetenv(name); !factor.isEmpty())
            return factor.toDouble();
    return 1.0;
}

// Under a nested compositor whose screen the test can read pixel for pixel as
// a monitor shows it; at a fractional scale mutter's nested backend shrinks
// what it shows, and what Qt draws for that scale is judged instead.
bool onCompositorsScreen()
{
    return qEnvironmentVariableIsSet("TOVELIN_INPUT_DISPLAY") &&
           !qEnvironmentVariableIsSet("TOVELIN_SCREEN_SHRUNK");
}

struct Picture
{
    QImage colours; // its pixels, with the mask's transparent ones left out
    QSet<QRgb> own; // the colours of its opaque pixels
};

Picture loadPicture(const QString& name)
{
    const QImage colours(QStringLiteral(":/pictures/%1.png").arg(name));
    const QImage opaque =
        QImage(QStringLiteral(":/pictures/%1-mask.png").arg(name)).convertToFormat(QImage::Format_RGB32);
    Picture picture{QImage(colours.size(), QImage::Format_ARGB32), {}};
    picture.colours.fill(Qt::transparent);
    for (int y = 0; y < colours.height(); ++y)
        for (int x = 0; x < colours.width(); ++x)
            if (opaque.pixel(x, y) == qRgb(0, 0, 0)) {
                picture.colours.setPixel(x, y, colours.pixel(x, y));
                picture.own.insert(colours.pixel(x, y));
            }
    return picture;
}

// The box round every pixel of this colour in area.
QRect boxOf(const QImage& image, QRgb colour, const QRect& area)
{
    QRect box;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (image.pixel(x, y) == colour)
                box |= QRect(x, y, 1, 1);
    return box;
}

// Where the picture was painted inside area (device pixels), found by the
// pixels of one colour of it that nothing else there has, with a device pixel
// more on every side, where a smoothed picture spills over its edge.
QRect paintedPlace(const QImage& shown, const Picture& picture, QRgb marker, const QRect& area, qreal scale)
{
    const QRect markerInPicture = boxOf(
        picture.colours, qRgba(qRed(marker), qGreen(marker), qBlue(marker), 255), picture.colours.rect());
    const QRect markerShown = boxOf(shown, marker, area);
    if (markerShown.isEmpty())
        return {};
    const QPoint topLeft = markerShown.topLeft() - (QPointF(markerInPicture.topLeft()) * scale).toPoint();
    const QSize size = (QSizeF(picture.colours.size()) * scale).toSize();
    return QRect(topLeft, size).adjusted(-1, -1, 1, 1).intersected(area);
}

// "x,y #rrggbb" for each pixel of place whose colour is neither the
// picture's nor the background's: none where the picture was drawn sharp.
QStringList blendedPixels(const QImage& shown, const QRect& place, const QSet<QRgb>& allowed)
{
    QStringList blended;
    for (int y = place.top(); y <= place.bottom(); ++y)
        for (int x = place.left(); x <= place.right(); ++x)
            if (!allowed.contains(shown.pixel(x, y)))
                blended << QStringLiteral("%1,%2 %3").arg(x).arg(y).arg(QColor(shown.pixel(x, y)).name());
    return blended;
}

// A window's rectangle in device pixels of its grab.
QRect inDevicePixels(const QRect& logical, qreal scale)
{
    return QRectF(QPointF(logical.topLeft()) * scale, QSizeF(logical.size()) * scale).toAlignedRect();
}

// The device pixels that lie wholly inside a widget's rectangle. At a
// fractional scale a widget's edge may cross a device pixel, which then holds
// what this widget and its neighbour paint there, as the platform shares it out
// (the tree's last column and the list's first at 1.25 with the drawn frame:
// 3.75 + 233.75 = 237.5): that pixel is neither's own.
QRect ownDevicePixels(const QRect& logical, qreal scale)
{
    const QRectF device(QPointF(logical.topLeft()) * scale, QSizeF(logical.size()) * scale);
    const QPoint topLeft(int(std::ceil(device.left() - 1e-9)), int(std::ceil(device.top() - 1e-9)));
    const QPoint end(int(std::floor(device.right() + 1e-9)), int(std::floor(device.bottom() + 1e-9)));
    return {topLeft, QSize(end.x() - topLeft.x(), end.y() - topLeft.y())};
}

} // namespace

class ScreenScalesTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        server_.script(QStringLiteral("/"), testing_support::pageReply(fixtures::workedExamplePage()));
        program_ = std::make_unique<app::Program>(state_, app::FixedAddresses{server_.url(), {}, {}, {}},
                                                  QStringList());
        app::start(*qApp, *program_);
        window_ = &program_->window();
        QObject::disconnect(window_, &QObject::destroyed, qApp, nullptr);
        QVERIFY(QTest::qWaitForWindowExposed(window_));
        using namespace testing_support;
        QTRY_VERIFY(rowCount(categoryTree(*window_)) == 3);
        selectCategory(*window_, 0);
        const QAbstractItemView* list = titleList(*window_);
        QTRY_VERIFY(rowCount(list) == 2);
        // The list lays its rows out in batches between events: the last
        // row has a place once every row is laid out.
        QTRY_VERIFY(list->indexAt(list->visualRect(list->model()->index(1, 0)).center()).row() == 1);
        QTRY_COMPARE(window_->devicePixelRatio(), requestedScale());

        const QSize deviceSize = (QSizeF(window_->size()) * requestedScale()).toSize();
        if (onCompositorsScreen()) {
            // The screen's own pixels where the compositor shows the window,
            // once they have settled (it zooms a new window in) and show the
            // titles listed: two reads alike can both still hold a frame from
            // before the list was filled, while the compositor or the program
            // falls behind under load.
            const auto print =
                testing_support::printOf(*window_, window_->contentsRect().topLeft() + QPoint(150, 12));
            const QRect firstRow = list->visualRect(list->model()->index(0, 0));
            const auto listed = testing_support::printOf(
                *window_, list->viewport()->mapTo(window_, QPoint(firstRow.left(), firstRow.center().y())));
            QImage before;
            const auto settled = [&] {
                const QImage screen = testing_support::screenShown();
                const std::optional<QPoint> at = testing_support::whereShown(screen, print);
                QImage now = at ? screen.copy(QRect(*at, deviceSize)) : QImage();
                return !now.isNull() &&
                       now.copy(QRect(listed.inWindow, listed.strip.size())) == listed.strip &&
                       std::exchange(before, now) == now;
            };
            QTRY_VERIFY_WITH_TIMEOUT(settled(), 10000);
            shown_ = before;
        } else {
            shown_ = window_->grab().toImage().convertToFormat(QImage::Format_RGB32);
        }
        QCOMPARE(shown_.size(), deviceSize);
        const QString folder = QStringLiteral(SCREENSHOTS_DIR);
        QVERIFY(QDir().mkpath(folder));
        QVERIFY(shown_.save(QStringLiteral("%1/main-window-%2%3.png")
                                .arg(folder, qEnvironmentVariableIsSet("TOVELIN_INPUT_DISPLAY")
                                                 ? QStringLiteral("gnome-wayland-")
                                                 : QString())
                                .arg(requestedScale())));
        // Where the designed client area starts: below the caption where the window draws its own.
        client_ = window_->contentsRect().topLeft();
    }

    void cleanupTestCase() { program_.reset(); }

    void picturesKeepTheirOwnColours_data()
    {
        QTest::addColumn<QString>("picture");
        QTest::addColumn<QRgb>("marker");
        QTest::addColumn<QString>("where");
        // The emblem's red square, the camcorder's black outline: no caption
        // or title text is painted in either colour.
        QTest::newRow("emblem on the toolbar") << "emblem" << qRgb(255, 0, 0) << "toolbar";
        QTest::newRow("camcorder in the first title's row") << "camcorder" << qRgb(0, 0, 0) << "title";
    }

    void picturesKeepTheirOwnColours()
    {
        QFETCH(QString, picture);
        QFETCH(QRgb, marker);
        QFETCH(QString, where);
        const qreal scale = requestedScale();
        QRect area;
        if (where == QStringLiteral("toolbar")) {
            const auto* toolbar = testing_support::control<QToolBar>(*window_, u"工具条1");
            const QWidget* button = toolbar->widgetForAction(toolbar->actions().constFirst());
            area = QRect(button->mapTo(window_, QPoint()), button->size());
        } else {
            const QAbstractItemView* list = testing_support::titleList(*window_);
            const QRect row = list->visualRect(list->model()->index(0, 0));
            area = QRect(list->viewport()->mapTo(window_, row.topLeft()), row.size());
        }
        // Only what is the control's own: a device column that it shares with
        // its neighbour may rightly show the neighbour's colour.
        area = ownDevicePixels(area, scale);
        const Picture drawn = loadPicture(picture);
        const QRect place = paintedPlace(shown_, drawn, marker, area, scale);
        QVERIFY2(place.width() >= 32 * scale, qPrintable(picture + QStringLiteral(" not found")));
        QSet<QRgb> allowed = drawn.own;
        allowed.insert(kSilver);
        const QStringList blended = blendedPixels(shown_, place, allowed);
        QVERIFY2(blended.isEmpty(), qPrintable(QStringLiteral("%1 blended pixels: %2")
                                                   .arg(blended.size())
                                                   .arg(blended.mid(0, 8).join(QStringLiteral("; ")))));
    }

    void photosAreNotSmoothedAgain_data()
    {
        // Where each shows and nothing lies over it, in logical pixels.
        QTest::addColumn<QString>("picture");
        QTest::addColumn<QRect>("area");
        QTest::newRow("banner, under its text") << "banner.jpg" << QRect(72, 28, 450, 35);
        QTest::newRow("contact button") << "contact-button.jpg" << QRect(526, 3, 74, 24);
    }

    void photosAreNotSmoothedAgain()
    {
        // The JPEGs hold their own soft edges: drawn in one mapping from
        // their pixels to the screen's, every device pixel is one of theirs.
        QFETCH(QString, picture);
        QFETCH(QRect, area);
        const QImage drawn =
            QImage(QStringLiteral(":/pictures/") + picture).convertToFormat(QImage::Format_RGB32);
        QSet<QRgb> own;
        for (int y = 0; y < drawn.height(); ++y)
            for (int x = 0; x < drawn.width(); ++x)
                own.insert(drawn.pixel(x, y));
        // A device pixel in from each edge: those on it are shared with what lies beside.
        const QRect inside =
            inDevicePixels(area.translated(client_), requestedScale()).adjusted(1, 1, -1, -1);
        const QStringList blended = blendedPixels(shown_, inside, own);
        QVERIFY2(blended.isEmpty(), qPrintable(QStringLiteral("%1 blended pixels: %2")
                                                   .arg(blended.size())
                                                   .arg(blended.mid(0, 8).join(QStringLiteral("; ")))));
    }

    void noLineBetweenTheTreeAndTheList()
    {
        // The columns a device pixel or two either side of the designed seam
        // (x 187) show what the tree paints left of them or what the list
        // paints right of them, never what lies behind the two: the banner's
        // black or the window's background, as a line down their whole height.
        // The chosen category's highlight ends at the seam with an edge of its
        // own: its rows are left out.
        const qreal scale = requestedScale();
        const QRect seam = inDevicePixels(QRect(186, 64, 2, 399).translated(client_), scale);
        const QAbstractItemView* tree = testing_support::categoryTree(*window_);
        const QRect chosen = tree->visualRect(tree->currentIndex());
        const QRect chosenRows =
            inDevicePixels(QRect(tree->viewport()->mapTo(window_, chosen.topLeft()), chosen.size()), scale);
        QStringList lines;
        for (int x = seam.left(); x <= seam.right(); ++x) {
            int shownBehind = 0;
            for (int y = seam.top(); y <= seam.bottom(); ++y) {
                const QRgb here = shown_.pixel(x, y);
                if (!chosenRows.contains(seam.left(), y) && here != shown_.pixel(seam.left() - 1, y) &&
                    here != shown_.pixel(seam.right() + 1, y))
                    ++shownBehind;
            }
            if (shownBehind > 0)
                lines << QStringLiteral("x %1 in %2 rows").arg(x).arg(shownBehind);
        }
        QVERIFY2(lines.isEmpty(), qPrintable(lines.join(QStringLiteral("; "))));

        // Nor does the highlight reach into the list: in the chosen rows, the
        // first device column that is wholly the list's shows none of the
        // colour of the last that is wholly the tree's.
        const int treeLast = ownDevicePixels(QRect(0, 64, 187, 399).translated(client_), scale).right();
        const int listFirst = ownDevicePixels(QRect(187, 64, 449, 399).translated(client_), scale).left();
        const QRect chosenOwnRows =
            ownDevicePixels(QRect(tree->viewport()->mapTo(window_, chosen.topLeft()), chosen.size()), scale);
        QStringList notches;
        for (int y = chosenOwnRows.top(); y <= chosenOwnRows.bottom(); ++y)
            if (shown_.pixel(listFirst, y) == shown_.pixel(treeLast, y) &&
                shown_.pixel(treeLast, y) != kSilver)
                notches << QStringLiteral("%1,%2 %3")
                               .arg(listFirst)
                               .arg(y)
                               .arg(QColor(shown_.pixel(listFirst, y)).name());
        QVERIFY2(notches.isEmpty(), qPrintable(notches.mid(0, 8).join(QStringLiteral("; "))));
    }

    void windowIconHasAnImageDrawnAtEachSize_data()
    {
        QTest::addColumn<int>("size");
        for (const int size : {16, 32, 48, 64})
            QTest::newRow(qPrintable(QStringLiteral("%1 pixels").arg(size))) << size;
    }

    void windowIconHasAnImageDrawnAtEachSize()
    {
        QFETCH(int, size);
        const QIcon icon = window_->windowIcon();
        QVERIFY(icon.availableSizes().contains(QSize(size, size)));
        // The very image drawn at that size, not a smaller one scaled up
        // (compared premultiplied, as a pixmap holds it).
        const QImage drawn = QImage(QStringLiteral(":/pictures/tovelin-%1.png").arg(size))
                                 .convertToFormat(QImage::Format_ARGB32_Premultiplied);
        QCOMPARE(drawn.size(), QSize(size, size));
        const QImage offered = icon.pixmap(QSize(size, size), 1.0).toImage();
        QCOMPARE(offered.convertToFormat(QImage::Format_ARGB32_Premultiplied), drawn);
    }

private:
    testing_support::ScriptedServer server_;
    catalogue::ProgramState state_;
    std::unique_ptr<app::Program> program_;
    ui::MainWindow* window_ = nullptr;
    QImage shown_;
    QPoint client_;
};

QTEST_MAIN(ScreenScalesTest)
#include "screen_scales_test.moc"
