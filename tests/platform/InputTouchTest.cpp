/*
 * Drives the touch translator with mouse and finger input and compares the touches it sends to its
 * callback, then checks when a window counts as active. The recorder collects the touches in
 * order, so a test can compare the whole list and also catch touches that should not be there. The
 * mouse reports as id 0 and fingers as ids from 1, so the two cannot be confused.
 */
#include "platform/app/TouchTranslator.h"
#include "platform/app/WindowActivity.h"

#include <gtest/gtest.h>

#include <vector>

using platform::TouchPhase;
using platform::TouchTranslator;
using platform::WindowActivity;

namespace {

struct Touch {
    TouchPhase phase;
    float x;
    float y;
    int id;
    bool operator==(const Touch&) const = default;
};

// The callback captures this, so a Recorder has to stay where it was built. touches is declared
// before the translator and so exists for as long as the callback can run.
struct Recorder {
    std::vector<Touch> touches;
    TouchTranslator translator{[this](TouchPhase phase, float x, float y, int id) {
        touches.push_back({phase, x, y, id});
    }};
};

} // namespace

TEST(InputTouch, MouseGivesPhasesAndMovesOnlyWhileDown) {
    Recorder r;
    r.translator.mouseMove(1, 1); // hovering: no touch
    r.translator.mouseUp(1, 1);   // release without a press: nothing to end
    r.translator.mouseDown(10, 20);
    r.translator.mouseMove(15, 25);
    r.translator.mouseUp(16, 26);
    r.translator.mouseMove(30, 30);
    const std::vector<Touch> expected = {
        {TouchPhase::Began, 10, 20, 0},
        {TouchPhase::Moved, 15, 25, 0},
        {TouchPhase::Ended, 16, 26, 0},
    };
    EXPECT_EQ(r.touches, expected);
    EXPECT_FALSE(r.translator.mouseIsDown());
}

TEST(InputTouch, PressWithoutReleaseEndsTheOldTouchFirst) {
    Recorder r;
    r.translator.mouseDown(10, 20);
    r.translator.mouseMove(12, 22);
    r.translator.mouseDown(50, 60); // the release was lost while the window was away
    // The lost release is made up at the last known position, (12, 22), and not at the new press.
    // Each Began is thus paired with an Ended before the next one under the same id.
    const std::vector<Touch> expected = {
        {TouchPhase::Began, 10, 20, 0},
        {TouchPhase::Moved, 12, 22, 0},
        {TouchPhase::Ended, 12, 22, 0},
        {TouchPhase::Began, 50, 60, 0},
    };
    EXPECT_EQ(r.touches, expected);
}

TEST(InputTouch, FingersGetTheSmallestFreeIdWhileDown) {
    Recorder r;
    r.translator.fingerMove(7, 1, 1); // unknown finger: dropped
    r.translator.fingerDown(1001, 10, 10);
    r.translator.fingerDown(2002, 20, 20);
    r.translator.fingerMove(2002, 21, 21);
    r.translator.fingerUp(1001, 11, 11);
    r.translator.fingerDown(3003, 30, 30); // reuses id 1
    r.translator.fingerUp(4004, 0, 0);     // never down: dropped
    // Finger 1001 gets id 1 and 2002 gets id 2. When 1001 lifts, 1 is the smallest free id and
    // goes to 3003, while 2002 keeps its 2.
    const std::vector<Touch> expected = {
        {TouchPhase::Began, 10, 10, 1}, {TouchPhase::Began, 20, 20, 2},
        {TouchPhase::Moved, 21, 21, 2}, {TouchPhase::Ended, 11, 11, 1},
        {TouchPhase::Began, 30, 30, 1},
    };
    EXPECT_EQ(r.touches, expected);
    EXPECT_EQ(r.translator.fingersDown(), 2);
}

TEST(InputTouch, ActivityChangesOnlyWhenTheWholeStateChanges) {
    using S = WindowActivity::Signal;
    struct Step {
        S signal;
        bool changed;
        bool active;
    };
    // A minimise also takes the focus; the window is active again only when restored and
    // focused.
    const std::vector<Step> steps = {
        {S::FocusGained, false, true}, {S::Minimized, true, false},  {S::FocusLost, false, false},
        {S::Restored, false, false},   {S::FocusGained, true, true}, {S::Hidden, true, false},
        {S::Shown, true, true},        {S::FocusLost, true, false},  {S::FocusLost, false, false},
    };
    WindowActivity activity;
    EXPECT_TRUE(activity.active());
    // All steps act on one object, so each result depends on those before it. Restored alone
    // changes nothing because the focus is still away.
    for (std::size_t i = 0; i < steps.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(activity.apply(steps[i].signal), steps[i].changed);
        EXPECT_EQ(activity.active(), steps[i].active);
    }
}
