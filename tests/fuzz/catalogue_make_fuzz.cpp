// Makes catalogue pages from random sources. Texts are built from pieces that
// meet the page's pitfalls: digits, plus and equals runs, markers and their
// halves, arrows, quotes, characters outside GBK. Whatever catalogue-make
// writes must read back, with the program's reader, as the source it was made
// from; and no source may make a page that fails its own proof, since that
// would be a rule the maker misses. The first byte's lowest bit chooses random
// bytes as the source text instead.

#include "catalogue/authoring/page_maker.h"
#include "tests/fixtures/small_gbk_encoder.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <array>
#include <cstdlib>

namespace {

using catalogue::make::Outcome;

// Pieces an address may hold come first: no arrow, which would end the title
// there. Pieces that a page can hold come before those that make a refusal,
// which are taken only now and then.
constexpr std::array<const char*, 34> kPieces{
    "a",        "b",          "Draw", "ing", "0",        "1",    "12",        "+",  "++++++",
    "=",        "=====",      " ",    "\"",  "#",        "[",    "]",         "第", "课",
    "取",       "了",         "０",   "v.",  "example/", "->",   " -> ",      "\r", "\t",
    "教程目录", "现在的版本", "😀",    "€",   "https://", "ftp:", "=========="};
constexpr size_t kAddressPieces = 22;
constexpr size_t kHarmlessPieces = 27;

bool playable(std::string_view address)
{
    return address.starts_with("http://") || address.starts_with("https://");
}

std::string text(FuzzedDataProvider& data, size_t pieces, size_t least, size_t most)
{
    std::string out;
    for (size_t n = data.ConsumeIntegralInRange<size_t>(least, most); n > 0; --n) {
        const size_t from = data.ConsumeIntegralInRange(0, 7) == 0 ? kPieces.size() : kHarmlessPieces;
        out += kPieces[data.ConsumeIntegralInRange<size_t>(0, std::min(pieces, from) - 1)];
    }
    return out;
}

// The text as the page must hold it: GBK, digits in titles full-width.
std::string expected(const std::string& utf8, bool title)
{
    std::string gbk;
    for (const char32_t c : catalogue::source::decodeUtf8(utf8).characters)
        gbk += title && c >= U'0' && c <= U'9' ? std::string{char(0xA3), char(0xB0 + (c - U'0'))}
                                               : fixtures::smallGbkEncoder(c);
    return gbk;
}

void expectReadAsWritten(const Outcome& outcome, const catalogue::source::Source& source)
{
    const auto report = catalogue::check::checkPage(outcome.page, playable);
    if (report.version != source.version.text || report.categories.size() != source.categories.size())
        std::abort();
    for (size_t i = 0; i < source.categories.size(); ++i) {
        const auto& written = source.categories[i];
        const auto& read = report.categories[i];
        if (read.text != expected(written.text.text, false) || read.titles.size() != written.titles.size() ||
            read.addresses.size() != written.titles.size())
            std::abort();
        for (size_t n = 0; n < written.titles.size(); ++n)
            if (read.titles[n] != expected(written.titles[n].title.text, true) ||
                read.addresses[n] != expected(written.titles[n].address.text, false))
                std::abort();
    }
}

catalogue::source::Source randomSource(FuzzedDataProvider& data)
{
    constexpr std::array<const char*, 4> kVersions{"1.1.7", "1.1.8", "1.1.7 ", "1..7"};
    catalogue::source::Source source;
    source.hasVersion = true;
    const size_t version = data.ConsumeIntegralInRange<size_t>(0, 15);
    source.version.text = kVersions[version < kVersions.size() ? version : 0];
    const size_t rarely = data.ConsumeIntegralInRange(0, 15) == 0 ? 0 : 1;
    for (size_t c = data.ConsumeIntegralInRange<size_t>(0, 24); c > 0; --c) {
        catalogue::source::Category category;
        category.text.text = text(data, kPieces.size(), rarely, 3);
        for (size_t t = data.ConsumeIntegralInRange<size_t>(rarely, 3); t > 0; --t) {
            const std::string scheme = data.ConsumeIntegralInRange(0, 15) == 0 ? "" : "http://";
            category.titles.push_back({{text(data, kPieces.size(), rarely, 4), {}},
                                       {scheme + text(data, kAddressPieces, 0, 3), {}}});
        }
        source.categories.push_back(std::move(category));
    }
    return source;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size)
{
    FuzzedDataProvider data(bytes, size);
    const bool raw = data.ConsumeIntegral<uint8_t>() & 1;
    const bool withTemplate = data.ConsumeBool();
    const std::string pageTemplate =
        text(data, kPieces.size(), 0, 2) + "{{version}}\n{{categories}}" + text(data, kPieces.size(), 0, 2) +
        "{{titles}}" + text(data, kPieces.size(), 0, 2) + "{{addresses}}" + text(data, kPieces.size(), 0, 2);
    catalogue::source::Source source;
    std::string sourceText;
    if (raw) {
        sourceText = data.ConsumeRemainingBytesAsString();
    } else {
        source = randomSource(data);
        sourceText = catalogue::source::writeSource(source);
    }
    const Outcome outcome = catalogue::make::makePage(
        {sourceText,
         withTemplate ? std::optional<std::string_view>(pageTemplate) : std::nullopt,
         fixtures::smallGbkEncoder,
         playable,
         {}});
    if (outcome.result == Outcome::Result::ProofFailed)
        std::abort();
    if (outcome.result == Outcome::Result::Written && !raw)
        expectReadAsWritten(outcome, source);
    return 0;
}
