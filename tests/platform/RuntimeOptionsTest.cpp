/*
 * Checks how parseRuntimeOptions turns a command line into one of three outcomes: Run with the
 * options filled in, Error with a message and exit code 2, or Help with its text and exit code 0.
 * Tables drive the good and the bad lines: a good row carries a function that inspects the
 * options, a bad row a piece of text that the message must contain. Covering another value or flag
 * is therefore mostly a matter of adding a row.
 */
#include "platform/app/RuntimeOptions.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using platform::OptionsParseResult;
using platform::parseRuntimeOptions;
using platform::RuntimeOptions;
using Outcome = OptionsParseResult::Outcome;

TEST(RuntimeOptions, DefaultsWithoutArguments) {
    const auto result = parseRuntimeOptions(std::vector<std::string>{});
    ASSERT_EQ(result.outcome, Outcome::Run);
    EXPECT_EQ(result.exitCode(), 0);
    const RuntimeOptions& o = result.options;
    EXPECT_EQ(o.width, 960);
    EXPECT_EQ(o.height, 540);
    EXPECT_FALSE(o.headless);
    // The seed is optional so that "not given" stays apart from --seed=0, which is a valid seed.
    // The wall clock needs the same distinction, since 0 is a real time there.
    EXPECT_FALSE(o.seed.has_value());
    EXPECT_FALSE(o.fixedDt);
    EXPECT_FALSE(o.frames.has_value());
    EXPECT_TRUE(o.inputFile.empty());
    EXPECT_TRUE(o.screenshots.empty());
    EXPECT_TRUE(o.dataDir.empty());
    EXPECT_FALSE(o.log);
    EXPECT_FALSE(o.wallClockMs.has_value());
}

TEST(RuntimeOptions, GoodCommandLines) {
    struct Case {
        std::vector<std::string> args;
        std::function<void(const RuntimeOptions&)> check;
    };
    // A value may come as the next argument or after an equals sign, and the rows mix both forms.
    // The long seed is 2^64 - 1, the largest that 64 bits can hold.
    const std::vector<Case> cases = {
        {{"--size", "1280x720"},
         [](const RuntimeOptions& o) {
             EXPECT_EQ(o.width, 1280);
             EXPECT_EQ(o.height, 720);
         }},
        {{"--size=800x600"},
         [](const RuntimeOptions& o) {
             EXPECT_EQ(o.width, 800);
             EXPECT_EQ(o.height, 600);
         }},
        {{"--headless", "--fixed-dt", "--log"},
         [](const RuntimeOptions& o) {
             EXPECT_TRUE(o.headless);
             EXPECT_TRUE(o.fixedDt);
             EXPECT_TRUE(o.log);
         }},
        {{"--seed", "18446744073709551615"},
         [](const RuntimeOptions& o) { EXPECT_EQ(o.seed, 18446744073709551615ull); }},
        {{"--seed=0"}, [](const RuntimeOptions& o) { EXPECT_EQ(o.seed, 0u); }},
        {{"--frames", "60", "--screenshot", "59:/tmp/a.png", "--screenshot=0:/tmp/b:c.png"},
         [](const RuntimeOptions& o) {
             EXPECT_EQ(o.frames, 60u);
             // This has to stop the check on a wrong size, because the lines below index into the
             // vector.
             ASSERT_EQ(o.screenshots.size(), 2u);
             // Screenshots keep the order of the command line and are not sorted by frame: 59
             // comes before 0. Frame 59 is also the last one that --frames 60 allows, as frames
             // count from 0.
             EXPECT_EQ(o.screenshots[0].frame, 59u);
             EXPECT_EQ(o.screenshots[0].path, "/tmp/a.png");
             EXPECT_EQ(o.screenshots[1].frame, 0u);
             EXPECT_EQ(o.screenshots[1].path, "/tmp/b:c.png"); // only the first ':' splits
         }},
        {{"--wall-clock", "1700000000000"},
         [](const RuntimeOptions& o) { EXPECT_EQ(o.wallClockMs, 1700000000000ull); }},
        {{"--wall-clock=0"}, [](const RuntimeOptions& o) { EXPECT_EQ(o.wallClockMs, 0u); }},
        {{"--input", "script.txt", "--data-dir", "/tmp/save"},
         [](const RuntimeOptions& o) {
             EXPECT_EQ(o.inputFile, "script.txt");
             EXPECT_EQ(o.dataDir, "/tmp/save");
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args.front());
        const auto result = parseRuntimeOptions(c.args);
        // A row that fails to parse ends the whole test here, so the rows after it are not tried.
        ASSERT_EQ(result.outcome, Outcome::Run) << result.message;
        c.check(result.options);
    }
}

TEST(RuntimeOptions, BadCommandLinesExitWithTwoAndSayWhy) {
    struct Case {
        std::vector<std::string> args;
        // Matched as a part of the message, so the wording around it is free to change.
        std::string mentions;
    };
    // Frames count from 0, so a run of 60 ends with frame 59 and a screenshot at 60 is refused.
    // The pair is tested in both orders because the check can only be made once the whole line has
    // been read.
    const std::vector<Case> cases = {
        {{"--fly"}, "unknown option '--fly'"},
        {{"headless"}, "unknown option 'headless'"},
        {{"--size"}, "--size needs a value"},
        {{"--size", "960"}, "--size expects"},
        {{"--size", "0x540"}, "--size expects"},
        {{"--size", "960x-5"}, "--size expects"},
        {{"--size", "99999x540"}, "--size expects"},
        {{"--size", "960x540x2"}, "--size expects"},
        {{"--seed", "-1"}, "--seed expects"},
        {{"--seed", "12ab"}, "--seed expects"},
        {{"--seed", "18446744073709551616"}, "--seed expects"}, // one past the largest
        {{"--frames", "0"}, "--frames expects a positive"},
        {{"--frames", " 5"}, "--frames expects"},
        {{"--screenshot", "59"}, "--screenshot expects FRAME:PATH"},
        {{"--screenshot", "x:/tmp/a.png"}, "--screenshot expects FRAME:PATH"},
        {{"--screenshot", "5:"}, "--screenshot expects FRAME:PATH"},
        {{"--frames", "60", "--screenshot", "60:/tmp/a.png"}, "would never be taken"},
        {{"--screenshot", "90:/tmp/a.png", "--frames", "10"}, "would never be taken"},
        {{"--input="}, "--input expects a file name"},
        {{"--headless=yes"}, "--headless takes no value"},
        {{"--wall-clock", "-5"}, "--wall-clock expects milliseconds since 1970"},
        {{"--wall-clock", "1.5e12"}, "--wall-clock expects"},
        {{"--wall-clock", "253402300800000"}, "--wall-clock expects"}, // past year 9999
        {{"--wall-clock"}, "--wall-clock needs a value"},
    };
    for (const Case& c : cases) {
        // Many rows share a flag, so the value is added to tell them apart in a failure. The size
        // test keeps rows with a single argument from reading past their end.
        SCOPED_TRACE(c.args.front() + (c.args.size() > 1 ? " " + c.args[1] : ""));
        const auto result = parseRuntimeOptions(c.args);
        EXPECT_EQ(result.outcome, Outcome::Error);
        EXPECT_EQ(result.exitCode(), 2);
        EXPECT_NE(result.message.find(c.mentions), std::string::npos) << result.message;
    }
}

TEST(RuntimeOptions, HelpListsEveryFlagAndExitsWithZero) {
    // The unknown option after --help must not turn the outcome into an error. This overload takes
    // the count as main() gets it, so the 5 includes the program name.
    const char* argv[] = {"fletchwyn", "--frames", "3", "--help", "--bogus"};
    const auto result = parseRuntimeOptions(5, argv);
    EXPECT_EQ(result.outcome, Outcome::Help);
    EXPECT_EQ(result.exitCode(), 0);
    // The list is kept by hand: a new flag has to be added here, or its absence from the help text
    // goes unnoticed.
    for (const char* flag :
         {"--size", "--headless", "--seed", "--fixed-dt", "--frames", "--input", "--screenshot",
          "--data-dir", "--log", "--help", "--wall-clock", "FRAME clock SECONDS"}) {
        EXPECT_NE(result.message.find(flag), std::string::npos) << flag;
    }
}
