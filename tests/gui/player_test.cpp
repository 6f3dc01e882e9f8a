// The popup, the play command and the player window with the real web engine,
// on an X display of the test's own.

#include "app/program.h"
#include "platform/core/gbk.h"
#include "playback/player_host/player_host.h"
#include "tests/fixtures/worked_example.h"
#include "tests/support/catalogue_views.h"
#include "tests/support/engine_test_main.h"
#include "tests/support/video_page.h"
#include "tests/support/video_probe.h"
#include "tests/support/window_on_page.h"

#include <QAccessible>
#include <QApplication>
#include <QContextMenuEvent>
#include <QMenu>
#include <QPainter>
#include <QScreen>
#include <QWebEnginePage>
#include <QWebEngineView>
#include <QtTest>

#include <csignal>

using platform::Answer;
using testing_support::ScriptedReply;
using testing_support::ScriptedServer;
using testing_support::titleList;

namespace {

ScriptedReply reply(const QByteArray& body)
{
    ScriptedReply scripted;
    scripted.body = body;
    return scripted;
}

} // namespace

class PlayerTest : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        // The worked example, its addresses A1 to A5 made real pages of this server.
        page_ = fixtures::workedExamplePage();
        for (int i = 1; i <= 5; ++i) {
            const std::string from = "A" + std::to_string(i);
            page_.replace(page_.find(from), 2, address(i).toString().toStdString());
            server_.script(QStringLiteral("/a%1").arg(i),
                           reply("<html><body>title " + QByteArray::number(i)));
        }
        open(page_);
    }

    void cleanup() { run_.reset(); }

    void menuComesUpOnlyWhileARowIsSelected()
    {
        selectCategory(1);
        QTest::mouseClick(titleList(*window_)->viewport(), Qt::RightButton, {}, QPoint(200, 300));
        QVERIFY(!testing_support::playMenu(*window_)->isVisible());
        selectTitle(0);
        // Over empty space, far from the selected row: the menu still comes up.
        QTest::mouseClick(titleList(*window_)->viewport(), Qt::RightButton, {}, QPoint(200, 300));
        QTRY_VERIFY(testing_support::playMenu(*window_)->isVisible());
        QCOMPARE(testing_support::selectedRow(titleList(*window_)), 0);
        testing_support::playMenu(*window_)->hide();
        QTRY_VERIFY(!testing_support::playMenu(*window_)->isVisible());
        // The keyboard's menu key offers the same command.
        QContextMenuEvent fromKeyboard(QContextMenuEvent::Keyboard, QPoint(5, 5), QPoint(5, 5),
                                       Qt::NoModifier);
        QApplication::sendEvent(titleList(*window_), &fromKeyboard);
        QTRY_VERIFY(testing_support::playMenu(*window_)->isVisible());
        testing_support::playMenu(*window_)->hide();
    }

    void everyTitlePlaysItsPairedAddressInOnePlayer()
    {
        const QList<std::pair<int, int>> titles = {{0, 0}, {0, 1}, {1, 0}, {1, 1}, {2, 0}};
        QWidget* firstPlayer = nullptr;
        for (int i = 0; i < titles.size(); ++i) {
            selectCategory(titles[i].first);
            selectTitle(titles[i].second);
            testing_support::playOnlineCommand(*window_)->trigger();
            QWebEngineView* browser = browserOfPlayer();
            QVERIFY(browser != nullptr);
            QCOMPARE(browser->url(), address(i + 1));
            if (firstPlayer == nullptr)
                firstPlayer = browser->window();
            QCOMPARE(browser->window(), firstPlayer); // the open player is reused
        }
        QCOMPARE(run_->log.texts, QStringList({"是否全屏显示视频？"})); // asked once, by the one window
        QCOMPARE(run_->state.SectionText, address(5).toString().toStdString());
        QCOMPARE(run_->state.LineArray.count(), 1);
    }

    void aTitleWithoutAnAddressOpensThePlayerAndReportsTheIndex()
    {
        // Drawing keeps two titles but loses its second address line.
        const std::string second = "\r\n" + address(4).toString().toStdString();
        open(page_.replace(page_.find(second), second.size(), ""));
        selectCategory(1);
        selectTitle(1);
        testing_support::playOnlineCommand(*window_)->trigger();
        QWebEngineView* browser = browserOfPlayer();
        QVERIFY(browser != nullptr && browser->window()->isVisible());
        QVERIFY(browser->url().isEmpty());
        QVERIFY(run_->log.texts.last().contains(QStringLiteral("数组下标超出成员数")));
    }

    void doubleClickAndEnterPlayWhatThePopupPlays_data()
    {
        QTest::addColumn<QString>("gesture");
        QTest::newRow("double-click") << "double-click";
        QTest::newRow("Return") << "Return";
        QTest::newRow("Enter") << "Enter";
    }

    void doubleClickAndEnterPlayWhatThePopupPlays()
    {
        QFETCH(QString, gesture);
        QAbstractItemView* list = testing_support::titleList(*window_);
        selectCategory(1);
        const QModelIndex second = list->model()->index(1, 0);
        list->selectionModel()->select(second, QItemSelectionModel::ClearAndSelect);
        testing_support::playOnlineCommand(*window_)->trigger();
        const QUrl fromPopup = browserOfPlayer()->url();
        QCOMPARE(fromPopup, address(4));
        closePlayer();

        // The other row first, so that the gesture itself chooses the row.
        list->selectionModel()->select(list->model()->index(0, 0), QItemSelectionModel::ClearAndSelect);
        if (gesture == u"double-click") {
            QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(second).center());
        } else {
            list->selectionModel()->select(second, QItemSelectionModel::ClearAndSelect);
            list->setFocus();
            QTest::keyClick(list, gesture == u"Return" ? Qt::Key_Return : Qt::Key_Enter,
                            gesture == u"Enter" ? Qt::KeypadModifier : Qt::NoModifier);
        }
        QVERIFY(browserOfPlayer() != nullptr);
        QCOMPARE(browserOfPlayer()->url(), fromPopup);
        QCOMPARE(run_->log.texts, QStringList({"是否全屏显示视频？", "是否全屏显示视频？"}));
    }

    void doubleClickOnEmptySpaceAndEnterWithoutARowPlayNothing()
    {
        QAbstractItemView* list = testing_support::titleList(*window_);
        selectCategory(1);
        QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, QPoint(200, 300));
        list->setFocus();
        list->selectionModel()->clearSelection();
        QTest::keyClick(list, Qt::Key_Return);
        QVERIFY(run_->program.player().current() == nullptr);
        QVERIFY(run_->log.texts.isEmpty());
    }

    // The rule itself is tested case by case in web_address_test; here one
    // line that loads and one that is refused go all the way to the browser.
    void addressLinesAreReadAsAnAddressBarReadsThem_data()
    {
        // %1 stands for this server's host and port; an empty "loads" means refused.
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("loads");
        QTest::newRow("blanks around, no scheme") << " \t %1/a1 \t"
                                                  << "http://%1/a1";
        QTest::newRow("javascript") << " JavaScript:alert(1)"
                                    << "";
    }

    void addressLinesAreReadAsAnAddressBarReadsThem()
    {
        QFETCH(QString, line);
        QFETCH(QString, loads);
        const QString host = server_.url().authority();
        const std::string first = address(1).toString().toStdString();
        open(page_.replace(page_.find(first), first.size(), platform::toGbk(line.arg(host))));
        selectCategory(0);
        selectTitle(0);
        testing_support::playOnlineCommand(*window_)->trigger();
        if (loads.isEmpty()) {
            QVERIFY(browserOfPlayer()->url().isEmpty());
            QVERIFY(run_->log.texts.last().startsWith(QStringLiteral("只能播放 http 或 https 地址")));
        } else {
            QCOMPARE(browserOfPlayer()->url(), QUrl(loads.arg(host)));
            QCOMPARE(run_->log.texts, QStringList({"是否全屏显示视频？"}));
        }
    }

    void fullScreenAnswerMakesAFramelessScreenSizedWindow()
    {
        run_->log.answer = Answer::Yes;
        playFirstTitle();
        QWebEngineView* browser = browserOfPlayer();
        QWidget* player = browser->window();
        QVERIFY(player->windowFlags().testFlag(Qt::FramelessWindowHint));
        QCOMPARE(player->size(), player->screen()->geometry().size());
        QCOMPARE(browser->geometry(), QRect(0, -1, player->width(), player->height() + 1));
    }

    void windowedAnswerMakesASizeableWindowWhoseBrowserFollowsIt()
    {
        playFirstTitle();
        QWebEngineView* browser = browserOfPlayer();
        QCOMPARE(QAccessible::queryAccessibleInterface(browser)->text(QAccessible::Name),
                 QStringLiteral("教程视频"));
        QWidget* player = browser->window();
        QVERIFY(!player->windowFlags().testFlag(Qt::FramelessWindowHint));
        QVERIFY(!player->windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
        QVERIFY(!player->windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
        // Its title, drawn as a caption draws it, paints nothing.
        QImage caption(300, 40, QImage::Format_RGB32);
        caption.fill(Qt::white);
        const QImage blank = caption;
        QPainter painter(&caption);
        painter.setPen(Qt::black);
        painter.drawText(caption.rect(), Qt::AlignCenter, player->windowTitle());
        painter.end();
        QVERIFY(!player->windowTitle().isEmpty());
        QCOMPARE(caption, blank);
        QCOMPARE(player->size(), QSize(624, 577));
        QCOMPARE(browser->geometry(), QRect(0, -1, 624, 578));
        QVERIFY(player->minimumSize() != player->maximumSize());
        player->resize(700, 500);
        QTRY_COMPARE(browser->geometry(), QRect(0, -1, 700, 501));
    }

    void aVideoWithSoundStartsWhenItsPageLoads()
    {
        QVERIFY(testing_support::serveVideoPage(server_, {QStringLiteral("/a1")}));
        playFirstTitle();
        testing_support::VideoProbe video(browserOfPlayer()->page());
        QTRY_VERIFY_WITH_TIMEOUT(testing_support::earlyInClip(video.ask()), 15000);
        const testing_support::VideoState state = video.ask();
        QVERIFY(!state.paused);
        QVERIFY(!state.muted); // with sound
        QVERIFY(state.volume > 0);
        const double earlier = state.currentTime;
        QTRY_VERIFY_WITH_TIMEOUT(video.ask().currentTime > earlier, 5000); // time advancing
    }

    void aPageWhoseRendererDiesLoadsAgainAtMostOnceInItsInterval()
    {
        QVERIFY(testing_support::serveVideoPage(server_, {QStringLiteral("/a1")}));
        playFirstTitle();
        QWebEngineView* browser = browserOfPlayer();
        QCOMPARE(browser->window()->property("crashReloadIntervalMs").toInt(), 10000); // the program's
        // Shortened, so that what must not happen within it is watched for a
        // few seconds rather than ten.
        constexpr int kInterval = 3000;
        QVERIFY(browser->window()->setProperty("crashReloadIntervalMs", kInterval));
        testing_support::VideoProbe video(browser->page());
        QTRY_VERIFY_WITH_TIMEOUT(video.ask().currentTime > 0.2, 15000);
        QSignalSpy loads(browser, &QWebEngineView::loadStarted);
        QSignalSpy ended(browser->page(), &QWebEnginePage::renderProcessTerminated);

        // Loaded again at once, its own address, in a renderer of its own.
        const qint64 firstRenderer = browser->page()->renderProcessPid();
        killRenderer(browser);
        QTRY_COMPARE_WITH_TIMEOUT(ended.size(), 1, 5000);
        QElapsedTimer sinceReload;
        sinceReload.start();
        QTRY_COMPARE_WITH_TIMEOUT(loads.size(), 1, 5000);
        QCOMPARE(browser->url(), address(1));
        QTRY_VERIFY_WITH_TIMEOUT(browser->page()->renderProcessPid() > 0 &&
                                     browser->page()->renderProcessPid() != firstRenderer,
                                 5000);

        // Dead again within the interval, it is left alone. That nothing
        // loads can only be watched: for the rest of the interval.
        killRenderer(browser);
        QTRY_COMPARE_WITH_TIMEOUT(ended.size(), 2, 5000);
        QVERIFY2(sinceReload.elapsed() < kInterval, "the reload took the whole interval");
        QTest::qWait(int(kInterval - sinceReload.elapsed()));
        QCOMPARE(loads.size(), 1);

        // The user plays it again; its video plays from a new renderer, and
        // once the interval is over a crash loads it again.
        testing_support::playOnlineCommand(*window_)->trigger();
        QTRY_COMPARE_WITH_TIMEOUT(loads.size(), 2, 5000);
        video.reset();
        QTRY_VERIFY_WITH_TIMEOUT(testing_support::earlyInClip(video.ask()), 15000);
        QVERIFY(!video.ask().paused);
        const double restarted = video.ask().currentTime;
        QTRY_VERIFY_WITH_TIMEOUT(video.ask().currentTime > restarted, 5000);
        killRenderer(browser);
        QTRY_COMPARE_WITH_TIMEOUT(ended.size(), 3, 5000);
        QTRY_COMPARE_WITH_TIMEOUT(loads.size(), 3, 5000);
        QCOMPARE(browser->url(), address(1));
        video.reset();
        QTRY_VERIFY_WITH_TIMEOUT(testing_support::earlyInClip(video.ask()), 15000);
    }

private:
    QUrl address(int title) const { return server_.url(QStringLiteral("/a%1").arg(title)); }

    // A fresh program on the given page; the open one ends first, as only one copy runs.
    void open(const std::string& page)
    {
        run_.reset();
        server_.script(QStringLiteral("/"), reply(QByteArray::fromStdString(page)));
        run_ = std::make_unique<testing_support::WindowOnPage>(server_.url(), platform::Answer::No,
                                                               testing_support::playerModule());
        window_ = &run_->window;
        QCOMPARE(testing_support::rowCount(testing_support::categoryTree(*window_)), 3);
    }

    void selectCategory(int index) { testing_support::selectCategory(*window_, index); }
    void selectTitle(int row) { testing_support::selectTitle(*window_, row); }

    void playFirstTitle()
    {
        selectCategory(0);
        selectTitle(0);
        testing_support::playOnlineCommand(*window_)->trigger();
    }

    // As a crash or the system's out-of-memory killer ends it.
    static void killRenderer(QWebEngineView* browser)
    {
        const qint64 renderer = browser->page()->renderProcessPid();
        QVERIFY(renderer > 0);
        QCOMPARE(::kill(pid_t(renderer), SIGKILL), 0);
    }

    void closePlayer()
    {
        run_->program.player().current()->window()->close();
        QTRY_VERIFY(run_->program.player().current() == nullptr);
    }

    QWebEngineView* browserOfPlayer() const
    {
        playback::PlayerWindowInterface* player = run_->program.player().current();
        return player != nullptr
                   ? player->window()->findChild<QWebEngineView*>(QStringLiteral("超文本浏览框1"))
                   : nullptr;
    }

    ScriptedServer server_;
    std::string page_;
    std::unique_ptr<testing_support::WindowOnPage> run_;
    ui::MainWindow* window_ = nullptr;
};

TOVELIN_ENGINE_TEST_MAIN(PlayerTest)

#include "player_test.moc"
