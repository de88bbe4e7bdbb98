// The rewarded-video strip inside the whole application: when it is offered, what building and
// tapping it send, and how it pays.

#include "StripTestField.h"

#include "dump/GameStateDump.h"
#include "gameplay/Game.h"
#include "gui/Events/VideoAdEvent.h"
#include "gui/ScoresGUI.h"

#include "platform/services/RecordingAnalytics.h"

#include <nlohmann/json.hpp>

#include <memory>
#include <stdexcept>

namespace {

/// The fake network, counting how often it is asked whether a video is ready; it can fail.
class CountingVideo : public platform::FakeRewardedVideo {
public:
    bool isAvailable() const override {
        // Counted before the failure is thrown, so a failed question is counted too.
        ++m_asked;
        if (m_fails) {
            throw std::runtime_error("network down");
        }
        return FakeRewardedVideo::isAvailable();
    }
    // Mutable because isAvailable is const.
    mutable int m_asked = 0;
    bool m_fails = false;
};

// Puts the counting network in place of the usual one and starts the game up to the field, with
// the static time stamp of the strip cleared on both sides of each test.
class VideoStrip : public StripTestField {
protected:
    void SetUp() override {
        StripTestField::SetUp();
        auto video = std::make_unique<CountingVideo>();
        // Ownership moves to the services in the next line; this pointer stays for the tests to
        // steer the fake. The swap comes before Start because the game fetches its first video
        // there.
        m_video = video.get();
        m_services.set.video = std::move(video);
        // The stamp is static and outlives the application, so one left by an earlier test would
        // change when a strip is offered.
        VideoAdEvent::ResetShownLastTime();
        Start();
        RunToField();
        ASSERT_NE(Game::Self(), nullptr);
        // Otherwise the first touch would open the how-to-play overlay instead of reaching the
        // strip.
        Game::Self()->SetTutorialShown();
    }
    void TearDown() override {
        VideoAdEvent::ResetShownLastTime();
        StripTestField::TearDown();
    }

    /// A scores screen holding one video strip, built and grown.
    std::shared_ptr<VideoAdEvent> ShowStrip() {
        return ShowOn(EndOntoScores(), std::make_shared<VideoAdEvent>());
    }

    CountingVideo* m_video = nullptr;
};

} // namespace

TEST_F(VideoStrip, OfferedOnlyAHundredSecondsAfterTheLastStripAndOnlyWithAVideoReady) {
    ASSERT_TRUE(m_video->isAvailable()) << "the game fetched one at its start";
    // The question in the line above was counted as well, so the count starts again.
    m_video->m_asked = 0;
    EXPECT_LT(Scaffold_Mobile::GetTime(), 100);
    EXPECT_FALSE(VideoAdEvent::IsPossible());
    EXPECT_EQ(m_video->m_asked, 0) << "availability is asked only after the time";

    // One frame of 100000 ms carries the clock past the limit without running thousands of frames.
    m_host->Frame(100000);
    EXPECT_TRUE(VideoAdEvent::IsPossible());
    EXPECT_EQ(m_video->m_asked, 1);
    // The fake now throws, and IsPossible has to catch it and answer false.
    m_video->m_fails = true;
    EXPECT_FALSE(VideoAdEvent::IsPossible()) << "an error of the network counts as no video";
    m_video->m_fails = false;

    // A strip built stamps the time: the next one waits another 100 s.
    const double before = Scaffold_Mobile::GetTime();
    const auto strip = ShowStrip();
    // Building takes frames of its own, so the stamp is only known to lie between the time before
    // and the time now.
    EXPECT_GT(VideoAdEvent::GetShownLastTime(), before);
    EXPECT_LE(VideoAdEvent::GetShownLastTime(), Scaffold_Mobile::GetTime());
    m_video->m_asked = 0;
    EXPECT_FALSE(VideoAdEvent::IsPossible());
    EXPECT_EQ(m_video->m_asked, 0);
    // 100.5 s more, just beyond the wait counted from the new stamp.
    m_host->Frame(100500);
    EXPECT_TRUE(VideoAdEvent::IsPossible());
}

TEST_F(VideoStrip, BuildingSendsShownAndATapStampsSendsClickedAndShowsTheVideo) {
    // Drops the events of the start, so the recorded lists can be compared whole.
    m_services.analytics->clear();
    const auto strip = ShowStrip();
    EXPECT_EQ(strip->GetText(), "EARN FREE CRYSTALS");
    EXPECT_EQ(strip->GetBg()->color(), VideoAdEvent::BAND_COLOR);
    ASSERT_NE(strip->GetButton(), nullptr);
    const platform::RecordingAnalytics::Hit shown{"ads", "shown"};
    EXPECT_EQ(m_services.analytics->hits(), std::vector<platform::RecordingAnalytics::Hit>{shown});
    const nlohmann::json dump = nlohmann::json::parse(GameStateDump::ToJson(Game::Self()));
    EXPECT_TRUE(dump["buttons"].contains("strip.video")) << dump["buttons"];

    m_host->Frames(30);
    // Cleared right before the tap, so a sound found afterwards could only come from it.
    m_sounds.clear();
    TapOn(*strip->GetButton());
    // The tap stamps the time within a frame and the clock may have gone on by one since, hence a
    // tolerance of 1/60 s plus a little for rounding.
    EXPECT_NEAR(VideoAdEvent::GetShownLastTime(), Scaffold_Mobile::GetTime(), 1.0 / 60 + 1e-9);
    const platform::RecordingAnalytics::Hit clicked{"ads", "clicked"};
    EXPECT_EQ(m_services.analytics->hits(),
              (std::vector<platform::RecordingAnalytics::Hit>{shown, clicked}));
    EXPECT_EQ(m_video->shows(), 1);
    EXPECT_TRUE(m_video->isShowing());
    EXPECT_TRUE(m_sounds.playedNames().empty()) << "the video button is silent";
}

TEST_F(VideoStrip, GiveCrystalsPaysTwentyNamesThemAndHidesTheButton) {
    Game& game = *Game::Self();
    const auto strip = ShowStrip();
    const int crystals = game.GetTotalCrystals();
    const int particles = ScreenParticles();
    m_sounds.clear();
    // Called directly, without a video, to check the payout by itself.
    strip->GiveCrystals();

    EXPECT_EQ(game.GetTotalCrystals(), crystals + 20);
    EXPECT_EQ(strip->GetText(), "20 EARNED");
    EXPECT_FALSE(strip->GetButton()->visible());
    ASSERT_NE(strip->GetIcon(), nullptr);
    // The icon's right edge stands just left of the visible text, on its middle line.
    const platform::Rect icon = strip->GetIcon()->bounds(strip->GetSprite().get());
    const platform::Rect text = strip->GetInfoText()->textBounds();
    // The text bounds are relative to the text field, so its x is added to bring them into the
    // space of the strip, where the icon was measured. The gap is 4 units.
    EXPECT_NEAR(icon.x + icon.w, strip->GetInfoText()->x() + text.x - 4, 1);
    EXPECT_NEAR(icon.y + icon.h / 2, VideoAdEvent::BAND_HEIGHT / 2, 1);
    EXPECT_EQ(m_sounds.playedNames(), std::vector<std::string>{"coins3"});
    // One particle for each crystal paid.
    EXPECT_EQ(ScreenParticles(), particles + 20);

    // A strip paid before its first update builds its content first.
    VideoAdEvent unbuilt;
    unbuilt.GiveCrystals();
    EXPECT_TRUE(unbuilt.IsInited());
    EXPECT_EQ(unbuilt.GetText(), "20 EARNED");
    EXPECT_EQ(game.GetTotalCrystals(), crystals + 40);
    // No scores screen holds this strip, so the test takes it down itself.
    unbuilt.Destroy();
}

TEST_F(VideoStrip, AVideoWatchedToItsEndPaysThroughTheStripOnceAndIsSaved) {
    Game& game = *Game::Self();
    const auto strip = ShowStrip();
    const int crystals = game.GetTotalCrystals();
    TapOn(*strip->GetButton());
    ASSERT_TRUE(m_video->isShowing());
    m_video->endVideo(true);
    // The end of the video is acted on in the frames that follow it.
    m_host->Frames(2);
    EXPECT_EQ(game.GetTotalCrystals(), crystals + 20);
    EXPECT_EQ(strip->GetText(), "20 EARNED");
    EXPECT_FALSE(strip->GetButton()->visible());
    // Read from the storage and not from the game, which shows that the payout was written and not
    // just added in memory.
    EXPECT_EQ(m_storage->open("Fletchwyn_1.02")->getInt("m_totalCrystals"), crystals + 20);
    m_video->raise(platform::VideoEvent::Kind::Completed); // a second report of the same video
    m_host->Frames(2);
    EXPECT_EQ(game.GetTotalCrystals(), crystals + 20);
}
