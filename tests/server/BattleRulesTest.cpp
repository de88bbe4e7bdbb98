#include "BattleRules.h"
#include "BattleTargets.h"
#include "PracticeBot.h"
#include "SeededRandom.h"

#include "gameplay/rules/TargetPlacement.h"
#include "platform/util/Random.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

using Verdict = BattleRules::Verdict;
using Reward = BattleRules::Reward;

TEST(BattleRulesTest, RewardTablePerModeAndVerdict) {
    struct Case {
        int mode;
        Verdict verdict;
        Reward first;
        Reward second;
    };
    const Case cases[] = {
        {BattleRules::RANKED, Verdict::FirstWins, {100, 0, 10}, {20, 0, -10}},
        {BattleRules::RANKED, Verdict::SecondWins, {20, 0, -10}, {100, 0, 10}},
        {BattleRules::BET_10, Verdict::FirstWins, {100, 10, 10}, {20, -10, -10}},
        {BattleRules::BET_25, Verdict::SecondWins, {20, -25, -10}, {100, 25, 10}},
        {BattleRules::BET_50, Verdict::FirstWins, {100, 50, 10}, {20, -50, -10}},
        {BattleRules::BET_50, Verdict::Draw, {20, 0, 0}, {20, 0, 0}},
        {BattleRules::RANKED, Verdict::Draw, {20, 0, 0}, {20, 0, 0}},
        {BattleRules::BET_25, Verdict::Cancelled, {0, 0, 0}, {0, 0, 0}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(BattleRules::RewardOf(c.mode, c.verdict, 0), c.first) << "mode " << c.mode;
        EXPECT_EQ(BattleRules::RewardOf(c.mode, c.verdict, 1), c.second) << "mode " << c.mode;
    }
}

TEST(BattleRulesTest, ABetIsCoveredByTheStake) {
    struct Case {
        std::int64_t crystals;
        int mode;
        bool covered;
    };
    const Case cases[] = {
        {0, BattleRules::RANKED, true},   {-5, BattleRules::RANKED, true},
        {9, BattleRules::BET_10, false},  {10, BattleRules::BET_10, true},
        {24, BattleRules::BET_25, false}, {25, BattleRules::BET_25, true},
        {49, BattleRules::BET_50, false}, {50, BattleRules::BET_50, true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(BattleRules::Covers(c.crystals, c.mode), c.covered)
            << c.crystals << " crystals, mode " << c.mode;
    }
    EXPECT_FALSE(BattleRules::ValidMode(0));
    EXPECT_FALSE(BattleRules::ValidMode(5));
}

TEST(BattleRulesTest, AnglesAreClampedAndNonFiniteOnesRefused) {
    struct Case {
        float in;
        bool taken;
        float out;
    };
    const Case cases[] = {
        {-45.5f, true, -45.5f},
        {-200.0f, true, -90.0f},
        {30.0f, true, 1.5f},
        {1.5f, true, 1.5f},
        {-90.0f, true, -90.0f},
        {std::numeric_limits<float>::quiet_NaN(), false, 0},
        {std::numeric_limits<float>::infinity(), false, 0},
        {-std::numeric_limits<float>::infinity(), false, 0},
    };
    for (const Case& c : cases) {
        float angle = c.in;
        EXPECT_EQ(BattleRules::ClampAngle(angle), c.taken) << c.in;
        if (c.taken) {
            EXPECT_FLOAT_EQ(angle, c.out) << c.in;
        }
    }
}

// The server's source and the game's give the same draws for one seed, so the server's
// targets are the ones the game's own formulas make for a round's n-th target.
TEST(BattleRulesTest, TargetSequenceFollowsTheGameFormulasForASeed) {
    SeededRandom server(2027);
    platform::Random game(2027);
    for (int n = 1; n <= BattleRules::MAX_TARGETS; ++n) {
        const ShowTargetReply target = BattleTargets::Draw(n, server);
        const TargetPlacement::Difficulty d = TargetPlacement::ForTarget(n);
        const FieldPoint goal = TargetPlacement::NormalGoal(d.pos, game);
        const double ring = TargetPlacement::DrawRingHeight(d.size, game);
        const double core = TargetPlacement::DrawCoreShare(game);
        EXPECT_EQ(target.x, std::lround(goal.x)) << "target " << n;
        EXPECT_EQ(target.y, std::lround(goal.y)) << "target " << n;
        EXPECT_FLOAT_EQ(target.ringHeight, static_cast<float>(ring)) << "target " << n;
        EXPECT_FLOAT_EQ(target.coreShare, static_cast<float>(core)) << "target " << n;
        // The bands the game gives its n-th target.
        EXPECT_GE(target.x, 300);
        EXPECT_LE(target.x, std::lround(300 + 620 * (1 - d.pos)));
        EXPECT_GE(target.ringHeight, 40 + 40 * d.size - 1e-4);
        EXPECT_LT(target.ringHeight, 80);
        EXPECT_GE(target.ringHeight, BattleRules::MIN_RING_HEIGHT);
        EXPECT_GE(target.coreShare, 0.25f);
        EXPECT_LT(target.coreShare, 0.6f);
    }
}

TEST(BattleRulesTest, BotPatternRepeatsAndDrawsStayInTheirRanges) {
    const PracticeBot alternate("hmm");
    const bool expected[] = {true, false, false, true, false, false, true};
    for (int n = 1; n <= 7; ++n) {
        EXPECT_EQ(alternate.Hits(n), expected[n - 1]) << "target " << n;
    }
    EXPECT_TRUE(PracticeBot().Hits(1));
    EXPECT_FALSE(PracticeBot().Hits(2));
    EXPECT_FALSE(PracticeBot::ValidPattern(""));
    EXPECT_FALSE(PracticeBot::ValidPattern("hx"));
    EXPECT_TRUE(PracticeBot::ValidPattern("mmh"));

    SeededRandom random(5);
    BattleSide player;
    player.rank = -30;
    for (int i = 0; i < 500; ++i) {
        const float angle = PracticeBot::DrawAngle(random);
        EXPECT_GE(angle, -60.0f);
        EXPECT_LE(angle, -20.0f);
        const BattleSide bot = PracticeBot::Facing(player, random);
        EXPECT_GE(bot.skin, 1);
        EXPECT_LE(bot.skin, 30);
        EXPECT_GE(bot.petSkin, 2);
        EXPECT_LE(bot.petSkin, 10);
        EXPECT_EQ(bot.rank, -30);
        EXPECT_EQ(bot.id, "bot");
        EXPECT_EQ(bot.name, "BOT");
        EXPECT_EQ(bot.connection, 0u);
        const std::int32_t id = random.positiveId();
        EXPECT_GT(id, 0);
    }
}

} // namespace
