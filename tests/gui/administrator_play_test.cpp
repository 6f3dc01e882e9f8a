// A play by a user who started the program as the system administrator (user
// id 0), with the web engine's sandbox on: the engine would end the whole
// program, so the play is refused in words before any of the engine is
// loaded, and the program runs on. With the sandbox switched off, the same
// play plays.

#include "app/program.h"
#include "bench/process_tree.h"
#include "playback/commands/play_command.h"
#include "playback/player_host/player_host.h"
#include "tests/fixtures/worked_example.h"
#include "tests/support/catalogue_views.h"
#include "tests/support/engine_test_main.h"
#include "tests/support/modal_box_answerer.h"
#include "tests/support/player_module_at_paint.h"
#include "tests/support/window_on_page.h"

#include <QApplication>
#include <QWebEngineView>
#include <QtTest>

#include <unistd.h>

using testing_support::categoryTree;
using testing_support::titleList;

class AdministratorPlayTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QCOMPARE(geteuid(), uid_t(0));
        std::string page = fixtures::workedExamplePageWith("A1", watchAddress().toString().toStdString());
        server_.script(QStringLiteral("/"), testing_support::pageReply(page));
        server_.script(QStringLiteral("/watch"), testing_support::pageReply("<html><body>title"));
    }

    void aPlayWithTheSandboxOnIsRefusedInWordsAndThePlayWithItOffPlays()
    {
        // The engine's sandbox on, as a user's own environment leaves it.
        const QByteArray sandboxOff = qgetenv("QTWEBENGINE_DISABLE_SANDBOX");
        const QByteArray engineFlags = qgetenv("QTWEBENGINE_CHROMIUM_FLAGS");
        qunsetenv("QTWEBENGINE_DISABLE_SANDBOX");
        qunsetenv("QTWEBENGINE_CHROMIUM_FLAGS");

        // The program as its entry runs it.
        catalogue::ProgramState state;
        app::Program program(state, testing_support::addressesFor(server_.url()),
                             testing_support::playerModule());
        QSignalSpy startedUp(&program, &app::Program::startUpFinished);
        app::start(*qApp, program);
        QTRY_COMPARE(startedUp.size(), 1);
        ui::MainWindow& window = program.window();

        testing_support::ModalBoxAnswerer answerer(QMessageBox::Ok);
        testing_support::selectCategory(window, 0);
        playByThePopup(window);
        QTRY_COMPARE(answerer.seen.size(), 1);
        QCOMPARE(answerer.seen.first().text, QString::fromUtf8(playback::kNoPlayAsAdministrator));
        QCOMPARE(answerer.seen.first().buttons, QStringList({QStringLiteral("确定")}));

        // No player window and nothing of the engine, and the program answers.
        QVERIFY(program.player().current() == nullptr);
        for (const QWidget* shown : QApplication::topLevelWidgets())
            QVERIFY2(!shown->isVisible() || shown == &window || shown->inherits("QMenu"),
                     qPrintable(shown->objectName()));
        QVERIFY(!testing_support::playerModuleLoaded());
        QVERIFY(bench::descendantsOf(getpid()).empty());
        QVERIFY(window.isVisible());
        testing_support::selectCategory(window, 1);
        QCOMPARE(testing_support::shownTexts(titleList(window)),
                 QStringList({QStringLiteral("Lines and shapes"), QStringLiteral("Colours")}));

        // The sandbox switched off: the same play plays.
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
        answerer.press = QMessageBox::No;
        testing_support::selectCategory(window, 0);
        playByThePopup(window);
        QTRY_COMPARE(answerer.seen.size(), 2);
        QCOMPARE(answerer.seen.last().text, QStringLiteral("是否全屏显示视频？"));
        QTRY_VERIFY(program.player().current() != nullptr);
        const auto* browser =
            program.player().current()->window()->findChild<QWebEngineView*>(QStringLiteral("超文本浏览框1"));
        QTRY_COMPARE(browser->url(), watchAddress());
        QVERIFY(!bench::descendantsOf(getpid()).empty());

        qputenv("QTWEBENGINE_DISABLE_SANDBOX", sandboxOff);
        qputenv("QTWEBENGINE_CHROMIUM_FLAGS", engineFlags);
    }

private:
    // The first title, by the popup's command, as the user plays it: the
    // command is chosen with the keyboard, since a menu takes no click that
    // comes without the pointer having moved since it popped up (Qt 6.8).
    static void playByThePopup(ui::MainWindow& window)
    {
        QAbstractItemView* list = titleList(window);
        const QPoint onFirst = list->visualRect(list->model()->index(0, 0)).center();
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, onFirst);
        QTest::mouseClick(list->viewport(), Qt::RightButton, {}, onFirst);
        QMenu* menu = testing_support::playMenu(window);
        QTRY_VERIFY(menu->isVisible());
        QTest::keyClick(menu, Qt::Key_Down);
        QCOMPARE(menu->activeAction(), testing_support::playOnlineCommand(window));
        QTest::keyClick(menu, Qt::Key_Return);
    }

    QUrl watchAddress() const { return server_.url(QStringLiteral("/watch")); }

    testing_support::ScriptedServer server_;
};

TOVELIN_ENGINE_TEST_MAIN(AdministratorPlayTest)

#include "administrator_play_test.moc"
