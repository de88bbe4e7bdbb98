// Runs the real program headless with a fixed seed and frame time through one scripted shot:
// the player holds the finger down to the top of the swing and lets go. Pictures of the field
// before the aim, at full aim and with the arrow in flight are compared by tolerant probes.

#include "e2e/ProgramRun.h"
#include "e2e/Screenshot.h"
#include "e2e/ScriptedTaps.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace {

namespace fs = std::filesystem;

using e2e::readText;

fs::path scratch() {
    return e2e::scratchFolder("shot");
}

// A screenshot read back, probed in stage pixels (the window is 960 x 540).
class Picture : public e2e::Screenshot {
public:
    using Screenshot::Screenshot;

    bool same(const Picture& other, int x, int y) const {
        for (int c = 0; c < 3; ++c) {
            if (std::abs(channel(x, y, c) - other.channel(x, y, c)) > 12) {
                return false;
            }
        }
        return true;
    }
    // Pixels of the box [x0, x1) x [y0, y1) that differ from `other`.
    int differing(const Picture& other, int x0, int y0, int x1, int y1) const {
        int count = 0;
        for (int y = y0; y < y1; ++y) {
            for (int x = x0; x < x1; ++x) {
                count += same(other, x, y) ? 0 : 1;
            }
        }
        return count;
    }
    // Rows of the box holding a pixel lighter than in `other`: the white ribbon over the sky.
    int lighterRows(const Picture& other, int x0, int y0, int x1, int y1) const {
        int rows = 0;
        for (int y = y0; y < y1; ++y) {
            bool lighter = false;
            for (int x = x0; x < x1 && !lighter; ++x) {
                int sum = 0;
                int otherSum = 0;
                bool darker = false;
                for (int c = 0; c < 3; ++c) {
                    sum += channel(x, y, c);
                    otherSum += other.channel(x, y, c);
                    darker = darker || channel(x, y, c) < other.channel(x, y, c) - 2;
                }
                lighter = !darker && sum > otherSum + 12;
            }
            rows += lighter ? 1 : 0;
        }
        return rows;
    }
};

// The script: the first touch opens the how-to-play screen and its play button closes it;
// then the finger goes down at frame 470 and is lifted at 529, after 59 swing steps (-88.5).
constexpr int kIdleFrame = 460;
constexpr int kAimFrame = 527;
constexpr int kFlightFrame = 538;

} // namespace

TEST(ArrowShotScreenshot, CharacterAtFullAimThenTheArrowWithItsTrailInFlight) {
    const fs::path dir = scratch();
    const std::string flags = "--headless --fixed-dt --seed 5";
    e2e::ScriptedTaps taps(dir, flags);
    taps.Tap(200, "700 200");
    ASSERT_TRUE(taps.TapButton(400, "tutorial.play"));
    taps.Line("470 down 700 200");
    taps.Line("529 up 700 200");
    taps.Write(dir / "shot.txt");
    std::ostringstream args;
    args << flags << " --frames 550 --data-dir '" << (dir / "data").string() << "' --input '"
         << (dir / "shot.txt").string() << "'";
    for (const auto& [frame, name] : {std::pair{kIdleFrame, "idle"}, std::pair{kAimFrame, "aim"},
                                      std::pair{kFlightFrame, "flight"}}) {
        args << " --screenshot " << frame << ":'" << (dir / name).string() << ".png'"
             << " --dump " << frame << ":'" << (dir / name).string() << ".json'";
    }
    const e2e::RunResult run = e2e::runProgram(args.str(), "/dev/null", dir / "err.txt");
    ASSERT_EQ(run.exitCode, 0) << run.err;

    const auto aimState = e2e::readJson(dir / "aim.json");
    const auto flightState = e2e::readJson(dir / "flight.json");
    ASSERT_FALSE(aimState.is_discarded());
    ASSERT_FALSE(flightState.is_discarded());
    EXPECT_EQ(aimState["inAim"], true);
    EXPECT_EQ(aimState["arrows"], 0);
    EXPECT_EQ(flightState["inAim"], false);
    EXPECT_EQ(flightState["arrows"], 1);
    EXPECT_EQ(flightState["shootingAllowed"], false);

    const Picture idle(dir / "idle.png");
    const Picture aim(dir / "aim.png");
    const Picture flight(dir / "flight.png");
    ASSERT_TRUE(idle.ok()) << idle.error();
    ASSERT_TRUE(aim.ok()) << aim.error();
    ASSERT_TRUE(flight.ok()) << flight.error();

    // At full aim the character's arms and bow point up: its picture has changed, while the
    // sky above it is still empty.
    EXPECT_GT(aim.differing(idle, 60, 320, 180, 450), 300);
    EXPECT_EQ(aim.differing(idle, 60, 0, 180, 300), 0);

    // In flight the arrow has risen straight up over the bow, about 230 px in 9 steps of
    // 29 px, with its ribbon below it.
    EXPECT_GT(flight.differing(idle, 100, 130, 150, 200), 60) << "the arrow";
    EXPECT_GT(flight.lighterRows(idle, 105, 200, 145, 330), 80) << "the trail";
    // Left of the hint hand, which the first aim put away.
    EXPECT_EQ(flight.differing(idle, 200, 100, 600, 430), 0) << "nothing else in the sky";
}

namespace {

// Pixels of the box [x0, x1) x [y0, y1) that `accept` takes.
template <typename Accept>
int countPixels(const e2e::Screenshot& shot, int x0, int y0, int x1, int y1, Accept accept) {
    int count = 0;
    for (int y = y0; y < y1; ++y) {
        for (int x = x0; x < x1; ++x) {
            count +=
                accept(shot.channel(x, y, 0), shot.channel(x, y, 1), shot.channel(x, y, 2)) ? 1 : 0;
        }
    }
    return count;
}

} // namespace

TEST(ArrowShotScreenshot, DragonsFireTrailReadsAsFireOnTheLightSky) {
    const fs::path dir = scratch() / "dragon";
    fs::remove_all(dir);
    fs::create_directories(dir);
    const std::string flags = "--headless --fixed-dt --seed 1";
    const std::string data = " --data-dir '" + (dir / "data").string() + "'";
    ASSERT_TRUE(e2e::LeaveTutorial(dir, flags, dir / "data"));
    // The Dragon (skin 14) opened and chosen in the save.
    const fs::path saveFile = dir / "data" / "Fletchwyn_1.02.json";
    nlohmann::json save = nlohmann::json::parse(readText(saveFile), nullptr, false);
    ASSERT_TRUE(save.is_object());
    save["values"]["openedChars"]["value"] = {0, 1, 14};
    save["values"]["selectedCharacter"]["value"] = 14;
    std::ofstream(saveFile) << save.dump();

    // A shot once the preloader has left the field (frame 101).
    std::ofstream(dir / "shot.txt") << "110 down 700 200\n135 up 700 200\n";
    const e2e::RunResult run = e2e::runProgram(
        flags + " --frames 151" + data + " --input '" + (dir / "shot.txt").string() +
            "' --screenshot 150:'" + (dir / "fire.png").string() + "' --dump 150:'" +
            (dir / "fire.json").string() + "'",
        "/dev/null", dir / "err.txt");
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const auto state = nlohmann::json::parse(readText(dir / "fire.json"), nullptr, false);
    ASSERT_EQ(state["character"], 14) << state;
    ASSERT_EQ(state["arrows"], 1);

    // Along the flight, between the bow and the arrow's head: flames in orange and red, not
    // the white an additive blend makes of them over this sky.
    const e2e::Screenshot shot(dir / "fire.png");
    ASSERT_TRUE(shot.ok()) << shot.error();
    const int flames = countPixels(shot, 130, 300, 290, 390, [](int r, int g, int b) {
        return r > 200 && g < 190 && b < 120;
    });
    const int white = countPixels(shot, 130, 300, 290, 390, [](int r, int g, int b) {
        return r > 235 && g > 235 && b > 235;
    });
    EXPECT_GT(flames, 60);
    EXPECT_LT(white, 15);
}
