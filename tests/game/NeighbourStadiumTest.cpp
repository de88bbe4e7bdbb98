// The stand-ins of the stadium that round play relies on: the seat grid and its seat list,
// the visitors seated at every local round, the stadium's level.

#include "GameTestField.h"

#include "gameplay/BaseSeat.h"
#include "gameplay/City.h"
#include "gameplay/SeatGrid.h"
#include "gameplay/Visitors/BaseVisitor.h"

#include <map>

namespace {

using NeighbourStadium = GameTestField;

// The list is read in threes: kind, x, y. Of the input, 7, 0, 0 gives no seat and the trailing 2,
// 10 is an incomplete triple, so three seats remain and nine numbers are saved, in their original
// order.
TEST_F(NeighbourStadium, SeatListRoundTripsInStadiumOrderAndSkipsWhatIsNoSeat) {
    SeatGrid& grid = *game().GetSeatGrid();
    grid.CreateFromData({1, 400, 350, 7, 0, 0, 3, 250, 300, 5, 200, 100, 2, 10});
    EXPECT_EQ(grid.GetSaveData(), (StadiumSeatList{1, 400, 350, 3, 250, 300, 5, 200, 100}));
    for (const auto& seat : grid.GetSeats()) {
        EXPECT_TRUE(seat->GetAddedInGame());
    }
    // Index 2 is the seat of kind 5, since the skipped triple takes up no place in the seat list.
    EXPECT_EQ(grid.GetSeats()[2]->SizeX(), 3);
    EXPECT_EQ(grid.GetSeats()[2]->SizeY(), 4);
}

TEST_F(NeighbourStadium, EveryLocalRoundSeatsNewVisitorsAndTheOldOnesLeave) {
    SeatGrid& grid = *game().GetSeatGrid();
    grid.CreateFromData({1, 400, 350, 2, 350, 300, 4, 500, 250});
    game().GameMode_(Game::LOCAL_PLAY);
    // These plain pointers stay valid only until the next Frame, which drops dead objects. The
    // IsDead checks must therefore come before it.
    std::vector<BaseVisitor*> first;
    for (const auto& seat : grid.GetSeats()) {
        ASSERT_NE(seat->GetVisitor(), nullptr);
        EXPECT_EQ(seat->GetVisitor()->GetLvl(), seat->GetLvl());
        first.push_back(seat->GetVisitor());
    }

    game().GameMode_(Game::LOCAL_PLAY);
    for (BaseVisitor* old : first) {
        EXPECT_TRUE(old->IsDead());
    }
    Frame();
    int visitors = 0;
    for (const auto& object : game().GetObjects()) {
        if (auto* visitor = dynamic_cast<BaseVisitor*>(object.get())) {
            EXPECT_FALSE(visitor->IsDead());
            ++visitors;
        }
    }
    // Three seats make three visitors. Six would mean the first round's visitors were still in the
    // object list.
    EXPECT_EQ(visitors, 3) << "the old visitors were dropped, the new ones stay";

    // An online round only hides the seats, with their visitors.
    game().GameMode_(Game::ONLINE_PLAY);
    for (const auto& seat : grid.GetSeats()) {
        EXPECT_FALSE(seat->IsShown());
        EXPECT_TRUE(seat->GetVisitor()->IsHidden());
    }
}

// The favoured kind is expected 9/16 of the time and the seven others 1/16 each, which adds up to
// 1. For 3200 draws that is 1800 and 200; the margins of 100 and 50 are about three and a half
// standard deviations, so chance rarely fails the test.
TEST_F(NeighbourStadium, SeatGetsTheFavouredKindNineTimesInSixteen) {
    std::map<int, int> kinds;
    constexpr int draws = 3200;
    for (int i = 0; i < draws; ++i) {
        BaseVisitor* visitor = BaseVisitor::RandomVisitor(BaseVisitor::T_GOLD_TARGET);
        ++kinds[visitor->GetType()];
        visitor->SetDead();
    }
    EXPECT_NEAR(kinds[BaseVisitor::T_GOLD_TARGET], draws * 9 / 16, 100);
    for (int type = BaseVisitor::T_CRIT; type <= BaseVisitor::T_INVIS; ++type) {
        if (type != BaseVisitor::T_GOLD_TARGET) {
            EXPECT_NEAR(kinds[type], draws / 16, 50) << "type " << type;
        }
    }
    // The lookups above have already created an entry for each of the eight kinds, so a larger
    // size would mean a type outside that range was drawn.
    EXPECT_EQ(kinds.size(), 8u);
}

// An unknown id falls back to T_CRIT instead of giving null, so callers can use the result without
// a check.
TEST_F(NeighbourStadium, VisitorIdOutsideTheKindsGivesACriticalHitVisitor) {
    for (int id : {0, 9, -3}) {
        BaseVisitor* visitor = BaseVisitor::Create(id);
        EXPECT_EQ(visitor->GetType(), BaseVisitor::T_CRIT);
        visitor->SetDead();
    }
}

// Both chances grow by 5 a level: a gold visitor of level 3 gives 15, an invisibility visitor of
// level 5 gives 25. Other kinds leave both at 0, and T_TIMER sets the timer mark.
TEST_F(NeighbourStadium, VisitorsSetUpRaiseTheRoundsChancesAndMarkTimers) {
    game().GetSeatGrid()->DestroySeats_(); // only the visitors made here raise chances
    struct Case {
        int type;
        int level;
        int gold;
        int invis;
        bool timer;
    };
    for (const Case c :
         {Case{BaseVisitor::T_GOLD_TARGET, 1, 5, 0, false},
          Case{BaseVisitor::T_GOLD_TARGET, 3, 15, 0, false},
          Case{BaseVisitor::T_INVIS, 2, 0, 10, false}, Case{BaseVisitor::T_CHANCE, 5, 0, 0, false},
          Case{BaseVisitor::T_INVIS, 5, 0, 25, false}, Case{BaseVisitor::T_TIMER, 2, 0, 0, true},
          Case{BaseVisitor::T_COUNT, 4, 0, 0, false}}) {
        // Starting a round clears the chances and the timer mark. Without it the cases would add
        // up, and the third would still see the gold chance of 15 from the second.
        game().GameMode_(Game::LOCAL_PLAY);
        // Two different methods share this name: the static one makes a visitor of the kind, the
        // member one sets it up at a level. The chances rise in the second step.
        BaseVisitor::Create(c.type)->Create(c.level, {}, nullptr, nullptr);
        EXPECT_EQ(game().GetGoldTargetChance(), c.gold) << "type " << c.type;
        EXPECT_EQ(game().GetInvisTargetChance(), c.invis);
        EXPECT_EQ(game().AnyTimerEvents(), c.timer);
    }
}

TEST_F(NeighbourStadium, HitCountingVisitorsCountEveryScoredHit) {
    std::map<int, BaseVisitor*> byType;
    for (int type = BaseVisitor::T_CRIT; type <= BaseVisitor::T_INVIS; ++type) {
        byType[type] = BaseVisitor::Create(type);
        byType[type]->Create(1, {}, nullptr, nullptr);
    }
    game().ArrowHit();
    game().ArrowHit();
    for (const auto& [type, visitor] : byType) {
        const bool counts = type == BaseVisitor::T_COUNT || type == BaseVisitor::T_RECORD ||
                            type == BaseVisitor::T_CHANCE;
        // After two hits the three counting kinds read 2 and T_TIMER reads 1, so its counter does
        // not follow the hits one for one. The remaining kinds stay at 0.
        const int expected = counts ? 2 : type == BaseVisitor::T_TIMER ? 1 : 0;
        EXPECT_EQ(visitor->GetCounter(), expected) << "type " << type;
    }
}

} // namespace
