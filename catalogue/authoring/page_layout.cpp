#include "catalogue/authoring/page_layout.h"

#include "catalogue/reader/catalogue_page.h"
#include "catalogue/reader/gbk_characters.h"

#include <algorithm>
#include <queue>

namespace catalogue::make {
namespace {

using source::Block;
using source::Field;
using source::PageTemplate;
using source::Source;
using source::TemplatePart;

constexpr std::string_view kLineBreak = "\r\n";

// The page as it grows, remembering which text of the source or the template
// each byte was written for, so that a search result can be named by its place.
class PageWriter
{
public:
    // Offset at which bytes were written.
    size_t write(std::string_view bytes, const Field* field = nullptr)
    {
        const size_t at = page_.size();
        if (!bytes.empty())
            spans_.push_back({at, field});
        page_ += bytes;
        return at;
    }

    const std::string& page() const { return page_; }
    std::string release() { return std::move(page_); }

    // The place of the byte at offset; a byte that the layout adds itself
    // (a marker, a number, a line break) is named by the text written before it.
    Place placeOf(size_t offset) const
    {
        auto span = std::upper_bound(spans_.begin(), spans_.end(), offset,
                                     [](size_t at, const Span& s) { return at < s.begin; });
        size_t end = offset;
        while (span != spans_.begin()) {
            --span;
            if (span->field != nullptr)
                return columnIn(*span, std::min(end, span->begin + span->field->text.size()));
            end = span->begin;
        }
        return {};
    }

private:
    struct Span
    {
        size_t begin;
        const Field* field;
    };

    Place columnIn(const Span& span, size_t offset) const
    {
        Place place = span.field->at;
        for (size_t i = span.begin; i < offset; i += std::max<size_t>(characterWidth(page_, i), 1))
            ++place.column;
        return place;
    }

    std::string page_;
    std::vector<Span> spans_;
};

// Where the layout put each delimiter, as page offsets.
struct Plan
{
    size_t versionMarker = 0;
    size_t categoriesOpen = 0;
    size_t categoriesClose = 0;
    size_t titlesOpen = 0;
    size_t titlesClose = 0;
    size_t addressesOpen = 0;
    size_t addressesClose = 0;
    std::vector<size_t> textOpen; // by category number
    std::vector<size_t> textClose;
};

// A category's address section as the page holds it, closing line break included.
std::string addressSection(const source::Category& category)
{
    std::string section = category.text.text;
    for (size_t n = 0; n < category.titles.size(); ++n) {
        if (n > 0)
            section += kLineBreak;
        section += category.titles[n].address.text;
    }
    return section + category.text.text + std::string(kLineBreak);
}

// The address sections are found by text, not by order, so they may stand in
// any order: a text that stands inside another category's section goes before
// that section, or it would open there. Otherwise the source's order is kept.
std::vector<size_t> addressSectionOrder(const Source& gbk)
{
    const size_t count = gbk.categories.size();
    std::vector<std::string> sections;
    for (const source::Category& category : gbk.categories)
        sections.push_back(addressSection(category));
    std::vector<std::vector<size_t>> mustFollow(count);
    std::vector<size_t> waitingFor(count, 0);
    for (size_t inner = 0; inner < count; ++inner)
        for (size_t outer = 0; outer < count; ++outer)
            if (inner != outer && find(sections[outer], gbk.categories[inner].text.text) != kNotFound) {
                mustFollow[inner].push_back(outer);
                ++waitingFor[outer];
            }
    std::priority_queue<size_t, std::vector<size_t>, std::greater<>> ready;
    for (size_t i = 0; i < count; ++i)
        if (waitingFor[i] == 0)
            ready.push(i);
    std::vector<size_t> order;
    std::vector<bool> placed(count, false);
    while (!ready.empty()) {
        const size_t next = ready.top();
        ready.pop();
        order.push_back(next);
        placed[next] = true;
        for (const size_t later : mustFollow[next])
            if (--waitingFor[later] == 0)
                ready.push(later);
    }
    // Texts that stand inside each other's sections both ways: no order helps,
    // and the check after the layout names the place.
    for (size_t i = 0; i < count; ++i)
        if (!placed[i])
            order.push_back(i);
    return order;
}

class Layout
{
public:
    Layout(const Source& gbk, const Source& utf8) : gbk_(gbk), utf8_(utf8)
    {
        plan_.textOpen.resize(gbk.categories.size());
        plan_.textClose.resize(gbk.categories.size());
    }

    void write(const PageTemplate& pageTemplate)
    {
        for (const TemplatePart& part : pageTemplate.parts) {
            switch (part.kind) {
            case TemplatePart::Kind::Text:
                writer_.write(part.text.text, &part.text);
                break;
            case TemplatePart::Kind::LineBreak:
                writer_.write(kLineBreak);
                break;
            case TemplatePart::Kind::Block:
                writeBlock(part.block);
                break;
            }
        }
    }

    std::vector<Refusal> check() const
    {
        std::vector<Refusal> refusals;
        expectMarker(refusals, page::kVersionStart, 0, plan_.versionMarker);
        expectMarker(refusals, page::kCategoriesMarker, 0, plan_.categoriesOpen);
        expectMarker(refusals, page::kCategoriesMarker, plan_.categoriesOpen + page::kCategoriesMarker.size(),
                     plan_.categoriesClose);
        expectMarker(refusals, page::kTitlesStart, 0, plan_.titlesOpen);
        expectMarker(refusals, page::kTitlesEnd, plan_.titlesOpen + page::kTitlesStart.size(),
                     plan_.titlesClose);
        expectMarker(refusals, page::kAddressesStart, 0, plan_.addressesOpen);
        expectMarker(refusals, page::kAddressesEnd, plan_.addressesOpen + page::kAddressesStart.size(),
                     plan_.addressesClose);
        if (refusals.empty())
            checkCategoryTexts(refusals);
        return refusals;
    }

    std::string release() { return writer_.release(); }

private:
    void writeBlock(Block block)
    {
        switch (block) {
        case Block::Version:
            plan_.versionMarker = writer_.write(page::kVersionStart);
            writer_.write(gbk_.version.text, &gbk_.version);
            writer_.write(page::kVersionEnd);
            break;
        case Block::Categories:
            plan_.categoriesOpen = writer_.write(page::kCategoriesMarker);
            for (size_t i = 0; i < gbk_.categories.size(); ++i) {
                if (i > 0)
                    writer_.write(kLineBreak);
                writer_.write(gbk_.categories[i].text.text, &gbk_.categories[i].text);
            }
            plan_.categoriesClose = writer_.write(page::kCategoriesMarker);
            break;
        case Block::Titles:
            writeTitles();
            break;
        case Block::Addresses:
            writeAddresses();
            break;
        }
    }

    // Sections in ascending order, each number at the start of its own line
    // and right after the last title: with no digits in the titles, every
    // number first stands as its own opening delimiter.
    void writeTitles()
    {
        plan_.titlesOpen = writer_.write(page::kTitlesStart);
        writer_.write(kLineBreak);
        for (size_t i = 0; i < gbk_.categories.size(); ++i) {
            const std::string number = decimalText(int32_t(i));
            writer_.write(number);
            const auto& titles = gbk_.categories[i].titles;
            for (size_t n = 0; n < titles.size(); ++n) {
                if (n > 0)
                    writer_.write(kLineBreak);
                writer_.write(titles[n].title.text, &titles[n].title);
            }
            writer_.write(number);
            writer_.write(kLineBreak);
        }
        plan_.titlesClose = writer_.write(page::kTitlesEnd);
    }

    void writeAddresses()
    {
        plan_.addressesOpen = writer_.write(page::kAddressesStart);
        writer_.write(kLineBreak);
        for (const size_t i : addressSectionOrder(gbk_)) {
            const source::Category& category = gbk_.categories[i];
            plan_.textOpen[i] = writer_.write(category.text.text, &category.text);
            for (size_t n = 0; n < category.titles.size(); ++n) {
                if (n > 0)
                    writer_.write(kLineBreak);
                writer_.write(category.titles[n].address.text, &category.titles[n].address);
            }
            plan_.textClose[i] = writer_.write(category.text.text, &category.text);
            writer_.write(kLineBreak);
        }
        plan_.addressesClose = writer_.write(page::kAddressesEnd);
    }

    // The page's first occurrence of marker from offset `from` must be the one
    // the layout wrote at `planned`.
    void expectMarker(std::vector<Refusal>& refusals, std::string_view marker, size_t from,
                      size_t planned) const
    {
        const int32_t found = find(writer_.page(), marker, int32_t(from) + 1);
        if (found == kNotFound || size_t(found - 1) == planned)
            return;
        refusals.push_back(
            {.fault = Fault::MarkerOutOfPlace, .at = writer_.placeOf(size_t(found - 1)), .marker = marker});
    }

    // Within the addresses block as the layout wrote it, each category text
    // must first stand at its section's start and next at its section's end.
    void checkCategoryTexts(std::vector<Refusal>& refusals) const
    {
        const size_t base = plan_.addressesOpen + page::kAddressesStart.size();
        const std::string_view block =
            std::string_view(writer_.page()).substr(base, plan_.addressesClose - base);
        for (size_t i = 0; i < gbk_.categories.size(); ++i) {
            const std::string& text = gbk_.categories[i].text.text;
            const Place own = gbk_.categories[i].text.at;
            const int32_t first = find(block, text);
            if (base + size_t(first - 1) != plan_.textOpen[i]) {
                refusals.push_back({.fault = Fault::CategoryTextOpensEarly,
                                    .at = placeOf(base + size_t(first - 1), own),
                                    .subject = utf8_.categories[i].text.text,
                                    .other = own,
                                    .category = int32_t(i)});
                continue;
            }
            const int32_t next = find(block, text, first + length(text));
            if (base + size_t(next - 1) != plan_.textClose[i])
                refusals.push_back({.fault = Fault::CategoryTextClosesEarly,
                                    .at = placeOf(base + size_t(next - 1), own),
                                    .subject = utf8_.categories[i].text.text,
                                    .other = own,
                                    .category = int32_t(i)});
        }
    }

    Place placeOf(size_t offset, Place otherwise) const
    {
        const Place place = writer_.placeOf(offset);
        return place.line > 0 ? place : otherwise;
    }

    const Source& gbk_;
    const Source& utf8_;
    PageWriter writer_;
    Plan plan_;
};

} // namespace

LaidOutPage layOutPage(const Source& gbk, const Source& utf8, const PageTemplate& gbkTemplate)
{
    Layout layout(gbk, utf8);
    layout.write(gbkTemplate);
    std::vector<Refusal> refusals = layout.check();
    return {refusals.empty() ? layout.release() : std::string(), std::move(refusals)};
}

} // namespace catalogue::make
