#pragma once

// Text arrays as the handlers share them: elements numbered from 1, every
// access guarded, so an index out of range never touches an element and stops
// the handler that made it (the error travels up to the handler's boundary).

#include "catalogue/text.h"

#include <stdexcept>
#include <vector>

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

class TextArray
{
public:
    TextArray() = default;
    explicit TextArray(std::vector<Text> elements) : elements_(std::move(elements)) {}

    int32_t count() const { return static_cast<int32_t>(elements_.size()); }

    // Element index (from 1); throws ElementAccessError outside 1 .. count(),
    // testing for an index below 1 first.
    const Text& at(int32_t index) const;

    // All elements in order, for a reader that takes every one of them.
    const std::vector<Text>& elements() const { return elements_; }

private:
    std::vector<Text> elements_;
};

// Offset of the next CR LF in text at or after from, or npos.
size_t nextLineBreak(std::string_view text, size_t from);

// Calls piece(offset, size) for each piece between CR LF separators, in
// order, empty pieces included; "" has no piece.
template <typename Piece> void forEachLine(std::string_view text, Piece&& piece)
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

// The pieces between CR LF separators as a text array.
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
