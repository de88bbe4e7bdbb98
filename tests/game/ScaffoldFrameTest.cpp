// The application object's start-up and frame driver: stage fitting, the frame time and
// clock, when the game starts, and what stands still while the application is inactive.

#include "ScaffoldTestSupport.h"

#include "dump/GameStateDump.h"
#include "gameplay/Game.h"
#include "gameplay/GameCamera.h"
#include "gameplay/LocalSave.h"
#include "gameplay/Root.h"

#include <nlohmann/json.hpp>

#include <cmath>

namespace {

// The stage is 960 wide, so its height is 960 * height / width, and the offset is half of what
// that has over 540. For 1024x768: 960 * 768 / 1024 = 720 and (720 - 540) / 2 = 90. Screens wider
// than 16:9 get a negative offset.
struct AspectCase {
    int width;
    int height;
    int stageHeight;
    double yOffset;
};

// 16:9, 2:1, 20:9, 16:10, 4:3.
const AspectCase aspects[] = {
    {1920, 1080, 540, 0},  {2000, 1000, 480, -30}, {2400, 1080, 432, -54},
    {1920, 1200, 600, 30}, {1024, 768, 720, 90},
};

} // namespace

TEST(ScaffoldStage, HeightAndOffsetFollowTheAspect) {
    for (const AspectCase& c : aspects) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
        int height = 0;
        // A start value no case expects: with 0 here, the 16:9 case would pass even if the offset
        // were never set.
        double offset = 1e9;
        Scaffold_Mobile::StageSizeFor(c.width, c.height, height, offset);
        EXPECT_EQ(height, c.stageHeight);
        EXPECT_NEAR(offset, c.yOffset, 1e-9);
    }
}

TEST_F(ScaffoldTest, StartUpFitsTheStageAndPlacesTheField) {
    // Read before Start, so it shows the static default and not a fitted height.
    EXPECT_EQ(Scaffold_Mobile::GetStageHeight(), 540) << "540 before start-up";
    Scaffold_Mobile& app = Start(1024, 768);
    EXPECT_EQ(Scaffold_Mobile::GetStageWidth(), 960);
    EXPECT_EQ(Scaffold_Mobile::GetStageHeight(), 720);
    EXPECT_DOUBLE_EQ(Scaffold_Mobile::GetYOffset(), 90);
    EXPECT_EQ(m_host->stage().height(), 720);
    ASSERT_NE(Scaffold_Mobile::m_sprite, nullptr);
    EXPECT_EQ(Scaffold_Mobile::m_sprite->y(), 90);
    EXPECT_EQ(Scaffold_Mobile::m_sprite->stage(), &m_host->stage());

    RunToField();
    GameCamera* camera = app.GetRoot()->GetGame()->GetCamera();
    ASSERT_NE(camera, nullptr);
    EXPECT_EQ(camera->y(), 90) << "layers stand at the vertical offset";
    EXPECT_EQ(camera->parent(), app.GetRoot());
}

TEST_F(ScaffoldTest, FirstFrameIsCappedWhileTheClockAndTheLogoAreNot) {
    Scaffold_Mobile& app = Start();
    EXPECT_EQ(Scaffold_Mobile::GetTime(), 0) << "0 before the first frame";
    m_host->Frame(2500);
    EXPECT_DOUBLE_EQ(Scaffold_Mobile::GetTime(), 2.5);
    EXPECT_DOUBLE_EQ(app.GetFrameTime(), Scaffold_Mobile::MAX_FRAME_TIME);
    EXPECT_DOUBLE_EQ(app.GetLogoTime(), Scaffold_Mobile::LOGO_TIME)
        << "the logo counts from the frame that first shows it, not from its decode";

    m_host->Frame(40);
    EXPECT_NEAR(app.GetFrameTime(), 0.04, 1e-12);
    EXPECT_NEAR(Scaffold_Mobile::GetTime(), 2.54, 1e-12);
    EXPECT_NEAR(app.GetLogoTime(), Scaffold_Mobile::LOGO_TIME - 0.04, 1e-12);
    // A long loading frame is capped for the game, but the logo was on the screen all along.
    m_host->Frame(300);
    EXPECT_DOUBLE_EQ(app.GetFrameTime(), Scaffold_Mobile::MAX_FRAME_TIME);
    // The logo loses the real 0.04 + 0.3 s. Counted by the capped frame time it would have lost
    // only 0.14 s.
    EXPECT_NEAR(app.GetLogoTime(), Scaffold_Mobile::LOGO_TIME - 0.34, 1e-12);
}

TEST_F(ScaffoldTest, WallTimeIsTheHostsSampleOfTheFrameAndStaysPutBetweenFrames) {
    // Has to match the wall clock that the fixture's host begins with, since nothing here sets it
    // before Start.
    const double start = 1.5e12;
    Start();
    EXPECT_EQ(Scaffold_Mobile::GetWallTime(), start) << "start-up reads the start value";
    m_host->SetWallClock(start - 86400000.0); // set back a day: read at the next frame only
    EXPECT_EQ(Scaffold_Mobile::GetWallTime(), start);
    m_host->Frame();
    EXPECT_EQ(Scaffold_Mobile::GetWallTime(), start - 86400000.0);
}

TEST_F(ScaffoldTest, GameStartsInTheFrameAfterTheLogoTimeRanOut) {
    // Short frames: the factories are done long before the 1.5 s of the logo.
    Scaffold_Mobile& app = Start();
    ASSERT_TRUE(RunUntil([&] { return app.GetLogoTime() < Scaffold_Mobile::HALF_FRAME; }));
    EXPECT_TRUE(app.IsFactoryReady(1) && app.IsFactoryReady(2) && app.IsFactoryReady(3));
    EXPECT_FALSE(app.IsGameStarted()) << "never in the frame the logo time ran out";
    m_host->Frame();
    EXPECT_TRUE(app.IsGameStarted());
    EXPECT_NE(Game::Self(), nullptr);
    EXPECT_NE(Root::assets(), nullptr);
}

TEST_F(ScaffoldTest, LogoAndPreloaderEndInTheFrameNearestTheirTime) {
    // Frames of 17 ms: the logo's 1.5 s are due 4 ms after the 88th frame that shows it, so
    // that frame ends it rather than the 89th, 13 ms late.
    Scaffold_Mobile& app = Start();
    m_host->Frame(17);
    ASSERT_DOUBLE_EQ(app.GetLogoTime(), Scaffold_Mobile::LOGO_TIME) << "the first logo frame";
    int frames = 0;
    while (!app.IsGameLogoShown() && frames < 200) {
        m_host->Frame(17);
        ++frames;
    }
    EXPECT_EQ(frames, 88);
    EXPECT_NEAR(app.GetLogoTime(), 0.004, 1e-9);

    // The preloader leaves 150 ms after the start: with frames of 16 ms that is 6 ms after
    // the 9th frame, so the 9th removes it (144 ms) rather than the 10th (160 ms).
    for (frames = 0; !app.IsGameStarted() && frames < 2000; ++frames) {
        m_host->Frame(16);
    }
    ASSERT_TRUE(app.IsGameStarted());
    const double startedAt = Scaffold_Mobile::GetTime();
    for (frames = 0; app.IsPreloaderShown() && frames < 100; ++frames) {
        m_host->Frame(16);
    }
    EXPECT_EQ(frames, 9);
    EXPECT_NEAR(Scaffold_Mobile::GetTime() - startedAt, 0.144, 1e-9);
}

TEST_F(ScaffoldTest, GameWaitsForEveryFactory) {
    // Long frames: the logo time (1.5 s at 0.1 s a frame) runs out long before factory 1,
    // which parses its 43 packs a few per frame, is done.
    Scaffold_Mobile& app = Start();
    const auto allReady = [&] {
        return app.IsFactoryReady(1) && app.IsFactoryReady(2) && app.IsFactoryReady(3);
    };
    int waited = 0;
    // The limit of 400 frames ends the loop if a factory never gets ready; the assertion after it
    // then fails instead of the test hanging.
    while (!app.IsGameStarted() && waited < 400) {
        // Holds because a factory finishes last here, and the game then starts in that very frame.
        // Where the logo time is last, as in the test above, this state does exist for one frame.
        EXPECT_FALSE(app.GetLogoTime() < 0 && allReady())
            << "all ready and the logo time out, yet no start";
        m_host->Frame(100);
        ++waited;
        if (app.IsGameStarted()) {
            EXPECT_TRUE(allReady());
        }
    }
    ASSERT_TRUE(app.IsGameStarted());
    // The logo alone would take about 17 frames: the first, which does not count, 15 of 0.1 s for
    // its 1.5 s, and the one after. Without more than that, the loop would never have waited for a
    // factory.
    EXPECT_GT(waited, 17) << "the test needs the factories to be the slower part";
}

TEST_F(ScaffoldTest, PreloaderLeaves150MillisecondsAfterTheStart) {
    Scaffold_Mobile& app = Start();
    ASSERT_TRUE(RunUntil([&] { return app.IsGameStarted(); }));
    const double startedAt = Scaffold_Mobile::GetTime();
    EXPECT_TRUE(app.IsPreloaderShown());
    ASSERT_TRUE(RunUntil([&] { return !app.IsPreloaderShown(); }));
    EXPECT_NEAR(Scaffold_Mobile::GetTime() - startedAt, 0.15, 1.0 / 60.0 + 1e-9);
    EXPECT_GE(Scaffold_Mobile::GetTime() - startedAt, 0.15 - Scaffold_Mobile::HALF_FRAME);
    EXPECT_FALSE(app.GetBarRatio().has_value()) << "the bar is dropped with the preloader";
}

TEST_F(ScaffoldTest, NothingAdvancesWhileInactive) {
    Scaffold_Mobile& app = Start();
    m_host->Frames(10);
    m_host->Deactivate();
    EXPECT_EQ(m_host->frameRate(), 4);
    EXPECT_FALSE(app.IsActive());
    const double logo = app.GetLogoTime();
    const double counters = app.GetCounterA() + app.GetCounterB() + app.GetCounterC();
    const int renders = m_host->renders();
    // 250 ms is one frame at the inactive rate of 4 a second. The 20 frames make 5 s, well over
    // the logo's 1.5 s, so a logo time that kept running could not go unnoticed.
    m_host->Frames(20, 250);
    EXPECT_EQ(app.GetLogoTime(), logo);
    EXPECT_EQ(app.GetCounterA() + app.GetCounterB() + app.GetCounterC(), counters);
    EXPECT_EQ(m_host->renders(), renders + 20) << "the desktop keeps drawing";
    EXPECT_FALSE(app.IsGameStarted());

    m_host->Activate();
    EXPECT_EQ(m_host->frameRate(), 60);
    m_host->Frame(5000);
    EXPECT_DOUBLE_EQ(app.GetFrameTime(), 0.1) << "the return counts at most 0.1 s";
    // Unlike the long loading frame in the first-frame test, which the logo counts in full, the
    // first frame after a return costs the logo no more than the capped 0.1 s.
    EXPECT_DOUBLE_EQ(app.GetLogoTime(), logo - 0.1);

    // Once the game runs, an inactive application does not step it.
    RunToField();
    Game* game = Game::Self();
    ASSERT_NE(game, nullptr);
    const double worked = Game::GetLocalWorkTime();
    m_host->Deactivate();
    m_host->Frames(8, 250);
    EXPECT_EQ(Game::GetLocalWorkTime(), worked);
    m_host->Activate();
    m_host->Frame();
    // Shows that the work time does move in an active frame, so the equality above was not just a
    // clock at rest.
    EXPECT_GT(Game::GetLocalWorkTime(), worked);
}

TEST_F(ScaffoldTest, StateDumpListsTheHudButtonsDisabledWhileThePreloaderCoversThem) {
    {
        // A player past the tutorial: the HUD shows its buttons at a round's start.
        SaveData past;
        past.m_tutorialShown = true;
        past.m_tutorialExited = true;
        past.m_inTutorial = false;
        // Stored through the fixture's storage before Start, so that start-up finds this save and
        // not a first run.
        LocalSave save(m_storage->open(LocalSave::SAVE_NAME));
        save.Write(past);
        save.WriteVisits(1);
        ASSERT_TRUE(save.Store());
    }
    Start();
    // Stops at the first frame with a game, while the preloader still has its 150 ms to go; a
    // later stop could miss the covered state.
    ASSERT_TRUE(RunUntil([this] { return m_app->IsGameCreated() && Game::Self() != nullptr; }));
    auto buttonsNow = [] {
        return nlohmann::json::parse(GameStateDump::ToJson(Game::Self()))["buttons"];
    };
    ASSERT_TRUE(m_app->IsPreloaderShown());
    const nlohmann::json covered = buttonsNow();
    // The loop below would pass on an empty object, and the lookup in the constant covered at the
    // end needs this key to exist.
    ASSERT_TRUE(covered.contains("hud.online")) << covered;
    for (const auto& [name, button] : covered.items()) {
        EXPECT_EQ(button["enabled"], false) << name;
    }
    RunToField();
    const nlohmann::json shown = buttonsNow();
    EXPECT_EQ(shown["hud.online"]["enabled"], true) << shown;
    // Being covered changes whether a button is enabled, not where it stands.
    EXPECT_FLOAT_EQ(shown["hud.online"]["y"].get<float>(), covered["hud.online"]["y"].get<float>());
}
