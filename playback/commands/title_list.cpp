// Fills the title list with the titles of the category the user selected.
// Each row carries its line number, which the play command pairs with the
// address line of the same number.

#include "playback/commands/title_list.h"

#include "catalogue/reader/line_rows.h"
#include "catalogue/reader/page_reader.h"

namespace playback {

void OnCategorySelected(desktop::MainWindowInterface& window, catalogue::ProgramState& state)
{
    using namespace catalogue;
    // Views into the page, which no handler changes: the block is read here
    // and never kept; LineArray and the rows keep views of the section's lines.
    const page::Cut titles = page::titlesBlock(state.CatalogueText);
    const Text number = decimalText(window.selectedCategoryIndex());
    const std::optional<page::Cut> section = page::titlesSection(titles, number);
    // A category missing from the titles block keeps the rows that are shown.
    if (!section)
        return;
    window.clearTitles();
    state.LineArray = splitLines(section->section.bytes);

    // The loop gathers the rows; the list takes them in one go.
    LineRows rows;
    countedLoop(state.LineArray, state.LoopIndex,
                [&] { rows.append(state.LineArray, state.LoopIndex, 0, state.LoopIndex); });
    window.showTitles(std::move(rows));
}

} // namespace playback
