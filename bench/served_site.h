#pragma once

// A site the demo server serves on a free loopback port for as long as the
// object lives. The server is asked for port 0 and its readiness line tells
// the port it got; a server that exits first, or says nothing in time, fails
// the run rather than leaving it to measure something else.

#include "bench/child_process.h"

#include <filesystem>
#include <string>

namespace bench {

class ServedSite
{
public:
    ServedSite(const std::string& server, const std::string& site, const std::filesystem::path& errorLog);

    // "http://127.0.0.1:PORT" followed by path.
    std::string url(const std::string& path) const { return origin_ + path; }

private:
    ChildProcess server_;
    std::string origin_;
};

} // namespace bench
