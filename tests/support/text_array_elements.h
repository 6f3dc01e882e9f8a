#pragma once

// A text array's elements as copies, read through its guarded access as the
// handlers read them.

#include "catalogue/reader/text_array.h"

#include <string>
#include <vector>

namespace testing_support {

inline std::vector<std::string> elementsOf(const catalogue::TextArray& array)
{
    std::vector<std::string> elements;
    for (int32_t index = 1; index <= array.count(); ++index)
        elements.emplace_back(array.at(index));
    return elements;
}

} // namespace testing_support
