/*
 * Tests the clock that advances every skeleton placed on it, above all when event handlers change
 * the clock in the middle of a pass. Skeletons come from the test pack's factory, and their
 * animation time reveals whether a pass reached them. Handlers remove, add, dispose or free
 * skeletons while the clock is still advancing, and the tests check that the pass goes on properly
 * and that the changes hold in later ones.
 */
#include "SkeletonTestPack.h"

#include "platform/skeleton/SkeletonClock.h"

#include <gtest/gtest.h>

using platform::ArmaturePtr;
using platform::SkeletonClock;

namespace {

class SkeletonClockTest : public ::testing::Test {
protected:
    void SetUp() override { factory = loadTestFactory(); }

    ArmaturePtr build(const char* name) {
        ArmaturePtr a = factory->buildArmature(name);
        // EXPECT rather than ASSERT, since gtest's fatal assertions work only in functions that
        // return void.
        EXPECT_NE(a, nullptr);
        return a;
    }

    std::unique_ptr<platform::SkeletonFactory> factory;
    SkeletonClock clock;
};

TEST_F(SkeletonClockTest, AdvancesWhatIsOnIt) {
    ArmaturePtr on = build("hero");
    ArmaturePtr off = build("hero");
    clock.add(on);
    clock.add(on); // once only
    EXPECT_EQ(clock.size(), 1u);
    clock.advanceTime(0.25);
    EXPECT_DOUBLE_EQ(on->animation().currentTime(), 0.25);
    // Building a skeleton does not put it on the clock; only add() does.
    EXPECT_DOUBLE_EQ(off->animation().currentTime(), 0);
    clock.remove(*on);
    EXPECT_FALSE(clock.contains(*on));
    clock.advanceTime(0.25);
    EXPECT_DOUBLE_EQ(on->animation().currentTime(), 0.25);
}

// A skeleton whose "ended" handler stops listening, takes it off the clock, disposes it and
// drops the only reference, all inside the clock's advance.
TEST_F(SkeletonClockTest, SkeletonRemovedAndFreedInItsOwnEvent) {
    std::vector<ArmaturePtr> live;
    live.push_back(build("kek"));
    ArmaturePtr other = build("hero");
    clock.add(live[0]);
    clock.add(other);
    int ended = 0;
    live[0]->addEventListener([&](const platform::SkeletonEvent& e) {
        if (e.label != "ended") {
            return;
        }
        ++ended;
        // Taken from the event because the handler needs the skeleton through several steps.
        // Clearing live comes last, as it gives up the test's own reference and the plain pointer
        // must not be used after that.
        platform::Armature* kek = e.armature;
        kek->removeEventListeners();
        clock.remove(*kek);
        kek->dispose();
        live.clear();
    });
    // A weak pointer does not keep the skeleton alive, so its expiry proves that neither the clock
    // nor the dispatch still holds a reference.
    std::weak_ptr<platform::Armature> watch = live[0];
    // Two steps of 0.3 s pass the mark at 0.5 s in the second one, reaching 0.6 s.
    clock.advanceTime(0.3);
    clock.advanceTime(0.3); // "ended" at 0.5
    EXPECT_EQ(ended, 1);
    EXPECT_TRUE(watch.expired());
    EXPECT_EQ(clock.size(), 1u);
    EXPECT_DOUBLE_EQ(other->animation().currentTime(), 0.6); // the rest still advanced
    clock.advanceTime(0.3);
    EXPECT_EQ(ended, 1);
}

TEST_F(SkeletonClockTest, ChangesDuringTheAdvanceApplyToLaterPasses) {
    ArmaturePtr first = build("hero");
    ArmaturePtr removedLater = build("hero");
    ArmaturePtr added = build("hero");
    ArmaturePtr disposedLater = build("hero");
    clock.add(first);
    clock.add(removedLater);
    clock.add(disposedLater);
    // first was added before the others, so its handler runs before the pass gets to them. That is
    // why a removed or disposed skeleton can still be skipped and stays at 0.
    first->addEventListener([&](const platform::SkeletonEvent& e) {
        if (e.label == "idle_mid") {
            clock.add(added);
            clock.remove(*removedLater);
            disposedLater->dispose();
            clock.advanceTime(5); // re-entry is ignored
        }
    });
    clock.advanceTime(0.5);
    EXPECT_DOUBLE_EQ(added->animation().currentTime(), 0);         // not in this pass
    EXPECT_DOUBLE_EQ(removedLater->animation().currentTime(), 0);  // skipped
    EXPECT_DOUBLE_EQ(disposedLater->animation().currentTime(), 0); // skipped
    EXPECT_FALSE(clock.contains(*disposedLater));                  // dropped after the pass
    clock.advanceTime(0.25);
    EXPECT_DOUBLE_EQ(added->animation().currentTime(), 0.25);
    // 0.5 + 0.25: the nested advance of 5 s added nothing.
    EXPECT_DOUBLE_EQ(first->animation().currentTime(), 0.75);
}

TEST_F(SkeletonClockTest, NestedSkeletonDisposingItsParentFromItsEvent) {
    ArmaturePtr hero = build("hero");
    clock.add(hero);
    // This reference keeps the nested skeleton alive after its parent is released, so its state
    // can be checked at the end.
    const ArmaturePtr hand = hero->getBone("front_hand")->childArmature();
    int calls = 0;
    hand->addEventListener([&](const platform::SkeletonEvent&) {
        ++calls;
        clock.remove(*hero);
        hero->dispose();
        // Must come last, since the lines above use hero. It is empty from here on, so a second
        // call would dereference null; disposing the parent has to stop the hand's events as well.
        hero.reset();
    });
    clock.advanceTime(0.3); // the hand's "attack_end" at 0.25
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(clock.size(), 0u);
    EXPECT_TRUE(hand->disposed());
}

TEST(SkeletonClockShared, IsOneInstance) {
    // Compares addresses: repeated calls return the same object. The fixture's tests use a clock
    // of their own, so nothing they add ends up on the shared one.
    EXPECT_EQ(&SkeletonClock::shared(), &SkeletonClock::shared());
}

} // namespace
