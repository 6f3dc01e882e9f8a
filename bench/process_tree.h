#pragma once

// What a process and the processes it started hold, read from /proc: the web
// engine runs in helper processes (a zygote that forks the renderers), so the
// program's own process tells only part of its cost. Used by the benchmarks
// that weigh a warm engine and by the tests that count engine processes.

#include <sys/types.h>

#include <string>
#include <vector>

namespace bench {

struct ProcessEntry
{
    pid_t pid = 0;
    pid_t parent = 0;
    // As the process started; a child forked without a new program (a
    // renderer forked by the web engine's zygote) shows its parent's.
    std::vector<std::string> commandLine;
};

// Every process below root: its children, theirs, and so on; not root itself.
// A process that ends while it is read is left out.
std::vector<ProcessEntry> descendantsOf(pid_t root);

// The proportional set size of one process in KiB: its private memory plus
// its share of what it maps with others. 0 for a process that has gone.
long long proportionalSetKiB(pid_t pid);

// The same over root and every process below it.
long long proportionalSetOfTreeKiB(pid_t root);

// The GL drivers that a process has loaded, one file each: the vendor
// libraries behind the GL and EGL dispatchers (Mesa's libGLX_mesa and
// libEGL_mesa, NVIDIA's) and the hardware drivers they load (Mesa's *_dri.so
// or libgallium). The dispatchers themselves, which Qt links, are not drivers.
std::vector<std::string> graphicsDriversOf(pid_t pid);

} // namespace bench
