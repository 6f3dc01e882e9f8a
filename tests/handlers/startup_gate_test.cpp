// The start-up gate on a recording window, reading its page from a server on
// loopback: the order of its checks, its boxes and what each answer does.

#include "catalogue/startup/startup_gate.h"
#include "loopback_http.h"
#include "recording_desktop.h"
#include "tests/fixtures/worked_example.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace {

using desktop::Answer;
using handler_tests::LoopbackHttpServer;
using handler_tests::RecordingBrowser;
using handler_tests::RecordingMainWindow;
using Log = std::vector<std::string>;

const std::string kUpdateNotice = "http://blog.example/1234/blog/5678";

struct Gate
{
    RecordingMainWindow window;
    RecordingBrowser browser;
    catalogue::ProgramState state;

    void start(const std::string& catalogueAddress)
    {
        handler_tests::SocketPageReader reader;
        catalogue::OnMainWindowCreated(window, state, reader, browser, {catalogueAddress, kUpdateNotice});
    }
};

TEST(StartupGate, AMatchingPageFillsTheTreeInLineOrder)
{
    LoopbackHttpServer server(fixtures::workedExamplePage());
    Gate run;
    run.start(server.url());
    EXPECT_EQ(server.requests(), (Log{"GET / HTTP/1.0"}));
    EXPECT_EQ(run.window.log, (Log{"categories"}));
    EXPECT_EQ(handler_tests::captions(run.window.categories), (Log{"Basics", "Drawing", "Sound"}));
    for (int32_t row = 0; row < 3; ++row)
        EXPECT_EQ(run.window.categories.value(row), row + 1);
    EXPECT_EQ(run.state.LoopIndex, 4);
    EXPECT_EQ(run.state.CatalogueText, fixtures::workedExamplePage());
}

TEST(StartupGate, AnotherVersionAsksToUpdateAndEndsEitherWay)
{
    LoopbackHttpServer server(fixtures::workedExamplePageWith("1.1.7", "1.1.8"));
    for (const Answer answer : {Answer::Yes, Answer::No}) {
        Gate run;
        run.window.boxes.answers = {answer};
        run.start(server.url());
        EXPECT_EQ(run.window.log, (Log{"box 已有最新版本，是否更新", "close for good"}));
        EXPECT_EQ(run.window.boxes.asked.at(0).buttons, desktop::Buttons::YesNo);
        EXPECT_EQ(run.window.boxes.asked.at(0).title, "");
        EXPECT_EQ(run.browser.opened, answer == Answer::Yes ? Log{kUpdateNotice} : Log{});
        EXPECT_EQ(run.state.SectionText, "1.1.8");
    }
}

TEST(StartupGate, OnlyTheExactVersionTextPasses)
{
    for (const char* version : {"1.1.7 ", " 1.1.7", "1.1.70", "1.1.7\x80", ""}) {
        LoopbackHttpServer server(fixtures::workedExamplePageWith("1.1.7", version));
        Gate run;
        run.start(server.url());
        EXPECT_EQ(run.window.log, (Log{"box 已有最新版本，是否更新", "close for good"})) << version;
    }
}

TEST(StartupGate, NoPageIsAnotherVersion)
{
    Gate run;
    run.start("http://127.0.0.1:" + std::to_string(handler_tests::closedLoopbackPort()) + "/");
    EXPECT_EQ(run.window.log, (Log{"box 已有最新版本，是否更新", "close for good"}));
    EXPECT_EQ(run.state.CatalogueText, "");

    LoopbackHttpServer missing(fixtures::workedExamplePage(), "404 Not Found");
    Gate notFound;
    notFound.start(missing.url());
    EXPECT_EQ(notFound.window.log, (Log{"box 已有最新版本，是否更新", "close for good"}));
}

TEST(StartupGate, ASecondCopyIsToldSoAfterTheVersionCheck)
{
    LoopbackHttpServer server(fixtures::workedExamplePage());
    Gate run;
    run.window.otherCopy = 1;
    run.start(server.url());
    EXPECT_EQ(run.window.log, (Log{"box 不能打开多个软件！", "close for good"}));
    EXPECT_EQ(run.window.boxes.asked.at(0).buttons, desktop::Buttons::Ok);

    LoopbackHttpServer newer(fixtures::workedExamplePageWith("1.1.7", "1.1.8"));
    Gate second;
    second.window.otherCopy = 1;
    second.start(newer.url());
    EXPECT_EQ(second.window.log, (Log{"box 已有最新版本，是否更新", "close for good"}));
}

} // namespace
