/*
 * Runs real arrows, targets and the contact listener through the physics world and checks what the
 * hit rules ask of the round. The listener reports to the fake hooks, whose coins, hits, run and
 * reports are then compared with the expected outcome. Offline rounds pay, count the critical run
 * and end on a miss; online ones only mark the flight as ended and report it. A typical test hangs
 * a target, shoots an arrow beside it and lets some frames pass before looking.
 */
#include "FakeRoundHooks.h"
#include "FieldWithContent.h"

#include "Scaffold_Mobile.h"
#include "gameplay/Arrow.h"
#include "gameplay/BodyTag.h"
#include "gameplay/Consts.h"
#include "gameplay/ContactListener.h"
#include "gameplay/GameCamera.h"
#include "gameplay/HitInfo.h"
#include "gameplay/PhysObject.h"
#include "gameplay/Target.h"

#include "platform/display/TextField.h"

#include <box2d/b2_body.h>

#include <string>
#include <vector>

namespace {

// Pixels per physics unit: positions given in pixels are divided by it before they reach a body.
constexpr float kP30 = static_cast<float>(Consts::P30);

class ContactRulesTest : public FieldWithContent {
protected:
    void SetUp() override {
        FieldWithContent::SetUp();
        World().SetContactListener(&m_listener);
        // Lets the fake's End record whether the round was ended in the middle of a physics step.
        m_hooks.worldLocked = [this] { return World().IsLocked(); };
    }

    /// A target hanging at (200, 300) px: a ring of 80 px around a core of 80 x `share`.
    Target* HangTarget(double share = 0.5, int mode = Target::M_NORMAL) {
        auto* target = new Target({200, 300}, 0.97, mode, &m_hooks, 80, share);
        // A target is handed out only once it has come down, so the pixel positions used for the
        // shots match where it hangs.
        while (target->IsComingDown()) {
            Frames(1);
        }
        return target;
    }
    /// An arrow of the local player (or of the opponent) at (`x`, `y`) px with `impulse`.
    Arrow* Shoot(float x, float y, b2Vec2 impulse, bool local = true) {
        // The id decides whose arrow it is: any id other than the local player's makes it the
        // opponent's. The angle -12.5 is a marker that the online test finds again in the report.
        return new Arrow(b2Vec2(x / kP30, y / kP30), impulse, "hit", "crit", "ground", "plain",
                         local ? Scaffold_Mobile::GetPlayerId() : std::string("no_id"), -12.5);
    }
    /// The combo texts on the seats layer, oldest first.
    static std::vector<std::string> ComboTexts() {
        std::vector<std::string> texts;
        for (const auto& child : GameCamera::Sprite3()->children()) {
            // The layer may hold other children too; only text fields are collected, in child
            // order.
            if (const auto* text = dynamic_cast<const platform::TextField*>(child.get())) {
                texts.push_back(text->text());
            }
        }
        return texts;
    }

    FakeRoundHooks m_hooks;
    // Must stay below m_hooks: members are built in order of declaration, and the listener is
    // given the hooks when it is built.
    ContactListener m_listener{m_hooks};
};

TEST_F(ContactRulesTest, CoreHitsPayAHundredAndFiftyAndCountTheRun) {
    Target* first = HangTarget();
    Arrow* arrow = Shoot(150, 300, b2Vec2(1.0f, 0));
    Frames(10);
    EXPECT_TRUE(arrow->IsSticked());
    EXPECT_TRUE(arrow->GetHitProcessed());
    // The 100 arrives through IncCoins, the 50 is added by the fake's ArrowCriticalHit.
    EXPECT_EQ(m_hooks.coins, 150) << "100 through the pop-up, 50 for the critical hit";
    EXPECT_EQ(m_hooks.hits, 1) << "core and ring in one flight score once";
    EXPECT_EQ(m_hooks.critical, 1);
    EXPECT_TRUE(first->IsDroped());
    EXPECT_EQ(m_hooks.score, 1);

    // Takes the first target out of play so that the second shot meets only the new one. The hooks
    // keep their counts, so the coins go from 150 to 300 and the run from x1 to x2.
    first->SetDead();
    HangTarget();
    Shoot(150, 300, b2Vec2(1.0f, 0));
    Frames(10);
    EXPECT_EQ(m_hooks.coins, 300);
    EXPECT_EQ(ComboTexts(), (std::vector<std::string>{"x1", "x2"}));
    EXPECT_EQ(m_hooks.ends, 0);
}

TEST_F(ContactRulesTest, RingHitPaysAHundredAndRestartsTheRun) {
    // Starts with a run of 4, so that the 0 checked below proves a reset and not just an untouched
    // counter.
    m_hooks.critical = 4;
    HangTarget(0.25);
    // With a share of 0.25 the core is 80 x 0.25 = 20 px. The arrow flies at y 268, 32 px above
    // the centre at 300, so it passes the core and meets only the ring.
    Arrow* arrow = Shoot(150, 268, b2Vec2(1.0f, 0));
    Frames(10);
    EXPECT_TRUE(arrow->IsSticked());
    EXPECT_EQ(m_hooks.coins, 100);
    EXPECT_EQ(m_hooks.critical, 0);
    EXPECT_EQ(m_hooks.hits, 1);
    EXPECT_TRUE(ComboTexts().empty());
    ASSERT_EQ(m_hooks.credits.size(), 1u);
    EXPECT_EQ(m_hooks.credits[0].type, 0) << "the player's own coins carry no visitor type";
}

TEST_F(ContactRulesTest, HardShotOnARingPaysTheBonus) {
    HangTarget(0.25);
    // The start at y -50 is above the top of the field; one update there is enough to make it a
    // hard shot.
    Arrow* arrow = Shoot(150, -50, b2Vec2(0, 0));
    arrow->Update(1.0 / 60);
    ASSERT_TRUE(arrow->InHardShot());
    // Back down in front of the ring's upper half, flying at it.
    arrow->GetBody()->SetTransform(b2Vec2(150 / kP30, 268 / kP30), 0);
    arrow->GetBody()->SetLinearVelocity(b2Vec2(12, 0));
    Frames(10);
    // The bonus of 10000, the 50 that ArrowCriticalHit adds and the 100 of the ring hit. The run
    // was therefore counted up before the ring rule cleared it.
    EXPECT_EQ(m_hooks.coins, 10000 + 50 + 100);
    EXPECT_EQ(m_hooks.critical, 0) << "the ring rule sets the run back at once";
    EXPECT_EQ(m_hooks.hits, 1);
}

TEST_F(ContactRulesTest, GroundFirstEndsTheRoundOnceAfterTheStep) {
    Arrow* arrow = Shoot(100, 420, b2Vec2(0, 0.5f));
    Frames(20);
    EXPECT_TRUE(arrow->IsStickedToGround());
    EXPECT_EQ(m_hooks.ends, 1);
    ASSERT_EQ(m_hooks.endedWhileLocked.size(), 1u);
    // Ending the round from inside a contact callback would run while the world is locked, when
    // Box2D lets no body be created or destroyed.
    EXPECT_FALSE(m_hooks.endedWhileLocked[0]) << "the round ends outside the solver";
}

TEST_F(ContactRulesTest, ArrowInATargetThatTouchesTheGroundIsNoMiss) {
    Target* target = HangTarget();
    Arrow* arrow = Shoot(150, 300, b2Vec2(1.0f, 0));
    Frames(5);
    ASSERT_TRUE(arrow->IsSticked());
    // The target swings down onto the ground with the arrow in it.
    target->GetRingBody()->GetBody()->SetTransform(b2Vec2(200 / kP30, 450 / kP30), 0);
    Frames(5);
    EXPECT_FALSE(arrow->IsStickedToGround());
    EXPECT_EQ(m_hooks.ends, 0);
}

TEST_F(ContactRulesTest, ArrowsPassThroughEachOtherAndThroughSensors) {
    // The two arrows start 60 px apart and fly at each other. Each ending beyond the midpoint at x
    // 130 shows that they crossed.
    Arrow* right = Shoot(100, 100, b2Vec2(0.6f, 0));
    Arrow* left = Shoot(160, 100, b2Vec2(-0.6f, 0));
    auto* sensor = new PhysObject(&World(), PhysObject::BOX, b2_staticBody, 20, 200, 300, 100);
    sensor->SetSensor(true);
    Arrow* through = Shoot(260, 100, b2Vec2(1.0f, 0));
    Frames(8);
    EXPECT_FALSE(right->IsSticked());
    EXPECT_FALSE(left->IsSticked());
    EXPECT_FALSE(through->IsSticked());
    EXPECT_GT(through->GetPosPx().x, 320) << "it flew on past the sensor";
    EXPECT_GT(right->GetPosPx().x, 130);
    EXPECT_LT(left->GetPosPx().x, 130);
}

TEST_F(ContactRulesTest, DeadArrowsAreIgnored) {
    HangTarget();
    Arrow* arrow = Shoot(150, 300, b2Vec2(1.0f, 0));
    arrow->SetDead();
    // Stepping the world directly leaves out the rest of a frame's work, so the checks see what
    // the physics step alone did with a dead arrow.
    World().Step(Game::m_timeStep, 10, 10);
    World().Step(Game::m_timeStep, 10, 10);
    EXPECT_FALSE(arrow->IsSticked());
    EXPECT_EQ(m_hooks.coins, 0);
    EXPECT_EQ(m_hooks.hits, 0);
}

TEST_F(ContactRulesTest, OnlineHitsPayNothingAndReportOnce) {
    m_hooks.online = true;
    Target* target = HangTarget();
    Arrow* mine = Shoot(150, 300, b2Vec2(1.0f, 0));
    Frames(10);
    EXPECT_EQ(m_hooks.coins, 0);
    EXPECT_EQ(m_hooks.hits, 0);
    EXPECT_TRUE(target->IsBeingHit());
    EXPECT_FALSE(target->IsDroped()) << "online targets go up after both flights";
    EXPECT_TRUE(mine->GetFlightEnded());
    ASSERT_EQ(m_hooks.reports.size(), 1u);
    EXPECT_TRUE(m_hooks.reports[0].hit);
    EXPECT_DOUBLE_EQ(m_hooks.reports[0].angle, -12.5);

    Arrow* theirs = Shoot(150, 300, b2Vec2(1.0f, 0), false);
    // The local player's arrow misses the target and goes into the ground. Offline that would call
    // End; here it becomes the second report, with hit false.
    Arrow* miss = Shoot(80, 420, b2Vec2(0, 0.5f));
    Frames(20);
    EXPECT_TRUE(theirs->GetFlightEnded());
    EXPECT_TRUE(miss->IsStickedToGround());
    ASSERT_EQ(m_hooks.reports.size(), 2u) << "the opponent's arrow reports nothing";
    EXPECT_FALSE(m_hooks.reports[1].hit);
    EXPECT_EQ(m_hooks.ends, 0);
}

TEST_F(ContactRulesTest, HitsOnExtrasCountForTheirVisitorsAndSendExtrasUp) {
    HangTarget(0.5, Target::M_GOLD);
    Shoot(150, 300, b2Vec2(1.0f, 0));
    Frames(10);
    EXPECT_EQ(std::count(m_hooks.calls.begin(), m_hooks.calls.end(), "GoldTargetHit"), 1);
    // The fake counts both hide calls in one field, so sending up the gold and the invisible
    // target once each gives 2.
    EXPECT_EQ(m_hooks.hideExtras, 2);
    EXPECT_EQ(m_hooks.coins, 150);
}

} // namespace
