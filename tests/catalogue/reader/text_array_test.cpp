/*
 * Pins down the 1-based TextArray: which error an index outside it raises, how splitLines fills
 * it, and what countedLoop does to the caller's index variable. Many checks sit at the edges, such
 * as the empty array and separators at either end of the text.
 */
#include "catalogue/reader/text_array.h"
#include "tests/support/text_array_elements.h"

#include <gtest/gtest.h>

namespace {

using catalogue::ElementAccessError;
using catalogue::TextArray;

// Returns the kind of error that reading the element raises. A read that succeeds is recorded as a
// failure, since the value returned afterwards could equal the expected kind by chance.
ElementAccessError::Kind accessKind(const TextArray& array, int32_t index)
{
    try {
        array.at(index);
    } catch (const ElementAccessError& error) {
        return error.kind();
    }
    ADD_FAILURE() << "element " << index << " was read";
    return {};
}

TEST(ElementAccess, GuardsBothEndsAndTestsBelowOneFirst)
{
    const TextArray empty;
    EXPECT_EQ(accessKind(empty, 0), ElementAccessError::Kind::IndexBelowOne);
    EXPECT_EQ(accessKind(empty, -5), ElementAccessError::Kind::IndexBelowOne);
    EXPECT_EQ(accessKind(empty, 1), ElementAccessError::Kind::IndexTooLarge);

    const TextArray three = catalogue::splitLines("a\r\nb\r\nc");
    EXPECT_EQ(three.at(1), "a");
    EXPECT_EQ(three.at(3), "c");
    EXPECT_EQ(accessKind(three, 0), ElementAccessError::Kind::IndexBelowOne);
    EXPECT_EQ(accessKind(three, 4), ElementAccessError::Kind::IndexTooLarge);
}

TEST(SplitLines, KeepsEveryPieceButGivesNoneForEmptyText)
{
    const auto pieces = [](std::string_view text) {
        return testing_support::elementsOf(catalogue::splitLines(text));
    };
    using Lines = std::vector<std::string>;
    // Empty text is the exception to the rule that n separators give n + 1 pieces: it gives none,
    // not one empty piece. Four separators below give five pieces.
    EXPECT_EQ(pieces(""), Lines{});
    EXPECT_EQ(pieces("one"), Lines{"one"});
    EXPECT_EQ(pieces("a\r\nb\r\nc"), (Lines{"a", "b", "c"}));
    EXPECT_EQ(pieces("\r\na\r\n\r\nb\r\n"), (Lines{"", "a", "", "b", ""}));
    EXPECT_EQ(pieces("\r\n"), (Lines{"", ""}));
    EXPECT_EQ(pieces("a\nb\rc"), Lines{"a\nb\rc"});
    // Only a CR directly before an LF separates: the lone bytes stay in their pieces.
    EXPECT_EQ(pieces("a\r\r\nb"), (Lines{"a\r", "b"}));
    EXPECT_EQ(pieces("\n\r\n\n"), (Lines{"\n", "\n"}));
}

TEST(CountedLoop, RunsOnItsOwnCounterAndLeavesCountPlusOne)
{
    // Starts at a value the loop would never leave, so the 1 after zero passes shows that the
    // variable is set even when the body does not run.
    int32_t loopIndex = 42;
    int passes = 0;
    catalogue::countedLoop(TextArray(), loopIndex, [&] { ++passes; });
    EXPECT_EQ(passes, 0);
    EXPECT_EQ(loopIndex, 1);

    const TextArray three = catalogue::splitLines("a\r\nb\r\nc");
    std::string seen;
    // Each pass sets the variable afresh from the loop's own counter, so the body reads elements
    // 1, 2 and 3 despite the 100 it leaves behind. The end value is 3 + 1.
    catalogue::countedLoop(three, loopIndex, [&] {
        seen += three.at(loopIndex);
        loopIndex = 100; // a body that meddles with the variable changes no pass
    });
    EXPECT_EQ(seen, "abc");
    EXPECT_EQ(loopIndex, 4);
}

} // namespace
