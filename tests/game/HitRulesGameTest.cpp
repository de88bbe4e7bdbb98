// The hit rules inside the real hub: coins, the combo run, the score, the HUD's gain text
// and the round's end, with the hub's own contact listener, targets and HUD.

#include "FieldWithContent.h"

#include "Scaffold_Mobile.h"
#include "gameplay/Arrow.h"
#include "gameplay/Consts.h"
#include "gameplay/Game.h"
#include "gameplay/Target.h"
#include "gui/IngameGUI.h"

#include <box2d/b2_body.h>

namespace {

constexpr float kP30 = static_cast<float>(Consts::P30);

class HitRulesGameTest : public FieldWithContent {
protected:
    /// The round's current target once it hangs still.
    Target& HangingTarget() {
        for (int i = 0; i < 200; ++i) {
            Target* target = m_game->GetCurrTarget();
            if (target != nullptr && !target->IsComingDown()) {
                return *target;
            }
            Frames(1);
        }
        ADD_FAILURE() << "no target came down";
        return *m_game->GetCurrTarget();
    }
    /// A local arrow flying level at the target's core from 40 px in front of it.
    Arrow* ShootAtCore(const Target& target) {
        const platform::Point goal = target.GetGoal();
        return new Arrow(b2Vec2((goal.x - 40) / kP30, goal.y / kP30), b2Vec2(1.0f, 0), "", "", "",
                         "plain", Scaffold_Mobile::GetPlayerId(), -10);
    }
};

TEST_F(HitRulesGameTest, CoreHitsPayAndShowTheirCombo) {
    m_game->SetTutorialShown();
    Target& first = HangingTarget();
    ShootAtCore(first);
    Frames(3);
    EXPECT_EQ(m_game->GetSessionCoins(), 150);
    EXPECT_EQ(m_game->GetCriticalHitCounter(), 1);
    EXPECT_EQ(m_game->GetCurrScore(), 1) << "the drop of a hit target scores";
    EXPECT_FALSE(m_game->GetInTutorial()) << "the first hit ends the tutorial";
    ASSERT_NE(m_game->GetIngameGUI(), nullptr);
    EXPECT_EQ(m_game->GetIngameGUI()->GetNewCoinsText()->text(), "+150")
        << "the critical bonus and the hit's coins show together";

    // The withdrawn target asks for the next one, drawn from a smaller size factor.
    Target* second = nullptr;
    for (int i = 0; i < 300 && second == nullptr; ++i) {
        Frames(1);
        Target* current = m_game->GetCurrTarget();
        if (current != nullptr && current != &first && !current->IsComingDown()) {
            second = current;
        }
    }
    ASSERT_NE(second, nullptr);
    const double factor = m_game->GetDifficultySize();
    EXPECT_NEAR(factor, 0.94, 1e-9);
    // Its ring is drawn within that factor's range, and its picture at the ring's height.
    EXPECT_GE(second->GetRingHeight(), 40 + 40 * factor);
    EXPECT_LE(second->GetRingHeight(), 80);
    EXPECT_NEAR(second->GetRingImage()->height(), second->GetRingHeight(), 0.01);
    ShootAtCore(*second);
    Frames(3);
    EXPECT_EQ(m_game->GetSessionCoins(), 300);
    EXPECT_EQ(m_game->GetCriticalHitCounter(), 2);
    EXPECT_EQ(m_game->GetCurrScore(), 2);
    EXPECT_FALSE(m_game->GetInEndGame());
}

TEST_F(HitRulesGameTest, ShotWhileTheHitTargetWithdrawsFliesOnWhenTheNextTargetComes) {
    m_game->SetTutorialShown();
    Target& first = HangingTarget();
    Arrow* hit = ShootAtCore(first);
    for (int i = 0; i < 60 && !first.IsWithdrawing(); ++i) {
        Frames(1);
    }
    ASSERT_TRUE(first.IsWithdrawing());
    ASSERT_TRUE(hit->IsSticked());
    // The next shot, high up into the sky while the hit target is still on its way out.
    Arrow* next = new Arrow(b2Vec2(120 / kP30, 400 / kP30), b2Vec2(0.3f, -2.2f), "", "", "",
                            "plain", Scaffold_Mobile::GetPlayerId(), -60);
    Target* second = nullptr;
    for (int i = 0; i < 300 && second == nullptr; ++i) {
        Frames(1);
        if (m_game->GetCurrTarget() != &first && m_game->GetCurrTarget() != nullptr) {
            second = m_game->GetCurrTarget();
        }
    }
    ASSERT_NE(second, nullptr) << "the withdrawn target asks for the next";
    ASSERT_TRUE(next->IsInFlight()) << "still in the air when the next target is made";
    Frames(1); // the pass that drops what the new target took
    EXPECT_FALSE(next->IsDead()) << "the shot in the air is not taken";
    EXPECT_TRUE(next->IsInFlight());
}

TEST_F(HitRulesGameTest, GroundFirstEndsTheRoundAndOpensTheScores) {
    m_game->SetTutorialShown();
    HangingTarget();
    new Arrow(b2Vec2(150 / kP30, 420 / kP30), b2Vec2(0, 0.5f), "", "", "", "plain",
              Scaffold_Mobile::GetPlayerId(), -1.5);
    Frames(20);
    EXPECT_TRUE(m_game->GetInEndGame());
    EXPECT_NE(m_game->GetScoresGUI(), nullptr);
    EXPECT_EQ(m_game->GetCurrScore(), 0);
}

} // namespace
