#include "catalogue/startup/startup_gate.h"

#include "catalogue/reader/gb18030.h"
#include "catalogue/reader/line_rows.h"
#include "catalogue/reader/page_reader.h"

namespace catalogue {
namespace {

// The page's version text against the window's own (UTF-8): equal only where
// the page's bytes are the one GB18030 spelling of it.
bool isOwnVersion(std::string_view pageText, const std::string& ownText)
{
    return readsWhole(pageText) && utf8FromGbk(pageText) == ownText;
}

} // namespace

void OnMainWindowCreated(desktop::MainWindowInterface& window, ProgramState& state,
                         desktop::WebPageReader& reader, desktop::DefaultBrowser& browser,
                         const StartupAddresses& addresses)
{
    // The downloaded bytes become the text in place; a failed read is an empty page.
    state.CatalogueText =
        bytesToText(reader.read(addresses.catalogue, kCatalogueReadLimits).value_or(Text()));
    state.SectionText = page::versionText(state.CatalogueText).section.bytes;

    desktop::MessageBoxes& boxes = window.messageBoxes();
    if (!isOwnVersion(state.SectionText, window.ownVersionText())) {
        if (boxes.show("已有最新版本，是否更新", desktop::Buttons::YesNo) == desktop::Answer::Yes)
            browser.open(addresses.updateNotice);
        window.closeForGood();
        return;
    }
    if (window.anotherCopyRuns() == 1) {
        boxes.show("不能打开多个软件！", desktop::Buttons::Ok);
        window.closeForGood();
        return;
    }
    fillCategoryTree(window, state);
}

void fillCategoryTree(desktop::MainWindowInterface& window, ProgramState& state)
{
    state.SectionText = page::categoriesBlock(state.CatalogueText).section.bytes;
    const TextArray categoryLines = splitLines(state.SectionText);
    // The loop gathers the items; the tree takes them in one go.
    LineRows items;
    countedLoop(categoryLines, state.LoopIndex,
                [&] { items.append(categoryLines, state.LoopIndex, -1, state.LoopIndex); });
    window.showCategories(std::move(items));
}

} // namespace catalogue
