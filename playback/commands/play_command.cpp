// The popup on the title list and its command: play the selected title's
// address in the player window.

#include "playback/commands/play_command.h"

#include "catalogue/reader/page_reader.h"
#include "platform/core/gbk.h"
#include "platform/core/web_engine_sandbox.h"
#include "platform/widgets/message_box.h"
#include "playback/address_rule/player_address.h"
#include "playback/commands/player_host.h"
#include "ui/main_window/main_window.h"

namespace playback {

// As the system administrator, the web engine refuses to start with its
// sandbox on and ends the whole program with it. The user is told instead,
// and the sandbox is never switched off on the user's behalf.
const QString kNoPlayAsAdministrator =
    QStringLiteral("以系统管理员身份运行本程序时无法播放视频，请以普通用户身份重新启动本程序。");

void OnTitleListRightButtonDown(ui::MainWindow& window)
{
    if (window.selectedTitleRow() != -1)
        window.offerPlayMenu();
}

void OnPlayOnline(ui::MainWindow& window, catalogue::ProgramState& state, PlayerHost& player)
{
    using namespace catalogue;
    const int32_t n = window.selectedTitleValue();
    const page::Cut addresses = page::addressesBlock(state.CatalogueText);
    state.SectionText = addresses.section.bytes;
    const std::string_view categoryText = window.selectedCategoryText();
    state.SectionText = page::addressSection(addresses, categoryText).section.bytes;
    state.LineArray = splitLines(state.SectionText);

    if (platform::webEngineWouldEndThisProcess()) {
        platform::showMessage(&window, kNoPlayAsAdministrator, platform::Buttons::Ok);
        return;
    }
    PlayerWindowInterface* playerWindow = player.load();
    if (playerWindow == nullptr) {
        platform::showMessage(&window, QStringLiteral("无法加载播放器：%1").arg(player.errorString()),
                              platform::Buttons::Ok);
        return;
    }
    const std::string_view line = state.LineArray.at(n);
    const std::optional<std::string> address = playback::playerAddressOfLine(line);
    if (!address) {
        platform::showMessage(playerWindow->window(),
                              QStringLiteral("只能播放 http 或 https 地址：%1").arg(platform::fromGbk(line)),
                              platform::Buttons::Ok);
        return;
    }
    playerWindow->setAddress(QUrl(QString::fromStdString(*address)));
}

} // namespace playback
