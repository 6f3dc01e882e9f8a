#include "loopback_http.h"

#include "loopback_sockets.h"

#include <stdexcept>

namespace handler_tests {
namespace {

void sendAll(Socket socket, const std::string& bytes)
{
    size_t sent = 0;
    while (sent < bytes.size()) {
        const long now = sendSome(socket, bytes.data() + sent, bytes.size() - sent);
        if (now <= 0)
            return;
        sent += size_t(now);
    }
}

// Everything until the peer ends, or more than limit bytes (then nothing).
std::optional<std::string> receiveAll(Socket socket, size_t limit)
{
    std::string bytes;
    char buffer[16384];
    for (;;) {
        const long now = receiveSome(socket, buffer, sizeof buffer);
        if (now < 0)
            return std::nullopt;
        if (now == 0)
            return bytes;
        bytes.append(buffer, size_t(now));
        if (bytes.size() > limit)
            return std::nullopt;
    }
}

} // namespace

LoopbackHttpServer::LoopbackHttpServer(std::string page, std::string status)
    : page_(std::move(page)), status_(std::move(status)), listening_(listenOnLoopback(port_))
{
    if (listening_ == kNoSocket)
        throw std::runtime_error("no loopback socket to listen on");
    thread_ = std::thread([this] { serve(); });
}

LoopbackHttpServer::~LoopbackHttpServer()
{
    {
        const std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    // The server waits in accept: one last connection wakes it.
    closeSocket(connectToLoopback(port_));
    thread_.join();
    closeSocket(listening_);
}

std::string LoopbackHttpServer::url(const std::string& path) const
{
    return "http://127.0.0.1:" + std::to_string(port_) + path;
}

std::vector<std::string> LoopbackHttpServer::requests() const
{
    const std::lock_guard lock(mutex_);
    return requests_;
}

void LoopbackHttpServer::serve()
{
    for (;;) {
        const Socket connection = acceptOne(listening_);
        {
            const std::lock_guard lock(mutex_);
            if (stopping_ || connection == kNoSocket) {
                if (connection != kNoSocket)
                    closeSocket(connection);
                return;
            }
        }
        std::string request;
        char buffer[4096];
        while (request.find("\r\n\r\n") == std::string::npos) {
            const long now = receiveSome(connection, buffer, sizeof buffer);
            if (now <= 0)
                break;
            request.append(buffer, size_t(now));
        }
        {
            const std::lock_guard lock(mutex_);
            requests_.push_back(request.substr(0, request.find("\r\n")));
        }
        sendAll(connection, "HTTP/1.0 " + status_ + "\r\nContent-Length: " + std::to_string(page_.size()) +
                                "\r\nConnection: close\r\n\r\n" + page_);
        shutDown(connection);
        closeSocket(connection);
    }
}

uint16_t closedLoopbackPort()
{
    uint16_t port = 0;
    closeSocket(listenOnLoopback(port));
    return port;
}

std::optional<std::string> SocketPageReader::read(std::string_view address,
                                                  const catalogue::PageReadLimits& limits)
{
    static constexpr std::string_view kOrigin = "http://127.0.0.1:";
    if (!address.starts_with(kOrigin))
        return std::nullopt;
    const std::string_view rest = address.substr(kOrigin.size());
    const size_t slash = rest.find('/');
    const auto port = uint16_t(std::stoi(std::string(rest.substr(0, slash))));
    const std::string path(slash == std::string_view::npos ? std::string_view("/") : rest.substr(slash));
    const Socket connection = connectToLoopback(port);
    if (connection == kNoSocket)
        return std::nullopt;
    sendAll(connection, "GET " + path + " HTTP/1.0\r\nHost: 127.0.0.1\r\n\r\n");
    const std::optional<std::string> response = receiveAll(connection, size_t(limits.maxBodyBytes) + 4096);
    closeSocket(connection);
    if (!response)
        return std::nullopt;
    const size_t bodyAt = response->find("\r\n\r\n");
    // Only a 2xx status gives a page.
    if (bodyAt == std::string::npos || response->compare(0, 10, "HTTP/1.0 2") != 0)
        return std::nullopt;
    std::string body = response->substr(bodyAt + 4);
    if (body.size() > size_t(limits.maxBodyBytes))
        return std::nullopt;
    return body;
}

} // namespace handler_tests
