// What the games-service sign-in and the video fetch at the hub's start do to a running
// round, on the full application with fake services.

#include "ScaffoldTestSupport.h"

#include "gameplay/Arrow.h"
#include "gameplay/Consts.h"
#include "gameplay/Game.h"
#include "gameplay/Players/BasePlayer.h"
#include "gameplay/Target.h"
#include "gui/IngameGUI.h"
#include "network/Net.h"

namespace {

using GameServiceHooks = ScaffoldTest;

// Runs the whole application against fake services and fires their events at chosen moments. The
// sign-in tests share one path: set the fake player, start, run to the field, sign in, then give
// the host one frame to let the effects arrive. What they watch is the local player id, which
// starts as the default and must change together with the round's objects that carry it.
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
    // Opened by hand, so that there is a dialog for the sign-in to close.
    game.CreateMenu(Game::MENU_LOGIN);

    m_services.games->signIn();
    m_host->Frame();

    EXPECT_EQ(game.GetPlayer()->GetId(), Scaffold_Mobile::GetPlayerId());
    // Without this check, two ids both left at the default would pass the comparison above.
    EXPECT_NE(Scaffold_Mobile::GetPlayerId(), Scaffold_Mobile::DEFAULT_PLAYER_ID);
    EXPECT_EQ(game.GetLoginGUI(), nullptr) << "closed, and dropped by the frame's pass";
}

TEST_F(GameServiceHooks, ArrowInFlightAtASignInStillPaysAndCounts) {
    m_services.games->setPlayer("g-player-4711", "Robin");
    Start();
    RunToField();
    Game& game = *Game::Self();
    game.SetTutorialShown();
    // Waits until the target has stopped coming down, so that the goal read next stays where the
    // arrow is aimed.
    ASSERT_TRUE(RunUntil([&] {
        const Target* target = game.GetCurrTarget();
        return target != nullptr && !target->IsComingDown();
    }));
    // Level at the core from 40 px in front of it: a few steps of flight.
    const platform::Point goal = game.GetCurrTarget()->GetGoal();
    // Pixels divided by P30 give the physics world's units. The arrow carries the id from before
    // the sign-in, so it would count as a stranger's if the change of id passed it by.
    auto* arrow =
        new Arrow(b2Vec2(static_cast<float>((goal.x - 40) / Consts::P30),
                         static_cast<float>(goal.y / Consts::P30)),
                  b2Vec2(1.0f, 0), "", "", "", "plain", Scaffold_Mobile::GetPlayerId(), -10);
    m_services.games->signIn();
    m_host->Frame();
    // Had it already landed, the score would prove nothing about a sign-in during the flight.
    ASSERT_TRUE(arrow->IsInFlight()) << "the sign-in came while it flew";
    EXPECT_TRUE(arrow->FromLocalPlayer());
    ASSERT_TRUE(RunUntil([&] { return game.GetCurrScore() == 1; }, 30));
    EXPECT_GE(game.GetSessionCoins(), 150) << "the core hit's coins and critical bonus";
    // The wait ends as soon as the score shows 1, so the hit window must still be within 0.1 of
    // its full time.
    EXPECT_GT(game.GetTimerEventTimeLeft(), Consts::TIMER_EVENT_TIME - 0.1)
        << "the hit opened the hit window";
}

TEST_F(GameServiceHooks, SignInWithAnEmptyServiceIdKeepsTheOnlineId) {
    m_services.games->setPlayer("", "Robin");
    Scaffold_Mobile& app = Start();
    RunToField();
    m_services.games->signIn();
    m_host->Frame();
    // An empty id is not taken over, neither by the application nor by the round's character; the
    // refusal goes to the debug log.
    EXPECT_EQ(Scaffold_Mobile::GetPlayerId(), Scaffold_Mobile::DEFAULT_PLAYER_ID);
    EXPECT_EQ(Game::Self()->GetPlayer()->GetId(), Scaffold_Mobile::DEFAULT_PLAYER_ID);
    EXPECT_TRUE(app.GetDebugLog().Contains("empty player id")) << app.GetDebugLog().Text();
    EXPECT_TRUE(Net::IsReconnecting()) << "the rest of the sign-in goes on";
}

} // namespace
