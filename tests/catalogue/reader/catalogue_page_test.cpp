#include "catalogue/reader/page_reader.h"
#include "catalogue/reader/text_array.h"
#include "tests/fixtures/worked_example.h"

#include <gtest/gtest.h>

namespace {

using namespace catalogue;
using Lines = std::vector<std::string>;

Lines linesOf(const page::Cut& cut)
{
    Lines lines;
    for (const page::Span& line : page::linesOf(cut.section))
        lines.emplace_back(line.bytes);
    return lines;
}

// What a user sees and plays for one category, read the way the program does.
struct Category
{
    std::string text;
    Lines titles;
    Lines addresses;
};

std::vector<Category> readAll(std::string_view page)
{
    std::vector<Category> categories;
    const Lines texts = linesOf(page::categoriesBlock(page));
    for (size_t k = 0; k < texts.size(); ++k) {
        const auto titles = page::titlesSection(page::titlesBlock(page), decimalText(int32_t(k)));
        categories.push_back({texts[k], titles ? linesOf(*titles) : Lines{},
                              linesOf(page::addressSection(page::addressesBlock(page), texts[k]))});
    }
    return categories;
}

TEST(CataloguePage, WorkedExamplePairsEveryTitleWithItsAddress)
{
    const std::string page = fixtures::workedExamplePage();
    EXPECT_EQ(page::versionText(page).section.bytes, page::kOwnVersion);

    const std::vector<Category> categories = readAll(page);
    ASSERT_EQ(categories.size(), 3u);
    EXPECT_EQ(categories[0].text, "Basics");
    EXPECT_EQ(categories[0].titles, (Lines{"Getting started", "Menus and dialogs"}));
    EXPECT_EQ(categories[0].addresses, (Lines{"A1", "A2"}));
    EXPECT_EQ(categories[1].text, "Drawing");
    EXPECT_EQ(categories[1].titles, (Lines{"Lines and shapes", "Colours"}));
    EXPECT_EQ(categories[1].addresses, (Lines{"A3", "A4"}));
    EXPECT_EQ(categories[2].text, "Sound");
    EXPECT_EQ(categories[2].titles, Lines{"Playing a tone"});
    EXPECT_EQ(categories[2].addresses, Lines{"A5"});
}

TEST(CataloguePage, PiecesSayWhereTheyStandInThePage)
{
    const std::string page = fixtures::workedExamplePage();
    const auto drawing = page::titlesSection(page::titlesBlock(page), "1");
    ASSERT_TRUE(drawing);
    // The number 1 opens the section at the start of line 9 and closes it at the end of line 10.
    EXPECT_EQ(page.substr(size_t(drawing->opening), 2), "1L");
    EXPECT_EQ(page.substr(size_t(drawing->closing), 3), "1\r\n");
    for (const page::Span& line : page::linesOf(drawing->section))
        EXPECT_EQ(page.substr(line.offset, line.bytes.size()), line.bytes);
    // An empty section still stands where it would begin: right after its opening marker.
    const page::Cut empty = page::cutBetween({"x00y", 10}, "0", "0");
    EXPECT_EQ(empty.section.bytes, "");
    EXPECT_EQ(empty.section.offset, 12u);
    EXPECT_EQ(empty.opening, 11);
    EXPECT_EQ(empty.closing, 12);
}

TEST(CataloguePage, PitfallsGiveTheOutcomesMaintainersMustAvoid)
{
    using fixtures::crlf;
    // A digit in an earlier title captures the next category's number.
    const std::string digitInTitle = fixtures::workedExamplePageWith("0Getting started", "0Lesson 1");
    EXPECT_EQ(linesOf(*page::titlesSection(page::titlesBlock(digitInTitle), "1")),
              (Lines{"", "Menus and dialogs0", ""}));
    // A trailing space makes the version differ.
    EXPECT_NE(
        page::versionText(fixtures::workedExamplePageWith("1.1.7\xC1\xCB", "1.1.7 \xC1\xCB")).section.bytes,
        page::kOwnVersion);
    // Draw beside Drawing: Draw's section opens inside Drawing's when Drawing comes first.
    const std::string addresses = "DrawingA3" + crlf + "A4Drawing" + crlf + "DrawA9Draw";
    const page::Cut block{{addresses, 0}};
    EXPECT_EQ(page::addressSection(block, "Draw").section.bytes, "ingA3" + crlf + "A4");
    // A run of 13 plus signs inside the titles block closes it early.
    const std::string earlyClose =
        fixtures::workedExamplePageWith("Colours1", "Col" + std::string(13, '+') + "1");
    const page::Cut cutBlock = page::titlesBlock(earlyClose);
    EXPECT_FALSE(page::titlesSection(cutBlock, "2"));
    EXPECT_EQ(linesOf(*page::titlesSection(cutBlock, "1")), Lines{});
}

TEST(CataloguePage, MissingMarkersFollowTheSearchArithmetic)
{
    EXPECT_EQ(page::versionText("").section.bytes, "");
    // Without 现在的版本 the section begins at position 9 and runs to the first 了.
    const std::string noStart = "0123456789ABC\xC1\xCB";
    const page::Cut version = page::versionText(noStart);
    EXPECT_EQ(version.section.bytes, "89ABC");
    EXPECT_EQ(version.section.offset, 8u);
    EXPECT_FALSE(version.complete());
    EXPECT_EQ(page::categoriesBlock(std::string(page::kCategoriesMarker) + "only once").section.bytes, "");
}

} // namespace
