#include "loopback_sockets.h"

#include <winsock2.h>

#include <cstdint>

namespace handler_tests {
namespace {

// Winsock wants starting once before the first socket.
void startWinsock()
{
    static const bool started = [] {
        WSADATA data;
        return WSAStartup(MAKEWORD(2, 2), &data) == 0;
    }();
    (void)started;
}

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
    startWinsock();
    const SOCKET listening = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address = loopback(0);
    if (listening == INVALID_SOCKET ||
        bind(listening, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
        listen(listening, 8) != 0)
        return kNoSocket;
    int size = sizeof address;
    getsockname(listening, reinterpret_cast<sockaddr*>(&address), &size);
    port = ntohs(address.sin_port);
    return Socket(listening);
}

Socket acceptOne(Socket listening)
{
    const SOCKET accepted = accept(SOCKET(listening), nullptr, nullptr);
    return accepted == INVALID_SOCKET ? kNoSocket : Socket(accepted);
}

Socket connectToLoopback(uint16_t port)
{
    startWinsock();
    const SOCKET connection = socket(AF_INET, SOCK_STREAM, 0);
    const sockaddr_in address = loopback(port);
    if (connection == INVALID_SOCKET ||
        connect(connection, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
        if (connection != INVALID_SOCKET)
            closesocket(connection);
        return kNoSocket;
    }
    return Socket(connection);
}

long sendSome(Socket socket, const char* bytes, size_t size)
{
    return send(SOCKET(socket), bytes, int(size), 0);
}

long receiveSome(Socket socket, char* bytes, size_t size)
{
    return recv(SOCKET(socket), bytes, int(size), 0);
}

void shutDown(Socket socket) { shutdown(SOCKET(socket), SD_BOTH); }

void closeSocket(Socket socket) { closesocket(SOCKET(socket)); }

} // namespace handler_tests
