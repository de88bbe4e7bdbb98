// Runs the real program headless on stored stadiums: a damaged seat list loads what it can and
// logs the rest; each level draws its stand; a level-5 stadium with every seat kind shows its
// seats, their decorations and the filler tiles.

#include "e2e/ProgramRun.h"
#include "e2e/Screenshot.h"
#include "e2e/StoredSave.h"

#include "gameplay/LocalSave.h"
#include "gameplay/SaveData.h"

#include "platform/storage/Storage.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

fs::path scratch() {
    return e2e::scratchFolder("stadium");
}

// A stored save of a player past the tutorial, with that stadium.
void writeSave(const fs::path& data, int level, const std::vector<std::int32_t>& seats) {
    // The save object starts from its defaults, and just the level, the seats and the two tutorial
    // flags are set. The seat list is flat, three numbers per seat: kind, x, y. So {2, 300, 250}
    // is a seat of kind 2 with its corner at (300, 250).
    SaveData d;
    d.m_cityLvl = level;
    d.seatsVec = seats;
    d.m_tutorialShown = true;
    d.m_tutorialExited = true;
    // ASSERT_TRUE needs a function returning void, which is why storing the save is split from
    // runStadium. A failure leaves this function alone: runStadium still goes on to start the
    // program, with the test already marked as failed.
    ASSERT_TRUE(e2e::storeSave(data, d));
}

// What one run leaves behind. The picture is kept as a path, so each test loads it itself and can
// check that it was readable.
struct StadiumRun {
    e2e::RunResult result;
    nlohmann::json dump;
    fs::path shot;
};

// The round's start, once the preloader has gone: frame 139. With `missOnce` the player then
// holds the bow until it shoots straight up, and the miss ends the round, which saves.
StadiumRun runStadium(const std::string& name, int level, const std::vector<std::int32_t>& seats,
                      bool missOnce = false, const std::vector<double>& firstReals = {}) {
    const fs::path dir = scratch() / name;
    writeSave(dir / "data", level, seats);
    if (!firstReals.empty()) {
        // Values no whole-number list could hold, stored ahead of the seats.
        platform::Storage storage(dir / "data");
        const auto save = storage.open(LocalSave::SAVE_NAME);
        std::vector<double> stored = firstReals;
        const auto rest = save->getRealList("seatsVec").value_or(std::vector<double>{});
        stored.insert(stored.end(), rest.begin(), rest.end());
        save->setRealList("seatsVec", stored);
        EXPECT_TRUE(save->flush());
    }
    StadiumRun run;
    run.shot = dir / "shot.png";
    const fs::path dump = dir / "dump.json";
    const fs::path script = dir / "miss.txt";
    std::ofstream(script) << "150 down 700 200\n220 up 700 200\n";
    run.result = e2e::runProgram("--headless --fixed-dt --seed 5 --frames " +
                                     std::string(missOnce ? "450" : "140") + " --log --data-dir '" +
                                     (dir / "data").string() + "' --screenshot 139:'" +
                                     run.shot.string() + "' --dump 139:'" + dump.string() + "'" +
                                     (missOnce ? " --input '" + script.string() + "'" : ""),
                                 "/dev/null", dir / "stderr.txt");
    run.dump = nlohmann::json::parse(e2e::readText(dump), nullptr, false);
    return run;
}

// Compares the same pixel in two pictures. A difference of 12 in a channel still counts as equal,
// 13 in any one channel does not.
bool near(const e2e::Screenshot& a, const e2e::Screenshot& b, int x, int y) {
    for (int c = 0; c < 3; ++c) {
        if (std::abs(a.channel(x, y, c) - b.channel(x, y, c)) > 12) {
            return false;
        }
    }
    return true;
}

// Sky is clearly blue; the stands are grey, stone or wood.
bool sky(const e2e::Screenshot& shot, int x, int y) {
    // Blue minus red. A field sky of 0xBFE6FF gives 255 - 191 = 64, over the limit, while a pure
    // grey gives 0.
    return shot.channel(x, y, 2) - shot.channel(x, y, 0) > 40;
}

TEST(StadiumScreenshot, DamagedSeatListLoadsItsValidSeatsAndLogsEachSkippedEntry) {
    std::vector<std::int32_t> seats = {1, 400, 350, 0,   1,  1, 2, 300, 250, 7,   0,
                                       0, 3,   450, 300, -1, 5, 5, 1,   600, 5000};
    for (int i = 0; i < 120; ++i) {
        seats.insert(seats.end(), {1, 200 + 50 * (i % 15), 100 + 50 * (i / 15 % 6)});
    }
    seats.insert(seats.end(), {2, 250});
    // Level 9 is no level: the stadium plays at the nearer end, 5, whose grid holds them all.
    const StadiumRun run = runStadium("damaged", 9, seats, true, {2, 1.5, 0, 3, 450, 1e9});
    ASSERT_EQ(run.result.exitCode, 0) << run.result.err;
    ASSERT_TRUE(run.dump.is_object());
    EXPECT_EQ(run.dump["stadium"]["level"], 5);
    EXPECT_EQ(run.dump["stadium"]["grid"]["level"], 5);

    std::vector<int> expected = {1, 400, 350, 2, 300, 250, 3, 450, 300, 1, 600, 5000};
    for (int i = 0; i < 86; ++i) {
        expected.insert(expected.end(), {1, 200 + 50 * (i % 15), 100 + 50 * (i / 15 % 6)});
    }
    EXPECT_EQ(run.dump["stadium"]["seats"].get<std::vector<int>>(), expected);
    EXPECT_EQ(run.dump["visitors"].size(), 90u);

    // The missed round's save holds exactly the seats that loaded, and the level played.
    platform::Storage storage(scratch() / "damaged" / "data");
    const auto save = storage.open(LocalSave::SAVE_NAME);
    EXPECT_EQ(save->getInt("m_localGamesPlayed"), 1) << "the round ended and saved";
    EXPECT_EQ(save->getInt("m_cityLvl"), 5);
    const auto stored = save->getRealList("seatsVec");
    ASSERT_TRUE(stored.has_value());
    EXPECT_EQ(std::vector<int>(stored->begin(), stored->end()), expected);

    int logged = 0;
    std::istringstream lines(run.result.err);
    for (std::string line; std::getline(lines, line);) {
        logged += line.find("Seat list:") != std::string::npos ? 1 : 0;
    }
    EXPECT_EQ(logged, 6) << run.result.err;
    for (const char* part :
         {"entry 0 (2, 1.5, 0) skipped", "entry 1 (3, 450, 1e+09) skipped", "no seat kind 0",
          "no seat kind 7", "no seat kind -1", "past seat 90"}) {
        EXPECT_NE(run.result.err.find(part), std::string::npos) << part;
    }
}

TEST(StadiumScreenshot, EveryLevelDrawsItsStandAndLevelFiveItsSeatsAndTiles) {
    // A point of each level's stand that lies outside the stands of all lower levels.
    struct Probe {
        int x;
        int y;
    };
    const Probe probes[5] = {{671, 310}, {705, 260}, {755, 210}, {855, 160}, {940, 170}};
    std::vector<e2e::Screenshot> shots;
    for (int level = 1; level <= 5; ++level) {
        const StadiumRun run = runStadium("level" + std::to_string(level), level, {});
        ASSERT_EQ(run.result.exitCode, 0) << run.result.err;
        EXPECT_EQ(run.dump["stadium"]["level"], level);
        EXPECT_EQ(run.dump["stadium"]["look"], "level");
        EXPECT_EQ(run.dump["stadium"]["grid"]["level"], level);
        // Level n ends up at index n - 1; the probes below and the seatless level-5 picture rely
        // on this order.
        shots.emplace_back(run.shot);
        ASSERT_TRUE(shots.back().ok()) << shots.back().error();
    }
    for (int level = 1; level <= 5; ++level) {
        const Probe p = probes[level - 1];
        EXPECT_FALSE(sky(shots[static_cast<std::size_t>(level - 1)], p.x, p.y))
            << "level " << level << " shows its stand";
        // Level 1 has no lower level to compare with. For the others the same point must still be
        // sky one level down, so a stand drawn at the wrong level fails on one side or the other.
        if (level > 1) {
            EXPECT_TRUE(sky(shots[static_cast<std::size_t>(level - 2)], p.x, p.y))
                << "level " << level - 1 << " has no stand there";
        }
    }

    const StadiumRun full =
        runStadium("full", 5, {5, 200, 200, 4, 400, 250, 3, 500, 300, 2, 600, 350,
                               1, 700, 350, 1, 750, 300, 2, 800, 250, 3, 850, 300});
    ASSERT_EQ(full.result.exitCode, 0) << full.result.err;
    const e2e::Screenshot shot(full.shot);
    ASSERT_TRUE(shot.ok()) << shot.error();
    // The level-5 run without seats serves as the background: pixels that differ from it come from
    // what the seats brought along.
    const e2e::Screenshot& empty = shots[4];
    const nlohmann::json& stadium = full.dump["stadium"];
    ASSERT_EQ(stadium["seatPictures"].size(), 8u);
    const std::vector<int> list = stadium["seats"].get<std::vector<int>>();
    // Width and height in cells of 50 pixels, indexed by kind - 1. Kind 5 is 3 x 4 cells, so at
    // (200, 200) it covers x 200 to 349 and y 200 to 399.
    const int sizes[5][2] = {{1, 1}, {2, 1}, {2, 2}, {2, 3}, {3, 4}};
    for (std::size_t i = 0; i < 8; ++i) {
        const int kind = list[3 * i];
        const int x0 = list[3 * i + 1];
        const int y0 = list[3 * i + 2];
        const int w = 50 * sizes[kind - 1][0];
        const int h = 50 * sizes[kind - 1][1];
        int changed = 0;
        for (int y = y0; y < y0 + h; ++y) {
            for (int x = x0; x < x0 + w; ++x) {
                changed += near(shot, empty, x, y) ? 0 : 1;
            }
        }
        if (stadium["seatPictures"][i].empty()) {
            continue; // a visitor's rule hid the seat's pictures this round
        }
        // A fifth of the seat's box must have changed: more than 500 of 2500 pixels for kind 1,
        // more than 6000 of 30000 for kind 5.
        EXPECT_GT(changed, w * h / 5) << "seat " << i << " of kind " << kind << " is drawn";
        if (kind >= 4) {
            EXPECT_GE(stadium["seatPictures"][i].size(), 3u) << "back wall, frame, decoration";
        }
    }
    // Without this an empty tile list would pass, as the loop would check nothing.
    ASSERT_FALSE(stadium["tiles"].empty());
    for (const auto& tile : stadium["tiles"]) {
        // The probe sits a little inside the tile, off its corner.
        const int x = tile[0].get<int>() + 5;
        const int y = tile[1].get<int>() + 12;
        EXPECT_FALSE(near(shot, empty, x, y)) << "tile at " << tile;
        EXPECT_FALSE(sky(shot, x, y));
    }
}

TEST(StadiumScreenshot, NinetyVisitorsStandWholeOnAFullLevelFiveStadium) {
    std::vector<std::int32_t> seats;
    // Six rows of 15 make exactly the 90 seats a list may hold. They are stored row by row from
    // the top, so visitors 0 to 14 are the top row and 89 is the bottom right one.
    for (int row = 0; row < 6; ++row) {
        for (int column = 0; column < 15; ++column) {
            seats.insert(seats.end(), {1, 200 + 50 * column, 100 + 50 * row});
        }
    }
    const StadiumRun full = runStadium("ninety", 5, seats);
    const StadiumRun empty = runStadium("ninety-empty", 5, {});
    ASSERT_EQ(full.result.exitCode, 0) << full.result.err;
    ASSERT_EQ(empty.result.exitCode, 0) << empty.result.err;
    const nlohmann::json& visitors = full.dump["visitors"];
    ASSERT_EQ(visitors.size(), 90u);
    const e2e::Screenshot shot(full.shot);
    const e2e::Screenshot bare(empty.shot);
    ASSERT_TRUE(shot.ok() && bare.ok());
    for (std::size_t i = 0; i < 15; ++i) {
        // The top row's visitors: their heads rise above the grid into the bare stand.
        ASSERT_TRUE(visitors[i].is_object());
        const int x = visitors[i]["x"].get<int>();
        int changed = 0;
        // The grid begins at y 100, so this box lies just above it, 13 pixels wide around the
        // visitor's x and 20 high. More than 40 of its 260 pixels must differ from the seatless
        // run.
        for (int y = 80; y < 100; ++y) {
            for (int dx = -6; dx <= 6; ++dx) {
                changed += near(shot, bare, x + dx, y) ? 0 : 1;
            }
        }
        EXPECT_GT(changed, 40) << "the head of visitor " << i << " at x " << x;
    }
    // The round's chances are the sum of what its visitors raised: 5 per level-1 gold or
    // invisible-target visitor; a fresh round has paid no visitor yet.
    int gold = 0;
    int invis = 0;
    for (const auto& visitor : visitors) {
        EXPECT_EQ(visitor["counter"], 0);
        EXPECT_EQ(visitor["lidOpen"], false);
        // The expected sums are built from the visitor types in the dump, so the check holds
        // whichever types the seed deals out. Three visitors of type 4, for example, require a
        // gold chance of 15.
        gold += visitor["type"] == 4 ? 5 : 0;
        invis += visitor["type"] == 8 ? 5 : 0;
    }
    EXPECT_EQ(full.dump["targetChances"]["gold"], gold);
    EXPECT_EQ(full.dump["targetChances"]["invis"], invis);
    ASSERT_EQ(full.dump["visitorProfits"].size(), 9u);
    for (const auto& slot : full.dump["visitorProfits"]) {
        EXPECT_EQ(slot, 0);
    }
    const nlohmann::json& stack = full.dump["visitorStack"];
    ASSERT_EQ(stack.size(), 90u);
    EXPECT_EQ(stack.front(), 0) << "the top row's leftmost visitor at the back";
    EXPECT_EQ(stack.back(), 89) << "the bottom row's rightmost in front";
}

} // namespace
