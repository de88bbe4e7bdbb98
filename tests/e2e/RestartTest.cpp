// Progress survives a restart: the real program plays a round headless and stops; started
// again on the same data folder it has the wallet, the crystals, the best score and the
// tutorial state back, and the save says it was started twice. The application object on a
// driven host does the same with a chosen character and a best score above 0.

#include "e2e/ProgramRun.h"
#include "e2e/ScratchCleanup.h"
#include "e2e/ScriptedTaps.h"
#include "game/ScaffoldTestSupport.h"

#include "dump/GameStateDump.h"
#include "gameplay/Game.h"

#include "platform/display/TouchEvent.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace {

namespace fs = std::filesystem;

constexpr const char* kRunFlags = "--headless --fixed-dt --seed 5 --size 240x135";

fs::path scratch() {
    return e2e::scratchFolder("restart");
}

// Runs the program headless on `data`; false when it did not end cleanly.
::testing::AssertionResult run(const fs::path& data, const fs::path& script, int frames,
                               const std::string& dumps) {
    return e2e::RunScript(kRunFlags, data, script, frames, dumps);
}

// A stored value of the save file.
nlohmann::json stored(const nlohmann::json& save, const char* key) {
    return save["values"][key]["value"];
}

// The field, away from every button; the stand-in screens' buttons come from the dump.
constexpr const char* kField = "700 200";

void tap(std::ostream& script, int frame, const char* point, int hold = 1) {
    script << frame << " down " << point << "\n" << frame + hold << " up " << point << "\n";
}

const bool cleanup = e2e::removeScratchFolderAtEnd("restart");

TEST(Restart, WalletBestScoreAndTutorialComeBack) {
    const fs::path dir = scratch();
    const fs::path data = dir / "data";
    const fs::path first = dir / "first.txt";
    {
        e2e::ScriptedTaps taps(dir, kRunFlags);
        taps.Line("# the how-to-play screen opens and is left; coins and crystals are credited");
        taps.Line("# (in a debug build), one shot misses and the round ends");
        taps.Tap(200, kField);
        ASSERT_TRUE(taps.TapButton(400, "tutorial.play"));
        taps.Line("450 key G");
        taps.Line("460 key C");
        taps.Tap(470, kField, 70);
        taps.Write(first);
    }
    const fs::path ended = dir / "ended.json";
    ASSERT_TRUE(run(data, first, 1070, "--dump 1069:'" + ended.string() + "'"));
    const nlohmann::json atEnd = e2e::readJson(ended);
    ASSERT_EQ(atEnd["screens"], nlohmann::json::array({1, 2})) << "the scores screen";
    ASSERT_EQ(atEnd["debugKeys"], FLETCHWYN_DEBUG_KEYS != 0) << atEnd.dump();
    const int coins = FLETCHWYN_DEBUG_KEYS != 0 ? 200000 : 0;
    EXPECT_EQ(atEnd["coins"], coins) << atEnd.dump();
    EXPECT_EQ(atEnd["crystals"], FLETCHWYN_DEBUG_KEYS != 0 ? 200 : 0);

    const fs::path saveFile = data / "Fletchwyn_1.02.json";
    const nlohmann::json savedFirst = e2e::readJson(saveFile);
    EXPECT_EQ(stored(savedFirst, "visits"), 1);
    EXPECT_EQ(stored(savedFirst, "m_saveVersion"), 2) << "the first run's and the round's";
    EXPECT_EQ(stored(savedFirst, "m_tutorialExited"), true);

    // The second start: a touch on the field now aims at once.
    const fs::path second = dir / "second.txt";
    {
        std::ofstream out(second);
        tap(out, 210, kField, 30);
    }
    const fs::path started = dir / "started.json";
    const fs::path aiming = dir / "aiming.json";
    ASSERT_TRUE(run(data, second, 260,
                    "--dump 200:'" + started.string() + "' --dump 230:'" + aiming.string() + "'"));
    const nlohmann::json atStart = e2e::readJson(started);
    EXPECT_EQ(atStart["screens"], nlohmann::json::array({1})) << atStart.dump();
    EXPECT_EQ(atStart["coins"], atEnd["coins"]);
    EXPECT_EQ(atStart["crystals"], atEnd["crystals"]);
    EXPECT_EQ(atStart["bestScore"], atEnd["bestScore"]);
    EXPECT_EQ(atStart["character"], atEnd["character"]);
    const nlohmann::json atAim = e2e::readJson(aiming);
    EXPECT_EQ(atAim["inAim"], true) << "no how-to-play screen the second time: " << atAim.dump();
    EXPECT_EQ(atAim["screens"], nlohmann::json::array({1}));

    const nlohmann::json savedSecond = e2e::readJson(saveFile);
    EXPECT_EQ(stored(savedSecond, "visits"), 2);
    EXPECT_EQ(stored(savedSecond, "m_saveVersion"), 2) << "loading uploads nothing";
    EXPECT_EQ(stored(savedSecond, "m_totalCoins"), coins);
}

} // namespace

/// The application object started, stopped and started again on one data folder.
class RestartInProcess : public ScaffoldTest {
protected:
    void Tap(float x, float y, int hold = 1) {
        m_host->stage().queueStageTouch(platform::TouchPhase::Began, x, y, 1);
        m_host->Frames(hold);
        m_host->stage().queueStageTouch(platform::TouchPhase::Ended, x, y, 1);
        m_host->Frame();
    }
    /// Taps the middle of a shown button, found by name in the state dump's `buttons`.
    void TapButton(const std::string& name) {
        const nlohmann::json buttons =
            nlohmann::json::parse(GameStateDump::ToJson(Game::Self()))["buttons"];
        ASSERT_TRUE(buttons.contains(name)) << buttons;
        Tap(buttons[name]["x"].get<float>(), buttons[name]["y"].get<float>());
    }
    /// A new process: fresh storage objects read from the same folder.
    void Restart() {
        m_app.reset();
        m_storage = std::make_unique<platform::Storage>(m_folder / "data");
        Start();
        RunToField();
    }
};

TEST_F(RestartInProcess, ChosenCharacterAndBestScoreComeBack) {
    Start();
    RunToField();
    Game* game = Game::Self();
    ASSERT_NE(game, nullptr);
    // The gift machine opens character 12, the selection screen chooses it and saves.
    game->OpenChar(12);
    game->SetSkin(12);
    game->SaveGame(false);
    game->GameMode_(Game::LOCAL_PLAY);
    Tap(700, 200); // the first touch ever opens the how-to-play screen
    // Its play button slides in once the animation has shown the lesson.
    ASSERT_TRUE(RunUntil([] {
        return nlohmann::json::parse(GameStateDump::ToJson(Game::Self()))["buttons"].contains(
            "tutorial.play");
    }));
    m_host->Frames(20);
    TapButton("tutorial.play");
    ASSERT_TRUE(game->GetTutorialExited());
    // Two targets hit, as the contact rules count them, then a shot straight up misses.
    game->IncScore();
    game->IncScore();
    Tap(700, 200, 70);
    ASSERT_TRUE(RunUntil([&] { return game->GetInEndGame(); }, 600));
    EXPECT_EQ(game->GetTopScore(), 2);
    const int coins = game->GetTotalCoins();

    Restart();
    Game* again = Game::Self();
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->GetPlayedSkin(), 12);
    EXPECT_EQ(again->GetPlayerSkinForSelectCharMenu(), 12);
    EXPECT_TRUE(again->IsCharOpened(12));
    EXPECT_EQ(again->GetTopScore(), 2);
    EXPECT_EQ(Game::GetOldTopScore(), 2);
    EXPECT_EQ(again->GetTotalCoins(), coins);
    EXPECT_TRUE(again->GetTutorialShown());
    EXPECT_TRUE(again->GetTutorialExited());
    EXPECT_FALSE(again->GetInTutorial()) << "the first hit ever ended the tutorial state";
}
