#include "catalogue/authoring/page_check.h"
#include "tests/fixtures/broken_pages.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <fstream>
#include <iterator>

namespace {

using catalogue::check::Finding;

// The player's rule, near enough for these pages: an http or https address.
catalogue::check::Report checkPage(std::string_view page)
{
    return catalogue::check::checkPage(page, [](std::string_view address) {
        return address.starts_with("http://") || address.starts_with("https://");
    });
}

TEST(PageCheck, WorkedExampleIsCleanAndReadAsTheProgramReadsIt)
{
    const auto report = checkPage(fixtures::playableExamplePage());
    EXPECT_TRUE(report.findings.empty());
    EXPECT_TRUE(report.versionMatches);
    ASSERT_EQ(report.categories.size(), 3u);
    EXPECT_EQ(report.categories[1].text, "Drawing");
    EXPECT_EQ(report.categories[1].titles, (std::vector<std::string>{"Lines and shapes", "Colours"}));
    EXPECT_EQ(report.categories[1].addresses,
              (std::vector<std::string>{"http://v.example/3", "http://v.example/4"}));
}

// Pages that read exactly like the worked example though laid out unusually:
// the checker must find nothing wrong with them.
TEST(PageCheck, UnusualLayoutsThatReadRightAreClean)
{
    using fixtures::replacedOnce;
    const std::string page = fixtures::playableExamplePage();
    const std::string titles = std::string(21, '+');
    const struct
    {
        const char* name;
        std::string page;
    } layouts[] = {
        {"address sections joined on one line",
         replacedOnce(page, "http://v.example/4Drawing\r\nSound", "http://v.example/4DrawingSound")},
        {"title sections joined on one line",
         replacedOnce(page, "Menus and dialogs0\r\n1", "Menus and dialogs01")},
        {"every title section on one line",
         replacedOnce(replacedOnce(page, "dialogs0\r\n1", "dialogs01"), "Colours1\r\n2", "Colours12")},
        {"blocks on the lines of other markers",
         replacedOnce(replacedOnce(page, "\xC1\xCB\r\n", "\xC1\xCB"), titles + "\r\n", titles)},
        {"an address holding 13 plus signs, past the titles block",
         replacedOnce(page, "http://v.example/4", "http://v.example/4?" + std::string(13, '+'))},
        {"markup with LF line ends around the blocks", "<html>\n<body>\n" + page + "</body>\n</html>\n"},
        {"addresses before titles",
         [&] {
             const size_t titlesAt = page.find(titles), addressesAt = page.find(std::string(16, '='));
             return page.substr(0, titlesAt) + page.substr(addressesAt) +
                    page.substr(titlesAt, addressesAt - titlesAt);
         }()},
    };
    for (const auto& layout : layouts) {
        const auto report = checkPage(layout.page);
        EXPECT_TRUE(report.findings.empty()) << layout.name << ": " << report.findings.size() << " findings";
        ASSERT_EQ(report.categories.size(), 3u) << layout.name;
        EXPECT_EQ(report.categories[1].titles, (std::vector<std::string>{"Lines and shapes", "Colours"}))
            << layout.name;
        EXPECT_EQ(report.categories[2].addresses, std::vector<std::string>{"http://v.example/5"})
            << layout.name;
    }
}

TEST(PageCheck, DemoCatalogueIsClean)
{
    std::ifstream file(TOVELIN_SOURCE_DIR "/demo/site/index.html", std::ios::binary);
    const std::string page{std::istreambuf_iterator<char>(file), {}};
    ASSERT_FALSE(page.empty());
    const auto report = checkPage(page);
    EXPECT_TRUE(report.findings.empty());
    EXPECT_EQ(report.categories.size(), 4u);
}

} // namespace

namespace fixtures {
void PrintTo(const BrokenPage& broken, std::ostream* out) { *out << broken.name; }
} // namespace fixtures

namespace {

class BrokenPages : public ::testing::TestWithParam<fixtures::BrokenPage>
{
};

TEST_P(BrokenPages, PointAtTheRuleTheyBreak)
{
    const fixtures::BrokenPage& broken = GetParam();
    const auto report = checkPage(broken.page);
    const bool pointed =
        std::any_of(report.findings.begin(), report.findings.end(), [&](const Finding& finding) {
            return finding.rule == broken.rule && finding.at.line == broken.line &&
                   finding.category == broken.category;
        });
    std::string seen;
    for (const Finding& finding : report.findings)
        seen += " rule " + std::to_string(int(finding.rule)) + " line " + std::to_string(finding.at.line) +
                " category " + std::to_string(finding.category) + ";";
    EXPECT_TRUE(pointed) << broken.name << ":" << seen;
}

INSTANTIATE_TEST_SUITE_P(Rules, BrokenPages, ::testing::ValuesIn(fixtures::brokenPages()),
                         [](const auto& info) {
                             std::string name = info.param.name;
                             std::replace_if(
                                 name.begin(), name.end(),
                                 [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); }, '_');
                             return name;
                         });

TEST(PageCheck, ColumnsCountCharactersNotBytes)
{
    // 基础 is two characters of two bytes each; the digit after them is column 3.
    const std::string page = fixtures::replacedOnce(fixtures::playableExamplePage(), "0Getting started",
                                                    "0\xBB\xF9\xB4\xA1"
                                                    "1");
    const auto report = checkPage(page);
    const auto captured =
        std::find_if(report.findings.begin(), report.findings.end(), [](const Finding& finding) {
            return finding.rule == catalogue::check::Rule::NumberCaptured;
        });
    ASSERT_NE(captured, report.findings.end());
    EXPECT_EQ(captured->at.line, 7);
    EXPECT_EQ(captured->at.column, 4);
}

// Besides its place, a rule reports the numbers that its words need, each in
// the field named for what it holds; the others keep their defaults.
TEST(PageCheck, FindingsCarryWhatTheirRuleReports)
{
    struct Case
    {
        const char* brokenPage;
        int32_t otherCategory;
        int32_t nextClosingLine;
        int32_t titleCount;
        int32_t addressCount;
    };
    const Case cases[] = {
        {"digit in a title", 0, 0, 0, 0},
        {"two categories with one text", 1, 0, 0, 0},
        {"category text inside an earlier one", 1, 0, 0, 0},
        {"13 plus signs inside the titles", -1, 12, 0, 0},
        {"fewer addresses than titles", -1, 0, 2, 1},
    };
    const std::vector<fixtures::BrokenPage> pages = fixtures::brokenPages();
    for (const Case& c : cases) {
        const auto broken = std::find_if(pages.begin(), pages.end(), [&](const fixtures::BrokenPage& page) {
            return std::string_view(page.name) == c.brokenPage;
        });
        ASSERT_NE(broken, pages.end()) << c.brokenPage;
        const auto report = checkPage(broken->page);
        const auto finding =
            std::find_if(report.findings.begin(), report.findings.end(), [&](const Finding& f) {
                return f.rule == broken->rule && f.category == broken->category;
            });
        ASSERT_NE(finding, report.findings.end()) << c.brokenPage;
        EXPECT_EQ(finding->otherCategory, c.otherCategory) << c.brokenPage;
        EXPECT_EQ(finding->nextClosingLine, c.nextClosingLine) << c.brokenPage;
        EXPECT_EQ(finding->titleCount, c.titleCount) << c.brokenPage;
        EXPECT_EQ(finding->addressCount, c.addressCount) << c.brokenPage;
    }
}

} // namespace
