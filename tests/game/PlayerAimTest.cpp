// The bow swing, the shot's impulse and starting point, the replay of a relayed angle, and
// when shooting is allowed again.

#include "PlayerTestField.h"

#include "gameplay/PhysObject.h"

#include <cmath>
#include <vector>

namespace {

class PlayerAimTest : public PlayerTestField {};

} // namespace

TEST_F(PlayerAimTest, HeldFingerSwingsUpAndShootsStraightUpOnTheSixtiethStep) {
    BasePlayer& player = Place(BasePlayer::HORSE_SKIN);
    player.SetInAim(true);
    std::vector<double> angles;
    for (int step = 1; step <= 59; ++step) {
        player.BaseUpdate(1.0 / 60);
        angles.push_back(player.GetAngle());
        ASSERT_EQ(player.GetArrow(), nullptr) << "shot early at step " << step;
    }
    EXPECT_DOUBLE_EQ(angles.front(), -1.5);
    EXPECT_DOUBLE_EQ(angles[29], -45);
    EXPECT_DOUBLE_EQ(angles.back(), -88.5);

    player.BaseUpdate(1.0 / 60); // the 60th step passes -89: the shot goes at -90
    Arrow* arrow = player.GetArrow();
    ASSERT_NE(arrow, nullptr);
    EXPECT_DOUBLE_EQ(arrow->GetShotAngle(), -90);
    EXPECT_FALSE(player.IsInAim());
    const b2Vec2 impulse = ImpulseOf(*arrow);
    EXPECT_NEAR(impulse.x, 0, 1e-4);
    EXPECT_NEAR(impulse.y, -2.5 * 90 / 89, 1e-4);

    // The step kept its flipped sign: the next swing shows +1.5 first, then 0, -1.5, ...
    player.SetInAim(true);
    player.BaseUpdate(1.0 / 60);
    EXPECT_DOUBLE_EQ(player.GetAngle(), 1.5);
    player.BaseUpdate(1.0 / 60);
    EXPECT_DOUBLE_EQ(player.GetAngle(), 0);
    player.BaseUpdate(1.0 / 60);
    EXPECT_DOUBLE_EQ(player.GetAngle(), -1.5);
}

TEST_F(PlayerAimTest, ImpulseGrowsWithElevationAlongTheBowFromTheBowPoint) {
    struct Case {
        int steps;      // swing steps before the release
        double angle;   // bow angle at the release
        double impulse; // max(0.4, 2.5 x elevation / 89)
    };
    const Case cases[] = {
        {0, 0, 0.4},
        {9, -13.5, 0.4},
        {20, -30, 2.5 * 30 / 89},
        {59, -88.5, 2.5 * 88.5 / 89},
    };
    BasePlayer& player = Place(BasePlayer::ARCHER_SKIN);
    for (const Case& c : cases) {
        player.SetInAim(true);
        for (int i = 0; i < c.steps; ++i) {
            player.BaseUpdate(1.0 / 60);
        }
        ASSERT_TRUE(player.SetInAim(false)) << c.angle;
        Arrow* arrow = player.GetArrow();
        ASSERT_NE(arrow, nullptr);
        EXPECT_DOUBLE_EQ(arrow->GetShotAngle(), c.angle);
        const b2Vec2 impulse = ImpulseOf(*arrow);
        const double radians = -c.angle * std::numbers::pi / 180;
        EXPECT_NEAR(impulse.x, c.impulse * std::cos(radians), 1e-4) << c.angle;
        EXPECT_NEAR(impulse.y, -c.impulse * std::sin(radians), 1e-4) << c.angle;
        // Every arrow starts at the bow box's centre, (119, 402) px.
        EXPECT_NEAR(arrow->GetPosPx().x, 119, 1e-3);
        EXPECT_NEAR(arrow->GetPosPx().y, 402, 1e-3);
        TheGame().SetCanShoot(true);
    }
}

TEST_F(PlayerAimTest, CancelledAimNeverShootsAndSecondStartRestartsFromLevel) {
    BasePlayer& player = Place(BasePlayer::HORSE_SKIN);
    player.SetInAim(true);
    for (int i = 0; i < 10; ++i) {
        player.BaseUpdate(1.0 / 60);
    }
    player.SetInAim(true);
    EXPECT_DOUBLE_EQ(player.GetAngle(), 0);
    EXPECT_TRUE(player.IsInAim());
    EXPECT_FALSE(player.SetInAim(false, false));
    EXPECT_EQ(player.GetArrow(), nullptr);
    EXPECT_FALSE(player.IsInAim());
}

TEST_F(PlayerAimTest, ReplayedAngleIsShotExactlyInTheStepAfterTheSwingPassesIt) {
    // The opponent's character stands 80 px further right but shoots from the same bow point.
    BasePlayer& opponent = Place(BasePlayer::HORSE_SKIN, false, 80, -10);
    EXPECT_FLOAT_EQ(opponent.GetArmature()->display()->x(), 200);
    opponent.ShootAtAngle(-30);
    int steps = 0;
    while (opponent.GetArrow() == nullptr && steps < 100) {
        opponent.BaseUpdate(1.0 / 60);
        ++steps;
    }
    // The swing reaches -31.5 at step 21; the replay fires at the start of step 22.
    EXPECT_EQ(steps, 22);
    ASSERT_NE(opponent.GetArrow(), nullptr);
    EXPECT_DOUBLE_EQ(opponent.GetArrow()->GetShotAngle(), -30);
    EXPECT_NEAR(opponent.GetArrow()->GetPosPx().x, 119, 1e-3);
    // Not the local player's: shooting stays allowed and the arrow starts invisible.
    EXPECT_TRUE(TheGame().GetCanShoot());
    ASSERT_NE(opponent.GetArrow()->GetArm(), nullptr);
    EXPECT_FLOAT_EQ(opponent.GetArrow()->GetArm()->display()->alpha(), 0);
}

TEST_F(PlayerAimTest, LocalShotBlocksShootingUntilTheAttackAnimationEnds) {
    BasePlayer& player = Place(BasePlayer::HORSE_SKIN);
    TheGame().SetCanShoot(true);
    player.SetInAim(true);
    player.SetInAim(false);
    EXPECT_FALSE(TheGame().GetCanShoot());
    int frames = 0;
    while (!TheGame().GetCanShoot() && frames < 120) {
        Frames(1);
        ++frames;
    }
    EXPECT_TRUE(TheGame().GetCanShoot());
    EXPECT_GT(frames, 10); // it waits for the animation, not the next frame
    EXPECT_LE(frames, 61);
}

TEST_F(PlayerAimTest, ShotAfterTheRoundEndedDoesNothing) {
    BasePlayer& player = Place(BasePlayer::HORSE_SKIN);
    TheGame().End();
    ASSERT_TRUE(TheGame().GetInEndGame());
    player.SetInAim(true);
    EXPECT_TRUE(player.SetInAim(false));   // the release asks for a shot ...
    EXPECT_EQ(player.GetArrow(), nullptr); // ... which the ended round refuses
}

TEST_F(PlayerAimTest, PoseFollowsTheBowWithTheHeadTurningByItsFactor) {
    struct Case {
        int id;
        double factor;
    };
    for (const Case c : {Case{BasePlayer::HORSE_SKIN, 0}, Case{BasePlayer::ZOMBIE_SKIN, 0.3},
                         Case{BasePlayer::ARCHER_SKIN, 0.5}}) {
        BasePlayer& player = Place(c.id);
        auto arm = player.GetArmature();
        ASSERT_NE(arm, nullptr);
        player.SetInAim(true);
        for (int i = 0; i < 20; ++i) {
            player.BaseUpdate(1.0 / 60);
        }
        const double radians = -30 * std::numbers::pi / 180;
        EXPECT_NEAR(arm->getBone("front_hand")->rotationOffset(), radians, 1e-9);
        EXPECT_NEAR(arm->getBone("back_hand")->rotationOffset(), radians, 1e-9);
        EXPECT_NEAR(arm->getBone("head")->rotationOffset(), radians * c.factor, 1e-9) << c.id;
        EXPECT_EQ(arm->animation().currentAnimationName(), "aim");
        // The bow box turns with the bow.
        EXPECT_NEAR(player.GetWeapon()->GetBody()->GetAngle(), radians, 1e-6);
        player.SetInAim(false, false);
    }
}

namespace {

// Characters whose content lacks what the shot waits for: "silent" plays an attack that raises
// no "attack_end", "mute" has no attack at all.
const char* const kSilentPack = R"({
  "pack": "SilentAnim",
  "atlas": { "image": "TestAnim.png", "frames": { "hand": { "x": 32, "y": 0, "w": 16, "h": 8 } } },
  "skeletons": [
    { "name": "silent_hand", "defaultAnimation": "aim",
      "bones": [ { "name": "root" } ],
      "slots": [ { "name": "hand", "bone": "root", "picture": "hand" } ],
      "animations": [ { "name": "aim", "duration": 1 }, { "name": "attack", "duration": 0.5 } ] },
    { "name": "silent", "defaultAnimation": "idle",
      "bones": [ { "name": "root" }, { "name": "front_hand", "parent": "root" } ],
      "slots": [ { "name": "front_hand", "bone": "front_hand", "skeleton": "silent_hand" } ],
      "animations": [ { "name": "idle", "duration": 1, "loop": true },
                      { "name": "aim", "duration": 1 }, { "name": "attack", "duration": 0.5 } ] },
    { "name": "mute", "defaultAnimation": "idle",
      "bones": [ { "name": "root" } ],
      "animations": [ { "name": "idle", "duration": 1, "loop": true } ] }
  ]
})";

class StandInCharacter : public BasePlayer {
public:
    explicit StandInCharacter(const char* skeleton) { m_armatureName = skeleton; }
};

} // namespace

TEST_F(PlayerAimTest, ContentWithoutAttackEndStillReleasesShooting) {
    platform::SkeletonFactory& factory = *Scaffold_Mobile::Factory();
    factory.addPackData(kSilentPack, "SilentAnim", std::string(FLETCHWYN_TEST_DATA) + "/skeleton");
    factory.advance();
    ASSERT_TRUE(factory.hasSkeleton("silent"));

    // With no attack to wait for, shooting is released at once.
    StandInCharacter mute("mute");
    mute.SetId(Scaffold_Mobile::GetPlayerId());
    mute.CreateForGame();
    mute.SetInAim(true);
    mute.SetInAim(false);
    EXPECT_NE(mute.GetArrow(), nullptr);
    EXPECT_TRUE(TheGame().GetCanShoot());
    mute.Destroy();

    // The attack's own end releases shooting after its second of play.
    StandInCharacter silent("silent");
    silent.SetId(Scaffold_Mobile::GetPlayerId());
    silent.CreateForGame();
    silent.SetInAim(true);
    silent.SetInAim(false);
    ASSERT_FALSE(TheGame().GetCanShoot());
    int frames = 0;
    while (!TheGame().GetCanShoot() && frames < 300) {
        Frames(1);
        ++frames;
    }
    EXPECT_TRUE(TheGame().GetCanShoot());
    EXPECT_GE(frames, 59);
    EXPECT_LE(frames, 62);
    silent.Destroy();
}
