// The page's bytes as the characters shown, on every desktop alike: GBK and
// the rest of GB18030, and bytes that form no character.

#include "catalogue/reader/gb18030.h"

#include <gtest/gtest.h>

namespace {

struct Reading
{
    const char* bytes;
    const char* utf8;
    bool whole;
};

TEST(Gb18030, ReadsAsTheLinuxProgramReads)
{
    const Reading readings[] = {
        {"http://a/1", "http://a/1", true},
        {"\xB5\xDA\xD2\xBB\xBF\xCE", "第一课", true},
        {"\xA2\xE3", "€", true},              // a GBK pair past GB2312
        {"\x81\x30\x81\x30", "\u0080", true}, // four bytes, in the BMP
        {"\x94\x39\xFC\x36", "😀", true},      // four bytes, above the BMP
        {"\x84\x31\xA4\x37", "\uFFFD", true}, // the replacement character itself, spelt out
        {"\x80", "\uFFFD", false},            // no lead byte
        {"\xFF"
         "A",
         "\uFFFD"
         "A",
         false},
        {"\x81\x7F"
         "A",
         "\uFFFD\x7F"
         "A",
         false}, // the lead alone; the byte after it read again
        {"\x81\x30"
         "A",
         "\uFFFD"
         "0A",
         false},
        {"\x81\x30\x81"
         "A",
         "\uFFFD"
         "0\xE4\xB8\x84",
         false},
        {"\xE3\x32\x9A\x36", "\uFFFD", false}, // past U+10FFFF
        {"\x85\x30\x81\x30", "\uFFFD", false}, // between the BMP's codes and the planes'
        {"a\xB5", "a", false},                 // cut off by the end: nothing shown
        {"a\x81\x30\x81", "a", false},
        {"", "", true},
    };
    for (const Reading& reading : readings) {
        EXPECT_EQ(catalogue::utf8FromGbk(reading.bytes), reading.utf8) << reading.utf8;
        EXPECT_EQ(catalogue::readsWhole(reading.bytes), reading.whole) << reading.utf8;
    }
}

} // namespace
