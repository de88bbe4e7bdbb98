#include "SkeletonTestPack.h"

#include "platform/display/Container.h"

#include <gtest/gtest.h>

#include <cmath>

using platform::ArmaturePtr;

namespace {

class SkeletonAnimation : public ::testing::Test {
protected:
    void SetUp() override {
        factory = loadTestFactory();
        hero = factory->buildArmature("hero");
        ASSERT_NE(hero, nullptr);
        body = hero->getBone("body");
        hand = hero->getBone("front_hand");
        ASSERT_NE(body, nullptr);
        ASSERT_NE(hand, nullptr);
    }

    /// The body bone's pose relative to the skeleton's setup (body sits at y -40).
    double bodyX() const { return body->global().x; }
    double bodyY() const { return body->global().y + 40; }

    std::unique_ptr<platform::SkeletonFactory> factory;
    ArmaturePtr hero;
    platform::BonePtr body;
    platform::BonePtr hand;
};

TEST_F(SkeletonAnimation, StartsOnItsDefaultAnimation) {
    EXPECT_EQ(hero->name(), "hero");
    EXPECT_EQ(hero->animation().currentAnimationName(), "idle");
    EXPECT_TRUE(hero->animation().isPlaying());
    EXPECT_EQ(hand->childArmature()->animation().currentAnimationName(), "swing");
}

TEST_F(SkeletonAnimation, KeyframesAreTweenedAtGivenTimes) {
    struct Case {
        const char* animation;
        double duration; // -1: the data's own
        double time;
        double x;
        double y;
    };
    const Case cases[] = {
        // idle: y 0 -> -10 -> 0 over one second, linear, looping.
        {"idle", -1, 0.0, 0, 0},
        {"idle", -1, 0.25, 0, -5},
        {"idle", -1, 0.5, 0, -10},
        {"idle", -1, 0.75, 0, -5},
        {"idle", -1, 1.25, 0, -5}, // wrapped into the second pass
        // attack: x steps at 0 -> 10 at 0.25, then eases in and out to 20 at 0.5; played once.
        {"attack", -1, 0.2, 0, 0},
        {"attack", -1, 0.25, 10, 0},
        {"attack", -1, 0.3125, 11.5625, 0}, // smoothstep(0.25) = 0.15625
        {"attack", -1, 0.375, 15, 0},
        {"attack", -1, 3.0, 20, 0}, // rests on its last pose
        // Played over 1 s instead of 0.5 s: half speed.
        {"attack", 1.0, 0.75, 15, 0},
        {"attack", 0.25, 0.1875, 15, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.animation) + " at " + std::to_string(c.time));
        ASSERT_TRUE(hero->animation().play(c.animation, 0, c.duration));
        hero->advanceTime(c.time);
        EXPECT_NEAR(bodyX(), c.x, 1e-9);
        EXPECT_NEAR(bodyY(), c.y, 1e-9);
    }
}

TEST_F(SkeletonAnimation, PlayedOnceAnimationCompletesOnce) {
    EventLog log;
    hero->addEventListener(log.listener());
    hero->animation().play("attack", 0);
    hero->advanceTime(0.3);
    EXPECT_FALSE(hero->animation().isComplete());
    hero->advanceTime(0.3);
    hero->advanceTime(0.3);
    EXPECT_TRUE(hero->animation().isComplete());
    EXPECT_FALSE(hero->animation().isPlaying());
    EXPECT_EQ(log.labels, (std::vector<std::string>{"hit", "complete:attack"}));
}

TEST_F(SkeletonAnimation, CrossFadeBlendsFromThePreviousPose) {
    hero->animation().play("attack", 0);
    hero->advanceTime(0.1); // body x 0
    hero->animation().play("still", 1.0);
    hero->advanceTime(0.5);
    EXPECT_NEAR(bodyX(), 50, 1e-9); // halfway from 0 to 100
    hero->advanceTime(0.5);
    EXPECT_NEAR(bodyX(), 100, 1e-9);
    // A negative fade-in means the animation's own: idle fades in over 0.2 s.
    hero->animation().play("idle");
    hero->advanceTime(0.1);
    EXPECT_NEAR(bodyX(), 50, 1e-9);
    EXPECT_NEAR(bodyY(), -1, 1e-9); // half of idle's -2 at 0.1 s
}

TEST_F(SkeletonAnimation, HeldAnimationStaysAtItsFractionAndRaisesNothing) {
    EventLog log;
    hero->addEventListener(log.listener());
    ASSERT_TRUE(hero->animation().gotoAndStopByProgress("aim", 0.5));
    // Shown at once, before any advance.
    EXPECT_NEAR(degrees(hand->global().rotation()), 45, 1e-9);
    hero->advanceTime(0.7);
    EXPECT_NEAR(degrees(hand->global().rotation()), 45, 1e-9);
    EXPECT_FALSE(hero->animation().isPlaying());
    EXPECT_FALSE(hero->animation().isComplete());
    hero->animation().gotoAndStopByTime("idle", 0.5); // over idle's mark, held
    hero->advanceTime(1.0);
    EXPECT_NEAR(bodyY(), -10, 1e-9);
    EXPECT_TRUE(log.labels.empty());
    EXPECT_TRUE(hero->animation().gotoAndStopByProgress("aim", 7)); // clamped to the end
    EXPECT_NEAR(degrees(hand->global().rotation()), 90, 1e-9);
}

TEST_F(SkeletonAnimation, UnknownAnimationChangesNothing) {
    EXPECT_FALSE(hero->animation().play("nope"));
    EXPECT_FALSE(hero->animation().gotoAndStopByProgress("nope", 0.5));
    EXPECT_EQ(hero->animation().currentAnimationName(), "idle");
    EXPECT_TRUE(hero->animation().isPlaying());
}

TEST_F(SkeletonAnimation, FrameEventsFireOncePerPass) {
    struct Case {
        std::vector<double> steps;
        int expected;
    };
    // idle is 1 s long with its mark at 0.5 s.
    const Case cases[] = {
        {{0.25, 0.25}, 1},              // reaching the mark exactly counts
        {{0.5, 0.0, 0.0}, 1},           // standing on it does not count again
        {{0.25, 0.25, 0.375, 0.25}, 1}, // across the loop wrap, before the next mark
        {{0.25, 0.25, 0.375, 0.25, 0.375}, 2},
        {{2.625}, 3}, // one frame longer than the animation: 0.5, 1.5, 2.5
        {{0.625, 0.9375}, 2},
    };
    for (const Case& c : cases) {
        hero->animation().play("idle", 0);
        EventLog log;
        const auto id = hero->addEventListener(log.listener());
        for (double dt : c.steps) {
            hero->advanceTime(dt);
        }
        EXPECT_EQ(log.count("idle_mid"), c.expected) << "after " << c.steps.size() << " steps";
        hero->removeEventListener(id);
    }
}

TEST_F(SkeletonAnimation, NestedSkeletonRaisesItsOwnEventsToItsListeners) {
    const ArmaturePtr child = hand->childArmature();
    ASSERT_NE(child, nullptr);
    EventLog childLog;
    EventLog parentLog;
    child->addEventListener(childLog.listener());
    hero->addEventListener(parentLog.listener());
    // The hand swings once per second with "attack_end" at 0.25 s; it advances with its parent.
    hero->advanceTime(0.2);
    EXPECT_EQ(childLog.count("attack_end"), 0);
    hero->advanceTime(0.1);
    EXPECT_EQ(childLog.count("attack_end"), 1);
    hero->advanceTime(2.0); // passes 1.25 and 2.25
    EXPECT_EQ(childLog.count("attack_end"), 3);
    // Its mark at time 0 is passed at the start and again at each wrap (1.0 and 2.0).
    EXPECT_EQ(childLog.count("swing_start"), 3);
    EXPECT_EQ(parentLog.count("attack_end"), 0);
    EXPECT_NEAR(child->animation().currentTime(), 0.3, 1e-9);
}

TEST_F(SkeletonAnimation, BoneOffsetsSurviveTheNextAdvance) {
    hand->setRotationOffset(0.5);
    hero->getBone("head")->setPositionOffset(3, -4);
    hero->animation().gotoAndStopByProgress("aim", 0.5);
    hero->advanceTime(0.1);
    hero->advanceTime(0.1);
    EXPECT_NEAR(hand->global().rotation(), std::numbers::pi / 4 + 0.5, 1e-9);
    const auto head = hero->getBone("head");
    EXPECT_NEAR(head->global().x, 3, 1e-9);
    EXPECT_NEAR(head->global().y, -40 - 20 - 4, 1e-9);
    // The nested skeleton's display follows the turned bone.
    EXPECT_NEAR(hand->display()->rotation(), std::numbers::pi / 4 + 0.5, 1e-6);
    EXPECT_EQ(hand->display()->parent(), hero->display().get());
}

TEST_F(SkeletonAnimation, ChildBonesFollowTheirParents) {
    // The body turns the hand's position with it: rotate the body a quarter turn.
    body->setRotationOffset(std::numbers::pi / 2);
    hero->animation().gotoAndStopByTime("aim", 0);
    const auto& t = hand->global();
    EXPECT_NEAR(t.x, 0, 1e-9); // (10, 0) turned clockwise becomes (0, 10) below the body
    EXPECT_NEAR(t.y, -40 + 10, 1e-9);
    EXPECT_NEAR(t.skewX, std::numbers::pi / 2, 1e-9);
    EXPECT_NEAR(t.skewY, std::numbers::pi / 2, 1e-9);
}

TEST_F(SkeletonAnimation, SlotKeysShowAndHidePictures) {
    const auto headBone = hero->getBone("head")->childArmature()->getBone("head_centered");
    ASSERT_NE(headBone, nullptr);
    ASSERT_NE(headBone->display(), nullptr);
    hero->advanceTime(0.25);
    EXPECT_TRUE(headBone->display()->visible());
    hero->advanceTime(0.5);
    EXPECT_FALSE(headBone->display()->visible());
    EXPECT_FLOAT_EQ(headBone->display()->alpha(), 0.5f);
}

TEST_F(SkeletonAnimation, DisposeInsideItsOwnListenerStopsAtOnce) {
    EventLog log;
    ArmaturePtr self = hero;
    hero->addEventListener([&](const platform::SkeletonEvent& e) {
        log.labels.push_back(e.label);
        self->dispose();
        self.reset();
    });
    hero->addEventListener(log.listener()); // not reached once disposed
    const auto container = std::make_shared<platform::Container>();
    container->addChild(hero->display());
    platform::Armature* raw = hero.get();
    hero.reset();
    raw->advanceTime(0.5); // kept alive through its own dispatch
    EXPECT_EQ(log.labels, (std::vector<std::string>{"idle_mid"}));
    EXPECT_EQ(container->numChildren(), 0);
}

} // namespace
