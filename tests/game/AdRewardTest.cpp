// Rewarded videos on the full application with a fake ad network: a video that showed pays
// 20 crystals once when it is watched to the end, through the scores screen's video strip or
// straight into the balance, and the save is written and uploaded; every ending fetches the
// next video.

#include "ScaffoldTestSupport.h"

#include "gameplay/Game.h"
#include "gui/Events/VideoAdEvent.h"
#include "gui/ScoresGUI.h"
#include "network/Net.h"
#include "network/NetSendBuffer.h"
#include "network/codec/PacketTypes.h"

#include <algorithm>
#include <memory>
#include <vector>

namespace {

using Hit = platform::RecordingAnalytics::Hit;

enum class Step {
    Show,            ///< the offer asks for a video
    Watched,         ///< the showing video reaches its end
    Closed,          ///< the showing video is closed early
    CompleteUnasked, ///< the network reports a completion it should not
    CloseScores,     ///< the scores screen goes before the video ends
};

class AdReward : public ScaffoldTest {
protected:
    Game& OpenScores() {
        Start();
        RunToField();
        Game& game = *Game::Self();
        game.SetTutorialShown();
        game.CreateMenu(Game::MENU_SCORES);
        m_host->Frames(120); // built, the row risen
        EXPECT_NE(game.GetScoresGUI(), nullptr);
        return game;
    }

    void Run(Step step) {
        switch (step) {
        case Step::Show:
            m_host->Frame(); // a fetch is ready by the next update
            Scaffold_Mobile::ShowRevardedVideo();
            break;
        case Step::Watched:
            m_services.video->endVideo(true);
            break;
        case Step::Closed:
            m_services.video->endVideo(false);
            break;
        case Step::CompleteUnasked:
            m_services.video->raise(platform::VideoEvent::Kind::Completed);
            break;
        case Step::CloseScores:
            Game::Self()->GetScoresGUI()->Die();
            break;
        }
        m_host->Frame();
    }

    /// The crystals in the save file, as the next start would read them.
    int SavedCrystals() const {
        platform::Storage fresh(m_folder / "data");
        const auto save = fresh.open(Game::SAVE_NAME);
        return save ? save->getInt("m_totalCrystals").value_or(-1) : -1;
    }

    static int QueuedSaves() {
        const auto& queue = Net::GetSendBuffer().GetQueue();
        return static_cast<int>(std::count_if(queue.begin(), queue.end(), [](const auto& packet) {
            return packet.type == PacketTypes::SAVE_GAME;
        }));
    }
};

TEST_F(AdReward, EventSequences) {
    struct Case {
        const char* name;
        std::vector<Step> steps;
        int crystals;
        int fetches;
        int shows;
    };
    using enum Step;
    const std::vector<Case> cases = {
        {"watched to the end", {Show, Watched}, 20, 1, 1},
        {"closed early, then shown again", {Show, Closed, Show}, 0, 1, 2},
        {"a completion nobody asked for", {CompleteUnasked}, 0, 1, 0},
        {"a repeated completion", {Show, Watched, CompleteUnasked}, 20, 2, 1},
        {"closed early, then a stray completion", {Show, Closed, CompleteUnasked}, 0, 2, 1},
        {"the scores screen gone before the end", {Show, CloseScores, Watched}, 20, 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        m_app.reset();
        m_services = {};
        std::filesystem::remove_all(m_folder / "data");
        std::filesystem::create_directories(m_folder / "data");
        m_storage = std::make_unique<platform::Storage>(m_folder / "data");
        Game& game = OpenScores();
        const int crystals = game.GetTotalCrystals();
        const int fetches = m_services.video->fetches();
        const auto version = game.GetSaveVersion();
        Net::ClearSendBuffer();

        for (const Step step : c.steps) {
            Run(step);
        }
        EXPECT_EQ(game.GetTotalCrystals() - crystals, c.crystals);
        EXPECT_EQ(m_services.video->fetches() - fetches, c.fetches);
        EXPECT_EQ(m_services.video->shows(), c.shows);
        EXPECT_FALSE(Scaffold_Mobile::IsAdRewardOwed() && !m_services.video->isShowing())
            << "nothing stays owed once the video has ended";
        const bool paid = c.crystals > 0;
        EXPECT_EQ(game.GetSaveVersion() - version, paid ? 1u : 0u);
        EXPECT_EQ(QueuedSaves(), paid ? 1 : 0) << "uploaded as it is written";
        if (paid) {
            EXPECT_EQ(SavedCrystals(), game.GetTotalCrystals());
        }
    }
}

TEST_F(AdReward, OpenStripPaysOnce) {
    VideoAdEvent::ResetShownLastTime();
    Game& game = OpenScores();
    auto strip = std::make_shared<VideoAdEvent>();
    game.GetScoresGUI()->AddEvent(strip);
    m_host->Frames(60); // built and grown
    ASSERT_EQ(game.GetScoresGUI()->GetVideoAdEvent(), strip.get());
    ASSERT_TRUE(strip->GetButton()->visible());
    const int crystals = game.GetTotalCrystals();

    Run(Step::Show);
    Run(Step::Watched);
    Run(Step::CompleteUnasked);
    EXPECT_EQ(game.GetTotalCrystals() - crystals, 20);
    EXPECT_EQ(strip->GetText(), "20 EARNED") << "paid through the strip";
    EXPECT_FALSE(strip->GetButton()->visible());
    EXPECT_NE(strip->GetIcon(), nullptr);
    EXPECT_EQ(SavedCrystals(), game.GetTotalCrystals());
    VideoAdEvent::ResetShownLastTime();
}

} // namespace
