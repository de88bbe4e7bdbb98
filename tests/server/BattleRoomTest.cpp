#include "BattleRoom.h"
#include "PracticeBot.h"
#include "SeededRandom.h"

#include <gtest/gtest.h>

#include <limits>
#include <optional>

namespace {

using Verdict = BattleRules::Verdict;

BattleSide Player(ConnectionHandler::ConnectionId connection, const std::string& id) {
    BattleSide side;
    side.connection = connection;
    side.id = id;
    side.name = "name " + id;
    side.skin = static_cast<std::int16_t>(connection + 3);
    side.petSkin = static_cast<std::int16_t>(connection + 1);
    side.rank = static_cast<std::int64_t>(connection) * 100;
    side.look.iconFrame = static_cast<std::uint8_t>(connection);
    return side;
}

/// A room between "a" (side 0) and "b" (side 1), or "a" and the bot, with its messages
/// sorted by the side they go to.
class RoomField {
public:
    explicit RoomField(int mode = BattleRules::RANKED, bool againstBot = false,
                       const std::string& botPattern = "hm")
        : bot(botPattern) {
        SeededRandom drawBot(99);
        const BattleSide a = Player(1, "a");
        const BattleSide b = againstBot ? PracticeBot::Facing(a, drawBot) : Player(2, "b");
        room.emplace(mode, std::array<BattleSide, 2>{a, b}, 7, 12345, now, random, bot);
        Take();
    }

    void Take() {
        for (auto& message : room->TakeMessages()) {
            inbox[static_cast<std::size_t>(message.side)].push_back(message.packet);
        }
    }
    void LoadBoth() {
        room->Loaded(0, now);
        room->Loaded(1, now);
        Take();
    }
    void Advance(std::int64_t ms) {
        now += ms;
        room->Tick(now);
        Take();
    }
    template <typename T> std::vector<T> Of(int side) const {
        std::vector<T> found;
        for (const BattlePacket& packet : inbox[static_cast<std::size_t>(side)]) {
            if (const T* p = std::get_if<T>(&packet)) {
                found.push_back(*p);
            }
        }
        return found;
    }
    /// One target: each side's shot (nullopt: none) and whether it ends its flight.
    void Play(std::optional<bool> a, std::optional<bool> b, bool endA = true, bool endB = true) {
        if (a) {
            room->Shoot(0, *a, -30);
        }
        if (b) {
            room->Shoot(1, *b, -40);
        }
        if (endA) {
            room->EndFlight(0, now);
        }
        if (endB) {
            room->EndFlight(1, now);
        }
        Take();
    }

    std::int64_t now = 1'000'000;
    SeededRandom random{42};
    PracticeBot bot;
    std::optional<BattleRoom> room;
    std::array<std::vector<BattlePacket>, 2> inbox;
};

TEST(BattleRoomTest, EachSideIsToldOfTheOtherWithTheSameIds) {
    RoomField field;
    for (int side : {0, 1}) {
        const auto rooms = field.Of<BattleRoomReply>(side);
        ASSERT_EQ(rooms.size(), 1u);
        const BattleSide other = Player(side == 0 ? 2 : 1, side == 0 ? "b" : "a");
        EXPECT_EQ(rooms[0].battleId1, 7);
        EXPECT_EQ(rooms[0].battleId2, 12345);
        EXPECT_EQ(rooms[0].id, other.id);
        EXPECT_EQ(rooms[0].name, other.name);
        EXPECT_EQ(rooms[0].skin, other.skin);
        EXPECT_EQ(rooms[0].petSkin, other.petSkin);
        EXPECT_EQ(rooms[0].rank, other.rank);
        EXPECT_EQ(rooms[0].look, other.look);
    }
}

TEST(BattleRoomTest, RankBeyondSixteenBitsIsSaturated) {
    SeededRandom random(1);
    PracticeBot bot;
    BattleSide high = Player(1, "a");
    high.rank = 100'000;
    BattleSide low = Player(2, "b");
    low.rank = -100'000;
    BattleRoom room(BattleRules::RANKED, {high, low}, 1, 2, 0, random, bot);
    const auto messages = room.TakeMessages();
    ASSERT_EQ(messages.size(), 2u);
    EXPECT_EQ(std::get<BattleRoomReply>(messages[0].packet).rank, -32768);
    EXPECT_EQ(std::get<BattleRoomReply>(messages[1].packet).rank, 32767);
}

TEST(BattleRoomTest, TargetsComeOnlyOnceBothLoaded) {
    RoomField field;
    EXPECT_TRUE(field.room->Loaded(0, field.now));
    EXPECT_FALSE(field.room->Loaded(0, field.now));
    field.Take();
    EXPECT_TRUE(field.Of<ShowTargetReply>(0).empty());
    EXPECT_EQ(field.room->Shoot(0, true, -10), BattleRoom::Shot::NotNow);
    field.room->Loaded(1, field.now);
    field.Take();
    ASSERT_EQ(field.Of<ShowTargetReply>(0).size(), 1u);
    EXPECT_EQ(field.Of<ShowTargetReply>(0), field.Of<ShowTargetReply>(1));
    EXPECT_EQ(field.room->GetStage(), BattleRoom::Stage::Playing);
}

TEST(BattleRoomTest, LoadingTimeOutOrALeaveCancelsWithZerosForWhoLoaded) {
    struct Case {
        const char* what;
        bool leave;
    };
    for (const Case& c : {Case{"time-out", false}, Case{"exit before loading", true}}) {
        RoomField field;
        field.room->Loaded(1, field.now);
        if (c.leave) {
            field.now += 3000;
            field.room->Leave(0, field.now);
            field.Take();
        } else {
            field.Advance(BattleRules::LOADING_TIMEOUT_MS - 1);
            EXPECT_EQ(field.room->GetStage(), BattleRoom::Stage::Loading) << c.what;
            field.Advance(1);
        }
        EXPECT_EQ(field.room->GetStage(), BattleRoom::Stage::Over) << c.what;
        EXPECT_EQ(field.room->GetVerdict(), Verdict::Cancelled) << c.what;
        EXPECT_TRUE(field.Of<BattleResultReply>(0).empty()) << c.what;
        const auto results = field.Of<BattleResultReply>(1);
        ASSERT_EQ(results.size(), 1u) << c.what;
        EXPECT_EQ(results[0], (BattleResultReply{7, 12345, {"b", 0, 0, 0}, {"a", 0, 0, 0}}))
            << c.what;
    }
}

TEST(BattleRoomTest, ShotsAreRelayedToTheOtherSideOnlyOncePerTarget) {
    RoomField field;
    field.LoadBoth();
    EXPECT_EQ(field.room->Shoot(0, true, -33.5f), BattleRoom::Shot::Counted);
    EXPECT_EQ(field.room->Shoot(0, false, -10), BattleRoom::Shot::Repeated);
    EXPECT_EQ(field.room->Shoot(1, false, std::numeric_limits<float>::quiet_NaN()),
              BattleRoom::Shot::BadAngle);
    EXPECT_EQ(field.room->Shoot(1, false, -120), BattleRoom::Shot::Counted);
    field.Take();
    const auto toB = field.Of<PlayerShootRelay>(1);
    ASSERT_EQ(toB.size(), 1u);
    EXPECT_EQ(toB[0], (PlayerShootRelay{"a", 1, -33.5f}));
    const auto toA = field.Of<PlayerShootRelay>(0);
    ASSERT_EQ(toA.size(), 1u);
    EXPECT_EQ(toA[0], (PlayerShootRelay{"b", 0, -90.0f}));
}

TEST(BattleRoomTest, DecisionTable) {
    struct Case {
        const char* what;
        std::optional<bool> a;
        std::optional<bool> b;
        bool endA;
        bool endB;
        std::int64_t wait; // after the shots, for the time-out
        BattleRoom::Stage stage;
        Verdict verdict;
        int targets; // shown after this one
    };
    const Case cases[] = {
        {"hit against miss", true, false, true, true, 0, BattleRoom::Stage::Over,
         Verdict::FirstWins, 1},
        {"miss against hit", false, true, true, true, 0, BattleRoom::Stage::Over,
         Verdict::SecondWins, 1},
        {"both hit", true, true, true, true, 0, BattleRoom::Stage::Playing, Verdict::Cancelled, 2},
        {"both miss", false, false, true, true, 0, BattleRoom::Stage::Playing, Verdict::Cancelled,
         2},
        {"one flight still going", true, false, true, false, 29'999, BattleRoom::Stage::Playing,
         Verdict::Cancelled, 1},
        {"an idle player after 30 s", true, std::nullopt, true, false, 30'000,
         BattleRoom::Stage::Over, Verdict::FirstWins, 1},
        {"the other idle after 30 s", std::nullopt, true, false, true, 30'000,
         BattleRoom::Stage::Over, Verdict::SecondWins, 1},
        {"both idle after 30 s", std::nullopt, std::nullopt, false, false, 30'000,
         BattleRoom::Stage::Playing, Verdict::Cancelled, 2},
    };
    for (const Case& c : cases) {
        RoomField field;
        field.LoadBoth();
        field.Play(c.a, c.b, c.endA, c.endB);
        field.Advance(c.wait);
        EXPECT_EQ(field.room->GetStage(), c.stage) << c.what;
        EXPECT_EQ(field.room->Targets(), c.targets) << c.what;
        EXPECT_EQ(field.Of<ShowTargetReply>(0).size(), static_cast<std::size_t>(c.targets))
            << c.what;
        if (c.stage == BattleRoom::Stage::Over) {
            EXPECT_EQ(field.room->GetVerdict(), c.verdict) << c.what;
        }
    }
}

TEST(BattleRoomTest, ResultsPutEachPlayersOwnBlockFirst) {
    RoomField field(BattleRules::BET_25);
    field.LoadBoth();
    field.Play(false, false);
    field.Play(false, true);
    EXPECT_EQ(field.room->Hits(0), 0);
    EXPECT_EQ(field.room->Hits(1), 1);
    const BattleOutcome a{"a", 20, -25, -10};
    const BattleOutcome b{"b", 100, 25, 10};
    EXPECT_EQ(field.Of<BattleResultReply>(0), (std::vector<BattleResultReply>{{7, 12345, a, b}}));
    EXPECT_EQ(field.Of<BattleResultReply>(1), (std::vector<BattleResultReply>{{7, 12345, b, a}}));
    // Nothing counts once the battle is over.
    EXPECT_EQ(field.room->Shoot(0, true, -20), BattleRoom::Shot::NotNow);
    EXPECT_FALSE(field.room->EndFlight(0, field.now));
}

TEST(BattleRoomTest, TwentyUndecidedTargetsAreADraw) {
    RoomField field;
    field.LoadBoth();
    for (int n = 1; n <= BattleRules::MAX_TARGETS; ++n) {
        ASSERT_EQ(field.room->GetStage(), BattleRoom::Stage::Playing) << "target " << n;
        field.Play(n % 2 == 0, n % 2 == 0);
    }
    EXPECT_EQ(field.room->GetStage(), BattleRoom::Stage::Over);
    EXPECT_EQ(field.room->GetVerdict(), Verdict::Draw);
    EXPECT_EQ(field.room->Targets(), 20);
    EXPECT_EQ(field.room->Hits(0), 10);
    const auto results = field.Of<BattleResultReply>(0);
    ASSERT_EQ(results.size(), 1u);
    EXPECT_EQ(results[0].first, (BattleOutcome{"a", 20, 0, 0}));
    EXPECT_EQ(results[0].second, (BattleOutcome{"b", 20, 0, 0}));
}

TEST(BattleRoomTest, LeavingAStartedBattleLosesAtOnce) {
    for (int leaver : {0, 1}) {
        RoomField field;
        field.LoadBoth();
        field.Play(true, std::nullopt, true, false);
        field.room->Leave(leaver, field.now);
        field.Take();
        EXPECT_EQ(field.room->GetVerdict(), leaver == 0 ? Verdict::SecondWins : Verdict::FirstWins);
        const auto stayer = field.Of<BattleResultReply>(1 - leaver);
        ASSERT_EQ(stayer.size(), 1u);
        EXPECT_EQ(stayer[0].first.rankChange, 10);
        EXPECT_EQ(stayer[0].second.rankChange, -10);
    }
}

TEST(BattleRoomTest, TheBotLoadsAtOnceAndPlaysItsPattern) {
    RoomField field(BattleRules::RANKED, true, "mh");
    EXPECT_TRUE(field.room->Loaded(0, field.now));
    field.Take();
    ASSERT_EQ(field.Of<ShowTargetReply>(0).size(), 1u);
    // Target 1: the bot misses a second after it was shown; the player misses too.
    field.room->Shoot(0, false, -10);
    field.room->EndFlight(0, field.now);
    field.Advance(PracticeBot::SHOT_DELAY_MS - 1);
    EXPECT_TRUE(field.Of<PlayerShootRelay>(0).empty());
    field.Advance(1);
    auto shots = field.Of<PlayerShootRelay>(0);
    ASSERT_EQ(shots.size(), 1u);
    EXPECT_EQ(shots[0].shooterId, "bot");
    EXPECT_EQ(shots[0].hit, 0);
    EXPECT_GE(shots[0].angle, -60.0f);
    EXPECT_LE(shots[0].angle, -20.0f);
    EXPECT_EQ(field.room->Targets(), 2);
    // Target 2: the bot hits and wins against a miss.
    field.room->Shoot(0, false, -10);
    field.room->EndFlight(0, field.now);
    field.Advance(PracticeBot::SHOT_DELAY_MS);
    shots = field.Of<PlayerShootRelay>(0);
    ASSERT_EQ(shots.size(), 2u);
    EXPECT_EQ(shots[1].hit, 1);
    EXPECT_EQ(field.room->GetVerdict(), Verdict::SecondWins);
    const auto results = field.Of<BattleResultReply>(0);
    ASSERT_EQ(results.size(), 1u);
    EXPECT_EQ(results[0].first, (BattleOutcome{"a", 20, 0, -10}));
    EXPECT_EQ(results[0].second.id, "bot");
}

} // namespace
