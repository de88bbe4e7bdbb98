#include "BattleLedger.h"
#include "BattleRoom.h"
#include "PracticeBot.h"
#include "SeededRandom.h"

#include <gtest/gtest.h>

namespace {

BattleSide Player(ConnectionHandler::ConnectionId connection, const std::string& id) {
    BattleSide side;
    side.connection = connection;
    side.id = id;
    return side;
}

TEST(BattleLedgerTest, AFinishedBattleChangesRankBattleScoreAndCountOnly) {
    SeededRandom random(8);
    PracticeBot bot;
    // Started at steady 1000; "a" hits once more than "b" in three targets, then wins.
    BattleRoom room(BattleRules::BET_50, {Player(1, "a"), Player(2, "b")}, 17, 99, 1000, random,
                    bot);
    room.Loaded(0, 1000);
    room.Loaded(1, 1200);
    for (const auto& [a, b] : {std::pair{true, true}, {false, false}, {true, false}}) {
        room.Shoot(0, a, -20);
        room.Shoot(1, b, -20);
        room.EndFlight(0, 5000);
        room.EndFlight(1, 5000);
    }
    ASSERT_EQ(room.GetVerdict(), BattleRules::Verdict::FirstWins);

    struct Case {
        int side;
        std::int64_t rank, pvpScore, onlineGames;
        std::int64_t wantRank, wantPvp, wantGames;
    };
    const Case cases[] = {
        {0, 5, 1, 3, 15, 2, 4},  // the winner's best battle score grows to 2
        {0, 5, 7, 3, 15, 7, 4},  // a better earlier battle stays
        {1, 0, 0, 0, -10, 1, 1}, // ranks go below zero
        {1, -40, 3, 9, -50, 3, 10},
    };
    for (const Case& c : cases) {
        PlayerRecord record;
        record.rank = c.rank;
        record.pvpScore = c.pvpScore;
        record.onlineGames = c.onlineGames;
        record.coins = 500;
        record.crystals = 60;
        BattleLedger::Apply(room, c.side, record);
        EXPECT_EQ(record.rank, c.wantRank) << "side " << c.side;
        EXPECT_EQ(record.pvpScore, c.wantPvp) << "side " << c.side;
        EXPECT_EQ(record.onlineGames, c.wantGames) << "side " << c.side;
        EXPECT_EQ(record.coins, 500);
        EXPECT_EQ(record.crystals, 60);
    }
    EXPECT_EQ(BattleLedger::RecordOf(room, 1'700'000'010'000, 10'000),
              (BattleRecord{17, 4, "a", "b", "a", 3, 1'700'000'001'000, 1'700'000'005'000}));
}

TEST(BattleLedgerTest, ACancelledRoomChangesNothing) {
    SeededRandom random(8);
    PracticeBot bot;
    BattleRoom room(BattleRules::RANKED, {Player(1, "a"), Player(2, "b")}, 3, 4, 0, random, bot);
    room.Tick(BattleRules::LOADING_TIMEOUT_MS);
    PlayerRecord record;
    record.rank = 12;
    BattleLedger::Apply(room, 0, record);
    EXPECT_EQ(record.rank, 12);
    EXPECT_EQ(record.onlineGames, 0);
    const BattleRecord row = BattleLedger::RecordOf(room, 100'000, 20'000);
    EXPECT_EQ(row.winner, "");
    EXPECT_EQ(row.targets, 0);
}

} // namespace
