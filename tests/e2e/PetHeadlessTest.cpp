// The program headless with a stored pet: the pet walks under the target on the ground line,
// leaves for the building mode and comes back new; a stored pet that is no pet to play, or a
// random pet with none opened, leaves the round without one and says so in the log.

#include "e2e/ProgramRun.h"
#include "e2e/Screenshot.h"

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

TEST(PetHeadless, StoredPetWalksUnderTheTargetLeavesForBuildingAndComesBackNew) {
    const fs::path dir = scratch();
    const fs::path data = writeSave("walk", "2", "[0,2]");
    const fs::path script = dir / "walk.txt";
    // One shot straight up that falls back as a miss, the scores screen's building button,
    // then the building screen's button back to a round.
    std::ofstream(script) << "300 down 700 200\n370 up 700 200\n"
                             "600 down 740 378\n601 up 740 378\n"
                             "700 down 480 378\n701 up 480 378\n";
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
    const std::uint32_t sky = picture.rgb(px, 395);
    int petPixels = 0;
    for (int y = 415; y < 440; ++y) {
        for (int x = px - 20; x <= px + 20; ++x) {
            petPixels += picture.rgb(x, y) != sky ? 1 : 0;
        }
    }
    EXPECT_GT(petPixels, 100) << "no pet drawn at x " << px;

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

} // namespace
