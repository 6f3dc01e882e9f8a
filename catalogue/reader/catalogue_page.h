#pragma once

// The markers that delimit the blocks of the catalogue page.

#include <string_view>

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

} // namespace catalogue::page
