#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace platform {

/// A frame at which the runtime saves the rendered picture as a PNG.
struct ScreenshotRequest {
    std::uint64_t frame = 0;
    std::string path;
};

/// What the command line asks of the runtime.
struct RuntimeOptions {
    int width = 960;
    int height = 540;
    /// No window and no sound device: offscreen video, software rendering, dummy audio.
    bool headless = false;
    /// Seed of the shared random source; absent means seeded from the clock.
    std::optional<std::uint64_t> seed;
    /// Every frame counts exactly 1/60 s, and headless runs never sleep.
    bool fixedDt = false;
    /// Number of frames to run (frames 0 .. frames-1) before exiting with 0.
    std::optional<std::uint64_t> frames;
    /// The wall clock's reading at frame 0, in milliseconds since 1970 (see WallClock); absent
    /// means the system clock's.
    std::optional<std::uint64_t> wallClockMs;
    /// Scripted touches and keys (see InputScript).
    std::string inputFile;
    std::vector<ScreenshotRequest> screenshots;
    /// Where storage keeps its files; empty means the user's data folder.
    std::string dataDir;
    /// The application's diagnostic log also goes to standard error.
    bool log = false;
};

/// The outcome of reading the command line.
struct OptionsParseResult {
    enum class Outcome { Run, Help, Error };
    Outcome outcome = Outcome::Run;
    RuntimeOptions options;
    /// The help text (Help) or what was wrong (Error).
    std::string message;

    /// 0 for Run and Help, 2 for a bad command line.
    int exitCode() const { return outcome == Outcome::Error ? 2 : 0; }
};

/// Reads the arguments after the program name. Flags take their value as the next argument or
/// after '=' (`--seed 7`, `--seed=7`).
OptionsParseResult parseRuntimeOptions(const std::vector<std::string>& args);

/// Reads `argv[1..argc-1]`.
OptionsParseResult parseRuntimeOptions(int argc, const char* const* argv);

/// The text `--help` prints.
std::string runtimeOptionsHelp(const std::string& program);

} // namespace platform
