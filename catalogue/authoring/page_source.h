#pragma once

// The catalogue source: the plain UTF-8 text a maintainer edits instead of the
// page itself. It names the version text and, category by category in order,
// each title with the address it plays:
//
//   # comments and blank lines are ignored
//   version 1.1.7
//
//   [Basics]
//   Getting started -> http://v.example/1
//   Menus and dialogs -> http://v.example/2
//
// Blanks around a text are dropped; a text written in double quotes keeps
// them ("Lesson " -> ...). A title line splits at its last "->" that stands
// between blanks, so titles may hold arrows of their own and addresses not.

#include "catalogue/authoring/place.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace catalogue::source {

// A text with the place of its first character. Its bytes are UTF-8 as read
// from the source, or GBK once encoded for the page.
struct Field
{
    std::string text;
    Place at;
};

struct Title
{
    Field title;
    Field address;
};

struct Category
{
    Field text;
    Place header; // the [..] line, where a category without titles is reported
    std::vector<Title> titles;
    std::vector<std::string> notes; // written as comments above the category
};

struct Source
{
    Field version;
    bool hasVersion = false;
    std::vector<Category> categories;
    std::vector<std::string> notes; // written as comments at the top
};

// Faults of the source's own form, found while reading it.
enum class FormFault {
    NotUtf8,            // bytes that are no UTF-8 character
    VersionMissing,     // no version line before the first category
    VersionTwice,       // a second version line
    LineBeforeCategory, // a line that is neither the version nor a category before the first category
    TitleWithoutArrow,  // a title line without " -> " before its address
};

struct FormError
{
    FormFault fault;
    Place at;
};

struct ReadSource
{
    Source source;
    std::vector<FormError> errors;
};

ReadSource readSource(std::string_view utf8);

// The source text that reads back as source: texts that would lose blanks or
// quotes are quoted, and the notes become comments.
std::string writeSource(const Source& source);

// Code points of UTF-8 text, or nothing past the first byte that starts no
// valid character (its offset in invalidAt).
struct Decoded
{
    std::u32string characters;
    size_t invalidAt = std::string_view::npos;
};
Decoded decodeUtf8(std::string_view utf8);
std::string encodeUtf8(std::u32string_view characters);

// Each line of UTF-8 text, ended by LF or CR LF as an editor may save it,
// decoded, with its number from 1; isLast is true for the line that the text
// ends in. (The page's own lines end at CR LF only.)
void forEachLfOrCrLfLine(std::string_view utf8,
                         const std::function<void(int32_t number, const Decoded& line, bool isLast)>& visit);

} // namespace catalogue::source
