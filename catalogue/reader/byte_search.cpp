#include "catalogue/reader/byte_search.h"

#include <algorithm>
#include <cstring>
#include <functional>
#include <utility>

namespace catalogue {
namespace {

// The needle split as u v at its critical position: a window that matches v
// but not u can move by period without skipping an occurrence.
struct Factorization
{
    size_t left;   // the length of u
    size_t period; // how far a window moves after a mismatch in u
    bool periodic; // u occurs in v at period: a moved window keeps a known matched prefix
};

unsigned char byteAt(std::string_view text, size_t offset)
{
    return static_cast<unsigned char>(text[offset]);
}

// The maximal suffix of needle under the byte order that `outranks` defines,
// as its start and its period.
template <typename Outranks>
std::pair<size_t, size_t> maximalSuffix(std::string_view needle, Outranks outranks)
{
    size_t candidate = 0; // start of the best suffix so far
    size_t challenger = 1;
    size_t matched = 0;
    size_t period = 1;
    while (challenger + matched < needle.size()) {
        const unsigned char ours = byteAt(needle, candidate + matched);
        const unsigned char theirs = byteAt(needle, challenger + matched);
        if (ours == theirs) {
            if (matched + 1 == period) {
                challenger += period;
                matched = 0;
            } else {
                ++matched;
            }
        } else if (outranks(ours, theirs)) {
            challenger += matched + 1;
            matched = 0;
            period = challenger - candidate;
        } else {
            candidate = challenger++;
            matched = 0;
            period = 1;
        }
    }
    return {candidate, period};
}

Factorization factorize(std::string_view needle)
{
    const auto [forwardStart, forwardPeriod] = maximalSuffix(needle, std::greater<unsigned char>());
    const auto [backwardStart, backwardPeriod] = maximalSuffix(needle, std::less<unsigned char>());
    // The later of the two maximal suffixes starts at a critical position.
    const size_t left = std::max(forwardStart, backwardStart);
    const size_t period = forwardStart >= backwardStart ? forwardPeriod : backwardPeriod;
    if (needle.compare(0, left, needle, period, left) == 0)
        return {left, period, true};
    // Not periodic: no occurrence overlaps a failed window by more than the larger half.
    return {left, std::max(left, needle.size() - left + 1), false};
}

} // namespace

size_t findBytesTwoWay(std::string_view haystack, std::string_view needle)
{
    const size_t size = needle.size();
    if (size == 0)
        return 0;
    if (size > haystack.size())
        return std::string_view::npos;
    const Factorization split = factorize(needle);
    const size_t left = split.left;
    const size_t lastStart = haystack.size() - size;
    size_t at = 0;
    size_t known = 0; // bytes at the window's start known to match after a periodic shift
    while (at <= lastStart) {
        if (known == 0) {
            // Every window whose byte at the critical position differs would fail its first
            // comparison and move by one: memchr passes over all of them at once.
            const void* hit = std::memchr(haystack.data() + at + left, needle[left], lastStart - at + 1);
            if (hit == nullptr)
                return std::string_view::npos;
            at = static_cast<size_t>(static_cast<const char*>(hit) - haystack.data()) - left;
        }
        size_t right = std::max(left, known);
        while (right < size && needle[right] == haystack[at + right])
            ++right;
        if (right < size) {
            at += right - left + 1;
            known = 0;
            continue;
        }
        size_t start = left;
        while (start > known && needle[start - 1] == haystack[at + start - 1])
            --start;
        if (start <= known)
            return at;
        at += split.period;
        known = split.periodic ? size - split.period : 0;
    }
    return std::string_view::npos;
}

#if TOVELIN_HAVE_MEMMEM

size_t findBytes(std::string_view haystack, std::string_view needle)
{
    const void* hit = memmem(haystack.data(), haystack.size(), needle.data(), needle.size());
    return hit == nullptr ? std::string_view::npos
                          : static_cast<size_t>(static_cast<const char*>(hit) - haystack.data());
}

std::string_view findBytesMethod() { return "memmem"; }

#else

size_t findBytes(std::string_view haystack, std::string_view needle)
{
    return findBytesTwoWay(haystack, needle);
}

std::string_view findBytesMethod() { return "two-way"; }

#endif

} // namespace catalogue
