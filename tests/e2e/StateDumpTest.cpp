// The wall clock as the program's state dump shows it: set by --wall-clock, moved by the
// input script, and refused with exit code 2 when a value is bad.

#include "e2e/ProgramRun.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

namespace fs = std::filesystem;

fs::path scratch() {
    return e2e::scratchFolder("dump");
}

e2e::RunResult runProgram(const std::string& args) {
    return e2e::runProgram(args, "/dev/null", scratch() / "stderr.txt");
}

// Returns the `wallClock` of a dump in milliseconds, or -1 when the text is not a JSON object or
// the value is not a number. The `false` turns the parser's exceptions off, so broken text gives a
// discarded value that fails `is_object()`. The times expected below are far above zero, so -1
// fails the test instead of ending it.
double wallClockIn(const fs::path& dump) {
    const auto state = nlohmann::json::parse(e2e::readText(dump), nullptr, false);
    return state.is_object() && state["wallClock"].is_number() ? state["wallClock"].get<double>()
                                                               : -1;
}

TEST(StateDump, WallClockStartsWhereItIsSetAndMovesWithTheScript) {
    const fs::path dir = scratch();
    // The stream is a temporary, closed at the end of the statement, so the script is complete on
    // disk before the program reads it. The moves are in seconds and add up: +86400000 ms, then
    // -90000500 ms, which leaves -3600500 ms at frame 20.
    std::ofstream(dir / "clock.txt") << "10 clock 86400\n20 clock -90000.5\n";
    const double start = 1700000000000;
    std::string dumps;
    // Frame 9 is the last before the first move, frame 10 shows that a move already counts in its
    // own frame's dump, and frame 20 is the last one that `--frames 21` runs.
    for (int frame : {0, 9, 10, 20}) {
        dumps += " --dump " + std::to_string(frame) + ":'" +
                 (dir / (std::to_string(frame) + ".json")).string() + "'";
    }
    const e2e::RunResult run = runProgram(
        "--headless --fixed-dt --frames 21 --wall-clock 1700000000000 --data-dir '" +
        (dir / "data").string() + "' --input '" + (dir / "clock.txt").string() + "'" + dumps);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(wallClockIn(dir / "0.json"), start);
    // Frame 0 shows the bare start, and each fixed step then adds 1000/60 ms, so frame 9 is 150 ms
    // on.
    EXPECT_DOUBLE_EQ(wallClockIn(dir / "9.json"), start + 9 * 1000.0 / 60.0);
    EXPECT_DOUBLE_EQ(wallClockIn(dir / "10.json"), start + 86400000 + 10 * 1000.0 / 60.0);
    EXPECT_DOUBLE_EQ(wallClockIn(dir / "20.json"), start - 3600500 + 20 * 1000.0 / 60.0);
}

TEST(StateDump, WallClockOtherwiseStartsAtTheSystemTime) {
    const fs::path dir = scratch();
    const auto now = [] {
        return static_cast<double>(std::chrono::duration_cast<std::chrono::milliseconds>(
                                       std::chrono::system_clock::now().time_since_epoch())
                                       .count());
    };
    // A fixed step settles only how far the clock moves per frame, not where it starts, so both
    // ways of running must begin at the system time.
    for (const char* step : {"--fixed-dt", ""}) {
        SCOPED_TRACE(step);
        const double before = now();
        const e2e::RunResult run = runProgram(std::string("--headless --frames 3 ") + step +
                                              " --data-dir '" + (dir / "data").string() +
                                              "' --dump 0:'" + (dir / "now.json").string() + "'");
        // The two readings enclose the whole run, so the start shown at frame 0 has to lie between
        // them however slow the run was.
        const double after = now();
        ASSERT_EQ(run.exitCode, 0) << run.err;
        EXPECT_GE(wallClockIn(dir / "now.json"), before);
        EXPECT_LE(wallClockIn(dir / "now.json"), after);
    }
}

TEST(StateDump, BadClockValuesExitWithTwoSayingWhy) {
    const fs::path dir = scratch();
    std::ofstream(dir / "bad.txt") << "1 down 10 10\n2 clock tomorrow\n";
    struct Case {
        std::string args;
        std::string mentions;
    };
    const Case cases[] = {
        {"--wall-clock -1", "--wall-clock expects milliseconds since 1970"},
        {"--wall-clock 99999999999999999", "--wall-clock expects"},
        {"--input '" + (dir / "bad.txt").string() + "'", "bad.txt:2: 'clock' expects SECONDS"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args);
        const e2e::RunResult run = runProgram("--headless --frames 3 " + c.args);
        EXPECT_EQ(run.exitCode, 2);
        EXPECT_NE(run.err.find(c.mentions), std::string::npos) << run.err;
    }
}

} // namespace
