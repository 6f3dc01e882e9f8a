#pragma once

// Writes the catalogue page for a source, in a layout that the program's own
// searches read back exactly as the source says, or refuses with the place of
// every fault. A page is handed out only after the program's reader and the
// page checker have read it back equal to its source.

#include "catalogue/authoring/page_check.h"
#include "catalogue/authoring/page_template.h"

#include <functional>
#include <optional>

namespace catalogue::make {

// The GBK bytes of one Unicode character as the page would hold them, or ""
// when it has none. Each result is held to the program's own GBK rule.
using CharacterEncoder = std::function<std::string(char32_t)>;

enum class Fault {
    // the source's or the template's own form
    NotUtf8,
    VersionMissing,
    VersionTwice,
    LineBeforeCategory,
    TitleWithoutArrow,
    PlaceholderMissing,
    PlaceholderTwice,
    // characters
    NulCharacter, // ends the page for the program
    NoGbkCode,    // none, or bytes the program does not read as one character
    DigitInTitle, // only when digits are kept as they are
    // texts
    VersionForm,           // not digits separated by dots
    HoldsMarker,           // a marker inside a text opens or closes a block
    EmptyCategoryText,     // an empty tree item that plays nothing
    CategoryWithoutTitles, // its empty section cannot be delimited safely
    EmptyTitle,
    EmptyAddress,
    UnplayableAddress,
    DuplicateCategory, // plays the first one's addresses
    // the layout
    MarkerOutOfPlace,        // a block would open or close where the page does not put it
    CategoryTextOpensEarly,  // the text first stands before its own section
    CategoryTextClosesEarly, // the text stands again inside its own section
};

struct Refusal
{
    Fault fault;
    Place at;
    std::string subject{};     // UTF-8: the text or character concerned
    Place other{};             // a second place that the fault concerns, if any
    int32_t category = -1;     // the category's number, if the fault concerns one
    std::string_view marker{}; // GBK: the marker concerned, as the page holds it
};

// What a written page failed to read back as: a fault of the maker, not of
// its source.
struct ProofFailure
{
    enum class Kind { Version, CategoryCount, CategoryText, Titles, Addresses, Finding };
    Kind kind;
    int32_t category = -1;
    std::optional<check::Finding> finding;
};

struct Options
{
    bool keepDigits = false; // refuse ASCII digits in titles instead of writing them full-width
};

struct Outcome
{
    enum class Result { Written, Refused, ProofFailed };
    Result result = Result::Refused;
    std::string page; // GBK, only when Written
    std::vector<Refusal> refusals;
    std::optional<ProofFailure> proofFailure;
    bool versionIsOwn = true; // false: every copy of the program will ask to update
};

struct Inputs
{
    std::string_view sourceUtf8;
    std::optional<std::string_view> templateUtf8; // the plain layout when absent
    CharacterEncoder encode;
    check::AddressCheck playable; // the player's own rule for an address line
    Options options;
};

Outcome makePage(const Inputs& inputs);

} // namespace catalogue::make
