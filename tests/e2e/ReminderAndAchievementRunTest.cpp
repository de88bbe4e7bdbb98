// The return reminder and the first-hit achievement as the real program leaves them in its
// data folder: the push outbox, the games service's records and the state dump, headless,
// over restarts and in other time zones.

#include "e2e/ProgramRun.h"
#include "e2e/ScratchCleanup.h"
#include "e2e/ScriptedTaps.h"
#include "game/ShotPrediction.h"
#include "support/TimeZoneGuard.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

constexpr const char* kRunFlags = "--headless --fixed-dt --seed 7 --size 240x135";
constexpr double kDayMs = 24.0 * 3600 * 1000;
// The field, away from every button.
constexpr const char* kField = "700 200";
// The frame the aimed shot's touch begins: the tutorial is over and the target hangs still.
constexpr int kAimFrom = 490;
constexpr int kSwingFrames = 62;

fs::path scratch() {
    return e2e::scratchFolder("reminder");
}

void writeJson(const fs::path& path, const json& value) {
    std::ofstream(path) << value.dump(1, '\t');
}

// Runs the program headless on `data` for `frames` frames with further arguments.
::testing::AssertionResult run(const fs::path& data, int frames, const std::string& more = "") {
    const e2e::RunResult result =
        e2e::runProgram(std::string(kRunFlags) + " --frames " + std::to_string(frames) +
                            " --data-dir '" + data.string() + "' " + more,
                        "/dev/null", scratch() / "stderr.txt");
    if (result.exitCode != 0) {
        return ::testing::AssertionFailure() << "exit " << result.exitCode << ": " << result.err;
    }
    if (result.err.find("runtime error") != std::string::npos) {
        return ::testing::AssertionFailure() << result.err;
    }
    return ::testing::AssertionSuccess();
}

// "Www Mmm d HH:MM:SS GMT+hhmm yyyy" read with its offset: ms since 1970, or none.
std::optional<double> dueTimeMs(const std::string& text) {
    char weekday[4] = {};
    char month[4] = {};
    int day = 0, hours = 0, minutes = 0, seconds = 0, year = 0;
    char sign = 0;
    int offset = 0;
    if (std::sscanf(text.c_str(), "%3s %3s %d %d:%d:%d GMT%c%4d %d", weekday, month, &day, &hours,
                    &minutes, &seconds, &sign, &offset, &year) != 9) {
        return std::nullopt;
    }
    const char* months = "JanFebMarAprMayJunJulAugSepOctNovDec";
    const char* at = std::strstr(months, month);
    if (at == nullptr || (sign != '+' && sign != '-')) {
        return std::nullopt;
    }
    using namespace std::chrono;
    const sys_days date{std::chrono::year(year) /
                        std::chrono::month(static_cast<unsigned>((at - months) / 3 + 1)) /
                        std::chrono::day(static_cast<unsigned>(day))};
    const int offsetMinutes = (sign == '-' ? -1 : 1) * (offset / 100 * 60 + offset % 100);
    const auto local = date.time_since_epoch() + hours * 1h + minutes * 1min + seconds * 1s;
    return static_cast<double>(duration_cast<milliseconds>(local - offsetMinutes * 1min).count());
}

// The reminder of an outbox line is due 24 hours after it was posted, within 2 s.
void expectDueADayAfterPosting(const json& line) {
    ASSERT_TRUE(line.is_object()) << line;
    const std::string sendAfter = line["request"]["send_after"].get<std::string>();
    const auto due = dueTimeMs(sendAfter);
    ASSERT_TRUE(due.has_value()) << sendAfter;
    EXPECT_NEAR(*due - line["posted_at_ms"].get<double>(), kDayMs, 2000.0) << line;
}

const bool cleanup = e2e::removeScratchFolderAtEnd("reminder");

TEST(ReminderRun, PostedOnceADayAndAgainOnceTheStampIsADayOld) {
    const fs::path data = scratch() / "daily";
    fs::remove_all(data);
    const fs::path before = scratch() / "before-game.json";
    ASSERT_TRUE(run(data, 200, "--dump 0:'" + before.string() + "'"));
    const json atStart = e2e::readJson(before);
    for (const char* key : {"achievements", "localGames", "onlineGames", "returnToAppLastSend"}) {
        EXPECT_TRUE(atStart.contains(key) && atStart[key].is_null()) << key << atStart;
    }
    auto lines = e2e::pushOutbox(data);
    ASSERT_EQ(lines.size(), 1u);
    expectDueADayAfterPosting(lines[0]);
    const json request = lines[0]["request"];
    EXPECT_EQ(request["contents"]["en"], "You don't whant a present? : (");
    ASSERT_EQ(request["include_player_ids"].size(), 1u);
    EXPECT_FALSE(request["include_player_ids"][0].get<std::string>().empty());
    const auto analytics = e2e::readText(data / "services" / "analytics.jsonl");
    EXPECT_NE(analytics.find("\"ReturnToApp24hours\""), std::string::npos) << analytics;

    ASSERT_TRUE(run(data, 200));
    EXPECT_EQ(e2e::pushOutbox(data).size(), 1u) << "a second start the same day posts nothing";

    // The stamp moved back a day and a minute: the next start posts one more.
    const fs::path save = data / "Fletchwyn_1.02.json";
    json stored = e2e::readJson(save);
    json& stamp = stored["values"]["m_returnToAppLastSend"]["value"];
    stamp = stamp.get<double>() - kDayMs - 60000;
    writeJson(save, stored);
    const fs::path dump = scratch() / "daily.json";
    ASSERT_TRUE(run(data, 200, "--dump 199:'" + dump.string() + "'"));
    lines = e2e::pushOutbox(data);
    ASSERT_EQ(lines.size(), 2u);
    expectDueADayAfterPosting(lines[1]);
    const json state = e2e::readJson(dump);
    EXPECT_NEAR(state["returnToAppLastSend"].get<double>(), lines[1]["posted_at_ms"].get<double>(),
                1.0)
        << state;
}

TEST(ReminderRun, TheDueTimeNamesTheLocalOffset) {
    const struct {
        const char* tz;
        const char* offset;
    } zones[] = {{"IST-5:30", "GMT+0530"}, {"EST5", "GMT-0500"}};
    for (const auto& zone : zones) {
        const TimeZoneGuard tz(zone.tz);
        const fs::path data = scratch() / (std::string("zone-") + zone.offset);
        fs::remove_all(data);
        ASSERT_TRUE(run(data, 200));
        const auto lines = e2e::pushOutbox(data);
        ASSERT_EQ(lines.size(), 1u) << zone.tz;
        const std::string sendAfter = lines[0]["request"]["send_after"].get<std::string>();
        EXPECT_NE(sendAfter.find(zone.offset), std::string::npos) << sendAfter;
        expectDueADayAfterPosting(lines[0]);
    }
}

// A data folder whose games-service switches are set before the first start.
fs::path dataWithServices(const std::string& name, bool signedIn, bool supported) {
    const fs::path data = scratch() / name;
    fs::remove_all(data);
    fs::create_directories(data);
    json services{{"format", 1},
                  {"values",
                   {{"gamesService.signedIn", {{"type", "bool"}, {"value", signedIn}}},
                    {"gamesService.supported", {{"type", "bool"}, {"value", supported}}}}}};
    writeJson(data / "Fletchwyn_services.json", services);
    return data;
}

class AimedHitRun : public ::testing::Test {
protected:
    // The script of one round whose first shot hits: the tutorial is passed, the finger is held
    // at the field from `kAimFrom` and let go where a probe run's aim meets the target.
    static void SetUpTestSuite() {
        const fs::path dir = scratch() / "aim";
        fs::remove_all(dir);
        fs::create_directories(dir);
        e2e::ScriptedTaps taps(dir, kRunFlags);
        taps.Tap(200, kField);
        ASSERT_TRUE(taps.TapButton(400, "tutorial.play"));
        const std::string opening = taps.Text();

        // The probe holds the bow through the whole swing and dumps every frame of it.
        std::ofstream(dir / "probe.txt") << opening << kAimFrom << " down " << kField << "\n"
                                         << kAimFrom + kSwingFrames << " up " << kField << "\n";
        std::string dumps;
        for (int frame = kAimFrom; frame < kAimFrom + kSwingFrames; ++frame) {
            dumps += " --dump " + std::to_string(frame) + ":'" +
                     (dir / (std::to_string(frame) + ".json")).string() + "'";
        }
        ASSERT_TRUE(run(dir / "data", kAimFrom + kSwingFrames,
                        "--input '" + (dir / "probe.txt").string() + "'" + dumps));
        int release = -1;
        for (int frame = kAimFrom; frame < kAimFrom + kSwingFrames && release < 0; ++frame) {
            const json state = e2e::readJson(dir / (std::to_string(frame) + ".json"));
            if (!state["aim"].is_object() || !state["target"].is_object()) {
                continue;
            }
            const json& bow = state["aim"]["bow"];
            const b2Vec2 start(bow[0].get<float>() / 30.0f, bow[1].get<float>() / 30.0f);
            if (shot::Meets(state["aim"]["angle"].get<double>(), start,
                            state["target"]["x"].get<double>(),
                            state["target"]["y"].get<double>())) {
                release = frame + 1; // let go before the next frame's swing step
            }
        }
        ASSERT_GT(release, 0) << "no frame of the swing meets the target";
        s_script = scratch() / "hit.txt";
        std::ofstream(s_script) << opening << kAimFrom << " down " << kField << "\n"
                                << release << " up " << kField << "\n";
        s_end = release + 150;
    }

    // Plays the hit on `data`; the state dump at its end.
    static json PlayHit(const fs::path& data) {
        const fs::path dump = data.parent_path() / (data.filename().string() + ".json");
        EXPECT_TRUE(run(data, s_end + 1,
                        "--input '" + s_script.string() + "' --dump " + std::to_string(s_end) +
                            ":'" + dump.string() + "'"));
        return e2e::readJson(dump);
    }
    // Whether the games service's records hold the first-hit achievement as unlocked.
    static bool FirstHitRecorded(const fs::path& data) {
        const json records = e2e::readJson(data / "Fletchwyn_games_records.json");
        return records.is_object() && records.contains("values") &&
               records["values"]
                   .value("achievement.fletchwyn_first_hit.unlocked", json::object())
                   .value("value", false);
    }

    static inline fs::path s_script;
    static inline int s_end = 0;
};

TEST_F(AimedHitRun, ASignedInHitUnlocksTheFirstHitAchievement) {
    const fs::path data = dataWithServices("signed-in", true, true);
    const json state = PlayHit(data);
    ASSERT_EQ(state["score"], 1) << state;
    EXPECT_EQ(state["achievements"][0], true) << state;
    EXPECT_EQ(state["localGames"], 0);
    EXPECT_EQ(state["onlineGames"], 0);
    EXPECT_TRUE(FirstHitRecorded(data)) << e2e::readText(data / "Fletchwyn_games_records.json");
}

TEST_F(AimedHitRun, ASignedOutHitUnlocksNothing) {
    const fs::path data = dataWithServices("signed-out", false, true);
    const json state = PlayHit(data);
    ASSERT_EQ(state["score"], 1) << state;
    EXPECT_EQ(state["achievements"], json(std::vector<bool>(11, false)));
    EXPECT_FALSE(FirstHitRecorded(data));
    EXPECT_EQ(e2e::pushOutbox(data).size(), 1u) << "the reminder does not need a sign-in";
}

TEST_F(AimedHitRun, AnUnusableGamesServiceUnlocksAndPostsNothing) {
    const fs::path data = dataWithServices("unsupported", true, false);
    const json state = PlayHit(data);
    ASSERT_EQ(state["score"], 1) << state;
    EXPECT_EQ(state["achievements"], json(std::vector<bool>(11, false)));
    EXPECT_EQ(state["returnToAppLastSend"], 0);
    EXPECT_TRUE(e2e::pushOutbox(data).empty());
    EXPECT_FALSE(FirstHitRecorded(data));
}

} // namespace
