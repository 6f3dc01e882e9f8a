#pragma once

// The lines of a text as the offsets where they begin: 4 bytes a line, the
// bytes themselves stay where they are. A page of millions of lines is read
// by one scan for line breaks and never copied line by line.

#include "catalogue/reader/text.h"

#include <vector>

namespace catalogue {

class LineIndex
{
public:
    // The pieces of text between CR LF separators, empty ones included ("" has
    // none). The index views text, which must outlive it.
    explicit LineIndex(std::string_view text);

    // Shared by the arrays that hold it, never copied.
    LineIndex(const LineIndex&) = delete;
    LineIndex& operator=(const LineIndex&) = delete;

    size_t count() const { return starts_.size(); }
    // Line i, counted from 0.
    std::string_view line(size_t i) const;

private:
    std::string_view text_;
    std::vector<uint32_t> starts_;
};

} // namespace catalogue
