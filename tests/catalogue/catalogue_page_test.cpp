#include "catalogue/catalogue_page.h"
#include "catalogue/text_array.h"
#include "tests/fixtures/worked_example.h"

#include <gtest/gtest.h>

namespace {

using namespace catalogue;
using Lines = std::vector<std::string>;

Lines linesOf(std::string_view section) { return splitLines(section).elements(); }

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
        const std::string number = decimalText(static_cast<int32_t>(k));
        categories.push_back({texts[k], linesOf(page::titlesSection(page::titlesBlock(page), number)),
                              linesOf(page::addressSection(page::addressesBlock(page), texts[k]))});
    }
    return categories;
}

TEST(CataloguePage, WorkedExamplePairsEveryTitleWithItsAddress)
{
    const std::string page = fixtures::workedExamplePage();
    EXPECT_EQ(page::versionText(page), page::kOwnVersion);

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

TEST(CataloguePage, PitfallsGiveTheOutcomesMaintainersMustAvoid)
{
    using fixtures::crlf;
    // A digit in an earlier title captures the next category's number.
    const std::string digitInTitle = fixtures::workedExamplePageWith("0Getting started", "0Lesson 1");
    EXPECT_EQ(linesOf(page::titlesSection(page::titlesBlock(digitInTitle), "1")),
              (Lines{"", "Menus and dialogs0", ""}));
    // A trailing space makes the version differ.
    EXPECT_NE(page::versionText(fixtures::workedExamplePageWith("1.1.7\xC1\xCB", "1.1.7 \xC1\xCB")),
              page::kOwnVersion);
    // Draw beside Drawing: Draw's section opens inside Drawing's when Drawing comes first.
    const std::string addresses = "DrawingA3" + crlf + "A4Drawing" + crlf + "DrawA9Draw";
    EXPECT_EQ(page::addressSection(addresses, "Draw"), "ingA3" + crlf + "A4");
    // A run of 13 plus signs inside the titles block closes it early.
    const std::string earlyClose =
        fixtures::workedExamplePageWith("Colours1", "Col" + std::string(13, '+') + "1");
    const std::string cutBlock = page::titlesBlock(earlyClose);
    EXPECT_EQ(catalogue::find(cutBlock, "2"), kNotFound);
    EXPECT_EQ(linesOf(page::titlesSection(cutBlock, "1")), Lines{});
}

TEST(CataloguePage, MissingMarkersFollowTheSearchArithmetic)
{
    EXPECT_EQ(page::versionText(""), "");
    // Without 现在的版本 the section begins at position 9 and runs to the first 了.
    const std::string noStart = "0123456789ABC\xC1\xCB";
    EXPECT_EQ(page::versionText(noStart), "89ABC");
    EXPECT_EQ(page::categoriesBlock(std::string(page::kCategoriesMarker) + "only once"), "");
}

} // namespace
