// The rating strip: its offer rule on the round just ended, and what its button does.

#include "StripTestField.h"

#include "gameplay/Game.h"
#include "gameplay/utils/UniformDraws.h"
#include "gui/Events/RateUsEvent.h"
#include "gui/MultiplayerGUI.h"
#include "gui/ScoresGUI.h"

#include "platform/services/FakeGamesService.h"
#include "platform/services/RecordingRatingPrompt.h"

#include <memory>

namespace {

// Checks the offer rule as a pure function, with the draw passed in as an argument, so neither an
// application nor a random source is needed. The strip tests further down start the application
// instead, end a round with a chosen score and feed queued draws to the same rule, or press the
// button and read the recording rating prompt.
TEST(RateUsRule, TheRoundsScoreTheBestsAndOneDrawDecide) {
    struct Case {
        const char* what;
        int score;
        int best;
        int old;
        bool online;
        bool won;
        double draw;
        bool offered;
    };
    // A score of 9 is refused even with a draw of 0. From 10 on, a local round must beat 0.75 of
    // the best (16 > 15, but 12 is not) and draw below 0.15. A lost battle is refused at any score
    // shown; a won one needs the draw unless it beats the old best, as 25 against 20 does even
    // with 0.9.
    const Case cases[] = {
        {"a local 9 never", 9, 9, 9, false, false, 0.0, false},
        {"12 is not above 0.75 x 20", 12, 20, 20, false, false, 0.0, false},
        {"16 with the 15 % draw", 16, 20, 20, false, false, 0.14, true},
        {"16 without it", 16, 20, 20, false, false, 0.15, false},
        {"a new local best of 10 with the draw", 10, 10, 10, false, false, 0.1, true},
        {"a new local best of 10 without it", 10, 10, 10, false, false, 0.5, false},
        {"a lost battle never", 30, 30, 5, true, false, 0.0, false},
        {"a won battle of 10 with the draw", 10, 20, 20, true, true, 0.1, true},
        {"a won battle of 10 without it", 10, 20, 20, true, true, 0.5, false},
        {"a won battle above the old best", 25, 25, 20, true, true, 0.9, true},
        {"a won battle of 9", 9, 9, 5, true, true, 0.0, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(RateUsEvent::Decide(c.score, c.best, c.old, c.online, c.won, c.draw), c.offered)
            << c.what;
    }
}

class RateUsStrip : public StripTestField {
protected:
    // Queued draws and the online state are global, so both are undone here before the base takes
    // the application down; otherwise they would reach the next test.
    void TearDown() override {
        UniformDraws::Clear();
        MultiplayerGUI::ExitOnlineGame();
        StripTestField::TearDown();
    }
    /// A round of `hits` ended onto its scores screen, which then holds one rating strip.
    std::shared_ptr<RateUsEvent> EndRound(int hits) {
        Start();
        RunToField();
        Game& game = *Game::Self();
        game.SetTutorialShown();
        for (int i = 0; i < hits; ++i) {
            game.IncScore();
        }
        // The strip is built directly instead of being offered by chance, so it is there whatever
        // the score.
        return ShowOn(EndOntoScores(), std::make_shared<RateUsEvent>());
    }
};

} // namespace

TEST_F(RateUsStrip, TheTestReadsTheEndedRoundWithOneDraw) {
    EndRound(12);
    // The 0.1 is for the first call and the 0.9 for the second; one draw still pending after the
    // first call proves that it took exactly one.
    UniformDraws::Queue({0.1, 0.9});
    EXPECT_TRUE(RateUsEvent::IsPossible()) << "12 of a best of 12, with the draw";
    EXPECT_EQ(UniformDraws::Pending(), 1);
    EXPECT_FALSE(RateUsEvent::IsPossible()) << "the same without it";
    MultiplayerGUI::SetInOnlineGame();
    // A draw of 0 would pass any odds, so the refusal can only come from the battle not being won.
    UniformDraws::Queue({0.0});
    EXPECT_FALSE(RateUsEvent::IsPossible()) << "no battle counts as won yet";
}

TEST_F(RateUsStrip, TheButtonThanksAndOpensTheRatingPageSilently) {
    const auto strip = EndRound(0);
    EXPECT_EQ(strip->GetText(), "RATE US!");
    EXPECT_EQ(strip->GetBg()->color(), RateUsEvent::BAND_COLOR);
    ASSERT_TRUE(m_services.rating->created());
    // Drops the sounds of the round and the screen change, so that the last check hears the tap
    // alone.
    m_sounds.clear();
    TapOn(*strip->GetButton());
    EXPECT_EQ(strip->GetText(), "THANKS!");
    EXPECT_FALSE(strip->GetButton()->visible());
    EXPECT_EQ(m_services.rating->pagesOpened(), 1);
    EXPECT_TRUE(m_sounds.playedNames().empty());
}

TEST_F(RateUsStrip, WithoutAPromptMadeAtStartNothingOpens) {
    // Has to come before EndRound, because the start inside it decides whether a prompt is made.
    m_services.games->setSupported(false); // no usable games service: no prompt is made
    const auto strip = EndRound(0);
    ASSERT_FALSE(m_services.rating->created());
    // Called directly instead of through a tap: the text still changes to the thanks, though no
    // page opens.
    strip->OpenRateAppWindow();
    EXPECT_EQ(strip->GetText(), "THANKS!");
    EXPECT_EQ(m_services.rating->pagesOpened(), 0);
}
