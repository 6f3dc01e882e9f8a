#pragma once

// The rows of the category tree or the title list: each a caption, a picture
// index and an item value, the caption a view of one element of a text array.
// The handlers append an array's elements in order with values counting up
// by one; such rows share the array's line index and cost nothing of their
// own, so a page of millions of lines is shown without a copy per line.

#include "catalogue/reader/text_array.h"

namespace catalogue {

class LineRows
{
public:
    // Appends element `element` of lines as a row, reading it through the
    // guarded element access. pictureIndex -1 shows no picture.
    void append(const TextArray& lines, int32_t element, int pictureIndex, int32_t value);
    // Appends all of more after these rows.
    void append(LineRows&& more);

    int32_t count() const { return count_; }
    // Row row, counted from 0 like the views' rows: 0 <= row < count().
    std::string_view caption(int32_t row) const;
    int pictureIndex(int32_t row) const;
    int32_t value(int32_t row) const;

private:
    // Consecutive rows that are consecutive elements of one array.
    struct Run
    {
        std::shared_ptr<const LineIndex> lines;
        int32_t firstRow;
        int32_t firstLine; // from 0
        int32_t firstValue;
        int pictureIndex;
        int32_t count;
    };

    const Run& runOf(int32_t row) const;

    std::vector<Run> runs_;
    int32_t count_ = 0;
};

} // namespace catalogue
