/*
 * Reads the line-based source format into a Source, writes a Source back in that format, and
 * converts between UTF-8 and code points. readSource decodes each line by itself and hands it to a
 * Reader, which keeps the state between lines: a bracketed line opens a category, later lines add
 * titles to the category opened last, and earlier lines other than notes are tried as the version.
 * Faults are collected while reading goes on, and finish hands out the source together with them.
 */
#include "catalogue/authoring/page_source.h"

namespace catalogue::source {
namespace {

constexpr std::u32string_view kVersionKeyword = U"version";
constexpr std::u32string_view kArrow = U"->";

bool isBlank(char32_t c) { return c == U' ' || c == U'\t'; }

// One line of the source as characters, with its number.
class Line
{
public:
    Line(std::u32string_view characters, int32_t number) : characters_(characters), number_(number) {}

    std::u32string_view characters() const { return characters_; }

    // The text between begin and end, without the blanks around it and
    // without a pair of quotes around all of it.
    Field field(size_t begin, size_t end) const
    {
        // Blanks go first, then at most one pair of quotes, so blanks inside the quotes survive,
        // and the place is that of the first character after the quote. A lone quote stays,
        // because a pair needs two characters.
        while (begin < end && isBlank(characters_[begin]))
            ++begin;
        while (end > begin && isBlank(characters_[end - 1]))
            --end;
        if (end - begin >= 2 && characters_[begin] == U'"' && characters_[end - 1] == U'"') {
            ++begin;
            --end;
        }
        return {encodeUtf8(characters_.substr(begin, end - begin)), place(begin)};
    }

    Place place(size_t index) const { return {number_, int32_t(index) + 1, Document::Source}; }

    // Index of the last "->" with a blank or the line's end on both sides.
    size_t lastArrow() const
    {
        // Goes leftwards until an arrow stands free: in "a -> b->c" the arrow at index 6 is passed
        // over and the one at 2 splits the line. Index 0 must end the search, because at - 1 would
        // wrap round to npos and start again from the end.
        for (size_t at = characters_.rfind(kArrow); at != std::u32string_view::npos;
             at = at == 0 ? std::u32string_view::npos : characters_.rfind(kArrow, at - 1)) {
            const bool blankBefore = at == 0 || isBlank(characters_[at - 1]);
            const size_t after = at + kArrow.size();
            const bool blankAfter = after == characters_.size() || isBlank(characters_[after]);
            if (blankBefore && blankAfter)
                return at;
        }
        return std::u32string_view::npos;
    }

private:
    std::u32string_view characters_;
    int32_t number_;
};

size_t firstNonBlank(std::u32string_view text)
{
    size_t at = 0;
    while (at < text.size() && isBlank(text[at]))
        ++at;
    return at;
}

size_t endOfNonBlank(std::u32string_view text)
{
    size_t end = text.size();
    while (end > 0 && isBlank(text[end - 1]))
        --end;
    return end;
}

class Reader
{
public:
    void readLine(const Line& line)
    {
        const std::u32string_view text = line.characters();
        const size_t begin = firstNonBlank(text);
        const size_t end = endOfNonBlank(text);
        if (begin == end || text[begin] == U'#')
            return;
        // Tested before the arrow, so [a] -> [b] opens a category with the text a] -> [b unless
        // the title is quoted.
        if (text[begin] == U'[' && text[end - 1] == U']' && end - begin >= 2) {
            Category category;
            category.text = line.field(begin + 1, end - 1);
            category.header = line.place(begin);
            result_.source.categories.push_back(std::move(category));
            return;
        }
        // Once a category is open, a line such as "version 1.2" is read as a title and fails for
        // want of an arrow.
        if (result_.source.categories.empty()) {
            readVersion(line, begin, end);
            return;
        }
        const size_t arrow = line.lastArrow();
        if (arrow == std::u32string_view::npos) {
            result_.errors.push_back({FormFault::TitleWithoutArrow, line.place(end)});
            return;
        }
        result_.source.categories.back().titles.push_back(
            {line.field(0, arrow), line.field(arrow + kArrow.size(), text.size())});
    }

    void fail(FormFault fault, Place at) { result_.errors.push_back({fault, at}); }

    // Moves the result out, so it is called once, after the last line. Only then is it known that
    // no version came, and that fault goes in front of those from the lines.
    ReadSource finish(Place versionExpected)
    {
        if (!result_.source.hasVersion && !sawVersionFault_)
            result_.errors.insert(result_.errors.begin(), {FormFault::VersionMissing, versionExpected});
        return std::move(result_);
    }

private:
    void readVersion(const Line& line, size_t begin, size_t end)
    {
        const std::u32string_view text = line.characters();
        // The keyword must end at a blank or at the end of the text, so "versions 1" is refused. A
        // bare "version" counts as given, with an empty text, which the page maker then refuses
        // for its form.
        const size_t afterKeyword = begin + kVersionKeyword.size();
        const bool isVersion = text.substr(begin).starts_with(kVersionKeyword) &&
                               (afterKeyword == end || isBlank(text[afterKeyword]));
        if (!isVersion) {
            fail(FormFault::LineBeforeCategory, line.place(begin));
            return;
        }
        if (result_.source.hasVersion) {
            fail(FormFault::VersionTwice, line.place(begin));
            sawVersionFault_ = true;
            return;
        }
        result_.source.version = line.field(afterKeyword, text.size());
        result_.source.hasVersion = true;
    }

    ReadSource result_;
    bool sawVersionFault_ = false;
};

bool needsQuotes(std::string_view text, std::string_view alsoAtStart)
{
    if (text.empty())
        return true;
    // A line's own CR before its LF is dropped on reading, so a text ending in CR is quoted too.
    const auto edge = [](char c) { return c == ' ' || c == '\t' || c == '"' || c == '\r'; };
    // Reading strips outer blanks and one pair of quotes, so a text with these at an edge is
    // wrapped: "a" with its own quotes is written as ""a"" and keeps one pair when read.
    return edge(text.front()) || edge(text.back()) ||
           alsoAtStart.find(text.front()) != std::string_view::npos;
}

std::string quoted(const std::string& text, std::string_view alsoAtStart = {})
{
    return needsQuotes(text, alsoAtStart) ? '"' + text + '"' : text;
}

void writeNotes(std::string& out, const std::vector<std::string>& notes)
{
    for (const std::string& note : notes)
        out += "# " + note + "\n";
}

} // namespace

std::string encodeUtf8(std::u32string_view characters)
{
    std::string out;
    for (const char32_t c : characters) {
        if (c < 0x80) {
            out += char(c);
        } else if (c < 0x800) {
            out += char(0xC0 | (c >> 6));
            out += char(0x80 | (c & 0x3F));
        } else if (c < 0x10000) {
            out += char(0xE0 | (c >> 12));
            out += char(0x80 | ((c >> 6) & 0x3F));
            out += char(0x80 | (c & 0x3F));
        } else {
            out += char(0xF0 | (c >> 18));
            out += char(0x80 | ((c >> 12) & 0x3F));
            out += char(0x80 | ((c >> 6) & 0x3F));
            out += char(0x80 | (c & 0x3F));
        }
    }
    return out;
}

Decoded decodeUtf8(std::string_view utf8)
{
    Decoded decoded;
    for (size_t i = 0; i < utf8.size();) {
        const auto byte = static_cast<unsigned char>(utf8[i]);
        size_t width = 0;
        char32_t c = 0;
        char32_t least = 0;
        if (byte < 0x80) {
            width = 1, c = byte;
        } else if (byte >= 0xC2 && byte <= 0xDF) {
            width = 2, c = byte & 0x1F, least = 0x80;
        } else if (byte >= 0xE0 && byte <= 0xEF) {
            width = 3, c = byte & 0x0F, least = 0x800;
        } else if (byte >= 0xF0 && byte <= 0xF4) {
            width = 4, c = byte & 0x07, least = 0x10000;
        }
        // Checked before the loop, so a sequence cut off by the end of the text is invalid and no
        // byte past the end is read. A lead byte outside the ranges above, such as 80 or C0,
        // leaves width at 0.
        bool valid = width > 0 && i + width <= utf8.size();
        for (size_t k = 1; valid && k < width; ++k) {
            const auto next = static_cast<unsigned char>(utf8[i + k]);
            valid = (next & 0xC0) == 0x80;
            c = (c << 6) | (next & 0x3F);
        }
        // least turns away overlong forms: E0 80 80 decodes to 0, below 0x800. F4 90 80 80 comes
        // to 0x110000 and fails the upper bound. The characters before the fault are kept, and
        // readSource takes its column from their number.
        if (!valid || c < least || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) {
            decoded.invalidAt = i;
            return decoded;
        }
        decoded.characters += c;
        i += width;
    }
    return decoded;
}

void forEachLfOrCrLfLine(std::string_view utf8,
                         const std::function<void(int32_t number, const Decoded& line, bool isLast)>& visit)
{
    int32_t number = 0;
    // The <= gives an empty text one empty line, and a text that ends in a line feed a last empty
    // line with isLast set.
    for (size_t lineStart = 0; lineStart <= utf8.size();) {
        const size_t lineEnd = std::min(utf8.find('\n', lineStart), utf8.size());
        std::string_view bytes = utf8.substr(lineStart, lineEnd - lineStart);
        if (bytes.ends_with('\r'))
            bytes.remove_suffix(1);
        visit(++number, decodeUtf8(bytes), lineEnd == utf8.size());
        lineStart = lineEnd + 1;
    }
}

ReadSource readSource(std::string_view utf8)
{
    Reader reader;
    forEachLfOrCrLfLine(utf8, [&](int32_t number, const Decoded& decoded, bool) {
        std::u32string_view characters = decoded.characters;
        // Removed before the Line is made, so it neither shifts that line's columns nor hides what
        // the line begins with.
        if (number == 1 && characters.starts_with(U'\uFEFF'))
            characters.remove_prefix(1);
        if (decoded.invalidAt != std::string_view::npos)
            reader.fail(FormFault::NotUtf8,
                        {number, int32_t(decoded.characters.size()) + 1, Document::Source});
        else
            reader.readLine(Line(characters, number));
    });
    return reader.finish({1, 1, Document::Source});
}

std::string writeSource(const Source& source)
{
    std::string out;
    writeNotes(out, source.notes);
    out += "version " + quoted(source.version.text) + "\n";
    for (const Category& category : source.categories) {
        out += "\n";
        writeNotes(out, category.notes);
        out += "[" + quoted(category.text.text) + "]\n";
        // A title starts its line, so one that begins with # or [ is quoted, or it could be read
        // as a note or a category; an address follows the arrow and needs no such care.
        for (const Title& title : category.titles)
            out += quoted(title.title.text, "#[") + " -> " + quoted(title.address.text) + "\n";
    }
    return out;
}

} // namespace catalogue::source
