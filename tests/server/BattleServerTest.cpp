// Battles through the server's sockets, stepped: scripted clients search, load, shoot and end
// their flights through the codec while the test moves the server's clocks.

#include "BattleServerField.h"

#include "BattleTargets.h"
#include "SeededRandom.h"

#include "network/codec/ServerPackets.h"

#include <limits>

namespace {

class BattleServerTest : public BattleServerField {};

TEST_F(BattleServerTest, SearchersArePairedByModeInOrderAndToldOfEachOther) {
    Start();
    auto ann = LoggedIn("ann");
    auto bob = LoggedIn("bob");
    auto cid = LoggedIn("cid");
    // Bob's banner and rank come from the store.
    BannerLook look{2, 5, 1, 3, 0x112233, 0x445566, 0x778899, 0xAABBCC};
    bob->Send(ChangeBanerRequest{look}.encode());
    Search(*ann, 1, 7, 2);
    Search(*cid, 2);
    Search(*bob, 1, 12, 0);
    ASSERT_TRUE(Until([&] { return Count<BattleRoomReply>(*ann) == 1; }));
    Settle();
    const BattleRoomReply toAnn = All<BattleRoomReply>(*ann)[0];
    const BattleRoomReply toBob = All<BattleRoomReply>(*bob).at(0);
    EXPECT_EQ(Count<BattleRoomReply>(*cid), 0u);
    EXPECT_EQ(toAnn.id, Id("bob"));
    EXPECT_EQ(toAnn.name, "bob");
    EXPECT_EQ(toAnn.skin, 12);
    EXPECT_EQ(toAnn.petSkin, 0);
    EXPECT_EQ(toAnn.look, look);
    EXPECT_EQ(toBob.id, Id("ann"));
    EXPECT_EQ(toBob.skin, 7);
    EXPECT_EQ(toBob.petSkin, 2);
    EXPECT_EQ(toBob.look, PlayerRecord{}.look);
    EXPECT_EQ(toAnn.battleId1, 1);
    EXPECT_EQ(toAnn.battleId1, toBob.battleId1);
    EXPECT_EQ(toAnn.battleId2, toBob.battleId2);
    EXPECT_GT(toAnn.battleId2, 0);
    // Stopping a search that was never made, and a search during the battle, are ignored.
    Empty(*cid, PacketTypes::EXIT_SEARCH_BATTLE);
    Empty(*cid, PacketTypes::EXIT_SEARCH_BATTLE);
    Search(*ann, 2);
    Settle();
    EXPECT_EQ(Count<BattleRoomReply>(*cid), 0u);
    EXPECT_EQ(Logged("SEARCH_BATLLE during a battle is ignored"), 1u);
}

TEST_F(BattleServerTest, TheTargetsAreTheSeededSequenceOfTheGameFormulas) {
    Start({2027});
    auto ann = LoggedIn("ann");
    auto bob = LoggedIn("bob");
    Battle(*ann, *bob);
    for (int n = 0; n < 3; ++n) {
        Target(*ann, n % 2 == 0, *bob, n % 2 == 0);
        ASSERT_TRUE(Until([&] { return Count<ShowTargetReply>(*bob) == n + 2u; }));
    }
    // The server draws the room's second id, then each target in turn.
    SeededRandom replay(2027);
    replay.positiveId();
    const auto targets = All<ShowTargetReply>(*ann);
    ASSERT_EQ(targets.size(), 4u);
    for (int n = 1; n <= 4; ++n) {
        EXPECT_EQ(targets[n - 1u], BattleTargets::Draw(n, replay)) << "target " << n;
    }
    EXPECT_EQ(All<ShowTargetReply>(*bob), targets);
}

TEST_F(BattleServerTest, ShotsReachOnlyTheOtherPlayerOncePerTarget) {
    Start();
    auto ann = LoggedIn("ann");
    auto bob = LoggedIn("bob");
    Battle(*ann, *bob);
    Shoot(*ann, true, -44.5f);
    Shoot(*ann, false, -10);
    Shoot(*bob, false, std::numeric_limits<float>::quiet_NaN());
    ASSERT_TRUE(Until([&] { return Count<PlayerShootRelay>(*bob) == 1; }));
    Settle();
    EXPECT_EQ(All<PlayerShootRelay>(*bob), (std::vector<PlayerShootRelay>{{Id("ann"), 1, -44.5f}}));
    // A bow angle that is no number travels as level.
    EXPECT_EQ(All<PlayerShootRelay>(*ann), (std::vector<PlayerShootRelay>{{Id("bob"), 0, 0}}));
    EXPECT_EQ(Logged("a second PLAYER_SHOOT for one target is dropped"), 1u);
}

TEST_F(BattleServerTest, LoadingTimeOutAndExitBeforeLoadingCancelTheRoom) {
    for (const bool exits : {false, true}) {
        SCOPED_TRACE(exits ? "exit" : "time-out");
        Start();
        auto ann = LoggedIn("ann");
        auto bob = LoggedIn("bob");
        Search(*ann, 1);
        Search(*bob, 1);
        ASSERT_TRUE(Until([&] { return Count<BattleRoomReply>(*bob) == 1; }));
        Empty(*ann, PacketTypes::BATTLE_LOADING_COMPLETE);
        Settle();
        if (exits) {
            Empty(*bob, PacketTypes::EXIT_SEARCH_BATTLE);
        } else {
            Advance(BattleRules::LOADING_TIMEOUT_MS - 1);
            EXPECT_EQ(Count<BattleResultReply>(*ann), 0u);
            Advance(1);
        }
        ASSERT_TRUE(Until([&] { return Count<BattleResultReply>(*ann) == 1; }));
        Settle();
        const BattleResultReply zeros = All<BattleResultReply>(*ann)[0];
        EXPECT_EQ(zeros.first, (BattleOutcome{Id("ann"), 0, 0, 0}));
        EXPECT_EQ(zeros.second, (BattleOutcome{Id("bob"), 0, 0, 0}));
        EXPECT_EQ(Count<BattleResultReply>(*bob), 0u);
        EXPECT_EQ(Count<ShowTargetReply>(*ann), 0u);
        EXPECT_EQ(Stored("ann").onlineGames, 0);
        EXPECT_FALSE(m_core->Battles().IsInBattle(1));
        Stop();
    }
}

TEST_F(BattleServerTest, AHitAgainstAMissWinsAndBothAgreeOnTheResult) {
    Start();
    auto ann = LoggedIn("ann");
    auto bob = LoggedIn("bob");
    Battle(*ann, *bob);
    Target(*ann, true, *bob, true);
    ASSERT_TRUE(Until([&] { return Count<ShowTargetReply>(*ann) == 2; }));
    Target(*ann, false, *bob, true);
    ASSERT_TRUE(Until(
        [&] { return Count<BattleResultReply>(*ann) + Count<BattleResultReply>(*bob) == 2; }));
    const BattleResultReply forAnn = All<BattleResultReply>(*ann)[0];
    const BattleResultReply forBob = All<BattleResultReply>(*bob)[0];
    const BattleOutcome annLost{Id("ann"), 20, 0, -10};
    const BattleOutcome bobWon{Id("bob"), 100, 0, 10};
    EXPECT_EQ(forAnn.first, annLost);
    EXPECT_EQ(forAnn.second, bobWon);
    EXPECT_EQ(forBob.first, bobWon);
    EXPECT_EQ(forBob.second, annLost);
    EXPECT_EQ(forAnn.battleId1, All<BattleRoomReply>(*ann)[0].battleId1);
    EXPECT_EQ(forAnn.battleId2, All<BattleRoomReply>(*bob)[0].battleId2);
    EXPECT_EQ(Count<ShowTargetReply>(*bob), 2u);
}

TEST_F(BattleServerTest, AnIdlePlayerMissesWhenTheTargetsTimeIsUp) {
    Start();
    auto ann = LoggedIn("ann");
    auto bob = LoggedIn("bob");
    Battle(*ann, *bob);
    Shoot(*ann, true);
    Settle();
    Advance(BattleRules::TARGET_TIMEOUT_MS - 1);
    EXPECT_EQ(Count<BattleResultReply>(*ann), 0u);
    Advance(1);
    ASSERT_TRUE(Until([&] { return Count<BattleResultReply>(*ann) == 1; }));
    EXPECT_EQ(All<BattleResultReply>(*ann)[0].first.rankChange, 10);
}

TEST_F(BattleServerTest, ResultsPerModeAndABetTheStoreDoesNotCover) {
    struct Case {
        int mode;
        std::int16_t stake;
    };
    for (const Case c : {Case{1, 0}, Case{2, 10}, Case{3, 25}, Case{4, 50}}) {
        SCOPED_TRACE("mode " + std::to_string(c.mode));
        Start();
        auto ann = LoggedIn("ann");
        auto bob = LoggedIn("bob");
        for (RawClient* client : {ann.get(), bob.get()}) {
            client->Send(SaveGameRequest{1, ",1", "", 500, 30, 0}.encode());
        }
        Search(*ann, c.mode);
        Search(*bob, c.mode);
        Settle();
        if (c.stake > 30) {
            EXPECT_EQ(Count<BattleRoomReply>(*ann), 0u);
            EXPECT_EQ(Logged("a bet of 50 crystals, with 30 in the store is ignored"), 2u);
        } else {
            Empty(*ann, PacketTypes::BATTLE_LOADING_COMPLETE);
            Empty(*bob, PacketTypes::BATTLE_LOADING_COMPLETE);
            ASSERT_TRUE(Until([&] { return Count<ShowTargetReply>(*bob) == 1; }));
            Target(*ann, true, *bob, false);
            ASSERT_TRUE(Until([&] { return Count<BattleResultReply>(*bob) == 1; }));
            const BattleResultReply result = All<BattleResultReply>(*bob)[0];
            EXPECT_EQ(result.first,
                      (BattleOutcome{Id("bob"), 20, static_cast<std::int16_t>(-c.stake), -10}));
            EXPECT_EQ(result.second, (BattleOutcome{Id("ann"), 100, c.stake, 10}));
            // Coins and crystals wait for the client's next save; the rank is the server's.
            const PlayerRecord stored = Stored("bob");
            EXPECT_EQ(stored.crystals, 30);
            EXPECT_EQ(stored.coins, 500);
            EXPECT_EQ(stored.rank, -10);
        }
        Stop();
    }
}

TEST_F(BattleServerTest, LeavingOrASecondLoginMidBattleLoses) {
    enum class Leave { Disconnect, Exit, SecondLogin };
    for (const Leave how : {Leave::Disconnect, Leave::Exit, Leave::SecondLogin}) {
        SCOPED_TRACE(static_cast<int>(how));
        Start();
        auto ann = LoggedIn("ann");
        auto bob = LoggedIn("bob");
        Battle(*ann, *bob);
        std::unique_ptr<RawClient> again;
        if (how == Leave::Disconnect) {
            Drop(ann);
        } else if (how == Leave::Exit) {
            Empty(*ann, PacketTypes::EXIT_SEARCH_BATTLE);
        } else {
            again = LoggedIn("ann");
        }
        ASSERT_TRUE(Until([&] { return Count<BattleResultReply>(*bob) == 1; }));
        Settle();
        EXPECT_EQ(All<BattleResultReply>(*bob)[0].first, (BattleOutcome{Id("bob"), 100, 0, 10}));
        EXPECT_EQ(Stored("ann").rank, -10);
        EXPECT_EQ(Stored("bob").rank, 10);
        if (again) {
            // The new connection's LOGIN reply holds the lost battle; it is in no battle and
            // may search again.
            EXPECT_EQ(All<LoginReply>(*again).at(0).rank, -10);
            EXPECT_EQ(Count<BattleResultReply>(*again), 0u);
            EXPECT_EQ(Count<ShowTargetReply>(*again), 0u);
            Search(*again, 1);
            Search(*bob, 1);
            EXPECT_TRUE(Until([&] { return Count<BattleRoomReply>(*again) == 1; }));
        }
        Stop();
    }
}

TEST_F(BattleServerTest, TheBotPlaysItsPatternAndHasNoStoreRow) {
    Start({7, 0, "mh"});
    auto ann = LoggedIn("ann");
    Search(*ann, 1);
    ASSERT_TRUE(Until([&] { return Count<BattleRoomReply>(*ann) == 1; }));
    const BattleRoomReply room = All<BattleRoomReply>(*ann)[0];
    EXPECT_EQ(room.id, "bot");
    EXPECT_EQ(room.name, "BOT");
    EXPECT_GE(room.skin, 1);
    EXPECT_LE(room.skin, 30);
    Empty(*ann, PacketTypes::BATTLE_LOADING_COMPLETE);
    ASSERT_TRUE(Until([&] { return Count<ShowTargetReply>(*ann) == 1; }));
    for (int n = 1; n <= 2; ++n) {
        Shoot(*ann, false, -5);
        Settle();
        Advance(PracticeBot::SHOT_DELAY_MS);
        ASSERT_TRUE(
            Until([&] { return Count<PlayerShootRelay>(*ann) == static_cast<std::size_t>(n); }));
        Empty(*ann, PacketTypes::ARROW_END_FLIGHT);
        Settle();
    }
    const auto shots = All<PlayerShootRelay>(*ann);
    EXPECT_EQ(shots[0].hit, 0);
    EXPECT_EQ(shots[1].hit, 1);
    EXPECT_EQ(shots[1].shooterId, "bot");
    ASSERT_EQ(Count<BattleResultReply>(*ann), 1u);
    EXPECT_EQ(All<BattleResultReply>(*ann)[0].first, (BattleOutcome{Id("ann"), 20, 0, -10}));
    EXPECT_EQ(Stored("ann").rank, -10);
    EXPECT_FALSE(m_store->Load("bot"));
}

TEST_F(BattleServerTest, TheStoreKeepsTheBattleAndBothPlayersRows) {
    Start();
    auto ann = LoggedIn("ann", 5);
    auto bob = LoggedIn("bob");
    for (RawClient* client : {ann.get(), bob.get()}) {
        client->Send(SaveGameRequest{1, ",1", "", 0, 10, 0}.encode());
    }
    Battle(*ann, *bob, 2);
    Target(*ann, true, *bob, true);
    ASSERT_TRUE(Until([&] { return Count<ShowTargetReply>(*ann) == 2; }));
    Advance(2'500);
    Target(*ann, true, *bob, false);
    ASSERT_TRUE(Until([&] { return Count<BattleResultReply>(*ann) == 1; }));
    const PlayerRecord annRow = Stored("ann");
    const PlayerRecord bobRow = Stored("bob");
    EXPECT_EQ(annRow.rank, 10);
    EXPECT_EQ(annRow.pvpScore, 2);
    EXPECT_EQ(annRow.onlineGames, 6);
    EXPECT_EQ(bobRow.rank, -10);
    EXPECT_EQ(bobRow.pvpScore, 1);
    EXPECT_EQ(bobRow.onlineGames, 1);
    const auto battle = m_store->LoadBattle(1);
    ASSERT_TRUE(battle);
    EXPECT_EQ(*battle,
              (BattleRecord{1, 2, Id("ann"), Id("bob"), Id("ann"), 2, m_wall - 2'500, m_wall}));
    // A LOGIN that reports fewer battles does not undo the server's count.
    Drop(ann);
    Settle();
    auto back = LoggedIn("ann", 3);
    EXPECT_EQ(Stored("ann").onlineGames, 6);
}

} // namespace
