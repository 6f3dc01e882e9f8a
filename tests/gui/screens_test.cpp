// The windows on the screens users have, each scaled as its desktop scales
// it: the main window, the close question, the full-screen question and the
// windowed player all open inside the screen's available area; where the area
// is smaller than a window, its caption and close button stay on the screen.
// Run once per screen (tests/gui/CMakeLists.txt): the offscreen platform is
// given the screen's size, Qt the desktop's scale, and a frame round each window.

#include "app/program.h"
#include "playback/player_host/player_host.h"
#include "tests/fixtures/worked_example.h"
#include "tests/support/catalogue_views.h"
#include "tests/support/engine_test_main.h"
#include "tests/support/modal_box_answerer.h"
#include "tests/support/window_on_page.h"

#include <QScreen>
#include <QtTest>

namespace {

QString describe(const QRect& r)
{
    return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

// Inside the area, or, where it cannot be, with its caption's top edge and
// its right end (where the close button is) on it. The offscreen frame is one
// device pixel wide, half a pixel at a scale of 2, which Qt rounds either way:
// a frame may pass the area's edges by that pixel.
bool standsWell(const QRect& frame, const QRect& area)
{
    const QRect edges = area.adjusted(-1, -1, 1, 1);
    if (frame.width() <= area.width() && frame.height() <= area.height())
        return edges.contains(frame);
    return frame.top() >= edges.top() && frame.top() < area.bottom() && frame.right() <= edges.right() &&
           frame.right() > area.left();
}

} // namespace

class ScreensTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        testing_support::ScriptedReply page;
        page.body = "<html><body>title</body></html>";
        server_.script(QStringLiteral("/watch"), page);
        std::string catalogue = fixtures::workedExamplePage();
        catalogue.replace(catalogue.find("A1"), 2,
                          server_.url(QStringLiteral("/watch")).toString().toStdString());
        server_.script(QStringLiteral("/"), testing_support::pageReply(catalogue));
        area_ = QGuiApplication::primaryScreen()->availableGeometry();
        qInfo("screen %s at %.2f, %s available",
              qPrintable(describe(QGuiApplication::primaryScreen()->geometry())),
              QGuiApplication::primaryScreen()->devicePixelRatio(), qPrintable(describe(area_)));
        QVERIFY(!area_.isEmpty());
    }

    void everyWindowStandsOnTheScreen()
    {
        catalogue::ProgramState state;
        app::Program program(state, testing_support::addressesFor(server_.url()),
                             testing_support::playerModule());
        QSignalSpy startedUp(&program, &app::Program::startUpFinished);
        ui::MainWindow& window = program.window();
        window.load();
        QTRY_VERIFY(!startedUp.isEmpty());
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // A frame round it, as a desktop draws one.
        QVERIFY(window.frameGeometry().size() != window.size());
        QVERIFY2(standsWell(window.frameGeometry(), area_), qPrintable(describe(window.frameGeometry())));

        // Each box is checked as it shows, before it is answered.
        QStringList boxesOffScreen;
        const auto checkThenClick = [&](QAbstractButton& button) {
            const QRect frame = button.window()->frameGeometry();
            if (!standsWell(frame, area_))
                boxesOffScreen.append(describe(frame));
            button.click();
            return true;
        };
        {
            testing_support::ModalBoxAnswerer answerer(QMessageBox::No, checkThenClick);
            testing_support::selectCategory(window, 0);
            testing_support::selectTitle(window, 0);
            testing_support::playOnlineCommand(window)->trigger();
            QCOMPARE(answerer.seen.size(), 1);
        }
        playback::PlayerWindowInterface* player = program.player().current();
        QVERIFY(player != nullptr);
        QWidget* playerWindow = player->window();
        QVERIFY(QTest::qWaitForWindowExposed(playerWindow));
        QVERIFY2(standsWell(playerWindow->frameGeometry(), area_),
                 qPrintable(describe(playerWindow->frameGeometry())));

        {
            // Yes: there is no tray here, so the window goes to the taskbar.
            testing_support::ModalBoxAnswerer answerer(QMessageBox::Yes, checkThenClick);
            window.close();
            QCOMPARE(answerer.seen.size(), 1);
        }
        QVERIFY2(boxesOffScreen.isEmpty(), qPrintable(boxesOffScreen.join(u"; ")));
    }

private:
    testing_support::ScriptedServer server_;
    QRect area_;
};

TOVELIN_ENGINE_TEST_MAIN(ScreensTest)

#include "screens_test.moc"
