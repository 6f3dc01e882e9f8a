/*
 * Checks a catalogue page by cutting it with the searches its readers use and reporting where
 * those cuts miss, end early or land in the wrong place. A Checker holds the converted page, views
 * of the titles and addresses blocks and the growing report, and PageMap turns byte offsets into
 * lines and columns as findings are added. The category list is read first, because titles are
 * then looked up by a category's number and addresses by its text. Findings are sorted by place at
 * the end.
 */
#include "catalogue/page_check.h"

#include "catalogue/catalogue_page.h"
#include "catalogue/gbk_characters.h"

#include <algorithm>
#include <map>

namespace catalogue::check {
namespace {

bool isDigit(char byte) { return byte >= '0' && byte <= '9'; }

// Turns byte offsets of the page into lines and character columns.
class PageMap
{
public:
    explicit PageMap(std::string_view page) : page_(page)
    {
        // The first line starts at offset 0, so the list is never empty and at() finds an entry at
        // or before any clamped offset.
        lineStarts_.push_back(0);
        // Looking for the bare byte works in GBK: a trail byte is 0x40 or higher, so a line feed
        // is never half of a character.
        for (size_t i = 0; i < page.size(); ++i)
            if (page[i] == '\n')
                lineStarts_.push_back(i + 1);
    }

    Position at(int64_t offset) const
    {
        const size_t clamped = static_cast<size_t>(std::clamp<int64_t>(offset, 0, int64_t(page_.size())));
        const auto next = std::upper_bound(lineStarts_.begin(), lineStarts_.end(), clamped);
        const size_t lineStart = *(next - 1);
        int32_t column = 1;
        // A byte that forms no character has width 0; it counts as one column so that the loop
        // moves on.
        for (size_t i = lineStart; i < clamped; i += std::max<size_t>(characterWidth(page_, i), 1))
            ++column;
        return {static_cast<int32_t>(next - lineStarts_.begin()), column};
    }

private:
    std::string_view page_;
    std::vector<size_t> lineStarts_;
};

// Where TextBetween finds its section, by the very same searches: 1-based
// positions of the section's first byte and of the end marker.
struct Cut
{
    int32_t start;
    int32_t end;
    bool startFound;
    bool endFound;
    // 0-based page offset of the section's first byte, never before the page.
    int64_t offset() const { return std::max(start - 1, 0); }
};

Cut locate(std::string_view source, std::string_view startMarker, std::string_view endMarker)
{
    // The end marker is sought from just past the start marker, so the two cannot overlap. A
    // 10-byte start marker found at position 5 gives start 15 and offset() 14.
    const int32_t p = catalogue::find(source, startMarker);
    const int32_t s = p + length(startMarker);
    const int32_t q = catalogue::find(source, endMarker, s);
    return {s, q, p != kNotFound, q != kNotFound};
}

bool beginsLine(std::string_view block, int32_t position)
{
    // The position is 1-based, so the byte before it has index position - 2.
    return position == 1 || block[size_t(position - 2)] == '\n';
}

class Checker
{
public:
    // Offsets found in page_ are resolved by a map of the raw bytes, so the two must agree byte
    // for byte as far as page_ reaches. The object keeps only a view of the bytes and a reference
    // to playable, and both must outlive it.
    Checker(std::string_view bytes, const AddressCheck& playable)
        : bytes_(bytes), page_(bytesToText(bytes)), map_(bytes), playable_(playable),
          titlesBlock_(ViewBetween(page_, page::kTitlesStart, page::kTitlesEnd)),
          addressesBlock_(ViewBetween(page_, page::kAddressesStart, page::kAddressesEnd))
    {
    }

    // Can be called once, since the report is moved out. checkCategories has to run before the
    // loop: it fills the categories and their offsets, and opensLongerCategory needs the complete
    // list.
    Report run()
    {
        checkBytes();
        checkVersion();
        checkCategories();
        const Cut titles = checkBlock(page::kTitlesStart, page::kTitlesEnd, '+', Rule::TitlesBlockMissing,
                                      Rule::TitlesOpeningTooLong, Rule::TitlesClosedEarly);
        const Cut addresses =
            checkBlock(page::kAddressesStart, page::kAddressesEnd, '=', Rule::AddressesBlockMissing,
                       Rule::AddressesOpeningTooLong, Rule::AddressesClosedEarly);
        for (Category& category : report_.categories) {
            const bool titlesShown = checkTitles(category, titles);
            checkAddresses(category, addresses, titlesShown);
        }
        // Being stable, the sort leaves findings at the same line and column in the order the
        // checks made them.
        std::stable_sort(report_.findings.begin(), report_.findings.end(),
                         [](const Finding& a, const Finding& b) {
                             return std::pair(a.at.line, a.at.column) < std::pair(b.at.line, b.at.column);
                         });
        return std::move(report_);
    }

private:
    // A negative offset means there is no place to point at. What first and second hold depends on
    // the rule: both counts for CountMismatch, the earlier category's number for
    // DuplicateCategory.
    void add(Rule rule, int64_t offset, int32_t category = -1, Text subject = {}, int32_t first = 0,
             int32_t second = 0)
    {
        report_.findings.push_back(
            {rule, offset < 0 ? Position{} : map_.at(offset), category, std::move(subject), first, second});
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
                // The subject is the bad byte with the one after it, if any, but the scan advances
                // by a single byte, so the second is judged on its own too.
                add(Rule::InvalidGbk, int64_t(i), -1, page_.substr(i, 2));
                ++reported;
            }
            i += std::max<size_t>(width, 1);
        }
    }

    void checkVersion()
    {
        report_.version = page::versionText(page_);
        report_.versionMatches = report_.version == page::kOwnVersion;
        const Cut cut = locate(page_, page::kVersionStart, page::kVersionEnd);
        // With only the end marker gone, the finding points just past the start marker.
        if (!cut.startFound || !cut.endFound)
            add(Rule::VersionMissing, cut.startFound ? cut.offset() : -1, -1, report_.version);
        else if (!report_.versionMatches)
            add(Rule::VersionMismatch, cut.offset(), -1, report_.version);
    }

    void checkCategories()
    {
        const Cut cut = locate(page_, page::kCategoriesMarker, page::kCategoriesMarker);
        if (!cut.startFound || !cut.endFound)
            add(Rule::CategoriesMissing, cut.startFound ? cut.offset() : -1);
        std::map<Text, int32_t> firstWithText;
        int64_t offset = cut.offset();
        int32_t number = 0;
        const TextArray lines =
            splitLines(ViewBetween(page_, page::kCategoriesMarker, page::kCategoriesMarker));
        for (const Text& text : lines.elements()) {
            // Pushed for empty lines too, so a category's number is also its index here and in
            // report_.categories.
            categoryOffsets_.push_back(offset);
            // Empty texts stay out of the map and so are not duplicates of each other. try_emplace
            // keeps the first number, so a third copy is also reported against the first.
            if (text.empty())
                add(Rule::EmptyCategory, offset, number);
            else if (const auto [first, isNew] = firstWithText.try_emplace(text, number); !isNew)
                add(Rule::DuplicateCategory, offset, number, text, first->second);
            // The 2 steps over the CR LF between lines: a 6-byte text at offset 100 puts the next
            // one at 108.
            offset += int64_t(text.size()) + 2;
            report_.categories.push_back({number++, text, {}, {}});
        }
    }

    Cut checkBlock(std::string_view startMarker, std::string_view endMarker, char sign, Rule missing,
                   Rule tooLong, Rule closedEarly)
    {
        const Cut cut = locate(page_, startMarker, endMarker);
        if (!cut.startFound || !cut.endFound) {
            add(missing, cut.startFound ? cut.offset() : -1);
            return cut;
        }
        // A run of 22 plus signs at offset 100 matches its first 21 and leaves one at offset 121,
        // reported at 100. From 34 on, the 13 closing signs are found in the same run and the
        // block is empty.
        if (size_t(cut.start - 1) < page_.size() && page_[size_t(cut.start - 1)] == sign)
            add(tooLong, cut.offset() - int64_t(startMarker.size()));
        // Past the closing run, another closing run means the first one came too early.
        size_t afterRun = size_t(cut.end - 1);
        // The whole run is skipped, not just one marker's length, or a closing run of 26 plus
        // signs would count as two.
        while (afterRun < page_.size() && page_[afterRun] == sign)
            ++afterRun;
        const int32_t later = catalogue::find(page_, endMarker, int32_t(afterRun) + 1);
        if (later != kNotFound)
            add(closedEarly, cut.end - 1, -1, {}, map_.at(later - 1).line);
        return cut;
    }

    // Whether selecting the category shows titles at all (its number is in the block).
    bool checkTitles(Category& category, const Cut& blockCut)
    {
        const std::string_view block = titlesBlock_;
        const Text number = decimalText(category.number);
        const int64_t base = blockCut.offset();
        // The result is 1-based within the block, so base + first - 1 is its page offset.
        const int32_t first = catalogue::find(block, number);
        if (first == kNotFound) {
            add(Rule::NumberAbsent, categoryOffsets_[size_t(category.number)], category.number,
                category.text);
            return false;
        }
        if (catalogue::find(block, number, first + length(number)) == kNotFound)
            add(Rule::NumberOnlyOnce, base + first - 1, category.number, category.text);
        // The digits match anywhere, so category 1 may first be found in "10" or "21"; the digit
        // after it gives away the former, the missing line start the latter.
        const size_t afterNumber = size_t(first - 1) + number.size();
        if (!beginsLine(block, first) || (afterNumber < block.size() && isDigit(block[afterNumber])))
            add(Rule::NumberCaptured, base + first - 1, category.number, category.text);

        category.titles = splitLines(ViewBetweenAt(block, first, number, number)).elements();
        reportEmptyPieces(category.titles, base + first - 1 + int64_t(number.size()), Rule::EmptyTitle,
                          category.number);
        return true;
    }

    void checkAddresses(Category& category, const Cut& blockCut, bool titlesShown)
    {
        const std::string_view block = addressesBlock_;
        const int64_t base = blockCut.offset();
        const int64_t categoryLine = categoryOffsets_[size_t(category.number)];
        const int32_t first = catalogue::find(block, category.text);
        category.addresses = splitLines(ViewBetweenAt(block, first, category.text, category.text)).elements();
        // An empty text delimits nothing and was already reported as EmptyCategory.
        if (!category.text.empty()) {
            if (first == kNotFound) {
                add(Rule::CategoryTextAbsent, categoryLine, category.number, category.text);
            } else {
                if (catalogue::find(block, category.text, first + length(category.text)) == kNotFound)
                    add(Rule::CategoryTextOnlyOnce, base + first - 1, category.number, category.text);
                // With categories "Menu" and "Menus", a "Menus" line standing first in the block
                // is where the search for "Menu" lands.
                if (!beginsLine(block, first) || opensLongerCategory(block, first, category))
                    add(Rule::CategoryTextCaptured, base + first - 1, category.number, category.text);
                const int64_t sectionStart = base + first - 1 + int64_t(category.text.size());
                reportEmptyPieces(category.addresses, sectionStart, Rule::EmptyAddress, category.number);
                int64_t offset = sectionStart;
                for (const Text& address : category.addresses) {
                    if (!address.empty() && !playable_(address))
                        add(Rule::UnplayableAddress, offset, category.number, address);
                    offset += int64_t(address.size()) + 2;
                }
            }
        }
        // Skipped when the number is absent from the titles block, as NumberAbsent already tells
        // of that; an empty category text is still compared.
        if (titlesShown && category.titles.size() != category.addresses.size())
            add(Rule::CountMismatch, categoryLine, category.number, category.text,
                int32_t(category.titles.size()), int32_t(category.addresses.size()));
    }

    // Whether another, longer category's text stands where this one was found.
    bool opensLongerCategory(std::string_view block, int32_t position, const Category& category) const
    {
        const std::string_view rest = block.substr(size_t(position - 1));
        // Only strictly longer texts count, which leaves out the category itself and its
        // duplicates.
        return std::any_of(report_.categories.begin(), report_.categories.end(), [&](const Category& other) {
            return other.text.size() > category.text.size() && other.text.starts_with(category.text) &&
                   rest.starts_with(other.text);
        });
    }

    // The offset must be the page offset of the first piece; each step adds the piece and its CR
    // LF.
    void reportEmptyPieces(const std::vector<Text>& pieces, int64_t offset, Rule rule, int32_t category)
    {
        for (const Text& piece : pieces) {
            if (piece.empty())
                add(rule, offset, category);
            offset += int64_t(piece.size()) + 2;
        }
    }

    std::string_view bytes_;
    // Must stay declared before the views below: members are initialised in declaration order, and
    // the views are cut from this text.
    Text page_;
    PageMap map_;
    Report report_;
    const AddressCheck& playable_;
    // Views into page_, cut once with the program's own searches.
    const std::string_view titlesBlock_;
    const std::string_view addressesBlock_;
    std::vector<int64_t> categoryOffsets_;
};

} // namespace

Report checkPage(std::string_view pageBytes, const AddressCheck& playable)
{
    return Checker(pageBytes, playable).run();
}

} // namespace catalogue::check
