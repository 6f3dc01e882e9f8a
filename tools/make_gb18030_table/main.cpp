// Writes the table by which the Qt-free core reads GB18030, taken from the
// decoder the Linux program reads its page with (Qt's, which is ICU's), so
// that every desktop shows a page's bytes as the same characters:
//   make_gb18030_table > catalogue/reader/gb18030_table.cpp && scripts/format
// The table is committed; run this again only where Qt's decoder changes,
// which the test gb18030_agrees_test finds.

#include "catalogue/reader/gb18030_table.h"

#include <QByteArray>
#include <QString>
#include <QStringDecoder>

#include <cstdint>
#include <cstdio>
#include <vector>

namespace {

QString decoded(const QByteArray& bytes)
{
    QStringDecoder decoder("GB18030");
    return decoder.decode(bytes);
}

QByteArray fourBytes(int index)
{
    QByteArray bytes(4, '\0');
    bytes[3] = char(0x30 + index % 10);
    bytes[2] = char(0x81 + index / 10 % 126);
    bytes[1] = char(0x30 + index / 1260 % 10);
    bytes[0] = char(0x81 + index / 12600);
    return bytes;
}

bool fail(const char* what, const QByteArray& bytes)
{
    std::fprintf(stderr, "make_gb18030_table: %s: %s\n", what, bytes.toHex(' ').constData());
    return false;
}

bool writeTwoByteTable()
{
    std::printf("const char16_t kTwoByteCharacters[126 * 190] = {\n");
    int column = 0;
    for (int lead = 0x81; lead <= 0xFE; ++lead)
        for (int trail = 0x40; trail <= 0xFE; ++trail) {
            if (trail == 0x7F)
                continue;
            QByteArray bytes(2, char(lead));
            bytes[1] = char(trail);
            const QString text = decoded(bytes);
            if (text.size() != 1 || text.at(0).isSurrogate() || text.at(0) == QChar::ReplacementCharacter)
                return fail("a pair that is not one character", bytes);
            std::printf("%s0x%04X,", column == 0 ? "    " : " ", text.at(0).unicode());
            if (++column == 12) {
                std::printf("\n");
                column = 0;
            }
        }
    std::printf("%s};\n\n", column == 0 ? "" : "\n");
    return true;
}

// Four-byte codes below 0x90308130 are the rest of the BMP in runs of
// consecutive code points; each run is written as its first index and its
// first code point.
bool writeFourByteRuns()
{
    std::vector<std::pair<int, int>> runs;
    int previous = -2;
    for (int index = 0; index < catalogue::gb18030::kBmpFourByteCount; ++index) {
        const QString text = decoded(fourBytes(index));
        if (text.size() != 1 || text.at(0).isSurrogate())
            return fail("a four-byte code that is not one BMP character", fourBytes(index));
        const int codePoint = text.at(0).unicode();
        if (codePoint != previous + 1)
            runs.emplace_back(index, codePoint);
        previous = codePoint;
    }
    std::printf("const FourByteRun kFourByteRuns[] = {\n");
    int column = 0;
    for (const auto& [index, codePoint] : runs) {
        std::printf("%s{%d, 0x%04X},", column == 0 ? "    " : " ", index, codePoint);
        if (++column == 6) {
            std::printf("\n");
            column = 0;
        }
    }
    std::printf("%s};\nconst int32_t kFourByteRunCount = %zu;\n", column == 0 ? "" : "\n", runs.size());
    return true;
}

} // namespace

int main()
{
    std::printf("// Written by tools/make_gb18030_table from Qt's GB18030 decoder; not edited by hand.\n\n"
                "#include \"catalogue/reader/gb18030_table.h\"\n\n"
                "namespace catalogue::gb18030 {\n\n");
    if (!writeTwoByteTable() || !writeFourByteRuns())
        return 1;
    std::printf("\n} // namespace catalogue::gb18030\n");
    return 0;
}
