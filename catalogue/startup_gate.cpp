// The first handler of every run: download the catalogue page, let the
// program go on only with a matching version and as the only copy, and fill
// the category tree.

#include "catalogue/line_rows.h"
#include "catalogue/page_reader.h"
#include "platform/default_browser.h"
#include "platform/gbk.h"
#include "platform/http_read.h"
#include "platform/message_box.h"
#include "platform/single_instance.h"
#include "ui/main_window/category_tree.h"
#include "ui/main_window/main_window.h"

#include <QLabel>

namespace ui {

void MainWindow::OnMainWindowCreated()
{
    using namespace catalogue;
    TextArray categoryLines;

    // The downloaded bytes become the text in place; a failed read is an empty page.
    state_.CatalogueText = bytesToText(platform::readWebPage(addresses_.catalogue).value_or(Text()));
    state_.SectionText = page::versionText(state_.CatalogueText).section.bytes;

    if (state_.SectionText != platform::toGbk(标签1->text())) {
        const auto answer =
            platform::showMessage(this, QStringLiteral("已有最新版本，是否更新"), platform::Buttons::YesNo);
        if (answer == platform::Answer::Yes)
            platform::openInDefaultBrowser(addresses_.updateNotice);
        closeForGood();
        return;
    }
    if (单一实例1->anotherCopyRuns() == 1) {
        platform::showMessage(this, QStringLiteral("不能打开多个软件！"), platform::Buttons::Ok);
        closeForGood();
        return;
    }

    state_.SectionText = page::categoriesBlock(state_.CatalogueText).section.bytes;
    categoryLines = splitLines(state_.SectionText);
    // The loop gathers the items; the tree takes them in one go.
    LineRows items;
    countedLoop(categoryLines, state_.LoopIndex,
                [&] { items.append(categoryLines, state_.LoopIndex, -1, state_.LoopIndex); });
    树型框1->addItems(std::move(items));
}

} // namespace ui
