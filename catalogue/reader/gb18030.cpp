/*
 * Decodes page bytes in one forward pass and hands the result out as UTF-8, as code points or as a
 * yes-or-no verdict. The read template owns the scanning and every bounds check; its callers
 * differ only in the callback they pass, so all three agree on where characters begin. Two-byte
 * codes are looked up directly, four-byte codes go through a linear index into runs or the planes
 * above the BMP. No state outlives a call.
 */
#include "catalogue/reader/gb18030.h"

#include "catalogue/reader/gb18030_table.h"
#include "catalogue/reader/gbk_characters.h"

#include <algorithm>
#include <cstdint>

namespace catalogue {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

bool isDigitByte(unsigned char byte) { return byte >= 0x30 && byte <= 0x39; }

char32_t twoByteCharacter(unsigned char lead, unsigned char trail)
{
    // Trail bytes skip 0x7F, so those above it move down one: 0x7E gives 62 and 0x80 gives 63,
    // keeping the 190 columns dense.
    const int trailIndex = trail < 0x7F ? trail - 0x40 : trail - 0x41;
    return gb18030::kTwoByteCharacters[(lead - 0x81) * 190 + trailIndex];
}

// The character of a four-byte code, or kNone where it stands for none.
constexpr char32_t kNone = 0xFFFFFFFF;

char32_t fourByteCharacter(const unsigned char* code)
{
    // The bytes act as mixed-radix digits, 1260 being 126 third bytes times 10 fourth bytes. 81 30
    // 81 30 gives 0, 81 31 81 30 gives 1260.
    const int32_t index =
        ((code[0] - 0x81) * 10 + code[1] - 0x30) * 1260 + (code[2] - 0x81) * 10 + code[3] - 0x30;
    if (index < gb18030::kBmpFourByteCount) {
        const gb18030::FourByteRun* end = gb18030::kFourByteRuns + gb18030::kFourByteRunCount;
        // Finds the first run starting beyond index, so the one before it holds index. Stepping
        // back relies on the runs being sorted and the first starting at 0.
        const gb18030::FourByteRun* run = std::upper_bound(
            gb18030::kFourByteRuns, end, index,
            [](int32_t value, const gb18030::FourByteRun& next) { return value < next.firstIndex; });
        --run;
        return char32_t(run->firstCodePoint + (index - run->firstIndex));
    }
    if (index < gb18030::kFirstSupplementaryIndex)
        return kNone;
    const char32_t codePoint = 0x10000 + char32_t(index - gb18030::kFirstSupplementaryIndex);
    return codePoint <= 0x10FFFF ? codePoint : kNone;
}

// Reads bytes character by character: character(code point, whole) for each,
// whole false where the bytes formed none. Returns false where the end cut a
// character off.
template <typename Character> bool read(std::string_view text, Character&& character)
{
    const auto* bytes = reinterpret_cast<const unsigned char*>(text.data());
    const size_t size = text.size();
    size_t at = 0;
    while (at < size) {
        const unsigned char byte = bytes[at];
        if (byte < 0x80) {
            character(byte, true);
            ++at;
            continue;
        }
        if (!isLeadByte(byte)) {
            character(kReplacement, false);
            ++at;
            continue;
        }
        if (at + 1 == size)
            return false;
        const unsigned char second = bytes[at + 1];
        if (isTrailByte(second)) {
            character(twoByteCharacter(byte, second), true);
            at += 2;
            continue;
        }
        if (isDigitByte(second)) {
            // Must come before the test below, which reads the fourth byte: a lead byte in third
            // place with nothing after it ends the read here.
            if (at + 2 == size || (isLeadByte(bytes[at + 2]) && at + 3 == size))
                return false;
            if (isLeadByte(bytes[at + 2]) && isDigitByte(bytes[at + 3])) {
                const char32_t codePoint = fourByteCharacter(bytes + at);
                if (codePoint == kNone)
                    character(kReplacement, false);
                else
                    character(codePoint, true);
                at += 4;
                continue;
            }
        }
        // The lead byte forms nothing: 0xFF after it goes with it, as no
        // character begins with 0xFF; anything else is read again.
        character(kReplacement, false);
        at += second == 0xFF ? 2 : 1;
    }
    return true;
}

} // namespace

void appendUtf8(std::string& text, char32_t codePoint)
{
    const auto add = [&text](unsigned value) { text.push_back(static_cast<char>(value)); };
    if (codePoint < 0x80) {
        add(codePoint);
    } else if (codePoint < 0x800) {
        add(0xC0 | codePoint >> 6);
        add(0x80 | (codePoint & 0x3F));
    } else if (codePoint < 0x10000) {
        // U+20AC splits into 2, 0x02 and 0x2C, giving E2 82 AC.
        add(0xE0 | codePoint >> 12);
        add(0x80 | (codePoint >> 6 & 0x3F));
        add(0x80 | (codePoint & 0x3F));
    } else {
        add(0xF0 | codePoint >> 18);
        add(0x80 | (codePoint >> 12 & 0x3F));
        add(0x80 | (codePoint >> 6 & 0x3F));
        add(0x80 | (codePoint & 0x3F));
    }
}

std::string utf8FromGbk(std::string_view bytes)
{
    std::string text;
    // Only a first estimate: a two-byte code can become three bytes of UTF-8, so the string may
    // still grow.
    text.reserve(bytes.size());
    read(bytes, [&text](char32_t codePoint, bool) { appendUtf8(text, codePoint); });
    return text;
}

std::u32string codePointsFromGbk(std::string_view bytes)
{
    std::u32string text;
    text.reserve(bytes.size());
    read(bytes, [&text](char32_t codePoint, bool) { text.push_back(codePoint); });
    return text;
}

bool readsWhole(std::string_view bytes)
{
    bool whole = true;
    const bool complete = read(bytes, [&whole](char32_t, bool formed) { whole = whole && formed; });
    // Both are needed: a lone 0x81 reports no character and leaves whole true, while a stray 0x80
    // clears whole yet reads to the end. Empty input passes.
    return complete && whole;
}

} // namespace catalogue
