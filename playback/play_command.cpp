// The popup on the title list and its command: play the selected title's
// address in the player window.

#include "catalogue/page_reader.h"
#include "platform/gbk.h"
#include "platform/message_box.h"
#include "platform/web_address.h"
#include "playback/player_host.h"
#include "ui/main_window/category_tree.h"
#include "ui/main_window/main_window.h"
#include "ui/main_window/title_list_view.h"

#include <QCursor>
#include <QMenu>

namespace ui {

void MainWindow::OnTitleListRightButtonDown()
{
    if (超级列表框1->selectedRow() != -1)
        播放->popup(QCursor::pos());
}

void MainWindow::OnPlayOnline()
{
    using namespace catalogue;
    const int32_t n = 超级列表框1->rowValue(超级列表框1->selectedRow());
    const page::Cut addresses = page::addressesBlock(state_.CatalogueText);
    state_.SectionText = addresses.section.bytes;
    const std::string_view categoryText = 树型框1->itemText(树型框1->selectedIndex());
    state_.SectionText = page::addressSection(addresses, categoryText).section.bytes;
    state_.LineArray = splitLines(state_.SectionText);

    playback::PlayerWindowInterface* player = player_->load();
    if (player == nullptr) {
        platform::showMessage(this, QStringLiteral("无法加载播放器：%1").arg(player_->errorString()),
                              platform::Buttons::Ok);
        return;
    }
    const std::string_view line = state_.LineArray.at(n);
    const QUrl address = platform::addressOfLine(line);
    if (!platform::isWebAddress(address)) {
        platform::showMessage(player->window(),
                              QStringLiteral("只能播放 http 或 https 地址：%1").arg(platform::fromGbk(line)),
                              platform::Buttons::Ok);
        return;
    }
    player->setAddress(address);
}

} // namespace ui
