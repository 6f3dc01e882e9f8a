#include "catalogue/authoring/page_maker.h"
#include "tests/fixtures/broken_pages.h"
#include "tests/fixtures/small_gbk_encoder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <optional>

namespace {

using catalogue::Document;
using catalogue::make::Fault;
using catalogue::make::Outcome;

bool playable(std::string_view address)
{
    return address.starts_with("http://") || address.starts_with("https://");
}

Outcome make(std::string_view source, std::optional<std::string_view> pageTemplate = {},
             bool keepDigits = false,
             const catalogue::make::CharacterEncoder& encode = fixtures::smallGbkEncoder)
{
    return catalogue::make::makePage({source, pageTemplate, encode, playable, {keepDigits}});
}

// A category as users see it: its text, and its titles each with the address it plays (GBK).
struct Seen
{
    std::string text;
    std::vector<std::pair<std::string, std::string>> titles;
    bool operator==(const Seen&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Seen& seen)
{
    out << "[" << seen.text << "]";
    for (const auto& [title, address] : seen.titles)
        out << " " << title << " -> " << address << ";";
    return out;
}

// What the program's reading of a page shows, checked by the checker on the way.
std::vector<Seen> seenOn(const std::string& page)
{
    const auto report = catalogue::check::checkPage(page, playable);
    EXPECT_TRUE(report.findings.empty()) << "the checker finds " << report.findings.size() << " problems";
    std::vector<Seen> seen;
    for (const auto& category : report.categories) {
        EXPECT_EQ(category.titles.size(), category.addresses.size());
        Seen one{category.text, {}};
        for (size_t n = 0; n < std::min(category.titles.size(), category.addresses.size()); ++n)
            one.titles.emplace_back(category.titles[n], category.addresses[n]);
        seen.push_back(std::move(one));
    }
    return seen;
}

std::string sourceOf(const std::string& body) { return "version 1.1.7\n" + body; }

const std::string kFirst = "\xB5\xDA";  // 第
const std::string kLesson = "\xBF\xCE"; // 课

// Either written and seen as listed, or refused at the place listed.
struct Case
{
    const char* name;
    std::string source;
    std::vector<Seen> seen;
    Fault fault = Fault::NotUtf8;
    int32_t line = 0;
    int32_t column = 0;
    std::optional<std::string> pageTemplate = {};
    bool keepDigits = false;
};

Case written(const char* name, const std::string& body, std::vector<Seen> seen)
{
    return {name, sourceOf(body), std::move(seen)};
}

Case refused(const char* name, const std::string& source, Fault fault, int32_t line, int32_t column)
{
    return {name, source, {}, fault, line, column};
}

std::vector<Case> cases()
{
    std::vector<Case> all{
        written("digits in titles become full-width",
                "[Basics]\n第1课 -> http://v.example/1\n第12课 -> http://v.example/2\n[Drawing]\nLines -> "
                "http://v.example/3\n",
                {{"Basics",
                  {{kFirst + "\xA3\xB1" + kLesson, "http://v.example/1"},
                   {kFirst + "\xA3\xB1\xA3\xB2" + kLesson, "http://v.example/2"}}},
                 {"Drawing", {{"Lines", "http://v.example/3"}}}}),
        written("Draw before Drawing",
                "[Draw]\nA -> http://v.example/1\n[Drawing]\nB -> http://v.example/2\n",
                {{"Draw", {{"A", "http://v.example/1"}}}, {"Drawing", {{"B", "http://v.example/2"}}}}),
        written("Drawing before Draw: Draw's addresses go first",
                "[Drawing]\nB -> http://v.example/2\n[Draw]\nA -> http://v.example/1\n",
                {{"Drawing", {{"B", "http://v.example/2"}}}, {"Draw", {{"A", "http://v.example/1"}}}}),
        written("a category text inside an earlier category's address",
                "[Basics]\nA -> http://v.example/Sound\n[Sound]\nB -> http://v.example/2\n",
                {{"Basics", {{"A", "http://v.example/Sound"}}}, {"Sound", {{"B", "http://v.example/2"}}}}),
        written("a run of 12 plus signs in a title", "[Basics]\nA++++++++++++B -> http://v.example/1\n",
                {{"Basics", {{"A++++++++++++B", "http://v.example/1"}}}}),
        refused("a category text inside its own address",
                sourceOf("[Sound]\nB -> http://v.example/Sound/1\n"), Fault::CategoryTextClosesEarly, 3, 23),
        refused("two category texts inside each other's addresses",
                sourceOf("[a.example]\nT -> http://b.example/1\n[b.example]\nU -> http://a.example/2\n"),
                Fault::CategoryTextOpensEarly, 3, 13),
        refused("two categories with one text",
                sourceOf("[Basics]\nA -> http://v.example/1\n[Basics]\nB -> http://v.example/2\n"),
                Fault::DuplicateCategory, 4, 2),
        refused("a version with a space", "version \"1.1.7 \"\n[Basics]\nA -> http://v.example/1\n",
                Fault::VersionForm, 1, 10),
        refused("a version with 了", "version 1.1.7了\n[Basics]\nA -> http://v.example/1\n",
                Fault::VersionForm, 1, 9),
        refused("an emoji: four GB18030 bytes with ASCII digits",
                sourceOf("[Basics]\n第😀课 -> http://v.example/1\n"), Fault::NoGbkCode, 3, 2),
        refused("€ as a GBK codec writes it, 0x80", sourceOf("[Basics]\nPrice € -> http://v.example/1\n"),
                Fault::NoGbkCode, 3, 7),
        refused("an empty category text", sourceOf("[]\nA -> http://v.example/1\n"), Fault::EmptyCategoryText,
                2, 2),
        refused("a category without titles", sourceOf("[Basics]\n[Drawing]\nA -> http://v.example/1\n"),
                Fault::CategoryWithoutTitles, 2, 1),
        refused("an empty title", sourceOf("[Basics]\n\"\" -> http://v.example/1\n"), Fault::EmptyTitle, 3,
                2),
        refused("an empty address", sourceOf("[Basics]\nLines ->\n"), Fault::EmptyAddress, 3, 9),
        refused("an address the player refuses", sourceOf("[Basics]\nLines -> ftp://v.example/1\n"),
                Fault::UnplayableAddress, 3, 10),
        refused("13 plus signs in a title", sourceOf("[Basics]\nA+++++++++++++ -> http://v.example/1\n"),
                Fault::HoldsMarker, 3, 2),
        refused("16 equals signs in an address",
                sourceOf("[Basics]\nA -> http://v.example/?================\n"), Fault::HoldsMarker, 3, 24),
        refused("取教程目录 in a category text", sourceOf("[取教程目录A]\nA -> http://v.example/1\n"),
                Fault::HoldsMarker, 2, 2),
        refused("现在的版本 in a title", sourceOf("[Basics]\n现在的版本 -> http://v.example/1\n"),
                Fault::HoldsMarker, 3, 1),
        refused("a title line without an arrow", sourceOf("[Basics]\nLines http://v.example/1\n"),
                Fault::TitleWithoutArrow, 3, 25),
        refused("a line before the first category", "version 1.1.7\nLines -> http://v.example/1\n",
                Fault::LineBeforeCategory, 2, 1),
        refused("no version line", "[Basics]\nA -> http://v.example/1\n", Fault::VersionMissing, 1, 1),
        refused("bytes that are not UTF-8", sourceOf("[Basics]\nA\xC3 -> http://v.example/1\n"),
                Fault::NotUtf8, 3, 2),
    };
    Case keptDigit = refused("keep-digits refuses a digit in a title",
                             sourceOf("[Basics]\n第1课 -> http://v.example/1\n"), Fault::DigitInTitle, 3, 2);
    keptDigit.keepDigits = true;
    const std::string body = sourceOf("[Basics]\nA -> http://v.example/1\n");
    Case plusBeforeTitles =
        refused("a plus sign in the template before the titles", body, Fault::MarkerOutOfPlace, 3, 1);
    plusBeforeTitles.pageTemplate = "{{version}}\n{{categories}}\n+{{titles}}\n{{addresses}}\n";
    Case markerInTemplate = refused("a marker in the template", body, Fault::HoldsMarker, 2, 7);
    markerInTemplate.pageTemplate =
        "{{version}}\n<p>== ================</p>{{categories}}{{titles}}{{addresses}}";
    Case placeholderMissing = refused("a template without {{titles}}", body, Fault::PlaceholderMissing, 1, 1);
    placeholderMissing.pageTemplate = "{{version}}{{categories}}{{addresses}}";
    all.insert(all.end(), {keptDigit, plusBeforeTitles, markerInTemplate, placeholderMissing});
    return all;
}

class Pitfalls : public ::testing::TestWithParam<Case>
{
};

TEST_P(Pitfalls, AreWrittenToReadRightOrRefusedWithTheirPlace)
{
    const Case& c = GetParam();
    const Outcome outcome =
        make(c.source, c.pageTemplate ? std::optional<std::string_view>(*c.pageTemplate) : std::nullopt,
             c.keepDigits);
    if (!c.seen.empty()) {
        ASSERT_EQ(outcome.result, Outcome::Result::Written);
        EXPECT_EQ(seenOn(outcome.page), c.seen);
        return;
    }
    ASSERT_EQ(outcome.result, Outcome::Result::Refused);
    EXPECT_TRUE(outcome.page.empty());
    const Document document = c.pageTemplate ? Document::Template : Document::Source;
    std::string seen;
    bool found = false;
    for (const auto& refusal : outcome.refusals) {
        found = found || (refusal.fault == c.fault && refusal.at.line == c.line &&
                          refusal.at.column == c.column && refusal.at.document == document);
        seen += " fault " + std::to_string(int(refusal.fault)) + " at " + std::to_string(refusal.at.line) +
                ":" + std::to_string(refusal.at.column) + ";";
    }
    EXPECT_TRUE(found) << seen;
}

INSTANTIATE_TEST_SUITE_P(Sources, Pitfalls, ::testing::ValuesIn(cases()), [](const auto& info) {
    std::string name = info.param.name;
    std::replace_if(
        name.begin(), name.end(), [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); }, '_');
    return name;
});

TEST(PageMaker, WritesTheWorkedExampleByteForByte)
{
    const std::string source =
        "version 1.1.7\n"
        "[Basics]\nGetting started -> http://v.example/1\n"
        "Menus and dialogs -> http://v.example/2\n"
        "[Drawing]\nLines and shapes -> http://v.example/3\nColours -> http://v.example/4\n"
        "[Sound]\nPlaying a tone -> http://v.example/5\n";
    const std::string pageTemplate =
        "Tutorial catalogue\n{{version}}\n{{categories}}\n{{titles}}\n{{addresses}}\n";
    const Outcome outcome = make(source, pageTemplate);
    ASSERT_EQ(outcome.result, Outcome::Result::Written);
    EXPECT_EQ(outcome.page, fixtures::playableExamplePage());
}

TEST(PageMaker, NumbersThatHoldOtherNumbersStillOpenTheirOwnSections)
{
    std::string body;
    std::vector<Seen> expected;
    for (int i = 0; i < 23; ++i) {
        const std::string name(size_t(i % 5 + 1), char('a' + i % 26));
        body += "[" + name + std::to_string(i) + "]\nTitle -> http://v.example/" + std::to_string(i) + "\n";
        expected.push_back({name + std::to_string(i), {{"Title", "http://v.example/" + std::to_string(i)}}});
    }
    const Outcome outcome = make(sourceOf(body));
    ASSERT_EQ(outcome.result, Outcome::Result::Written);
    EXPECT_EQ(seenOn(outcome.page), expected);
}

TEST(PageMaker, ReportsEveryFaultOfTheSourceInOrderAndWritesNothing)
{
    const Outcome outcome =
        make("version 1.1.7 \n[Basics]\n\"\" -> ftp://x\n[Basics]\nA -> http://v.example/1\n");
    ASSERT_EQ(outcome.result, Outcome::Result::Refused);
    std::vector<std::pair<Fault, int32_t>> faults;
    for (const auto& refusal : outcome.refusals)
        faults.emplace_back(refusal.fault, refusal.at.line);
    EXPECT_EQ(faults,
              (std::vector<std::pair<Fault, int32_t>>{
                  {Fault::EmptyTitle, 3}, {Fault::UnplayableAddress, 3}, {Fault::DuplicateCategory, 4}}));
}

TEST(PageMaker, WritesANewVersionAndSaysItIsNotTheProgramsOwn)
{
    const Outcome outcome = make("version 1.1.8\n[Basics]\nA -> http://v.example/1\n");
    ASSERT_EQ(outcome.result, Outcome::Result::Written);
    EXPECT_FALSE(outcome.versionIsOwn);
    const auto report = catalogue::check::checkPage(outcome.page, playable);
    EXPECT_EQ(report.version, "1.1.8");
    ASSERT_EQ(report.findings.size(), 1u);
    EXPECT_EQ(report.findings[0].rule, catalogue::check::Rule::VersionMismatch);
}

// An encoder that writes an ASCII digit for a character that is none breaks
// what the layout takes for granted; the proof must catch the page it makes.
TEST(PageMaker, APageThatReadsOtherwiseIsAFaultOfTheMakerAndIsNotHandedOut)
{
    const auto digitForCircledOne = [](char32_t c) {
        return c == U'①' ? std::string("1") : fixtures::smallGbkEncoder(c);
    };
    const Outcome outcome = make(sourceOf("[Basics]\nLesson ① -> http://v.example/1\n[Drawing]\nB -> "
                                          "http://v.example/2\n"),
                                 std::nullopt, false, digitForCircledOne);
    EXPECT_EQ(outcome.result, Outcome::Result::ProofFailed);
    EXPECT_TRUE(outcome.page.empty());
    ASSERT_TRUE(outcome.proofFailure.has_value());
}

} // namespace
