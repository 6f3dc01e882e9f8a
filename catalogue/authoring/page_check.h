#pragma once

// Reads a catalogue page exactly as the program does and lists what will go
// wrong for its users: the rules of a well-formed page that it breaks and the
// pitfalls it falls into. Byte strings in, byte strings out; showing the
// findings to a person is the caller's job.

#include "catalogue/authoring/place.h"
#include "catalogue/reader/text_array.h"

#include <functional>
#include <vector>

namespace catalogue::check {

enum class Rule {
    NulByte,                 // the page text ends at the first NUL byte
    InvalidGbk,              // bytes that form no GBK character
    VersionMissing,          // no 现在的版本 ... 了 on the page
    VersionMismatch,         // the version text differs from the program's own
    CategoriesMissing,       // 取教程目录 absent, or present only once
    EmptyCategory,           // an empty line in the categories block becomes an empty tree item
    DuplicateCategory,       // two categories with one text play from the first one's addresses
    TitlesBlockMissing,      // no run of 21 plus signs, or no run of 13 after it
    TitlesOpeningTooLong,    // plus signs after the 21st belong to the block
    TitlesClosedEarly,       // a run of 13 plus signs closes the block before more titles
    AddressesBlockMissing,   // no run of 16 equals signs, or no run of 22 after it
    AddressesOpeningTooLong, // equals signs after the 16th belong to the block
    AddressesClosedEarly,    // a run of 22 equals signs closes the block before more addresses
    NumberAbsent,            // selecting the category keeps the rows of the one before
    NumberOnlyOnce,          // selecting the category empties the list
    NumberCaptured,          // the number first occurs inside another category's titles or number
    TitlesHoldAnother,       // the titles section takes in another category's whole section
    CategoryTextAbsent,      // the category's address section is cut from the wrong place
    CategoryTextOnlyOnce,    // the category has no address lines
    CategoryTextCaptured,    // the text first occurs inside another category's addresses or text
    AddressesHoldAnother,    // the address section takes in another category's whole section
    EmptyTitle,              // an empty line becomes an empty row
    EmptyAddress,            // an empty line plays nothing
    CountMismatch,           // titles and addresses of a category differ in number
    UnplayableAddress,       // the player loads only http and https addresses
};

struct Finding
{
    Rule rule;
    Place at;              // on the page; line 0 when the finding has no place there
    int32_t category = -1; // the category number it concerns, or -1
    Text subject;          // the text it concerns (GBK), if any
    // The other category it concerns, or -1: the earlier one with the same
    // text (DuplicateCategory), the one in whose section it first stands
    // (NumberCaptured, CategoryTextCaptured), or the one whose whole section
    // its own takes in (TitlesHoldAnother, AddressesHoldAnother).
    int32_t otherCategory = -1;
    // The line of the next closing run, up to which the block's text is lost
    // (TitlesClosedEarly, AddressesClosedEarly).
    int32_t nextClosingLine = 0;
    // How many titles and addresses the category has (CountMismatch).
    int32_t titleCount = 0;
    int32_t addressCount = 0;
};

struct Category
{
    int32_t number = 0;
    Text text;
    std::vector<Text> titles;
    std::vector<Text> addresses;
};

struct Report
{
    Text version;
    bool versionMatches = false;
    std::vector<Category> categories;
    std::vector<Finding> findings;
};

// Whether the player would load an address line; the player's own rule.
using AddressCheck = std::function<bool(std::string_view address)>;

// pageBytes: the body as downloaded, NUL bytes and all.
Report checkPage(std::string_view pageBytes, const AddressCheck& playable);

} // namespace catalogue::check
