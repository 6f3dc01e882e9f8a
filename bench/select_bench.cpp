// Selecting a category on a large page, against its floor: glibc memmem
// finding the same section in the same page, plus a bare list filled with the
// same rows. Prints medians and select_ratio (goal: at most 1.5).

#include "app/program.h"
#include "bench/large_catalogue.h"
#include "bench/median.h"
#include "ui/main_window/category_tree.h"
#include "ui/main_window/main_window.h"
#include "ui/main_window/title_list_view.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QListWidget>
#include <QStringDecoder>

#include <cstdio>
#include <cstring>

namespace {

constexpr int kCategories = 5000;
constexpr int kTitlesPerCategory = 20;
constexpr int kRuns = 15;

std::string_view between(std::string_view text, std::string_view start, std::string_view end)
{
    const char* opening =
        static_cast<const char*>(memmem(text.data(), text.size(), start.data(), start.size()));
    const size_t from = size_t(opening - text.data()) + start.size();
    const char* closing =
        static_cast<const char*>(memmem(text.data() + from, text.size() - from, end.data(), end.size()));
    return text.substr(from, size_t(closing - text.data()) - from);
}

double floorMilliseconds(const std::string& page, QListWidget& list, int category)
{
    QElapsedTimer clock;
    clock.start();
    const std::string number = std::to_string(category);
    const std::string_view titles = between(page, catalogue::page::kTitlesStart, catalogue::page::kTitlesEnd);
    const std::string_view section = between(titles, number, number);
    list.clear();
    QStringDecoder decoder("GB18030");
    size_t from = 0;
    for (size_t end;
         (end = section.find("\r\n", from)) != std::string_view::npos || from <= section.size();) {
        end = std::min(end, section.size());
        list.addItem(decoder.decode(QByteArrayView(section.data() + from, qsizetype(end - from))));
        from = end + 2;
    }
    return double(clock.nsecsElapsed()) / 1e6;
}

double programMilliseconds(ui::MainWindow& window, int category)
{
    window.树型框1->clearSelection();
    QElapsedTimer clock;
    clock.start();
    window.树型框1->topLevelItem(category)->setSelected(true); // runs the selection handler
    return double(clock.nsecsElapsed()) / 1e6;
}

} // namespace

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    const std::string page = bench::largeCataloguePage(kCategories, kTitlesPerCategory);
    catalogue::ProgramState state;
    state.CatalogueText = page;
    app::Program wired(state);
    ui::MainWindow& window = wired.window();
    for (int k = 0; k < kCategories; ++k)
        window.树型框1->addItem(bench::categoryText(k), k + 1, true, 0);
    window.show();
    QListWidget floorList;
    floorList.show();

    std::vector<double> program, floor;
    const int last = kCategories - 1;
    for (int run = 0; run < kRuns; ++run) {
        program.push_back(programMilliseconds(window, last - run % 2));
        floor.push_back(floorMilliseconds(page, floorList, last - run % 2));
    }
    if (window.超级列表框1->count() != kTitlesPerCategory || floorList.count() != kTitlesPerCategory) {
        std::fprintf(stderr, "select_bench: the lists hold %d and %d rows, not %d\n",
                     window.超级列表框1->count(), floorList.count(), kTitlesPerCategory);
        return 1;
    }
    std::printf("select_ms: %.3f\nselect_floor_ms: %.3f\nselect_ratio: %.2f\n", bench::median(program),
                bench::median(floor), bench::median(program) / bench::median(floor));
    return 0;
}
