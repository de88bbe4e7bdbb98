#include "sounds/SoundManager.h"
#include "platform/audio/FakeSoundEffects.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

// The manager is shut down in TearDown, before the fake it was given is destroyed with the
// fixture.
class SoundManagerTest : public ::testing::Test {
protected:
    void SetUp() override { SoundManager::Init(m_effects); }
    void TearDown() override { SoundManager::Shutdown(); }

    void Frames(int n, double dt = 1.0 / 60.0) {
        for (int i = 0; i < n; ++i) {
            SoundManager::Update(dt);
        }
    }
    std::size_t Count(const std::string& name) const {
        std::size_t n = 0;
        for (const auto& played : m_effects.playedNames()) {
            n += played == name ? 1 : 0;
        }
        return n;
    }

    platform::FakeSoundEffects m_effects;
};

// The set drops duplicates, so 23 means that many distinct names. The record is cleared before
// each case, which leaves only arrow3 at the end for the volume check.
TEST_F(SoundManagerTest, EachOperationStartsItsEffect) {
    EXPECT_EQ(std::set<std::string_view>(SoundManager::EFFECTS.begin(), SoundManager::EFFECTS.end())
                  .size(),
              23u);
    const std::vector<std::pair<std::function<void()>, std::string>> cases = {
        {SoundManager::PlayButtonDown, "buttonDown"},
        {SoundManager::PlayButtonUp, "buttonUp"},
        {SoundManager::PlayCoinsSFX, "coins1"},
        {SoundManager::PlayCoinsBagSFX, "coins2"},
        {SoundManager::PlayCoinsCrystalSFX, "coins3"},
        {SoundManager::PlayStringSound, "string1"},
        {[] { SoundManager::PlaySound("arrow3", 0.5f); }, "arrow3"},
    };
    for (const auto& [operation, name] : cases) {
        m_effects.clear();
        operation();
        ASSERT_EQ(m_effects.playedNames(), std::vector<std::string>{name});
    }
    EXPECT_FLOAT_EQ(m_effects.played().front().volume, 0.5f);
}

TEST_F(SoundManagerTest, EveryEffectPlayedIsCountedByNameAndAMutedOneIsNot) {
    SoundManager::PlayButtonDown();
    SoundManager::PlayButtonDown();
    SoundManager::PlayCoinsSFX();
    SoundManager::PlayCoinsSFX(); // throttled: not played
    SoundManager::PlaySound("no-such-effect");
    SoundManager::SetMutedSFX(true);
    SoundManager::PlayButtonUp();
    SoundManager::SetMutedSFX(false);
    const std::map<std::string, int, std::less<>> expected = {
        {"buttonDown", 2}, {"coins1", 1}, {"no-such-effect", 1}};
    EXPECT_EQ(SoundManager::GetPlayCounts(), expected);
    SoundManager::Shutdown();
    SoundManager::Init(m_effects);
    EXPECT_TRUE(SoundManager::GetPlayCounts().empty()) << "counted from each start";
}

// Each coin kind has its own slot: the second coins1 is dropped, yet coins2 in the same frame
// still sounds.
TEST_F(SoundManagerTest, CoinSoundsInOneFrameSoundOncePerKind) {
    SoundManager::PlayCoinsSFX();
    SoundManager::PlayCoinsSFX();
    SoundManager::PlayCoinsBagSFX();
    SoundManager::PlayCoinsBagSFX();
    SoundManager::PlayCoinsCrystalSFX();
    EXPECT_EQ(m_effects.playedNames(), (std::vector<std::string>{"coins1", "coins2", "coins3"}));
    // Played directly, a coin sound bypasses the throttle.
    SoundManager::PlaySound("coins2");
    EXPECT_EQ(Count("coins2"), 2u);
}

// At 1/60 s, 17 frames make 0.283 s and 18 make 0.3 s. Summed fractions can land a hair off 0.3,
// and the slot must still open on the 18th frame, not one later.
TEST_F(SoundManagerTest, ACoinSlotReopensOnce0point3SecondsOfFrameTimeHavePassed) {
    struct Case {
        double dt;
        int frames;
        bool sounds;
    };
    const std::vector<Case> cases = {
        {1.0 / 60.0, 17, false},
        {1.0 / 60.0, 18, true}, // 60 frames a second
        {static_cast<float>(1.0 / 60.0), 18, true},
        {1.0 / 30.0, 8, false},
        {1.0 / 30.0, 9, true},
        {0.1, 2, false},   // 0.2 s
        {0.1, 3, true},    // 0.3 s
        {0.25, 2, true},   // past 0.3 s
        {-0.1, 40, false}, // a frame time that is no time does not count down
    };
    for (const Case& c : cases) {
        // The previous case ended with a coin call that may have left the slot armed; Init opens
        // it again, so the first call below sounds.
        SoundManager::Init(m_effects);
        m_effects.clear();
        SoundManager::PlayCoinsSFX();
        Frames(c.frames, c.dt);
        SoundManager::PlayCoinsSFX();
        EXPECT_EQ(Count("coins1"), c.sounds ? 2u : 1u) << c.frames << " frames of " << c.dt;
    }
}

// Ten frames are 0.167 s, so the call after unmuting is refused. Eight more make 18 frames, 0.3 s
// since the muted call: the refused call must not have restarted the countdown.
TEST_F(SoundManagerTest, CallsWhileMutedStillArmTheThrottle) {
    SoundManager::SetMutedSFX(true);
    EXPECT_TRUE(SoundManager::GetMutedSFX());
    SoundManager::PlayCoinsSFX();
    SoundManager::PlayButtonDown();
    EXPECT_TRUE(m_effects.played().empty());

    SoundManager::SetMutedSFX(false);
    Frames(10);
    SoundManager::PlayCoinsSFX();
    EXPECT_EQ(Count("coins1"), 0u); // the muted call armed the slot
    Frames(8);
    SoundManager::PlayCoinsSFX();
    EXPECT_EQ(Count("coins1"), 1u);
}

// Only the latest channel is held, so the stop reaches the second string, and a further stop adds
// nothing to the record.
TEST_F(SoundManagerTest, ASecondBowStringReplacesTheHeldOneAndOneStopStopsIt) {
    SoundManager::PlayStringSound();
    SoundManager::PlayStringSound();
    ASSERT_EQ(Count("string1"), 2u);
    const platform::SoundChannel first = m_effects.played()[0].channel;
    const platform::SoundChannel second = m_effects.played()[1].channel;

    SoundManager::StopStringSound();
    EXPECT_EQ(m_effects.stopped(), std::vector<platform::SoundChannel>{second});
    EXPECT_FALSE(m_effects.isPlaying(second));
    EXPECT_TRUE(m_effects.isPlaying(first)); // replaced, not stopped: it plays to its end

    SoundManager::StopStringSound(); // nothing held any more
    EXPECT_EQ(m_effects.stopped().size(), 1u);
}

// Two ways to fail to start: muted, then no free voice. Sound is unmuted in between so that the
// second attempt gets as far as asking for a voice. Neither may leave a channel for the stop to
// act on.
TEST_F(SoundManagerTest, ABowStringThatDidNotStartHoldsNothing) {
    SoundManager::SetMutedSFX(true);
    SoundManager::PlayStringSound();
    SoundManager::StopStringSound();
    SoundManager::SetMutedSFX(false);
    m_effects.setVoicesFree(false);
    SoundManager::PlayStringSound(); // every voice busy: silent, no error
    SoundManager::StopStringSound();
    EXPECT_TRUE(m_effects.played().empty());
    EXPECT_TRUE(m_effects.stopped().empty());
}

// Uses no fixture, so nothing has called Init. Even the mute setting does not stick: it is set to
// true and still reads false.
TEST(SoundManagerWithoutInit, EveryCallDoesNothing) {
    SoundManager::Shutdown();
    SoundManager::PlayCoinsSFX();
    SoundManager::PlayStringSound();
    SoundManager::StopStringSound();
    SoundManager::Update(1.0);
    SoundManager::SetMutedSFX(true);
    EXPECT_FALSE(SoundManager::GetMutedSFX());
}

} // namespace
