#pragma once

// A benchmark's sizes and counts, "--name=N" on its command line, each with
// the default that scripts/bench measures with; the test run asks for small
// ones. Anything else on the command line is an error.

#include <map>
#include <string>

namespace bench {

class Options
{
public:
    // Reads argv from first on; throws std::invalid_argument naming what is wrong.
    Options(int argc, char** argv, int first, std::map<std::string, long long> defaults);

    long long operator[](const std::string& name) const { return values_.at(name); }

    // "[--name=N] ..." with the defaults, for a usage line.
    static std::string synopsis(const std::map<std::string, long long>& defaults);

private:
    std::map<std::string, long long> values_;
};

} // namespace bench
