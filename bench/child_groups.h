#pragma once

// The benchmark's children each lead a process group of their own, so that a
// stop reaches whatever they started in turn (the web engine's helpers). A
// group is stopped here one at a time, and every group still recorded is
// stopped when we exit by any road: a return from main, std::exit, or a signal
// that ends us. No child outlives the benchmark to hold its output open.
// A signal's handler only kills; the run then unwinds and reaps.

#include <sys/types.h>

#include <chrono>

namespace bench {

// Records a group as live until forgetGroup; false when too many are.
bool recordGroup(pid_t leader);
void forgetGroup(pid_t leader);

// Stops the group that leader leads: SIGTERM, SIGKILL after grace if the
// leader has not exited by then, and the leader reaped. Forgets the group.
void stopGroup(pid_t leader, std::chrono::milliseconds grace = std::chrono::seconds(3));

// A descriptor that becomes readable when the process exits, or -1. Through
// the system call: Debian 12's <sys/pidfd.h> declares pidfd_open without C
// linkage, so C++ cannot link against it.
int openPidFd(pid_t process);

// Waits until the leader has exited, without reaping it; false at the deadline.
bool awaitExit(int leaderPidFd, std::chrono::milliseconds limit);

// Stops every recorded group at exit. On SIGINT, SIGTERM and SIGHUP kills
// every recorded group and notes the signal for the waits to see.
void stopChildrenWhenWeEnd();

// The signal that asked us to end, or 0.
int endingSignal();

// Ends us by that signal, once the run is unwound.
void endBy(int signal);

} // namespace bench
