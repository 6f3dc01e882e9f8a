// Start-up and first play as whole processes, each run beside its floor in
// turn so that both see the same machine: wall time and peak resident memory
// from the kernel's accounting. Serves the demo site and generated sites with
// the demo server on loopback: 5,000 categories with their titles, 1,000,000
// categories, and the most one-letter categories the download cap lets in,
// where no floor is run (a plain tree widget needs a minute and gigabytes).
//   process_bench <bin folder> <demo site folder> [runs]

#include "bench/large_catalogue.h"
#include "bench/median.h"

#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

extern char** environ;

namespace {

struct Measure
{
    double wallMs = 0;
    double peakRssMiB = 0;
    std::string output;
};

Measure run(const std::vector<std::string>& command)
{
    int pipeFds[2];
    if (pipe(pipeFds) != 0)
        std::exit(1);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeFds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, pipeFds[0]);
    std::vector<char*> argv;
    for (const std::string& part : command)
        argv.push_back(const_cast<char*>(part.c_str()));
    argv.push_back(nullptr);

    const auto start = std::chrono::steady_clock::now();
    pid_t child = 0;
    if (posix_spawn(&child, argv[0], &actions, nullptr, argv.data(), environ) != 0) {
        std::fprintf(stderr, "process_bench: cannot start %s\n", argv[0]);
        std::exit(1);
    }
    close(pipeFds[1]);
    Measure measure;
    char buffer[256];
    for (ssize_t got; (got = read(pipeFds[0], buffer, sizeof buffer)) > 0;)
        measure.output.append(buffer, size_t(got));
    close(pipeFds[0]);
    int status = 0;
    rusage usage{};
    wait4(child, &status, 0, &usage);
    measure.wallMs =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    measure.peakRssMiB = double(usage.ru_maxrss) / 1024.0;
    posix_spawn_file_actions_destroy(&actions);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        std::fprintf(stderr, "process_bench: %s failed\n", argv[0]);
        std::exit(1);
    }
    return measure;
}

pid_t serve(const std::string& server, const std::string& site, int port)
{
    const std::string portText = std::to_string(port);
    char* argv[] = {const_cast<char*>(server.c_str()), const_cast<char*>(site.c_str()),
                    const_cast<char*>(portText.c_str()), nullptr};
    pid_t child = 0;
    if (posix_spawn(&child, argv[0], nullptr, nullptr, argv, environ) != 0)
        std::exit(1);
    return child;
}

void print(const char* name, double value) { std::printf("%s: %.2f\n", name, value); }

} // namespace

int main(int argc, char** argv)
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: process_bench <bin folder> <demo site folder> [runs]\n");
        return 2;
    }
    const std::string bin = argv[1];
    const int runs = argc > 3 ? std::atoi(argv[3]) : 7;
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    // A runtime folder of its own, so that no running copy of the program
    // makes the probes the second copy.
    const std::filesystem::path runtime = std::filesystem::temp_directory_path() / "tovelin-bench-runtime";
    std::filesystem::create_directories(runtime);
    std::filesystem::permissions(runtime, std::filesystem::perms::owner_all);
    setenv("XDG_RUNTIME_DIR", runtime.c_str(), 1);
    if (geteuid() == 0)
        setenv("QTWEBENGINE_DISABLE_SANDBOX", "1", 0);

    const auto site = [](const char* name) {
        return (std::filesystem::temp_directory_path() / name).string();
    };
    const std::string largeSite = site("tovelin-bench-site"), millionSite = site("tovelin-bench-million"),
                      worstSite = site("tovelin-bench-worst");
    // The pages are made by a child of ours: a program started later would
    // otherwise report our peak memory as its own, since Linux hands the peak
    // of the image that exec replaces on to the new program.
    const pid_t maker = fork();
    if (maker == 0) {
        const auto write = [](const std::string& folder, const std::string& page) {
            std::filesystem::create_directories(folder);
            std::ofstream(std::filesystem::path(folder) / "index.html", std::ios::binary) << page;
        };
        constexpr size_t kDownloadCap = 32 << 20;
        write(largeSite, bench::largeCataloguePage(5000, 20));
        write(millionSite, bench::manyCategoriesPage(1000000));
        write(worstSite, bench::oneLetterCategoriesPage(kDownloadCap));
        _exit(0);
    }
    waitpid(maker, nullptr, 0);
    constexpr int demoPort = 48191, largePort = 48192, millionPort = 48193, worstPort = 48194;
    const std::vector<pid_t> servers = {
        serve(bin + "/demo_server", argv[2], demoPort),
        serve(bin + "/demo_server", largeSite, largePort),
        serve(bin + "/demo_server", millionSite, millionPort),
        serve(bin + "/demo_server", worstSite, worstPort),
    };
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    const auto url = [](int port, const char* path) {
        return "http://127.0.0.1:" + std::to_string(port) + path;
    };

    struct Pair
    {
        const char* name;
        std::vector<std::string> program, floor;
        std::vector<double> programWall{}, floorWall{}, programRss{}, floorRss{}, programPrinted{},
            floorPrinted{};
    };
    std::vector<Pair> pairs = {
        {"startup_demo",
         {bin + "/startup_probe", url(demoPort, "/")},
         {bin + "/startup_floor", url(demoPort, "/")}},
        {"startup_large",
         {bin + "/startup_probe", url(largePort, "/")},
         {bin + "/startup_floor", url(largePort, "/")}},
        {"startup_million",
         {bin + "/startup_probe", url(millionPort, "/")},
         {bin + "/startup_floor", url(millionPort, "/")}},
        {"worst_page", {bin + "/startup_probe", url(worstPort, "/")}, {}},
        {"first_play",
         {bin + "/first_play_probe", url(demoPort, "/")},
         {bin + "/first_play_floor", url(demoPort, "/watch/1.html")}},
    };
    for (int i = 0; i < runs; ++i)
        for (Pair& pair : pairs) {
            const Measure program = run(pair.program);
            pair.programWall.push_back(program.wallMs);
            pair.programRss.push_back(program.peakRssMiB);
            pair.programPrinted.push_back(std::atof(program.output.c_str()));
            if (pair.floor.empty())
                continue;
            const Measure floor = run(pair.floor);
            pair.floorWall.push_back(floor.wallMs);
            pair.floorRss.push_back(floor.peakRssMiB);
            pair.floorPrinted.push_back(std::atof(floor.output.c_str()));
        }
    for (const pid_t server : servers)
        kill(server, SIGTERM);
    for (const pid_t server : servers)
        waitpid(server, nullptr, 0);

    using bench::median;
    for (const Pair& pair : pairs) {
        const std::string name = pair.name;
        if (name == "first_play") {
            print("first_play_ms", median(pair.programPrinted));
            print("first_play_floor_ms", median(pair.floorPrinted));
            print("first_play_ratio", median(pair.programPrinted) / median(pair.floorPrinted));
            continue;
        }
        if (name == "worst_page") {
            print("worst_page_fill_ms", median(pair.programWall));
            print("worst_page_peak_rss_mib", median(pair.programRss));
            continue;
        }
        const std::string page = name.substr(std::string("startup_").size());
        print((name + "_wall_ms").c_str(), median(pair.programWall));
        print((name + "_floor_wall_ms").c_str(), median(pair.floorWall));
        print((name + "_peak_rss_mib").c_str(), median(pair.programRss));
        print((name + "_floor_peak_rss_mib").c_str(), median(pair.floorRss));
        print(("startup_wall_ratio." + page).c_str(), median(pair.programWall) / median(pair.floorWall));
        print(("startup_peak_rss_ratio." + page).c_str(), median(pair.programRss) / median(pair.floorRss));
    }
    return 0;
}
