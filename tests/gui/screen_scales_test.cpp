// The main window as a high-DPI screen shows it: the program started on a
// served catalogue, a category chosen and its titles listed, then painted at
// the scale that QT_SCALE_FACTOR sets (CTest runs this once per scale): the
// tree and the list meet with no line between them. Each run leaves its
// screenshot in SCREENSHOTS_DIR.

#include "app/program.h"
#include "tests/fixtures/worked_example.h"
#include "tests/support/catalogue_views.h"
#include "tests/support/scripted_server.h"
#include "tests/support/window_controls.h"
#include "ui/main_window/main_window.h"

#include <QDir>
#include <QtTest>

namespace {

// The scale the run was started at: QT_SCALE_FACTOR as the user sets it.
qreal requestedScale()
{
    const QByteArray factor = qgetenv("QT_SCALE_FACTOR");
    return factor.isEmpty() ? 1.0 : factor.toDouble();
}

// A window's rectangle in device pixels of its grab.
QRect inDevicePixels(const QRect& logical, qreal scale)
{
    return QRectF(QPointF(logical.topLeft()) * scale, QSizeF(logical.size()) * scale).toAlignedRect();
}

} // namespace

class ScreenScalesTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        testing_support::ScriptedReply page;
        page.body = QByteArray::fromStdString(fixtures::workedExamplePage());
        server_.script(QStringLiteral("/"), page);
        program_ = std::make_unique<app::Program>(state_, app::FixedAddresses{server_.url(), {}, {}, {}},
                                                  QStringList());
        app::start(*qApp, *program_);
        window_ = &program_->window();
        QObject::disconnect(window_, &QObject::destroyed, qApp, nullptr);
        QVERIFY(QTest::qWaitForWindowExposed(window_));
        using namespace testing_support;
        QTRY_VERIFY(rowCount(categoryTree(*window_)) == 3);
        selectCategory(*window_, 0);
        QTRY_VERIFY(rowCount(titleList(*window_)) == 2);
        QTRY_COMPARE(window_->devicePixelRatio(), requestedScale());

        shown_ = window_->grab().toImage().convertToFormat(QImage::Format_RGB32);
        QCOMPARE(shown_.size(), (QSizeF(window_->size()) * requestedScale()).toSize());
        const QString folder = QStringLiteral(SCREENSHOTS_DIR);
        QVERIFY(QDir().mkpath(folder));
        QVERIFY(shown_.save(QStringLiteral("%1/main-window-%2.png").arg(folder).arg(requestedScale())));
    }

    void cleanupTestCase() { program_.reset(); }

    void noLineBetweenTheTreeAndTheList()
    {
        // The columns a device pixel or two either side of the designed seam
        // (x 187) show what the tree paints left of them or what the list
        // paints right of them, never what lies behind the two: the banner's
        // black or the window's background, as a line down their whole height.
        // The chosen category's highlight ends at the seam with an edge of its
        // own: its rows are left out.
        const qreal scale = requestedScale();
        const QRect seam = inDevicePixels(QRect(186, 64, 2, 399), scale);
        const QAbstractItemView* tree = testing_support::categoryTree(*window_);
        const QRect chosen = tree->visualRect(tree->currentIndex());
        const QRect chosenRows = inDevicePixels(
            QRect(tree->viewport()->mapTo(window_, chosen.topLeft()), chosen.size()), scale);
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
    }

private:
    testing_support::ScriptedServer server_;
    catalogue::ProgramState state_;
    std::unique_ptr<app::Program> program_;
    ui::MainWindow* window_ = nullptr;
    QImage shown_;
};

QTEST_MAIN(ScreenScalesTest)
#include "screen_scales_test.moc"
