#include "BattleHall.h"
#include "SeededRandom.h"

#include <gtest/gtest.h>

namespace {

BattleSide Player(ConnectionHandler::ConnectionId connection, const std::string& id) {
    BattleSide side;
    side.connection = connection;
    side.id = id;
    side.name = id;
    side.rank = 40;
    return side;
}

SearchBattleRequest Mode(int mode, std::int16_t skin = 5) {
    return {static_cast<std::uint8_t>(mode), skin, 2};
}

class HallField {
public:
    explicit HallField(std::int64_t botAfterMs = BattleHall::NO_BOT)
        : hall(random, botAfterMs, bot, 40) {}

    BattleHall::Search Search(ConnectionHandler::ConnectionId connection, const std::string& id,
                              int mode, std::int64_t crystals = 100) {
        return hall.StartSearch(Player(connection, id), Mode(mode), crystals, now);
    }
    /// Who was told of a room, and the opponent's id each was given.
    std::map<ConnectionHandler::ConnectionId, std::string> Rooms() {
        std::map<ConnectionHandler::ConnectionId, std::string> rooms;
        for (const auto& out : hall.TakeOutgoing()) {
            if (const auto* room = std::get_if<BattleRoomReply>(&out.packet)) {
                rooms[out.connection] = room->id;
            }
        }
        return rooms;
    }

    std::int64_t now = 5'000;
    SeededRandom random{3};
    PracticeBot bot{"h"};
    BattleHall hall;
};

using Rooms = std::map<ConnectionHandler::ConnectionId, std::string>;

TEST(BattleHallTest, PairsByModeOldestFirst) {
    HallField field;
    field.Search(1, "a", 1);
    field.Search(2, "b", 2);
    field.Search(3, "c", 1);
    field.Search(4, "d", 1);
    field.Search(5, "e", 3);
    field.hall.Tick(field.now);
    EXPECT_EQ(field.Rooms(), (Rooms{{1, "c"}, {3, "a"}}));
    EXPECT_TRUE(field.hall.IsSearching(2));
    EXPECT_TRUE(field.hall.IsSearching(4));
    EXPECT_TRUE(field.hall.IsSearching(5));
    field.Search(6, "f", 2);
    field.hall.Tick(field.now);
    EXPECT_EQ(field.Rooms(), (Rooms{{2, "f"}, {6, "b"}}));
    EXPECT_EQ(field.hall.Rooms(), 2u);
}

TEST(BattleHallTest, NeverPairsOneIdWithItself) {
    HallField field;
    field.Search(1, "same", 1);
    field.Search(2, "same", 1);
    field.hall.Tick(field.now);
    EXPECT_TRUE(field.Rooms().empty());
    field.Search(3, "other", 1);
    field.hall.Tick(field.now);
    EXPECT_EQ(field.Rooms(), (Rooms{{1, "other"}, {3, "same"}}));
}

TEST(BattleHallTest, SearchesThatAreRefusedReplacedOrStopped) {
    HallField field;
    EXPECT_EQ(field.Search(1, "a", 4, 49), BattleHall::Search::NotCovered);
    EXPECT_EQ(field.Search(1, "a", 9), BattleHall::Search::BadMode);
    EXPECT_FALSE(field.hall.IsSearching(1));
    EXPECT_EQ(field.Search(1, "a", 4, 50), BattleHall::Search::Taken);
    EXPECT_EQ(field.Search(1, "a", 2), BattleHall::Search::Replaced);
    EXPECT_EQ(field.Search(2, "b", 4), BattleHall::Search::Taken);
    field.hall.Tick(field.now);
    EXPECT_TRUE(field.Rooms().empty()) << "a now searches mode 2";
    EXPECT_EQ(field.hall.StopSearch(2, field.now), BattleHall::Exit::Stopped);
    EXPECT_EQ(field.hall.StopSearch(2, field.now), BattleHall::Exit::Ignored);
    EXPECT_EQ(field.Search(3, "c", 2), BattleHall::Search::Taken);
    field.hall.Tick(field.now);
    EXPECT_EQ(field.Rooms().size(), 2u);
    EXPECT_EQ(field.Search(1, "a", 2), BattleHall::Search::InBattle);
    EXPECT_FALSE(field.hall.IsSearching(1));
}

TEST(BattleHallTest, RoomIdsCountOnAndTheSecondIdIsShared) {
    HallField field;
    field.Search(1, "a", 1);
    field.Search(2, "b", 1);
    field.Search(3, "c", 1);
    field.Search(4, "d", 1);
    field.hall.Tick(field.now);
    std::map<ConnectionHandler::ConnectionId, std::pair<std::int32_t, std::int32_t>> ids;
    for (const auto& out : field.hall.TakeOutgoing()) {
        const auto& room = std::get<BattleRoomReply>(out.packet);
        ids[out.connection] = {room.battleId1, room.battleId2};
    }
    ASSERT_EQ(ids.size(), 4u);
    EXPECT_EQ(ids[1], ids[2]);
    EXPECT_EQ(ids[3], ids[4]);
    EXPECT_EQ(ids[1].first, 40);
    EXPECT_EQ(ids[3].first, 41);
    EXPECT_GT(ids[1].second, 0);
}

TEST(BattleHallTest, LeavingOrBeingEvictedMidBattleLoses) {
    struct Case {
        const char* what;
        bool exit;
    };
    for (const Case& c : {Case{"exit", true}, Case{"gone", false}}) {
        HallField field;
        field.Search(1, "a", 1);
        field.Search(2, "b", 1);
        field.hall.Tick(field.now);
        field.hall.Loaded(1, field.now);
        field.hall.Loaded(2, field.now);
        field.hall.TakeOutgoing();
        if (c.exit) {
            EXPECT_EQ(field.hall.StopSearch(1, field.now), BattleHall::Exit::LeftBattle);
        } else {
            field.hall.Gone(1, field.now);
        }
        std::map<ConnectionHandler::ConnectionId, BattleResultReply> results;
        for (const auto& out : field.hall.TakeOutgoing()) {
            results[out.connection] = std::get<BattleResultReply>(out.packet);
        }
        EXPECT_EQ(results.count(1), c.exit ? 1u : 0u) << c.what;
        ASSERT_EQ(results.count(2), 1u) << c.what;
        EXPECT_EQ(results[2].first, (BattleOutcome{"b", 100, 0, 10})) << c.what;
        EXPECT_EQ(results[2].second, (BattleOutcome{"a", 20, 0, -10})) << c.what;
        const auto finished = field.hall.TakeFinished();
        ASSERT_EQ(finished.size(), 1u) << c.what;
        EXPECT_EQ(finished[0]->GetVerdict(), BattleRules::Verdict::SecondWins) << c.what;
        EXPECT_FALSE(field.hall.IsInBattle(2)) << c.what;
        EXPECT_EQ(field.hall.StopSearch(2, field.now), BattleHall::Exit::Ignored) << c.what;
    }
}

TEST(BattleHallTest, ALonelySearcherGetsTheBotAfterItsTime) {
    HallField field(2'000);
    field.Search(1, "a", 1);
    field.now += 1'999;
    field.hall.Tick(field.now);
    EXPECT_TRUE(field.Rooms().empty());
    field.now += 1;
    field.hall.Tick(field.now);
    EXPECT_EQ(field.Rooms(), (Rooms{{1, "bot"}}));
    // The bot loaded at once: the player's loading shows the first target.
    EXPECT_TRUE(field.hall.Loaded(1, field.now));
    const auto out = field.hall.TakeOutgoing();
    ASSERT_EQ(out.size(), 1u);
    EXPECT_TRUE(std::holds_alternative<ShowTargetReply>(out[0].packet));
    EXPECT_EQ(out[0].connection, 1u);
}

TEST(BattleHallTest, WithoutTheBotASearcherWaits) {
    HallField field;
    field.Search(1, "a", 1);
    field.now += 3'600'000;
    field.hall.Tick(field.now);
    EXPECT_TRUE(field.Rooms().empty());
    EXPECT_TRUE(field.hall.IsSearching(1));
    field.hall.Gone(1, field.now);
    EXPECT_FALSE(field.hall.IsSearching(1));
}

} // namespace
