// The program on GNOME's Wayland compositor: mutter nested in an Xvfb of its
// own, a D-Bus session, XDG_CURRENT_DESKTOP=GNOME and no X server in the
// program's reach (run_with_mutter.sh). The program is started in-process as
// main() starts it. Keys are typed with xdotool on the X server whose keyboard
// mutter reads, so each goes to whichever of our windows mutter gave the
// keyboard; what is on screen is read from the pixels mutter draws.

#include "app/program.h"
#include "playback/player_host/player_host.h"
#include "tests/support/catalogue_views.h"
#include "tests/support/compositor_input.h"
#include "tests/support/engine_test_main.h"
#include "tests/support/modal_box_answerer.h"
#include "tests/support/screen_pixels.h"
#include "tests/support/scripted_server.h"
#include "tests/support/video_page.h"
#include "ui/main_window/main_window.h"

#include <QApplication>
#include <QPointer>
#include <QScopedValueRollback>
#include <QScreen>
#include <QtTest>

#include <optional>

using testing_support::ModalBoxAnswerer;
using testing_support::runXdotool;
using testing_support::shownAt;
using testing_support::typeKeys;
using testing_support::typeKeysThenShift;

namespace {

// Whether the screen, read, shows the window nowhere: a screen that could not
// be read shows nothing, which is not the window gone.
bool shownNowhere(const testing_support::WindowPrint& print)
{
    const QImage screen = testing_support::screenShown();
    return !screen.isNull() && !testing_support::whereShown(screen, print);
}

// Qt 6.4's Wayland platform asks the compositor to activate the focus window
// each time the focus moves within it; asked for after the window's
// minimise, that activation can bring the window back, as the compositor
// pleases. Counts such moves within a window once it was asked to minimise.
class FocusMovesAfterMinimise : public QObject
{
public:
    explicit FocusMovesAfterMinimise(QWidget& window) : window_(window)
    {
        window.installEventFilter(this);
        connect(qApp, &QGuiApplication::focusObjectChanged, this, [this] {
            if (minimised_ && QGuiApplication::focusWindow() == window_.windowHandle())
                ++moves;
        });
    }
    ~FocusMovesAfterMinimise() override { window_.removeEventFilter(this); }

    int moves = 0;

private:
    bool eventFilter(QObject*, QEvent* event) override
    {
        minimised_ = minimised_ || (event->type() == QEvent::WindowStateChange && window_.isMinimized());
        return false;
    }

    QWidget& window_;
    bool minimised_ = false;
};

} // namespace

class GnomeWaylandTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY2(!qEnvironmentVariableIsSet("DISPLAY"), "the test must not reach an X server");
        QCOMPARE(QGuiApplication::platformName(), QStringLiteral("wayland"));
        QVERIFY(!testing_support::screenShown().isNull());
        const qreal scale = qEnvironmentVariable("TOVELIN_OUTPUT_SCALE").toDouble();
        // Its size in Qt's units depends on mutter's layout mode; its scale does not.
        QTRY_COMPARE(QGuiApplication::primaryScreen()->devicePixelRatio(), scale);

        QVERIFY(testing_support::serveWorkedExampleThatPlays(server_));

        program_ = std::make_unique<app::Program>(state_, app::FixedAddresses{server_.url(), {}, {}, {}});
        window_ = &program_->window();
        QSignalSpy startedUp(program_.get(), &app::Program::startUpFinished);
        app::start(*qApp, *program_);
        QTRY_VERIFY(!startedUp.isEmpty());
        QVERIFY(!window_.isNull());
        // Across the banner's text, below the caption that the window draws on Wayland.
        print_ = testing_support::printOf(*window_, window_->contentsRect().topLeft() + QPoint(150, 12));
        QTRY_VERIFY_WITH_TIMEOUT((place_ = shownAt(print_)), 10000);
        // Mutter gives a new window the keyboard.
        QTRY_VERIFY_WITH_TIMEOUT(QApplication::activeWindow() == window_, 5000);
    }

    void cleanupTestCase() { program_.reset(); }

    // The question had the keyboard; once it closes, the player shown for the
    // answer has it, so Esc, typed to whichever window has the keyboard,
    // closes the player and asks nothing.
    void aFirstPlayLeavesTheKeyboardInThePlayer_data()
    {
        QTest::addColumn<int>("answer");
        QTest::newRow("windowed") << int(QMessageBox::No);
        QTest::newRow("full screen") << int(QMessageBox::Yes);
    }

    void aFirstPlayLeavesTheKeyboardInThePlayer()
    {
        QFETCH(int, answer);
        QWidget* player = play(QMessageBox::StandardButton(answer), answerFromTheKeyboard);
        QVERIFY(player != nullptr);
        QTRY_VERIFY_WITH_TIMEOUT(QApplication::activeWindow() == player, 10000);
        QCOMPARE(player->isFullScreen(), answer == QMessageBox::Yes);

        ModalBoxAnswerer unexpected(QMessageBox::Yes);
        QVERIFY(typeKeys({QStringLiteral("Escape")}));
        QTRY_VERIFY_WITH_TIMEOUT(program_->player().current() == nullptr, 5000);
        QCOMPARE(unexpected.seen.size(), 0);
        // The main window as it was, where it was, with the keyboard again.
        QTRY_VERIFY_WITH_TIMEOUT(QApplication::activeWindow() == window_, 5000);
        QTRY_COMPARE_WITH_TIMEOUT(shownAt(print_), place_, 5000);
    }

    // Mutter offers GNOME's keys to maximise; the main window and the boxes
    // keep their sizes and places. A frame of Qt's would have offered a
    // maximise button as well; the windows draw their own, without one.
    void theWindowsOfFixedSizeKeepTheirSizes()
    {
        QTRY_VERIFY_WITH_TIMEOUT(QApplication::activeWindow() == window_, 5000);
        const QSize size = window_->frameGeometry().size();
        QVERIFY(typeKeysThenShift({QStringLiteral("super+Up"), QStringLiteral("alt+F10")}));
        QVERIFY(doubleClick(captionPoint(*window_, *place_)));
        // A category clicked after the double-click is chosen once mutter has dealt with that.
        chooseCategoryByMouse(1);
        chooseCategoryByMouse(0);
        QVERIFY(!window_->isMaximized());
        QCOMPARE(window_->frameGeometry().size(), size);
        QCOMPARE(shownAt(print_), place_);
        QVERIFY(window_->findChild<QWidget*>(QStringLiteral("captionMinimiseButton")) != nullptr);

        // The same on the full-screen question; then 否, the player in its window.
        bool busy = false;
        std::optional<QSize> boxBefore;
        std::optional<QSize> boxAfter;
        QWidget* player = play(QMessageBox::No, [&](QAbstractButton& no) {
            if (busy)
                return false;
            const QScopedValueRollback guard(busy, true);
            QWidget& box = *no.window();
            const testing_support::WindowPrint boxPrint = printOfBox(box);
            const std::optional<QPoint> boxPlace = shownAt(boxPrint);
            if (!box.isActiveWindow() || !boxPlace)
                return false;
            boxBefore = box.frameGeometry().size();
            // The keys, then a double-click on the caption; once the pointer
            // has come onto 否 after them, mutter has dealt with them.
            if (!typeKeysThenShift({QStringLiteral("super+Up"), QStringLiteral("alt+F10")}) ||
                !doubleClick(captionPoint(box, *boxPlace)) ||
                !runXdotool(
                    testing_support::movesTo(testing_support::onScreen(no, no.rect().center(), *boxPlace))) ||
                !QTest::qWaitFor([&] { return no.underMouse(); }, 5000))
                return false;
            boxAfter =
                box.isMaximized() || shownAt(boxPrint) != boxPlace ? QSize() : box.frameGeometry().size();
            // Its frame's close button answers 否.
            const auto* close = box.findChild<QWidget*>(QStringLiteral("captionCloseButton"));
            return close != nullptr &&
                   testing_support::clickOnOutput(
                       testing_support::onScreen(*close, close->rect().center(), *boxPlace), Qt::LeftButton);
        });
        QVERIFY(player != nullptr);
        QVERIFY(boxBefore.has_value());
        QCOMPARE(boxAfter, boxBefore);
        QTRY_VERIFY_WITH_TIMEOUT(QApplication::activeWindow() == player, 10000);
        QVERIFY(!player->isFullScreen());
        QVERIFY(typeKeys({QStringLiteral("Escape")}));
        QTRY_VERIFY_WITH_TIMEOUT(program_->player().current() == nullptr, 5000);
        QTRY_VERIFY_WITH_TIMEOUT(QApplication::activeWindow() == window_, 5000);
    }

    // Last: it leaves the main window minimised, as TOVELIN_WINDOW_LEFT_BY
    // says for the run: the close question answered 是 from the keyboard (Esc,
    // then Enter) or with the mouse (the frame's close button, then 是), or
    // the frame's minimise button. Without a notification area the window
    // leaves the screen each way, and stays away.
    void theWindowMinimisedLeavesTheScreen()
    {
        QTRY_VERIFY_WITH_TIMEOUT(QApplication::activeWindow() == window_, 5000);
        const QString way = qEnvironmentVariable("TOVELIN_WINDOW_LEFT_BY");
        const bool byMouse = way != QStringLiteral("keyboard");
        ModalBoxAnswerer answerer(QMessageBox::Yes, [byMouse](QAbstractButton& yes) {
            if (!yes.window()->isActiveWindow())
                return false;
            if (!byMouse)
                return typeKeys({QStringLiteral("Return")});
            const std::optional<QPoint> boxPlace = shownAt(printOfBox(*yes.window()));
            return boxPlace &&
                   testing_support::clickOnOutput(
                       testing_support::onScreen(yes, yes.rect().center(), *boxPlace), Qt::LeftButton);
        });
        const FocusMovesAfterMinimise focusMoves(*window_);
        if (way == QStringLiteral("keyboard")) {
            QVERIFY(typeKeys({QStringLiteral("Escape")}));
        } else {
            QVERIFY2(way == QStringLiteral("mouse") || way == QStringLiteral("minimise-button"),
                     qPrintable(way));
            const auto* button = window_->findChild<QWidget*>(way == QStringLiteral("mouse")
                                                                  ? QStringLiteral("captionCloseButton")
                                                                  : QStringLiteral("captionMinimiseButton"));
            QVERIFY(button != nullptr);
            QVERIFY(testing_support::clickOnOutput(
                testing_support::onScreen(*button, button->rect().center(), *place_), Qt::LeftButton));
        }
        if (way == QStringLiteral("minimise-button")) {
            QTRY_VERIFY_WITH_TIMEOUT(shownNowhere(print_), 10000);
            QCOMPARE(answerer.seen.size(), 0);
        } else {
            QTRY_COMPARE_WITH_TIMEOUT(answerer.seen.size(), 1, 10000);
            QCOMPARE(answerer.seen.first().text, QStringLiteral("是否隐藏到托盘图标？"));
        }
        // Where it stays, what Qt holds of it says whether the program asked
        // for it to go, or the compositor kept it or gave it back.
        QTRY_VERIFY2_WITH_TIMEOUT(shownNowhere(print_),
                                  qPrintable(QStringLiteral("still shown; Qt holds it %1, %2")
                                                 .arg(window_->isMinimized() ? "minimised" : "not minimised",
                                                      window_->isActiveWindow() ? "active" : "inactive")),
                                  10000);
        // What the program has asked of mutter until now goes out (an
        // activation as the keyboard came back among it, where that fault
        // is; Qt's sync flushes, it waits for no answer). Then where the
        // window stood, once the screen there has settled: a window given
        // back comes with an animation.
        QGuiApplication::sync();
        const QRect stood(*place_, window_->frameGeometry().size() * window_->devicePixelRatio());
        const auto shownWhereItStood = [&] { return testing_support::screenShown().copy(stood); };
        QImage last = shownWhereItStood();
        QImage now;
        QTRY_VERIFY_WITH_TIMEOUT(!(now = std::exchange(last, shownWhereItStood())).isNull() && now == last,
                                 30000);
        QVERIFY(!testing_support::whereShown(now, print_));
        QCOMPARE(focusMoves.moves, 0);
        QVERIFY(!window_.isNull());
        QVERIFY(!window_->isHidden());
    }

private:
    // A point of the caption that a window draws itself, left of its buttons.
    static QPoint captionPoint(const QWidget& window, QPoint place)
    {
        return testing_support::onScreen(window, QPoint(60, window.contentsRect().top() / 2), place);
    }

    static bool doubleClick(QPoint point)
    {
        return runXdotool(testing_support::movesTo(point)
                          << QStringLiteral("click") << QStringLiteral("--repeat") << QStringLiteral("2")
                          << QStringLiteral("1"));
    }

    // A box's print: across its text, which nothing else on the screen shows.
    static testing_support::WindowPrint printOfBox(QWidget& box)
    {
        const auto* text = box.findChild<QWidget*>(QStringLiteral("qt_msgbox_label"));
        return testing_support::printOf(box, text->mapTo(&box, QPoint(0, text->height() / 2)));
    }

    void chooseCategoryByMouse(int row)
    {
        QAbstractItemView* tree = testing_support::categoryTree(*window_);
        const QPoint onRow = tree->visualRect(tree->model()->index(row, 0)).center();
        QVERIFY(testing_support::clickOnOutput(testing_support::onScreen(*tree->viewport(), onRow, *place_),
                                               Qt::LeftButton));
        QTRY_COMPARE_WITH_TIMEOUT(testing_support::selectedRow(tree), row, 10000);
    }

    // Types the mnemonic of the button asked for (是(&Y), 否(&N)) once the
    // box has the keyboard: a user looks before typing.
    static bool answerFromTheKeyboard(QAbstractButton& button)
    {
        if (!button.window()->isActiveWindow())
            return false;
        const QString text = button.text();
        const qsizetype mnemonic = text.indexOf(u'&');
        return mnemonic >= 0 && typeKeys({text.mid(mnemonic + 1, 1).toLower()});
    }

    // Plays the first title, answering the full-screen question as the presser does.
    QWidget* play(QMessageBox::StandardButton answer, ModalBoxAnswerer::Presser presser)
    {
        testing_support::selectCategory(*window_, 0);
        testing_support::selectTitle(*window_, 0);
        ModalBoxAnswerer answerer(answer, std::move(presser));
        testing_support::playOnlineCommand(*window_)->trigger();
        if (answerer.seen.size() != 1 || answerer.seen.first().text != QStringLiteral("是否全屏显示视频？"))
            return nullptr;
        playback::PlayerWindowInterface* player = program_->player().current();
        return player != nullptr ? player->window() : nullptr;
    }

    testing_support::ScriptedServer server_;
    catalogue::ProgramState state_;
    std::unique_ptr<app::Program> program_;
    QPointer<ui::MainWindow> window_; // destroyed when it closes for good
    testing_support::WindowPrint print_;
    std::optional<QPoint> place_;
};

TOVELIN_ENGINE_TEST_MAIN(GnomeWaylandTest)

#include "gnome_wayland_test.moc"
