// Runs the real program headless on a save with a banner of the player's choosing, opens the
// online menu from the HUD and finds the banner preview in the dump and on the screen.

#include "e2e/ProgramRun.h"
#include "e2e/Screenshot.h"

#include "gameplay/LocalSave.h"
#include "gameplay/SaveData.h"

#include "platform/storage/Storage.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace {

namespace fs = std::filesystem;

bool near(const e2e::Screenshot& shot, int x, int y, std::uint32_t rgb) {
    for (int c = 0; c < 3; ++c) {
        const int want = static_cast<int>((rgb >> (16 - 8 * c)) & 0xFF);
        if (std::abs(shot.channel(x, y, c) - want) > 24) {
            return false;
        }
    }
    return true;
}

TEST(OnlineMenuBanner, PreviewShowsTheSavedFramesHolderRankAndColoursWithoutTheName) {
    const fs::path dir = e2e::scratchFolder("banner");
    fs::remove_all(dir);
    fs::create_directories(dir / "data");
    {
        platform::Storage storage(dir / "data");
        LocalSave save(storage.open(LocalSave::SAVE_NAME));
        SaveData d;
        d.m_tutorialShown = true;
        d.m_tutorialExited = true;
        d.m_inTutorial = false;
        d.banerBgDecoId = 5;
        d.banerIconId = 2;
        d.banerOuterId = 7;
        d.banerHolderId = 4;
        d.my_rank = -31;
        d.banerBgColor = 0x2060C0;
        d.banerBgDecoColor = 0xFFFF00;
        d.banerIconColor = 0xFF0000;
        d.banerOuterColor = 0x00A000;
        save.Write(d);
        save.WriteVisits(1);
        ASSERT_TRUE(save.Store());
    }
    // The HUD's online button, bottom left, once the round has started.
    std::ofstream(dir / "input.txt") << "140 down 55 485\n141 up 55 485\n";
    const fs::path shotPath = dir / "shot.png";
    const fs::path dumpPath = dir / "dump.json";
    const e2e::RunResult run = e2e::runProgram(
        "--headless --fixed-dt --seed 5 --frames 152 --data-dir '" + (dir / "data").string() +
            "' --input '" + (dir / "input.txt").string() + "' --screenshot 150:'" +
            shotPath.string() + "' --dump 150:'" + dumpPath.string() + "'",
        "/dev/null", dir / "stderr.txt");
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const nlohmann::json dump = e2e::readJson(dumpPath);
    ASSERT_TRUE(dump.is_object());
    ASSERT_EQ(dump["banners"].size(), 1u) << dump.dump();
    const nlohmann::json& banner = dump["banners"][0];
    EXPECT_EQ(banner["deco"], 5);
    EXPECT_EQ(banner["icon"], 2);
    EXPECT_EQ(banner["outer"], 7);
    EXPECT_EQ(banner["holder"], "stolb5");
    EXPECT_EQ(banner["rank"], "-31");
    EXPECT_EQ(banner["name"], "");
    EXPECT_EQ(banner["scale"], 0.5);
    EXPECT_EQ(dump["stadium"]["banners"], 0);

    // The cloth hangs between the mode column and the highscores button: its top left in the
    // saved background colour, the icon's centre in the icon colour.
    const e2e::Screenshot shot(shotPath);
    ASSERT_TRUE(shot.ok()) << shot.error();
    EXPECT_TRUE(near(shot, 506, 180, 0x2060C0)) << std::hex << shot.rgb(506, 180);
    EXPECT_TRUE(near(shot, 548, 252, 0xFF0000)) << std::hex << shot.rgb(548, 252);
}

} // namespace
