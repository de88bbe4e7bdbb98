// Arrows in the game's real world: the two misses they find themselves, the hard-shot flag,
// sticking (inside the world's step too) with its joint and wobble, following a body that
// moves away, and their look by shooter.

#include "PlayerTestField.h"

#include "gameplay/BodyTag.h"
#include "gameplay/Consts.h"
#include "gameplay/PhysObject.h"
#include "gameplay/Trail.h"
#include "network/Net.h"
#include "network/NetSendBuffer.h"
#include "network/codec/PacketTypes.h"

#include <box2d/b2_contact.h>
#include <box2d/b2_fixture.h>
#include <box2d/b2_joint.h>
#include <box2d/b2_revolute_joint.h>
#include <box2d/b2_world_callbacks.h>

#include <cmath>

namespace {

class ArrowFlightTest : public PlayerTestField {
protected:
    /// An arrow of the local player from (x, y) px with `impulse`.
    Arrow* Shoot(double x, double y, b2Vec2 impulse, const std::string& arm = "horse",
                 bool local = true) {
        return new Arrow(b2Vec2(static_cast<float>(x / 30), static_cast<float>(y / 30)), impulse,
                         "hit1", "hit_critical1", "", arm,
                         local ? Scaffold_Mobile::GetPlayerId() : "no_id", -10);
    }
    /// A static box of `w` x `h` px at (x, y) px that arrows can stick in.
    PhysObject* Box(double x, double y, double w, double h, int kind = Consts::B_TARGET) {
        auto* box = new PhysObject(&World(), PhysObject::BOX, b2_staticBody, w, h, x, y);
        BodyTag::SetId(box->GetBody(), kind);
        return box;
    }
    b2Body* Ground() {
        for (b2Body* b = World().GetBodyList(); b != nullptr; b = b->GetNext()) {
            if (BodyTag::GetId(b) == Consts::B_GROUND) {
                return b;
            }
        }
        return nullptr;
    }
    /// The miss and hit reports queued for the server, as their hit bytes.
    static std::vector<int> ShotReports() {
        std::vector<int> hits;
        const auto& bytes = Net::GetSendBuffer().getMessage();
        for (std::size_t i = 0; i + 4 <= bytes.size();) {
            const int type = (bytes[i] << 8) | bytes[i + 1];
            const std::size_t length = (std::size_t{bytes[i + 2]} << 8) | bytes[i + 3];
            if (type == PacketTypes::PLAYER_SHOOT && length >= 1 && i + 4 < bytes.size()) {
                hits.push_back(bytes[i + 4]);
            }
            i += 4 + length;
        }
        return hits;
    }
    static int JointCount(const b2Body* body) {
        int count = 0;
        for (const b2JointEdge* e = body->GetJointList(); e != nullptr; e = e->next) {
            ++count;
        }
        return count;
    }
};

// Sticks every arrow in the first non-sensor body it touches, from inside the step, and notes
// what the arrow looked like at that moment.
class StickingListener : public b2ContactListener {
public:
    void BeginContact(b2Contact* contact) override {
        Try(contact->GetFixtureA(), contact->GetFixtureB());
        Try(contact->GetFixtureB(), contact->GetFixtureA());
    }
    int calls = 0;
    bool stuckAtOnce = false;
    int jointsDuringStep = -1;

private:
    void Try(b2Fixture* a, b2Fixture* b) {
        if (BodyTag::GetId(a->GetBody()) != Consts::B_ARROW || b->IsSensor()) {
            return;
        }
        auto* arrow = dynamic_cast<Arrow*>(BodyTag::GetParent(a->GetBody()));
        if (arrow == nullptr) {
            return;
        }
        ++calls;
        arrow->SitckTo(b->GetBody());
        stuckAtOnce = arrow->IsSticked();
        jointsDuringStep = a->GetBody()->GetJointList() == nullptr ? 0 : 1;
    }
};

} // namespace

TEST_F(ArrowFlightTest, ArrowBelowTheFieldEndsTheLocalRoundAndDies) {
    // Under the ground, short of the target.
    Arrow* arrow = Shoot(200, 560, b2Vec2(0, 0));
    const Arrow::Handle handle = arrow->GetHandle();
    int frames = 0;
    while (!arrow->IsDead() && frames < 120) {
        Frames(1);
        ++frames;
    }
    ASSERT_TRUE(arrow->IsDead());
    EXPECT_GT(arrow->GetPosPx().y, 540);
    EXPECT_TRUE(arrow->GetFlightEnded());
    EXPECT_TRUE(TheGame().GetInEndGame());
    Frames(1);
    EXPECT_EQ(*handle, nullptr); // dropped by the hub's pass
}

TEST_F(ArrowFlightTest, ArrowFiftyPixelsPastTheTargetEndsTheRoundButFliesOn) {
    const double targetX = TheGame().GetCurrTargetX();
    // A high shot over everything towards the right.
    Arrow* arrow = Shoot(targetX + 20, 100, b2Vec2(0.6f, -0.2f));
    int frames = 0;
    while (!arrow->GetFlightEnded() && frames < 200) {
        Frames(1);
        ++frames;
    }
    ASSERT_TRUE(arrow->GetFlightEnded());
    EXPECT_GT(arrow->GetPosPx().x - 50, targetX);
    EXPECT_LT(arrow->GetPosPx().x - 50, targetX + 40); // found within a frame or two
    EXPECT_TRUE(TheGame().GetInEndGame());
    EXPECT_FALSE(arrow->IsDead());
    EXPECT_TRUE(arrow->IsFlying());
}

TEST_F(ArrowFlightTest, ShotStraightUpKeepsTheHardShotFlagAndFallsOnItsLine) {
    Arrow* arrow = Shoot(119, 402, b2Vec2(0, -2.528f));
    bool rose = false;
    int risingFrames = 0;
    int fallingFrames = 0;
    for (int i = 0; i < 400 && arrow->GetPosPx().y < 420; ++i) {
        Frames(1);
        rose = rose || arrow->GetPosPx().y < 0;
        EXPECT_NEAR(arrow->GetPosPx().x, 119, 0.5);
        // Pointing along its flight: up while rising is a body angle of -90 degrees, down
        // while falling +90 (the angle follows the velocity of the frame before).
        const float vy = arrow->GetBody()->GetLinearVelocity().y;
        const double angle = std::remainder(arrow->GetBody()->GetAngle(), 2 * std::numbers::pi);
        if (vy < -1 && rose == false) {
            ++risingFrames;
            EXPECT_NEAR(angle, -std::numbers::pi / 2, 0.01) << "frame " << i;
        } else if (vy > 1) {
            ++fallingFrames;
            EXPECT_NEAR(angle, std::numbers::pi / 2, 0.01) << "frame " << i;
        }
    }
    EXPECT_TRUE(rose);
    EXPECT_TRUE(arrow->InHardShot());
    EXPECT_GT(risingFrames, 5);
    EXPECT_GT(fallingFrames, 5);
    EXPECT_GT(arrow->GetPosPx().y, 380);
}

TEST_F(ArrowFlightTest, ArrowTurnsAlongItsFlight) {
    Arrow* arrow = Shoot(300, 100, b2Vec2(0.5f, 0.0f));
    Frames(3);
    const b2Vec2 v = arrow->GetBody()->GetLinearVelocity();
    const double flight = std::atan2(v.y, v.x); // clockwise on screen, like body angles
    // The angle is set from the velocity before the step that follows, so allow a step's turn.
    EXPECT_NEAR(std::remainder(arrow->GetBody()->GetAngle() - flight, 2 * std::numbers::pi), 0,
                0.1);
    // Falling to the right: turned clockwise, a little.
    const double turned = std::remainder(arrow->GetBody()->GetAngle(), 2 * std::numbers::pi);
    EXPECT_GT(turned, 0);
    EXPECT_LT(turned, std::numbers::pi / 2);
}

TEST_F(ArrowFlightTest, StickInsideTheStepIsMarkedAtOnceAndJointedAfterIt) {
    StickingListener listener;
    World().SetContactListener(&listener);
    PhysObject* box = Box(400, 200, 20, 120);
    Arrow* arrow = Shoot(300, 200, b2Vec2(1.0f, 0));
    for (int i = 0; i < 60 && listener.calls == 0; ++i) {
        Frames(1);
    }
    World().SetContactListener(nullptr);
    ASSERT_GE(listener.calls, 1);
    EXPECT_TRUE(listener.stuckAtOnce);
    EXPECT_EQ(listener.jointsDuringStep, 0); // the engine forbids a joint inside its step
    ASSERT_TRUE(arrow->IsSticked());
    EXPECT_FALSE(arrow->IsFlying());
    EXPECT_FALSE(arrow->IsStickedToGround());

    b2Body* body = arrow->GetBody();
    ASSERT_EQ(JointCount(body), 1);
    b2Joint* joint = body->GetJointList()->joint;
    ASSERT_EQ(joint->GetType(), e_revoluteJoint);
    auto* revolute = static_cast<b2RevoluteJoint*>(joint);
    EXPECT_TRUE(revolute->IsLimitEnabled());
    EXPECT_NEAR(revolute->GetLowerLimit(), -10 * std::numbers::pi / 180, 1e-6);
    EXPECT_NEAR(revolute->GetUpperLimit(), 10 * std::numbers::pi / 180, 1e-6);
    EXPECT_EQ(body->GetJointList()->other, box->GetBody());
    EXPECT_TRUE(body->GetFixtureList()->IsSensor());

    // A second stick, in the same body or another, changes nothing.
    arrow->SitckTo(box->GetBody());
    arrow->SitckTo(Ground());
    Frames(1);
    EXPECT_EQ(JointCount(body), 1);
    EXPECT_FALSE(arrow->IsStickedToGround());
}

TEST_F(ArrowFlightTest, StuckArrowWobblesEighteenFramesWithinTheJointLimit) {
    Arrow* arrow = Shoot(500, 300, b2Vec2(0, 0));
    PhysObject* box = Box(500, 300, 40, 40);
    arrow->SitckTo(box->GetBody());
    const double offsets[] = {2, 4, 6, 8, 10, 12, 10, 8, 6, 4, 2, 0, -2, -4, -6, -8, -10, -12};
    for (double expected : offsets) {
        Frames(1);
        EXPECT_DOUBLE_EQ(arrow->GetWobbleOffset(), expected);
        const double relative = arrow->GetBody()->GetAngle() - box->GetBody()->GetAngle();
        EXPECT_LE(std::abs(relative), 12 * std::numbers::pi / 180 + 1e-6);
    }
    EXPECT_EQ(arrow->GetWobbleCount(), 1);
    Frames(5);
    EXPECT_DOUBLE_EQ(arrow->GetWobbleOffset(), -12); // finished: no further wobble
    // The step pulls the overshoot back to the joint's limit.
    const double relative = arrow->GetBody()->GetAngle() - box->GetBody()->GetAngle();
    EXPECT_NEAR(relative, -10 * std::numbers::pi / 180, 0.04);
}

TEST_F(ArrowFlightTest, StuckArrowRidesUpWithABodyMovedAway) {
    PhysObject* box = Box(600, 300, 20, 120);
    Arrow* arrow = Shoot(590, 300, b2Vec2(0, 0));
    arrow->SitckTo(box->GetBody());
    Frames(1);
    const b2Vec2 offset = arrow->GetBody()->GetPosition() - box->GetBody()->GetPosition();
    // A withdrawing target: a static body moved 6 px up every frame, carrying no velocity.
    for (int i = 0; i < 60; ++i) {
        b2Body* target = box->GetBody();
        target->SetTransform(target->GetPosition() - b2Vec2(0, 0.2f), 0);
        Frames(1);
        const b2Vec2 now = arrow->GetBody()->GetPosition() - target->GetPosition();
        ASSERT_NEAR((now.x - offset.x) * 30, 0, 1.0) << "frame " << i;
        ASSERT_NEAR((now.y - offset.y) * 30, 0, 1.0) << "frame " << i;
    }
    EXPECT_FALSE(arrow->IsDead());
}

TEST_F(ArrowFlightTest, ArrowStuckInADestroyedBodyIsDeadAtItsNextUpdate) {
    PhysObject* box = Box(600, 300, 20, 120);
    Arrow* arrow = Shoot(590, 300, b2Vec2(0, 0));
    arrow->SitckTo(box->GetBody());
    Frames(2);
    ASSERT_FALSE(arrow->IsDead());
    box->Destroy();
    Frames(1);
    EXPECT_TRUE(arrow->IsDead());
}

TEST_F(ArrowFlightTest, StickInABodyDestroyedBeforeTheJointWasMadeLeavesTheArrowToDie) {
    StickingListener listener;
    World().SetContactListener(&listener);
    PhysObject* box = Box(400, 200, 20, 120);
    const Arrow::Handle handle = Shoot(300, 200, b2Vec2(1.0f, 0))->GetHandle();
    // The box goes within the same step as the contact: its removal is queued before the joint.
    struct Killer : b2ContactListener {
        StickingListener* inner;
        PhysObject* box;
        void BeginContact(b2Contact* contact) override {
            box->Destroy();
            inner->BeginContact(contact);
        }
    } killer;
    killer.inner = &listener;
    killer.box = box;
    World().SetContactListener(&killer);
    for (int i = 0; i < 60 && listener.calls == 0; ++i) {
        Frames(1);
    }
    World().SetContactListener(nullptr);
    ASSERT_GE(listener.calls, 1);
    ASSERT_NE(*handle, nullptr);
    EXPECT_TRUE((*handle)->IsSticked());
    Frames(1); // no joint: found dead, then dropped
    EXPECT_EQ(*handle, nullptr);
}

TEST_F(ArrowFlightTest, GroundStickMovesThePlainArrowBehindTheGroundPicture) {
    Arrow* arrow = Shoot(300, 430, b2Vec2(0, 0), "no_such_character");
    ASSERT_EQ(arrow->GetArm(), nullptr); // no arrow skeleton: the plain picture is the arrow
    EXPECT_TRUE(arrow->GetImage()->visible());
    arrow->SitckTo(Ground());
    EXPECT_TRUE(arrow->IsStickedToGround());
    EXPECT_EQ(arrow->GetImage()->parent(), GameCamera::Sprite2().get());
    EXPECT_EQ(GameCamera::Sprite2()->childIndex(*arrow->GetImage()), 0);
}

TEST_F(ArrowFlightTest, TrailAndFadeFollowTheShooter) {
    struct Case {
        const char* arm;
        float red;
        float green;
        float headAlpha;
    };
    const Case cases[] = {{"dementor", 0x64 / 255.0f, 1, 1},
                          {"dragon", 1, 0, 0.6f},
                          {"hellthing", 1, 0, 0.4f},
                          {"horse", 1, 1, 0.4f}};
    for (const Case& c : cases) {
        Arrow* arrow = Shoot(300, 100, b2Vec2(0.5f, 0), c.arm);
        const auto& v = arrow->GetTrail()->vertices();
        EXPECT_NEAR(v.back().r, c.red, 1e-3) << c.arm;
        EXPECT_NEAR(v.back().g, c.green, 1e-3) << c.arm;
        EXPECT_NEAR(v.front().a, c.headAlpha * 28 / 29, 1e-3) << c.arm;
        EXPECT_EQ(arrow->GetTrail()->parent(), GameCamera::Sprite4().get());
    }

    // The opponent's arrow fades in over 0.2 s; its trail waits until it is 10 % visible.
    // Beside it, the same shot of the local player, whose trail follows from the start.
    Arrow* theirs = Shoot(300, 100, b2Vec2(0.5f, 0), "horse", false);
    Arrow* ours = Shoot(300, 300, b2Vec2(0.5f, 0), "horse");
    ASSERT_NE(theirs->GetArm(), nullptr);
    EXPECT_FLOAT_EQ(theirs->GetArm()->display()->alpha(), 0);
    const platform::Point theirStart = theirs->GetTrail()->Points().front();
    const platform::Point ourStart = ours->GetTrail()->Points().front();
    Frames(2); // 1/12 visible after the first frame: its position is not taken
    EXPECT_GT(ours->GetTrail()->Points().front().x, ourStart.x + 1);
    EXPECT_FLOAT_EQ(theirs->GetTrail()->Points().front().x, theirStart.x);
    Frames(1); // 2/12 visible at the second: taken, and the next refresh follows it
    EXPECT_GT(theirs->GetTrail()->Points().front().x, theirStart.x + 1);
    Frames(9);
    EXPECT_FLOAT_EQ(theirs->GetArm()->display()->alpha(), 1);
}

TEST_F(ArrowFlightTest, ShootersWithFlightParticlesShedAtMostOnePerFrame) {
    Shoot(200, 100, b2Vec2(0.5f, -0.3f), "horse"); // sheds nothing
    const int plain = GameCamera::Sprite4()->numChildren();
    Frames(5);
    EXPECT_EQ(GameCamera::Sprite4()->numChildren(), plain);

    Shoot(200, 100, b2Vec2(0.5f, -0.3f), "animekawaii"); // one every 0.02 s
    const int withArrow = GameCamera::Sprite4()->numChildren();
    Frames(5); // frames of 1/60 s: a particle in frames 1, 3 and 5
    EXPECT_EQ(GameCamera::Sprite4()->numChildren() - withArrow, 3);
    for (int i = 0; i < 3; ++i) {
        m_host->Frame(100); // frames five times the period still shed one each
    }
    EXPECT_EQ(GameCamera::Sprite4()->numChildren() - withArrow, 6);
}

TEST_F(ArrowFlightTest, OnlineArrowsReportOneMissAndNeverEndTheRound) {
    TheGame().NewGame(Game::ONLINE_PLAY);
    Net::ClearSendBuffer();
    // Past the target, then below the field beyond the ground's end: one report only.
    ASSERT_LT(TheGame().GetCurrTargetX() + 50, 970);
    Arrow* mine = Shoot(970, 300, b2Vec2(0.2f, 0));
    Arrow* theirs = Shoot(970, 300, b2Vec2(0.2f, 0), "horse", false);
    int frames = 0;
    while (!mine->IsDead() && frames < 600) {
        Frames(1);
        ++frames;
    }
    ASSERT_TRUE(mine->IsDead()) << "fell below the field";
    EXPECT_TRUE(mine->GetFlightEnded());
    EXPECT_TRUE(theirs->GetFlightEnded());
    EXPECT_FALSE(TheGame().GetInEndGame());
    EXPECT_EQ(ShotReports(), std::vector<int>{0});
}
