// The time from exec to the first field frame: the program is started as a new process (this
// benchmark's own file, in a mode that runs the game as main() does, headless, on the real
// clock at 60 frames per second) and reports through a pipe when it has started (window,
// application object and preloader pictures made; the first frame, which presents the maker's
// logo before any loading, begins at once) and when the frame that first shows the field
// without the preloader has been presented. Beside it, the time a bare exec of the game program
// takes to print its help and end, which the start-up includes once. And, in this process on
// the same real clock, the longest time between two frames from the logo's end to the first
// field frame: a frame that stalls (an upload, a parse) shows as a gap longer than 16.7 ms.
#include "GameProgram.h"

#include <benchmark/benchmark.h>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

extern char** environ;

namespace {

constexpr const char* kChildFlag = "--start-up-child";

// The child: starts the program, writes a byte on standard output once it has started and
// another once the field shows. Exit code 1 when it never does.
int runChild() {
    GameProgram program(false, 1);
    const char started = 'S';
    const char field = 'F';
    if (!program.start().empty() || ::write(STDOUT_FILENO, &started, 1) != 1 ||
        !program.runToField()) {
        return 1;
    }
    return ::write(STDOUT_FILENO, &field, 1) == 1 ? 0 : 1;
}

// Seconds from spawning `args` to each byte it writes on standard output, then to its end;
// empty when it cannot be started or fails.
std::vector<double> spawnAndTime(const std::vector<std::string>& args) {
    int pipeEnds[2];
    if (::pipe(pipeEnds) != 0) {
        return {};
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, pipeEnds[0]);
    std::vector<char*> argv;
    for (const std::string& arg : args) {
        argv.push_back(const_cast<char*>(arg.c_str()));
    }
    argv.push_back(nullptr);
    pid_t child = 0;
    const auto start = std::chrono::steady_clock::now();
    const int spawned = posix_spawn(&child, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    ::close(pipeEnds[1]);
    if (spawned != 0) {
        ::close(pipeEnds[0]);
        return {};
    }
    const auto since = [&start] {
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    };
    // Marks are single bytes; what a help text prints is read in one go and timed once.
    std::vector<double> times;
    char buffer[4096];
    while (::read(pipeEnds[0], buffer, sizeof buffer) > 0) {
        times.push_back(since());
    }
    ::close(pipeEnds[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    times.push_back(since());
    return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? times : std::vector<double>{};
}

std::string ownPath() {
    char path[4096];
    const ssize_t length = ::readlink("/proc/self/exe", path, sizeof path - 1);
    return length > 0 ? std::string(path, static_cast<std::size_t>(length)) : std::string();
}

void BM_ExecToFirstFieldFrame(benchmark::State& state) {
    const std::string self = ownPath();
    double started = 0;
    for (auto _ : state) {
        const std::vector<double> times = spawnAndTime({self, kChildFlag});
        if (times.size() != 3) {
            state.SkipWithError("the child did not reach the field");
            return;
        }
        started = times[0];
        state.SetIterationTime(times[1]);
    }
    state.counters["started_ms"] = started * 1000;
}

void BM_ExecGameHelp(benchmark::State& state) {
    const std::string game = std::string(FLETCHWYN_GAME_PROGRAM);
    for (auto _ : state) {
        const std::vector<double> times = spawnAndTime({game, "--help"});
        if (times.empty()) {
            state.SkipWithError("the game program did not run");
            return;
        }
        state.SetIterationTime(times.back());
    }
}

void BM_LongestFrameLogoEndToField(benchmark::State& state) {
    double worst = 0;
    for (auto _ : state) {
        GameProgram program(false, 1);
        if (!program.start().empty()) {
            state.SkipWithError("the program did not start");
            return;
        }
        double longest = 0;
        double last = -1;
        for (int frame = 0; frame < 2000; ++frame) {
            if (program.app().IsGameCreated() && !program.app().IsPreloaderShown()) {
                break;
            }
            if (!program.frame()) {
                state.SkipWithError("the program ended");
                return;
            }
            // Frames are counted from the first one that shows the game's logo.
            if (program.app().IsGameLogoShown()) {
                const double now = program.runtime().milliseconds();
                if (last >= 0) {
                    longest = std::max(longest, now - last);
                }
                last = now;
            }
        }
        state.SetIterationTime(longest / 1000);
        worst = std::max(worst, longest);
    }
    // The time is the runs' mean; the worst run's gap beside it.
    state.counters["worst_ms"] = worst;
}

BENCHMARK(BM_LongestFrameLogoEndToField)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(7);
BENCHMARK(BM_ExecGameHelp)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(5)
    ->Repetitions(5)
    ->ReportAggregatesOnly();
BENCHMARK(BM_ExecToFirstFieldFrame)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(1)
    ->Repetitions(7)
    ->ReportAggregatesOnly();

} // namespace

int main(int argc, char** argv) {
    if (argc == 2 && std::strcmp(argv[1], kChildFlag) == 0) {
        return runChild();
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
