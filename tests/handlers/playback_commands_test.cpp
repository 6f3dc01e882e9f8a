// The title list, the play command and the player window's handlers on
// recording windows: what each shows, loads and writes, and in which order.

#include "catalogue/reader/text_array.h"
#include "playback/commands/play_command.h"
#include "playback/commands/player_window_handlers.h"
#include "playback/commands/title_list.h"
#include "recording_desktop.h"
#include "tests/fixtures/worked_example.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace {

using desktop::Answer;
using handler_tests::RecordingMainWindow;
using handler_tests::RecordingPlayerWindows;
using Log = std::vector<std::string>;

struct Browsing
{
    RecordingMainWindow window;
    catalogue::ProgramState state;
    RecordingPlayerWindows players{window.log};

    explicit Browsing(std::string page = fixtures::workedExamplePage())
    {
        state.CatalogueText = std::move(page);
    }

    // Selects category `index` (its text `text`) and title row `row` with item value `value`.
    void choose(int32_t index, std::string text, int32_t row, int32_t value)
    {
        window.categoryIndex = index;
        window.categoryText = std::move(text);
        playback::OnCategorySelected(window, state);
        window.titleRow = row;
        window.titleValue = value;
    }
};

TEST(TitleList, ASelectedCategoryListsItsTitlesWithTheirLineNumbers)
{
    Browsing browsing;
    browsing.choose(0, "Basics", -1, 0);
    EXPECT_EQ(handler_tests::captions(browsing.window.titles), (Log{"Getting started", "Menus and dialogs"}));
    EXPECT_EQ(browsing.window.titles.value(1), 2);
    EXPECT_EQ(browsing.state.LoopIndex, 3);
    browsing.choose(2, "Sound", -1, 0);
    EXPECT_EQ(handler_tests::captions(browsing.window.titles), (Log{"Playing a tone"}));
    EXPECT_EQ(browsing.window.log, (Log{"clear titles", "titles", "clear titles", "titles"}));
}

TEST(TitleList, ACategoryMissingFromTheTitlesKeepsTheRowsShown)
{
    Browsing browsing;
    browsing.choose(1, "Drawing", -1, 0);
    browsing.choose(7, "Nothing", -1, 0);
    EXPECT_EQ(handler_tests::captions(browsing.window.titles), (Log{"Lines and shapes", "Colours"}));
    EXPECT_EQ(browsing.window.log, (Log{"clear titles", "titles"}));
}

TEST(PlayCommand, TheMenuIsOfferedOnlyOverASelectedTitle)
{
    RecordingMainWindow window;
    playback::OnTitleListRightButtonDown(window);
    window.titleRow = 0;
    playback::OnTitleListRightButtonDown(window);
    EXPECT_EQ(window.log, (Log{"play menu"}));
}

TEST(PlayCommand, PlaysTheAddressLineOfTheTitlesNumberAfterLoadingThePlayer)
{
    Browsing browsing(fixtures::workedExamplePageWith("A4", "www.example.org/\xB5\xDA\xD2\xBB\xBF\xCE"));
    browsing.choose(1, "Drawing", 0, 2);
    browsing.window.log.clear();
    playback::OnPlayOnline(browsing.window, browsing.state, browsing.players);
    // The line without a scheme is taken as http, and written as UTF-8.
    EXPECT_EQ(browsing.window.log, (Log{"load player", "address http://www.example.org/第一课"}));
    EXPECT_EQ(browsing.state.SectionText, "A3\r\nwww.example.org/\xB5\xDA\xD2\xBB\xBF\xCE");
}

TEST(PlayCommand, ATitleWithoutItsAddressLineOpensThePlayerAndStops)
{
    Browsing browsing;
    browsing.choose(2, "Sound", 0, 2);
    browsing.window.log.clear();
    EXPECT_THROW(playback::OnPlayOnline(browsing.window, browsing.state, browsing.players),
                 catalogue::ElementAccessError);
    EXPECT_EQ(browsing.window.log, (Log{"load player"}));
}

TEST(PlayCommand, ALineThatIsNoWebAddressIsNamedInThePlayersBox)
{
    Browsing browsing(fixtures::workedExamplePageWith("A3", "javascript:\xB5\xDA\xD2\xBB"));
    browsing.choose(1, "Drawing", 0, 1);
    browsing.window.log.clear();
    playback::OnPlayOnline(browsing.window, browsing.state, browsing.players);
    EXPECT_EQ(browsing.window.log, (Log{"load player", "box 只能播放 http 或 https 地址：javascript:第一"}));
    EXPECT_EQ(browsing.players.window.boxes.asked.size(), 1u);
}

TEST(PlayCommand, NoPlayerAndTheAdministratorAreToldInTheMainWindowsBox)
{
    Browsing noPlayer;
    noPlayer.players.loads = false;
    noPlayer.choose(0, "Basics", 0, 1);
    noPlayer.window.log.clear();
    playback::OnPlayOnline(noPlayer.window, noPlayer.state, noPlayer.players);
    EXPECT_EQ(noPlayer.window.log, (Log{"load player", "box 无法加载播放器：找不到播放器模块"}));

    Browsing administrator;
    administrator.players.administrator = true;
    administrator.choose(0, "Basics", 0, 1);
    administrator.window.log.clear();
    playback::OnPlayOnline(administrator.window, administrator.state, administrator.players);
    EXPECT_EQ(administrator.window.log, (Log{"box " + std::string(playback::kNoPlayAsAdministrator)}));
}

TEST(PlayerWindow, TheFullScreenQuestionDecidesTheWindowsShape)
{
    for (const Answer answer : {Answer::Yes, Answer::No}) {
        Log log;
        handler_tests::RecordingPlayerWindow window(log);
        window.boxes.answers = {answer};
        playback::OnPlayerWindowCreated(window);
        playback::OnPlayerWindowResized(window);
        EXPECT_EQ(log, (Log{"box 是否全屏显示视频？", answer == Answer::Yes ? "full screen" : "windowed",
                            "browser to client area"}));
        EXPECT_EQ(window.boxes.asked.at(0).buttons, desktop::Buttons::YesNo);
        EXPECT_EQ(window.boxes.asked.at(0).title, "");
    }
}

} // namespace
