/*
 * Exercises readSource and writeSource as a pair: text in, a Source with categories, titles and
 * addresses out, and back again. The reader is first checked on fixed text for contents and for
 * line and column, both counted from 1. The writer is then checked only through the reader, so a
 * round trip proves that the two agree, not what the written form looks like. Malformed lines end
 * up in errors, each with its place.
 */
#include "catalogue/authoring/page_source.h"

#include <gtest/gtest.h>

namespace {

using namespace catalogue::source;

TEST(PageSource, ReadsTextsWithoutBlanksAroundThemUnlessQuoted)
{
    // The input mixes CRLF and LF and opens with a byte order mark, which must not stop the first
    // line from being a comment. Blanks around a bare text are dropped, while quotes keep the
    // blank in "Lesson " and keep "#1 hit" from being a comment.
    const ReadSource read = readSource("\xEF\xBB\xBF# a comment\r\n"
                                       "  version   1.1.7  \r\n"
                                       "\r\n"
                                       "[ Basics ]\r\n"
                                       "  # indented comment\n"
                                       "\"Lesson \" -> \" http://v.example/1\"\n"
                                       "[\" Drawing\"]\n"
                                       "Menu -> File -> http://v.example/2\n"
                                       "\"#1 hit\" -> http://v.example/3\n");
    ASSERT_TRUE(read.errors.empty());
    EXPECT_EQ(read.source.version.text, "1.1.7");
    EXPECT_EQ(read.source.version.at.line, 2);
    // Two blanks, seven letters and three blanks fill columns 1 to 12, so the place is that of the
    // trimmed text, not of the line or the keyword.
    EXPECT_EQ(read.source.version.at.column, 13);
    ASSERT_EQ(read.source.categories.size(), 2u);
    const Category& basics = read.source.categories[0];
    EXPECT_EQ(basics.text.text, "Basics");
    EXPECT_EQ(basics.text.at.column, 3);
    ASSERT_EQ(basics.titles.size(), 1u);
    EXPECT_EQ(basics.titles[0].title.text, "Lesson ");
    EXPECT_EQ(basics.titles[0].address.text, " http://v.example/1");
    const Category& drawing = read.source.categories[1];
    EXPECT_EQ(drawing.text.text, " Drawing");
    ASSERT_EQ(drawing.titles.size(), 2u);
    // The last arrow separates title from address, so the earlier one stays in the title.
    EXPECT_EQ(drawing.titles[0].title.text, "Menu -> File");
    EXPECT_EQ(drawing.titles[0].address.text, "http://v.example/2");
    EXPECT_EQ(drawing.titles[0].address.at.column, 17);
    EXPECT_EQ(drawing.titles[1].title.text, "#1 hit");
}

TEST(PageSource, ColumnsCountCharactersNotBytes)
{
    // Four characters, a blank, the arrow and a blank fill columns 1 to 8. Counted in UTF-8 bytes,
    // the address would start at 17.
    const ReadSource read = readSource("version 1.1.7\n[入门]\n认识环境 -> http://v.example/1\n");
    ASSERT_EQ(read.source.categories.size(), 1u);
    EXPECT_EQ(read.source.categories[0].titles[0].address.at.column, 9);
}

// Whatever texts a page holds, the source written for them reads back as the
// same texts; only an address cannot hold an arrow between blanks, since a
// title line splits at its last one.
TEST(PageSource, WrittenSourceReadsBackAsTheSameTexts)
{
    Source source;
    source.version.text = "1.1.7 ";
    source.hasVersion = true;
    source.notes = {"read from a page"};
    // Each text would be changed or misread if written bare: outer blanks, quotes, a comment sign,
    // brackets, arrows or nothing at all. The last is an ordinary text with a multi-byte
    // character.
    const std::vector<std::string> awkward = {" lead", "trail\t",   "\"quoted\"", "\"half",
                                              "#hash", "[bracket]", "a -> b",     "->",
                                              "x ->",  "",          "plain 第"};
    for (const std::string& text : awkward) {
        // Texts with an arrow get a substitute address whose arrow has no blanks around it, which
        // must survive unsplit.
        const std::string address = text.find("->") == std::string::npos ? text : "http://v.example/a->b";
        Category category;
        category.text.text = text;
        category.notes = {"a note"};
        category.titles.push_back({{text, {}}, {address, {}}});
        source.categories.push_back(std::move(category));
    }
    const std::string written = writeSource(source);
    const ReadSource read = readSource(written);
    ASSERT_TRUE(read.errors.empty()) << written;
    EXPECT_EQ(read.source.version.text, source.version.text);
    ASSERT_EQ(read.source.categories.size(), source.categories.size());
    for (size_t i = 0; i < awkward.size(); ++i) {
        const Category& category = read.source.categories[i];
        EXPECT_EQ(category.text.text, awkward[i]);
        ASSERT_EQ(category.titles.size(), 1u) << awkward[i];
        EXPECT_EQ(category.titles[0].title.text, awkward[i]);
        EXPECT_EQ(category.titles[0].address.text, source.categories[i].titles[0].address.text);
    }
}

TEST(PageSource, FormFaultsCarryTheirPlace)
{
    // Reading goes on after a fault, so one pass reports all four in line order. A missing arrow
    // is placed one past the line's end: "no arrow here" has 13 characters, giving column 14.
    // "x->y" counts as missing one too, because its arrow has no blanks around it.
    const ReadSource read = readSource("version 1.1.7\nversion 1.1.8\nstray\n[A]\nno arrow here\nx->y\n");
    std::vector<std::tuple<FormFault, int32_t, int32_t>> faults;
    for (const FormError& error : read.errors)
        faults.emplace_back(error.fault, error.at.line, error.at.column);
    EXPECT_EQ(faults, (std::vector<std::tuple<FormFault, int32_t, int32_t>>{
                          {FormFault::VersionTwice, 2, 1},
                          {FormFault::LineBeforeCategory, 3, 1},
                          {FormFault::TitleWithoutArrow, 5, 14},
                          {FormFault::TitleWithoutArrow, 6, 5},
                      }));
}

} // namespace
