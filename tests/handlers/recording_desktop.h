#pragma once

// Stand-ins for the windows and the boxes, which record what the handlers
// ask of them, in order; the boxes answer as the test scripts.

#include "playback/commands/player_window.h"
#include "ui/desktop_interface/default_browser.h"
#include "ui/desktop_interface/main_window_interface.h"

#include <cstdint>
#include <deque>
#include <string>
#include <vector>

namespace handler_tests {

struct AskedBox
{
    std::string text;
    desktop::Buttons buttons;
    std::string title;
};

class RecordingBoxes : public desktop::MessageBoxes
{
public:
    // Answers in turn; a box beyond them is answered Ok or No.
    std::deque<desktop::Answer> answers;
    std::vector<AskedBox> asked;
    std::vector<std::string>* log = nullptr;

    desktop::Answer show(std::string_view text, desktop::Buttons buttons, std::string_view title) override
    {
        asked.push_back({std::string(text), buttons, std::string(title)});
        if (log != nullptr)
            log->push_back("box " + std::string(text));
        if (answers.empty())
            return buttons == desktop::Buttons::Ok ? desktop::Answer::Ok : desktop::Answer::No;
        const desktop::Answer answer = answers.front();
        answers.pop_front();
        return answer;
    }
};

class RecordingBrowser : public desktop::DefaultBrowser
{
public:
    std::vector<std::string> opened;
    void open(std::string_view address) override { opened.emplace_back(address); }
};

// The rows a window was given, as the page's text.
inline std::vector<std::string> captions(const catalogue::LineRows& rows)
{
    std::vector<std::string> shown;
    for (int32_t row = 0; row < rows.count(); ++row)
        shown.emplace_back(rows.caption(row));
    return shown;
}

class RecordingMainWindow : public desktop::MainWindowInterface
{
public:
    RecordingMainWindow() { boxes.log = &log; }

    // What the test sets.
    int32_t categoryIndex = -1;
    std::string categoryText;
    int32_t titleRow = -1;
    int32_t titleValue = 0;
    std::string versionText = "1.1.7";
    int otherCopy = 0;
    bool notificationArea = true;

    // What the handlers did.
    std::vector<std::string> log;
    catalogue::LineRows categories;
    catalogue::LineRows titles;
    bool shown = true;
    std::string trayTip;
    RecordingBoxes boxes;

    int32_t selectedCategoryIndex() const override { return categoryIndex; }
    std::string_view selectedCategoryText() const override { return categoryText; }
    int32_t selectedTitleRow() const override { return titleRow; }
    int32_t selectedTitleValue() const override { return titleValue; }
    void showCategories(catalogue::LineRows rows) override
    {
        log.emplace_back("categories");
        categories.append(std::move(rows));
    }
    void showTitles(catalogue::LineRows rows) override
    {
        log.emplace_back("titles");
        titles.append(std::move(rows));
    }
    void clearTitles() override
    {
        log.emplace_back("clear titles");
        titles = {};
    }
    void offerPlayMenu() override { log.emplace_back("play menu"); }
    std::string ownVersionText() const override { return versionText; }
    int anotherCopyRuns() const override { return otherCopy; }
    void setShown(bool show) override
    {
        log.emplace_back(show ? "show" : "hide");
        shown = show;
    }
    bool notificationAreaExists() const override { return notificationArea; }
    void showTrayIcon(std::string_view tip) override
    {
        log.emplace_back("tray icon");
        trayTip = tip;
    }
    void minimiseAfterBox() override { log.emplace_back("minimise"); }
    void closeForGood() override { log.emplace_back("close for good"); }
    desktop::MessageBoxes& messageBoxes() override { return boxes; }
};

class RecordingPlayerWindow : public playback::PlayerWindow
{
public:
    explicit RecordingPlayerWindow(std::vector<std::string>& log) : log_(log) { boxes.log = &log; }

    RecordingBoxes boxes;

    void showFullScreenOnItsMonitor() override { log_.emplace_back("full screen"); }
    void showWindowedAndSizeable() override { log_.emplace_back("windowed"); }
    void sizeBrowserToClientArea() override { log_.emplace_back("browser to client area"); }
    void writeAddress(std::string_view address) override
    {
        log_.push_back("address " + std::string(address));
    }
    desktop::MessageBoxes& messageBoxes() override { return boxes; }

private:
    std::vector<std::string>& log_;
};

class RecordingPlayerWindows : public playback::PlayerWindows
{
public:
    explicit RecordingPlayerWindows(std::vector<std::string>& log) : window(log), log_(log) {}

    RecordingPlayerWindow window;
    bool loads = true;
    bool administrator = false;

    playback::PlayerWindow* load() override
    {
        log_.emplace_back("load player");
        return loads ? &window : nullptr;
    }
    std::string loadFailure() const override { return "找不到播放器模块"; }
    bool wouldEndTheProgram() const override { return administrator; }

private:
    std::vector<std::string>& log_;
};

} // namespace handler_tests
