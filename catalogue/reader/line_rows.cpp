/*
 * Rows are kept as runs ordered by their first row; append lengthens the last run or opens
 * another, and the accessors find a row's run and add its distance from the run's start.
 */
#include "catalogue/reader/line_rows.h"

#include <algorithm>

namespace catalogue {

void LineRows::append(const TextArray& lines, int32_t element, int pictureIndex, int32_t value)
{
    // The guarded access: an element out of range stops the caller here.
    lines.at(element);
    if (!runs_.empty()) {
        Run& last = runs_.back();
        // After a run with firstLine 0, firstValue 1 and count 4, element 5 with value 5 fits: 0 +
        // 4 == 4 and 1 + 4 == 5.
        if (last.lines == lines.lines() && last.pictureIndex == pictureIndex &&
            last.firstLine + last.count == element - 1 && last.firstValue + last.count == value) {
            ++last.count;
            ++count_;
            return;
        }
    }
    runs_.push_back({lines.lines(), count_, element - 1, value, pictureIndex, 1});
    ++count_;
}

void LineRows::append(LineRows&& more)
{
    for (Run& run : more.runs_) {
        // Shifted before count_ grows, which keeps firstRow ascending for the binary search in
        // runOf.
        run.firstRow += count_;
        runs_.push_back(std::move(run));
    }
    count_ += more.count_;
    more = {};
}

const LineRows::Run& LineRows::runOf(int32_t row) const
{
    const auto after = std::upper_bound(runs_.begin(), runs_.end(), row,
                                        [](int32_t r, const Run& run) { return r < run.firstRow; });
    // The run before the first one that starts past row holds it; with no rows there is none to
    // step back to.
    return *(after - 1);
}

std::string_view LineRows::caption(int32_t row) const
{
    const Run& run = runOf(row);
    return run.lines->line(size_t(run.firstLine + row - run.firstRow));
}

int LineRows::pictureIndex(int32_t row) const { return runOf(row).pictureIndex; }

int32_t LineRows::value(int32_t row) const
{
    const Run& run = runOf(row);
    return run.firstValue + row - run.firstRow;
}

} // namespace catalogue
