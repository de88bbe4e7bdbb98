// Achievements: what `OpenAchievement` asks of the games service and when it sets the local
// flag, and the asks of the hit rules, on the full application with a fake games service.

#include "ScaffoldTestSupport.h"

#include "gameplay/Game.h"
#include "network/Net.h"

#include <set>
#include <string>
#include <utility>
#include <vector>

namespace {

using Increment = platform::FakeGamesService::Increment;

// Runs the full application against the fake games service in `m_services.games`, which records
// what it is asked. `StopReconnect` is repeated after starting and after signing in, so that a
// reconnect set going by either does not run on into the checks.
class AchievementsTest : public ScaffoldTest {
protected:
    void SetUp() override {
        ScaffoldTest::SetUp();
        Net::StopReconnect();
    }
    // The reference is to the current `Game::Self()`, so a test that resets `m_app` has to call
    // this again and drop the old one.
    Game& StartGame() {
        Start();
        RunToField();
        Net::StopReconnect();
        return *Game::Self();
    }
    // The frame lets the application take in the change before the test goes on. A failed ASSERT
    // in a helper leaves only the helper, so the calling test still continues.
    void SignIn() {
        m_services.games->signIn();
        m_host->Frame();
        Net::StopReconnect();
        ASSERT_TRUE(m_services.games->isSignedIn());
    }
    void SignOut() {
        m_services.games->signOut();
        m_host->Frame();
        ASSERT_FALSE(m_services.games->isSignedIn());
    }
    // These are running totals of the fake service, which outlives a reset of `m_app`; compare
    // them with an earlier count to see what one call asked.
    std::size_t Unlocks() const { return m_services.games->unlocked().size(); }
    std::size_t Increments() const { return m_services.games->increments().size(); }
};

TEST_F(AchievementsTest, AsksOnlyWhileUsableAndSignedInAndOnlyUntilTheFlagIsSet) {
    struct Case {
        bool flagSet;
        bool usable;
        bool signedIn;
        int steps;
        bool unlockAsked;
        bool incrementAsked;
        bool flagAfter;
    };
    // The sixteen rows are every mix of the three conditions with steps 0, which asks for an
    // unlock, and steps 1, which asks for an increment. Only the first two rows ask anything, and
    // only the first sets a flag.
    const Case cases[] = {
        // flag   usable signed steps  unlock increment flag after
        {false, true, true, 0, true, false, true},
        {false, true, true, 1, false, true, false},
        {false, true, false, 0, false, false, false},
        {false, true, false, 1, false, false, false},
        {false, false, true, 0, false, false, false},
        {false, false, true, 1, false, false, false},
        {false, false, false, 0, false, false, false},
        {false, false, false, 1, false, false, false},
        {true, true, true, 0, false, false, true},
        {true, true, true, 1, false, false, true},
        {true, true, false, 0, false, false, true},
        {true, true, false, 1, false, false, true},
        {true, false, true, 0, false, false, true},
        {true, false, true, 1, false, false, true},
        {true, false, false, 0, false, false, true},
        {true, false, false, 1, false, false, true},
    };
    Game& game = StartGame();
    SignIn();
    // Flag 10 is set once and stands for every "flag set" case; the others use flags still
    // clear (only one case sets a flag).
    game.OpenAchievement(Game::ACH_11, 10);
    ASSERT_TRUE(game.IsAchievementOpened(10));
    int clearIndex = 0;

    for (const Case& c : cases) {
        // The first row sets flag 0, so `clearIndex` moves to 1 and the later clear rows share
        // flag 1, which none of them sets. The identifier stays `ACH_1` throughout, as the call
        // takes identifier and flag separately.
        const int index = c.flagSet ? 10 : clearIndex;
        const std::string id = c.flagSet ? Game::ACH_11 : Game::ACH_1;
        if (c.signedIn != m_services.games->isSignedIn()) {
            c.signedIn ? SignIn() : SignOut();
        }
        // This switch is static and would carry over into later rows and tests, so it is turned
        // only for the one call and put back before the checks. Signing in and out above therefore
        // runs with the service usable.
        Scaffold_Mobile::IGNORE_GOOGLE_PLAY_API = !c.usable;
        // Counted after the change of sign-in, so that anything asked during its frame is not put
        // down to the call under test.
        const std::size_t unlocks = Unlocks();
        const std::size_t increments = Increments();

        game.OpenAchievement(id, index, c.steps);

        Scaffold_Mobile::IGNORE_GOOGLE_PLAY_API = false;
        const std::string label = "flag " + std::to_string(c.flagSet) + " usable " +
                                  std::to_string(c.usable) + " signed in " +
                                  std::to_string(c.signedIn) + " steps " + std::to_string(c.steps);
        EXPECT_EQ(Unlocks() - unlocks, c.unlockAsked ? 1u : 0u) << label;
        EXPECT_EQ(Increments() - increments, c.incrementAsked ? 1u : 0u) << label;
        if (c.unlockAsked) {
            EXPECT_EQ(m_services.games->unlocked().back(), id) << label;
        }
        if (c.incrementAsked) {
            EXPECT_EQ(m_services.games->increments().back().achievementId, id) << label;
            EXPECT_EQ(m_services.games->increments().back().steps, c.steps) << label;
        }
        EXPECT_EQ(game.IsAchievementOpened(index), c.flagAfter) << label;
        if (game.IsAchievementOpened(clearIndex)) {
            ++clearIndex;
        }
    }
}

// The table holds flags 0 to 10, so -1 and 11 are the nearest values outside it. The third call
// has a valid flag, 6, which leaves the negative steps as the only reason to refuse. Being signed
// in rules out the other cause of silence.
TEST_F(AchievementsTest, AFlagOutsideTheTableOrNegativeStepsAskNothing) {
    Game& game = StartGame();
    SignIn();
    game.OpenAchievement(Game::ACH_1, -1);
    game.OpenAchievement(Game::ACH_1, 11);
    game.OpenAchievement(Game::ACH_7, 6, -1);
    EXPECT_TRUE(m_services.games->unlocked().empty());
    EXPECT_TRUE(m_services.games->increments().empty());
    EXPECT_EQ(game.GetAchievementsOpened(), std::vector<bool>(11, false));
}

// A hit while signed out must leave flag 0 clear; if it were set there, the achievement could
// never be asked for again. The second hit sets the flag along with the unlock, and that flag
// silences the third.
TEST_F(AchievementsTest, AFirstHitSignedOutAsksNothingAndTheNextHitSignedInUnlocks) {
    Game& game = StartGame();
    game.ArrowHit();
    EXPECT_TRUE(m_services.games->unlocked().empty());
    EXPECT_FALSE(game.IsAchievementOpened(0));

    SignIn();
    game.ArrowHit();
    EXPECT_EQ(m_services.games->unlocked(), std::vector<std::string>{Game::ACH_1});
    EXPECT_TRUE(game.IsAchievementOpened(0));
    game.ArrowHit();
    EXPECT_EQ(Unlocks(), 1u) << "later hits ask nothing";
}

TEST_F(AchievementsTest, ScoresOfTenAndTwentyUnlockTheirAchievements) {
    Game& game = StartGame();
    SignIn();
    for (int i = 0; i < 9; ++i) {
        game.IncScore();
    }
    EXPECT_TRUE(m_services.games->unlocked().empty()) << "score 9";
    game.IncScore();
    EXPECT_EQ(m_services.games->unlocked(), std::vector<std::string>{Game::ACH_2}) << "score 10";
    // Nine more raises bring the score from 10 to 19, one short of the next threshold. Flag 1 is
    // set by now, so reaching 20 adds `ACH_3` alone.
    for (int i = 0; i < 9; ++i) {
        game.IncScore();
    }
    EXPECT_EQ(Unlocks(), 1u) << "score 19";
    game.IncScore();
    EXPECT_EQ(m_services.games->unlocked(), (std::vector<std::string>{Game::ACH_2, Game::ACH_3}));
    EXPECT_TRUE(game.IsAchievementOpened(1));
    EXPECT_TRUE(game.IsAchievementOpened(2));
}

// Passing ten while signed out leaves flag 1 clear, so the raise from 19 to 20 asks for `ACH_2` as
// well as `ACH_3`, in that order. A rule that looked only for a score of exactly ten would lose
// the first one for good.
TEST_F(AchievementsTest, ARaiseToTwentyWhileTenWasNeverUnlockedTriesBoth) {
    Game& game = StartGame();
    for (int i = 0; i < 19; ++i) {
        game.IncScore();
    }
    EXPECT_TRUE(m_services.games->unlocked().empty()) << "signed out";
    SignIn();
    game.IncScore();
    EXPECT_EQ(m_services.games->unlocked(), (std::vector<std::string>{Game::ACH_2, Game::ACH_3}));
}

TEST_F(AchievementsTest, StadiumUpgradesAdvanceTheIncrementalOneEveryTimeAndUnlockTheOtherOnce) {
    Game& game = StartGame();
    SignIn();
    // Each pass makes the two calls that stand for an upgrade. The first pass sets flag 5, so the
    // next two ask for no unlock, while the call with one step leaves flag 6 clear and gets
    // through all three times.
    for (int upgrade = 0; upgrade < 3; ++upgrade) {
        game.OpenAchievement(Game::ACH_6, 5);
        game.OpenAchievement(Game::ACH_7, 6, 1);
    }
    EXPECT_EQ(m_services.games->unlocked(), std::vector<std::string>{Game::ACH_6});
    ASSERT_EQ(Increments(), 3u);
    for (const Increment& increment : m_services.games->increments()) {
        EXPECT_EQ(increment.achievementId, Game::ACH_7);
        EXPECT_EQ(increment.steps, 1);
    }
    EXPECT_FALSE(game.IsAchievementOpened(6)) << "an advance never sets its flag";
}

TEST_F(AchievementsTest, EachAchievementUnlocksUnderItsOwnIdentifierAndFlagAcrossARestart) {
    // Each with the flag its event passes; the builder (flag 6) only ever advances.
    const std::vector<std::pair<std::string, int>> flagged = {
        {Game::ACH_1, 0},  {Game::ACH_2, 1},  {Game::ACH_3, 2}, {Game::ACH_4, 3},
        {Game::ACH_5, 4},  {Game::ACH_6, 5},  {Game::ACH_8, 7}, {Game::ACH_9, 8},
        {Game::ACH_10, 9}, {Game::ACH_11, 10}};
    std::set<std::string> ids = {Game::ACH_7};
    Game& game = StartGame();
    SignIn();
    std::vector<std::string> asked;
    std::set<int> flags;
    for (const auto& [id, flag] : flagged) {
        EXPECT_TRUE(ids.insert(id).second) << id << " names two achievements";
        game.OpenAchievement(id, flag);
        asked.push_back(id);
        flags.insert(flag);
        EXPECT_EQ(m_services.games->unlocked(), asked);
        for (int other = 0; other <= 10; ++other) {
            EXPECT_EQ(game.IsAchievementOpened(other), flags.count(other) == 1)
                << "flag " << other << " after " << id;
        }
    }
    game.SaveGame(false);
    m_app.reset();

    Game& again = StartGame();
    SignIn();
    for (const auto& [id, flag] : flagged) {
        EXPECT_TRUE(again.IsAchievementOpened(flag)) << id << " forgotten";
        again.OpenAchievement(id, flag);
    }
    EXPECT_FALSE(again.IsAchievementOpened(6));
    EXPECT_EQ(m_services.games->unlocked(), asked) << "none asked again";
}

TEST_F(AchievementsTest, FlagsSurviveARestartAndAreNotAskedAgain) {
    Game& game = StartGame();
    SignIn();
    game.ArrowHit();
    game.SaveGame(false);
    // Ends the first run after its save is written, so the next start has to read the flag back
    // from storage. `game` must not be used from here on.
    m_app.reset();

    Game& again = StartGame();
    EXPECT_TRUE(again.IsAchievementOpened(0));
    // Signed in again, so that only the restored flag can hold back the ask. The fake service kept
    // its record across the restart, so a total of 1 is the first run's unlock and nothing new.
    SignIn();
    again.ArrowHit();
    EXPECT_EQ(Unlocks(), 1u);
}

} // namespace
