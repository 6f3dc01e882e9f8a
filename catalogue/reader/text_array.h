#pragma once

// Text arrays as the handlers share them: elements numbered from 1, every
// access guarded, so an index out of range never touches an element and stops
// the handler that made it (the error travels up to the handler's boundary).

#include "catalogue/reader/line_index.h"

#include <memory>
#include <stdexcept>

namespace catalogue {

class ElementAccessError : public std::runtime_error
{
public:
    enum class Kind { IndexBelowOne, IndexTooLarge };

    ElementAccessError(Kind kind, int32_t index, int32_t count);

    Kind kind() const { return kind_; }
    int32_t index() const { return index_; }
    int32_t count() const { return count_; }

private:
    Kind kind_;
    int32_t index_;
    int32_t count_;
};

// The elements are views of the text that was split, held as one line index
// that copies of the array share: storing the array into a global or handing
// it to a view copies no line.
class TextArray
{
public:
    TextArray() = default;
    explicit TextArray(std::shared_ptr<const LineIndex> lines) : lines_(std::move(lines)) {}

    int32_t count() const { return lines_ ? static_cast<int32_t>(lines_->count()) : 0; }

    // Element index (from 1); throws ElementAccessError outside 1 .. count(),
    // testing for an index below 1 first.
    std::string_view at(int32_t index) const;

    // The index the elements are views into; null for an array never given any.
    const std::shared_ptr<const LineIndex>& lines() const { return lines_; }

private:
    std::shared_ptr<const LineIndex> lines_;
};

// Offset of the next CR LF in text at or after from, or npos.
size_t nextLineBreak(std::string_view text, size_t from);

// Calls piece(offset, size) for each piece between CR LF separators, in
// order, empty pieces included; "" has no piece. A lone LF or CR stays inside
// its piece.
template <typename Piece> void forEachCrLfPiece(std::string_view text, Piece&& piece)
{
    if (text.empty())
        return;
    size_t from = 0;
    for (size_t at = nextLineBreak(text, 0); at != std::string_view::npos; at = nextLineBreak(text, from)) {
        piece(from, at - from);
        from = at + 2;
    }
    piece(from, text.size() - from);
}

// The pieces between CR LF separators as a text array of views into text,
// which must outlive the array.
TextArray splitLines(std::string_view text);

// Runs body once for each element of array, on a counter of its own: the
// count is taken once, loopIndex is set from the counter at the start of every
// pass, and afterwards holds count + 1. A body (or anything it calls) that
// writes loopIndex cannot change which passes run.
template <typename Body> void countedLoop(const TextArray& array, int32_t& loopIndex, Body&& body)
{
    const int32_t count = array.count();
    for (int32_t pass = 1;; ++pass) {
        loopIndex = pass;
        if (pass > count)
            return;
        body();
    }
}

} // namespace catalogue
