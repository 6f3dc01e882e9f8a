/*
 * Checks that LineRows gives back, row by row, what was appended from elements of a TextArray.
 * Elements count from 1 and rows from 0. The appends break every simple progression in turn, so
 * rows must come out right whether or not they continue the one before.
 */
#include "catalogue/reader/line_rows.h"

#include <gtest/gtest.h>

namespace {

using catalogue::LineRows;
using catalogue::TextArray;

struct Row
{
    std::string caption;
    int picture;
    int32_t value;
    // Lets whole vectors of rows be compared in one expectation.
    bool operator==(const Row&) const = default;
};

std::vector<Row> rowsOf(const LineRows& rows)
{
    std::vector<Row> all;
    for (int32_t row = 0; row < rows.count(); ++row)
        all.push_back({std::string(rows.caption(row)), rows.pictureIndex(row), rows.value(row)});
    return all;
}

TEST(LineRows, RowsAreWhatWasAppendedInAnyOrderOfElementsAndValues)
{
    // Four elements here and two in the next array, whose second is the empty piece after the
    // final line break.
    const TextArray lines = catalogue::splitLines("a\r\nb\r\nc\r\nd");
    const TextArray own = catalogue::splitLines("x\r\n");
    LineRows rows;
    rows.append(lines, 1, 0, 1);
    rows.append(lines, 2, 0, 2);   // continues the first row
    rows.append(lines, 4, 0, 3);   // skips an element
    rows.append(lines, 3, 0, 4);   // goes back
    rows.append(lines, 4, 0, 9);   // value jumps
    rows.append(lines, 1, -1, 10); // another picture
    rows.append(own, 1, 0, 11);    // another array
    rows.append(own, 2, 0, 12);
    EXPECT_EQ(rowsOf(rows), (std::vector<Row>{{"a", 0, 1},
                                              {"b", 0, 2},
                                              {"d", 0, 3},
                                              {"c", 0, 4},
                                              {"d", 0, 9},
                                              {"a", -1, 10},
                                              {"x", 0, 11},
                                              {"", 0, 12}}));

    LineRows more;
    more.append(lines, 3, 0, 1);
    // Appending another LineRows adds its rows after the existing eight, with caption, picture and
    // value unchanged.
    rows.append(std::move(more));
    EXPECT_EQ(rows.count(), 9);
    EXPECT_EQ(rowsOf(rows).back(), (Row{"c", 0, 1}));
}

TEST(LineRows, AnElementOutOfRangeAddsNoRow)
{
    const TextArray lines = catalogue::splitLines("a");
    LineRows rows;
    // Element 2 is one past the end and element 0 lies below the first. Both throw before a row is
    // added, so the count stays 0.
    EXPECT_THROW(rows.append(lines, 2, 0, 2), catalogue::ElementAccessError);
    EXPECT_THROW(rows.append(lines, 0, 0, 0), catalogue::ElementAccessError);
    EXPECT_EQ(rows.count(), 0);
}

TEST(LineRows, EmptyLinesAreElementsAndAnArrayNeverGivenAnyIsEmpty)
{
    EXPECT_EQ(catalogue::splitLines("\r\n").count(), 2);
    EXPECT_EQ(TextArray().count(), 0);
}

} // namespace
