// The core's GB18030 reading against Qt's decoder, which the Linux program
// shows the page with: every pair, every four-byte code of the BMP, the
// planes above it in steps, bytes that form no character, and random mixes.

#include "catalogue/reader/gb18030.h"

#include <QList>
#include <QStringDecoder>
#include <QStringEncoder>

#include <gtest/gtest.h>

#include <random>
#include <string>

namespace {

QString qtText(const std::string& bytes)
{
    QStringDecoder decoder("GB18030");
    return decoder.decode(QByteArrayView(bytes.data(), qsizetype(bytes.size())));
}

// What Qt reads back as the same bytes was read whole.
bool qtReadsWhole(const std::string& bytes)
{
    QStringEncoder encoder("GB18030");
    const QByteArray encoded = encoder.encode(qtText(bytes));
    return encoded.toStdString() == bytes;
}

// GB18030-2022 moved 18 characters out of the private use area: ICU 73 and
// later (Debian 13's) read their two-byte codes as the standard characters and
// the four-byte codes of those as the private ones. The core reads them as the
// 2005 edition does, as Debian 12's Qt does; on a Qt that reads the 2022
// edition the two may differ there, and only there.
bool isMovedBy2022(char32_t c)
{
    return (c >= 0xE78D && c <= 0xE796) || c == 0xE81E || c == 0xE826 || c == 0xE82B || c == 0xE82C ||
           c == 0xE832 || c == 0xE843 || c == 0xE854 || c == 0xE864 || (c >= 0xFE10 && c <= 0xFE19) ||
           (c >= 0x9FB4 && c <= 0x9FBB);
}

const bool qtReads2022 = qtText("\xA6\xD9") == QStringLiteral("\uFE10");

// The same ICU (Debian 13's 76) also reads a lone 0x80 as the euro sign, as
// Windows' code page 936 has it, and A3 A0 as the ideographic space U+3000,
// where Debian 12's read them as no character and as U+E5E5. The core reads
// them as Debian 12's Qt does; on a Qt that reads them so they may differ.
const bool qtReadsEuro = qtText("\x80") == QStringLiteral("\u20AC");
const bool qtReadsIdeographicSpace = qtText("\xA3\xA0") == QStringLiteral("\u3000");

bool readOtherwiseByNewerIcu(char32_t ours, char32_t qt)
{
    return (qtReads2022 && isMovedBy2022(ours) && isMovedBy2022(qt)) ||
           (qtReadsEuro && ours == 0xFFFD && qt == 0x20AC) ||
           (qtReadsIdeographicSpace && ours == 0xE5E5 && qt == 0x3000);
}

enum class Reading { Alike, AlikeButWhereANewerIcuReadsOtherwise, Different };

Reading compared(const std::u32string& ours, const std::u32string& qt)
{
    if (ours.size() != qt.size())
        return Reading::Different;
    Reading reading = Reading::Alike;
    for (size_t k = 0; k < ours.size(); ++k) {
        if (ours[k] == qt[k]) {
            // Read alike, but the 2022 edition writes it back by its other code.
            if (qtReads2022 && isMovedBy2022(ours[k]))
                reading = Reading::AlikeButWhereANewerIcuReadsOtherwise;
            continue;
        }
        if (!readOtherwiseByNewerIcu(ours[k], qt[k]))
            return Reading::Different;
        reading = Reading::AlikeButWhereANewerIcuReadsOtherwise;
    }
    return reading;
}

std::string hex(const std::string& bytes)
{
    std::string shown;
    for (const char byte : bytes) {
        char digits[4];
        std::snprintf(digits, sizeof digits, "%02X ", unsigned(static_cast<unsigned char>(byte)));
        shown += digits;
    }
    return shown;
}

void expectAlike(const std::string& bytes)
{
    const std::u32string ours = catalogue::codePointsFromGbk(bytes);
    const QList<uint> qt = qtText(bytes).toUcs4();
    const Reading reading = compared(ours, std::u32string(qt.begin(), qt.end()));
    EXPECT_NE(reading, Reading::Different) << hex(bytes) << "reads as " << catalogue::utf8FromGbk(bytes)
                                           << ", in Qt as " << qtText(bytes).toStdString();
    // Where a newer ICU reads a character otherwise, it also writes it back
    // otherwise (U+3000 as A1 A1, the 2022 edition's characters by their other
    // codes): whether Qt reads the bytes whole then says nothing of the core.
    if (reading == Reading::Alike) {
        EXPECT_EQ(catalogue::readsWhole(bytes), qtReadsWhole(bytes)) << hex(bytes);
    }
}

std::string bytesOf(std::initializer_list<int> values)
{
    std::string bytes;
    for (const int value : values)
        bytes.push_back(static_cast<char>(value));
    return bytes;
}

TEST(Gb18030Agrees, EveryLeadByteWithEverySecondByte)
{
    for (int lead = 0x80; lead <= 0xFF; ++lead)
        for (int second = 0; second <= 0xFF; ++second) {
            expectAlike(bytesOf({lead, second}));
            expectAlike(bytesOf({lead, second, 'A'}));
        }
}

TEST(Gb18030Agrees, EveryFourByteCodeOfTheBmpAndTheOnesPastIt)
{
    for (int first = 0x81; first <= 0x85; ++first)
        for (int second = 0x30; second <= 0x39; ++second)
            for (int third = 0x81; third <= 0xFE; ++third)
                for (int fourth = 0x30; fourth <= 0x39; ++fourth)
                    expectAlike(bytesOf({first, second, third, fourth}));
}

TEST(Gb18030Agrees, FourByteCodesAboveTheBmpInSteps)
{
    for (int first = 0x86; first <= 0xFE; ++first)
        for (int second = 0x30; second <= 0x39; ++second)
            for (int third = 0x81; third <= 0xFE; third += 5)
                for (int fourth = 0x30; fourth <= 0x39; fourth += 3)
                    expectAlike(bytesOf({first, second, third, fourth}));
    // The last code of the last plane, and the first past it.
    expectAlike(bytesOf({0xE3, 0x32, 0x9A, 0x35}));
    expectAlike(bytesOf({0xE3, 0x32, 0x9A, 0x36}));
}

TEST(Gb18030Agrees, FourByteCodesBrokenOffOrCutShort)
{
    const int kinds[] = {0x00, 0x20, 0x30, 0x39, 0x3A, 0x40, 0x7F, 0x80, 0x81, 0x84, 0xFE, 0xFF};
    for (const int third : kinds)
        for (const int fourth : kinds) {
            expectAlike(bytesOf({0x81, 0x30, third}));
            expectAlike(bytesOf({0x81, 0x30, third, fourth}));
            expectAlike(bytesOf({0x81, 0x30, third, fourth, 'A'}));
        }
}

TEST(Gb18030Agrees, RandomMixes)
{
    std::mt19937 random(41);
    const int favoured[] = {0x00, 0x0D, 0x0A, 0x30, 0x39, 0x40, 0x7E, 0x7F, 0x80, 0x81,
                            0x84, 0x90, 0xA1, 0xB0, 0xE3, 0xFE, 0xFF, 'a',  ':',  '/'};
    std::uniform_int_distribution<int> length(1, 12), pick(0, 2 * int(std::size(favoured)) - 1), any(0, 255);
    for (int round = 0; round < 200000; ++round) {
        std::string bytes;
        for (int k = length(random); k > 0; --k) {
            const int choice = pick(random);
            bytes.push_back(
                static_cast<char>(choice < int(std::size(favoured)) ? favoured[choice] : any(random)));
        }
        expectAlike(bytes);
        if (HasFailure())
            return;
    }
}

} // namespace
