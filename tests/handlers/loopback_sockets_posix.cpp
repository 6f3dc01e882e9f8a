#include "loopback_sockets.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdint>

namespace handler_tests {
namespace {

sockaddr_in loopback(uint16_t port)
{
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(port);
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    return address;
}

} // namespace

Socket listenOnLoopback(uint16_t& port)
{
    const int listening = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address = loopback(0);
    if (listening < 0 || bind(listening, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
        listen(listening, 8) != 0)
        return kNoSocket;
    socklen_t size = sizeof address;
    getsockname(listening, reinterpret_cast<sockaddr*>(&address), &size);
    port = ntohs(address.sin_port);
    return listening;
}

Socket acceptOne(Socket listening)
{
    const int accepted = accept(int(listening), nullptr, nullptr);
    return accepted < 0 ? kNoSocket : accepted;
}

Socket connectToLoopback(uint16_t port)
{
    const int connection = socket(AF_INET, SOCK_STREAM, 0);
    const sockaddr_in address = loopback(port);
    if (connection < 0 ||
        connect(connection, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
        if (connection >= 0)
            close(connection);
        return kNoSocket;
    }
    return connection;
}

long sendSome(Socket socket, const char* bytes, size_t size)
{
    return long(send(int(socket), bytes, size, 0));
}

long receiveSome(Socket socket, char* bytes, size_t size) { return long(recv(int(socket), bytes, size, 0)); }

void shutDown(Socket socket) { shutdown(int(socket), SHUT_RDWR); }

void closeSocket(Socket socket) { close(int(socket)); }

} // namespace handler_tests
