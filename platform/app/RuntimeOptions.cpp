/*
 * Turns the command line into a RuntimeOptions, or into a help or error outcome with its message.
 * The argv form builds a list of strings for the list form, which sorts each argument into a
 * switch or a flag with a value and has applyValue check and store the latter. Parsing stops at
 * the first problem or at --help. The check of --screenshot against --frames waits until the
 * arguments are all read, so their order does not matter.
 */
#include "platform/app/RuntimeOptions.h"

#include "platform/app/WallClock.h"
#include "platform/util/TextNumbers.h"

#include <string_view>

namespace platform {

namespace {

// Largest width or height --size accepts, in pixels; the check and its error text both use it.
constexpr int maxWindowSide = 16384;

// Starts from a fresh result, so an Error carries default options and none of the values read
// before the problem.
OptionsParseResult failure(std::string message) {
    OptionsParseResult result;
    result.outcome = OptionsParseResult::Outcome::Error;
    result.message = std::move(message);
    return result;
}

// A flag listed here consumes a value, so it also needs a branch in applyValue; without one its
// value would be read and silently dropped.
bool takesValue(std::string_view flag) {
    return flag == "--size" || flag == "--seed" || flag == "--frames" || flag == "--input" ||
           flag == "--screenshot" || flag == "--data-dir" || flag == "--wall-clock";
}

bool isSwitch(std::string_view flag) {
    return flag == "--headless" || flag == "--fixed-dt" || flag == "--log" || flag == "--help";
}

// "WxH" with both sides whole and within what a window can be.
bool readSize(std::string_view text, int& width, int& height) {
    const auto cross = text.find('x');
    if (cross == std::string_view::npos) {
        return false;
    }
    const auto w = parseUnsigned(text.substr(0, cross));
    const auto h = parseUnsigned(text.substr(cross + 1));
    // The range checks come before the casts to int, so a huge number is refused and not
    // truncated. width and height are written only on success.
    if (!w || !h || *w == 0 || *h == 0 || *w > maxWindowSide || *h > maxWindowSide) {
        return false;
    }
    width = static_cast<int>(*w);
    height = static_cast<int>(*h);
    return true;
}

// Applies one flag and its value; returns what was wrong, or an empty text.
std::string applyValue(RuntimeOptions& options, std::string_view flag, const std::string& value) {
    if (flag == "--size") {
        if (!readSize(value, options.width, options.height)) {
            return "--size expects WIDTHxHEIGHT, each 1.." + std::to_string(maxWindowSide) +
                   " (got '" + value + "')";
        }
    } else if (flag == "--seed") {
        const auto seed = parseUnsigned(value);
        if (!seed) {
            return "--seed expects a whole number 0.." + std::to_string(UINT64_MAX) + " (got '" +
                   value + "')";
        }
        options.seed = *seed;
    } else if (flag == "--frames") {
        const auto frames = parseUnsigned(value);
        if (!frames || *frames == 0) {
            return "--frames expects a positive whole number (got '" + value + "')";
        }
        options.frames = *frames;
    } else if (flag == "--wall-clock") {
        const auto ms = parseUnsigned(value);
        constexpr auto max = static_cast<std::uint64_t>(WallClock::maxMilliseconds);
        if (!ms || *ms > max) {
            return "--wall-clock expects milliseconds since 1970, 0.." + std::to_string(max) +
                   " (got '" + value + "')";
        }
        options.wallClockMs = *ms;
    } else if (flag == "--input") {
        if (value.empty()) {
            return "--input expects a file name";
        }
        options.inputFile = value;
    } else if (flag == "--screenshot") {
        // Splits at the first colon, so the path may hold more of them: 59:a:b.png gives frame 59
        // and path a:b.png.
        const auto colon = value.find(':');
        const auto frame =
            colon == std::string::npos ? std::nullopt : parseUnsigned(value.substr(0, colon));
        // Without a colon, frame is empty and the test stops before colon + 1, which would wrap
        // npos to 0. For "59:" the colon is at 2 and the size is 3, so the empty path is refused.
        if (!frame || colon + 1 >= value.size()) {
            return "--screenshot expects FRAME:PATH, e.g. 59:/tmp/a.png (got '" + value + "')";
        }
        // Requests add up, while a repeated --size or --seed replaces the earlier value.
        options.screenshots.push_back({*frame, value.substr(colon + 1)});
    } else if (flag == "--data-dir") {
        if (value.empty()) {
            return "--data-dir expects a folder name";
        }
        options.dataDir = value;
    }
    return {};
}

} // namespace

OptionsParseResult parseRuntimeOptions(const std::vector<std::string>& args) {
    OptionsParseResult result;
    RuntimeOptions& options = result.options;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        const auto equals = arg.find('=');
        // For --seed=7, equals is 6, giving the flag --seed and later the value 7. Without '=',
        // equals is npos and substr returns the whole argument.
        const std::string flag = arg.substr(0, equals);
        if (isSwitch(flag)) {
            if (equals != std::string::npos) {
                return failure(flag + " takes no value (got '" + arg + "')");
            }
            if (flag == "--help") {
                result.outcome = OptionsParseResult::Outcome::Help;
                result.message = runtimeOptionsHelp("fletchwyn");
                // Returns at once, so later arguments go unchecked; an error before --help still
                // wins.
                return result;
            }
            options.headless = options.headless || flag == "--headless";
            options.fixedDt = options.fixedDt || flag == "--fixed-dt";
            options.log = options.log || flag == "--log";
            continue;
        }
        if (!takesValue(flag)) {
            return failure("unknown option '" + arg + "' (--help lists the options)");
        }
        std::string value;
        if (equals != std::string::npos) {
            value = arg.substr(equals + 1);
        } else if (i + 1 < args.size()) {
            // Takes the next argument whatever it looks like and steps past it: --input --log
            // reads --log as the file name.
            value = args[++i];
        } else {
            return failure(flag + " needs a value (--help lists the options)");
        }
        const std::string problem = applyValue(options, flag, value);
        if (!problem.empty()) {
            return failure(problem);
        }
    }
    // With --frames 60 the frames are 0..59, so a shot at 59 passes and one at 60 is refused.
    // applyValue rejects zero frames, so the subtraction below cannot wrap.
    if (options.frames) {
        for (const ScreenshotRequest& shot : options.screenshots) {
            if (shot.frame >= *options.frames) {
                return failure("--screenshot at frame " + std::to_string(shot.frame) +
                               " would never be taken: --frames " +
                               std::to_string(*options.frames) + " runs frames 0.." +
                               std::to_string(*options.frames - 1));
            }
        }
    }
    return result;
}

OptionsParseResult parseRuntimeOptions(int argc, const char* const* argv) {
    std::vector<std::string> args;
    // Starts at 1 to skip the program name; argc 0 or 1 gives an empty list and so the default
    // options. A null entry becomes an empty string.
    for (int i = 1; i < argc; ++i) {
        args.emplace_back(argv[i] != nullptr ? argv[i] : "");
    }
    return parseRuntimeOptions(args);
}

// The text is written by hand, so a change to the flags, a default or the exit code must be
// repeated here.
std::string runtimeOptionsHelp(const std::string& program) {
    return "Usage: " + program +
           " [options]\n"
           "\n"
           "  --size WxH            window size in pixels (default 960x540)\n"
           "  --headless            no window and no sound device: offscreen software rendering\n"
           "  --seed N              seed of the random source (default: from the clock)\n"
           "  --fixed-dt            every frame counts exactly 1/60 s; headless runs never sleep\n"
           "  --frames N            run frames 0..N-1, then exit with 0\n"
           "  --wall-clock MS       the wall clock (date and time, in milliseconds since 1970\n"
           "                        UTC) reads MS at frame 0; it normally follows the system\n"
           "                        clock, and with --fixed-dt starts at the system time and\n"
           "                        gains exactly 1000/60 ms a frame; dates are shown in the\n"
           "                        process's time zone (TZ)\n"
           "  --input FILE          scripted input, one event a line, frames counted from 0,\n"
           "                        coordinates in stage units (960 wide), '#' starts a comment:\n"
           "                          FRAME down X Y | FRAME move X Y | FRAME up X Y\n"
           "                          FRAME key LETTER | FRAME deactivate | FRAME activate\n"
           "                          FRAME context-lost\n"
           "                          FRAME clock SECONDS (moves the wall clock forward,\n"
           "                          or back when negative, before that frame)\n"
           "  --screenshot F:PATH   save the picture rendered in frame F as a PNG (repeatable)\n"
           "  --data-dir DIR        where saved data is kept (default: the user's data folder)\n"
           "  --log                 copy the diagnostic log to standard error\n"
           "  --help                show this text\n"
           "\n"
           "A bad command line or input script exits with 2.\n";
}

} // namespace platform
