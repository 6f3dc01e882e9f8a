#include "catalogue/authoring/page_check.h"

#include "catalogue/reader/gbk_characters.h"
#include "catalogue/reader/page_reader.h"

#include <algorithm>
#include <climits>
#include <map>
#include <optional>

namespace catalogue::check {
namespace {

// Turns byte offsets of the page into lines and character columns.
class PageMap
{
public:
    explicit PageMap(std::string_view page) : page_(page)
    {
        lineStarts_.push_back(0);
        for (size_t i = 0; i < page.size(); ++i)
            if (page[i] == '\n')
                lineStarts_.push_back(i + 1);
    }

    Place at(int64_t offset) const
    {
        const size_t clamped = static_cast<size_t>(std::clamp<int64_t>(offset, 0, int64_t(page_.size())));
        const auto next = std::upper_bound(lineStarts_.begin(), lineStarts_.end(), clamped);
        const size_t lineStart = *(next - 1);
        int32_t column = 1;
        for (size_t i = lineStart; i < clamped; i += std::max<size_t>(characterWidth(page_, i), 1))
            ++column;
        return {static_cast<int32_t>(next - lineStarts_.begin()), column};
    }

private:
    std::string_view page_;
    std::vector<size_t> lineStarts_;
};

struct Range
{
    int64_t begin;
    int64_t end;

    bool overlaps(const Range& other) const { return begin < other.end && other.begin < end; }
    bool holds(const Range& other) const { return begin <= other.begin && other.end <= end; }
};

// Where one category's section stands, as the program cuts it: its opening
// delimiter (the category's first occurrence), the section, and everything
// up to the end of its closing delimiter.
struct Placement
{
    int32_t category;
    Range opening;
    std::optional<Range> closing;
    Range section;

    Range whole() const { return {opening.begin, closing ? closing->end : section.end}; }
};

Placement placementOf(int32_t category, const page::Cut& cut)
{
    const Range section{int64_t(cut.section.offset), int64_t(cut.section.end())};
    std::optional<Range> closing;
    if (cut.closing != kNotFound)
        closing = Range{cut.closing, cut.closing + int64_t(cut.closingLength)};
    return {category, {cut.opening, cut.opening + int64_t(cut.openingLength)}, closing, section};
}

// The sections of all categories, ordered by where they open, so that the
// few that can touch a given place are found without visiting the rest: on
// a well-formed page no two of them overlap.
class Placements
{
public:
    explicit Placements(std::vector<Placement> all) : all_(std::move(all))
    {
        std::sort(all_.begin(), all_.end(),
                  [](const Placement& a, const Placement& b) { return a.opening.begin < b.opening.begin; });
        int64_t furthest = INT64_MIN;
        for (const Placement& placed : all_)
            furthestEnd_.push_back(furthest = std::max(furthest, placed.whole().end));
    }

    const std::vector<Placement>& all() const { return all_; }

    // The category whose delimiter or section the first occurrence of placed
    // lies in. An occurrence inside a section that holds all of placed is not
    // placed's fault: that section swallowed it, and is reported for it.
    std::optional<int32_t> capturer(const Placement& placed) const
    {
        const Range at = placed.opening;
        for (size_t i = openingBefore(at.end); i-- > 0 && furthestEnd_[i] > at.begin;) {
            const Placement& other = all_[i];
            if (other.category == placed.category)
                continue;
            const bool inDelimiter =
                at.overlaps(other.opening) || (other.closing && at.overlaps(*other.closing));
            const bool inSection = at.overlaps(other.section) && !other.section.holds(placed.whole());
            if (inDelimiter || inSection)
                return other.category;
        }
        return std::nullopt;
    }

    // Another category whose whole section placed's section takes in.
    std::optional<int32_t> swallowed(const Placement& placed) const
    {
        const Range section = placed.section;
        for (size_t i = openingBefore(section.begin); i < all_.size() && all_[i].opening.begin < section.end;
             ++i)
            if (all_[i].category != placed.category && section.holds(all_[i].whole()))
                return all_[i].category;
        return std::nullopt;
    }

private:
    // How many placements open before offset.
    size_t openingBefore(int64_t offset) const
    {
        return size_t(std::lower_bound(all_.begin(), all_.end(), offset,
                                       [](const Placement& p, int64_t at) { return p.opening.begin < at; }) -
                      all_.begin());
    }

    std::vector<Placement> all_;
    std::vector<int64_t> furthestEnd_; // the furthest end among the first i + 1 placements
};

class Checker
{
public:
    Checker(std::string_view bytes, const AddressCheck& playable)
        : bytes_(bytes), page_(bytesToText(bytes)), map_(page_), playable_(playable)
    {
    }

    Report run()
    {
        checkBytes();
        checkVersion();
        checkCategories();
        const page::Cut titles = page::titlesBlock(page_);
        const page::Cut addresses = page::addressesBlock(page_);
        checkBlock(titles, '+', Rule::TitlesBlockMissing, Rule::TitlesOpeningTooLong,
                   Rule::TitlesClosedEarly);
        checkBlock(addresses, '=', Rule::AddressesBlockMissing, Rule::AddressesOpeningTooLong,
                   Rule::AddressesClosedEarly);
        std::vector<bool> titlesShown;
        for (Category& category : report_.categories) {
            titlesShown.push_back(readTitles(category, titles));
            readAddresses(category, addresses);
        }
        reportPlacements(titlePlacements_, Rule::NumberCaptured, Rule::TitlesHoldAnother);
        reportPlacements(addressPlacements_, Rule::CategoryTextCaptured, Rule::AddressesHoldAnother);
        for (const Category& category : report_.categories) {
            if (titlesShown[size_t(category.number)] && category.titles.size() != category.addresses.size()) {
                Finding& mismatch = add(Rule::CountMismatch, categoryOffsets_[size_t(category.number)],
                                        category.number, category.text);
                mismatch.titleCount = int32_t(category.titles.size());
                mismatch.addressCount = int32_t(category.addresses.size());
            }
        }
        std::stable_sort(report_.findings.begin(), report_.findings.end(),
                         [](const Finding& a, const Finding& b) {
                             return std::pair(a.at.line, a.at.column) < std::pair(b.at.line, b.at.column);
                         });
        return std::move(report_);
    }

private:
    // The new finding, for the caller to add what its rule reports besides.
    Finding& add(Rule rule, int64_t offset, int32_t category = -1, Text subject = {})
    {
        return report_.findings.emplace_back(Finding{.rule = rule,
                                                     .at = offset < 0 ? Place{} : map_.at(offset),
                                                     .category = category,
                                                     .subject = std::move(subject)});
    }

    static std::vector<Text> texts(const std::vector<page::Span>& lines)
    {
        std::vector<Text> result;
        result.reserve(lines.size());
        for (const page::Span& line : lines)
            result.emplace_back(line.bytes);
        return result;
    }

    void checkBytes()
    {
        if (const size_t nul = bytes_.find('\0'); nul != std::string_view::npos)
            add(Rule::NulByte, int64_t(nul));
        constexpr int kMostReported = 20;
        int reported = 0;
        for (size_t i = 0; i < page_.size() && reported < kMostReported;) {
            const size_t width = characterWidth(page_, i);
            if (width == 0) {
                add(Rule::InvalidGbk, int64_t(i), -1, page_.substr(i, 2));
                ++reported;
            }
            i += std::max<size_t>(width, 1);
        }
    }

    void checkVersion()
    {
        const page::Cut cut = page::versionText(page_);
        report_.version = Text(cut.section.bytes);
        report_.versionMatches = report_.version == page::kOwnVersion;
        if (!cut.complete())
            add(Rule::VersionMissing, cut.opening != kNotFound ? int64_t(cut.section.offset) : -1, -1,
                report_.version);
        else if (!report_.versionMatches)
            add(Rule::VersionMismatch, int64_t(cut.section.offset), -1, report_.version);
    }

    void checkCategories()
    {
        const page::Cut cut = page::categoriesBlock(page_);
        if (!cut.complete())
            add(Rule::CategoriesMissing, cut.opening != kNotFound ? int64_t(cut.section.offset) : -1);
        std::map<std::string_view, int32_t> firstWithText;
        int32_t number = 0;
        for (const page::Span& line : page::linesOf(cut.section)) {
            categoryOffsets_.push_back(int64_t(line.offset));
            if (line.bytes.empty())
                add(Rule::EmptyCategory, int64_t(line.offset), number);
            else if (const auto [first, isNew] = firstWithText.try_emplace(line.bytes, number); !isNew)
                add(Rule::DuplicateCategory, int64_t(line.offset), number, Text(line.bytes)).otherCategory =
                    first->second;
            else
                distinctText_.push_back(number);
            report_.categories.push_back({number++, Text(line.bytes), {}, {}});
        }
    }

    void checkBlock(const page::Cut& cut, char sign, Rule missing, Rule tooLong, Rule closedEarly)
    {
        if (!cut.complete()) {
            add(missing, cut.opening != kNotFound ? int64_t(cut.section.offset) : -1);
            return;
        }
        if (cut.section.offset < page_.size() && page_[cut.section.offset] == sign)
            add(tooLong, cut.opening);
        // Past the closing run, another closing run means the first one came too
        // early, unless another block stands between them: then that run belongs
        // to the other block's text and nothing of this block is lost.
        size_t afterRun = size_t(cut.closing);
        while (afterRun < page_.size() && page_[afterRun] == sign)
            ++afterRun;
        const std::string_view closingMarker =
            std::string_view(page_).substr(size_t(cut.closing), cut.closingLength);
        const int32_t later = catalogue::find(page_, closingMarker, int32_t(afterRun) + 1);
        if (later != kNotFound && !anotherBlockOpens(afterRun, size_t(later - 1), sign))
            add(closedEarly, cut.closing).nextClosingLine = map_.at(later - 1).line;
    }

    // Whether a marker of a block other than the one made of `sign` stands in
    // the page's bytes from..to.
    bool anotherBlockOpens(size_t from, size_t to, char sign) const
    {
        const std::string_view between = std::string_view(page_).substr(from, to - from);
        const std::string_view others[] = {page::kVersionStart, page::kCategoriesMarker,
                                           sign == '+' ? page::kAddressesStart : page::kTitlesEnd};
        return std::any_of(std::begin(others), std::end(others), [&](std::string_view marker) {
            return catalogue::find(between, marker) != kNotFound;
        });
    }

    // Whether selecting the category shows titles at all (its number is in the block).
    bool readTitles(Category& category, const page::Cut& block)
    {
        const std::optional<page::Cut> cut = page::titlesSection(block, decimalText(category.number));
        if (!cut) {
            add(Rule::NumberAbsent, categoryOffsets_[size_t(category.number)], category.number,
                category.text);
            return false;
        }
        if (cut->closing == kNotFound)
            add(Rule::NumberOnlyOnce, cut->opening, category.number, category.text);
        const std::vector<page::Span> lines = page::linesOf(cut->section);
        category.titles = texts(lines);
        reportEmptyLines(lines, Rule::EmptyTitle, category.number);
        titlePlacements_.push_back(placementOf(category.number, *cut));
        return true;
    }

    void readAddresses(Category& category, const page::Cut& block)
    {
        const page::Cut cut = page::addressSection(block, category.text);
        const std::vector<page::Span> lines = page::linesOf(cut.section);
        category.addresses = texts(lines);
        // An empty category text is reported as such; what it cuts says nothing more.
        if (category.text.empty())
            return;
        if (cut.opening == kNotFound) {
            add(Rule::CategoryTextAbsent, categoryOffsets_[size_t(category.number)], category.number,
                category.text);
            return;
        }
        if (cut.closing == kNotFound)
            add(Rule::CategoryTextOnlyOnce, cut.opening, category.number, category.text);
        reportEmptyLines(lines, Rule::EmptyAddress, category.number);
        for (const page::Span& line : lines)
            if (!line.bytes.empty() && !playable_(line.bytes))
                add(Rule::UnplayableAddress, int64_t(line.offset), category.number, Text(line.bytes));
        // A second category with the same text cuts the same section; that is reported as a duplicate.
        if (std::binary_search(distinctText_.begin(), distinctText_.end(), category.number))
            addressPlacements_.push_back(placementOf(category.number, cut));
    }

    void reportPlacements(std::vector<Placement> found, Rule captured, Rule holdsAnother)
    {
        const Placements placements(std::move(found));
        for (const Placement& placed : placements.all()) {
            const Category& category = report_.categories[size_t(placed.category)];
            if (const auto by = placements.capturer(placed))
                add(captured, placed.opening.begin, category.number, category.text).otherCategory = *by;
            if (const auto other = placements.swallowed(placed))
                add(holdsAnother, placed.opening.begin, category.number, category.text).otherCategory =
                    *other;
        }
    }

    void reportEmptyLines(const std::vector<page::Span>& lines, Rule rule, int32_t category)
    {
        for (const page::Span& line : lines)
            if (line.bytes.empty())
                add(rule, int64_t(line.offset), category);
    }

    std::string_view bytes_;
    Text page_;
    PageMap map_;
    Report report_;
    const AddressCheck& playable_;
    std::vector<int64_t> categoryOffsets_;
    std::vector<int32_t> distinctText_; // categories whose text no earlier category has, ascending
    std::vector<Placement> titlePlacements_;
    std::vector<Placement> addressPlacements_;
};

} // namespace

Report checkPage(std::string_view pageBytes, const AddressCheck& playable)
{
    return Checker(pageBytes, playable).run();
}

} // namespace catalogue::check
