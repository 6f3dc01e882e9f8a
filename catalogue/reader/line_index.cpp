#include "catalogue/reader/line_index.h"

#include "catalogue/reader/text_array.h"

#include <limits>
#include <stdexcept>

namespace catalogue {

LineIndex::LineIndex(std::string_view text) : text_(text)
{
    // Texts are addressed by 32-bit positions; a page is far below that.
    if (text_.size() > std::numeric_limits<uint32_t>::max())
        throw std::length_error("text too long to index");
    // Counted first: a vector grown by doubling would briefly hold half as much again.
    size_t lines = 0;
    forEachCrLfPiece(text_, [&lines](size_t, size_t) { ++lines; });
    starts_.reserve(lines);
    forEachCrLfPiece(text_, [this](size_t offset, size_t) { starts_.push_back(uint32_t(offset)); });
}

std::string_view LineIndex::line(size_t i) const
{
    // A line ends where the separator before the next line begins.
    const size_t end = i + 1 < starts_.size() ? starts_[i + 1] - 2 : text_.size();
    return text_.substr(starts_[i], end - starts_[i]);
}

} // namespace catalogue
