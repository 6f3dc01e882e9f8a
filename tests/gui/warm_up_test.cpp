// The web engine is started when the user selects a title, so that the first
// play finds it running: never before a selection, once per run, after the
// selection has been painted, without a window of its own, out of the way of
// a play that comes first, and gone cleanly when the program ends.

#include "app/program.h"
#include "bench/process_tree.h"
#include "playback/player_host/player_host.h"
#include "tests/fixtures/worked_example.h"
#include "tests/support/catalogue_views.h"
#include "tests/support/engine_test_main.h"
#include "tests/support/player_module_at_paint.h"
#include "tests/support/video_page.h"
#include "tests/support/window_on_page.h"

#include <QApplication>
#include <QProcess>
#include <QTemporaryDir>
#include <QWebEnginePage>
#include <QWebEngineView>
#include <QtTest>

#include <unistd.h>

#include <algorithm>
#include <csignal>

using testing_support::WindowOnPage;

namespace {

const QString kQuestion = QStringLiteral("是否全屏显示视频？");

// The web engine's helper processes below this one.
std::vector<bench::ProcessEntry> engineProcesses()
{
    std::vector<bench::ProcessEntry> found;
    for (bench::ProcessEntry& process : bench::descendantsOf(getpid()))
        if (process.commandLine.front().ends_with("QtWebEngineProcess"))
            found.push_back(std::move(process));
    return found;
}

// The renderers among them: forked by an engine process and forking none.
// With the sandbox on (any account but root), the zygote forks a second,
// sandboxed zygote that forks the renderers; without it, the zygote forks
// them itself.
qsizetype rendererCount()
{
    const std::vector<bench::ProcessEntry> engine = engineProcesses();
    const auto isEngine = [&engine](pid_t pid) {
        return std::any_of(engine.begin(), engine.end(),
                           [pid](const bench::ProcessEntry& process) { return process.pid == pid; });
    };
    const auto forksOne = [&engine](pid_t pid) {
        return std::any_of(engine.begin(), engine.end(),
                           [pid](const bench::ProcessEntry& process) { return process.parent == pid; });
    };
    return std::count_if(engine.begin(), engine.end(), [&](const bench::ProcessEntry& process) {
        return isEngine(process.parent) && !forksOne(process.pid);
    });
}

QList<QWebEnginePage*> warmPages(app::Program& program)
{
    return program.player().findChildren<QWebEnginePage*>(Qt::FindDirectChildrenOnly);
}

QList<QWidget*> visibleWindows()
{
    QList<QWidget*> visible;
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window->isVisible())
            visible.append(window);
    return visible;
}

// What the event loop has waiting, the deferred warm-up included.
void runWaitingEvents()
{
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents();
}

} // namespace

class WarmUpTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(testing_support::serveVideoPage(server_,
                                                {QStringLiteral("/watch/1"), QStringLiteral("/watch/2")}));
        std::string page = fixtures::workedExamplePageWith("A1", watchAddress(1).toString().toStdString());
        page.replace(page.find("A2"), 2, watchAddress(2).toString().toStdString());
        server_.script(QStringLiteral("/"), testing_support::pageReply(page));
    }

    // First: the engine, once started, stays for the rest of this process.
    void nothingStartsBeforeATitleIsSelected()
    {
        WindowOnPage run(server_.url(), platform::Answer::No, testing_support::playerModule());
        QVERIFY(QTest::qWaitForWindowExposed(&run.window));
        testing_support::selectCategory(run.window, 0);
        QCOMPARE(testing_support::rowCount(testing_support::titleList(run.window)), 2);
        runWaitingEvents();
        QVERIFY(!testing_support::playerModuleLoaded());
        QVERIFY(engineProcesses().empty());

        // As root with the engine's sandbox on, the engine would end the
        // program: a selection starts nothing there either. (Under any other
        // account the sandbox runs, and the next test sees the warm-up.)
        if (geteuid() == 0) {
            const QByteArray switchedOff = qgetenv("QTWEBENGINE_DISABLE_SANDBOX");
            qunsetenv("QTWEBENGINE_DISABLE_SANDBOX");
            testing_support::selectTitle(run.window, 0);
            runWaitingEvents();
            qputenv("QTWEBENGINE_DISABLE_SANDBOX", switchedOff);
            QVERIFY(!testing_support::playerModuleLoaded());
            QVERIFY(engineProcesses().empty());
            QVERIFY(run.log.texts.isEmpty());
        }
    }

    void aSelectedTitleWarmsTheEngineOnceAndThePlayTakesItOver()
    {
        WindowOnPage run(server_.url(), platform::Answer::No, testing_support::playerModule());
        QVERIFY(QTest::qWaitForWindowExposed(&run.window));
        QAbstractItemView* list = testing_support::titleList(run.window);
        testing_support::selectCategory(run.window, 0);
        runWaitingEvents();

        // Two selections, by code and by keyboard: one warm-up, after the paint.
        const testing_support::PlayerModuleAtFirstPaint paint(list->viewport());
        testing_support::selectTitle(run.window, 0);
        QTest::keyClick(list, Qt::Key_Down);
        QCOMPARE(testing_support::selectedRow(list), 1);
        QTRY_VERIFY(testing_support::playerModuleLoaded());
        QVERIFY(paint.painted);
        QVERIFY(!paint.moduleLoadedThen);
        QTRY_COMPARE(warmPages(run.program).size(), 1);
        QWebEnginePage* warm = warmPages(run.program).first();
        QCOMPARE(warm->requestedUrl(), QUrl(QStringLiteral("about:blank")));
        QSignalSpy warmLoaded(warm, &QWebEnginePage::loadFinished);
        QTRY_VERIFY_WITH_TIMEOUT(warmLoaded.size() == 1, 15000);
        QCOMPARE(rendererCount(), 1);
        QCOMPARE(visibleWindows(), QList<QWidget*>{&run.window});
        QVERIFY(run.log.texts.isEmpty());

        // Selected again later: the warm engine is not started over.
        testing_support::selectTitle(run.window, 0);
        runWaitingEvents();
        QCOMPARE(warmPages(run.program), QList<QWebEnginePage*>{warm});

        // The play asks its question once and loads the title; the hidden page goes.
        testing_support::playOnlineCommand(run.window)->trigger();
        QCOMPARE(run.log.texts, QStringList{kQuestion});
        playback::PlayerWindowInterface* player = run.program.player().current();
        QVERIFY(player != nullptr);
        auto* browser = player->window()->findChild<QWebEngineView*>(QStringLiteral("超文本浏览框1"));
        QSignalSpy loaded(browser, &QWebEngineView::loadFinished);
        QTRY_COMPARE_WITH_TIMEOUT(loaded.size(), 1, 15000);
        QCOMPARE(loaded.first().first().toBool(), true);
        QCOMPARE(browser->url(), watchAddress(1));
        QVERIFY(warmPages(run.program).isEmpty());
        QCOMPARE(visibleWindows().size(), 2);
        QCOMPARE(run.log.texts.size(), 1);
    }

    void aDoubleClickOnATitleWithNothingSelectedPlaysItOnce()
    {
        WindowOnPage run(server_.url(), platform::Answer::No, testing_support::playerModule());
        QVERIFY(QTest::qWaitForWindowExposed(&run.window));
        QAbstractItemView* list = testing_support::titleList(run.window);
        testing_support::selectCategory(run.window, 0);
        QCOMPARE(testing_support::selectedRow(list), -1);

        // The first click selects the row and the double-click plays it, before
        // the warm-up's deferred call: the warm-up steps aside.
        const QPoint second = list->visualRect(list->model()->index(1, 0)).center();
        QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, second);
        runWaitingEvents();
        QCOMPARE(run.log.texts, QStringList{kQuestion});
        QVERIFY(warmPages(run.program).isEmpty());
        playback::PlayerWindowInterface* player = run.program.player().current();
        QVERIFY(player != nullptr);
        QCOMPARE(visibleWindows().size(), 2);
        auto* browser = player->window()->findChild<QWebEngineView*>(QStringLiteral("超文本浏览框1"));
        QSignalSpy loaded(browser, &QWebEngineView::loadFinished);
        QTRY_COMPARE_WITH_TIMEOUT(loaded.size(), 1, 15000);
        QCOMPARE(browser->url(), watchAddress(2));
        QCOMPARE(run.log.texts.size(), 1);
    }

    // The hidden page's renderer dies: the page goes without a word, the warm-up
    // is not tried again, and a play starts the title's page as ever.
    void aWarmPageWhoseRendererDiesGoesQuietly()
    {
        WindowOnPage run(server_.url(), platform::Answer::No, testing_support::playerModule());
        testing_support::selectCategory(run.window, 0);
        testing_support::selectTitle(run.window, 0);
        QTRY_COMPARE(warmPages(run.program).size(), 1);
        QWebEnginePage* warm = warmPages(run.program).first();
        QTRY_VERIFY_WITH_TIMEOUT(warm->renderProcessPid() > 0, 15000);
        QCOMPARE(::kill(pid_t(warm->renderProcessPid()), SIGKILL), 0);
        QTRY_VERIFY_WITH_TIMEOUT(warmPages(run.program).isEmpty(), 15000);

        testing_support::selectTitle(run.window, 1);
        runWaitingEvents();
        QVERIFY(warmPages(run.program).isEmpty());
        QVERIFY(run.log.texts.isEmpty());

        testing_support::playOnlineCommand(run.window)->trigger();
        QCOMPARE(run.log.texts, QStringList{kQuestion});
        auto* browser = run.program.player().current()->window()->findChild<QWebEngineView*>(
            QStringLiteral("超文本浏览框1"));
        QSignalSpy loaded(browser, &QWebEngineView::loadFinished);
        QTRY_COMPARE_WITH_TIMEOUT(loaded.size(), 1, 15000);
        QCOMPARE(loaded.first().first().toBool(), true);
        QCOMPARE(browser->url(), watchAddress(2));
    }

    void quittingDuringOrAfterTheWarmUpEndsCleanly_data()
    {
        QTest::addColumn<QString>("when");
        QTest::newRow("while the hidden page loads") << QStringLiteral("during");
        QTest::newRow("once it has loaded") << QStringLiteral("after");
    }

    // As a process of its own: what the engine says at the very end, after the
    // application object has gone, and the process's status.
    void quittingDuringOrAfterTheWarmUpEndsCleanly()
    {
        QFETCH(QString, when);
        QTemporaryDir runtime;
        QVERIFY(
            QFile::setPermissions(runtime.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        QProcess program;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
        program.setProcessEnvironment(environment);
        QSignalSpy finished(&program, &QProcess::finished);
        program.start(QCoreApplication::applicationDirPath() + QStringLiteral("/quit_probe"),
                      {server_.url().toString(), when});
        // Waited for in the event loop, where this test's server answers the program.
        QTRY_VERIFY_WITH_TIMEOUT(finished.size() == 1, 60000);
        const QString errors = QString::fromLocal8Bit(program.readAllStandardError());
        QCOMPARE(program.exitStatus(), QProcess::NormalExit);
        QVERIFY2(program.exitCode() == 0, qPrintable(errors));
        QCOMPARE(program.readAllStandardOutput(),
                 QStringLiteral("closed %1 the warm-up\n").arg(when).toUtf8());
        QVERIFY2(errors.contains(QStringLiteral("quit_probe: ended with 0")), qPrintable(errors));
        for (const char* warning : {"still not deleted", "Expect troubles", "leaked", "WebEngineContext"})
            QVERIFY2(!errors.contains(QLatin1String(warning)), qPrintable(errors));
    }

private:
    QUrl watchAddress(int n) const { return server_.url(QStringLiteral("/watch/%1").arg(n)); }

    testing_support::ScriptedServer server_;
};

TOVELIN_ENGINE_TEST_MAIN(WarmUpTest)

#include "warm_up_test.moc"
