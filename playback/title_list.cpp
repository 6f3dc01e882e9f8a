// Fills the title list with the titles of the category the user selected.
// Each row carries its line number, which the play command pairs with the
// address line of the same number.

#include "catalogue/catalogue_page.h"
#include "ui/main_window/category_tree.h"
#include "ui/main_window/main_window.h"
#include "ui/main_window/title_list_view.h"

namespace ui {

void MainWindow::OnCategorySelected()
{
    using namespace catalogue;
    const Text titles = page::titlesBlock(state_.CatalogueText);
    // A category missing from the titles block keeps the rows that are shown.
    if (catalogue::find(titles, decimalText(树型框1->selectedIndex())) == kNotFound)
        return;
    超级列表框1->deleteAllRows();
    const Text section = page::titlesSection(titles, decimalText(树型框1->selectedIndex()));
    state_.LineArray = splitLines(section);

    超级列表框1->setUpdatesEnabled(false);
    countedLoop(state_.LineArray, state_.LoopIndex,
                [&] { 超级列表框1->appendRow(state_.LineArray.at(state_.LoopIndex), 0, state_.LoopIndex); });
    超级列表框1->setUpdatesEnabled(true);
}

} // namespace ui
