// Start-up and first play as whole processes, each run beside its floor in
// turn so that both see the same machine: wall time and peak resident memory
// from the kernel's accounting. Serves the demo site and generated sites with
// the demo server on loopback: 5,000 categories with their titles, 1,000,000
// categories, and the most one-letter categories the download cap lets in,
// where no floor is run (a plain tree widget needs a minute and gigabytes).
//   process_bench <bin folder> <demo site folder> [--runs=N] [sizes of the generated sites]
// Every child has a deadline and is stopped whatever way the run ends; a child
// that fails or overruns fails the run with status 1, naming it.

#include "bench/child_groups.h"
#include "bench/child_process.h"
#include "bench/deadlines.h"
#include "bench/median.h"
#include "bench/options.h"
#include "bench/served_site.h"
#include "bench/work_folder.h"

#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

constexpr std::chrono::seconds kSiteMakerLimit{120};

// What scripts/bench measures; the test run asks for small sizes and one run.
const std::map<std::string, long long> kDefaults = {
    {"runs", 7},
    {"large-categories", 5000},
    {"titles-per-category", 20},
    {"many-categories", 1000000},
    {"worst-page-bytes", 32 << 20}, // the download cap
};

struct Pair
{
    const char* name;
    std::vector<std::string> program, floor;
    std::vector<double> programWall{}, floorWall{}, programRss{}, floorRss{}, programPrinted{},
        floorPrinted{};
};

// The number a probe prints, the milliseconds it measured itself.
double printedNumber(const std::string& output, const std::string& program)
{
    char* end = nullptr;
    const double value = std::strtod(output.c_str(), &end);
    if (end == output.c_str() || !std::isfinite(value) ||
        output.find_first_not_of(" \n", size_t(end - output.c_str())) != std::string::npos)
        throw std::runtime_error(program + " printed no number but: " + output);
    return value;
}

void print(const std::string& name, double value) { std::printf("%s: %.2f\n", name.c_str(), value); }

void printFigures(const std::vector<Pair>& pairs)
{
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
        print(name + "_wall_ms", median(pair.programWall));
        print(name + "_floor_wall_ms", median(pair.floorWall));
        print(name + "_peak_rss_mib", median(pair.programRss));
        print(name + "_floor_peak_rss_mib", median(pair.floorRss));
        print("startup_wall_ratio." + page, median(pair.programWall) / median(pair.floorWall));
        print("startup_peak_rss_ratio." + page, median(pair.programRss) / median(pair.floorRss));
    }
}

int measure(char** argv, const bench::Options& options)
{
    const std::string bin = argv[1];
    const bench::WorkFolder work("tovelin-bench-");
    const auto log = [&work](const std::string& name) { return work.path() / (name + ".log"); };
    // A runtime folder of its own, so that no running copy of the program
    // makes the probes the second copy.
    const std::filesystem::path runtime = work.path() / "runtime";
    std::filesystem::create_directory(runtime);
    std::filesystem::permissions(runtime, std::filesystem::perms::owner_all);
    setenv("XDG_RUNTIME_DIR", runtime.c_str(), 1);
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    if (geteuid() == 0)
        setenv("QTWEBENGINE_DISABLE_SANDBOX", "1", 0);

    bench::ChildProcess(
        {bin + "/make_bench_sites", work.path().string(), std::to_string(options["large-categories"]),
         std::to_string(options["titles-per-category"]), std::to_string(options["many-categories"]),
         std::to_string(options["worst-page-bytes"])},
        log("make_bench_sites"))
        .finish(kSiteMakerLimit);
    const std::string server = bin + "/demo_server";
    const bench::ServedSite demo(server, argv[2], log("demo_server.demo"));
    const bench::ServedSite large(server, (work.path() / "large").string(), log("demo_server.large"));
    const bench::ServedSite many(server, (work.path() / "many").string(), log("demo_server.many"));
    const bench::ServedSite worst(server, (work.path() / "worst").string(), log("demo_server.worst"));

    std::vector<Pair> pairs = {
        {"startup_demo", {bin + "/startup_probe", demo.url("/")}, {bin + "/startup_floor", demo.url("/")}},
        {"startup_large", {bin + "/startup_probe", large.url("/")}, {bin + "/startup_floor", large.url("/")}},
        {"startup_million", {bin + "/startup_probe", many.url("/")}, {bin + "/startup_floor", many.url("/")}},
        {"worst_page", {bin + "/startup_probe", worst.url("/")}, {}},
        {"first_play",
         {bin + "/first_play_probe", demo.url("/")},
         {bin + "/first_play_floor", demo.url("/watch/1.html")}},
    };
    for (long long run = 0; run < options["runs"]; ++run)
        for (Pair& pair : pairs) {
            const bench::Finished program =
                bench::ChildProcess(pair.program, log(pair.name)).finish(bench::kProbeLimit);
            pair.programWall.push_back(program.wallMs);
            pair.programRss.push_back(program.peakRssMiB);
            if (pair.name == std::string("first_play"))
                pair.programPrinted.push_back(printedNumber(program.output, pair.program[0]));
            if (pair.floor.empty())
                continue;
            const bench::Finished floor =
                bench::ChildProcess(pair.floor, log(pair.name + std::string("_floor")))
                    .finish(bench::kProbeLimit);
            pair.floorWall.push_back(floor.wallMs);
            pair.floorRss.push_back(floor.peakRssMiB);
            if (pair.name == std::string("first_play"))
                pair.floorPrinted.push_back(printedNumber(floor.output, pair.floor[0]));
        }
    printFigures(pairs);
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    bench::stopChildrenWhenWeEnd();
    std::optional<bench::Options> options;
    try {
        if (argc >= 3)
            options.emplace(argc, argv, 3, kDefaults);
    } catch (const std::invalid_argument& error) {
        std::fprintf(stderr, "process_bench: %s\n", error.what());
    }
    if (!options) {
        std::fprintf(stderr, "usage: process_bench <bin folder> <demo site folder> %s\n",
                     bench::Options::synopsis(kDefaults).c_str());
        return 2;
    }
    try {
        return measure(argv, *options);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "process_bench: %s\n", error.what());
    }
    if (const int signal = bench::endingSignal())
        bench::endBy(signal);
    return 1;
}
