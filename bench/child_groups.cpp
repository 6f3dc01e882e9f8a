#include "bench/child_groups.h"

#include <poll.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdlib>

namespace bench {

namespace {

// Read from a signal handler too: lock-free slots, no allocation.
std::array<std::atomic<pid_t>, 32> liveLeaders{};

void stopEveryGroup()
{
    for (std::atomic<pid_t>& slot : liveLeaders)
        if (const pid_t leader = slot.load(); leader > 0)
            stopGroup(leader);
}

volatile std::sig_atomic_t ending = 0;

// The children go at once; the waits that watch them then wake, see the
// signal and unwind the run, which reaps them and removes its folders.
void killEveryGroup(int signal)
{
    ending = signal;
    for (std::atomic<pid_t>& slot : liveLeaders)
        if (const pid_t leader = slot.load(); leader > 0)
            kill(-leader, SIGKILL);
}

} // namespace

bool recordGroup(pid_t leader)
{
    for (std::atomic<pid_t>& slot : liveLeaders) {
        pid_t empty = 0;
        if (slot.compare_exchange_strong(empty, leader))
            return true;
    }
    return false;
}

void forgetGroup(pid_t leader)
{
    for (std::atomic<pid_t>& slot : liveLeaders) {
        pid_t expected = leader;
        slot.compare_exchange_strong(expected, 0);
    }
}

int openPidFd(pid_t process) { return int(syscall(SYS_pidfd_open, process, 0)); }

bool awaitExit(int leaderPidFd, std::chrono::milliseconds limit)
{
    const auto deadline = std::chrono::steady_clock::now() + limit;
    for (;;) {
        const auto left =
            std::chrono::ceil<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        pollfd exited{leaderPidFd, POLLIN, 0};
        const int ready = poll(&exited, 1, int(std::max<long long>(0, left.count())));
        if (ready > 0)
            return true;
        if (ready == 0 || errno != EINTR)
            return false;
    }
}

void stopGroup(pid_t leader, std::chrono::milliseconds grace)
{
    kill(-leader, SIGTERM);
    if (const int pidFd = openPidFd(leader); pidFd >= 0) {
        awaitExit(pidFd, grace);
        close(pidFd);
    }
    // Whatever of the group is left, the leader too if the grace ran out:
    // its id still names the group as long as it is not reaped.
    kill(-leader, SIGKILL);
    forgetGroup(leader); // before the id is free for another process to take
    while (waitpid(leader, nullptr, 0) < 0 && errno == EINTR) {
    }
}

void stopChildrenWhenWeEnd()
{
    std::atexit(stopEveryGroup);
    for (const int signal : {SIGINT, SIGTERM, SIGHUP})
        std::signal(signal, killEveryGroup);
}

int endingSignal() { return ending; }

void endBy(int signal)
{
    std::signal(signal, SIG_DFL);
    std::raise(signal);
}

} // namespace bench
