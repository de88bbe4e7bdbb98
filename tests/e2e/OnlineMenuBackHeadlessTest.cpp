// Runs the real program headless: the online menu's Back, with or without a game server, leaves
// the menu over a round that plays on, with the HUD back and the bow free to shoot.

#include "e2e/ProgramRun.h"
#include "e2e/ScriptedTaps.h"
#include "e2e/ServerProcess.h"
#include "e2e/StoredSave.h"

#include "gameplay/SaveData.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace {

namespace fs = std::filesystem;

constexpr const char* kField = "700 200";

struct BackRun {
    nlohmann::json inMenu;    // the menu open, before Back
    nlohmann::json afterBack; // the frame after Back's menu was freed
    nlohmann::json aiming;    // the bow held afterwards
    nlohmann::json shot;      // the arrow let go
};

// A player past the tutorial opens the online menu from the HUD; without a server Play leads
// to the sign-in prompt, whose Back returns to the menu; with one the player is signed in and
// the menu hears how many are online. Then the menu's Back, and a shot.
void RunBack(const std::string& name, const std::string& serverFlag, BackRun& out) {
    const fs::path dir = e2e::scratchFolder("online-back") / name;
    fs::remove_all(dir);
    SaveData d;
    d.m_tutorialShown = true;
    d.m_tutorialExited = true;
    d.m_inTutorial = false;
    ASSERT_TRUE(e2e::storeSave(dir / "start", d));
    if (!serverFlag.empty()) {
        // Signed in, so that the game logs in to the server and the menu hears from it.
        e2e::writeGamesServiceSettings(dir / "start", "e2e-back", "Robin");
    }
    const std::string flags = "--headless --fixed-dt --seed 5" + serverFlag;
    e2e::ScriptedTaps taps(dir, flags, dir / "start");
    ASSERT_TRUE(taps.TapButton(140, "hud.online"));
    if (serverFlag.empty()) {
        ASSERT_TRUE(taps.TapButton(170, "online.play"));
        ASSERT_TRUE(taps.TapButton(200, "login.back"));
    }
    ASSERT_TRUE(taps.TapButton(240, "online.back"));
    taps.Tap(280, kField, 40);
    const fs::path script = dir / "script.txt";
    taps.Write(script);
    fs::copy(dir / "start", dir / "data", fs::copy_options::recursive);
    const std::string dumps[] = {"230", "245", "300", "330"};
    std::string extra;
    for (const std::string& frame : dumps) {
        extra += " --dump " + frame + ":'" + (dir / (frame + ".json")).string() + "'";
    }
    ASSERT_TRUE(e2e::RunScript(flags, dir / "data", script, 340, extra));
    out.inMenu = e2e::readJson(dir / "230.json");
    out.afterBack = e2e::readJson(dir / "245.json");
    out.aiming = e2e::readJson(dir / "300.json");
    out.shot = e2e::readJson(dir / "330.json");
}

void ExpectAPlayableRound(const BackRun& run) {
    EXPECT_EQ(run.inMenu["screens"], nlohmann::json::array({1, 14})) << run.inMenu.dump();
    EXPECT_EQ(run.inMenu["shootingAllowed"], false);
    EXPECT_EQ(run.inMenu["buttons"]["online.back"]["enabled"], true) << run.inMenu["buttons"];

    EXPECT_EQ(run.afterBack["screens"], nlohmann::json::array({1})) << run.afterBack.dump();
    EXPECT_EQ(run.afterBack["screensVisible"], nlohmann::json::array({true}));
    EXPECT_EQ(run.afterBack["shootingAllowed"], true);
    EXPECT_EQ(run.afterBack["mode"], "local");
    EXPECT_EQ(run.afterBack["online"]["inOnlineGame"], false);
    EXPECT_EQ(run.afterBack["buttons"]["hud.online"]["enabled"], true) << run.afterBack["buttons"];
    EXPECT_EQ(run.afterBack["inAim"], false) << "no aim starts by itself";

    EXPECT_EQ(run.aiming["inAim"], true) << run.aiming.dump();
    EXPECT_GE(run.shot["arrows"].get<int>(), 1) << run.shot.dump();
}

TEST(OnlineMenuBack, WithoutAServerTheSignInDetourAndBackLeaveAPlayableRound) {
    BackRun run;
    ASSERT_NO_FATAL_FAILURE(RunBack("no-server", "", run));
    ExpectAPlayableRound(run);
}

TEST(OnlineMenuBack, WithAServerBackLeavesAPlayableRound) {
    const fs::path db = e2e::scratchFolder("online-back") / "players.db";
    fs::remove(db);
    e2e::ServerProcess server({"--listen", "127.0.0.1:0", "--db", db.string()});
    ASSERT_FALSE(server.Address().empty());
    BackRun run;
    ASSERT_NO_FATAL_FAILURE(RunBack("server", " --server " + server.Address(), run));
    ExpectAPlayableRound(run);
    EXPECT_EQ(run.inMenu["net"]["state"], "connected") << run.inMenu["net"];
    EXPECT_GE(run.inMenu["online"]["playersOnline"].get<int>(), 1) << run.inMenu["online"];
    EXPECT_EQ(server.Stop(), 0);
}

} // namespace
