/*
 * Checks frame timing, playback control and end callbacks of a movie clip, and how an animator
 * copes with clips added or removed while it advances. The clips get generated pictures and are
 * moved by explicit time steps instead of a clock, so each expected frame can be worked out by
 * hand. The last test hands clips to an animator and lets a callback change its list in the middle
 * of a round.
 */
#include "DisplayTestSupport.h"

#include "platform/display/Animator.h"
#include "platform/display/MovieClip.h"

#include <gtest/gtest.h>

using namespace platform;

namespace {

// Frame i is the 8 by 8 cell at x = i * 8 and is named f plus its index, so the picture's name
// tells which frame is shown.
std::vector<PicturePtr> frames(int count) {
    auto page = displaytest::solidPage(64, 8, 0xFFFFFFFF);
    std::vector<PicturePtr> out;
    for (int i = 0; i < count; ++i) {
        out.push_back(displaytest::picture(page, {i * 8, 0, 8, 8}, "f" + std::to_string(i)));
    }
    return out;
}

void advanceFrames(MovieClip& clip, int steps, float dt) {
    for (int i = 0; i < steps; ++i) {
        clip.advanceTime(dt);
    }
}

} // namespace

TEST(DisplayClip, FrameIndexFollowsTime) {
    struct Case {
        bool loop;
        int steps; // advances of 1/60 s at 24 frames per second, 4 frames
        int expectedFrame;
        bool expectedComplete;
    };
    // One frame lasts 2.5 steps; the whole clip 10 steps.
    for (const Case& c :
         {Case{false, 0, 0, false}, Case{false, 2, 0, false}, Case{false, 3, 1, false},
          Case{false, 9, 3, false}, Case{false, 10, 3, true}, Case{false, 25, 3, true},
          Case{true, 10, 0, false}, Case{true, 13, 1, false}, Case{true, 25, 2, false}}) {
        MovieClip clip(frames(4), 24, c.loop);
        // Steps are added one by one so that rounding builds up as in a running loop. For a
        // looping clip, 13 steps leave 3 after the wrap, and 3 / 2.5 gives frame 1; 25 steps leave
        // 5, and 5 / 2.5 lands exactly on frame 2.
        advanceFrames(clip, c.steps, 1.0f / 60);
        EXPECT_EQ(clip.currentFrame(), c.expectedFrame) << c.loop << " " << c.steps;
        EXPECT_EQ(clip.complete(), c.expectedComplete) << c.loop << " " << c.steps;
        EXPECT_EQ(clip.picture()->name, "f" + std::to_string(c.expectedFrame));
    }
}

TEST(DisplayClip, SixtyStepsOfASixtiethAreExactlyOneSecond) {
    MovieClip clip(frames(60), 60, false);
    int completions = 0;
    clip.setOnComplete([&] { ++completions; });
    // 1/60 has no exact float value, yet 59 added steps must reach frame 59 without ending the
    // clip early.
    advanceFrames(clip, 59, 1.0f / 60);
    EXPECT_EQ(clip.currentFrame(), 59);
    EXPECT_EQ(completions, 0);
    advanceFrames(clip, 1, 1.0f / 60);
    EXPECT_EQ(completions, 1);
    advanceFrames(clip, 30, 1.0f / 60);
    EXPECT_EQ(completions, 1) << "a one-shot clip reports its end once";
    EXPECT_FALSE(clip.playing());
}

TEST(DisplayClip, LoopReportsEveryWrap) {
    MovieClip clip(frames(2), 10, true);
    int completions = 0;
    clip.setOnComplete([&] { ++completions; });
    // A pass is 2 frames of 0.1 s, so 10 steps of 0.1 s wrap 5 times.
    advanceFrames(clip, 10, 0.1f);
    EXPECT_EQ(completions, 5);
    EXPECT_TRUE(clip.playing());
}

TEST(DisplayClip, PlayStopAndGoto) {
    MovieClip clip(frames(4), 10, false);
    clip.gotoFrame(2);
    EXPECT_EQ(clip.currentFrame(), 2);
    clip.advanceTime(0.1f);
    EXPECT_EQ(clip.currentFrame(), 3);
    clip.pause();
    clip.advanceTime(1);
    EXPECT_EQ(clip.currentFrame(), 3);
    EXPECT_FALSE(clip.complete());
    // Resumes at frame 3, since the paused second did not count; the next 0.1 s reaches the clip's
    // end at 0.4 s.
    clip.play();
    clip.advanceTime(0.1f);
    EXPECT_TRUE(clip.complete());
    clip.play(); // a finished one-shot clip plays again from the start
    EXPECT_EQ(clip.currentFrame(), 0);
    clip.advanceTime(0.15f);
    EXPECT_EQ(clip.currentFrame(), 1);
    clip.stop();
    EXPECT_EQ(clip.currentFrame(), 0);
    // An index past the end is clamped to the last frame.
    clip.gotoFrame(99);
    EXPECT_EQ(clip.currentFrame(), 3);
}

TEST(DisplayClip, AnimatorSurvivesChangesDuringItsOwnAdvance) {
    Animator animator;
    std::weak_ptr<MovieClip> watchFirst;
    auto second = std::make_shared<MovieClip>(frames(2), 10, true);
    auto third = std::make_shared<MovieClip>(frames(2), 10, true);
    {
        auto first = std::make_shared<MovieClip>(frames(1), 10, false);
        watchFirst = first;
        // When it ends, the first clip removes and disposes itself, removes the second
        // clip (not yet advanced this round) and adds the third.
        first->setOnComplete([&animator, f = first.get(), &second, &third] {
            // Drops the animator's reference while the callback still runs, and f is used right
            // after, so advance has to keep the clip alive until the callback returns. f is a raw
            // pointer because an owning one, stored in the clip's own callback, would make the
            // clip hold itself.
            animator.remove(*f);
            f->dispose();
            animator.remove(*second);
            animator.add(third);
        });
        animator.add(first);
    }
    animator.add(second);
    animator.advance(0.15f);
    EXPECT_TRUE(watchFirst.expired());
    EXPECT_EQ(second->currentFrame(), 0) << "removed before its turn: not advanced";
    EXPECT_EQ(third->currentFrame(), 0) << "added during the advance: waits for the next";
    EXPECT_EQ(animator.size(), 1);
    animator.advance(0.15f);
    EXPECT_EQ(third->currentFrame(), 1);
    EXPECT_TRUE(animator.contains(*third));
    animator.add(third);
    EXPECT_EQ(animator.size(), 1);
}
