// The program on a Wayland desktop: weston with its desktop shell, a seat with
// a mouse, and no X server in the program's reach (run_with_weston.sh). The
// program is started in-process as main() starts it, so that the test can see
// its popup and its message boxes and read the page's video; it clicks them
// with input that goes through the compositor, as a user's does, since Qt on
// Wayland opens a popup only for an input event that the compositor sent. Where
// the windows stand is read from the compositor itself: its scene graph, as
// weston-debug prints it.

#include "app/program.h"
#include "platform/widgets/window_tray_icon.h"
#include "playback/player_host/player_host.h"
#include "tests/support/catalogue_views.h"
#include "tests/support/compositor_input.h"
#include "tests/support/engine_test_main.h"
#include "tests/support/modal_box_answerer.h"
#include "tests/support/scripted_server.h"
#include "tests/support/video_page.h"
#include "tests/support/video_probe.h"
#include "tests/support/weston_scene.h"
#include "tests/support/windows_on_output.h"
#include "ui/main_window/main_window.h"

#include <QApplication>
#include <QMenu>
#include <QMutex>
#include <QPointer>
#include <QScopedValueRollback>
#include <QScreen>
#include <QWebEnginePage>
#include <QWebEngineView>
#include <QtTest>

#include <optional>
#include <utility>

using testing_support::compositorScene;
using testing_support::CompositorView;
using testing_support::ModalBoxAnswerer;

namespace {

QSize outputSizeGivenToWeston()
{
    const QList<QByteArray> size = qgetenv("TOVELIN_OUTPUT_SIZE").split('x');
    return size.size() == 2 ? QSize(size[0].toInt(), size[1].toInt()) : QSize();
}

// What the compositor shows of our windows, a line for a log.
QString describe(const testing_support::CompositorScene& scene)
{
    QStringList views;
    for (const CompositorView& view : scene.ours)
        views.append(QStringLiteral("%1 '%2' %3x%4 at %5,%6")
                         .arg(view.role, view.title)
                         .arg(view.geometry.width())
                         .arg(view.geometry.height())
                         .arg(view.geometry.x())
                         .arg(view.geometry.y()));
    return views.join(QStringLiteral("; "));
}

// Each new step of pressing a box's button, logged once: shown only where the
// test fails, where it tells a box the compositor never showed from clicks
// that went astray.
void logStep(const QString& step)
{
    static QString last;
    if (step != last)
        qInfo().noquote() << step;
    last = step;
}

// A message box's button clicked through the compositor once it shows the box.
bool clickThroughCompositor(QAbstractButton& button)
{
    if (const std::optional<QPoint> point = testing_support::onOutput(button, button.rect().center())) {
        // Pressed only once the compositor has put the pointer on the box: a
        // click that it still routed to the window below raised that window
        // over the box, which it covered whole.
        if (!button.underMouse()) {
            logStep(QStringLiteral("pointing at '%1'").arg(button.text()));
            testing_support::moveOnOutput(*point);
            return false;
        }
        logStep(QStringLiteral("clicking '%1' at %2,%3").arg(button.text()).arg(point->x()).arg(point->y()));
        return testing_support::clickOnOutput(*point, Qt::LeftButton);
    }
    // Another of our windows came in front of the box (weston may raise the
    // player over it): a click on the box's title bar brings it back, as a
    // user would, and the button is pressed at the next try.
    if (const std::optional<QPoint> titleBar = testing_support::uncoveredTitleBarOnOutput(*button.window())) {
        logStep(QStringLiteral("raising the box by its title bar at %1,%2")
                    .arg(titleBar->x())
                    .arg(titleBar->y()));
        testing_support::clickOnOutput(*titleBar, Qt::LeftButton);
        return false;
    }
    const QWindow* box = button.window()->windowHandle();
    logStep(QStringLiteral("the box (%1, frame %2x%3) is not on the output: %4")
                .arg(box != nullptr && box->isExposed() ? "exposed" : "not exposed")
                .arg(box != nullptr ? box->frameGeometry().width() : 0)
                .arg(box != nullptr ? box->frameGeometry().height() : 0)
                .arg(describe(compositorScene())));
    return false;
}

// Weston now and then stacks the main window over a box, its caption
// included, before the gestures and after them alike: a click on the box's
// uncovered edge brings it to the front, as a user would.
void raiseByItsEdge(const QWidget& box)
{
    if (const std::optional<QPoint> edge = testing_support::uncoveredEdgeOnOutput(box)) {
        logStep(QStringLiteral("raising the box by its edge at %1,%2").arg(edge->x()).arg(edge->y()));
        testing_support::clickOnOutput(*edge, Qt::LeftButton);
    } else {
        logStep(QStringLiteral("the box is not on the output, or covered whole: %1")
                    .arg(describe(compositorScene())));
    }
}

// The names of the buttons that a window's frame offers, where the window
// draws its frame itself; empty where Qt draws it.
QStringList drawnCaptionButtons(const QWidget& window)
{
    QStringList names;
    if (const auto* frame = window.findChild<QWidget*>(QStringLiteral("drawnFrame")))
        for (const QAbstractButton* button : frame->findChildren<QAbstractButton*>())
            names.append(button->objectName());
    names.sort();
    return names;
}

// What a user does to maximise a window: its frame's maximise button where
// Qt draws the frame (it offers one on every window), a double-click on the
// caption, Super+Up and Alt+F10, each through the compositor. False where
// one could not be sent.
bool askToMaximise(const QWidget& window)
{
    const std::optional<testing_support::ShownWindow> shown = testing_support::shownWindow(window);
    if (!shown)
        return false;
    if (shown->frameMargins.top() > 0) {
        const QPoint maximise(shown->frame().right() + 1 - testing_support::kMaximiseButtonCentreFromRight,
                              shown->titleBarMiddle());
        if (!testing_support::clickOnOutput(maximise, Qt::LeftButton))
            return false;
    }
    const std::optional<QPoint> caption = testing_support::uncoveredTitleBarOnOutput(window);
    return caption &&
           testing_support::runXdotool(testing_support::movesTo(*caption)
                                       << QStringLiteral("click") << QStringLiteral("--repeat")
                                       << QStringLiteral("2") << QStringLiteral("1")) &&
           testing_support::runXdotool(
               {QStringLiteral("key"), QStringLiteral("super+Up"), QStringLiteral("alt+F10")});
}

// Qt's warnings and worse, while the program runs, from any thread; each is
// passed on to the handler that was in place (QtTest's, which logs it).
QMutex warningsLock;
QStringList& warnings()
{
    static QStringList seen;
    return seen;
}

QStringList takeWarnings()
{
    const QMutexLocker locked(&warningsLock);
    return std::exchange(warnings(), {});
}

QtMessageHandler& qtHandler()
{
    static QtMessageHandler handler = nullptr;
    return handler;
}

void recordWarnings(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    if (type != QtDebugMsg && type != QtInfoMsg) {
        const QMutexLocker locked(&warningsLock);
        warnings().append(QStringLiteral("%1: %2").arg(QString::fromLatin1(context.category), text));
    }
    qtHandler()(type, context, text);
}

} // namespace

class WaylandDesktopTest : public QObject
{
    Q_OBJECT

private slots:
    // One run of the program for the whole test, as a user has it: when its
    // main window ends, so does the program (event loops return at once).
    void initTestCase()
    {
        // Installed here: QtTest puts its own handler in place as it starts.
        qtHandler() = qInstallMessageHandler(recordWarnings);
        QVERIFY2(!qEnvironmentVariableIsSet("DISPLAY"), "the test must not reach an X server");
        QVERIFY2(qEnvironmentVariableIsSet("TOVELIN_INPUT_DISPLAY"),
                 "the mouse that weston reads is not named");
        QCOMPARE(QGuiApplication::platformName(), QStringLiteral("wayland"));
        // The player asks X11 for no taskbar entry only through this interface.
        QVERIFY(qGuiApp->nativeInterface<QNativeInterface::QX11Application>() == nullptr);
        // Nothing answers for a notification area: no StatusNotifier host on a bus.
        QVERIFY(!platform::WindowTrayIcon::notificationAreaExists());
        // The output as weston was told to make it, and as it tells the program.
        QVERIFY(!outputSizeGivenToWeston().isEmpty());
        QCOMPARE(compositorScene().output, outputSizeGivenToWeston());
        QTRY_COMPARE(QGuiApplication::primaryScreen()->geometry().size(), outputSizeGivenToWeston());

        QVERIFY(testing_support::serveWorkedExampleThatPlays(server_));

        // Started as main() starts it.
        program_ = std::make_unique<app::Program>(state_, app::FixedAddresses{server_.url(), {}, {}, {}});
        window_ = &program_->window();
        QSignalSpy startedUp(program_.get(), &app::Program::startUpFinished);
        app::start(*qApp, *program_);
        QTRY_VERIFY(!startedUp.isEmpty());
        QVERIFY(!window_.isNull());
    }

    void cleanupTestCase()
    {
        program_.reset();
        qInstallMessageHandler(qtHandler());
    }

    void init() { takeWarnings(); }

    void cleanup()
    {
        // No warning came while the program ran: from the centring of windows
        // that the compositor places itself, the minimising, the player.
        const QStringList seen = takeWarnings();
        QVERIFY2(seen.isEmpty(), qPrintable(seen.join(u'\n')));
    }

    void theTreeFillsAndATitlePlaysFullScreenWithSoundFromThePopup()
    {
        QCOMPARE(testing_support::shownTexts(testing_support::categoryTree(*window_)),
                 QStringList({"Basics", "Drawing", "Sound"}));
        playFromThePopup(QMessageBox::Yes);
        if (QTest::currentTestFailed())
            return;

        // The compositor made the player full screen at the output's size, and
        // shows it there, over the shell's panel.
        QTRY_VERIFY(player_->isFullScreen());
        QTRY_COMPARE(player_->size(), outputSizeGivenToWeston());
        QCOMPARE(player_->screen()->geometry().size(), outputSizeGivenToWeston());
        const QRect output(QPoint(0, 0), outputSizeGivenToWeston());
        const auto playerCoversOutput = [&] {
            for (const CompositorView& view : compositorScene().windows())
                if (view.layer == testing_support::kFullScreenLayer && view.geometry == output)
                    return true;
            return false;
        };
        QTRY_VERIFY_WITH_TIMEOUT(playerCoversOutput(), 5000);

        verifyVideoPlaysWithSound();
    }

    // Weston leaves the frames to the program. The main window and the boxes,
    // which cannot change their size, offer no maximise in theirs; the
    // desktop's other ways to maximise, sent through the compositor, leave
    // them at their sizes and the program running (Qt keeps a window of fixed
    // size at that size when the compositor maximises it, and weston ends a
    // program whose window does not take the size it was given).
    void theWindowsOfFixedSizeKeepTheirSizesWhateverTheUserTries()
    {
        closeOpenPlayer();
        const QSize designed(641, 496);
        QTRY_VERIFY_WITH_TIMEOUT(testing_support::uncoveredTitleBarOnOutput(*window_), 10000);
        QVERIFY(askToMaximise(*window_));
        // Taken in order after the gestures: the program is still there, its
        // window as it was.
        chooseCategoryThroughCompositor(1);
        chooseCategoryThroughCompositor(0);
        QVERIFY(!window_->isMaximized());
        QCOMPARE(testing_support::shownWindow(*window_)->frame().size(), designed);
        QCOMPARE(drawnCaptionButtons(*window_), QStringList({"captionCloseButton", "captionMinimiseButton"}));

        // The same on the full-screen question, which its frame's close button
        // then answers 否: the player opens in its window.
        bool busy = false;
        std::optional<QSize> boxBefore;
        std::optional<QSize> boxAfter;
        QStringList boxButtons;
        playFromThePopup(QMessageBox::No, [&](QAbstractButton& no) {
            if (busy)
                return false;
            const QScopedValueRollback guard(busy, true);
            QWidget& box = *no.window();
            if (!boxBefore) {
                const std::optional<testing_support::ShownWindow> shown = testing_support::shownWindow(box);
                if (!shown) {
                    logStep(QStringLiteral("the box is not on the output yet: %1")
                                .arg(describe(compositorScene())));
                    return false;
                }
                if (!testing_support::uncoveredTitleBarOnOutput(box)) {
                    raiseByItsEdge(box);
                    return false;
                }
                boxBefore = shown->frame().size();
                boxButtons = drawnCaptionButtons(box);
                if (!askToMaximise(box))
                    return false;
            }
            // The pointer's arrival on a button of the box, which the compositor
            // sends after the gestures: they have been dealt with by then.
            const std::optional<QPoint> onNo = testing_support::onOutput(no, no.rect().center());
            if (!onNo) {
                raiseByItsEdge(box);
                return false;
            }
            logStep(QStringLiteral("after the gestures, pointing at '%1' at %2,%3")
                        .arg(no.text())
                        .arg(onNo->x())
                        .arg(onNo->y()));
            if (!testing_support::moveOnOutput(*onNo) ||
                !QTest::qWaitFor([&] { return no.underMouse(); }, 5000))
                return false;
            if (!boxAfter) {
                const std::optional<testing_support::ShownWindow> shown = testing_support::shownWindow(box);
                boxAfter = shown && !box.isMaximized() ? shown->frame().size() : QSize();
            }
            const std::optional<QPoint> close = testing_support::closeButtonOnOutput(box);
            if (!close) {
                raiseByItsEdge(box);
                return false;
            }
            return testing_support::clickOnOutput(*close, Qt::LeftButton);
        });
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(boxButtons, QStringList({"captionCloseButton"}));
        QVERIFY(boxBefore.has_value());
        QCOMPARE(boxAfter, boxBefore);
        QTRY_COMPARE_WITH_TIMEOUT(compositorScene().windows().size(), 2, 5000);
        QVERIFY(!player_->isFullScreen());

        // A first play leaves the keyboard with the player: Esc, typed to
        // whichever window weston gave the keyboard, closes it and asks nothing.
        QTRY_VERIFY_WITH_TIMEOUT(QApplication::activeWindow() == player_, 10000);
        ModalBoxAnswerer unexpected(QMessageBox::Yes);
        QVERIFY(testing_support::runXdotool({QStringLiteral("key"), QStringLiteral("Escape")}));
        QTRY_VERIFY_WITH_TIMEOUT(program_->player().current() == nullptr, 5000);
        QCOMPARE(unexpected.seen.size(), 0);
        chooseCategoryThroughCompositor(1);
        QCOMPARE(testing_support::shownWindow(*window_)->frame().size(), designed);
    }

    // Last: it leaves the main window minimised.
    void closingAnsweredYesMinimisesTheWindowAndTheProgramRunsOn()
    {
        // The player's own window stands where the compositor puts it.
        playFromThePopup(QMessageBox::No);
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(player_->size(), QSize(624, 577));
        // The main window and the player.
        QTRY_COMPARE_WITH_TIMEOUT(compositorScene().windows().size(), 2, 5000);
        // Each window names the desktop file its taskbar entry takes its icon and name from.
        for (const CompositorView& view : compositorScene().windows())
            QCOMPARE(view.appId, QStringLiteral("io.github.tovelin.Tovelin"));
        verifyVideoPlaysWithSound();
        if (QTest::currentTestFailed())
            return;

        // Closed from its frame's close button, as a user closes it, once a
        // click on its title bar has brought it in front of the player; or,
        // where TOVELIN_WINDOW_LEFT_BY says so, minimised by its frame's
        // minimise button, which asks nothing.
        std::optional<QPoint> point;
        QTRY_VERIFY_WITH_TIMEOUT((point = testing_support::uncoveredTitleBarOnOutput(*window_)), 10000);
        QVERIFY(testing_support::clickOnOutput(*point, Qt::LeftButton));
        const bool byMinimiseButton =
            qEnvironmentVariable("TOVELIN_WINDOW_LEFT_BY") == QStringLiteral("minimise-button");
        const auto* button =
            window_->findChild<QWidget*>(byMinimiseButton ? QStringLiteral("captionMinimiseButton")
                                                          : QStringLiteral("captionCloseButton"));
        QVERIFY(button != nullptr);
        QTRY_VERIFY_WITH_TIMEOUT((point = testing_support::onOutput(*button, button->rect().center())),
                                 10000);
        ModalBoxAnswerer answerer(QMessageBox::Yes, clickThroughCompositor);
        QVERIFY(testing_support::clickOnOutput(*point, Qt::LeftButton));
        if (byMinimiseButton) {
            QTRY_COMPARE_WITH_TIMEOUT(compositorScene().windows().size(), 1, 5000);
            QCOMPARE(answerer.seen.size(), 0);
            QVERIFY(!window_->isHidden());
            return;
        }
        QTRY_COMPARE_WITH_TIMEOUT(answerer.seen.size(), 1, 10000);
        QCOMPARE(answerer.seen.first().text, QStringLiteral("是否隐藏到托盘图标？"));
        QCOMPARE(answerer.seen.first().title, QStringLiteral("选择"));
        QVERIFY(testing_support::shownTrayIcon(*window_) == nullptr);
        // Still a window of the desktop's, not hidden, not destroyed; Wayland
        // tells a client nothing of being minimised, so the compositor says it:
        // the main window's view has left the scene and the player's is there.
        QVERIFY(!window_->isHidden());
        QTRY_COMPARE_WITH_TIMEOUT(compositorScene().windows().size(), 1, 5000);
        QVERIFY(!window_.isNull());
        QVERIFY(program_->player().current() != nullptr);
        verifyVideoPlaysWithSound();
    }

private:
    // Right button on the first title, 在线播放 in the popup, the answer to
    // the full-screen question clicked, each through the compositor; the player
    // window it opens becomes player_. An open player is closed first, so that
    // the question comes again.
    void closeOpenPlayer()
    {
        if (playback::PlayerWindowInterface* open = program_->player().current()) {
            open->window()->close();
            QTRY_VERIFY(program_->player().current() == nullptr);
        }
    }

    // A category clicked through the compositor, once it shows the tree; chosen then.
    void chooseCategoryThroughCompositor(int row)
    {
        QAbstractItemView* tree = testing_support::categoryTree(*window_);
        const QPoint onRow = tree->visualRect(tree->model()->index(row, 0)).center();
        std::optional<QPoint> point;
        QTRY_VERIFY_WITH_TIMEOUT((point = testing_support::onOutput(*tree->viewport(), onRow)), 10000);
        QVERIFY(testing_support::clickOnOutput(*point, Qt::LeftButton));
        QTRY_COMPARE_WITH_TIMEOUT(testing_support::selectedRow(tree), row, 10000);
    }

    void playFromThePopup(QMessageBox::StandardButton answer,
                          ModalBoxAnswerer::Presser presser = clickThroughCompositor)
    {
        closeOpenPlayer();
        testing_support::selectCategory(*window_, 0);
        testing_support::selectTitle(*window_, 0);
        QAbstractItemView* list = testing_support::titleList(*window_);
        const QPoint onTitle = list->visualRect(list->model()->index(0, 0)).center();
        // Answering from the first click on: a box that came sooner than
        // asked for is answered, and the test fails on it, rather than wait
        // for ever in the box's own event loop.
        ModalBoxAnswerer answerer(answer, std::move(presser));
        std::optional<QPoint> point;
        QTRY_VERIFY_WITH_TIMEOUT((point = testing_support::onOutput(*list->viewport(), onTitle)), 10000);
        // A right click that weston dropped (now and then the first one after
        // its start) is made again, as a user clicks again when no menu comes.
        QMenu* menu = testing_support::playMenu(*window_);
        for (int attempt = 0; attempt < 3; ++attempt) {
            if (attempt > 0)
                qInfo("no popup came: right-clicking the title again");
            QVERIFY(testing_support::clickOnOutput(*point, Qt::RightButton));
            if (QTest::qWaitFor([menu] { return menu->isVisible(); }, 2000))
                break;
        }
        QVERIFY(menu->isVisible());
        const QPoint onPlay = menu->actionGeometry(testing_support::playOnlineCommand(*window_)).center();
        QTRY_VERIFY_WITH_TIMEOUT((point = testing_support::onOutput(*menu, onPlay)), 10000);
        QVERIFY2(answerer.seen.isEmpty(), "a box came before the popup's command was clicked");
        QVERIFY(testing_support::clickOnOutput(*point, Qt::LeftButton));
        QTRY_COMPARE_WITH_TIMEOUT(answerer.seen.size(), 1, 10000);
        QCOMPARE(answerer.seen.first().text, QStringLiteral("是否全屏显示视频？"));
        QTRY_VERIFY(program_->player().current() != nullptr);
        player_ = program_->player().current()->window();
    }

    // Playing, not muted, at a volume above zero, its time advancing.
    void verifyVideoPlaysWithSound()
    {
        auto* browser = player_->findChild<QWebEngineView*>();
        QVERIFY(browser != nullptr);
        testing_support::VideoProbe video(browser->page());
        QTRY_VERIFY_WITH_TIMEOUT(testing_support::earlyInClip(video.ask()), 15000);
        const testing_support::VideoState state = video.ask();
        QVERIFY(!state.paused);
        QVERIFY(!state.muted);
        QVERIFY(state.volume > 0);
        QTRY_VERIFY_WITH_TIMEOUT(video.ask().currentTime > state.currentTime, 5000);
    }

    testing_support::ScriptedServer server_;
    catalogue::ProgramState state_;
    std::unique_ptr<app::Program> program_;
    QPointer<ui::MainWindow> window_; // destroyed when it closes for good
    QPointer<QWidget> player_;
};

TOVELIN_ENGINE_TEST_MAIN(WaylandDesktopTest)

#include "wayland_desktop_test.moc"
