// The start-up gate and the title list, end to end: the real main window reads
// its catalogue from a server on loopback that this test scripts.

#include "app/program.h"
#include "catalogue/startup/startup_gate.h"
#include "platform/core/http_read.h"
#include "tests/fixtures/worked_example.h"
#include "tests/support/catalogue_views.h"
#include "tests/support/opened_urls.h"
#include "tests/support/window_on_page.h"

#include <QtTest>

#include <cstdint>

using testing_support::addressesFor;
using testing_support::categoryTree;
using testing_support::ScriptedReply;
using testing_support::ScriptedServer;
using testing_support::selectCategory;
using testing_support::titleList;
using GateRun = testing_support::WindowOnPage;

using testing_support::pageReply;

namespace {

const QString kUpdateQuestion = QStringLiteral("已有最新版本，是否更新");
const QString kSecondCopy = QStringLiteral("不能打开多个软件！");

ScriptedReply page(const std::string& bytes, int status = 200) { return pageReply(bytes, status); }

// Row captions with their item values, as "caption=value".
QStringList rows(const ui::MainWindow& window)
{
    return testing_support::shownRowsWithValues(titleList(window));
}

ScriptedReply redirectTo(const QByteArray& location)
{
    ScriptedReply reply;
    reply.status = 302;
    reply.location = location;
    return reply;
}

} // namespace

Q_DECLARE_METATYPE(ScriptedReply)
Q_DECLARE_METATYPE(std::string)

class StartupGateTest : public QObject
{
    Q_OBJECT

private slots:
    void workedExampleLoadsTheTreeAndEveryCategorysTitles()
    {
        ScriptedServer server;
        server.script(QStringLiteral("/"), page(fixtures::workedExamplePage()));
        GateRun run(server.url());

        QVERIFY(run.log.texts.isEmpty());
        QVERIFY(run.window.isVisible());
        QCOMPARE(testing_support::shownTexts(categoryTree(run.window)),
                 QStringList({"Basics", "Drawing", "Sound"}));
        for (int i = 0; i < 3; ++i)
            QCOMPARE(testing_support::itemValue(categoryTree(run.window), i), i + 1);
        QCOMPARE(run.state.LoopIndex, 4);
        QCOMPARE(run.state.SectionText, "Basics\r\nDrawing\r\nSound");
        QCOMPARE(run.state.CatalogueText, fixtures::workedExamplePage());

        selectCategory(run.window, 1);
        QCOMPARE(rows(run.window), QStringList({"Lines and shapes=1", "Colours=2"}));
        QCOMPARE(run.state.LineArray.count(), 2);
        QCOMPARE(run.state.LoopIndex, 3);
        selectCategory(run.window, 0);
        QCOMPARE(rows(run.window), QStringList({"Getting started=1", "Menus and dialogs=2"}));
        selectCategory(run.window, 2);
        QCOMPARE(rows(run.window), QStringList({"Playing a tone=1"}));
    }

    void categoryMissingFromTitlesKeepsTheRowsShown()
    {
        ScriptedServer server;
        server.script(QStringLiteral("/"),
                      page(fixtures::workedExamplePageWith("2Playing a tone2", "Playing a tone")));
        GateRun run(server.url());
        selectCategory(run.window, 1);
        const QStringList before = rows(run.window);
        selectCategory(run.window, 2);
        QCOMPARE(rows(run.window), before);
        QCOMPARE(run.state.LineArray.at(1), "Lines and shapes");
        QCOMPARE(run.state.LoopIndex, 3);
    }

    void serverBehaviours_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<ScriptedReply>("reply");
        QTest::addColumn<bool>("loads");
        const std::string example = fixtures::workedExamplePage();
        QTest::newRow("ok") << "/" << page(example) << true;
        QTest::newRow("404 with a matching version") << "/" << page(example, 404) << false;
        QTest::newRow("500") << "/" << page(example, 500) << false;
        QTest::newRow("redirect to http") << "/moved" << redirectTo("/") << true;
        QTest::newRow("redirect to file:") << "/moved" << redirectTo("file:///etc/passwd") << false;
        QTest::newRow("redirect loop") << "/loop" << redirectTo("/loop") << false;
        QTest::newRow("NUL before the version") << "/" << page(std::string("x\0", 2) + example) << false;
        QTest::newRow("body over 32 MiB") << "/" << page(example + std::string(33 << 20, ' ')) << false;
    }

    void serverBehaviours()
    {
        QFETCH(QString, path);
        QFETCH(ScriptedReply, reply);
        QFETCH(bool, loads);
        ScriptedServer server;
        server.script(path, reply);
        server.script(QStringLiteral("/"), path == u"/" ? reply : page(fixtures::workedExamplePage()));
        GateRun run(server.url(path));
        QCOMPARE(run.window.isVisible(), loads);
        QCOMPARE(run.log.texts, loads ? QStringList() : QStringList({kUpdateQuestion}));
        QCOMPARE(testing_support::rowCount(categoryTree(run.window)), loads ? 3 : 0);
    }

    void refusedConnectionAsksToUpdate()
    {
        GateRun run(ScriptedServer::refusingUrl());
        QCOMPARE(run.log.texts, QStringList({kUpdateQuestion}));
        QVERIFY(!run.window.isVisible());
        QCOMPARE(run.state.SectionText, "");
    }

    void invalidGbkInATitleShowsAReplacementCharacter()
    {
        ScriptedServer server;
        server.script(QStringLiteral("/"),
                      page(fixtures::workedExamplePageWith("Colours1", "Col\x81\x20ours1")));
        GateRun run(server.url());
        selectCategory(run.window, 1);
        QCOMPARE(testing_support::shownText(titleList(run.window), 1), QStringLiteral("Col\uFFFD ours"));
        QCOMPARE(testing_support::rowBytes(titleList(run.window), 1), "Col\x81\x20ours");
    }

    void versionMismatch_data()
    {
        QTest::addColumn<std::string>("versionLine");
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("opensNotice");
        const std::string le = "\xC1\xCB";
        QTest::newRow("1.1.8, yes") << "1.1.8" + le << int(platform::Answer::Yes) << true;
        QTest::newRow("1.1.8, no") << "1.1.8" + le << int(platform::Answer::No) << false;
        QTest::newRow("trailing space, yes") << "1.1.7 " + le << int(platform::Answer::Yes) << true;
    }

    void versionMismatch()
    {
        QFETCH(std::string, versionLine);
        QFETCH(int, answer);
        QFETCH(bool, opensNotice);
        ScriptedServer server;
        server.script(QStringLiteral("/"),
                      page(fixtures::workedExamplePageWith("1.1.7\xC1\xCB", versionLine)));
        testing_support::OpenedUrls opened;
        GateRun run(server.url(), platform::Answer(answer));
        QCOMPARE(run.log.texts, QStringList({kUpdateQuestion}));
        QVERIFY(!run.window.isVisible());
        QCOMPARE(opened.urls, opensNotice ? QList<QUrl>({addressesFor({}).updateNotice}) : QList<QUrl>());
        QCOMPARE(testing_support::rowCount(categoryTree(run.window)), 0);
        QCOMPARE(run.state.LineArray.count(), 0);
    }

    void secondCopyIsRefusedAndTheFirstGoesOn()
    {
        ScriptedServer server;
        server.script(QStringLiteral("/"), page(fixtures::workedExamplePage()));
        GateRun first(server.url());
        GateRun second(server.url());
        QCOMPARE(second.log.texts, QStringList({kSecondCopy}));
        QVERIFY(!second.window.isVisible());
        QCOMPARE(testing_support::rowCount(categoryTree(second.window)), 0);
        QVERIFY(first.window.isVisible());
        QCOMPARE(testing_support::rowCount(categoryTree(first.window)), 3);
    }

    // The bounds themselves, scaled down so that the run stays short.
    void readGivesUpOnSilenceDripAndSize_data()
    {
        QTest::addColumn<ScriptedReply>("reply");
        ScriptedReply silent;
        silent.silent = true;
        ScriptedReply drip = page(std::string(200, 'x'));
        drip.dripIntervalMs = 100;
        ScriptedReply huge = page(std::string(3 << 20, 'x'));
        QTest::newRow("no answer at all") << silent;
        QTest::newRow("one byte every 100 ms") << drip;
        QTest::newRow("body over the cap") << huge;
    }

    void readGivesUpOnSilenceDripAndSize()
    {
        QFETCH(ScriptedReply, reply);
        ScriptedServer server;
        server.script(QStringLiteral("/"), reply);
        const platform::HttpReadLimits limits{std::chrono::milliseconds(500), std::chrono::milliseconds(1500),
                                              1 << 20, catalogue::kCatalogueReadLimits.maxRedirects};
        QElapsedTimer clock;
        clock.start();
        QVERIFY(!platform::readWebPage(server.url(), limits).body.has_value());
        // The read returns of itself; well before the default 15 s of silence
        // would end it, so the limits given are the ones that did, even on a
        // slow machine or under a sanitizer.
        QVERIFY2(clock.elapsed() < 10000, qPrintable(QString::number(clock.elapsed())));
    }

    void defaultBoundsAreTheDocumentedOnes()
    {
        const catalogue::PageReadLimits& limits = catalogue::kCatalogueReadLimits;
        QCOMPARE(limits.silence, std::chrono::milliseconds(15000));
        QCOMPARE(limits.whole, std::chrono::milliseconds(60000));
        QCOMPARE(limits.maxBodyBytes, int64_t(32) << 20);
    }
};

QTEST_MAIN(StartupGateTest)
#include "startup_gate_test.moc"
