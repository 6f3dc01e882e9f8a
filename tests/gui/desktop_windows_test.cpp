// The windows under a real window manager (openbox) with a panel that
// reserves a strip at the top of the screen, read back as the desktop sees
// them: window properties with xprop, geometry with xwininfo.

#include "app/program.h"
#include "platform/widgets/qt_chinese_texts.h"
#include "playback/player_host/player_host.h"
#include "tests/fixtures/worked_example.h"
#include "tests/support/catalogue_views.h"
#include "tests/support/modal_box_answerer.h"
#include "tests/support/player_module_at_paint.h"
#include "tests/support/scripted_server.h"
#include "ui/main_window/category_tree.h"
#include "ui/main_window/main_window.h"
#include "ui/main_window/title_list_view.h"

#include <QApplication>
#include <QMenu>
#include <QPixmap>
#include <QProcess>
#include <QRegularExpression>
#include <QScreen>
#include <QSystemTrayIcon>
#include <QWebEnginePage>
#include <QWebEngineView>
#include <QtTest>

using testing_support::ModalBoxAnswerer;

namespace {

QString run(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.start(program, arguments);
    process.waitForFinished(5000);
    return QString::fromUtf8(process.readAllStandardOutput());
}

// The value xprop prints for one property of a window, or a null string when
// the window does not have it.
QString windowProperty(WId window, const QString& name)
{
    const QString line = run(QStringLiteral("xprop"), {QStringLiteral("-id"), QString::number(window), name});
    const qsizetype equals = line.indexOf(QStringLiteral(" = "));
    return line.startsWith(name) && equals >= 0 ? line.mid(equals + 3).trimmed() : QString();
}

QList<int> numbers(const QString& text)
{
    QList<int> values;
    for (const QRegularExpressionMatch& match :
         QRegularExpression(QStringLiteral("-?\\d+")).globalMatch(text))
        values.append(match.captured().toInt());
    return values;
}

// The window's own area where the screen shows it, without its frame.
QRect clientOnScreen(WId window)
{
    const QString info = run(QStringLiteral("xwininfo"), {QStringLiteral("-id"), QString::number(window)});
    const auto field = [&](const char* label) {
        const QRegularExpressionMatch match =
            QRegularExpression(QString::fromLatin1(label) + QStringLiteral(":\\s+(-?\\d+)")).match(info);
        return match.captured(1).toInt();
    };
    return {field("Absolute upper-left X"), field("Absolute upper-left Y"), field("Width"), field("Height")};
}

// The window with the frame the window manager put around it; empty until the
// window manager has framed it.
QRect outerGeometry(WId window)
{
    const QList<int> extents = numbers(windowProperty(window, QStringLiteral("_NET_FRAME_EXTENTS")));
    if (extents.size() != 4)
        return {};
    return clientOnScreen(window).adjusted(-extents[0], -extents[2], extents[1], extents[3]);
}

QRect clientGeometry(WId window)
{
    const QString info = run(QStringLiteral("xwininfo"), {QStringLiteral("-id"), QString::number(window)});
    const QRegularExpressionMatch match =
        QRegularExpression(QStringLiteral("-geometry (\\d+)x(\\d+)[+-](-?\\d+)[+-](-?\\d+)")).match(info);
    return {match.captured(3).toInt(), match.captured(4).toInt(), match.captured(1).toInt(),
            match.captured(2).toInt()};
}

// The screen less the panel's strip, as the window manager reckons it.
QRect workArea()
{
    const QList<int> area =
        numbers(run(QStringLiteral("xprop"), {QStringLiteral("-root"), QStringLiteral("_NET_WORKAREA")})
                    .section(u'=', 1));
    return area.size() >= 4 ? QRect(area[0], area[1], area[2], area[3]) : QRect();
}

// The windows that the window manager manages, from the bottom of its stack
// to the top.
QList<WId> stackingOrder()
{
    const QString list =
        run(QStringLiteral("xprop"), {QStringLiteral("-root"), QStringLiteral("_NET_CLIENT_LIST_STACKING")});
    QList<WId> windows;
    for (const QRegularExpressionMatch& match :
         QRegularExpression(QStringLiteral("0x[0-9a-f]+")).globalMatch(list))
        windows.append(WId(match.captured().toULongLong(nullptr, 16)));
    return windows;
}

bool stackedAbove(WId upper, WId lower)
{
    const QList<WId> order = stackingOrder();
    return order.contains(upper) && order.contains(lower) && order.indexOf(upper) > order.indexOf(lower);
}

WId activeWindow()
{
    const QString value =
        run(QStringLiteral("xprop"), {QStringLiteral("-root"), QStringLiteral("_NET_ACTIVE_WINDOW")});
    const QRegularExpressionMatch match = QRegularExpression(QStringLiteral("0x[0-9a-f]+")).match(value);
    return match.hasMatch() ? WId(match.captured().toULongLong(nullptr, 16)) : 0;
}

// Real input through the X server, delivered to whichever window the window
// manager gave it to: xdotool's arguments, checked for success.
bool sendInput(const QStringList& arguments)
{
    QProcess process;
    process.start(QStringLiteral("xdotool"), arguments);
    return process.waitForFinished(10000) && process.exitStatus() == QProcess::NormalExit &&
           process.exitCode() == 0;
}

void xdotool(const QString& command, WId window)
{
    QVERIFY2(sendInput({command, QStringLiteral("--sync"), QString::number(window)}),
             qPrintable(QStringLiteral("xdotool %1 failed").arg(command)));
}

// Clicks, two of them a double-click, as a mouse makes them. No --sync: it
// waits for a motion, and none comes where the pointer already is. The X
// server takes the move and the clicks in the order they are sent.
bool clickAt(QPoint at, int clicks = 1)
{
    return sendInput({QStringLiteral("mousemove"), QString::number(at.x()), QString::number(at.y()),
                      QStringLiteral("click"), QStringLiteral("--repeat"), QString::number(clicks),
                      QStringLiteral("--delay"), QStringLiteral("80"), QStringLiteral("1")});
}

bool pointerTo(QPoint at)
{
    return sendInput({QStringLiteral("mousemove"), QString::number(at.x()), QString::number(at.y())});
}

bool pressKey(const QString& key) { return sendInput({QStringLiteral("key"), key}); }

// A box's button pressed as a user presses it, with the mouse through the X
// server, once the box is on the screen.
bool clickThroughX(QAbstractButton& button)
{
    if (button.window()->windowHandle() == nullptr || !button.window()->windowHandle()->isExposed())
        return false;
    return clickAt(button.mapToGlobal(button.rect().center()));
}

// The colour the screen shows at a point, as the user sees it.
QColor shownAt(QPoint at)
{
    return QGuiApplication::primaryScreen()->grabWindow(0, at.x(), at.y(), 1, 1).toImage().pixelColor(0, 0);
}

bool centredIn(const QRect& outer, const QRect& area)
{
    const QPoint offset = outer.center() - area.center();
    return !outer.isEmpty() && std::abs(offset.x()) <= 1 && std::abs(offset.y()) <= 1;
}

// The name the window manager that runs gives itself ("Openbox", "KWin",
// "GNOME Shell" for mutter).
QString windowManagerName()
{
    const QString check =
        run(QStringLiteral("xprop"), {QStringLiteral("-root"), QStringLiteral("_NET_SUPPORTING_WM_CHECK")});
    const QRegularExpressionMatch id = QRegularExpression(QStringLiteral("0x[0-9a-f]+")).match(check);
    return id.hasMatch()
               ? windowProperty(WId(id.captured().toULongLong(nullptr, 16)), QStringLiteral("_NET_WM_NAME"))
                     .remove(u'"')
               : QString();
}

bool underKWin() { return windowManagerName() == QStringLiteral("KWin"); }

// Where the caption shows text, as the screen shows it: the caption's rows
// between the window's icon and its buttons, each of one colour where no text
// is drawn there. An empty string when none shows, else the first row that
// holds more than its own colour.
QString textInCaption(WId window)
{
    const QRect outer = outerGeometry(window);
    const int height = clientOnScreen(window).top() - outer.top();
    if (outer.isEmpty() || height < 8)
        return QStringLiteral("no caption");
    const QRect middle(outer.left() + height * 3 / 2, outer.top() + 2, outer.width() - height * 11 / 2,
                       height - 4);
    const QImage shown = QGuiApplication::primaryScreen()
                             ->grabWindow(0, middle.x(), middle.y(), middle.width(), middle.height())
                             .toImage();
    for (int y = 0; y < shown.height(); ++y)
        for (int x = 1; x < shown.width(); ++x)
            if (shown.pixel(x, y) != shown.pixel(0, y))
                return QStringLiteral("at %1,%2 %3 beside %4")
                    .arg(middle.x() + x)
                    .arg(middle.y() + y)
                    .arg(QColor(shown.pixel(x, y)).name(), QColor(shown.pixel(0, y)).name());
    return {};
}

// A caption without a visible character: the names the window gives, each
// present, and the name the window manager shows where it sets one (openbox
// does; KWin where it tells windows of one name apart by a number; GNOME's
// mutter shows the window's own) hold only blanks and marks drawn as nothing,
// and the caption shows no text.
void verifyBlankCaption(WId window)
{
    for (const char* name : {"_NET_WM_NAME", "WM_NAME", "_NET_WM_VISIBLE_NAME"}) {
        const QString value = windowProperty(window, QString::fromLatin1(name));
        if (value.isNull() && qstrcmp(name, "_NET_WM_VISIBLE_NAME") == 0)
            continue;
        QVERIFY2(value.startsWith(u'"') && value.endsWith(u'"'), name);
        for (const QChar character : value.mid(1, value.size() - 2))
            QVERIFY2(character.isSpace() || character.category() == QChar::Mark_NonSpacing,
                     qPrintable(QStringLiteral("%1 %2").arg(QString::fromLatin1(name), value)));
    }
    QString shown;
    QVERIFY2(QTest::qWaitFor([&] { return (shown = textInCaption(window)).isEmpty(); }, 5000),
             qPrintable(QStringLiteral("the caption shows text: %1").arg(shown)));
}

// What a user does to maximise a window on these desktops: GNOME's keys and
// KWin's, its window menu, and a double-click on the caption, which every
// window manager here takes as maximise.
QStringList maximiseGestures()
{
    if (underKWin())
        return {QStringLiteral("super+Prior"), QStringLiteral("window menu"), QStringLiteral("double-click")};
    return {QStringLiteral("super+Up"), QStringLiteral("alt+F10"), QStringLiteral("double-click")};
}

// KWin's window menu, opened from the keyboard, and its Maximise item chosen
// by its letter; where it is not offered, the item does nothing and Esc closes
// the menu. KWin opens it through its shortcut service, on the session's bus:
// a menu that never comes says so (as where that bus could not start). An
// Alt+F3 that found KWin busy is given twice more. An empty string when all
// went so, else what did not.
QString maximiseFromWindowMenu()
{
    const auto menuShown = [] {
        return !run(QStringLiteral("xdotool"), {QStringLiteral("search"), QStringLiteral("--onlyvisible"),
                                                QStringLiteral("--classname"), QStringLiteral("kwin_x11")})
                    .trimmed()
                    .isEmpty();
    };
    bool shown = false;
    for (int attempt = 0; attempt < 3 && !shown; ++attempt)
        shown = pressKey(QStringLiteral("alt+F3")) && QTest::qWaitFor(menuShown, 10000);
    if (!shown)
        return QStringLiteral("KWin showed no window menu for three Alt+F3");
    if (!pressKey(QStringLiteral("x")) || !pressKey(QStringLiteral("Escape")))
        return QStringLiteral("xdotool failed on the window menu's keys");
    if (!QTest::qWaitFor([&] { return !menuShown(); }, 20000))
        return QStringLiteral("KWin's window menu stayed open after Esc");
    return {};
}

// A window of fixed size after each way of maximising it: where the window
// manager refused it, the window keeps its designed size and no maximised
// state. The window manager takes the gesture and then a request to minimise
// the window in that order, so once the window shows minimised, the gesture
// has been dealt with; the window is then brought back. A box is minimised
// with the window it belongs to (GNOME's window manager minimises no box on
// its own). An empty string when all went as designed, else what did not.
QString maximiseRefused(QWidget& window)
{
    const WId id = window.winId();
    const WId minimised = window.parentWidget() != nullptr ? window.parentWidget()->window()->winId() : id;
    const QSize designed = window.size();
    const auto state = [&] { return windowProperty(id, QStringLiteral("_NET_WM_STATE")); };
    for (const QString& gesture : maximiseGestures()) {
        if (!QTest::qWaitFor([&] { return !outerGeometry(id).isEmpty() && activeWindow() == id; }, 5000))
            return QStringLiteral("the window is not framed and active before %1: %2, active %3")
                .arg(gesture)
                .arg(outerGeometry(id).width())
                .arg(activeWindow() == minimised ? "its owner" : "another");
        const QRect outer = outerGeometry(id);
        const int captionMiddle = outer.top() + (clientGeometry(id).top() - outer.top()) / 2;
        if (gesture == QStringLiteral("window menu")) {
            if (const QString failed = maximiseFromWindowMenu(); !failed.isEmpty())
                return failed;
        } else if (!(gesture == QStringLiteral("double-click")
                         ? clickAt({outer.center().x(), captionMiddle}, 2)
                         : pressKey(gesture))) {
            return QStringLiteral("xdotool failed on %1").arg(gesture);
        }
        if (!sendInput({QStringLiteral("windowminimize"), QString::number(minimised)}))
            return QStringLiteral("xdotool failed to minimise the window after %1").arg(gesture);
        const auto hidden = [&] {
            return windowProperty(minimised, QStringLiteral("_NET_WM_STATE"))
                .contains(u"_NET_WM_STATE_HIDDEN");
        };
        // Asked once more where the first request went unanswered (seen now
        // and then under load, openbox and Qt 6.8 alike): the second one
        // still comes after the gesture.
        if (!QTest::qWaitFor(hidden, 5000) &&
            (!sendInput({QStringLiteral("windowminimize"), QString::number(minimised)}) ||
             !QTest::qWaitFor(hidden, 5000)))
            return QStringLiteral("the window was not minimised after %1").arg(gesture);
        // The window minimised is the one brought back, as from the taskbar:
        // KWin shows a box activated by itself, and leaves its owner minimised.
        if (!sendInput({QStringLiteral("windowactivate"), QString::number(minimised)}) ||
            (id != minimised && (!QTest::qWaitFor([&] { return !hidden(); }, 5000) ||
                                 !sendInput({QStringLiteral("windowactivate"), QString::number(id)}))) ||
            !QTest::qWaitFor([&] { return !hidden() && activeWindow() == id; }, 5000))
            return QStringLiteral("the window did not come back after %1: %2, active %3")
                .arg(gesture, state(), activeWindow() == id ? "itself" : "another");
        // Read once it is shown again, as the user finds it: a maximised window
        // comes back maximised and stays so, while what a hidden box reports is
        // the window manager's own business, and Qt hears of the return a
        // moment after the window manager has told it.
        const auto asDesigned = [&] {
            return !state().contains(u"MAXIMIZED") && !window.isMaximized() && window.size() == designed &&
                   clientGeometry(id).size() == designed;
        };
        if (!QTest::qWaitFor(asDesigned, 3000))
            return QStringLiteral("%1 maximised the window: %2; Qt %3 %4×%5, X %6×%7, designed %8×%9")
                .arg(gesture, state(),
                     window.isMaximized() ? QStringLiteral("maximised") : QStringLiteral("normal"))
                .arg(window.width())
                .arg(window.height())
                .arg(clientGeometry(id).width())
                .arg(clientGeometry(id).height())
                .arg(designed.width())
                .arg(designed.height());
    }
    return {};
}

// Where a row of a view stands on the screen, as Qt places the view.
QRect rowOnScreen(const QAbstractItemView* view, int row)
{
    const QRect shown = view->visualRect(view->model()->index(row, 0));
    return {view->viewport()->mapToGlobal(shown.topLeft()), shown.size()};
}

} // namespace

class DesktopWindowsTest : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        QVERIFY(workArea().top() > 0); // the panel's strip is reserved
        // The worked example, its addresses A1 to A5 made real pages of this server.
        std::string catalogue = fixtures::workedExamplePage();
        for (int i = 1; i <= 5; ++i) {
            const QUrl address = server_.url(QStringLiteral("/a%1").arg(i));
            catalogue.replace(catalogue.find("A" + std::to_string(i)), 2, address.toString().toStdString());
            testing_support::ScriptedReply title;
            title.body = "<html><body>title " + QByteArray::number(i);
            server_.script(address.path(), title);
        }
        testing_support::ScriptedReply page;
        page.body = QByteArray::fromStdString(catalogue);
        server_.script(QStringLiteral("/"), page);
        program_ = std::make_unique<app::Program>(state_, app::FixedAddresses{server_.url(), {}, {}, {}});
        window_ = &program_->window();
    }

    void cleanup() { program_.reset(); }

    void mainWindowHasABlankCaptionAndStandsCentredWithItsFrame()
    {
        QSignalSpy startedUp(program_.get(), &app::Program::startUpFinished);
        window_->load();
        QTRY_VERIFY(!startedUp.isEmpty());
        const WId id = window_->winId();
        QTRY_VERIFY_WITH_TIMEOUT(centredIn(outerGeometry(id), workArea()), 5000);
        verifyBlankCaption(id);
    }

    // The engine started on a title's selection waits for the selection's
    // paint, brings no window of its own to the desktop and takes the focus
    // from no one.
    void aSelectedTitleWarmsTheEngineWithoutAWindow()
    {
        loadWithTheKeyboard();
        if (QTest::currentTestFailed())
            return;
        const WId id = window_->winId();
        const QList<WId> before = stackingOrder(); // the panel's and the main window
        QVERIFY(before.contains(id));
        testing_support::selectCategory(*window_, 0);
        // The titles laid out and shown, as the user sees them before choosing one.
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents();
        const testing_support::PlayerModuleAtFirstPaint paint(
            testing_support::titleList(*window_)->viewport());
        testing_support::selectTitle(*window_, 0);
        QTRY_VERIFY(program_->player().findChild<QWebEnginePage*>() != nullptr);
        // Here too the selection was painted before the engine held the window.
        QVERIFY(paint.painted);
        QVERIFY(!paint.moduleLoadedThen);
        QSignalSpy warmed(program_->player().findChild<QWebEnginePage*>(), &QWebEnginePage::loadFinished);
        QTRY_VERIFY_WITH_TIMEOUT(!warmed.isEmpty(), 15000);
        QCOMPARE(stackingOrder(), before);
        QCOMPARE(activeWindow(), id);
    }

    void windowedPlayerIsANormalWindowOutOfTheTaskbar()
    {
        QWidget* player = play(QMessageBox::No);
        const WId id = player->winId();
        QTRY_VERIFY_WITH_TIMEOUT(centredIn(outerGeometry(id), workArea()), 5000);
        QCOMPARE(windowProperty(id, QStringLiteral("_NET_WM_WINDOW_TYPE")),
                 QStringLiteral("_NET_WM_WINDOW_TYPE_NORMAL"));
        // Read after mapping: what the window manager keeps, not only what was asked.
        QVERIFY(windowProperty(id, QStringLiteral("_NET_WM_STATE")).contains(u"_NET_WM_STATE_SKIP_TASKBAR"));
        verifyBlankCaption(id);
        // Close alone, where the window manager lets a program say so: GNOME's
        // mutter reads the window's Motif hints. Openbox and KWin offer
        // minimise and maximise to every normal window that can be resized.
        const QString allowed = windowProperty(id, QStringLiteral("_NET_WM_ALLOWED_ACTIONS"));
        QVERIFY(allowed.contains(u"_NET_WM_ACTION_CLOSE"));
        if (windowManagerName().contains(u"mutter", Qt::CaseInsensitive))
            QVERIFY2(!allowed.contains(u"_NET_WM_ACTION_MINIMIZE") &&
                         !allowed.contains(u"_NET_WM_ACTION_MAXIMIZE"),
                     qPrintable(allowed));
    }

    void fullScreenPlayerCoversTheWholeScreenPanelIncluded()
    {
        QWidget* player = play(QMessageBox::Yes);
        const WId id = player->winId();
        const auto state = [&] { return windowProperty(id, QStringLiteral("_NET_WM_STATE")); };
        QTRY_VERIFY_WITH_TIMEOUT(state().contains(u"_NET_WM_STATE_FULLSCREEN"), 5000);
        QVERIFY(state().contains(u"_NET_WM_STATE_SKIP_TASKBAR"));
        QTRY_COMPARE_WITH_TIMEOUT(clientGeometry(id), QRect(0, 0, 1280, 800), 5000);
    }

    void thePagesOwnFullScreenCoversTheScreenUntilEscLeavesIt_data()
    {
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("fullScreenBefore");
        QTest::newRow("windowed player") << int(QMessageBox::No) << false;
        QTest::newRow("full-screen player") << int(QMessageBox::Yes) << true;
    }

    void thePagesOwnFullScreenCoversTheScreenUntilEscLeavesIt()
    {
        QFETCH(int, answer);
        QFETCH(bool, fullScreenBefore);
        testing_support::ScriptedReply page;
        page.body = "<html><body style='margin:0'><button style='width:100vw;height:100vh;border:0;"
                    "background:rgb(0,160,0)' aria-label='full screen' "
                    "onclick='document.documentElement.requestFullscreen()'></button></body></html>";
        server_.script(QStringLiteral("/a1"), page);
        QWidget* player = play(QMessageBox::StandardButton(answer));
        auto* browser = player->findChild<QWebEngineView*>();
        QSignalSpy loaded(browser, &QWebEngineView::loadFinished);
        QTRY_VERIFY_WITH_TIMEOUT(!loaded.isEmpty(), 15000);
        const WId id = player->winId();
        const auto state = [&] { return windowProperty(id, QStringLiteral("_NET_WM_STATE")); };
        const QRect screen(0, 0, 1280, 800);
        if (fullScreenBefore)
            QTRY_COMPARE_WITH_TIMEOUT(clientGeometry(id), screen, 5000);
        else
            QTRY_VERIFY_WITH_TIMEOUT(centredIn(outerGeometry(id), workArea()), 5000);
        const QRect before = clientGeometry(id);

        // A page may ask only after a gesture of the user's: a real click, through
        // the X server, on the button once the screen shows it. A click made as
        // soon as the page had loaded now and then went unanswered under load:
        // a user clicks what is drawn, not what has loaded.
        QSignalSpy asked(browser->page(), &QWebEnginePage::fullScreenRequested);
        const QPoint middle = clientOnScreen(id).topLeft() + browser->mapTo(player, browser->rect().center());
        QTRY_COMPARE_WITH_TIMEOUT(shownAt(middle), QColor(0, 160, 0), 10000);
        QVERIFY(clickAt(middle));
        QTRY_COMPARE_WITH_TIMEOUT(asked.size(), 1, 5000);
        QTRY_VERIFY_WITH_TIMEOUT(state().contains(u"_NET_WM_STATE_FULLSCREEN"), 5000);
        QTRY_COMPARE_WITH_TIMEOUT(clientGeometry(id), screen, 5000);

        // Esc, typed to the player that the click gave the keyboard to, leaves
        // the page's full screen, back to the state before, and keeps the player open.
        QTRY_COMPARE_WITH_TIMEOUT(activeWindow(), id, 5000);
        QVERIFY(pressKey(QStringLiteral("Escape")));
        QTRY_COMPARE_WITH_TIMEOUT(asked.size(), 2, 5000);
        QTRY_COMPARE_WITH_TIMEOUT(state().contains(u"_NET_WM_STATE_FULLSCREEN"), fullScreenBefore, 5000);
        QTRY_COMPARE_WITH_TIMEOUT(clientGeometry(id), before, 5000);
        QVERIFY(program_->player().current() != nullptr);

        // Now Esc closes it.
        QVERIFY(pressKey(QStringLiteral("Escape")));
        QTRY_VERIFY(program_->player().current() == nullptr);
    }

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
        QWidget* player = play(QMessageBox::StandardButton(answer), &clickThroughX);
        QVERIFY(player != nullptr);
        const WId playerId = player->winId();
        QTRY_COMPARE_WITH_TIMEOUT(activeWindow(), playerId, 5000);
        QTRY_VERIFY_WITH_TIMEOUT(QApplication::activeWindow() == player, 5000);

        ModalBoxAnswerer unexpected(QMessageBox::Yes);
        QVERIFY(pressKey(QStringLiteral("Escape")));
        QTRY_VERIFY_WITH_TIMEOUT(program_->player().current() == nullptr, 5000);
        QCOMPARE(unexpected.seen.size(), 0);
        QVERIFY(window_->isVisible());
    }

    // The main window and the boxes have a fixed size: neither GNOME's keys
    // nor a double-click on the caption maximise them.
    void theWindowsOfFixedSizeAreNotMaximised()
    {
        loadWithTheKeyboard();
        if (QTest::currentTestFailed())
            return;
        QString refused = maximiseRefused(*window_);
        QVERIFY2(refused.isEmpty(), qPrintable(refused));

        // The gestures wait for the window manager, and the box is polled
        // again meanwhile: they are made once, and the box answered after.
        bool busy = false, done = false;
        const auto gesturesFirst = [&](QAbstractButton& answer) {
            if (busy)
                return false;
            if (!done) {
                busy = true;
                refused = maximiseRefused(*answer.window());
                busy = false;
                done = true;
            }
            return clickThroughX(answer);
        };
        ModalBoxAnswerer answerer(QMessageBox::Yes, gesturesFirst);
        refused = QStringLiteral("no box came");
        // Esc closes the window, as its caption's close button does: the
        // question comes, and 是 keeps the program.
        QVERIFY(pressKey(QStringLiteral("Escape")));
        QTRY_COMPARE_WITH_TIMEOUT(answerer.seen.size(), 1, 10000);
        QVERIFY2(refused.isEmpty(), qPrintable(refused));
    }

    // The close question, answered 是 as a user answers it: Enter, typed to
    // the box once the window manager has given it the keyboard, or a click on
    // 是. The window leaves the screen for the tray (the panel holds one): the
    // window manager no longer manages it. The box's caption is its own title,
    // without a number.
    void theCloseQuestionHidesTheWindowToTheTray_data()
    {
        QTest::addColumn<bool>("byKeyboard");
        QTest::newRow("keyboard") << true;
        QTest::newRow("mouse") << false;
    }

    void theCloseQuestionHidesTheWindowToTheTray()
    {
        QFETCH(bool, byKeyboard);
        loadWithTheKeyboard();
        if (QTest::currentTestFailed())
            return;
        const WId id = window_->winId();
        QString caption;
        const auto answer = [&](QAbstractButton& yes) {
            const WId box = yes.window()->winId();
            if (activeWindow() != box || yes.window()->windowHandle() == nullptr ||
                !yes.window()->windowHandle()->isExposed())
                return false;
            caption = windowProperty(box, QStringLiteral("_NET_WM_VISIBLE_NAME"));
            if (caption.isNull())
                caption = windowProperty(box, QStringLiteral("_NET_WM_NAME"));
            return byKeyboard ? pressKey(QStringLiteral("Return")) : clickThroughX(yes);
        };
        ModalBoxAnswerer answerer(QMessageBox::Yes, answer);
        QVERIFY(pressKey(QStringLiteral("Escape")));
        QTRY_COMPARE_WITH_TIMEOUT(answerer.seen.size(), 1, 10000);
        QCOMPARE(answerer.seen.constFirst().text, QStringLiteral("是否隐藏到托盘图标？"));
        QTRY_VERIFY_WITH_TIMEOUT(!window_->isVisible(), 10000);
        QTRY_VERIFY_WITH_TIMEOUT(!stackingOrder().contains(id), 5000);
        const auto* icon = window_->findChild<QSystemTrayIcon*>();
        QVERIFY(icon != nullptr && icon->isVisible());
        QCOMPARE(caption, QStringLiteral("\"选择\""));
        QCOMPARE(answerer.seen.size(), 1);
    }

    // The menu key asks for the popup where the user looks, at the selected
    // title, wherever the pointer happens to be.
    void theMenuKeyOffersThePopupAtTheSelectedTitle()
    {
        loadWithTheKeyboard();
        if (QTest::currentTestFailed())
            return;
        const WId id = window_->winId();
        // Where the window manager put the window, as Qt knows it: the clicks
        // below aim at places that Qt computes.
        QTRY_VERIFY_WITH_TIMEOUT(centredIn(outerGeometry(id), workArea()), 5000);
        QTRY_COMPARE(window_->geometry(), clientGeometry(id));
        testing_support::selectCategory(*window_, 0);
        QAbstractItemView* list = testing_support::titleList(*window_);
        QTRY_VERIFY(testing_support::rowCount(list) > 1);
        // The second title clicked, so that the list has the keyboard; the
        // pointer then leaves for the screen's far corner.
        QVERIFY(clickAt(rowOnScreen(list, 1).center()));
        QTRY_COMPARE(testing_support::selectedRow(list), 1);
        QVERIFY(pointerTo({1270, 790}));
        QVERIFY(pressKey(QStringLiteral("Menu")));
        QMenu* menu = testing_support::playMenu(*window_);
        QTRY_VERIFY_WITH_TIMEOUT(menu->isVisible(), 5000);
        const QRect row = rowOnScreen(list, 1);
        QVERIFY2(row.contains(menu->geometry().topLeft()),
                 qPrintable(QStringLiteral("the popup at %1,%2, the title at %3,%4 %5x%6")
                                .arg(menu->x())
                                .arg(menu->y())
                                .arg(row.x())
                                .arg(row.y())
                                .arg(row.width())
                                .arg(row.height())));
        QVERIFY(pressKey(QStringLiteral("Escape")));
        QTRY_VERIFY_WITH_TIMEOUT(!menu->isVisible(), 5000);
        QVERIFY(window_->isVisible());
    }

    void aSecondPlayBringsThePlayerToTheUser_data()
    {
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("minimised"); // else covered by the main window, clicked by the user
        QTest::newRow("windowed, covered") << int(QMessageBox::No) << false;
        QTest::newRow("windowed, minimised") << int(QMessageBox::No) << true;
        QTest::newRow("full screen, covered") << int(QMessageBox::Yes) << false;
        QTest::newRow("full screen, minimised") << int(QMessageBox::Yes) << true;
    }

    void aSecondPlayBringsThePlayerToTheUser()
    {
        QFETCH(int, answer);
        QFETCH(bool, minimised);
        const bool fullScreen = answer == QMessageBox::Yes;
        QWidget* player = play(QMessageBox::StandardButton(answer));
        auto* browser = player->findChild<QWebEngineView*>();
        // Loaded first: the web view's first page may give the window a new surface.
        QSignalSpy loaded(browser, &QWebEngineView::loadFinished);
        QTRY_VERIFY_WITH_TIMEOUT(!loaded.isEmpty(), 15000);
        const WId playerId = player->winId(), mainId = window_->winId();
        const auto state = [&] { return windowProperty(playerId, QStringLiteral("_NET_WM_STATE")); };
        QTRY_VERIFY_WITH_TIMEOUT(stackedAbove(playerId, mainId), 5000);
        QTRY_COMPARE_WITH_TIMEOUT(state().contains(u"_NET_WM_STATE_FULLSCREEN"), fullScreen, 5000);
        if (minimised) {
            // GNOME's window manager offers no minimising to a window that
            // stays out of the taskbar, where the user could not find it
            // again: there the player cannot be lost that way.
            if (!windowProperty(playerId, QStringLiteral("_NET_WM_ALLOWED_ACTIONS"))
                     .contains(u"_NET_WM_ACTION_MINIMIZE")) {
                QVERIFY(windowProperty(playerId, QStringLiteral("_NET_WM_ALLOWED_ACTIONS"))
                            .contains(u"_NET_WM_ACTION_CLOSE"));
                return;
            }
            xdotool(QStringLiteral("windowminimize"), playerId);
            QTRY_VERIFY_WITH_TIMEOUT(state().contains(u"_NET_WM_STATE_HIDDEN"), 5000);
            QTRY_VERIFY_WITH_TIMEOUT(!state().contains(u"_NET_WM_STATE_SKIP_TASKBAR"), 5000);
        } else {
            xdotool(QStringLiteral("windowactivate"), mainId);
            QTRY_VERIFY_WITH_TIMEOUT(stackedAbove(mainId, playerId), 5000);
        }

        // The second title, double-clicked as a user does, in the same player:
        // no question, the player in sight. A desktop that guards against
        // windows taking the keyboard on their own (GNOME's) lets the player
        // have it on the strength of that click.
        QTRY_COMPARE(window_->geometry(), clientGeometry(mainId));
        ModalBoxAnswerer answerer(QMessageBox::No);
        QVERIFY(clickAt(rowOnScreen(testing_support::titleList(*window_), 1).center(), 2));
        QTRY_COMPARE_WITH_TIMEOUT(browser->url(), server_.url(QStringLiteral("/a2")), 5000);
        QCOMPARE(answerer.seen.size(), 0);
        QCOMPARE(program_->player().current()->window(), player);
        QTRY_VERIFY_WITH_TIMEOUT(stackedAbove(playerId, mainId), 5000);
        QTRY_COMPARE_WITH_TIMEOUT(activeWindow(), playerId, 5000);
        QVERIFY(!state().contains(u"_NET_WM_STATE_HIDDEN"));
        QCOMPARE(state().contains(u"_NET_WM_STATE_FULLSCREEN"), fullScreen);
        QTRY_VERIFY_WITH_TIMEOUT(state().contains(u"_NET_WM_STATE_SKIP_TASKBAR"), 5000);
        if (fullScreen)
            QTRY_COMPARE_WITH_TIMEOUT(clientGeometry(playerId), QRect(0, 0, 1280, 800), 5000);
    }

    // Openbox and KWin offer to minimise the player whatever it asks. There,
    // minimised, it has a taskbar entry, from which the user brings it back as
    // any minimised window: a taskbar asks the window manager to activate the
    // window, as xdotool does. Shown again, it leaves the taskbar.
    void aMinimisedPlayerWaitsInTheTaskbar_data()
    {
        QTest::addColumn<int>("answer");
        QTest::newRow("windowed") << int(QMessageBox::No);
        QTest::newRow("full screen") << int(QMessageBox::Yes);
    }

    void aMinimisedPlayerWaitsInTheTaskbar()
    {
        QFETCH(int, answer);
        const bool fullScreen = answer == QMessageBox::Yes;
        QWidget* player = play(QMessageBox::StandardButton(answer));
        auto* browser = player->findChild<QWebEngineView*>();
        QSignalSpy loaded(browser, &QWebEngineView::loadFinished);
        QTRY_VERIFY_WITH_TIMEOUT(!loaded.isEmpty(), 15000);
        const WId id = player->winId();
        const auto state = [&] { return windowProperty(id, QStringLiteral("_NET_WM_STATE")); };
        QTRY_COMPARE_WITH_TIMEOUT(state().contains(u"_NET_WM_STATE_FULLSCREEN"), fullScreen, 5000);
        QVERIFY(state().contains(u"_NET_WM_STATE_SKIP_TASKBAR"));
        const QString allowed = windowProperty(id, QStringLiteral("_NET_WM_ALLOWED_ACTIONS"));
        if (!allowed.contains(u"_NET_WM_ACTION_MINIMIZE")) {
            QVERIFY(allowed.contains(u"_NET_WM_ACTION_CLOSE"));
            return; // GNOME's window manager: nothing to lose it by
        }
        xdotool(QStringLiteral("windowminimize"), id);
        QTRY_VERIFY_WITH_TIMEOUT(state().contains(u"_NET_WM_STATE_HIDDEN"), 5000);
        QTRY_VERIFY_WITH_TIMEOUT(!state().contains(u"_NET_WM_STATE_SKIP_TASKBAR"), 5000);
        QVERIFY(player->isMinimized());

        xdotool(QStringLiteral("windowactivate"), id);
        QTRY_VERIFY_WITH_TIMEOUT(!state().contains(u"_NET_WM_STATE_HIDDEN"), 5000);
        QTRY_COMPARE_WITH_TIMEOUT(activeWindow(), id, 5000);
        QTRY_VERIFY_WITH_TIMEOUT(state().contains(u"_NET_WM_STATE_SKIP_TASKBAR"), 5000);
        QCOMPARE(state().contains(u"_NET_WM_STATE_FULLSCREEN"), fullScreen);
        if (fullScreen)
            QTRY_COMPARE_WITH_TIMEOUT(clientGeometry(id), QRect(0, 0, 1280, 800), 5000);
        else
            QTRY_VERIFY_WITH_TIMEOUT(centredIn(outerGeometry(id), workArea()), 5000);
    }

private:
    // The main window loaded and started up, with the keyboard that the
    // window manager gave it.
    void loadWithTheKeyboard()
    {
        QSignalSpy startedUp(program_.get(), &app::Program::startUpFinished);
        window_->load();
        QTRY_VERIFY(!startedUp.isEmpty());
        QTRY_COMPARE_WITH_TIMEOUT(activeWindow(), window_->winId(), 5000);
    }

    // Plays the first title, answering the full-screen question with a click.
    QWidget* play(QMessageBox::StandardButton answer,
                  ModalBoxAnswerer::Presser presser = ModalBoxAnswerer::clickInProcess)
    {
        window_->show();
        program_->OnMainWindowCreated();
        testing_support::selectCategory(*window_, 0);
        testing_support::selectTitle(*window_, 0);
        ModalBoxAnswerer answerer(answer, std::move(presser));
        testing_support::playOnlineCommand(*window_)->trigger();
        [&] {
            QStringList texts;
            for (const auto& box : answerer.seen)
                texts.append(box.text);
            QCOMPARE(texts.join(u'|'), QStringLiteral("是否全屏显示视频？"));
        }();
        playback::PlayerWindowInterface* player = program_->player().current();
        return player != nullptr ? player->window() : nullptr;
    }

    testing_support::ScriptedServer server_;
    catalogue::ProgramState state_;
    std::unique_ptr<app::Program> program_;
    ui::MainWindow* window_ = nullptr;
};

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    platform::installChineseQtTexts(application);
    DesktopWindowsTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "desktop_windows_test.moc"
