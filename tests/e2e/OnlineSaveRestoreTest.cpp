// A reinstall gets its progress back: the server program's store holds the player's online
// save, and a fresh install signed in with that profile merges it at its login; a local save
// of a higher version keeps its own wallet. And the road to signing in: the online menu's
// Play opens the sign-in prompt, whose button signs in, reconnects and merges one login reply.

#include "e2e/ProgramRun.h"
#include "e2e/ServerProcess.h"

#include "PlayerStore.h"

#include "platform/services/Md5.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <fstream>

namespace {

namespace fs = std::filesystem;

const char* const PROFILE = "restore-player";

// The store's row for the profile: save version 7, 1234 coins, 56 crystals, best 40,
// characters 0, 1 and 5, stadium version 2 at level 2 with two seats, a painted banner.
// Gives the store's path, in the scratch folder under `name`.
fs::path StoreOnlineSave(const std::string& name) {
    const fs::path db = e2e::scratchFolder("restore") / (name + ".sqlite");
    fs::remove(db);
    PlayerStore store;
    std::string error;
    EXPECT_TRUE(store.Open(db.string(), error)) << error;
    std::optional<PlayerRecord> row = PlayerRecord{};
    row->id = platform::md5Hex(PROFILE);
    row->name = "Robin";
    row->saveVersion = 7;
    row->coins = 1234;
    row->crystals = 56;
    row->bestScore = 40;
    row->chars = "0,1,5";
    row->pets = "0,3";
    row->stadiumVersion = 2;
    row->stadiumLevel = 2;
    row->seats = {{1, 400, 350}, {2, 250, 300}};
    row->look = {4, 5, 6, 2, 0x102030, 0x405060, 0x708090, 0xA0B0C0};
    EXPECT_TRUE(store.Save(*row));
    return db;
}

// A data folder with only the games-service settings: `signedIn` as given.
fs::path FreshInstall(const std::string& name, bool signedIn) {
    const fs::path data = e2e::scratchFolder("restore") / name;
    fs::remove_all(data);
    e2e::writeGamesServiceSettings(data, PROFILE, "Robin", signedIn);
    return data;
}

e2e::RunResult RunGame(const fs::path& data, const std::string& server, int frames,
                       const std::string& input = "") {
    const fs::path script = data / "input.txt";
    std::ofstream(script) << input;
    return e2e::runProgram("--headless --fixed-dt --size 240x135 --seed 2 --frames " +
                               std::to_string(frames) + " --data-dir '" + data.string() +
                               "' --server " + server + " --input '" + script.string() +
                               "' --dump " + std::to_string(frames - 1) + ":'" +
                               (data / "state.json").string() + "'",
                           data / "out.txt", data / "err.txt");
}

TEST(OnlineSaveRestore, AFreshInstallSignedInGetsItsProgressBack) {
    const fs::path db = StoreOnlineSave("restore");
    e2e::ServerProcess server({"--listen", "127.0.0.1:0", "--db", db.string()});
    ASSERT_FALSE(server.Address().empty());
    const fs::path data = FreshInstall("fresh", true);
    const e2e::RunResult run = RunGame(data, server.Address(), 300);
    ASSERT_EQ(run.exitCode, 0) << run.err;

    const nlohmann::json state = e2e::readJson(data / "state.json");
    ASSERT_TRUE(state.is_object()) << run.err;
    EXPECT_EQ(state["net"]["loginReplies"], 1) << state.dump();
    EXPECT_EQ(state["saveVersion"], 7);
    EXPECT_EQ(state["citySaveVersion"], 2);
    EXPECT_EQ(state["coins"], 1234);
    EXPECT_EQ(state["crystals"], 56);
    EXPECT_EQ(state["bestScore"], 40);
    EXPECT_EQ(state["openedChars"], (std::vector<int>{0, 1, 5}));
    EXPECT_EQ(state["openedPets"], (std::vector<int>{0, 3}));
    EXPECT_EQ(state["stadium"]["level"], 2);
    EXPECT_EQ(state["banner"]["deco"], 4);
    EXPECT_EQ(state["banner"]["holder"], 2);
    EXPECT_EQ(state["banner"]["colors"]["outer"], 0xA0B0C0);
    EXPECT_EQ(state["tutorial"],
              (nlohmann::json{{"shown", true}, {"exited", true}, {"inTutorial", false}}));

    const nlohmann::json save = e2e::readJson(data / "Fletchwyn_1.02.json")["values"];
    EXPECT_EQ(save["m_saveVersion"]["value"], 7);
    EXPECT_EQ(save["m_citySaveVersion"]["value"], 2);
    EXPECT_EQ(save["m_totalCoins"]["value"], 1234);
    EXPECT_EQ(save["m_totalCrystals"]["value"], 56);
    EXPECT_EQ(save["m_cityLvl"]["value"], 2);
    EXPECT_EQ(save["seatsVec"]["value"], (std::vector<double>{1, 400, 350, 2, 250, 300}));
    EXPECT_EQ(save["m_tutorialExited"]["value"], true);
    EXPECT_EQ(server.Stop(), 0);
}

TEST(OnlineSaveRestore, ALocalSaveOfAHigherVersionKeepsItsOwnWallet) {
    const fs::path db = StoreOnlineSave("newer");
    const fs::path data = FreshInstall("newer", false);
    // A first run offline makes the save; it then stands at version 9 with its own wallet.
    ASSERT_EQ(RunGame(data, "127.0.0.1:1", 200).exitCode, 0);
    const fs::path saveFile = data / "Fletchwyn_1.02.json";
    nlohmann::json save = e2e::readJson(saveFile);
    save["values"]["m_saveVersion"]["value"] = 9;
    save["values"]["m_totalCoins"]["value"] = 300;
    save["values"]["m_totalCrystals"]["value"] = 4;
    std::ofstream(saveFile) << save.dump();
    nlohmann::json settings = e2e::readJson(data / "Fletchwyn_services.json");
    settings["values"]["gamesService.signedIn"]["value"] = true;
    std::ofstream(data / "Fletchwyn_services.json") << settings.dump();

    e2e::ServerProcess server({"--listen", "127.0.0.1:0", "--db", db.string()});
    ASSERT_FALSE(server.Address().empty());
    const e2e::RunResult run = RunGame(data, server.Address(), 300);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const nlohmann::json state = e2e::readJson(data / "state.json");
    EXPECT_EQ(state["net"]["loginReplies"], 1) << state.dump();
    EXPECT_EQ(state["saveVersion"], 9);
    EXPECT_EQ(state["coins"], 300);
    EXPECT_EQ(state["crystals"], 4);
    EXPECT_EQ(state["citySaveVersion"], 2) << "the stadium of the higher version is taken";
    EXPECT_EQ(state["openedChars"], (std::vector<int>{0, 1, 5}));
    EXPECT_EQ(server.Stop(), 0);
}

TEST(OnlineSaveRestore, TheOnlineMenusPlayLeadsToSignInWhichReconnectsAndMerges) {
    const fs::path db = StoreOnlineSave("signin");
    e2e::ServerProcess server({"--listen", "127.0.0.1:0", "--db", db.string()});
    ASSERT_FALSE(server.Address().empty());
    const fs::path data = FreshInstall("signin", false);
    // A first run offline, then a save past the tutorial, so the HUD shows its buttons.
    ASSERT_EQ(RunGame(data, "127.0.0.1:1", 200).exitCode, 0);
    const fs::path saveFile = data / "Fletchwyn_1.02.json";
    nlohmann::json save = e2e::readJson(saveFile);
    save["values"]["m_inTutorial"]["value"] = false;
    save["values"]["m_tutorialShown"]["value"] = true;
    save["values"]["m_tutorialExited"]["value"] = true;
    std::ofstream(saveFile) << save.dump();
    // The HUD's online button, the online menu's Play, then the prompt's sign-in button; the
    // states at the prompt and at the end are dumped.
    const std::string input = "300 down 60 470\n301 up 60 470\n"
                              "330 down 903 483\n331 up 903 483\n"
                              "360 down 480 380\n361 up 480 380\n";
    const fs::path script = data / "input.txt";
    std::ofstream(script) << input;
    const e2e::RunResult run =
        e2e::runProgram("--headless --fixed-dt --size 240x135 --seed 2 --frames 600 --data-dir '" +
                            data.string() + "' --server " + server.Address() + " --input '" +
                            script.string() + "' --dump 350:'" + (data / "prompt.json").string() +
                            "' --dump 599:'" + (data / "state.json").string() + "'",
                        data / "out.txt", data / "err.txt");
    ASSERT_EQ(run.exitCode, 0) << run.err;

    const nlohmann::json prompt = e2e::readJson(data / "prompt.json");
    ASSERT_TRUE(prompt.is_object()) << run.err;
    EXPECT_EQ(prompt["signedIn"], false);
    EXPECT_EQ(prompt["screens"].back(), 7) << prompt.dump();
    EXPECT_EQ(prompt["net"]["loginReplies"], 0);
    for (const char* name : {"login.back", "login.signIn", "online.play"}) {
        EXPECT_TRUE(prompt["buttons"].contains(name)) << name << " " << prompt["buttons"].dump();
    }
    EXPECT_NEAR(prompt["buttons"]["login.signIn"]["x"].get<double>(), 480, 1);
    EXPECT_NEAR(prompt["buttons"]["login.signIn"]["y"].get<double>(), 380, 1);

    const nlohmann::json state = e2e::readJson(data / "state.json");
    EXPECT_EQ(state["signedIn"], true);
    for (const int screen : state["screens"]) {
        EXPECT_NE(screen, 7) << "the prompt closes on sign-in";
    }
    EXPECT_EQ(state["net"]["state"], "connected");
    EXPECT_EQ(state["net"]["loginReplies"], 1);
    EXPECT_EQ(state["coins"], 1234);
    EXPECT_EQ(server.Stop(), 0);
}

} // namespace
