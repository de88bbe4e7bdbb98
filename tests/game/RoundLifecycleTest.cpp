// A local round from its start to its end, the building mode, the best score and the
// 5-second hit window.

#include "GameTestField.h"

#include "Scaffold_Mobile.h"
#include "TextLocalized/TextManager.h"
#include "gameplay/Arrow.h"
#include "gameplay/BaseSeat.h"
#include "gameplay/SeatGrid.h"
#include "gameplay/Visitors/BaseVisitor.h"

#include "gui/BuildingGUI.h"
#include "gui/GreatScoreGUI.h"
#include "gui/LanguageGUI.h"
#include "gui/MultiplayerGUI.h"
#include "gui/ScoresGUI.h"
#include "gui/SettingsGUI.h"
#include <box2d/b2_body.h>

namespace {

using Round = GameTestField;

int scoreRound(Game& game, int hits) {
    for (int i = 0; i < hits; ++i) {
        game.IncScore();
    }
    return hits;
}

TEST_F(Round, EndRunsOncePerRound) {
    game().SetTutorialShown();
    scoreRound(game(), 3);
    game().IncCoins(250, BaseVisitor::T_NONE);
    const int gamesBefore = Game::GetLocalGames();

    game().End();
    game().End(); // the arrow leaving the field after its ground contact

    EXPECT_EQ(Game::GetLocalGames(), gamesBefore + 1);
    EXPECT_EQ(game().GetMenuIds(), (std::vector<int>{Game::MENU_INGAME, Game::MENU_SCORES}));
    EXPECT_TRUE(game().GetInEndGame());
    EXPECT_FALSE(game().GetCanShoot());
    EXPECT_EQ(game().GetTotalCoins(), 250);
    EXPECT_EQ(game().GetSessionCoins(), 0);
    EXPECT_EQ(game().GetTopScore(), 3);
    EXPECT_EQ(Game::GetOldTopScore(), 3);
    Frame();
    EXPECT_EQ(game().GetVisibleCoins(), 0) << "the round's coins are not shown a second time";
}

TEST_F(Round, GreatScorePopupFollowsAScoreAboveNinetyPercentOfABestOfTenOrMore) {
    struct Case {
        int best;
        int score;
        bool popup;
    };
    // The best counts the round: a new best of 10 or more always opens it, a best below 10
    // never does.
    for (const Case c :
         {Case{100, 95, true}, Case{100, 90, false}, Case{4, 10, true}, Case{0, 9, false},
          Case{12, 11, true}, Case{10, 9, false}, Case{20, 19, true}, Case{20, 18, false},
          Case{9, 9, false}, Case{0, 10, true}, Case{30, 50, true}}) {
        game().SetTopScore(c.best);
        game().GameMode_(Game::LOCAL_PLAY);
        scoreRound(game(), c.score);
        game().End();
        EXPECT_EQ(game().GetMenu(Game::MENU_GREAT_SCORE) != nullptr, c.popup)
            << "best " << c.best << ", score " << c.score;
        EXPECT_EQ(game().GetTopScore(), std::max(c.best, c.score));
    }
}

TEST_F(Round, RoundStartResetsTheRoundAndLeavesTheHitWindowAlone) {
    game().SetTutorialShown();
    scoreRound(game(), 4);
    game().IncCoins(300, BaseVisitor::T_COUNT);
    game().IncGoldTargetChance(10);
    game().IncInvisTargetChance(15);
    game().SetAnyTimerEvent();
    game().ArrowHit();
    Tap(); // the round's first aiming touch
    game().SetCanShoot(false);
    Touch(platform::TouchPhase::Began);
    ASSERT_TRUE(game().GetNeedTouchBegan());
    game().End();

    game().GameMode_(Game::LOCAL_PLAY);

    EXPECT_EQ(game().GetCurrScore(), 0);
    EXPECT_EQ(game().GetSessionCoins(), 0);
    EXPECT_EQ(game().GetVisibleCoins(), 0);
    EXPECT_EQ(game().GetVisitorProfit(BaseVisitor::T_COUNT), 0);
    EXPECT_TRUE(game().GetCanShoot());
    EXPECT_FALSE(game().GetInEndGame());
    EXPECT_FALSE(game().GetNeedTouchBegan());
    EXPECT_EQ(game().GetTimerHitCounter(), 0);
    EXPECT_FALSE(game().AnyTimerEvents());
    EXPECT_EQ(game().GetGoldTargetChance(), 0);
    EXPECT_EQ(game().GetInvisTargetChance(), 0);
    EXPECT_EQ(game().GetPlayMode(), Game::LOCAL_PLAY);
    EXPECT_EQ(game().GetMode(), Game::GAME_MODE);
    // The round's first target already took one difficulty step.
    EXPECT_NEAR(game().GetDifficultySize(), 0.97, 1e-12);
    EXPECT_NEAR(game().GetDifficultyPos(), 0.67, 1e-12);
    EXPECT_DOUBLE_EQ(game().GetTimerEventTimeLeft(), 5.0);
    EXPECT_FALSE(game().GetGameStarted());
    EXPECT_TRUE(HudButtonsShown()) << "no aiming touch yet";
    EXPECT_EQ(game().GetMenuIds(), (std::vector<int>{Game::MENU_INGAME}));
}

TEST_F(Round, RoundCoinsOfARoundLeftWithoutEndDoNotJoinTheWallet) {
    game().IncCoins(500, BaseVisitor::T_NONE);
    game().GameMode_(Game::LOCAL_PLAY);
    EXPECT_EQ(game().GetTotalCoins(), 0);
    EXPECT_EQ(game().GetSessionCoins(), 0);
}

TEST_F(Round, HitWindowRunningOutClearsTheChainAndTheTimerVisitorsCounts) {
    BaseVisitor* timer = BaseVisitor::Create(BaseVisitor::T_TIMER);
    timer->Create(1, {}, nullptr, nullptr);
    ASSERT_TRUE(game().AnyTimerEvents());

    game().ArrowHit(); // at 0 s
    EXPECT_EQ(game().GetTimerHitCounter(), 1);
    EXPECT_EQ(timer->GetCounter(), 0) << "the first hit of a run opens the window";
    Frames(180);       // 3 s
    game().ArrowHit(); // a follow-up hit
    EXPECT_EQ(game().GetTimerHitCounter(), 2);
    EXPECT_EQ(timer->GetCounter(), 1);

    Frames(299); // 4.98 s after the second hit: still open
    EXPECT_EQ(game().GetTimerHitCounter(), 2);
    Frames(2); // past 5 s
    EXPECT_EQ(game().GetTimerHitCounter(), 0);
    EXPECT_EQ(timer->GetCounter(), 0);
    EXPECT_DOUBLE_EQ(game().GetTimerEventTimeLeft(), 0);

    Frames(60);
    game().ArrowHit(); // 6 s after the second: a new chain
    EXPECT_EQ(game().GetTimerHitCounter(), 1);
    EXPECT_EQ(timer->GetCounter(), 0);
}

TEST_F(Round, BuildingModeStopsTheHitWindowAndLeavesNoCharacterOrVisitors) {
    game().GetSeatGrid()->CreateFromData({1, 400, 350, 2, 350, 300});
    game().GameMode_(Game::LOCAL_PLAY);
    Frame();
    ASSERT_NE(game().GetSeatGrid()->GetSeats()[0]->GetVisitor(), nullptr);
    game().ArrowHit();

    game().BuildingMode();
    Frames(600);

    EXPECT_EQ(game().GetMode(), Game::BUILDING_MODE);
    EXPECT_DOUBLE_EQ(game().GetTimerEventTimeLeft(), 5.0);
    EXPECT_EQ(game().GetMenuIds(), (std::vector<int>{Game::MENU_INGAME, Game::MENU_BUILDING}));
    EXPECT_NE(game().GetBuildingGUI(), nullptr);
    EXPECT_FALSE(HudButtonsShown());
    EXPECT_EQ(game().GetPlayer(), nullptr);
    for (const auto& seat : game().GetSeatGrid()->GetSeats()) {
        EXPECT_EQ(seat->GetVisitor(), nullptr);
    }
    for (const auto& object : game().GetObjects()) {
        EXPECT_EQ(dynamic_cast<BaseVisitor*>(object.get()), nullptr);
    }
}

TEST_F(Round, NewLocalTargetTakesOnlyTheNewestArrowThatIsDoneWhereARoundStartTakesAll) {
    auto shoot = [] {
        return new Arrow(b2Vec2(5, 5), b2Vec2(0, 0), "hit1", "hit_critical1", "", "horse",
                         Scaffold_Mobile::GetPlayerId(), 0);
    };
    auto rest = [](Arrow* arrow) {
        arrow->GetBody()->SetAwake(false);
        return arrow;
    };
    Arrow* oldest = rest(shoot());
    Arrow* middle = rest(shoot());
    Arrow* newest = shoot(); // shot while the hit target was still withdrawing
    ASSERT_EQ(game().GetLiveArrowCount(), 3);
    EXPECT_TRUE(newest->IsInFlight());
    EXPECT_FALSE(middle->IsInFlight());

    game().NewTarget();
    EXPECT_FALSE(newest->IsDead()) << "an arrow in the air is never taken";
    EXPECT_TRUE(middle->IsDead());
    EXPECT_FALSE(oldest->IsDead());
    rest(newest);
    game().NewTarget();
    EXPECT_TRUE(newest->IsDead()) << "at rest, it is the newest that is done";
    EXPECT_FALSE(oldest->IsDead());

    // In an online battle every new target clears the field.
    MultiplayerGUI::SetInOnlineGame();
    game().NewTarget();
    MultiplayerGUI::ExitOnlineGame();
    EXPECT_TRUE(middle->IsDead());
    EXPECT_TRUE(oldest->IsDead());
    Frame();
    EXPECT_EQ(game().GetLiveArrowCount(), 0);

    shoot();
    shoot();
    game().GameMode_(Game::LOCAL_PLAY);
    EXPECT_EQ(game().GetLiveArrowCount(), 0);
}

TEST_F(Round, EveryRoadBackToTheFieldIsWalkable) {
    PassTutorial();
    game().End();
    Frame();
    // Scores: play starts the next round from the button's own handler.
    ASSERT_NE(game().GetScoresGUI(), nullptr);
    TapOn(*game().GetScoresGUI()->GetPlayB());
    EXPECT_EQ(game().GetMenuIds(), (std::vector<int>{Game::MENU_INGAME}));
    EXPECT_FALSE(game().GetInEndGame());
    Frame();

    // Scores: building, then the building screen's exit.
    game().End();
    Frame();
    auto* scores = game().GetScoresGUI();
    ASSERT_NE(scores, nullptr);
    game().BuildingMode();
    EXPECT_EQ(game().GetScoresGUI(), nullptr);
    ASSERT_NE(game().GetBuildingGUI(), nullptr);
    const platform::Rect exit = game().GetBuildingGUI()->GetExitRect();
    Tap(exit.x + exit.w / 2, exit.y + exit.h / 2);
    EXPECT_EQ(game().GetBuildingGUI(), nullptr) << "forgotten in its Destroy";
    EXPECT_EQ(game().GetMode(), Game::GAME_MODE);
    Frame();

    // The great-score popup's back leads to the scores screen, whose play starts a round.
    game().End();
    game().CreateMenu(Game::MENU_GREAT_SCORE);
    Frame();
    TapOn(*dynamic_cast<GreatScoreGUI&>(*game().GetMenu(Game::MENU_GREAT_SCORE)).GetBackB());
    Frame();
    TapOn(*game().GetScoresGUI()->GetPlayB());
    EXPECT_EQ(game().GetMenuIds(), (std::vector<int>{Game::MENU_INGAME}));
    Frame();

    // The settings screen's back returns to the scores screen; a choice on the language
    // screen starts a round.
    game().SetTutorialShown();
    game().End();
    Frame();
    // An offer strip (a fresh install's first present) makes the button row rise a little
    // later; tap the settings button once it stands on the stage.
    for (int i = 0; i < 120 && game().GetScoresGUI()->GetSettingsB()->bounds(nullptr).y > 450;
         ++i) {
        Frame();
    }
    TapOn(*game().GetScoresGUI()->GetSettingsB());
    Frame();
    ASSERT_NE(game().GetSettingsGUI(), nullptr);
    TapOn(*game().GetSettingsGUI()->GetBackB());
    Frame();
    EXPECT_EQ(game().GetMenuIds(), (std::vector<int>{Game::MENU_INGAME, Game::MENU_SCORES}));
    TapOn(*game().GetScoresGUI()->GetSettingsB());
    Frame();
    TapOn(*game().GetSettingsGUI()->GetLanguageTile()->GetButton());
    Frame();
    auto* language = dynamic_cast<LanguageGUI*>(game().GetMenu(Game::MENU_LANGUAGES));
    ASSERT_NE(language, nullptr);
    TapOn(*language->GetLanguageB(TextManager::EN));
    EXPECT_EQ(game().GetMenuIds(), (std::vector<int>{Game::MENU_INGAME}));
    Frame();

    // Every screen not built yet leads back to a round. The prompts and the highscores close
    // onto the screen below, and the online menu's Play leads to them (their own tests); the building screen's
    // exit is walked above, the selection screen's, the lottery's and the present screens' roads in
    // their own tests.
    for (int id = Game::MENU_BUILDING + 1; id <= Game::MENU_SERVER_IS_OFFLINE; ++id) {
        if (id == Game::MENU_SKINS || id == Game::MENU_LOTTERY || id == Game::MENU_TUTORIAL ||
            id == Game::MENU_GREAT_SCORE || id == Game::MENU_LOGIN || id == Game::MENU_SETTINGS ||
            id == Game::MENU_LANGUAGES || id == Game::MENU_CREDITS ||
            id == Game::MENU_LOGIN_TO_SAVE || id == Game::MENU_MULTIPLAYER ||
            id == Game::MENU_SERVER_IS_OFFLINE || id == Game::MENU_PRESENT ||
            id == Game::MENU_PRESENT_NOTIFICATION || id == Game::MENU_HIGHSCORES) {
            continue;
        }
        game().CreateMenu(id);
        Frame();
        PressScreenButton(id);
        EXPECT_EQ(game().GetMenuIds(), (std::vector<int>{Game::MENU_INGAME})) << "screen " << id;
        EXPECT_EQ(game().GetMode(), Game::GAME_MODE);
        EXPECT_TRUE(game().GetCanShoot()) << "screen " << id;
        Frame();
    }
}

} // namespace
