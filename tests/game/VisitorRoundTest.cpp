// A seeded local round in the real hub before a stadium of one seat per visitor kind: one core
// hit, then a miss; after the round's end every kind's coins are what its rule gives.

#include "FieldWithContent.h"

#include "Scaffold_Mobile.h"
#include "gameplay/Arrow.h"
#include "gameplay/BaseSeat.h"
#include "gameplay/Consts.h"
#include "gameplay/Game.h"
#include "gameplay/SeatGrid.h"
#include "gameplay/Target.h"
#include "gameplay/Visitors/BaseVisitor.h"

#include <box2d/b2_body.h>

namespace {

constexpr float kP30 = static_cast<float>(Consts::P30);

using VisitorRoundTest = FieldWithContent;

TEST_F(VisitorRoundTest, OneHitAndAMissPayEveryKindByItsRule) {
    m_game->SetTutorialShown();
    SeatGrid& grid = *m_game->GetSeatGrid();
    grid.DestroySeats_();
    grid.SetLevel(5);
    for (int type = BaseVisitor::T_CRIT; type <= BaseVisitor::T_INVIS; ++type) {
        grid.AddSeat(BaseSeat::CreateSeat(1, 200 + 50.0f * static_cast<float>(type), 350));
        grid.GetSeats().back()->SeatVisitor(BaseVisitor::Create(type));
    }
    grid.RecalcHolders();
    const int wallet = m_game->GetTotalCoins();

    Target* target = nullptr;
    for (int i = 0; i < 200 && target == nullptr; ++i) {
        Frames(1);
        Target* current = m_game->GetCurrTarget();
        target = current != nullptr && !current->IsComingDown() ? current : nullptr;
    }
    ASSERT_NE(target, nullptr);
    const platform::Point goal = target->GetGoal();
    new Arrow(b2Vec2((goal.x - 40) / kP30, goal.y / kP30), b2Vec2(1.0f, 0), "", "", "", "plain",
              Scaffold_Mobile::GetPlayerId(), -10);
    for (int i = 0; i < 300 && m_game->GetCurrScore() < 1; ++i) {
        Frames(1);
    }
    ASSERT_EQ(m_game->GetCurrScore(), 1);
    new Arrow(b2Vec2(150 / kP30, 420 / kP30), b2Vec2(0, 0.5f), "", "", "", "plain",
              Scaffold_Mobile::GetPlayerId(), -1.5);
    for (int i = 0; i < 60 && !m_game->GetInEndGame(); ++i) {
        Frames(1);
    }
    ASSERT_TRUE(m_game->GetInEndGame());

    // Level-1 visitors: the critical-hit and count kinds pay at their first event, the timer
    // kind not for the hit that opens its window, the chest a share of 100 × 0.01, the chance
    // kind its 2 coins or nothing; gold, invisible and record kinds saw no event of theirs.
    EXPECT_EQ(m_game->GetVisitorProfit(BaseVisitor::T_NONE), 150);
    EXPECT_EQ(m_game->GetVisitorProfit(BaseVisitor::T_CRIT), 2);
    EXPECT_EQ(m_game->GetVisitorProfit(BaseVisitor::T_TIMER), 0);
    EXPECT_EQ(m_game->GetVisitorProfit(BaseVisitor::T_COUNT), 1);
    EXPECT_EQ(m_game->GetVisitorProfit(BaseVisitor::T_GOLD_TARGET), 0);
    EXPECT_EQ(m_game->GetVisitorProfit(BaseVisitor::T_FAIL), 1);
    const int chance = m_game->GetVisitorProfit(BaseVisitor::T_CHANCE);
    EXPECT_TRUE(chance == 0 || chance == 2) << chance;
    EXPECT_EQ(m_game->GetVisitorProfit(BaseVisitor::T_RECORD), 0);
    EXPECT_EQ(m_game->GetVisitorProfit(BaseVisitor::T_INVIS), 0);
    int paid = 0;
    for (int type = BaseVisitor::T_NONE; type < BaseVisitor::T_MAX_ID; ++type) {
        paid += m_game->GetVisitorProfit(type);
    }
    EXPECT_EQ(m_game->GetSessionCoins(), 0) << "the round's coins have joined the wallet";
    EXPECT_EQ(m_game->GetTotalCoins(), wallet + paid);
}

} // namespace
