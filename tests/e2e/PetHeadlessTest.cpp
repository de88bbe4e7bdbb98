// The program headless with a stored pet: the pet walks under the target on the ground line,
// leaves for the building mode and comes back new; a stored pet that is no pet to play, or a
// random pet with none opened, leaves the round without one and says so in the log; the Daemon
// rides the target, the Ghost trails and the Snail leaves slime. Pictures are told apart from
// the same seeded field without a pet.

#include "e2e/ProgramRun.h"
#include "e2e/Screenshot.h"
#include "e2e/ScriptedTaps.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

namespace fs = std::filesystem;

fs::path scratch() {
    return e2e::scratchFolder("pet");
}

/// A stored save of a player past the tutorial whose pet entry is `petSkinId` (JSON text)
/// with `openedPets` opened; every other value falls back to a first run's.
fs::path writeSave(const std::string& name, const std::string& petSkinId,
                   const std::string& openedPets) {
    const fs::path data = scratch() / name;
    fs::create_directories(data);
    std::ofstream(data / "Fletchwyn_1.02.json")
        << R"({"format":1,"values":{"visits":{"type":"int","value":1},)"
        << R"("m_tutorialShown":{"type":"bool","value":true},)"
        << R"("m_tutorialExited":{"type":"bool","value":true},)"
        << R"("m_inTutorial":{"type":"bool","value":false},)"
        << R"("petSkinId":{"type":"int","value":)" << petSkinId << "},"
        << R"("openedPets":{"type":"int_list","value":)" << openedPets << "}}}";
    return data;
}

/// Pixels inside the box (x0..x1, y0..y1) that differ between the two pictures by more than 24
/// in a channel.
int pixelsChanged(const e2e::Screenshot& shot, const e2e::Screenshot& plain, int x0, int x1, int y0,
                  int y1) {
    int count = 0;
    for (int y = y0; y <= y1; ++y) {
        for (int x = x0; x <= x1; ++x) {
            const std::uint32_t c = shot.rgb(x, y);
            const std::uint32_t p = plain.rgb(x, y);
            for (int shift : {0, 8, 16}) {
                const int a = static_cast<int>((c >> shift) & 0xFF);
                const int b = static_cast<int>((p >> shift) & 0xFF);
                if (std::abs(a - b) > 24) {
                    ++count;
                    break;
                }
            }
        }
    }
    return count;
}

/// Runs the program on a stored save of `pet` with `script`, dumping and screenshotting
/// `frame`; the dump, or a discarded value.
nlohmann::json runPet(const std::string& name, int pet, int frames, int frame,
                      const std::string& script = {}) {
    const fs::path dir = scratch();
    const fs::path data = writeSave(name, std::to_string(pet), "[0," + std::to_string(pet) + "]");
    std::string input;
    if (!script.empty()) {
        std::ofstream(dir / (name + ".txt")) << script;
        input = " --input '" + (dir / (name + ".txt")).string() + "'";
    }
    const std::string at = std::to_string(frame) + ":'" + (dir / name).string();
    const e2e::RunResult run = e2e::runProgram(
        "--headless --fixed-dt --seed 2 --frames " + std::to_string(frames) + " --data-dir '" +
            data.string() + "'" + input + " --dump " + at + ".json' --screenshot " + at + ".png'",
        "/dev/null", dir / (name + "-stderr.txt"));
    EXPECT_EQ(run.exitCode, 0) << run.err;
    return e2e::readJson(dir / (name + ".json"));
}

/// The same seeded field without a pet, as `name`.png at `frame`: what the pictures of the
/// pets' effects are told apart from.
e2e::Screenshot withoutPet(const std::string& name, int frame) {
    runPet(name, 0, frame + 1, frame);
    return e2e::Screenshot(scratch() / (name + ".png"));
}

TEST(PetHeadless, StoredPetWalksUnderTheTargetLeavesForBuildingAndComesBackNew) {
    const fs::path dir = scratch();
    const fs::path data = writeSave("walk", "2", "[0,2]");
    const fs::path script = dir / "walk.txt";
    // One shot straight up that falls back as a miss, the scores screen's building button,
    // then the building screen's button back to a round.
    e2e::ScriptedTaps taps(dir / "walk-probes", "--headless --fixed-dt --seed 2", data);
    taps.Tap(300, "700 200", 70);
    ASSERT_TRUE(taps.TapButton(600, "scores.building"));
    ASSERT_TRUE(taps.TapButton(700, "building.exit"));
    taps.Write(script);
    const fs::path walked = dir / "walked.json";
    const fs::path building = dir / "building.json";
    const fs::path again = dir / "again.json";
    const fs::path shot = dir / "walked.png";
    const e2e::RunResult run =
        e2e::runProgram("--headless --fixed-dt --seed 2 --frames 900 --data-dir '" + data.string() +
                            "' --input '" + script.string() + "' --dump 280:'" + walked.string() +
                            "' --dump 650:'" + building.string() + "' --dump 850:'" +
                            again.string() + "' --screenshot 280:'" + shot.string() + "'",
                        "/dev/null", dir / "walk-stderr.txt");
    ASSERT_EQ(run.exitCode, 0) << run.err;

    const nlohmann::json atWalk = e2e::readJson(walked);
    const nlohmann::json& pet = atWalk["petOnField"];
    ASSERT_TRUE(pet.is_object()) << atWalk.dump();
    EXPECT_EQ(pet["skin"], 2);
    EXPECT_EQ(pet["state"], "idle");
    EXPECT_EQ(pet["y"], 445);
    const double petX = pet["x"];
    const double targetX = atWalk["currTarget"]["x"];
    const double factor = pet["factor"];
    EXPECT_GT(targetX, 250 + 80 + factor) << "the target hangs far enough for a walk";
    EXPECT_LT(std::abs(targetX - petX), 10 + factor) << "the pet walked under the target";

    // The pet is drawn there, standing on the ground line (its top at 440).
    const e2e::Screenshot picture(shot);
    ASSERT_TRUE(picture.ok()) << picture.error();
    const int px = static_cast<int>(petX);
    EXPECT_GT(pixelsChanged(picture, withoutPet("walk-plain", 280), px - 20, px + 20, 415, 444),
              100)
        << "no pet drawn at x " << px;

    const nlohmann::json inBuilding = e2e::readJson(building);
    EXPECT_EQ(inBuilding["mode"], "building") << inBuilding.dump();
    EXPECT_TRUE(inBuilding["petOnField"].is_null());

    const nlohmann::json nextRound = e2e::readJson(again);
    EXPECT_EQ(nextRound["mode"], "local") << nextRound.dump();
    ASSERT_TRUE(nextRound["petOnField"].is_object());
    EXPECT_EQ(nextRound["petOnField"]["skin"], 2);
    EXPECT_NE(nextRound["petOnField"]["factor"], factor) << "a new pet, built afresh";
}

TEST(PetHeadless, NoPetToPlayLeavesTheRoundWithoutOneAndALogLine) {
    struct Case {
        const char* name;
        const char* petSkinId;
        const char* openedPets;
        const char* logged;
    };
    const Case cases[] = {
        {"eleven", "11", "[0,2]", "petSkinId"},
        {"negative", "-1", "[0,2]", "petSkinId"},
        {"text", "\"dog\"", "[0,2]", "petSkinId"},
        {"random-none-opened", "1", "[0]", "random pet"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path data = writeSave(c.name, c.petSkinId, c.openedPets);
        const fs::path dump = scratch() / (std::string(c.name) + ".json");
        const e2e::RunResult run = e2e::runProgram(
            "--headless --fixed-dt --seed 2 --size 240x135 --frames 200 --log --data-dir '" +
                data.string() + "' --dump 199:'" + dump.string() + "'",
            "/dev/null", scratch() / (std::string(c.name) + "-stderr.txt"));
        ASSERT_EQ(run.exitCode, 0) << run.err;
        const nlohmann::json state = e2e::readJson(dump);
        EXPECT_EQ(state["mode"], "local") << state.dump();
        EXPECT_EQ(state["pet"], 0);
        EXPECT_TRUE(state["petOnField"].is_null());
        EXPECT_EQ(state["targets"], 1) << "the round plays";
        EXPECT_NE(run.err.find(c.logged), std::string::npos) << run.err;
    }
}

TEST(PetHeadless, TheDaemonRidesTheTargetAndStandsHighAtTheOnlineMenu) {
    const nlohmann::json riding = runPet("daemon", 7, 381, 380);
    const nlohmann::json& pet = riding["petOnField"];
    ASSERT_TRUE(pet.is_object()) << riding.dump();
    EXPECT_EQ(pet["state"], "idle");
    const nlohmann::json& target = riding["currTarget"];
    EXPECT_NEAR(pet["x"].get<double>(), target["x"].get<double>(), 1e-3);
    EXPECT_NEAR(pet["y"].get<double>(),
                target["y"].get<double>() - target["height"].get<double>() / 2 * 0.7, 1e-3);
    const e2e::Screenshot shot(scratch() / "daemon.png");
    ASSERT_TRUE(shot.ok()) << shot.error();
    const int x = static_cast<int>(pet["x"].get<double>());
    const int y = static_cast<int>(pet["y"].get<double>());
    EXPECT_GT(pixelsChanged(shot, withoutPet("daemon-plain", 380), x - 15, x + 15, y - 30, y - 5),
              150)
        << "the Daemon drawn on the target at " << x << ", " << y;

    // The HUD's online button opens the online menu: the Daemon stands at y 255.
    const nlohmann::json atMenu =
        runPet("daemon-menu", 7, 451, 450, "400 down 65 475\n401 up 65 475\n");
    EXPECT_EQ(atMenu["screens"], nlohmann::json::array({1, 14})) << atMenu.dump();
    EXPECT_EQ(atMenu["petOnField"]["y"], 255);
}

TEST(PetHeadless, TheGhostTrailsAndTheSnailLeavesSlime) {
    const nlohmann::json walking = runPet("ghost", 6, 171, 170);
    const nlohmann::json& ghost = walking["petOnField"];
    ASSERT_TRUE(ghost.is_object()) << walking.dump();
    EXPECT_EQ(ghost["state"], "run");
    EXPECT_GT(ghost["trailPoints"], 3);
    const e2e::Screenshot ghostShot(scratch() / "ghost.png");
    ASSERT_TRUE(ghostShot.ok()) << ghostShot.error();
    const int gx = static_cast<int>(ghost["x"].get<double>());
    // The white ribbon behind the walking ghost.
    EXPECT_GT(pixelsChanged(ghostShot, withoutPet("ghost-plain", 170), gx - 45, gx - 20, 400, 425),
              100)
        << "no trail behind the ghost at x " << gx;

    const nlohmann::json slimy = runPet("snail", 5, 401, 400);
    const nlohmann::json& snail = slimy["petOnField"];
    ASSERT_TRUE(snail.is_object()) << slimy.dump();
    EXPECT_GT(slimy["particles"], 5);
    const e2e::Screenshot snailShot(scratch() / "snail.png");
    ASSERT_TRUE(snailShot.ok()) << snailShot.error();
    const int sx = static_cast<int>(snail["x"].get<double>());
    EXPECT_GT(pixelsChanged(snailShot, withoutPet("snail-plain", 400), sx - 70, sx - 30, 444, 449),
              20)
        << "no slime behind the snail at x " << sx;
}

} // namespace
