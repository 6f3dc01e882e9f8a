#include "bench/process_tree.h"

#include <charconv>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string_view>

namespace bench {
namespace {

std::string readWhole(const std::filesystem::path& file)
{
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The parent's id from /proc/<pid>/stat: the fourth field, counted after the
// command name, which is in parentheses and may itself hold spaces and ')'.
pid_t parentOf(const std::string& stat)
{
    const size_t nameEnd = stat.rfind(')');
    if (nameEnd == std::string::npos)
        return -1;
    std::istringstream fields(stat.substr(nameEnd + 1));
    std::string state;
    pid_t parent = -1;
    fields >> state >> parent;
    return fields ? parent : -1;
}

std::vector<std::string> commandLineOf(pid_t pid)
{
    const std::string whole = readWhole("/proc/" + std::to_string(pid) + "/cmdline");
    std::vector<std::string> arguments;
    for (size_t begin = 0; begin < whole.size();) {
        const size_t end = std::min(whole.find('\0', begin), whole.size());
        arguments.emplace_back(whole, begin, end - begin);
        begin = end + 1;
    }
    return arguments;
}

} // namespace

std::vector<ProcessEntry> descendantsOf(pid_t root)
{
    std::multimap<pid_t, pid_t> childrenOf;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator("/proc", error)) {
        const std::string name = entry.path().filename().string();
        pid_t pid = 0;
        const auto [end, failure] = std::from_chars(name.data(), name.data() + name.size(), pid);
        if (failure != std::errc() || end != name.data() + name.size())
            continue;
        if (const pid_t parent = parentOf(readWhole(entry.path() / "stat")); parent > 0)
            childrenOf.emplace(parent, pid);
    }
    std::vector<ProcessEntry> found;
    std::vector<pid_t> toVisit{root};
    while (!toVisit.empty()) {
        const pid_t parent = toVisit.back();
        toVisit.pop_back();
        const auto [first, last] = childrenOf.equal_range(parent);
        for (auto child = first; child != last; ++child) {
            ProcessEntry process{child->second, parent, commandLineOf(child->second)};
            if (process.commandLine.empty())
                continue;
            found.push_back(std::move(process));
            toVisit.push_back(child->second);
        }
    }
    return found;
}

long long proportionalSetKiB(pid_t pid)
{
    std::ifstream rollup("/proc/" + std::to_string(pid) + "/smaps_rollup");
    std::string line;
    constexpr std::string_view kField = "Pss:";
    while (std::getline(rollup, line))
        if (line.starts_with(kField))
            return std::stoll(line.substr(kField.size()));
    return 0;
}

std::vector<std::string> graphicsDriversOf(pid_t pid)
{
    static const std::regex driver(
        R"((/lib(GLX|EGL)_[^/]+\.so[^/]*|/[^/]+_dri\.so|/libgallium[^/]*\.so[^/]*)$)");
    std::ifstream maps("/proc/" + std::to_string(pid) + "/maps");
    std::set<std::string> found;
    std::string line;
    while (std::getline(maps, line)) {
        const size_t path = line.find('/');
        if (path != std::string::npos &&
            std::regex_search(line.begin() + std::ptrdiff_t(path), line.end(), driver))
            found.insert(line.substr(path));
    }
    return {found.begin(), found.end()};
}

long long proportionalSetOfTreeKiB(pid_t root)
{
    long long total = proportionalSetKiB(root);
    for (const ProcessEntry& process : descendantsOf(root))
        total += proportionalSetKiB(process.pid);
    return total;
}

} // namespace bench
