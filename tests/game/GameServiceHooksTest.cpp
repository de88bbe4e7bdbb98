// What the application object's debug keys and games-service sign-in do to a running round,
// on the full application with fake services.

#include "ScaffoldTestSupport.h"

#include "gameplay/Game.h"
#include "gameplay/Players/BasePlayer.h"
#include "gui/IngameGUI.h"

namespace {

using GameServiceHooks = ScaffoldTest;

TEST_F(GameServiceHooks, KeysGAndCCreditRoundCoinsAndCrystals) {
    Start();
    m_host->Key('G'); // before the game exists: nothing
    RunToField();
    Game& game = *Game::Self();
    EXPECT_EQ(game.GetSessionCoins(), 0);

    m_host->Key('G');
    EXPECT_EQ(game.GetSessionCoins(), 200000);
    EXPECT_EQ(game.GetTotalCoins(), 0) << "round coins join the wallet at the round's end";
    m_host->Frame();
    EXPECT_EQ(game.GetVisibleCoins(), 200000) << "shown at the end of the frame";
    EXPECT_EQ(game.GetIngameGUI()->GetNewCoinsText()->text(), "+200000");

    m_host->Key('C');
    EXPECT_EQ(game.GetTotalCrystals(), 200);

    game.End();
    EXPECT_EQ(game.GetTotalCoins(), 200000);
}

TEST_F(GameServiceHooks, HubStartFetchesARewardedVideoInAdvance) {
    Start();
    ASSERT_TRUE(RunUntil([this] { return m_app->IsGameCreated() && Game::Self() != nullptr; }));
    // Once after the texture folder, once more as the hub starts.
    EXPECT_EQ(m_services.video->fetches(), 2);
}

TEST_F(GameServiceHooks, SignInDuringARoundRetagsItsCharacterAndClosesTheSignInDialog) {
    m_services.games->setPlayer("g-player-4711", "Robin");
    Start();
    RunToField();
    Game& game = *Game::Self();
    ASSERT_NE(game.GetPlayer(), nullptr);
    EXPECT_EQ(game.GetPlayer()->GetId(), Scaffold_Mobile::DEFAULT_PLAYER_ID);
    game.CreateMenu(Game::MENU_LOGIN);

    m_services.games->signIn();
    m_host->Frame();

    EXPECT_EQ(game.GetPlayer()->GetId(), Scaffold_Mobile::GetPlayerId());
    EXPECT_NE(Scaffold_Mobile::GetPlayerId(), Scaffold_Mobile::DEFAULT_PLAYER_ID);
    EXPECT_EQ(game.GetLoginGUI(), nullptr) << "closed, and dropped by the frame's pass";
}

} // namespace
