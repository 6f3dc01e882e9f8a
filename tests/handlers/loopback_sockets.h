#pragma once

// The few socket calls the handlers' tests need, one file per platform:
// a TCP socket on the loopback address, on POSIX and on Windows alike.

#include <cstddef>
#include <cstdint>
#include <string>

namespace handler_tests {

using Socket = intptr_t;
inline constexpr Socket kNoSocket = -1;

// A listening socket on 127.0.0.1 at a port the system chooses.
Socket listenOnLoopback(uint16_t& port);
Socket acceptOne(Socket listening);
Socket connectToLoopback(uint16_t port);
// Bytes sent or received, 0 at the end, below 0 on failure.
long sendSome(Socket socket, const char* bytes, size_t size);
long receiveSome(Socket socket, char* bytes, size_t size);
// Ends the connection both ways, which also wakes a thread blocked in accept.
void shutDown(Socket socket);
void closeSocket(Socket socket);

} // namespace handler_tests
