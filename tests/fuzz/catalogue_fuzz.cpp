// Feeds arbitrary page bytes through the whole reading path and the page
// checker. Any crash or sanitizer report is a finding; so is a reading that
// differs from TextBetween composed by hand, a piece that does not stand
// where the reader says, or a checker report that differs from the reading.

#include "catalogue/authoring/page_check.h"
#include "catalogue/reader/page_reader.h"
#include "catalogue/reader/text_array.h"
#include "tests/support/text_array_elements.h"

#include <cstdlib>

namespace {

using namespace catalogue;

void expect(bool holds)
{
    if (!holds)
        std::abort();
}

// A piece the reader hands out stands in the page where it says.
void expectInPlace(std::string_view page, const page::Span& span)
{
    expect(span.offset <= page.size() && span.bytes.size() <= page.size() - span.offset);
    expect(page.substr(span.offset, span.bytes.size()) == span.bytes);
}

std::vector<Text> linesOf(const page::Cut& cut, std::string_view page)
{
    expectInPlace(page, cut.section);
    std::vector<Text> lines;
    for (const page::Span& line : page::linesOf(cut.section)) {
        expectInPlace(page, line);
        lines.emplace_back(line.bytes);
    }
    expect(lines == testing_support::elementsOf(splitLines(cut.section.bytes)));
    return lines;
}

bool playable(std::string_view address) { return address.starts_with("http://"); }

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const Text page = bytesToText(bytes);
    const check::Report report = check::checkPage(bytes, playable);

    const page::Cut version = page::versionText(page);
    expect(version.section.bytes == TextBetween(page, page::kVersionStart, page::kVersionEnd));
    expect(report.version == version.section.bytes);

    const page::Cut categories = page::categoriesBlock(page);
    const std::vector<Text> texts = linesOf(categories, page);
    expect(report.categories.size() == texts.size());
    const page::Cut titles = page::titlesBlock(page);
    const page::Cut addresses = page::addressesBlock(page);
    const Text titlesByHand = TextBetween(page, page::kTitlesStart, page::kTitlesEnd);
    const Text addressesByHand = TextBetween(page, page::kAddressesStart, page::kAddressesEnd);
    expect(titles.section.bytes == titlesByHand && addresses.section.bytes == addressesByHand);

    for (const check::Category& category : report.categories) {
        const Text number = decimalText(category.number);
        expect(category.text == texts[size_t(category.number)]);
        const std::optional<page::Cut> section = page::titlesSection(titles, number);
        expect(section.has_value() == (catalogue::find(titlesByHand, number) != kNotFound));
        if (section) {
            expect(section->section.bytes == TextBetween(titlesByHand, number, number));
            expect(category.titles == linesOf(*section, page));
        } else {
            expect(category.titles.empty());
        }
        const page::Cut addressSection = page::addressSection(addresses, category.text);
        expect(addressSection.section.bytes == TextBetween(addressesByHand, category.text, category.text));
        expect(category.addresses == linesOf(addressSection, page));
    }

    // A page the checker calls clean plays an address for every title.
    if (report.findings.empty())
        for (const check::Category& category : report.categories) {
            expect(category.titles.size() == category.addresses.size());
            for (const Text& address : category.addresses)
                expect(playable(address));
        }
    return 0;
}
