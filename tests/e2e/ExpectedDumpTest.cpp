// A seeded, scripted run's state dumps against the ones kept in tests/data/dumps: a round
// before the first frame, while aiming, on the scores screen, on the building screen and on
// the character selection. Every field kept there must come out with the same text; fields
// the dump gained since are let through, as fields are only ever added. After a change that
// is meant to move a value, FLETCHWYN_WRITE_EXPECTED_DUMPS=1 writes the files anew.

#include "e2e/ProgramRun.h"
#include "e2e/ScratchCleanup.h"
#include "e2e/StoredSave.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

namespace fs = std::filesystem;

const bool cleanup = e2e::removeScratchFolderAtEnd("expected-dump");
const fs::path expectedFolder = fs::path(FLETCHWYN_TEST_DATA) / "dumps";
const int dumpFrames[] = {0, 220, 330, 450, 560};

/// The first place where `expected` is not found in `actual`, as "path: expected, actual";
/// empty when every field of `expected` is there with the same text. Objects may hold more
/// fields; arrays must hold as many elements.
std::string firstDifference(const nlohmann::json& expected, const nlohmann::json& actual,
                            const std::string& path) {
    if (expected.is_object() && actual.is_object()) {
        for (const auto& [key, value] : expected.items()) {
            if (!actual.contains(key)) {
                return path + "/" + key + ": missing";
            }
            const std::string found = firstDifference(value, actual[key], path + "/" + key);
            if (!found.empty()) {
                return found;
            }
        }
        return {};
    }
    if (expected.is_array() && actual.is_array() && expected.size() == actual.size()) {
        for (std::size_t i = 0; i < expected.size(); ++i) {
            const std::string found =
                firstDifference(expected[i], actual[i], path + "/" + std::to_string(i));
            if (!found.empty()) {
                return found;
            }
        }
        return {};
    }
    return expected.dump() == actual.dump()
               ? std::string()
               : path + ": expected " + expected.dump() + ", got " + actual.dump();
}

/// A player past the tutorial with an uploaded save and two kind-1 seats.
void writeSave(const fs::path& data) {
    SaveData d;
    d.seatsVec = {1, 400, 350, 1, 450, 300};
    d.m_tutorialShown = true;
    d.m_tutorialExited = true;
    d.m_inTutorial = false;
    d.m_saveVersion = 3;
    d.m_citySaveVersion = 2;
    ASSERT_TRUE(e2e::storeSave(data, d));
}

TEST(ExpectedDump, SeededRunWritesTheKeptFieldsUnchanged) {
    const fs::path dir = e2e::scratchFolder("expected-dump");
    const fs::path data = dir / "data";
    writeSave(data);
    // A shot that misses, the scores screen's building button, the building screen's exit,
    // the HUD's characters button.
    const fs::path script = dir / "script.txt";
    std::ofstream(script) << "200 down 480 300\n240 up 480 300\n"
                             "400 down 645 485\n401 up 645 485\n"
                             "470 down 55 50\n471 up 55 50\n"
                             "520 down 675 475\n521 up 675 475\n";
    std::string dumps;
    for (int frame : dumpFrames) {
        dumps += " --dump " + std::to_string(frame) + ":'" +
                 (dir / (std::to_string(frame) + ".json")).string() + "'";
    }
    const e2e::RunResult run =
        e2e::runProgram("--headless --fixed-dt --seed 5 --wall-clock 1700000000000 --frames 570"
                        " --size 960x540 --data-dir '" +
                            data.string() + "' --input '" + script.string() + "'" + dumps,
                        "/dev/null", dir / "stderr.txt");
    ASSERT_EQ(run.exitCode, 0) << run.err;

    const bool rewrite = std::getenv("FLETCHWYN_WRITE_EXPECTED_DUMPS") != nullptr;
    for (int frame : dumpFrames) {
        SCOPED_TRACE("frame " + std::to_string(frame));
        const std::string name = "seeded-run-" + std::to_string(frame) + ".json";
        const std::string written = e2e::readText(dir / (std::to_string(frame) + ".json"));
        if (rewrite) {
            fs::create_directories(expectedFolder);
            std::ofstream(expectedFolder / name, std::ios::binary) << written;
            continue;
        }
        const std::string kept = e2e::readText(expectedFolder / name);
        ASSERT_FALSE(kept.empty()) << "no " << (expectedFolder / name).string();
        if (written == kept) {
            continue;
        }
        auto actual = nlohmann::json::parse(written, nullptr, false);
        auto expected = nlohmann::json::parse(kept, nullptr, false);
        ASSERT_TRUE(actual.is_object()) << written;
        ASSERT_TRUE(expected.is_object()) << kept;
        // Whether the debug keys are built in is the build's choice, not the run's.
        EXPECT_EQ(actual["debugKeys"], FLETCHWYN_DEBUG_KEYS != 0);
        actual.erase("debugKeys");
        expected.erase("debugKeys");
        EXPECT_EQ(firstDifference(expected, actual, ""), "")
            << "(FLETCHWYN_WRITE_EXPECTED_DUMPS=1 writes the kept dumps anew)";
    }
}

// The comparison itself: an added field passes, a changed, missing or retyped one fails.
TEST(ExpectedDump, ComparisonLetsAddedFieldsThroughOnly) {
    const auto kept = nlohmann::json::parse(R"({"a":1,"b":{"c":[1.5,{"d":true}]}})");
    struct Case {
        const char* actual;
        bool same;
    };
    const Case cases[] = {
        {R"({"a":1,"b":{"c":[1.5,{"d":true}]}})", true},
        {R"({"a":1,"z":0,"b":{"c":[1.5,{"d":true,"e":2}]}})", true},
        {R"({"a":2,"b":{"c":[1.5,{"d":true}]}})", false},
        {R"({"a":1.0,"b":{"c":[1.5,{"d":true}]}})", false},
        {R"({"a":1,"b":{"c":[1.5,{"d":true},3]}})", false},
        {R"({"a":1,"b":{"c":[1.5,{}]}})", false},
        {R"({"b":{"c":[1.5,{"d":true}]}})", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.actual);
        EXPECT_EQ(firstDifference(kept, nlohmann::json::parse(c.actual), "").empty(), c.same);
    }
}

} // namespace
