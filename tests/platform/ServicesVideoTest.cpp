/*
 * Drives rewarded videos frame by frame through start, fetch, show and end. Each step takes effect
 * at an update: a fetched video becomes available at the next one, and an ended video leaves the
 * screen before its event is reported. VideoRun supplies the frames and counts the events, so
 * tests can tell the moment a video ends from the moment its outcome is heard. The local service
 * runs with no screen or with one drawn on a Stage, and the fake ends videos on demand.
 */
#include "platform/display/Stage.h"
#include "platform/services/DisplayVideoScreen.h"
#include "platform/services/FakeRewardedVideo.h"
#include "platform/services/LocalRewardedVideo.h"

#include <gtest/gtest.h>

using namespace platform;

namespace {

// Sixty of these make one second, so a 1.0 s video lasts 60 frames.
constexpr double kFrame = 1.0 / 60;

// Counts how videos ended and runs frames.
struct VideoRun {
    // The handler keeps a pointer to this object, so a VideoRun must stay where it was built for
    // as long as its video is updated.
    explicit VideoRun(RewardedVideo& v) : video(v) {
        video.setHandler([this](const VideoEvent& event) {
            // The conditional picks the counter itself, which is then incremented. Any kind other
            // than Completed counts as a close.
            ++(event.kind == VideoEvent::Kind::Completed ? completions : closes);
        });
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) {
            video.update(kFrame);
        }
    }
    RewardedVideo& video;
    int completions = 0;
    int closes = 0;
};

TEST(RewardedVideoTest, FetchedVideoPlaysToItsEndAndCompletesOnTheNextUpdate) {
    LocalRewardedVideo video(nullptr, 1.0);
    VideoRun run(video);
    EXPECT_FALSE(video.show()) << "nothing fetched";
    video.fetch();
    EXPECT_FALSE(video.isAvailable()) << "not started";
    ASSERT_TRUE(video.start("0123456789abcdef0123456789abcdef"));
    // The fetch made before start() had no lasting effect, so it has to be repeated.
    video.fetch();
    EXPECT_FALSE(video.isAvailable()) << "ready only after the next update";
    run.frames(1);
    ASSERT_TRUE(video.isAvailable());

    ASSERT_TRUE(video.show());
    EXPECT_FALSE(video.isAvailable()) << "a shown video is used up";
    EXPECT_FALSE(video.show());
    run.frames(59);
    EXPECT_TRUE(video.isShowing());
    EXPECT_EQ(run.completions, 0);
    run.frames(1); // the 60th frame reaches the end
    EXPECT_FALSE(video.isShowing());
    EXPECT_EQ(run.completions, 0) << "reported at the following update";
    run.frames(1);
    EXPECT_EQ(run.completions, 1);
    // Two more seconds of frames show that the completion is reported only once.
    run.frames(120);
    EXPECT_EQ(run.completions, 1);
    EXPECT_EQ(run.closes, 0);
}

TEST(RewardedVideoTest, ClosingBeforeTheEndReportsAClose) {
    LocalRewardedVideo video(nullptr, 1.0);
    VideoRun run(video);
    video.start("pub");
    video.fetch();
    run.frames(1);
    ASSERT_TRUE(video.show());
    // 50/60 s is about 0.83 s, short of the 1.0 s end, so the video is still running when the
    // close is asked for.
    run.frames(50);
    video.requestClose();
    EXPECT_TRUE(video.isShowing()) << "closed by the next update, not inside the press";
    run.frames(1);
    EXPECT_FALSE(video.isShowing());
    EXPECT_EQ(run.closes, 0) << "reported at the following update";
    run.frames(120);
    EXPECT_EQ(run.completions, 0);
    EXPECT_EQ(run.closes, 1);
    EXPECT_FALSE(video.isAvailable()) << "a new fetch is needed";
    video.requestClose();
    run.frames(2);
    EXPECT_EQ(run.closes, 1) << "nothing showing: nothing to close";
}

TEST(RewardedVideoTest, StageScreenShowsProgressAndItsCloseButtonWorks) {
    Stage stage(960, 540);
    auto owned = std::make_unique<DisplayVideoScreen>(stage);
    // Ownership moves into the video below; this plain pointer stays usable while the video lives.
    DisplayVideoScreen* screen = owned.get();
    LocalRewardedVideo video(std::move(owned), 2.0);
    VideoRun run(video);
    video.start("pub");
    video.fetch();
    run.frames(1);
    ASSERT_TRUE(video.show());
    ASSERT_TRUE(screen->panel());
    EXPECT_EQ(stage.overlay().numChildren(), 1);
    // Half a second of a 2 s video, so it is still playing when the close button is touched.
    run.frames(30);

    // The panel covers the stage: a touch anywhere lands on it, not on the game.
    const auto hit = stage.hitTest({100, 400});
    ASSERT_TRUE(hit);
    EXPECT_TRUE(screen->panel()->contains(*hit));

    const Point close = screen->closeButtonCentre();
    // Queued touches reach the button only in deliverTouches(). The press merely asks for the
    // close, and the next update takes the panel off the overlay.
    stage.queueStageTouch(TouchPhase::Began, close.x, close.y, 1);
    stage.queueStageTouch(TouchPhase::Ended, close.x, close.y, 1);
    stage.deliverTouches();
    EXPECT_EQ(stage.overlay().numChildren(), 1) << "removed at the update, not in the handler";
    run.frames(1);
    EXPECT_EQ(stage.overlay().numChildren(), 0);
    EXPECT_FALSE(screen->panel());
    // 200 frames are over 3.3 s, past the video's 2 s length, so a closed video that kept playing
    // would show up here as a completion.
    run.frames(200);
    EXPECT_EQ(run.completions, 0);
    EXPECT_EQ(run.closes, 1);
}

TEST(RewardedVideoTest, FakeCompletesOnlyWhenTheTestSaysWatched) {
    FakeRewardedVideo video;
    VideoRun run(video);
    video.start("pub");
    video.fetch();
    run.frames(1);
    ASSERT_TRUE(video.show());
    video.endVideo(false);
    run.frames(2);
    EXPECT_EQ(run.completions, 0);
    EXPECT_EQ(run.closes, 1);
    video.fetch();
    run.frames(1);
    ASSERT_TRUE(video.show());
    // Even when the test ends the video, its handler is not called from inside endVideo() but at
    // the next update.
    video.endVideo(true);
    EXPECT_EQ(run.completions, 0);
    run.frames(1);
    EXPECT_EQ(run.completions, 1);
    EXPECT_EQ(video.shows(), 2);
    // Any event can be raised, with or without a video on screen.
    video.raise(VideoEvent::Kind::Completed);
    run.frames(1);
    EXPECT_EQ(run.completions, 2);

    video.setFetchesFail(true);
    // The earlier video was used up by show(), so only this fetch could make one available.
    video.fetch();
    run.frames(1);
    EXPECT_FALSE(video.isAvailable());
}

} // namespace
