/*
 * Runs the start-up checks in a fixed order: page download, version comparison, test for another
 * copy, then the category tree. Either failed check closes the window and returns before the tree
 * is filled. The sections are views into state.CatalogueText, so that text has to be set before
 * anything is cut from it.
 */
#include "catalogue/startup/startup_gate.h"

#include "catalogue/reader/line_rows.h"
#include "catalogue/reader/page_reader.h"
#include "platform/core/gbk.h"
#include "platform/core/http_read.h"
#include "platform/widgets/default_browser.h"
#include "platform/widgets/message_box.h"
#include "platform/widgets/wait_cursor.h"
#include "ui/main_window/main_window.h"

namespace catalogue {
namespace {

std::optional<Text> download(const QUrl& address)
{
    // Lives until the return, so the wait cursor covers the read and is gone before a message box
    // can open.
    const platform::WaitCursor waitCursor;
    return platform::readWebPage(address).body;
}

} // namespace

void OnMainWindowCreated(ui::MainWindow& window, ProgramState& state, const QUrl& catalogueAddress,
                         const QUrl& updateNoticeAddress)
{
    // The downloaded bytes become the text in place; a failed read is an empty page.
    state.CatalogueText = bytesToText(download(catalogueAddress).value_or(Text()));
    // An empty page gives an empty version text, so a failed download leads to the update question
    // unless the window's own version text is empty too.
    state.SectionText = page::versionText(state.CatalogueText).section.bytes;

    if (state.SectionText != platform::toGbk(window.ownVersionText())) {
        const auto answer = platform::showMessage(&window, QStringLiteral("已有最新版本，是否更新"),
                                                  platform::Buttons::YesNo);
        // The answer only decides whether the browser opens; the window closes either way.
        if (answer == platform::Answer::Yes)
            platform::openInDefaultBrowser(updateNoticeAddress);
        window.closeForGood();
        return;
    }
    if (window.anotherCopyRuns() == 1) {
        platform::showMessage(&window, QStringLiteral("不能打开多个软件！"), platform::Buttons::Ok);
        window.closeForGood();
        return;
    }
    fillCategoryTree(window, state);
}

void fillCategoryTree(ui::MainWindow& window, ProgramState& state)
{
    state.SectionText = page::categoriesBlock(state.CatalogueText).section.bytes;
    const TextArray categoryLines = splitLines(state.SectionText);
    // The loop gathers the items; the tree takes them in one go.
    LineRows items;
    // LoopIndex is both element and value, so the two rise together and all the lines collapse
    // into a single run; an empty block appends nothing.
    countedLoop(categoryLines, state.LoopIndex,
                [&] { items.append(categoryLines, state.LoopIndex, -1, state.LoopIndex); });
    // The rows share ownership of the line index, so it outlives categoryLines; the bytes stay in
    // state.CatalogueText.
    window.showCategories(std::move(items));
}

} // namespace catalogue
