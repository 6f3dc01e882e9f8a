/*
 * Tests the text primitives: TextBetween, find, midView, decimalText and bytesToText. Positions
 * count bytes from 1, and a failed search gives -1, which TextBetween carries into its arithmetic
 * instead of reporting an error. Most checks are tables of parameters, where a row holds the input
 * and the exact result. The odd results for missing markers and windows outside the text are part
 * of the behaviour held fixed here.
 */
#include "catalogue/reader/catalogue_page.h"
#include "catalogue/reader/text_between.h"

#include <gtest/gtest.h>

namespace {

using catalogue::TextBetween;
using namespace catalogue::page;

struct BetweenCase
{
    const char* name;
    std::string source;
    std::string start;
    std::string end;
    std::string expected;
};

std::string plus(int n) { return std::string(static_cast<size_t>(n), '+'); }

// 现, 版 and other double-byte characters are written as GBK bytes.
const std::string kGbkGe = "\xB8\xF6"; // 个

// GoogleTest finds this overload by the argument's type and prints the case name instead of the
// raw bytes of the struct.
void PrintTo(const BetweenCase& c, std::ostream* out) { *out << c.name; }

class TextBetweenCases : public ::testing::TestWithParam<BetweenCase>
{
};

TEST_P(TextBetweenCases, CutsTheSection)
{
    const BetweenCase& c = GetParam();
    EXPECT_EQ(TextBetween(c.source, c.start, c.end), c.expected);
}

// With the start marker missing, -1 plus its length 3 makes the section begin at position 2, so
// "abcdef" up to "e" gives "bcd". A missing end marker gives nothing, not the rest of the source.
// In the plus-sign case the 13 signs would already match inside the opening 21 if the end search
// began any earlier than position 22.
INSTANTIATE_TEST_SUITE_P(
    Markers, TextBetweenCases,
    ::testing::Values(
        BetweenCase{"VersionAmidOtherBytes",
                    "ab" + std::string(kVersionStart) + "1.1.7" + std::string(kVersionEnd) + "cd",
                    std::string(kVersionStart), std::string(kVersionEnd), "1.1.7"},
        BetweenCase{"EndMarkerRightAfterStart", "xSEy", "S", "E", ""},
        BetweenCase{"SameMarkerBothEnds", "x0y0z", "0", "0", "y"},
        BetweenCase{"EmptySource", "", "a", "b", ""},
        BetweenCase{"MissingStartMarkerBeginsAtItsLengthLessOne", "abcdef", "XYZ", "e", "bcd"},
        BetweenCase{"MissingEndMarkerGivesEmpty", "abcdef", "b", "Q", ""},
        BetweenCase{"EndSearchBeginsAfterWholeStartMarker", plus(21) + "T" + plus(13), plus(21), plus(13),
                    "T"},
        BetweenCase{"CaseSensitive", "xABCyabcz", "abc", "z", ""},
        BetweenCase{"FirstOccurrenceOpens", "a1b1c1d", "1", "1", "b"},
        BetweenCase{"NoMatchOnTrailByte",
                    // 个 is B8 F6; "F6 B8" spans its trail and the next lead, which is no character.
                    kGbkGe + kGbkGe + "|" + "\xF6\xB8" + "x" + "\xF6\xB8", "\xF6\xB8", "\xF6\xB8", "x"}),
    [](const auto& info) { return std::string(info.param.name); });

// The text is walked from its start to tell lead bytes from trail bytes, and a match beginning on
// a trail byte does not count. Results are still byte positions: the second double-byte character
// is found at 3, not 2. The last literal is split because the digit 1 would otherwise be read as
// part of the hex escape before it.
TEST(Find, SearchesOnCharacterBoundariesOnly)
{
    // 醚 is C3 D1 and 鸭 is D1 BC: inside 醚鸭 the bytes D1 BC... begin on a trail byte.
    const std::string twoChars = "\xC3\xD1\xD1\xBC";
    EXPECT_EQ(catalogue::find(twoChars, "\xD1\xBC"), 3);
    const std::string misaligned = "\xC3\xD1\xBC"; // 醚 then a lone BC
    EXPECT_EQ(catalogue::find(misaligned, "\xD1\xBC"), catalogue::kNotFound);
    // After a byte below 0x40 a new character always begins, whatever came before.
    EXPECT_EQ(catalogue::find("\xC3\xD1"
                              "1\xD1\xBC",
                              "\xD1\xBC"),
              4);
}

struct FindCase
{
    std::string haystack;
    std::string needle;
    int32_t start;
    int32_t expected;
};

void PrintTo(const FindCase& c, std::ostream* out)
{
    *out << "find \"" << c.needle << "\" in \"" << c.haystack << "\" from " << c.start;
}

class FindCases : public ::testing::TestWithParam<FindCase>
{
};

TEST_P(FindCases, ReportsOneBasedPositions)
{
    const FindCase& c = GetParam();
    EXPECT_EQ(catalogue::find(c.haystack, c.needle, c.start), c.expected)
        << c.haystack << " / " << c.needle << " from " << c.start;
}

// A start below 1 acts as 1. An empty needle is found at the start position itself, up to one past
// the end: 4 works for "abc", 5 does not.
INSTANTIATE_TEST_SUITE_P(Boundaries, FindCases,
                         ::testing::Values(FindCase{"abcabc", "abc", 1, 1}, FindCase{"abcabc", "abc", 2, 4},
                                           FindCase{"abcabc", "abc", 5, -1}, FindCase{"abc", "abc", -7, 1},
                                           FindCase{"abc", "", 2, 2}, FindCase{"abc", "", 4, 4},
                                           FindCase{"abc", "", 5, -1}, FindCase{"abc", "c", 99, -1},
                                           FindCase{"", "", 1, 1}, FindCase{"", "a", 1, -1}),
                         [](const auto& info) { return "case" + std::to_string(info.index); });

// The window is laid out first and then clipped to the text. From 0 with length 3 it covers
// positions 0, 1 and 2, of which only 1 and 2 exist, hence "ab". With INT32_MAX, start plus length
// does not fit in 32 bits, yet the rest of the text must come back.
TEST(Mid, KeepsOnlyTheBytesOfTheWindowThatExist)
{
    EXPECT_EQ(catalogue::midView("abcdef", 2, 3), "bcd");
    EXPECT_EQ(catalogue::midView("abcdef", 5, 10), "ef");
    EXPECT_EQ(catalogue::midView("abcdef", 0, 3), "ab");
    EXPECT_EQ(catalogue::midView("abcdef", -3, 3), "");
    EXPECT_EQ(catalogue::midView("abcdef", 7, 1), "");
    EXPECT_EQ(catalogue::midView("abcdef", 2, 0), "");
    EXPECT_EQ(catalogue::midView("abcdef", 2, -5), "");
    EXPECT_EQ(catalogue::midView("abcdef", 3, INT32_MAX), "cdef");
}

TEST(TextOperations, DecimalTextAndBytesToText)
{
    EXPECT_EQ(catalogue::decimalText(0), "0");
    EXPECT_EQ(catalogue::decimalText(10), "10");
    EXPECT_EQ(catalogue::decimalText(-1), "-1");
    // The smallest value has no positive counterpart in 32 bits, so negating it before printing
    // would overflow.
    EXPECT_EQ(catalogue::decimalText(INT32_MIN), "-2147483648");
    // The explicit length carries the zero byte into the string. bytesToText then stops at the
    // first zero byte, or keeps everything if there is none.
    EXPECT_EQ(catalogue::bytesToText(std::string("ab\0cd", 5)), "ab");
    EXPECT_EQ(catalogue::bytesToText(std::string("\0", 1)), "");
    EXPECT_EQ(catalogue::bytesToText(std::string_view("plain\0x", 7)), "plain");
    EXPECT_EQ(catalogue::bytesToText(std::string("plain")), "plain");
}

} // namespace
