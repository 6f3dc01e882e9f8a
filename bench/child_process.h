#pragma once

// One program the benchmark runs, with a deadline on every wait. It leads a
// process group of its own and is killed should we die; it reads nothing, its
// standard output comes to us through a pipe and its standard error goes to a
// log file that failures quote. However the object goes, the child's group is
// stopped and the child reaped.

#include <sys/types.h>

#include <chrono>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

namespace bench {

struct Finished
{
    double wallMs = 0;     // from the start to its exit
    double peakRssMiB = 0; // as the kernel accounts it
    std::string output;    // all it wrote to its standard output
};

class ChildProcess
{
public:
    ChildProcess(const std::vector<std::string>& command, const std::filesystem::path& errorLog);
    ~ChildProcess();
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    // The next line of its standard output. Throws std::runtime_error when it
    // exits first, or when the limit passes (it is stopped then).
    std::string readLine(std::chrono::milliseconds limit);

    // Waits for it to exit. Throws std::runtime_error when it exits with
    // another status than 0, or when the limit passes (it is stopped then).
    Finished finish(std::chrono::milliseconds limit);

private:
    enum class Event { Output, Exited, TimedOut };
    Event await(std::chrono::steady_clock::time_point deadline);
    void readOutput();
    int reap(double* peakRssMiB);
    void stop();
    std::runtime_error failure(const std::string& what) const;

    std::string name_;
    std::filesystem::path errorLog_;
    pid_t pid_ = -1;
    int pidFd_ = -1;
    int outputFd_ = -1;
    std::chrono::steady_clock::time_point started_;
    std::string output_; // read and not yet handed out
};

} // namespace bench
