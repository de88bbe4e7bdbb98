// The how-to-play overlay inside the whole application, on the generated animation or on a
// copy of it whose label is moved or taken out: touches that do not aim, the play button's
// slide, the analytics events, Play, and the layout on a taller stage.

#include "GameTestField.h"
#include "ScaffoldTestSupport.h"

#include "gameplay/LocalSave.h"
#include "gui/TutorialGUI.h"
#include "network/Net.h"
#include "network/NetSendBuffer.h"
#include "network/codec/PacketTypes.h"

#include "platform/display/TouchEvent.h"
#include "platform/storage/KeyValueObject.h"

#include <nlohmann/json.hpp>

#include <fstream>
#include <string>
#include <vector>

namespace {

using platform::TouchPhase;

// The tests drive the real application: StartField must run first, then Open brings up the overlay
// by a touch, and later frames move its animation and button. Analytics are read from the recorder
// in the shared services.
class TutorialGUITest : public ScaffoldTest {
protected:
    /// Starts the application on the generated content, or on a copy whose tutorial animation
    /// carries `labels` (times in seconds) in place of its own.
    void StartField(int width = 960, int height = 540,
                    std::optional<std::vector<double>> labels = std::nullopt) {
        // Without `labels` the generated content is used untouched. An empty list is different: it
        // still makes a copy and replaces the events with an empty array, which is how the label
        // is taken out.
        if (labels) {
            // The edit goes to a copy, so the generated content stays as it is for the other
            // tests.
            const auto file = CopyAppFolder() / "skeletons" / "Tutor1Anim.json";
            nlohmann::json pack = nlohmann::json::parse(std::ifstream(file));
            nlohmann::json events = nlohmann::json::array();
            for (const double t : *labels) {
                events.push_back({{"name", TutorialGUI::SHOWN_LABEL}, {"t", t}});
            }
            for (auto& skeleton : pack["skeletons"]) {
                if (skeleton["name"] == TutorialGUI::SKELETON_NAME) {
                    for (auto& animation : skeleton["animations"]) {
                        animation["events"] = events;
                    }
                }
            }
            // The temporary stream closes at the end of this statement, so the file is complete
            // before Start reads it.
            std::ofstream(file) << pack.dump();
        }
        Start(width, height);
        RunToField();
    }
    // A queued touch takes effect only in a frame, so each call runs one. The default point is to
    // the right of the play button, which is centred at x 480.
    void Touch(TouchPhase phase, float x = 700, float y = 200) {
        m_host->stage().queueStageTouch(phase, x, y, 0);
        m_host->Frame();
    }
    /// The first touch ever: it opens the overlay.
    TutorialGUI& Open() {
        Touch(TouchPhase::Began);
        Touch(TouchPhase::Ended);
        auto* tutorial = dynamic_cast<TutorialGUI*>(Game::Self()->GetMenu(Game::MENU_TUTORIAL));
        EXPECT_NE(tutorial, nullptr);
        return *tutorial;
    }
    // Counts over everything recorded since the start, so a test can wait for the count to go from
    // 1 to 2.
    int Events(const std::string& action) const {
        int count = 0;
        for (const auto& hit : m_services.analytics->hits()) {
            count += hit.category == "tutorial" && hit.action == action ? 1 : 0;
        }
        return count;
    }
    /// The play button's top in stage units.
    static float PlayTop(const TutorialGUI& tutorial) {
        // Measured against the stage and not the overlay, so the value includes the offset of the
        // field on a taller stage.
        return tutorial.GetPlayB()->bounds(nullptr).y;
    }
};

TEST_F(TutorialGUITest, NoTouchAimsWhileItIsOpenAndPlayLetsTheNextOneAim) {
    StartField();
    Game& game = *Game::Self();
    TutorialGUI& tutorial = Open();
    EXPECT_TRUE(game.GetTutorialShown());
    EXPECT_FALSE(game.IsPlayerInAim()) << "the opening touch does not aim";
    EXPECT_EQ(Events("1 - shown"), 1);
    // The touch is held for twenty frames before the check, so an aim that began late would show
    // as well.
    Touch(TouchPhase::Began);
    m_host->Frames(20);
    EXPECT_FALSE(game.IsPlayerInAim()) << "nor a touch while it is open";
    Touch(TouchPhase::Ended);
    EXPECT_EQ(game.GetLiveArrowCount(), 0);

    // Both conditions are needed: before the label the button is not sliding either, so the second
    // alone would hold at once.
    ASSERT_TRUE(
        RunUntil([&] { return tutorial.IsPlaySlideStarted() && !tutorial.IsPlaySliding(); }, 600));
    EXPECT_EQ(Events("2 - show end"), 1);
    // The version and the empty buffer are taken just before the press, so what follows is due to
    // leaving the overlay alone.
    const std::uint32_t version = game.GetSaveVersion();
    Net::ClearSendBuffer();
    // Read once the button is at rest; bounds taken during the slide would put the touch in the
    // wrong place.
    const platform::Rect play = tutorial.GetPlayB()->bounds(nullptr);
    Touch(TouchPhase::Began, play.x + play.w / 2, play.y + play.h / 2);
    EXPECT_FALSE(game.IsPlayerInAim());
    Touch(TouchPhase::Ended, play.x + play.w / 2, play.y + play.h / 2);
    EXPECT_EQ(Events("3 - exited"), 1);
    EXPECT_TRUE(game.GetTutorialExited());
    EXPECT_EQ(m_storage->open(LocalSave::SAVE_NAME)->getBool("m_tutorialExited"), true);
    EXPECT_EQ(game.GetSaveVersion(), version) << "saved without an upload";
    for (const auto& packet : Net::GetSendBuffer().GetQueue()) {
        EXPECT_NE(packet.type, PacketTypes::SAVE_GAME);
    }
    m_host->Frame();
    EXPECT_EQ(game.GetMenu(Game::MENU_TUTORIAL), nullptr);
    EXPECT_FALSE(game.IsPlayerInAim()) << "the touch on Play does not aim";

    Touch(TouchPhase::Began);
    EXPECT_TRUE(game.IsPlayerInAim()) << "the next touch aims";
}

TEST_F(TutorialGUITest, PlayButtonRisesTenPixelsAFrameAtTheLabelAndRestsTwentyAboveTheBottom) {
    StartField();
    TutorialGUI& tutorial = Open();
    EXPECT_FLOAT_EQ(PlayTop(tutorial), 540 + 10) << "out of sight below the stage";
    ASSERT_TRUE(RunUntil([&] { return tutorial.IsPlaySlideStarted(); }, 600));
    EXPECT_EQ(Events("2 - show end"), 1) << "the slide starts at the label";
    std::vector<float> tops{PlayTop(tutorial)};
    // The cap on samples ends the loop if the slide never does.
    while (tutorial.IsPlaySliding() && tops.size() < 100) {
        m_host->Frame();
        tops.push_back(PlayTop(tutorial));
    }
    // Three samples give the loop below at least one step to check and keep the index of the last
    // but one in range.
    ASSERT_GE(tops.size(), 3u);
    // The last pair is left out because the final step is cut short where the button reaches its
    // rest; it is only held to at most 10 below.
    for (std::size_t i = 1; i + 1 < tops.size(); ++i) {
        EXPECT_FLOAT_EQ(tops[i - 1] - tops[i], 10) << "frame " << i;
    }
    EXPECT_LE(tops[tops.size() - 2] - tops.back(), 10);
    EXPECT_FLOAT_EQ(tutorial.GetPlayB()->bounds(nullptr).bottom(), 540 - 20);
    const platform::Rect play = tutorial.GetPlayB()->bounds(nullptr);
    // The middle of the 960 unit wide stage.
    EXPECT_FLOAT_EQ(play.x + play.w / 2, 480);
}

TEST_F(TutorialGUITest, ALabelPassingTwiceSendsItsEventTwiceButSlidesOnce) {
    // The second label comes once the button is at rest.
    StartField(960, 540, std::vector<double>{0.3, 1.0});
    TutorialGUI& tutorial = Open();
    // The labels are 0.7 s apart, 42 frames at 60 a second, which leaves the slide time to end
    // before the second one.
    ASSERT_TRUE(RunUntil([&] { return Events("2 - show end") == 1; }, 120));
    ASSERT_TRUE(RunUntil([&] { return !tutorial.IsPlaySliding(); }, 60));
    const float rest = PlayTop(tutorial);
    ASSERT_TRUE(RunUntil([&] { return Events("2 - show end") == 2; }, 120));
    // Had a second slide begun, five frames at 10 pixels each would have moved the button well
    // away from `rest`.
    m_host->Frames(5);
    EXPECT_FALSE(tutorial.IsPlaySliding());
    EXPECT_FLOAT_EQ(PlayTop(tutorial), rest) << "the second label starts no slide";
}

TEST_F(TutorialGUITest, ContentWithoutTheLabelBringsTheButtonAfterOneWholeShowing) {
    StartField(960, 540, std::vector<double>{});
    TutorialGUI& tutorial = Open();
    ASSERT_NE(tutorial.GetSkeleton(), nullptr);
    const double pass = tutorial.GetSkeleton()->animation().currentPlayLength();
    // Guards the frame count below: with a pass of 2 s, 110 frames run without a slide, and the
    // button must then start and come to rest within the next 60.
    ASSERT_GT(pass, 1);
    m_host->Frames(static_cast<int>(pass * 60) - 10);
    EXPECT_FALSE(tutorial.IsPlaySlideStarted());
    ASSERT_TRUE(
        RunUntil([&] { return tutorial.IsPlaySlideStarted() && !tutorial.IsPlaySliding(); }, 60));
    EXPECT_FLOAT_EQ(tutorial.GetPlayB()->bounds(nullptr).bottom(), 540 - 20);
    EXPECT_EQ(Events("2 - show end"), 0) << "sent only when the label really passes";
}

TEST_F(TutorialGUITest, OnAFourByThreeStageTheBackgroundCoversItAndTheRestKeepsToTheField) {
    StartField(1024, 768);
    // 1024 pixels show 960 units, so 768 pixels show 720. The field is 540 high and centred, which
    // leaves (720 - 540) / 2 = 90 above it.
    ASSERT_DOUBLE_EQ(Scaffold_Mobile::GetYOffset(), 90);
    TutorialGUI& tutorial = Open();
    const platform::Rect bg = tutorial.GetBackground()->bounds(nullptr);
    EXPECT_FLOAT_EQ(bg.x, 0);
    EXPECT_FLOAT_EQ(bg.y, 0);
    EXPECT_FLOAT_EQ(bg.w, 960);
    EXPECT_FLOAT_EQ(bg.h, 720);
    // The overlay's origin is the play field's top-left corner.
    EXPECT_FLOAT_EQ(tutorial.GetContainer().localToGlobal({0, 0}).y, 90);
    EXPECT_FLOAT_EQ(tutorial.GetSkeleton()->display()->localToGlobal({0, 0}).y, 90 + 40);
    ASSERT_TRUE(
        RunUntil([&] { return tutorial.IsPlaySlideStarted() && !tutorial.IsPlaySliding(); }, 600));
    // The button rests against the bottom of the stage, at 700, and not against that of the field,
    // which would give 90 + 540 - 20 = 610.
    EXPECT_FLOAT_EQ(tutorial.GetPlayB()->bounds(nullptr).bottom(), 720 - 20);
}

// Without the animation (no skeleton factory at all) the button comes at once.
using TutorialWithoutAnimation = GameTestField;

TEST_F(TutorialWithoutAnimation, PlayButtonSlidesInAtOnce) {
    Tap();
    auto* tutorial = dynamic_cast<TutorialGUI*>(game().GetMenu(Game::MENU_TUTORIAL));
    ASSERT_NE(tutorial, nullptr);
    EXPECT_EQ(tutorial->GetSkeleton(), nullptr);
    // With no skeleton there is neither a label nor a showing to wait for, so the slide is already
    // under way right after the tap.
    EXPECT_TRUE(tutorial->IsPlaySliding());
    Frames(13);
    EXPECT_FALSE(tutorial->IsPlaySliding());
    EXPECT_FLOAT_EQ(tutorial->GetPlayB()->bounds(nullptr).bottom(), 540 - 20);
}

} // namespace
