// Feeds arbitrary page bytes through the whole reading path: version,
// categories, and every category's titles and addresses, as the program reads
// them. Any crash or sanitizer report is a finding; the checks below catch
// results that could not have come from the page.

#include "catalogue/catalogue_page.h"
#include "catalogue/text_array.h"

#include <cstdlib>

namespace {

void expectPartOf(std::string_view whole, std::string_view part)
{
    if (part.find('\0') != std::string_view::npos ||
        (!part.empty() && whole.find(part) == std::string_view::npos))
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace catalogue;
    const Text page = bytesToText(std::string_view(reinterpret_cast<const char*>(data), size));
    expectPartOf(page, page::versionText(page));

    const Text categories = page::categoriesBlock(page);
    expectPartOf(page, categories);
    const TextArray categoryLines = splitLines(categories);
    const Text titles = page::titlesBlock(page);
    const Text addresses = page::addressesBlock(page);
    int32_t loopIndex = 0;
    countedLoop(categoryLines, loopIndex, [&] {
        const Text section = page::titlesSection(titles, decimalText(loopIndex - 1));
        expectPartOf(titles, section);
        const Text addressSection = page::addressSection(addresses, categoryLines.at(loopIndex));
        expectPartOf(addresses, addressSection);
        const TextArray titleLines = splitLines(section);
        const TextArray addressLines = splitLines(addressSection);
        for (int32_t n = 1; n <= titleLines.count(); ++n) {
            try {
                expectPartOf(addressSection, addressLines.at(n));
            } catch (const ElementAccessError&) {
                // A title without an address: the program reports it; nothing to check.
            }
        }
    });
    if (loopIndex != categoryLines.count() + 1)
        std::abort();
    return 0;
}
