// The core's own byte search, tested on every platform: it is the search of
// every build whose C library has no memmem.

#include "catalogue/reader/byte_search.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

namespace {

using catalogue::findBytes;
using catalogue::findBytesTwoWay;

constexpr size_t npos = std::string_view::npos;

std::string repeat(std::string_view piece, size_t times)
{
    std::string text;
    for (size_t i = 0; i < times; ++i)
        text.append(piece);
    return text;
}

std::string joined(std::initializer_list<std::string_view> pieces)
{
    std::string text;
    for (const std::string_view piece : pieces)
        text.append(piece);
    return text;
}

struct SearchCase
{
    const char* name;
    std::string haystack;
    std::string needle;
    size_t expected;
};

void PrintTo(const SearchCase& c, std::ostream* out) { *out << c.name; }

class ByteSearchCases : public ::testing::TestWithParam<SearchCase>
{
};

TEST_P(ByteSearchCases, FindsTheFirstOccurrence)
{
    const SearchCase& c = GetParam();
    EXPECT_EQ(findBytesTwoWay(c.haystack, c.needle), c.expected);
    EXPECT_EQ(findBytes(c.haystack, c.needle), c.expected);
}

const size_t kLong = 1 << 20;
const std::string kLetters = repeat("a", kLong);
// The other letter at the needle's end, then at its start.
const std::string kTail = joined({repeat("a", 999), "b"});
const std::string kHead = joined({"b", repeat("a", 999)});

INSTANTIATE_TEST_SUITE_P(
    Table, ByteSearchCases,
    ::testing::Values(SearchCase{"EmptyNeedleAtZero", "abc", "", 0}, SearchCase{"EmptyBoth", "", "", 0},
                      SearchCase{"NeedleLongerThanHaystack", "ab", "abc", npos},
                      SearchCase{"WholeHaystack", "abc", "abc", 0},
                      SearchCase{"SingleByteLast", "abcd", "d", 3},
                      SearchCase{"SingleByteMissing", "abcd", "e", npos},
                      SearchCase{"FirstOfOverlapping", "xaaaa", "aa", 1},
                      SearchCase{"LineBreak", "one\r\ntwo\r\n", "\r\n", 3},
                      // Bytes above 0x7F must order as unsigned, or the factorization of a GBK needle breaks.
                      SearchCase{"GbkBytes", "\xB8\xF6\xCF\xD6\xD4\xDA\xB5\xC4", "\xD4\xDA\xB5", 4},
                      SearchCase{"HighAndLowBytes", "\x01\xFF\x01\xFF\x80", "\xFF\x80", 3},
                      SearchCase{"PeriodicNeedleShiftsByPeriod", "abababcabababab", "abababab", 7},
                      SearchCase{"PeriodicNeedleMissing", "abababaXbababab", "abababab", npos},
                      SearchCase{"NonPeriodicNeedle", "aabaabaaab", "aaab", 6},
                      SearchCase{"CriticalPositionInTheMiddle", "zyxzyxzyzyxwzyx", "zyxw", 8},
                      // Pages of one repeated letter: quadratic for a search that restarts at each first-byte
                      // hit (a...ab) or compares from the end and skips by one (ba...a).
                      SearchCase{"RepeatedLettersTailMissing", kLetters, kTail, npos},
                      SearchCase{"RepeatedLettersTailAtEnd", joined({kLetters, kTail}), kTail, kLong},
                      SearchCase{"RepeatedLettersHeadMissing", kLetters, kHead, npos},
                      SearchCase{"RepeatedLettersHeadAtEnd", joined({kLetters, kHead}), kHead, kLong},
                      SearchCase{"RepeatedLettersFound", kLetters, repeat("a", 1000), 0},
                      SearchCase{"RepeatedPairsThenTail", joined({repeat("ab", kLong / 2), "c"}),
                                 joined({repeat("ab", 500), "c"}), kLong - 1000}),
    [](const ::testing::TestParamInfo<SearchCase>& info) { return std::string(info.param.name); });

// Every needle of up to six letters over a two-letter alphabet against every
// haystack of up to twelve: all periodic and non-periodic factorizations, each
// occurrence at every place, compared with the plain search.
TEST(ByteSearch, AgreesWithThePlainSearchOnEverySmallInput)
{
    const auto word = [](unsigned bits, unsigned size) {
        std::string text;
        for (unsigned i = 0; i < size; ++i)
            text.push_back((bits >> i) & 1 ? 'b' : 'a');
        return text;
    };
    for (unsigned needleSize = 1; needleSize <= 6; ++needleSize)
        for (unsigned needleBits = 0; needleBits < (1u << needleSize); ++needleBits) {
            const std::string needle = word(needleBits, needleSize);
            for (unsigned size = 0; size <= 12; ++size)
                for (unsigned bits = 0; bits < (1u << size); ++bits) {
                    const std::string haystack = word(bits, size);
                    ASSERT_EQ(findBytesTwoWay(haystack, needle), std::string_view(haystack).find(needle))
                        << "needle " << needle << " in " << haystack;
                }
        }
}

} // namespace
