/*
 * Checks how a stage picks the object under a touch and passes the touch on to listeners. Touches
 * are queued first and reach listeners when deliverTouches runs, so a test can line up a whole
 * gesture or change the tree between two deliveries. The Began phase fixes the target and its
 * chain of parents; later phases of the same id follow that path wherever the finger goes. Much of
 * the rest is about handlers that remove or dispose objects while a dispatch is under way, and
 * about the button built on these rules.
 */
#include "DisplayTestSupport.h"

#include "platform/display/Button.h"
#include "platform/display/Quad.h"
#include "platform/display/Stage.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace platform;

namespace {

// Records "name:phase" for every listener call, in order.
struct Recorder {
    std::vector<std::string> calls;
    void listen(DisplayObject& object) {
        // A plain pointer, so listening adds no owner and the tests can still watch an object
        // being freed. The lambda also stores the recorder's address, so the recorder must stay in
        // place while touches are delivered.
        DisplayObject* self = &object;
        object.addTouchListener([this, self](TouchEvent& e) {
            const char* phase = e.phase == TouchPhase::Began   ? "began"
                                : e.phase == TouchPhase::Moved ? "moved"
                                                               : "ended";
            calls.push_back(self->name() + ":" + phase);
        });
    }
};

std::shared_ptr<Quad> namedQuad(const std::string& name, float x, float y, float w, float h) {
    auto q = std::make_shared<Quad>(w, h);
    q->setName(name);
    q->setPosition(x, y);
    return q;
}

// Queues both phases before delivering, so the handlers for Began and Ended run within one
// deliverTouches call.
void tap(Stage& stage, float x, float y, int id = 0) {
    stage.queueStageTouch(TouchPhase::Began, x, y, id);
    stage.queueStageTouch(TouchPhase::Ended, x, y, id);
    stage.deliverTouches();
}

} // namespace

TEST(DisplayTouch, TopMostVisibleTouchableObjectIsHit) {
    Stage stage(960, 540);
    auto below = namedQuad("below", 0, 0, 100, 100);
    auto above = namedQuad("above", 50, 50, 100, 100);
    stage.root().addChild(below);
    stage.root().addChild(above);

    // (75, 75) lies in both quads, which overlap from 50 to 100; the child added later wins.
    EXPECT_EQ(stage.hitTest({75, 75}), above);
    EXPECT_EQ(stage.hitTest({25, 25}), below);
    above->setVisible(false);
    EXPECT_EQ(stage.hitTest({75, 75}), below);
    // Shown again so that the next check depends on touchable alone.
    above->setVisible(true);
    above->setTouchable(false);
    EXPECT_EQ(stage.hitTest({75, 75}), below);
    // Untouchable containers hide their whole content from touches.
    auto box = std::make_shared<Container>();
    box->addChild(namedQuad("inner", 0, 0, 10, 10));
    box->setTouchable(false);
    stage.root().addChild(box);
    EXPECT_EQ(stage.hitTest({5, 5}), below);
    // Nothing there: the root takes the touch.
    EXPECT_EQ(stage.hitTest({500, 500}), stage.rootPtr());
}

TEST(DisplayTouch, HitTestFollowsTransforms) {
    Stage stage(960, 540);
    auto holder = std::make_shared<Container>();
    holder->setPosition(200, 100);
    holder->setScale(2);
    auto quad = namedQuad("q", 0, 0, 10, 10);
    quad->setPivot(5, 5);
    quad->setRotation(0.7853982f); // 45 degrees: a diamond around the holder's origin
    holder->addChild(quad);
    stage.root().addChild(holder);

    EXPECT_EQ(stage.hitTest({200, 100}), quad);
    EXPECT_EQ(stage.hitTest({212, 100}), quad); // inside the diamond's right tip (14.1)
    // Scaled to 20 by 20, the diamond holds the points whose x and y distances from its centre add
    // up to at most 14.1: 12 + 0 is inside, 11 + 11 is not.
    EXPECT_NE(stage.hitTest({211, 111}), quad); // the bounding box's corner is empty
    EXPECT_EQ(stage.hitTest({190, 100}), quad);
}

TEST(DisplayTouch, OverlayIsAboveTheRoot) {
    Stage stage(960, 540);
    auto game = namedQuad("game", 0, 0, 960, 540);
    auto cover = namedQuad("cover", 0, 0, 960, 540);
    stage.root().addChild(game);
    // Both quads cover the whole stage, so the layer alone decides which is hit.
    stage.overlay().addChild(cover);
    EXPECT_EQ(stage.hitTest({10, 10}), cover);
    cover->setVisible(false);
    EXPECT_EQ(stage.hitTest({10, 10}), game);
}

TEST(DisplayTouch, PhasesBubbleFromTheTargetToTheRoot) {
    Stage stage(960, 540);
    stage.root().setName("root");
    auto panel = std::make_shared<Container>();
    panel->setName("panel");
    auto button = namedQuad("button", 10, 10, 50, 50);
    panel->addChild(button);
    stage.root().addChild(panel);
    Recorder rec;
    // Listeners are added from the root down, the reverse of the expected order, so that order
    // must come from bubbling and not from registration.
    rec.listen(stage.root());
    rec.listen(*panel);
    rec.listen(*button);

    stage.queueStageTouch(TouchPhase::Began, 20, 20, 1);
    stage.queueStageTouch(TouchPhase::Moved, 500, 400, 1); // off the button: still its touch
    stage.queueStageTouch(TouchPhase::Ended, 500, 400, 1);
    stage.deliverTouches();

    const std::vector<std::string> expected{"button:began", "panel:began", "root:began",
                                            "button:moved", "panel:moved", "root:moved",
                                            "button:ended", "panel:ended", "root:ended"};
    EXPECT_EQ(rec.calls, expected);
}

TEST(DisplayTouch, EventCarriesPositionsIdAndTarget) {
    Stage stage(960, 540);
    stage.setWindowSize(1920, 1080); // scale 2
    auto quad = namedQuad("q", 100, 100, 100, 100);
    stage.root().addChild(quad);
    std::vector<TouchEvent> seen;
    // Keeps copies, since the checks run after delivery has ended.
    stage.root().addTouchListener([&](TouchEvent& e) { seen.push_back(e); });

    // queueTouch takes window coordinates: 300 / 2 is 150 on the stage, and less the quad's 100
    // leaves 50 inside it.
    stage.queueTouch(TouchPhase::Began, 300, 300, 7);
    stage.queueTouch(TouchPhase::Moved, 320, 310, 7);
    stage.deliverTouches();

    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0].id, 7);
    EXPECT_EQ(seen[0].target, quad);
    EXPECT_FLOAT_EQ(seen[0].stageX, 150);
    EXPECT_FLOAT_EQ(seen[0].location(*quad).x, 50);
    EXPECT_FLOAT_EQ(seen[1].stageX, 160);
    EXPECT_FLOAT_EQ(seen[1].previousX, 150);
    EXPECT_FLOAT_EQ(seen[1].previousY, 150);
    EXPECT_FLOAT_EQ(seen[1].stageY, 155);
}

TEST(DisplayTouch, MovesAndEndsOfUnknownTouchesAreDropped) {
    Stage stage(960, 540);
    int calls = 0;
    stage.root().addTouchListener([&](TouchEvent&) { ++calls; });
    // Id 3 had no Began, so there is no target for these phases, and not even the root hears them.
    stage.queueStageTouch(TouchPhase::Moved, 1, 1, 3);
    stage.queueStageTouch(TouchPhase::Ended, 1, 1, 3);
    stage.deliverTouches();
    EXPECT_EQ(calls, 0);
}

TEST(DisplayTouch, StopPropagationKeepsParentsOut) {
    Stage stage(960, 540);
    auto quad = namedQuad("q", 0, 0, 10, 10);
    stage.root().addChild(quad);
    quad->addTouchListener([](TouchEvent& e) { e.stopPropagation(); });
    int rootCalls = 0;
    stage.root().addTouchListener([&](TouchEvent&) { ++rootCalls; });
    tap(stage, 5, 5);
    EXPECT_EQ(rootCalls, 0);
}

TEST(DisplayTouch, RemovingAndDisposingInsideOwnHandlerIsSafe) {
    Stage stage(960, 540);
    stage.root().setName("root");
    auto panel = std::make_shared<Container>();
    panel->setName("panel");
    std::weak_ptr<Quad> watch;
    {
        auto quad = namedQuad("q", 0, 0, 10, 10);
        watch = quad;
        panel->addChild(quad);
        // The quad's only owner is the panel; its handler disposes it and its parent.
        quad->addTouchListener([&stage, p = panel.get()](TouchEvent& e) {
            // Drops the quad's last owner while its own listener is running, so the dispatch has
            // to keep the quad alive until it moves on. The listener holds the panel as a plain
            // pointer, because an owning one would make panel, quad and listener keep each other
            // alive.
            e.currentTarget->removeFromParent(true);
            // The panel is next on the path when it is disposed; this must not stop the walk to
            // the root.
            stage.root().removeChild(*p, true);
        });
    }
    stage.root().addChild(panel);
    Recorder rec;
    rec.listen(stage.root());
    rec.listen(*panel);
    // Leaves the stage as the panel's owner, so the removal in the handler takes away its last
    // owner outside the dispatch.
    panel.reset();

    stage.queueStageTouch(TouchPhase::Began, 5, 5, 0);
    stage.deliverTouches();
    // The panel was disposed during the dispatch: its listener is gone, the root still hears.
    EXPECT_EQ(rec.calls, std::vector<std::string>{"root:began"});
    EXPECT_TRUE(watch.expired()) << "freed once the dispatch let it go";
    EXPECT_EQ(stage.root().numChildren(), 0);
    // The rest of that touch still reaches what remains of its path.
    stage.queueStageTouch(TouchPhase::Ended, 5, 5, 0);
    stage.deliverTouches();
    EXPECT_EQ(rec.calls, (std::vector<std::string>{"root:began", "root:ended"}));
}

TEST(DisplayTouch, LaterPhasesReachRemainingAncestorsOfARemovedTarget) {
    Stage stage(960, 540);
    stage.root().setName("root");
    auto panel = std::make_shared<Container>();
    panel->setName("panel");
    auto quad = namedQuad("q", 0, 0, 10, 10);
    panel->addChild(quad);
    stage.root().addChild(panel);
    Recorder rec;
    rec.listen(stage.root());
    rec.listen(*panel);
    rec.listen(*quad);
    stage.queueStageTouch(TouchPhase::Began, 5, 5, 0);
    stage.deliverTouches();
    // The quad is removed, not disposed, and the test still holds it, so its listener runs again
    // for Ended along the path fixed at Began.
    quad->removeFromParent(); // e.g. a picture that dies while the finger is down
    stage.queueStageTouch(TouchPhase::Ended, 5, 5, 0);
    stage.deliverTouches();
    EXPECT_EQ(rec.calls, (std::vector<std::string>{"q:began", "panel:began", "root:began",
                                                   "q:ended", "panel:ended", "root:ended"}));
}

TEST(DisplayTouch, ListenerRemovedDuringDispatchIsNotCalled) {
    Stage stage(960, 540);
    auto quad = namedQuad("q", 0, 0, 10, 10);
    stage.root().addChild(quad);
    int second = 0;
    // Captured by reference, because the first listener is added before the second one's id is
    // known.
    ListenerId secondId = 0;
    quad->addTouchListener([&](TouchEvent&) { quad->removeTouchListener(secondId); });
    secondId = quad->addTouchListener([&](TouchEvent&) { ++second; });
    // For Ended the first listener passes an id that is already gone, which must do no harm.
    tap(stage, 5, 5);
    EXPECT_EQ(second, 0);
}

TEST(DisplayTouch, ButtonPressesShrinksAndTriggers) {
    Stage stage(960, 540);
    auto page = displaytest::solidPage(64, 32, 0xFF0000FF);
    auto up = displaytest::picture(page, {0, 0, 40, 20}, "up");
    auto down = displaytest::picture(page, {0, 0, 40, 20}, "down");
    auto button = std::make_shared<Button>(up, down);
    button->setPosition(100, 100);
    button->setScaleWhenDown(0.95f);
    button->removeTouchListeners(); // the game's own listeners come and go; pressing stays
    stage.root().addChild(button);
    std::vector<std::string> calls;
    button->setOnBegan([&](TouchEvent&) { calls.push_back("began"); });
    button->setOnEnded([&](TouchEvent&) { calls.push_back("ended"); });
    button->setOnTriggered([&](TouchEvent&) { calls.push_back("triggered"); });
    std::vector<std::string> rootCalls;
    stage.root().addTouchListener([&](TouchEvent&) { rootCalls.push_back("root"); });

    stage.queueStageTouch(TouchPhase::Began, 110, 110, 0);
    stage.deliverTouches();
    EXPECT_TRUE(button->pressed());
    // 40 * 0.95 is 38; the 2 units lost are split between both sides, so the left edge moves from
    // 100 to 101.
    EXPECT_NEAR(button->width(), 40 * 0.95f, 1e-4);
    EXPECT_NEAR(button->bounds(nullptr).x, 100 + 1, 1e-4) << "shrinks about its centre";
    stage.queueStageTouch(TouchPhase::Ended, 110, 110, 0);
    stage.deliverTouches();
    EXPECT_FALSE(button->pressed());
    EXPECT_FLOAT_EQ(button->width(), 40);
    EXPECT_EQ(calls, (std::vector<std::string>{"began", "ended", "triggered"}));
    EXPECT_EQ(rootCalls.size(), 2u) << "the button's handler runs first, then the root's";

    // Released far away: ended but not triggered.
    calls.clear();
    // The button hears Ended because the touch began on it, but (600, 400) is far outside, so it
    // doesn't trigger.
    stage.queueStageTouch(TouchPhase::Began, 110, 110, 0);
    stage.queueStageTouch(TouchPhase::Moved, 600, 400, 0);
    stage.queueStageTouch(TouchPhase::Ended, 600, 400, 0);
    stage.deliverTouches();
    EXPECT_EQ(calls, (std::vector<std::string>{"began", "ended"}));

    // Disabled: takes the touch, reacts to none.
    calls.clear();
    button->setEnabled(false);
    tap(stage, 110, 110);
    EXPECT_TRUE(calls.empty());
    // The hit is a part two levels inside the button, hence the two parent steps. A disabled
    // button still covers what lies beneath it.
    EXPECT_EQ(stage.hitTest({110, 110})->parent()->parent(), button.get());
}

TEST(DisplayTouch, ButtonDisposedInItsOwnHandlerIsSafe) {
    Stage stage(960, 540);
    auto page = displaytest::solidPage(8, 8, 0xFFFFFFFF);
    std::weak_ptr<Button> watch;
    {
        auto button = std::make_shared<Button>(displaytest::picture(page, {0, 0, 8, 8}));
        watch = button;
        // A plain pointer, since an owning one would make the button hold itself through its own
        // callback.
        button->setOnTriggered([b = button.get()](TouchEvent&) { b->removeFromParent(true); });
        stage.root().addChild(button);
    }
    // The trigger comes with Ended. The stage was the last owner, so the button has to live
    // through its own callback and be freed before tap returns.
    tap(stage, 4, 4);
    EXPECT_TRUE(watch.expired());
}
