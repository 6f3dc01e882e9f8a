/*
 * Turns a UTF-8 source, with or without a template, into a GBK page or a sorted list of refusals.
 * Reading comes first, then the encoding of each text, then the layout, and last a proof that
 * reads the page back. A refusal does not stop reading or encoding, so one run can report many
 * faults, but the layout needs an empty list and the proof needs a layout that refused nothing.
 * Places keep pointing into the UTF-8 input after the text has become GBK.
 */
#include "catalogue/authoring/page_maker.h"

#include "catalogue/authoring/page_layout.h"
#include "catalogue/authoring/page_proof.h"
#include "catalogue/reader/catalogue_page.h"
#include "catalogue/reader/gbk_characters.h"

#include <algorithm>
#include <array>
#include <map>

namespace catalogue::make {
namespace {

using source::Field;
using source::Source;

// Texts that would open or close a block wherever they stand: the version's
// and the categories' markers, and the shortest runs that end the titles
// block or open the addresses block.
constexpr std::array<std::string_view, 4> kMarkers{page::kVersionStart, page::kCategoriesMarker,
                                                   page::kTitlesEnd, page::kAddressesStart};

// ０ to ９ in GBK: read as the same digits by a person, and not as ASCII digits by a search.
std::string fullWidthDigit(char32_t digit) { return {char(0xA3), char(0xB0 + (digit - U'0'))}; }

bool isAsciiDigit(char32_t c) { return c >= U'0' && c <= U'9'; }

// Digits separated by single dots, as the program's own version text is
// written; no blank, no 了 and no marker can stand in it.
bool hasVersionForm(std::string_view text)
{
    // A dot counts only right after a digit: "1.2" passes, ".1" and "1..2" fail at the dot, and
    // "1." and the empty text fail at the end, where a digit must have come last.
    bool afterDigit = false;
    for (const char c : text) {
        if (c == '.' && afterDigit)
            afterDigit = false;
        else if (c >= '0' && c <= '9')
            afterDigit = true;
        else
            return false;
    }
    return afterDigit;
}

// Whether bytes are one character that the program reads as such.
bool isOneGbkCharacter(std::string_view bytes)
{
    // An empty result from the encoder fits neither size and so counts as no character. A single
    // byte must be ASCII, and two bytes must be taken as a pair by the reader's characterWidth.
    if (bytes.size() == 1)
        return static_cast<unsigned char>(bytes[0]) < 0x80;
    return bytes.size() == 2 && characterWidth(bytes, 0) == 2;
}

Fault faultOf(source::FormFault fault)
{
    switch (fault) {
    case source::FormFault::NotUtf8:
        return Fault::NotUtf8;
    case source::FormFault::VersionMissing:
        return Fault::VersionMissing;
    case source::FormFault::VersionTwice:
        return Fault::VersionTwice;
    case source::FormFault::LineBeforeCategory:
        return Fault::LineBeforeCategory;
    case source::FormFault::TitleWithoutArrow:
        return Fault::TitleWithoutArrow;
    }
    return Fault::NotUtf8;
}

Fault faultOf(source::TemplateFault fault)
{
    switch (fault) {
    case source::TemplateFault::NotUtf8:
        return Fault::NotUtf8;
    case source::TemplateFault::PlaceholderMissing:
        return Fault::PlaceholderMissing;
    case source::TemplateFault::PlaceholderTwice:
        return Fault::PlaceholderTwice;
    }
    return Fault::NotUtf8;
}

const char* placeholderName(source::Block block)
{
    switch (block) {
    case source::Block::Version:
        return "{{version}}";
    case source::Block::Categories:
        return "{{categories}}";
    case source::Block::Titles:
        return "{{titles}}";
    case source::Block::Addresses:
        return "{{addresses}}";
    }
    return "";
}

class Maker
{
public:
    explicit Maker(const Inputs& inputs) : inputs_(inputs) {}

    Outcome run()
    {
        const source::ReadSource read = source::readSource(inputs_.sourceUtf8);
        for (const source::FormError& error : read.errors)
            refuse({.fault = faultOf(error.fault), .at = error.at});
        source::PageTemplate pageTemplate = source::plainTemplate();
        if (inputs_.templateUtf8) {
            source::ReadTemplate readTemplate = source::readTemplate(*inputs_.templateUtf8);
            for (const source::TemplateError& error : readTemplate.errors)
                refuse({.fault = faultOf(error.fault),
                        .at = error.at,
                        .subject = error.fault == source::TemplateFault::NotUtf8
                                       ? ""
                                       : placeholderName(error.block)});
            pageTemplate = std::move(readTemplate.pageTemplate);
        }
        const Source gbk = encodeSource(read.source);
        encodeTemplate(pageTemplate);

        Outcome outcome;
        outcome.versionIsOwn = gbk.version.text == page::kOwnVersion;
        if (refusals_.empty()) {
            LaidOutPage laidOut = layOutPage(gbk, read.source, pageTemplate);
            refusals_ = std::move(laidOut.refusals);
            if (refusals_.empty()) {
                outcome.proofFailure = provePage(laidOut.page, gbk, inputs_.playable);
                if (outcome.proofFailure) {
                    outcome.result = Outcome::Result::ProofFailed;
                    return outcome;
                }
                outcome.result = Outcome::Result::Written;
                outcome.page = std::move(laidOut.page);
                return outcome;
            }
        }
        std::stable_sort(refusals_.begin(), refusals_.end(), [](const Refusal& a, const Refusal& b) {
            return std::tuple(a.at.document, a.at.line, a.at.column) <
                   std::tuple(b.at.document, b.at.line, b.at.column);
        });
        outcome.refusals = std::move(refusals_);
        return outcome;
    }

private:
    enum class Role { Text, Title };

    void refuse(Refusal refusal) { refusals_.push_back(std::move(refusal)); }

    // The field in GBK, character by character, each held to the program's
    // GBK rule; refused characters are left out and reported.
    Field encode(const Field& field, Role role)
    {
        Field gbk{{}, field.at};
        const std::u32string characters = source::decodeUtf8(field.text).characters;
        for (size_t k = 0; k < characters.size(); ++k) {
            const char32_t c = characters[k];
            Place at = field.at;
            // Columns count characters, not bytes: in a source field that starts at column 5, the
            // character with k = 2 stands at column 7.
            at.column += int32_t(k);
            const std::string shown = source::encodeUtf8(std::u32string_view(&c, 1));
            // NUL has to be caught first, since isOneGbkCharacter accepts a single zero byte.
            if (c == 0) {
                refuse({.fault = Fault::NulCharacter, .at = at});
            } else if (role == Role::Title && isAsciiDigit(c)) {
                // Without keepDigits, 7 becomes the bytes A3 B7. Category texts, addresses and
                // template texts come with Role::Text and keep their ASCII digits.
                if (inputs_.options.keepDigits)
                    refuse({.fault = Fault::DigitInTitle, .at = at, .subject = shown});
                else
                    gbk.text += fullWidthDigit(c);
            } else if (const std::string bytes = inputs_.encode(c); isOneGbkCharacter(bytes)) {
                gbk.text += bytes;
            } else {
                refuse({.fault = Fault::NoGbkCode, .at = at, .subject = shown});
            }
        }
        refuseMarkers(gbk);
        return gbk;
    }

    // Searches the finished GBK text, because the markers are GBK bytes. In one field each marker
    // is reported once, at its first place.
    void refuseMarkers(const Field& gbk)
    {
        for (const std::string_view marker : kMarkers) {
            const int32_t found = find(gbk.text, marker);
            if (found == kNotFound)
                continue;
            Place at = gbk.at;
            // Turns the byte position into a column. find counts from 1: with two double-byte
            // characters before the marker, found is 5, i takes the values 0 and 2, and the column
            // grows by 2. The max keeps the loop moving should characterWidth give 0.
            for (size_t i = 0; i < size_t(found - 1); i += std::max<size_t>(characterWidth(gbk.text, i), 1))
                ++at.column;
            refuse({.fault = Fault::HoldsMarker, .at = at, .marker = marker});
        }
    }

    // Categories and titles keep their order and count, even those with refused texts, so an index
    // means the same in both sources. Notes are not carried over.
    Source encodeSource(const Source& utf8)
    {
        Source gbk;
        gbk.hasVersion = utf8.hasVersion;
        // Copied without encoding: a version that passes hasVersionForm is digits and dots, which
        // GBK writes as the same bytes. A missing version is not refused again here, as reading
        // has already reported it.
        gbk.version = utf8.version;
        if (utf8.hasVersion && !hasVersionForm(utf8.version.text))
            refuse({.fault = Fault::VersionForm, .at = utf8.version.at, .subject = utf8.version.text});
        std::map<std::string, size_t> firstWithText;
        for (size_t i = 0; i < utf8.categories.size(); ++i) {
            const source::Category& category = utf8.categories[i];
            const auto number = int32_t(i);
            source::Category encoded{encode(category.text, Role::Text), category.header, {}, {}};
            // An empty text stays out of the map, so two empty categories are refused as empty and
            // not as duplicates. try_emplace keeps the first index: with equal texts in categories
            // 0, 2 and 5, both later refusals point to category 0.
            if (category.text.text.empty())
                refuse({.fault = Fault::EmptyCategoryText, .at = category.text.at, .category = number});
            else if (const auto [first, isNew] = firstWithText.try_emplace(encoded.text.text, i); !isNew)
                refuse({.fault = Fault::DuplicateCategory,
                        .at = category.text.at,
                        .subject = category.text.text,
                        .other = utf8.categories[first->second].text.at,
                        .category = number});
            if (category.titles.empty())
                refuse({.fault = Fault::CategoryWithoutTitles,
                        .at = category.header,
                        .subject = category.text.text,
                        .category = number});
            for (const source::Title& title : category.titles)
                encoded.titles.push_back(
                    {encodeTitle(title.title, number), encodeAddress(title.address, number)});
            gbk.categories.push_back(std::move(encoded));
        }
        return gbk;
    }

    Field encodeTitle(const Field& title, int32_t category)
    {
        if (title.text.empty())
            refuse({.fault = Fault::EmptyTitle, .at = title.at, .category = category});
        return encode(title, Role::Title);
    }

    Field encodeAddress(const Field& address, int32_t category)
    {
        if (address.text.empty()) {
            refuse({.fault = Fault::EmptyAddress, .at = address.at, .category = category});
            return address;
        }
        // The player's rule is asked only when encoding added no refusal; otherwise the text may
        // lack characters, and an UnplayableAddress could be due to that alone.
        const size_t before = refusals_.size();
        Field gbk = encode(address, Role::Text);
        if (refusals_.size() == before && !inputs_.playable(gbk.text))
            refuse({.fault = Fault::UnplayableAddress,
                    .at = address.at,
                    .subject = address.text,
                    .category = category});
        return gbk;
    }

    void encodeTemplate(source::PageTemplate& pageTemplate)
    {
        // Parts of another kind than Text stay as they are. A marker inside a template text is
        // refused just as in the source.
        for (source::TemplatePart& part : pageTemplate.parts)
            if (part.kind == source::TemplatePart::Kind::Text)
                part.text = encode(part.text, Role::Text);
    }

    const Inputs& inputs_;
    std::vector<Refusal> refusals_;
};

} // namespace

Outcome makePage(const Inputs& inputs) { return Maker(inputs).run(); }

} // namespace catalogue::make
