// The program on KDE's Wayland compositor: KWin nested in an Xvfb of its own,
// a D-Bus session, XDG_CURRENT_DESKTOP=KDE and no X server in the program's
// reach (run_with_kwin_wayland.sh). KWin offers to frame the windows itself,
// and its frames keep a window of fixed size at that size: the main window
// and the boxes take KWin's frame and draw none of their own. Keys and clicks
// go through KWin with xdotool; what is on screen is read from the pixels
// KWin draws.

#include "app/program.h"
#include "tests/fixtures/worked_example.h"
#include "tests/support/catalogue_views.h"
#include "tests/support/compositor_input.h"
#include "tests/support/modal_box_answerer.h"
#include "tests/support/screen_pixels.h"
#include "tests/support/scripted_server.h"
#include "tests/support/window_on_page.h"
#include "ui/main_window/main_window.h"

#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QScopedValueRollback>
#include <QtTest>

#include <optional>

using testing_support::ModalBoxAnswerer;
using testing_support::shownAt;

namespace {

// KWin's caption above a window whose client area stands at place on the
// screen: its middle, 12 pixels above the client area, inside the caption of
// every Breeze frame.
QPoint kwinCaption(const QWidget& window, QPoint place) { return place + QPoint(window.width() / 2, -12); }

bool doubleClick(QPoint point)
{
    return testing_support::runXdotool(testing_support::movesTo(point)
                                       << QStringLiteral("click") << QStringLiteral("--repeat")
                                       << QStringLiteral("2") << QStringLiteral("1"));
}

// What the window shows of a frame: none drawn by the program, and above its
// client area on the screen one of the compositor's, where the screen shows
// more than one colour along the caption's row. An empty string where so.
QString framedByKWin(const QWidget& window, QPoint place)
{
    if (window.contentsMargins() != QMargins() ||
        window.findChild<QWidget*>(QStringLiteral("captionCloseButton")) != nullptr)
        return QStringLiteral("the window draws a frame of its own");
    const QImage screen = testing_support::screenShown();
    const int y = kwinCaption(window, place).y();
    if (screen.isNull() || y < 0)
        return QStringLiteral("no caption above the window");
    QSet<QRgb> colours;
    for (int x = place.x(); x < place.x() + window.width(); ++x)
        colours.insert(screen.pixel(x, y));
    // Breeze's caption: its face, and its buttons drawn on it.
    return colours.size() > 1 ? QString() : QStringLiteral("one colour above the window, no caption");
}

} // namespace

class KWinWaylandTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY2(!qEnvironmentVariableIsSet("DISPLAY"), "the test must not reach an X server");
        QCOMPARE(QGuiApplication::platformName(), QStringLiteral("wayland"));
        QVERIFY(!testing_support::screenShown().isNull());
        server_.script(QStringLiteral("/"), testing_support::pageReply(fixtures::workedExamplePage()));
        program_ = std::make_unique<app::Program>(state_, app::FixedAddresses{server_.url(), {}, {}, {}},
                                                  QStringList());
        window_ = &program_->window();
        QSignalSpy startedUp(program_.get(), &app::Program::startUpFinished);
        app::start(*qApp, *program_);
        QTRY_VERIFY(!startedUp.isEmpty());
        // Across the banner's text.
        print_ = testing_support::printOf(*window_, window_->contentsRect().topLeft() + QPoint(150, 12));
        QTRY_VERIFY_WITH_TIMEOUT((place_ = shownAt(print_)), 10000);
        QTRY_VERIFY_WITH_TIMEOUT(QApplication::activeWindow() == window_, 5000);
    }

    void cleanupTestCase() { program_.reset(); }

    // KWin's maximise key (Meta+PgUp) and a double-click on its caption: the
    // main window and the close question keep their sizes and places. Then
    // the question answered 是 from the keyboard: without a notification area
    // the window is minimised and leaves the screen.
    void theWindowsTakeKWinsFrameAndKeepTheirSizes()
    {
        QString framed = framedByKWin(*window_, *place_);
        QVERIFY2(framed.isEmpty(), qPrintable(framed));
        const QSize size = window_->size();
        QVERIFY(testing_support::typeKeysThenShift({QStringLiteral("super+Prior")}));
        QVERIFY(doubleClick(kwinCaption(*window_, *place_)));
        // A category clicked after the double-click is chosen once KWin has dealt with that.
        chooseCategoryByMouse(1);
        chooseCategoryByMouse(0);
        QVERIFY(!window_->isMaximized());
        QCOMPARE(window_->size(), size);
        QCOMPARE(shownAt(print_), place_);

        bool busy = false;
        std::optional<QSize> boxBefore, boxAfter;
        framed = QStringLiteral("no box came");
        ModalBoxAnswerer answerer(QMessageBox::Yes, [&](QAbstractButton& yes) {
            if (busy)
                return false;
            const QScopedValueRollback guard(busy, true);
            QWidget& box = *yes.window();
            const auto* text = box.findChild<QWidget*>(QStringLiteral("qt_msgbox_label"));
            const testing_support::WindowPrint boxPrint =
                testing_support::printOf(box, text->mapTo(&box, QPoint(0, text->height() / 2)));
            const std::optional<QPoint> boxPlace = shownAt(boxPrint);
            if (!box.isActiveWindow() || !boxPlace)
                return false;
            const QPoint boxClient = *boxPlace;
            framed = framedByKWin(box, boxClient);
            boxBefore = box.size();
            // The key, then a double-click on the caption; once the pointer
            // has come onto 是 after them, KWin has dealt with them.
            if (!testing_support::typeKeysThenShift({QStringLiteral("super+Prior")}) ||
                !doubleClick(kwinCaption(box, boxClient)) ||
                !testing_support::moveOnOutput(
                    testing_support::onScreen(yes, yes.rect().center(), boxClient)) ||
                !QTest::qWaitFor([&] { return yes.underMouse(); }, 5000))
                return false;
            boxAfter = box.isMaximized() || shownAt(boxPrint) != boxPlace ? QSize() : box.size();
            return box.isActiveWindow() && testing_support::typeKeys({QStringLiteral("Return")});
        });
        QVERIFY(testing_support::typeKeys({QStringLiteral("Escape")}));
        QTRY_COMPARE_WITH_TIMEOUT(answerer.seen.size(), 1, 10000);
        QCOMPARE(answerer.seen.constFirst().text, QStringLiteral("是否隐藏到托盘图标？"));
        QVERIFY2(framed.isEmpty(), qPrintable(framed));
        QVERIFY(boxBefore.has_value());
        QCOMPARE(boxAfter, boxBefore);
        QTRY_VERIFY_WITH_TIMEOUT(!shownAt(print_), 10000);
        // Minimised, not closed: the program runs on.
        QVERIFY(!window_.isNull());
        QVERIFY(!window_->isHidden());
    }

private:
    void chooseCategoryByMouse(int row)
    {
        QAbstractItemView* tree = testing_support::categoryTree(*window_);
        const QPoint onRow = tree->visualRect(tree->model()->index(row, 0)).center();
        QVERIFY(testing_support::clickOnOutput(testing_support::onScreen(*tree->viewport(), onRow, *place_),
                                               Qt::LeftButton));
        QTRY_COMPARE_WITH_TIMEOUT(testing_support::selectedRow(tree), row, 10000);
    }

    testing_support::ScriptedServer server_;
    catalogue::ProgramState state_;
    std::unique_ptr<app::Program> program_;
    QPointer<ui::MainWindow> window_; // destroyed when it closes for good
    testing_support::WindowPrint print_;
    std::optional<QPoint> place_;
};

QTEST_MAIN(KWinWaylandTest)
#include "kwin_wayland_test.moc"
