#include "platform/app/FrameClock.h"
#include "platform/app/FramePacer.h"
#include "platform/app/WallClock.h"

#include <gtest/gtest.h>

#include <cstdint>

using platform::FrameClock;
using platform::FramePacer;
using platform::WallClock;

TEST(RuntimeClock, FixedStepCountsExactlyOneSixtiethPerFrame) {
    FrameClock clock(true, 12345.0);
    EXPECT_EQ(clock.milliseconds(), 0.0);
    for (std::uint64_t frame = 1; frame <= 216000; ++frame) {   // one hour of frames
        clock.beginFrame(99999.0 * static_cast<double>(frame)); // real time is ignored
        if (frame == 1) {
            EXPECT_DOUBLE_EQ(clock.milliseconds(), 1000.0 / 60.0);
        }
        if (frame % 60 == 0) {
            // Whole seconds land exactly: a running sum of 1000/60 would drift.
            ASSERT_EQ(clock.milliseconds(), static_cast<double>(frame / 60) * 1000.0);
        }
    }
    EXPECT_EQ(clock.milliseconds(), 3600000.0);
    EXPECT_EQ(clock.framesBegun(), 216000u);
}

TEST(RuntimeClock, RealTimeCountsFromStart) {
    FrameClock clock(false, 1000.0);
    clock.beginFrame(1016.5);
    EXPECT_DOUBLE_EQ(clock.milliseconds(), 16.5);
    clock.beginFrame(1500.0);
    EXPECT_DOUBLE_EQ(clock.milliseconds(), 500.0);
}

TEST(RuntimeClock, FixedStepWallClockGainsOneSixtiethOfASecondAFrameFromItsStart) {
    const double start = 1700000000000.0;
    for (const double startAt : {-1.0, 1600000000000.0}) { // the system's time, or a set one
        SCOPED_TRACE(startAt);
        WallClock clock(true, start, startAt);
        const double zero = startAt < 0 ? start : startAt;
        EXPECT_EQ(clock.milliseconds(), zero); // before the first frame: the start value
        for (std::uint64_t frame = 0; frame < 216000; ++frame) {
            clock.beginFrame(5.0 * static_cast<double>(frame)); // the system clock is ignored
            if (frame % 60 == 0) {
                ASSERT_EQ(clock.milliseconds(), zero + static_cast<double>(frame / 60) * 1000.0);
            }
        }
        EXPECT_EQ(clock.milliseconds(), zero + 3600000.0 - 1000.0 / 60.0);
    }
}

TEST(RuntimeClock, WallClockFollowsTheSystemFromItsStartValueAndMovesBothWays) {
    WallClock system(false, 1000.0);
    system.beginFrame(1016.0);
    EXPECT_EQ(system.milliseconds(), 1016.0);

    WallClock set(false, 1000.0, 5000.0); // reads 5000 at start, then runs with the system
    set.beginFrame(1250.0);
    EXPECT_EQ(set.milliseconds(), 5250.0);
    set.move(86400000.0); // a day forward, at once and for every later frame
    EXPECT_EQ(set.milliseconds(), 86405250.0);
    set.beginFrame(1500.0);
    EXPECT_EQ(set.milliseconds(), 86405500.0);

    WallClock fixed(true, 0, 10000.0);
    fixed.beginFrame(0);
    fixed.move(-3600000.0); // back an hour: not before 1970
    EXPECT_EQ(fixed.milliseconds(), 0.0);
    fixed.move(WallClock::maxMilliseconds * 2); // nor past the year 9999
    EXPECT_EQ(fixed.milliseconds(), WallClock::maxMilliseconds);
}

// Starts frames whenever the pacer allows, polling the clock every `pollMs`.
static int framesIn(FramePacer& pacer, double fromMs, double toMs, double pollMs) {
    int frames = 0;
    for (double t = fromMs; t < toMs; t += pollMs) {
        if (pacer.waitBefore(t) <= 0) {
            pacer.frameStarted(t);
            ++frames;
        }
    }
    return frames;
}

TEST(RuntimeClock, PacerCapsTheRateHoweverOftenItIsAsked) {
    for (double poll : {0.25, 1.0, 7.0}) { // e.g. a 4000, 1000 or 144 Hz loop
        SCOPED_TRACE(poll);
        FramePacer pacer(60);
        const int frames = framesIn(pacer, 0, 10000, poll);
        EXPECT_GE(frames, 590);
        EXPECT_LE(frames, 601);
    }
    FramePacer slow(4);
    EXPECT_EQ(framesIn(slow, 0, 10000, 1.0), 40);
}

TEST(RuntimeClock, PacerDoesNotBurstAfterAStall) {
    FramePacer pacer(60);
    pacer.frameStarted(0);
    pacer.frameStarted(500); // half a second late
    EXPECT_NEAR(pacer.waitBefore(500), 1000.0 / 60.0, 1e-9);
    EXPECT_EQ(pacer.waitBefore(500 + 1000.0 / 60.0), 0.0);
}

TEST(RuntimeClock, NewFrameRateCountsFromTheLastFrame) {
    FramePacer pacer(4);
    pacer.frameStarted(1000);
    EXPECT_DOUBLE_EQ(pacer.waitBefore(1000), 250.0);
    pacer.setFrameRate(60);
    EXPECT_NEAR(pacer.waitBefore(1000), 1000.0 / 60.0, 1e-9);
    EXPECT_EQ(pacer.waitBefore(1020), 0.0);
    pacer.setFrameRate(0); // clamped to 1 per second
    EXPECT_EQ(pacer.frameRate(), 1);
}
