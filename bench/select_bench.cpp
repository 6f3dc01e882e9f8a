// Selecting a category, measured in the real main window:
// - on a page of 5,000 categories, against its floor: glibc memmem finding
//   the same section in the same page, plus a bare list filled with the same
//   rows (select_ratio, goal: at most 1.5);
// - a category of 1,000,000 titles (huge_category_select_ms, goal: 200 ms)
//   and a category whose one title is 10,000,000 characters
//   (long_line_select_ms, goal: 100 ms), each until the list is painted.
// Those sizes are the defaults; the test run asks for small ones:
//   select_bench [--categories=N] [--titles-per-category=N] [--huge-category-titles=N]
//                [--long-title-characters=N]

#include "app/program.h"
#include "bench/large_catalogue.h"
#include "bench/median.h"
#include "bench/options.h"
#include "catalogue/reader/line_rows.h"
#include "catalogue/reader/page_reader.h"
#include "catalogue/startup/startup_gate.h"
#include "ui/main_window/main_window.h"
#include "ui/named_controls/named_controls.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QItemSelectionModel>
#include <QListWidget>
#include <QStringDecoder>

#include <cstdio>
#include <cstring>
#include <map>
#include <optional>
#include <stdexcept>

namespace {

constexpr int kRuns = 15;

const std::map<std::string, long long> kDefaults = {
    {"categories", 5000},
    {"titles-per-category", 20},
    {"huge-category-titles", 1000000},
    {"long-title-characters", 10000000},
};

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

// The program's main window on page, its tree filled by the start-up gate's own last step.
struct WindowOnPage
{
    explicit WindowOnPage(std::string page) : program(state), window(program.window())
    {
        state.CatalogueText = std::move(page);
        catalogue::fillCategoryTree(window, state);
        window.show();
    }

    // Selects the category and returns the milliseconds until the list is painted.
    double select(int category, bool paint)
    {
        QAbstractItemView* tree = named_controls::categoryTree(window);
        tree->selectionModel()->clearSelection();
        QElapsedTimer clock;
        clock.start();
        tree->selectionModel()->select(tree->model()->index(category, 0),
                                       QItemSelectionModel::ClearAndSelect);
        if (paint)
            named_controls::titleList(window)->repaint();
        return double(clock.nsecsElapsed()) / 1e6;
    }

    catalogue::ProgramState state;
    app::Program program;
    ui::MainWindow& window;
};

// The version and a categories block of one category, whose titles section is titles.
std::string oneCategoryPage(const std::string& titles)
{
    using namespace catalogue::page;
    return std::string(kVersionStart) + std::string(kOwnVersion) + std::string(kVersionEnd) + "\r\n" +
           std::string(kCategoriesMarker) + bench::categoryText(0) + std::string(kCategoriesMarker) + "\r\n" +
           std::string(kTitlesStart) + "0" + titles + "0" + std::string(kTitlesEnd) + "\r\n";
}

double medianSelect(WindowOnPage& program, int runs)
{
    std::vector<double> times;
    for (int run = 0; run < runs; ++run)
        times.push_back(program.select(0, true));
    return bench::median(times);
}

bool listHolds(const WindowOnPage& program, long long rows, const char* what)
{
    const int shown = named_controls::rowCount(named_controls::titleList(program.window));
    if (shown == rows)
        return true;
    std::fprintf(stderr, "select_bench: %s: the list holds %d rows, not %lld\n", what, shown, rows);
    return false;
}

} // namespace

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    std::optional<bench::Options> options;
    try {
        options.emplace(argc, argv, 1, kDefaults);
    } catch (const std::invalid_argument& error) {
        std::fprintf(stderr, "select_bench: %s\nusage: select_bench %s\n", error.what(),
                     bench::Options::synopsis(kDefaults).c_str());
        return 2;
    }
    // Selections alternate between the last two categories.
    const int categories = int((*options)["categories"]);
    if (categories < 2) {
        std::fprintf(stderr, "select_bench: --categories must be at least 2\n");
        return 2;
    }
    {
        const int titlesPerCategory = int((*options)["titles-per-category"]);
        WindowOnPage program(bench::largeCataloguePage(categories, titlesPerCategory));
        QListWidget floorList;
        floorList.show();
        std::vector<double> times, floor;
        const int last = categories - 1;
        for (int run = 0; run < kRuns; ++run) {
            times.push_back(program.select(last - run % 2, false));
            floor.push_back(floorMilliseconds(program.state.CatalogueText, floorList, last - run % 2));
        }
        if (!listHolds(program, titlesPerCategory, "a category of the large page") ||
            floorList.count() != titlesPerCategory)
            return 1;
        std::printf("select_ms: %.3f\nselect_floor_ms: %.3f\nselect_ratio: %.2f\n", bench::median(times),
                    bench::median(floor), bench::median(times) / bench::median(floor));
    }
    {
        const long long huge = (*options)["huge-category-titles"];
        std::string titles;
        const std::string title = "\xBB\xF9\xB4\xA1\xBD\xCC\xB3\xCC"; // 基础教程
        for (long long n = 0; n < huge; ++n)
            titles += (n > 0 ? "\r\n" : "") + title;
        WindowOnPage program(oneCategoryPage(titles));
        const double time = medianSelect(program, 5);
        if (!listHolds(program, huge, "the huge category"))
            return 1;
        std::printf("huge_category_select_ms: %.1f\n", time);
    }
    {
        const long long characters = (*options)["long-title-characters"];
        std::string title;
        title.reserve(size_t(2 * characters));
        for (long long i = 0; i < characters; ++i)
            title += "\xBB\xF9"; // 基
        WindowOnPage program(oneCategoryPage(title));
        const double time = medianSelect(program, 5);
        if (!listHolds(program, 1, "the long title"))
            return 1;
        std::printf("long_line_select_ms: %.1f\n", time);
    }
    return 0;
}
