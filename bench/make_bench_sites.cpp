// Writes the generated sites that process_bench serves, each an index.html in
// a folder of its own under the given folder: "large" (categories with their
// titles), "many" (categories alone) and "worst" (one-letter categories filling
// the given number of bytes). A program of its own, so that no probe started
// later inherits the peak memory of making them: Linux hands the peak of the
// image that exec replaces on to the new program.
//   make_bench_sites <folder> <large categories> <titles per category>
//                    <many categories> <worst page bytes>

#include "bench/large_catalogue.h"

#include <charconv>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string_view>

namespace {

bool wholeNumber(std::string_view text, long long& value)
{
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size() && value >= 1;
}

bool write(const std::filesystem::path& folder, const std::string& page)
{
    std::filesystem::create_directories(folder);
    std::ofstream file(folder / "index.html", std::ios::binary);
    file << page;
    file.close();
    if (file)
        return true;
    std::fprintf(stderr, "make_bench_sites: cannot write %s\n", (folder / "index.html").c_str());
    return false;
}

} // namespace

int main(int argc, char** argv)
{
    long long sizes[4] = {};
    bool valid = argc == 6;
    for (int k = 0; valid && k < 4; ++k)
        valid = wholeNumber(argv[k + 2], sizes[k]);
    const size_t worstBytes = size_t(sizes[3]);
    if (!valid || worstBytes <= bench::categoriesPage("a").size()) {
        std::fprintf(stderr, "usage: make_bench_sites <folder> <large categories> <titles per category> "
                             "<many categories> <worst page bytes, more than a page of one category>\n");
        return 2;
    }
    const std::filesystem::path folder = argv[1];
    const bool written = write(folder / "large", bench::largeCataloguePage(int(sizes[0]), int(sizes[1]))) &&
                         write(folder / "many", bench::manyCategoriesPage(int(sizes[2]))) &&
                         write(folder / "worst", bench::oneLetterCategoriesPage(worstBytes));
    return written ? 0 : 1;
}
