// Playing a title on the offscreen platform, the platform of headless runs,
// screenshots and automated checks: the program lives on and its player
// loads and plays the title there as on a desktop.

#include "app/program.h"
#include "playback/player_host/player_host.h"
#include "tests/fixtures/worked_example.h"
#include "tests/support/catalogue_views.h"
#include "tests/support/engine_test_main.h"
#include "tests/support/video_page.h"
#include "tests/support/video_probe.h"
#include "tests/support/window_on_page.h"

#include <QApplication>
#include <QWebEngineView>
#include <QtTest>

class OffscreenPlayTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // Offscreen hands out an X11 interface without an X connection behind it.
        QCOMPARE(QGuiApplication::platformName(), QStringLiteral("offscreen"));
        QVERIFY(testing_support::serveVideoPage(server_, {QStringLiteral("/watch")}));
        std::string page = fixtures::workedExamplePage();
        page.replace(page.find("A1"), 2, watchAddress().toString().toStdString());
        server_.script(QStringLiteral("/"), testing_support::pageReply(page));
    }

    void aTitlePlaysInTheOffscreenPlayer_data()
    {
        QTest::addColumn<bool>("fullScreen");
        QTest::newRow("windowed") << false;
        QTest::newRow("full screen") << true;
    }

    void aTitlePlaysInTheOffscreenPlayer()
    {
        QFETCH(bool, fullScreen);
        testing_support::WindowOnPage run(server_.url(),
                                          fullScreen ? platform::Answer::Yes : platform::Answer::No,
                                          testing_support::playerModule());
        testing_support::selectCategory(run.window, 0);
        testing_support::selectTitle(run.window, 0);
        testing_support::playOnlineCommand(run.window)->trigger();
        QCOMPARE(run.log.texts, QStringList{QStringLiteral("是否全屏显示视频？")});

        playback::PlayerWindowInterface* player = run.program.player().current();
        QVERIFY(player != nullptr);
        QVERIFY(player->window()->isVisible());
        auto* browser = player->window()->findChild<QWebEngineView*>(QStringLiteral("超文本浏览框1"));
        QSignalSpy loaded(browser, &QWebEngineView::loadFinished);
        QTRY_COMPARE_WITH_TIMEOUT(loaded.size(), 1, 15000);
        QCOMPARE(loaded.first().first().toBool(), true);
        QCOMPARE(browser->url(), watchAddress());

        // Offscreen pages show nothing, but their videos do run.
        testing_support::VideoProbe video(browser->page());
        QTRY_VERIFY_WITH_TIMEOUT(testing_support::earlyInClip(video.ask()), 15000);
        QVERIFY(!video.ask().paused);
        const double earlier = video.ask().currentTime;
        QTRY_VERIFY_WITH_TIMEOUT(video.ask().currentTime > earlier, 5000);
    }

private:
    QUrl watchAddress() const { return server_.url(QStringLiteral("/watch")); }

    testing_support::ScriptedServer server_;
};

TOVELIN_ENGINE_TEST_MAIN(OffscreenPlayTest)

#include "offscreen_play_test.moc"
