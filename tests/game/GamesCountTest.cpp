// The counters of games played: kept over restarts, reset by a first run.

#include "ScaffoldTestSupport.h"

#include "gameplay/Game.h"
#include "network/Net.h"

namespace {

using GamesCountTest = ScaffoldTest;

TEST_F(GamesCountTest, LocalRoundsAreCountedKeptOverARestartAndAFirstRunResetsBoth) {
    // What an earlier install left in the counters is gone after a first run.
    Game::IncLocalGames();
    Game::IncOnlineGames();
    Start();
    RunToField();
    EXPECT_EQ(Game::GetLocalGames(), 0);
    EXPECT_EQ(Game::GetOnlineGames(), 0);

    Game& game = *Game::Self();
    for (int round = 0; round < 3; ++round) {
        game.GameMode_(Game::LOCAL_PLAY);
        game.End();
    }
    EXPECT_EQ(Game::GetLocalGames(), 3);
    EXPECT_EQ(Game::GetOnlineGames(), 0);

    m_app.reset();
    Game::ResetGamesCount();
    Start();
    RunToField();
    EXPECT_EQ(Game::GetLocalGames(), 3) << "restored from the save";
    EXPECT_EQ(Game::GetOnlineGames(), 0);
}

} // namespace
