#include "bench/child_process.h"

#include "bench/child_groups.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <fstream>

namespace bench {

namespace {

using Clock = std::chrono::steady_clock;

std::string secondsText(std::chrono::milliseconds limit)
{
    char text[32];
    std::snprintf(text, sizeof text, "%g s", double(limit.count()) / 1000.0);
    return text;
}

std::string statusText(int status)
{
    if (WIFEXITED(status))
        return "exited with status " + std::to_string(WEXITSTATUS(status));
    return "was killed by signal " + std::to_string(WTERMSIG(status)) + " (" + strsignal(WTERMSIG(status)) +
           ")";
}

// The last lines a child wrote to its error log: what a failure shows of it.
std::string lastLines(const std::filesystem::path& log, size_t count)
{
    std::ifstream file(log);
    std::vector<std::string> lines;
    for (std::string line; std::getline(file, line);)
        lines.push_back(line);
    std::string tail;
    for (size_t k = lines.size() > count ? lines.size() - count : 0; k < lines.size(); ++k)
        tail += "\n    " + lines[k];
    return tail;
}

void throwIfEnding()
{
    if (const int signal = endingSignal())
        throw std::runtime_error("ended by signal " + std::to_string(signal) + " (" + strsignal(signal) +
                                 ")");
}

} // namespace

ChildProcess::ChildProcess(const std::vector<std::string>& command, const std::filesystem::path& errorLog)
    : errorLog_(errorLog)
{
    for (const std::string& part : command)
        name_ += (name_.empty() ? "" : " ") + part;
    std::vector<char*> argv;
    for (const std::string& part : command)
        argv.push_back(const_cast<char*>(part.c_str()));
    argv.push_back(nullptr);

    const int logFd = open(errorLog.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (logFd < 0)
        throw std::runtime_error("cannot write " + errorLog.string() + ": " + std::strerror(errno));
    const int nothingFd = open("/dev/null", O_RDONLY | O_CLOEXEC);
    int pipeFds[2];
    if (nothingFd < 0 || pipe2(pipeFds, O_CLOEXEC) != 0) {
        const int error = errno;
        close(logFd);
        if (nothingFd >= 0)
            close(nothingFd);
        throw std::runtime_error("cannot start " + name_ + ": " + std::strerror(error));
    }
    outputFd_ = pipeFds[0];
    const pid_t parent = getpid();
    // A signal that ends us is held until the child is recorded, so that its
    // handler cannot miss it.
    sigset_t endingSignals, previousMask;
    sigemptyset(&endingSignals);
    for (const int signal : {SIGINT, SIGTERM, SIGHUP})
        sigaddset(&endingSignals, signal);
    sigprocmask(SIG_BLOCK, &endingSignals, &previousMask);
    started_ = Clock::now();
    pid_ = fork();
    if (pid_ == 0) {
        for (const int signal : {SIGINT, SIGTERM, SIGHUP})
            std::signal(signal, SIG_DFL); // our handler would kill our other children
        sigprocmask(SIG_SETMASK, &previousMask, nullptr);
        // A group of its own, so that a stop reaches what it starts; killed
        // with us, should we end before we could stop it.
        setpgid(0, 0);
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        if (getppid() != parent)
            _exit(127);
        dup2(nothingFd, STDIN_FILENO);
        dup2(pipeFds[1], STDOUT_FILENO);
        dup2(logFd, STDERR_FILENO);
        execv(argv[0], argv.data());
        dprintf(STDERR_FILENO, "cannot run %s: %s\n", argv[0], std::strerror(errno));
        _exit(127);
    }
    const int forkError = errno;
    close(pipeFds[1]);
    close(logFd);
    close(nothingFd);
    if (pid_ < 0) {
        sigprocmask(SIG_SETMASK, &previousMask, nullptr);
        close(outputFd_);
        throw std::runtime_error("cannot start " + name_ + ": " + std::strerror(forkError));
    }
    setpgid(pid_, pid_); // on our side too, so that no stop can find it outside its group
    const bool recorded = recordGroup(pid_);
    sigprocmask(SIG_SETMASK, &previousMask, nullptr);
    pidFd_ = openPidFd(pid_);
    if (!recorded || pidFd_ < 0) {
        const int pidFdError = errno;
        stop();
        close(outputFd_);
        throw std::runtime_error("cannot watch " + name_ + ": " +
                                 (recorded ? std::strerror(pidFdError) : "too many children"));
    }
    fcntl(outputFd_, F_SETFL, fcntl(outputFd_, F_GETFL) | O_NONBLOCK);
}

ChildProcess::~ChildProcess()
{
    stop();
    if (outputFd_ >= 0)
        close(outputFd_);
}

std::string ChildProcess::readLine(std::chrono::milliseconds limit)
{
    const Clock::time_point deadline = Clock::now() + limit;
    for (;;) {
        if (const size_t end = output_.find('\n'); end != std::string::npos) {
            std::string line = output_.substr(0, end);
            output_.erase(0, end + 1);
            return line;
        }
        switch (await(deadline)) {
        case Event::Output:
            break;
        case Event::Exited:
            throw failure(statusText(reap(nullptr)) + " before it printed a line");
        case Event::TimedOut:
            stop();
            throw failure("printed no line within " + secondsText(limit));
        }
    }
}

Finished ChildProcess::finish(std::chrono::milliseconds limit)
{
    const Clock::time_point deadline = Clock::now() + limit;
    for (Event event; (event = await(deadline)) != Event::Exited;)
        if (event == Event::TimedOut) {
            stop();
            throw failure("did not finish within " + secondsText(limit));
        }
    Finished finished;
    finished.wallMs = std::chrono::duration<double, std::milli>(Clock::now() - started_).count();
    readOutput(); // what it wrote just before it exited
    if (const int status = reap(&finished.peakRssMiB); !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        throw failure(statusText(status));
    finished.output = std::move(output_);
    return finished;
}

ChildProcess::Event ChildProcess::await(Clock::time_point deadline)
{
    for (;;) {
        // Output first: what it wrote before it exited is read before its exit is seen.
        pollfd watched[] = {{outputFd_, POLLIN, 0}, {pidFd_, POLLIN, 0}};
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now());
        throwIfEnding();
        const int ready = poll(watched, 2, int(std::max<long long>(0, left.count())));
        throwIfEnding(); // the signal killed the child, or came while poll waited
        if (ready == 0)
            return Event::TimedOut;
        if (ready < 0) {
            if (errno == EINTR)
                continue;
            throw failure("cannot be watched: " + std::string(std::strerror(errno)));
        }
        if (watched[0].revents != 0) {
            readOutput();
            return Event::Output;
        }
        return Event::Exited;
    }
}

// Reads what the pipe holds now; closes it at its end, when nothing in the
// child's group holds it any more (poll then skips it).
void ChildProcess::readOutput()
{
    char buffer[4096];
    while (outputFd_ >= 0) {
        const ssize_t got = read(outputFd_, buffer, sizeof buffer);
        if (got > 0) {
            output_.append(buffer, size_t(got));
            continue;
        }
        if (got < 0 && errno == EINTR)
            continue;
        if (got == 0) {
            close(outputFd_);
            outputFd_ = -1;
        }
        return;
    }
}

// The child has exited: kills what it left in its group and reaps it.
int ChildProcess::reap(double* peakRssMiB)
{
    kill(-pid_, SIGKILL);
    forgetGroup(pid_); // before the id is free for another process to take
    int status = 0;
    rusage usage{};
    while (wait4(pid_, &status, 0, &usage) < 0 && errno == EINTR) {
    }
    close(pidFd_);
    pid_ = pidFd_ = -1;
    if (peakRssMiB)
        *peakRssMiB = double(usage.ru_maxrss) / 1024.0;
    return status;
}

void ChildProcess::stop()
{
    if (pid_ < 0)
        return;
    stopGroup(pid_);
    if (pidFd_ >= 0)
        close(pidFd_);
    pid_ = pidFd_ = -1;
}

std::runtime_error ChildProcess::failure(const std::string& what) const
{
    const std::string errors = lastLines(errorLog_, 12);
    return std::runtime_error(name_ + " " + what +
                              (errors.empty() ? "" : "; the last it wrote to standard error:" + errors));
}

} // namespace bench
