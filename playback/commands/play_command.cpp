// The popup on the title list and its command: play the selected title's
// address in the player window.

#include "playback/commands/play_command.h"

#include "catalogue/reader/gb18030.h"
#include "catalogue/reader/page_reader.h"
#include "playback/address_rule/player_address.h"

#include <cstdint>

namespace playback {

// As the system administrator, the web engine refuses to start with its
// sandbox on and ends the whole program with it. The user is told instead,
// and the sandbox is never switched off on the user's behalf.
const char kNoPlayAsAdministrator[] =
    "以系统管理员身份运行本程序时无法播放视频，请以普通用户身份重新启动本程序。";

void OnTitleListRightButtonDown(desktop::MainWindowInterface& window)
{
    if (window.selectedTitleRow() != -1)
        window.offerPlayMenu();
}

void OnPlayOnline(desktop::MainWindowInterface& window, catalogue::ProgramState& state,
                  PlayerWindows& players)
{
    using namespace catalogue;
    const int32_t n = window.selectedTitleValue();
    const page::Cut addresses = page::addressesBlock(state.CatalogueText);
    state.SectionText = addresses.section.bytes;
    const std::string_view categoryText = window.selectedCategoryText();
    state.SectionText = page::addressSection(addresses, categoryText).section.bytes;
    state.LineArray = splitLines(state.SectionText);

    if (players.wouldEndTheProgram()) {
        window.messageBoxes().show(kNoPlayAsAdministrator, desktop::Buttons::Ok);
        return;
    }
    PlayerWindow* player = players.load();
    if (player == nullptr) {
        window.messageBoxes().show("无法加载播放器：" + players.loadFailure(), desktop::Buttons::Ok);
        return;
    }
    const std::string_view line = state.LineArray.at(n);
    const std::optional<std::string> address = playerAddressOfLine(line);
    if (!address) {
        player->messageBoxes().show("只能播放 http 或 https 地址：" + utf8FromGbk(line),
                                    desktop::Buttons::Ok);
        return;
    }
    player->writeAddress(*address);
}

} // namespace playback
