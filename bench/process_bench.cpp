// Start-up and first play as whole processes, each run beside its floor in
// turn so that both see the same machine: wall time and peak resident memory
// from the kernel's accounting. On the Qt platform that QT_QPA_PLATFORM names
// (offscreen if none), whose name ends every figure's: offscreen, x11 or
// wayland (on_desktop.sh sets one up). Serves the demo site and generated sites with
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

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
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

// One program run every round: what the kernel accounts for it and, for a
// probe that measures itself, the numbers it prints on its one line.
struct Side
{
    std::vector<std::string> command;
    size_t printedCount = 0;
    std::vector<double> wall{}, rss{};
    std::vector<std::vector<double>> printed = std::vector<std::vector<double>>(printedCount);
};

struct Pair
{
    std::string name;
    Side program;
    std::optional<Side> floor{};
};

// The count numbers a probe prints on its one line, separated by blanks.
std::vector<double> printedNumbers(const std::string& output, const std::string& program, size_t count)
{
    std::vector<double> values;
    const char* next = output.c_str();
    for (size_t k = 0; k < count; ++k) {
        char* end = nullptr;
        const double value = std::strtod(next, &end);
        if (end == next || !std::isfinite(value))
            break;
        values.push_back(value);
        next = end;
    }
    if (values.size() != count ||
        output.find_first_not_of(" \n", size_t(next - output.c_str())) != std::string::npos)
        throw std::runtime_error(program + " should print " + std::to_string(count) +
                                 " numbers on a line, not: " + output);
    return values;
}

void runOnce(Side& side, const std::filesystem::path& log)
{
    const bench::Finished finished = bench::ChildProcess(side.command, log).finish(bench::kProbeLimit);
    side.wall.push_back(finished.wallMs);
    side.rss.push_back(finished.peakRssMiB);
    if (side.printedCount == 0)
        return;
    const std::vector<double> values = printedNumbers(finished.output, side.command[0], side.printedCount);
    for (size_t k = 0; k < values.size(); ++k)
        side.printed[k].push_back(values[k]);
}

// What the figures' names end with: the platform they were measured on.
std::string platformSuffix()
{
    const char* platform = std::getenv("QT_QPA_PLATFORM");
    const std::string name = platform != nullptr ? platform : "offscreen";
    return "." + (name == "xcb" ? std::string("x11") : name);
}

void print(const std::string& name, double value)
{
    static const std::string suffix = platformSuffix();
    std::printf("%s%s: %.2f\n", name.c_str(), suffix.c_str(), value);
}

// The name by value: a temporary bound to a reference here would make newer
// compilers warn that the returned reference may dangle.
const Pair& named(const std::vector<Pair>& pairs, std::string_view name)
{
    return *std::find_if(pairs.begin(), pairs.end(), [&name](const Pair& pair) { return pair.name == name; });
}

// The first-play probes share the cold path's floor, measured in the same rounds.
void printFirstPlay(const std::vector<Pair>& pairs)
{
    using bench::median;
    const Pair& cold = named(pairs, "first_play");
    const Pair& warm = named(pairs, "first_play_warm");
    const Pair& warmLarge = named(pairs, "first_play_warm_large");
    const Pair& idle = named(pairs, "first_play_idle");
    const double floorMs = median(cold.floor->printed[0]);
    print("first_play_ms", median(cold.program.printed[0]));
    print("first_play_warm_ms", median(warm.program.printed[0]));
    print("first_play_floor_ms", floorMs);
    print("first_play_ratio", median(cold.program.printed[0]) / floorMs);
    print("first_play_warm_ratio", median(warm.program.printed[0]) / floorMs);
    print("warm_up_block_ms.demo", median(warm.program.printed[1]));
    print("warm_up_block_ms.large", median(warmLarge.program.printed[1]));
    print("warm_engine_pss_mib", median(warm.program.printed[2]));
    print("qt_shared_gl_context", median(warm.program.printed[3]));
    print("no_selection_pss_mib", median(idle.program.printed[0]));
}

void printFigures(const std::vector<Pair>& pairs)
{
    using bench::median;
    for (const Pair& pair : pairs) {
        const std::string& name = pair.name;
        if (name == "first_play") {
            printFirstPlay(pairs);
            continue;
        }
        if (name.starts_with("first_play_"))
            continue;
        if (name == "worst_page") {
            print("worst_page_fill_ms", median(pair.program.wall));
            print("worst_page_peak_rss_mib", median(pair.program.rss));
            print("startup_gl_drivers.worst", median(pair.program.printed[0]));
            continue;
        }
        const std::string page = name.substr(std::string("startup_").size());
        print("startup_gl_drivers." + page, median(pair.program.printed[0]));
        print(name + "_wall_ms", median(pair.program.wall));
        print(name + "_floor_wall_ms", median(pair.floor->wall));
        print(name + "_peak_rss_mib", median(pair.program.rss));
        print(name + "_floor_peak_rss_mib", median(pair.floor->rss));
        print("startup_wall_ratio." + page, median(pair.program.wall) / median(pair.floor->wall));
        print("startup_peak_rss_ratio." + page, median(pair.program.rss) / median(pair.floor->rss));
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

    // The start-up probe prints how many GL drivers it has loaded.
    const auto startupProbe = [&bin](const bench::ServedSite& site) {
        return Side{{bin + "/startup_probe", site.url("/")}, 1};
    };
    const auto startup = [&bin, &startupProbe](const char* name, const bench::ServedSite& site) {
        return Pair{name, startupProbe(site), Side{{bin + "/startup_floor", site.url("/")}}};
    };
    const auto firstPlay = [&bin](const bench::ServedSite& site, const std::string& mode,
                                  size_t printedCount) {
        return Side{{bin + "/first_play_probe", site.url("/"), mode}, printedCount};
    };
    std::vector<Pair> pairs = {startup("startup_demo", demo), startup("startup_large", large),
                               startup("startup_million", many)};
    pairs.push_back({"worst_page", startupProbe(worst)});
    // The probes of the first play in turn, the floor between the cold and
    // the warm one, in every round.
    pairs.push_back({"first_play", firstPlay(demo, "cold", 1),
                     Side{{bin + "/first_play_floor", demo.url("/watch/1.html")}, 1}});
    pairs.push_back({"first_play_warm", firstPlay(demo, "warm", 4)});
    pairs.push_back({"first_play_warm_large", firstPlay(large, "warm", 4)});
    pairs.push_back({"first_play_idle", firstPlay(demo, "idle", 1)});
    for (long long run = 0; run < options["runs"]; ++run)
        for (Pair& pair : pairs) {
            runOnce(pair.program, log(pair.name));
            if (pair.floor)
                runOnce(*pair.floor, log(pair.name + "_floor"));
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
