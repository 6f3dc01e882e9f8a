// The main window's own handlers and the boundary every handler runs in, on
// a recording window: what they ask, and what they make of the answers.

#include "catalogue/reader/text_array.h"
#include "recording_desktop.h"
#include "ui/shell_handlers/close_to_tray.h"
#include "ui/shell_handlers/handler_boundary.h"
#include "ui/shell_handlers/web_links.h"

#include <gtest/gtest.h>

namespace {

using desktop::Answer;
using desktop::Buttons;
using handler_tests::RecordingMainWindow;
using Log = std::vector<std::string>;

TEST(CloseToTray, YesHidesToTheTrayAndRefusesTheCloseEveryTime)
{
    RecordingMainWindow window;
    window.boxes.answers = {Answer::Yes, Answer::Yes};
    EXPECT_FALSE(ui::OnMainWindowQueryClose(window));
    ui::OnTrayIconEvent(window, 1);
    EXPECT_FALSE(ui::OnMainWindowQueryClose(window));
    EXPECT_EQ(window.log, (Log{"box 是否隐藏到托盘图标？", "hide", "tray icon", "show",
                               "box 是否隐藏到托盘图标？", "hide", "tray icon"}));
    ASSERT_EQ(window.boxes.asked.size(), 2u);
    EXPECT_EQ(window.boxes.asked[0].buttons, Buttons::YesNo);
    EXPECT_EQ(window.boxes.asked[0].title, "选择");
    EXPECT_EQ(window.trayTip, "Tovelin");
}

TEST(CloseToTray, YesWithoutANotificationAreaMinimisesInstead)
{
    RecordingMainWindow window;
    window.notificationArea = false;
    window.boxes.answers = {Answer::Yes};
    EXPECT_FALSE(ui::OnMainWindowQueryClose(window));
    EXPECT_EQ(window.log, (Log{"box 是否隐藏到托盘图标？", "minimise"}));
}

TEST(CloseToTray, AnyOtherAnswerLetsTheWindowClose)
{
    for (const Answer answer : {Answer::No, Answer::Ok}) {
        RecordingMainWindow window;
        window.boxes.answers = {answer};
        EXPECT_TRUE(ui::OnMainWindowQueryClose(window));
        EXPECT_EQ(window.log, (Log{"box 是否隐藏到托盘图标？"}));
    }
}

TEST(CloseToTray, OnlyATrayEventOfKindOneShowsTheWindow)
{
    RecordingMainWindow window;
    for (const int kind : {0, 2, 3, 4, -1})
        ui::OnTrayIconEvent(window, kind);
    EXPECT_TRUE(window.log.empty());
    ui::OnTrayIconEvent(window, 1);
    EXPECT_EQ(window.log, (Log{"show"}));
}

TEST(WebLinks, EachControlOpensItsPageAndNoOtherButtonOpensAny)
{
    handler_tests::RecordingBrowser browser;
    const ui::WebLinks links{"http://contact.example/msgrd?v=3",
                             "http://download.example/share/link?shareid=1"};
    ui::OnContactButtonClick(browser, links);
    ui::OnToolbarButtonClick(browser, links, 0);
    ui::OnToolbarButtonClick(browser, links, 1);
    ui::OnToolbarButtonClick(browser, links, -1);
    ui::OnContactButtonClick(browser, links);
    EXPECT_EQ(browser.opened, (Log{links.contact, links.download, links.contact}));
}

TEST(HandlerBoundary, AFailedAccessStopsTheHandlerAndNamesItsKind)
{
    handler_tests::RecordingBoxes boxes;
    bool reachedPastAccess = false;
    ui::runHandler(boxes, [&] {
        (void)catalogue::splitLines("a").at(2);
        reachedPastAccess = true;
    });
    EXPECT_FALSE(reachedPastAccess);
    ui::runHandler(boxes, [] { (void)catalogue::TextArray().at(0); });
    ui::runHandler(boxes, [&] { reachedPastAccess = true; });
    EXPECT_TRUE(reachedPastAccess);
    ASSERT_EQ(boxes.asked.size(), 2u);
    EXPECT_EQ(boxes.asked[0].text, "运行时错误：数组下标超出成员数（下标 2，成员数 1）。");
    EXPECT_EQ(boxes.asked[0].title, "运行时错误");
    EXPECT_EQ(boxes.asked[0].buttons, Buttons::Ok);
    EXPECT_EQ(boxes.asked[1].text, "运行时错误：数组下标小于 1（下标 0，成员数 0）。");
}

} // namespace
