#pragma once

// A page read over loopback for the handlers' tests, without Qt: a plain
// HTTP server that the test starts, answering every request with one page
// and remembering what was asked, and a plain HTTP/1.0 reader of
// http://127.0.0.1:port/ addresses in the desktop's interface.

#include "ui/desktop_interface/web_page_reader.h"

#include <cstdint>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace handler_tests {

class LoopbackHttpServer
{
public:
    explicit LoopbackHttpServer(std::string page, std::string status = "200 OK");
    ~LoopbackHttpServer();
    LoopbackHttpServer(const LoopbackHttpServer&) = delete;
    LoopbackHttpServer& operator=(const LoopbackHttpServer&) = delete;

    std::string url(const std::string& path = "/") const;
    // The request lines received, in order ("GET / HTTP/1.0").
    std::vector<std::string> requests() const;

private:
    void serve();

    const std::string page_;
    const std::string status_;
    uint16_t port_ = 0; // set as the listening socket is made, which comes next
    intptr_t listening_;
    bool stopping_ = false;
    mutable std::mutex mutex_;
    std::vector<std::string> requests_;
    std::thread thread_;
};

// A port on which nothing listens: taken and given back at once.
uint16_t closedLoopbackPort();

class SocketPageReader : public desktop::WebPageReader
{
public:
    std::optional<std::string> read(std::string_view address,
                                    const catalogue::PageReadLimits& limits) override;
};

} // namespace handler_tests
