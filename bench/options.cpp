#include "bench/options.h"

#include <charconv>
#include <stdexcept>
#include <string_view>

namespace bench {

Options::Options(int argc, char** argv, int first, std::map<std::string, long long> defaults)
    : values_(std::move(defaults))
{
    for (int k = first; k < argc; ++k) {
        const std::string_view option = argv[k];
        const size_t equals = option.find('=');
        const auto known = option.starts_with("--") && equals != std::string_view::npos
                               ? values_.find(std::string(option.substr(2, equals - 2)))
                               : values_.end();
        if (known == values_.end())
            throw std::invalid_argument("unknown option " + std::string(option));
        const std::string_view text = option.substr(equals + 1);
        long long value = 0;
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
        if (error != std::errc() || end != text.data() + text.size() || value < 1)
            throw std::invalid_argument(std::string(option) + ": not a whole number of at least 1");
        known->second = value;
    }
}

std::string Options::synopsis(const std::map<std::string, long long>& defaults)
{
    std::string text;
    for (const auto& [name, value] : defaults)
        text += (text.empty() ? "[--" : " [--") + name + "=" + std::to_string(value) + "]";
    return text;
}

} // namespace bench
