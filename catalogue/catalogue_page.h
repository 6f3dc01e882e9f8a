#pragma once

// The layout of the catalogue page: the markers that delimit its blocks and
// the readers that cut them out. Every reader searches its source anew.

#include "catalogue/text_between.h"

namespace catalogue::page {

// 现在的版本 ... 了 around the version text of the newest program.
inline constexpr std::string_view kVersionStart = "\xCF\xD6\xD4\xDA\xB5\xC4\xB0\xE6\xB1\xBE";
inline constexpr std::string_view kVersionEnd = "\xC1\xCB";
// 取教程目录 on both sides of the categories block, one category text a line.
inline constexpr std::string_view kCategoriesMarker = "\xC8\xA1\xBD\xCC\xB3\xCC\xC4\xBF\xC2\xBC";
// The titles block opens with 21 plus signs and closes with 13.
inline constexpr std::string_view kTitlesStart = "+++++++++++++++++++++";
inline constexpr std::string_view kTitlesEnd = "+++++++++++++";
// The addresses block opens with 16 equals signs and closes with 22.
inline constexpr std::string_view kAddressesStart = "================";
inline constexpr std::string_view kAddressesEnd = "======================";

// The program's own version text; only a page carrying exactly this one lets it run.
inline constexpr std::string_view kOwnVersion = "1.1.7";

inline Text versionText(std::string_view page) { return TextBetween(page, kVersionStart, kVersionEnd); }

inline Text categoriesBlock(std::string_view page)
{
    return TextBetween(page, kCategoriesMarker, kCategoriesMarker);
}

inline Text titlesBlock(std::string_view page) { return TextBetween(page, kTitlesStart, kTitlesEnd); }

// A category's titles lie between the first two occurrences of its number.
inline Text titlesSection(std::string_view titlesBlock, std::string_view categoryNumber)
{
    return TextBetween(titlesBlock, categoryNumber, categoryNumber);
}

inline Text addressesBlock(std::string_view page)
{
    return TextBetween(page, kAddressesStart, kAddressesEnd);
}

// A category's addresses lie between the first two occurrences of its text.
inline Text addressSection(std::string_view addressesBlock, std::string_view categoryText)
{
    return TextBetween(addressesBlock, categoryText, categoryText);
}

} // namespace catalogue::page
