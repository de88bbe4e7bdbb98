/*
 * Follows particles through their life on a running field: Make creates one at (100, 200), Frames
 * moves the field on, and the checks read its picture part, clip and remaining life. Visibility,
 * delay, life and fading go by elapsed time, whereas drift and spin go by the number of frames. A
 * dead particle is dropped at the next pass, so a test must not use its pointer after that.
 */
#include "FieldWithContent.h"

#include "gameplay/GameCamera.h"
#include "gameplay/Particle.h"

#include <gtest/gtest.h>

namespace {

class ParticleTest : public FieldWithContent {
protected:
    // Unless told otherwise a particle lives one second, plays once at 60 frames per second and
    // has no delay. Nothing here deletes it.
    Particle* Make(std::string_view name, double life = 1, double fps = 60, bool loop = false,
                   double delay = 0) {
        auto* particle = new Particle();
        particle->Create({100, 200}, name, platform::BlendMode::Normal, life, fps, nullptr, loop,
                         delay);
        return particle;
    }
    // Particle parts are attached to Sprite4, so an unchanged count shows that nothing was added
    // to the screen.
    int ActionChildren() const { return GameCamera::Sprite4()->numChildren(); }
};

} // namespace

TEST_F(ParticleTest, ExactNameIsAStillPictureAndAPrefixIsAClip) {
    Particle* still = Make("particle_snail_slime");
    EXPECT_EQ(still->GetClip(), nullptr);
    ASSERT_NE(still->GetPart(), nullptr);

    Particle* clip = Make("effect_arrow_hit_ground");
    ASSERT_NE(clip->GetClip(), nullptr);
    EXPECT_GE(clip->GetClip()->numFrames(), 24);

    // Centred, scaled between 0.7 and 1, hidden until its first update.
    const auto& part = clip->GetPart();
    EXPECT_FLOAT_EQ(part->pivotX(), static_cast<float>(part->picture()->width()) / 2);
    EXPECT_GE(part->scaleX(), 0.7f);
    EXPECT_LT(part->scaleX(), 1.0f);
    EXPECT_FALSE(part->visible());
    EXPECT_EQ(part->parent(), GameCamera::Sprite4().get());
    Frames(1);
    EXPECT_TRUE(part->visible());
}

TEST_F(ParticleTest, UnknownNameShowsNothingAndIsGoneAtTheNextPass) {
    const int before = ActionChildren();
    Particle* missing = Make("no_such_picture");
    // It is dead straight after Create, before any frame has run.
    EXPECT_TRUE(missing->IsDead());
    EXPECT_EQ(ActionChildren(), before);
    Frames(1); // dropped without a crash
}

TEST_F(ParticleTest, DelayKeepsItHiddenAndItsLifeStartsWhenItShows) {
    // At 60 frames per second 0.09 s is 5.4 frames: five frames reach 0.083 s and the sixth 0.1 s.
    Particle* p = Make("particle_snail_slime", 0.5, 60, false, 0.09);
    // Taken by value because the part is still checked after the particle itself has been dropped.
    const auto part = p->GetPart();
    Frames(6); // the delay runs out in the sixth frame, which still shows nothing
    EXPECT_FALSE(part->visible());
    EXPECT_DOUBLE_EQ(p->GetLife(), 0.5);
    Frames(1);
    EXPECT_TRUE(part->visible());
    EXPECT_NEAR(p->GetLife(), 0.5 - 1.0 / 60, 1e-9);
    // The life of 0.5 s is 30 frames and one is already used, so 29 would do; the extra one
    // absorbs rounding.
    Frames(30);
    EXPECT_TRUE(p->IsDead());
    Frames(1);
    EXPECT_EQ(part->parent(), nullptr);
}

TEST_F(ParticleTest, OneShotClipEndsOnItsLastFrameBeforeItsLifeIsOver) {
    Particle* p = Make("effect_arrow_hit_ground", 5, 24);
    const int frames = p->GetClip()->numFrames();
    int lived = 0;
    // The limit of 600 frames is 10 s, twice the life, so the loop ends even if the particle never
    // dies. For a clip of 24 frames the estimate below is 23 * 60 / 24 + 1, or 58 in whole
    // numbers, with 2 frames of leeway.
    while (!p->IsDead() && lived < 600) {
        Frames(1);
        ++lived;
    }
    // The last frame is reached after (frames - 1) / 24 s of showing, well inside 5 s.
    EXPECT_NEAR(lived, (frames - 1) * 60 / 24 + 1, 2);
    EXPECT_FALSE(p->GetPart()->visible());
}

TEST_F(ParticleTest, LoopedClipFadesOverTheLastSecondOfItsLife) {
    Particle* p = Make("particle_snow", 1.5, 20, true);
    ASSERT_NE(p->GetClip(), nullptr);
    EXPECT_LT(p->GetClip()->currentFrame(), p->GetClip()->numFrames() - 1);
    const auto part = p->GetPart();
    Frames(30); // 0.5 s shown: a whole second left
    EXPECT_FLOAT_EQ(part->alpha(), 1.0f);
    // Another 0.5 s leaves half a second of life, and the alpha follows the seconds left: 0.5.
    Frames(30);
    EXPECT_NEAR(part->alpha(), 0.5f, 0.02f);
    EXPECT_FALSE(p->IsDead());
    Frames(31);
    EXPECT_TRUE(p->IsDead());
    EXPECT_FLOAT_EQ(part->alpha(), 0.0f);
}

// The fade scales the alpha set after creation. If it used the seconds left directly, the flake
// would jump from 0.7 to 1 as the last second began.
TEST_F(ParticleTest, LoopedClipFadesFromTheAlphaItWasGiven) {
    Particle* p = Make("particle_snow", 1.5, 20, true);
    p->SetAlpha(0.7f); // a falling snowflake
    const auto part = p->GetPart();
    Frames(30);
    EXPECT_FLOAT_EQ(part->alpha(), 0.7f);
    Frames(30); // half of the last second left: half of 0.7, never above it
    EXPECT_NEAR(part->alpha(), 0.35f, 0.02f);
}

// Three updates add three steps, although the last one lasts 0.1 s: x is 100 + 3 * 2, y is 200 - 3
// and the angle 1 + 3 * 0.1. Scaled by time, the long frame would count as six and bring x to 116.
TEST_F(ParticleTest, DriftAndSpinArePerFrameWhateverTheFrameTime) {
    Particle* p = Make("particle_snail_slime", 10);
    p->SetSpeed(2, -1);
    p->SetRotationSpeed(0.1f);
    p->SetAngle(1);
    p->SetScale(2);
    p->SetAlpha(0.7f);
    Frames(2, 1.0 / 60);
    Frames(1, 0.1);
    const auto& part = p->GetPart();
    EXPECT_FLOAT_EQ(part->x(), 106);
    EXPECT_FLOAT_EQ(part->y(), 197);
    EXPECT_NEAR(part->rotation(), 1.3f, 1e-5);
    EXPECT_FLOAT_EQ(part->scaleX(), 2);
    EXPECT_FLOAT_EQ(part->alpha(), 0.7f);
}
