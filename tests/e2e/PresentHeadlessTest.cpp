// The first present in the real program, headless in UTC on a set wall clock: a round that
// ends on a miss offers the present strip; its button opens the present screen, the box pays
// 100 or 110 crystals, Play leaves a reminder in the push outbox due 300 s after the opening,
// and 301 s later the next present is ready. Screenshots of the screen idle and opened.

#include "e2e/ProgramRun.h"
#include "e2e/ScratchCleanup.h"
#include "e2e/Screenshot.h"
#include "e2e/ScriptedTaps.h"
#include "support/TimeZoneGuard.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// Fri Jul 14 02:40:00 UTC 2017 at frame 0; with --fixed-dt it gains 1000/60 ms a frame.
constexpr const char* kRunFlags =
    "--headless --fixed-dt --seed 1 --size 480x270 --wall-clock 1500000000000";

// The "Www Mmm d HH:MM:SS GMT+0000 yyyy" text of a UTC instant, whole seconds.
std::string utcText(double ms) {
    const auto seconds = static_cast<std::time_t>(std::floor(ms / 1000));
    std::tm parts{};
    gmtime_r(&seconds, &parts);
    char text[64];
    std::strftime(text, sizeof text, "%a %b %e %H:%M:%S GMT+0000 %Y", &parts);
    std::string out = text;
    // The day of the month without its padding blank.
    if (const auto pad = out.find("  "); pad != std::string::npos) {
        out.erase(pad, 1);
    }
    return out;
}

bool isWhite(std::uint32_t rgb) {
    return e2e::colourNear(rgb, 0xFFFFFF, 20);
}

bool isGreen(std::uint32_t rgb) {
    return e2e::colourNear(rgb, 0x3DBB5A, 40);
}

bool isBlue(std::uint32_t rgb) {
    const int r = static_cast<int>(rgb >> 16 & 0xFF);
    const int b = static_cast<int>(rgb & 0xFF);
    return b > 180 && r < 140;
}

// The pixels of the window's box [x0, x1) x [y0, y1) that pass `test`.
int count(const e2e::Screenshot& shot, int x0, int y0, int x1, int y1,
          bool (*test)(std::uint32_t)) {
    int n = 0;
    for (int y = y0; y < y1; ++y) {
        for (int x = x0; x < x1; ++x) {
            n += test(shot.rgb(x, y)) ? 1 : 0;
        }
    }
    return n;
}

const bool cleanup = e2e::removeScratchFolderAtEnd("present");

TEST(PresentHeadless, TheFirstPresentPaysItsPrizeAndPlaySchedulesTheReminder) {
    TimeZoneGuard zone("UTC");
    const fs::path dir = e2e::scratchFolder("present");
    const fs::path data = dir / "data";
    fs::remove_all(data);
    ASSERT_EQ(e2e::startPastTheFirstHit(data), "");

    e2e::ScriptedTaps taps(dir, kRunFlags, data);
    taps.Line("# the how-to-play screen once; one shot straight up, a miss");
    taps.Tap(200, "700 200");
    ASSERT_TRUE(taps.TapButton(400, "tutorial.play"));
    taps.Tap(470, "700 200", 70);
    ASSERT_TRUE(taps.TapButton(890, "strip.present"));
    ASSERT_TRUE(taps.TapButton(930, "present.box"));
    ASSERT_TRUE(taps.TapButton(1050, "present.play"));
    taps.Line("1070 clock 301");
    const fs::path script = dir / "present.txt";
    taps.Write(script);

    const fs::path idlePng = dir / "present-idle.png";
    const fs::path openedPng = dir / "present-opened.png";
    const fs::path idle = dir / "idle.json";
    const fs::path opened = dir / "opened.json";
    const fs::path played = dir / "played.json";
    const fs::path later = dir / "later.json";
    ASSERT_TRUE(e2e::RunScript(kRunFlags, data, script, 1080,
                               "--screenshot 910:'" + idlePng.string() + "' --screenshot 1030:'" +
                                   openedPng.string() + "' --dump 910:'" + idle.string() +
                                   "' --dump 1030:'" + opened.string() + "' --dump 1065:'" +
                                   played.string() + "' --dump 1075:'" + later.string() + "'"));

    const json atIdle = e2e::readJson(idle);
    EXPECT_EQ(atIdle["presentScreen"], (json{{"state", "idle"}, {"amount", 0}})) << atIdle;
    EXPECT_EQ(atIdle["present"]["delayLvl"], 1) << "raised by the ready strip";
    EXPECT_EQ(atIdle["present"]["lastTime"], 0);
    EXPECT_EQ(atIdle["present"]["firstPrizeTaken"], false);
    for (const char* button : {"present.box", "present.back"}) {
        EXPECT_TRUE(atIdle["buttons"].contains(button)) << button << atIdle["buttons"];
    }
    EXPECT_FALSE(atIdle["buttons"].contains("strip.present")) << "the scores screen is hidden";

    const json atOpened = e2e::readJson(opened);
    const json& screen = atOpened["presentScreen"];
    ASSERT_EQ(screen["state"], "opened") << atOpened;
    const int amount = screen["amount"].get<int>();
    EXPECT_TRUE(amount == 100 || amount == 110) << amount;
    EXPECT_EQ(atOpened["crystals"].get<int>() - atIdle["crystals"].get<int>(), amount);
    EXPECT_EQ(atOpened["present"]["firstPrizeTaken"], true);
    const double openedAt = atOpened["present"]["lastTime"].get<double>();
    EXPECT_GT(openedAt, 1.5e12);
    EXPECT_TRUE(atOpened["buttons"].contains("present.play"));
    EXPECT_FALSE(atOpened["buttons"].contains("present.back"));

    const json afterPlay = e2e::readJson(played);
    EXPECT_TRUE(afterPlay["presentScreen"].is_null()) << afterPlay;
    for (const json& strip : afterPlay["strips"]) {
        EXPECT_NE(strip["kind"], "present") << afterPlay["strips"];
    }
    EXPECT_GT(afterPlay["present"]["timeLeft"].get<double>(), 0);
    // Beside the return reminders: one present reminder.
    std::vector<json> reminders;
    for (const json& line : e2e::pushOutbox(data)) {
        if (line["request"]["contents"]["en"] == "Your present is ready!") {
            reminders.push_back(line["request"]);
        }
    }
    ASSERT_EQ(reminders.size(), 1u);
    EXPECT_EQ(reminders[0]["send_after"], utcText(openedAt + 300000)) << reminders[0];

    const json atLater = e2e::readJson(later);
    EXPECT_LT(atLater["present"]["timeLeft"].get<double>(), 0) << "301 s on, the next is ready";

    // The window is half the stage. Idle: the green present button under the box on the dark
    // background, no Play. Opened: the amount in large white digits, the big blue crystal left
    // of them, and Play where the present button was.
    const e2e::Screenshot idleShot(idlePng);
    ASSERT_TRUE(idleShot.ok()) << idleShot.error();
    EXPECT_TRUE(e2e::colourNear(idleShot.rgb(190, 242), 0x3DBB5A, 40))
        << std::hex << idleShot.rgb(190, 242);
    EXPECT_LT(idleShot.channel(60, 150, 0), 90) << "the background dims the stage";
    const e2e::Screenshot openedShot(openedPng);
    ASSERT_TRUE(openedShot.ok()) << openedShot.error();
    EXPECT_GT(count(openedShot, 150, 75, 330, 195, isWhite), 2500) << "the amount's digits";
    EXPECT_GT(count(openedShot, 60, 90, 160, 180, isBlue), 800) << "the big crystal";
    // Play's green face, though sparkles may cross it.
    EXPECT_GT(count(openedShot, 220, 222, 260, 262, isGreen), 500) << "Play";
    EXPECT_LT(count(idleShot, 150, 75, 330, 195, isWhite), 300) << "no digits before";
}

} // namespace
