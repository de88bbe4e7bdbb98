// The lottery screen's ways out: Play with a drawn pet or character, the sign-in prompt that a
// first character draw asks for, the online menu after a battle, and Back onto a scores screen
// full of strips.

#include "LotteryTestField.h"

#include "gameplay/Pets/BasePet.h"
#include "gameplay/Players/BasePlayer.h"
#include "gui/Events/LotteryEvent.h"
#include "gui/Events/RateUsEvent.h"
#include "gui/Events/VideoAdEvent.h"

#include <memory>
#include <vector>

namespace {

// Adds a way to press a button of a screen known only as a BaseGUI, such as the sign-in prompt, by
// the name it gives that button.
class LotteryPlay : public LotteryTestField {
protected:
    void TapNamed(const BaseGUI& screen, const std::string& name) {
        for (const auto& named : screen.GetNamedButtons()) {
            if (named.name == name) {
                // The list holds weak pointers, so the button may be gone although its name is
                // still listed. ASSERT and FAIL leave this helper only, not the test that called
                // it, and they need it to return void.
                const auto button = named.button.lock();
                ASSERT_NE(button, nullptr) << name;
                TapOn(*button);
                return;
            }
        }
        FAIL() << "no button " << name;
    }
};

} // namespace

TEST_F(LotteryPlay, PlayWithADrawnPetStartsARoundWithItAndTheOnlineMenuAfterABattle) {
    // Both passes draw the same pet and differ only in the battle flag, which is set before the
    // lottery opens and adds the online menu above the new round.
    for (const bool online : {false, true}) {
        if (online) {
            MultiplayerGUI::SetInOnlineGame();
        }
        LotteryGUI& lottery = Open(100, 0);
        // The first number picks the kind of prize: 0 gives a pet here, 0.5 a character in the
        // next test. The second is chosen so that it lands on id 6.
        ASSERT_TRUE(Draw({0, IdDraw(6, BasePet::TOTAL_SKINS)}));
        ASSERT_TRUE(lottery.GetGivePet());
        TapOn(*lottery.GetPlayButton());
        EXPECT_EQ(game().GetPlayedPetSkin(), 6) << online;
        const std::vector<int> screens =
            online ? std::vector<int>{Game::MENU_INGAME, Game::MENU_MULTIPLAYER}
                   : std::vector<int>{Game::MENU_INGAME};
        EXPECT_EQ(game().GetMenuIds(), screens);
        m_host->Frame();
    }
}

TEST_F(LotteryPlay, PlayWithADrawnCharacterAsksToSignInOnceThenPlaysAtOnce) {
    // The prompt is meant for a player who is not signed in, so that state is checked before
    // anything else.
    ASSERT_FALSE(Scaffold_Mobile::Logined());
    LotteryGUI& first = Open(200, 0);
    ASSERT_TRUE(Draw({0.5, IdDraw(11, BasePlayer::TOTAL_SKINS)}));
    TapOn(*first.GetPlayButton());
    const BaseGUI* prompt = game().GetMenu(Game::MENU_LOGIN_TO_SAVE);
    ASSERT_NE(prompt, nullptr);
    EXPECT_EQ(Screen(), &first) << "the lottery stays open under the prompt";
    TapNamed(*prompt, "loginToSave.notNow");
    EXPECT_EQ(game().GetMenuIds(), std::vector<int>{Game::MENU_INGAME});
    EXPECT_EQ(game().GetPlayedSkin(), 11);
    EXPECT_EQ(game().GetPlayerSkin(), 11);
    m_host->Frame();

    MultiplayerGUI::SetInOnlineGame();
    // The player declined and is still signed out, so a missing prompt here comes from having been
    // asked before and not from a sign-in.
    LotteryGUI& second = Open(100, 0);
    ASSERT_TRUE(Draw({0.5, IdDraw(12, BasePlayer::TOTAL_SKINS)}));
    TapOn(*second.GetPlayButton());
    EXPECT_EQ(game().GetMenu(Game::MENU_LOGIN_TO_SAVE), nullptr) << "asked once per install";
    EXPECT_EQ(game().GetPlayedSkin(), 12);
    EXPECT_EQ(game().GetMenuIds(), (std::vector<int>{Game::MENU_INGAME, Game::MENU_MULTIPLAYER}));
}

TEST_F(LotteryPlay, BackReplacesTheLotteryStripByOneNamingCrystalsPlacedLast) {
    Open(0, 0);
    ScoresGUI& scores = *game().GetScoresGUI();
    // The list changes with every removal, so its front is read anew each time instead of
    // iterating over it.
    while (!scores.GetEvents().empty()) {
        scores.DestroyEvent(scores.GetEvents().front()->GetKind());
    }
    // The lottery strip starts in the middle. After Back the rating strip must have moved up from
    // the third place to the second, and the new lottery strip takes the third, at two offsets.
    scores.AddEvent(std::make_shared<VideoAdEvent>());
    scores.AddEvent(std::make_shared<LotteryEvent>());
    scores.AddEvent(std::make_shared<RateUsEvent>());
    m_host->Frame();            // the strips build their content
    UniformDraws::Queue({0.9}); // would pick coins, were crystals not asked for
    TapOn(*Screen()->GetBackButton());
    m_host->Frames(30);

    const auto& strips = scores.GetEvents();
    ASSERT_EQ(strips.size(), 3u);
    EXPECT_EQ(strips[0]->GetKind(), BaseEvent::Kind::Video);
    EXPECT_EQ(strips[1]->GetKind(), BaseEvent::Kind::Rating);
    EXPECT_EQ(strips[1]->y(), ScoresGUI::EVENT_Y_OFFSET);
    const auto* lottery = dynamic_cast<const LotteryEvent*>(strips[2].get());
    ASSERT_NE(lottery, nullptr);
    EXPECT_EQ(lottery->y(), 2 * ScoresGUI::EVENT_Y_OFFSET);
    EXPECT_TRUE(lottery->GetShowCrystalsShortfall());
    // The player has 0 crystals and a draw costs 100, so all 100 are missing.
    EXPECT_EQ(lottery->GetText(), "100 MORE NEEDED");
    // The queued 0.9 is still there, so the strip named crystals because it was told to and drew
    // no number for it.
    EXPECT_EQ(UniformDraws::Pending(), 1);
    EXPECT_TRUE(scores.IsVisible());
}
