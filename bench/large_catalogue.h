#pragma once

// A well-formed catalogue page of the given size: Chinese category texts that
// are no prefix of each other, titles without digits, sections in ascending
// order, one http address per title.

#include "catalogue/reader/catalogue_page.h"

#include <string>

namespace bench {

inline std::string categoryText(int number)
{
    return "\xB7\xD6\xC0\xE0" + std::to_string(number) + "\xBA\xC5"; // 分类<n>号
}

inline std::string largeCataloguePage(int categories, int titlesPerCategory)
{
    using namespace catalogue::page;
    const std::string crlf = "\r\n";
    const std::string title =
        "\xBB\xF9\xB4\xA1\xBD\xCC\xB3\xCC\xA3\xBA\xB2\xCB\xB5\xA5\xBA\xCD\xB6\xD4\xBB\xB0"
        "\xBF\xF2"; // 基础教程：菜单和对话框
    std::string names, titles, addresses;
    for (int k = 0; k < categories; ++k) {
        names += (k > 0 ? crlf : "") + categoryText(k);
        const std::string number = std::to_string(k);
        titles += (k > 0 ? crlf : "") + number;
        addresses += (k > 0 ? crlf : "") + categoryText(k);
        for (int n = 0; n < titlesPerCategory; ++n) {
            titles += (n > 0 ? crlf : "") + title;
            addresses +=
                (n > 0 ? crlf : "") + "http://demo.invalid/watch/" + std::to_string(n % 12 + 1) + ".html";
        }
        titles += number;
        addresses += categoryText(k);
    }
    return "<html><body>" + crlf + std::string(kVersionStart) + std::string(kOwnVersion) +
           std::string(kVersionEnd) + crlf + std::string(kCategoriesMarker) + names +
           std::string(kCategoriesMarker) + crlf + std::string(kTitlesStart) + titles +
           std::string(kTitlesEnd) + crlf + std::string(kAddressesStart) + addresses +
           std::string(kAddressesEnd) + crlf + "</body></html>" + crlf;
}

// A page whose categories block holds these lines and nothing for them to
// list or play: what start-up reads of a page with very many categories.
inline std::string categoriesPage(const std::string& lines)
{
    using namespace catalogue::page;
    return std::string(kVersionStart) + std::string(kOwnVersion) + std::string(kVersionEnd) + "\r\n" +
           std::string(kCategoriesMarker) + lines + std::string(kCategoriesMarker) + "\r\n";
}

inline std::string manyCategoriesPage(int categories)
{
    std::string lines;
    for (int k = 0; k < categories; ++k)
        lines += (k > 0 ? "\r\n" : "") + categoryText(k);
    return categoriesPage(lines);
}

// The most categories a page within the download cap can carry: one letter each.
inline std::string oneLetterCategoriesPage(size_t pageBytes)
{
    const size_t framing = categoriesPage("").size();
    std::string lines = "a";
    lines.reserve(pageBytes - framing);
    while (lines.size() + 3 <= pageBytes - framing)
        lines += "\r\na";
    return categoriesPage(lines);
}

} // namespace bench
