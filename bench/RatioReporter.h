#pragma once

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <string>
#include <utility>
#include <vector>

/// The console report of a benchmark program, and after it one line per pair of benchmarks:
/// the measured one's median real time over its baseline's, both run in the same process, and
/// the same for CPU time, the steadier figure on a loaded machine for work done on the
/// benchmark's own thread (not for a renderer that draws on threads of its own).
class RatioReporter : public benchmark::ConsoleReporter {
public:
    struct Pair {
        std::string measured; // benchmark name, e.g. "BM_GameFrame"
        std::string baseline; // e.g. "BM_BareWorld"
        std::string label;    // printed as "ratio <label> (median times): N.NNx"
    };

    explicit RatioReporter(std::vector<Pair> pairs) : m_pairs(std::move(pairs)) {}

    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            const bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
            const bool single = run.run_type == Run::RT_Iteration && run.repetitions <= 1;
            if ((median || single) && !run.error_occurred) {
                m_seconds[run.run_name.function_name] = {run.GetAdjustedRealTime(),
                                                         run.GetAdjustedCPUTime()};
            }
        }
        ConsoleReporter::ReportRuns(runs);
    }

    void Finalize() override {
        ConsoleReporter::Finalize();
        for (const Pair& pair : m_pairs) {
            const auto measured = m_seconds.find(pair.measured);
            const auto baseline = m_seconds.find(pair.baseline);
            if (measured != m_seconds.end() && baseline != m_seconds.end() &&
                baseline->second.first > 0 && baseline->second.second > 0) {
                std::printf("ratio %s (median times): %.2fx real, %.2fx CPU\n", pair.label.c_str(),
                            measured->second.first / baseline->second.first,
                            measured->second.second / baseline->second.second);
            }
        }
    }

    /// Runs the benchmarks named on the command line and reports them with the given pairs.
    /// Repetitions of different benchmarks are interleaved unless the command line says
    /// otherwise, so that a pair shares the machine's changing load.
    static int runMain(int argc, char** argv, std::vector<Pair> pairs) {
        std::vector<char*> args(argv, argv + argc);
        static char interleave[] = "--benchmark_enable_random_interleaving=true";
        const bool given = std::any_of(args.begin(), args.end(), [](const char* arg) {
            return std::string(arg).rfind("--benchmark_enable_random_interleaving", 0) == 0;
        });
        if (!given) {
            args.insert(args.begin() + 1, interleave);
        }
        argc = static_cast<int>(args.size());
        args.push_back(nullptr);
        argv = args.data();
        benchmark::Initialize(&argc, argv);
        RatioReporter reporter(std::move(pairs));
        benchmark::RunSpecifiedBenchmarks(&reporter);
        benchmark::Shutdown();
        return 0;
    }

private:
    std::vector<Pair> m_pairs;
    // Median real and CPU seconds per benchmark.
    std::map<std::string, std::pair<double, double>> m_seconds;
};

/// Registration settings of a drawing benchmark: milliseconds, and the median of seven
/// repetitions, since drawing on a shared machine is noisy. Use as `->Apply(repeatedInMs)`.
inline void repeatedInMs(benchmark::internal::Benchmark* benchmark) {
    benchmark->Unit(benchmark::kMillisecond)->Repetitions(7)->ReportAggregatesOnly();
}
