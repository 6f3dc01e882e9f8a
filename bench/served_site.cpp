#include "bench/served_site.h"

#include <chrono>
#include <regex>
#include <stdexcept>

namespace bench {

namespace {

// Even a loaded machine starts the server in a second or two.
constexpr std::chrono::seconds kReadinessLimit{20};

} // namespace

ServedSite::ServedSite(const std::string& server, const std::string& site,
                       const std::filesystem::path& errorLog)
    : server_({server, site, "0"}, errorLog)
{
    const std::string line = server_.readLine(kReadinessLimit);
    static const std::regex readiness(R"(demo site on (http://127\.0\.0\.1:[0-9]+)/)");
    std::smatch match;
    if (!std::regex_match(line, match, readiness))
        throw std::runtime_error("the demo server for " + site + " printed no address but: " + line);
    origin_ = match[1];
}

} // namespace bench
