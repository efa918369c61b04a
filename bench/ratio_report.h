// Shared by the benchmark programs: a plain 64000-byte memcpy measured in
// the same run as the hot paths, and a closing table that gives each hot
// path as a multiple of it, next to the multiple it is allowed.
//
// A program registers its benchmarks as usual, lists its limits in a
// RatioLimit table and ends with STEINE_BENCHMARK_MAIN(limits).
#pragma once

#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

struct RatioLimit {
    const char* benchmark;          // the benchmark's name as registered
    double limit;                   // allowed multiple of one memcpy; 0: reported only
    const char* meaning;            // what the limit stands for
    const char* against = nullptr;  // also reported as a multiple of this benchmark
};

inline void pageCopyBaseline(benchmark::State& state) {
    static uint8_t From[64000];
    static uint8_t To[64000];
    std::memset(From, 7, sizeof From);
    for (auto _ : state) {
        benchmark::DoNotOptimize(From);
        std::memcpy(To, From, sizeof To);
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * 64000);
}

// Collects the time of every benchmark while the console shows them: the
// median of the repetitions when the run repeats them, else the one run.
struct RatioReporter : benchmark::ConsoleReporter {
    struct Result {
        std::string name;
        double nanoseconds;
    };
    std::vector<Result> results;

    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            if (run.error_occurred) continue;
            const bool aggregate = run.run_type == Run::RT_Aggregate;
            if (aggregate && run.aggregate_name != "median") continue;
            // Adjusted times are in the run's own unit.
            double toNs = run.time_unit == benchmark::kSecond        ? 1e9
                          : run.time_unit == benchmark::kMillisecond ? 1e6
                          : run.time_unit == benchmark::kMicrosecond ? 1e3
                                                                     : 1.0;
            Result result{run.run_name.str(), run.GetAdjustedRealTime() * toNs};
            bool known = false;
            for (Result& r : results) {
                if (r.name != result.name) continue;
                known = true;
                if (aggregate) r = result;  // the median replaces single repetitions
            }
            if (!known) results.push_back(result);
        }
    }
};

constexpr const char* BaselineName = "memcpy_64000";

// Prints the table; returns 1 when a hot path is over its limit.
inline int reportRatios(const RatioReporter& reporter, const std::vector<RatioLimit>& limits) {
    double baseline = 0;
    for (const auto& r : reporter.results) {
        if (r.name == BaselineName) baseline = r.nanoseconds;
    }
    if (baseline <= 0) {
        std::printf("no %s baseline in this run: no ratios\n", BaselineName);
        return 0;
    }
    std::printf("\nAs multiples of one 64000-byte memcpy (%.2f us in this run):\n",
                baseline / 1000);
    std::printf("%-40s %12s %9s %9s  %s\n", "hot path", "time (us)", "ratio", "limit", "");
    int over = 0;
    for (const auto& r : reporter.results) {
        if (r.name == BaselineName) continue;
        double ratio = r.nanoseconds / baseline;
        const RatioLimit* limit = nullptr;
        for (const auto& l : limits) {
            if (r.name == l.benchmark) limit = &l;
        }
        if (limit != nullptr && limit->limit > 0) {
            bool met = ratio <= limit->limit;
            if (!met) over = 1;
            std::printf("%-40s %12.2f %8.2fx %8.2fx  %s (%s)\n", r.name.c_str(),
                        r.nanoseconds / 1000, ratio, limit->limit, met ? "met" : "OVER",
                        limit->meaning);
        } else {
            std::printf("%-40s %12.2f %8.2fx %9s  %s\n", r.name.c_str(), r.nanoseconds / 1000,
                        ratio, "-", limit != nullptr ? limit->meaning : "");
        }
        if (limit == nullptr || limit->against == nullptr) continue;
        for (const auto& other : reporter.results) {
            if (other.name != limit->against || other.nanoseconds <= 0) continue;
            std::printf("%-40s %12s %8.2fx %9s  of %s\n", "", "", r.nanoseconds / other.nanoseconds,
                        "", limit->against);
        }
    }
    std::fflush(stdout);
    return over;
}

// Runs the registered benchmarks together with the baseline and prints the
// ratios. Unless the command line says otherwise, each benchmark runs five
// times and the medians are compared, so that a busy machine moves the
// ratios less. The exit status is 1 when a limit is missed.
inline int runBenchmarksWithRatios(int argc, char** argv, const std::vector<RatioLimit>& limits) {
    benchmark::RegisterBenchmark(BaselineName, pageCopyBaseline);
    std::vector<char*> args(argv, argv + argc);
    bool repetitionsGiven = false;
    for (int i = 1; i < argc; ++i) {
        if (std::strncmp(argv[i], "--benchmark_repetitions", 23) == 0) repetitionsGiven = true;
    }
    static char Repetitions[] = "--benchmark_repetitions=5";
    static char AggregatesOnly[] = "--benchmark_display_aggregates_only=true";
    if (!repetitionsGiven) {
        args.push_back(Repetitions);
        args.push_back(AggregatesOnly);
    }
    int count = static_cast<int>(args.size());
    benchmark::Initialize(&count, args.data());
    if (benchmark::ReportUnrecognizedArguments(count, args.data())) return 2;
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    int over = reportRatios(reporter, limits);
    benchmark::Shutdown();
    return over;
}

#define STEINE_BENCHMARK_MAIN(limits)                       \
    int main(int argc, char** argv) {                       \
        return runBenchmarksWithRatios(argc, argv, limits); \
    }
