// One online battle in the running game, its packets handed to the reply handler: the room
// taken while searching, the server's targets, the relayed shots with the end-of-flight report,
// the result that opens the scores screen, and every bad input of a hostile server survived.

#include "BattleTestField.h"

#include "gameplay/Arrow.h"
#include "gameplay/City.h"
#include "gameplay/PhysObject.h"
#include "gameplay/PlayerBaner.h"
#include "gameplay/Target.h"
#include "gui/Events/BattleResult.h"
#include "gui/IngameGUI.h"
#include "gui/ScoresGUI.h"
#include "network/codec/PacketDecoder.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

class BattleFlow : public BattleTestField {
protected:
    /// Frames until the current target has come down and shooting is allowed.
    bool TargetDown() {
        return RunUntil([this] { return TheGame().GetCanShoot(); }, 600);
    }
    /// The player's shot after `frames` of aim.
    void Shoot(int frames = 30) {
        TheGame().GetPlayer()->SetInAim(true);
        m_host->Frames(frames);
        TheGame().GetPlayer()->SetInAim(false);
    }
    BattleResult* Strip() {
        ScoresGUI* scores = TheGame().GetScoresGUI();
        if (scores == nullptr || scores->GetEvents().empty()) {
            return nullptr;
        }
        return dynamic_cast<BattleResult*>(scores->GetEvents().front().get());
    }
};

TEST_F(BattleFlow, ARoomWhileSearchingStartsTheBattleOnceBesideThePlayer) {
    m_handler.onBattleRoom(Room());
    m_host->Frame();
    EXPECT_EQ(MultiplayerGUI::GetPlayer2Stats().m_name, "Rival") << "every room fills the record";
    EXPECT_EQ(TheGame().GetPlayMode(), Game::LOCAL_PLAY) << "not searching: no battle";
    EXPECT_TRUE(TheGame().GetNetPlayers().GetNetPlayers().empty());

    StartBattle();
    Game& game = TheGame();
    EXPECT_TRUE(MultiplayerGUI::IsInOnlineGame());
    EXPECT_FALSE(MultiplayerGUI::_IsInFindingGame());
    EXPECT_EQ(game.GetPlayMode(), Game::ONLINE_PLAY);
    EXPECT_FALSE(game.GetCanShoot());
    EXPECT_EQ(Queued(PacketTypes::BATTLE_LOADING_COMPLETE), 1);
    EXPECT_EQ(MultiplayerGUI::GetBattleId1(), BATTLE_1);
    EXPECT_EQ(MultiplayerGUI::GetBattleId2(), BATTLE_2);
    ASSERT_EQ(game.GetNetPlayers().GetNetPlayers().size(), 1u);
    EXPECT_EQ(game.GetNetPlayers().GetNetPets().size(), 1u);
    EXPECT_EQ(game.GetLiveTargetCount(), 0) << "no target until the server's";
    ASSERT_TRUE(game.GetCity()->IsArenaLook());
    ASSERT_NE(game.GetCity()->GetBaner2(), nullptr);
    EXPECT_EQ(game.GetCity()->GetBaner2()->GetName(), "Rival");

    // Drawn 80 px right of and 10 px above the player, shooting from the same bow point.
    const BasePlayer& opponent = *game.GetNetPlayers().GetNetPlayers().front();
    const BasePlayer& player = *game.GetPlayer();
    ASSERT_TRUE(opponent.GetArmature() && player.GetArmature());
    EXPECT_FLOAT_EQ(opponent.GetArmature()->display()->x(),
                    player.GetArmature()->display()->x() + 80);
    EXPECT_FLOAT_EQ(opponent.GetArmature()->display()->y(),
                    player.GetArmature()->display()->y() - 10);
    EXPECT_EQ(opponent.GetWeapon()->GetPos(), player.GetWeapon()->GetPos());

    // A repeated room starts nothing again.
    m_handler.onBattleRoom(Room(9, 0));
    m_host->Frame();
    EXPECT_EQ(&*game.GetNetPlayers().GetNetPlayers().front(), &opponent);
    EXPECT_EQ(Queued(PacketTypes::BATTLE_LOADING_COMPLETE), 1);
}

TEST_F(BattleFlow, TheReportWaitsForTheOpponentsArrowAndGoesOutOncePerTarget) {
    StartBattle();
    m_handler.onShowTarget({500, 250, 0.5f, 60});
    ASSERT_TRUE(TargetDown());
    Target* target = TheGame().GetCurrTarget();
    ASSERT_NE(target, nullptr);
    EXPECT_FALSE(TheGame().GetIngameGUI()->IsMMTimerHidden());

    Shoot();
    ASSERT_TRUE(RunUntil([this] { return TheGame().GetPlayer()->GetArrowFlightEnded(); }, 600));
    m_host->Frames(30);
    EXPECT_EQ(Queued(PacketTypes::PLAYER_SHOOT), 1);
    EXPECT_EQ(Queued(PacketTypes::ARROW_END_FLIGHT), 0) << "the opponent has not shot";
    EXPECT_FALSE(target->IsDroped());

    m_handler.onPlayerShoot({platform::md5Hex("rival"), 1, -40});
    ASSERT_TRUE(RunUntil([this] { return TheGame().GetNetPlayers().GetReportSent(); }, 600));
    EXPECT_EQ(Queued(PacketTypes::ARROW_END_FLIGHT), 1);
    EXPECT_TRUE(target->IsDroped());
    EXPECT_TRUE(TheGame().GetIngameGUI()->IsMMTimerHidden());
    EXPECT_EQ(TheGame().GetLiveArrowCount(), 2) << "both arrows stay where they stuck";
    m_host->Frames(60);
    EXPECT_EQ(Queued(PacketTypes::ARROW_END_FLIGHT), 1) << "one report per target";

    // The next target kills both arrows, re-arms the report and cancels a started aim.
    TheGame().GetPlayer()->SetInAim(true);
    m_host->Frames(5);
    m_handler.onShowTarget({450, 200, -1, -1});
    m_host->Frame();
    EXPECT_FALSE(TheGame().IsPlayerInAim());
    EXPECT_EQ(TheGame().GetLiveArrowCount(), 0);
    EXPECT_FALSE(TheGame().GetNetPlayers().GetReportSent());
    m_host->Frames(30);
    EXPECT_EQ(Queued(PacketTypes::ARROW_END_FLIGHT), 1);
}

TEST_F(BattleFlow, AnArrowThatFellBelowTheFieldHasEndedItsFlight) {
    StartBattle();
    m_handler.onShowTarget({500, 250, 0.5f, 60});
    ASSERT_TRUE(TargetDown());
    Shoot();
    Arrow* arrow = TheGame().GetPlayer()->GetArrow();
    ASSERT_NE(arrow, nullptr);
    arrow->SetDead(); // as it is once below the field
    m_host->Frames(2);
    EXPECT_EQ(TheGame().GetPlayer()->GetArrow(), nullptr);
    EXPECT_TRUE(TheGame().GetPlayer()->GetArrowFlightEnded());
    m_handler.onPlayerShoot({"", 0, -20});
    EXPECT_TRUE(RunUntil([this] { return TheGame().GetNetPlayers().GetReportSent(); }, 600));
}

TEST_F(BattleFlow, AResultOfTheBattleOpensTheScoresScreenWithItsStrip) {
    struct Case {
        bool mineFirst;
        int change;
        int mode;
    };
    const Case cases[] = {{true, 12, BattleResult::WIN}, {false, -7, BattleResult::LOOSE}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mineFirst);
        MultiplayerGUI::SetMyRank(100);
        StartBattle();
        m_handler.onShowTarget({500, 250, -1, -1});
        const int games = Game::GetOnlineGames();
        const int coins = TheGame().GetTotalCoins();
        m_handler.onBattleResult(Result(c.change, 55, 2, c.mineFirst));
        EXPECT_EQ(MultiplayerGUI::GetMyRank(), 100 + c.change) << "the rank changes at once";
        EXPECT_EQ(MultiplayerGUI::GetPlayer1Stats().m_coins, 55);
        EXPECT_EQ(MultiplayerGUI::GetPlayer2Stats().m_coins, 3);
        EXPECT_EQ(Game::GetOnlineGames(), games + 1);
        EXPECT_TRUE(TheGame().GetIngameGUI()->IsMMTimerHidden());
        EXPECT_FALSE(MultiplayerGUI::HasBattleIDs());
        EXPECT_EQ(ScoresScreens(), 1);
        ASSERT_TRUE(RunUntil([this] { return Strip() != nullptr; }, 60));
        EXPECT_EQ(BattleResult::GetMode(), c.mode);
        ASSERT_TRUE(RunUntil([this] { return Strip()->GetCoinsShown() == 55; }, 120));
        EXPECT_EQ(TheGame().GetTotalCoins(), coins + 55);

        // Play leads back to the online menu without the opponent.
        ScoresGUI* scores = TheGame().GetScoresGUI();
        ASSERT_TRUE(RunUntil([scores] { return scores->GetButtonsSprite()->y() == 0; }, 300));
        TapOn(*scores->GetPlayB());
        m_host->Frame();
        EXPECT_TRUE(TheGame().GetNetPlayers().GetNetPlayers().empty());
        EXPECT_NE(TheGame().GetMultiplayerGUI(), nullptr);
        TheGame().GameMode_(Game::LOCAL_PLAY);
        m_host->Frame();
    }
}

TEST_F(BattleFlow, BadBattleInputIsDroppedOrMadeSafe) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();

    // Before any room: nothing of a battle happens.
    m_handler.onShowTarget({500, 250, -1, -1});
    m_handler.onPlayerShoot({"", 0, -30});
    m_handler.onBattleResult(Result(5, 10, 1));
    m_host->Frame();
    EXPECT_EQ(TheGame().GetLiveTargetCount(), 1) << "only the local round's own target";
    EXPECT_EQ(ScoresScreens(), 0);
    EXPECT_TRUE(Logged("BATTLE_SHOW_TARGET outside a battle"));
    EXPECT_TRUE(Logged("PLAYER_SHOOT outside a battle"));
    EXPECT_TRUE(Logged("BATTLE_RESULT 7/8 of no battle kept"));

    StartBattle();
    const ShowTargetReply targets[] = {
        {500, 250, nan, nan}, {500, 250, inf, -inf},     {500, 250, 0, 0},
        {500, 250, -5, -5},   {32767, -32768, 0.5f, 40}, {-32768, 32767, 2, 1e9f},
    };
    for (const ShowTargetReply& t : targets) {
        const Target* current = TheGame().GetCurrTarget();
        const TargetHandle previous = current != nullptr ? current->GetHandle() : nullptr;
        m_handler.onShowTarget(t);
        m_host->Frame();
        if (previous && previous->target != nullptr) {
            EXPECT_TRUE(previous->target->IsDroped()) << "the earlier target goes up";
        }
        const Target* target = TheGame().GetCurrTarget();
        ASSERT_NE(target, nullptr);
        EXPECT_TRUE(std::isfinite(target->GetRingHeight()) && target->GetRingHeight() > 0);
        EXPECT_TRUE(std::isfinite(target->GetCorePrc()) && target->GetCorePrc() > 0 &&
                    target->GetCorePrc() <= 1);
        EXPECT_TRUE(std::isfinite(target->GetGoal().x) && std::isfinite(target->GetGoal().y));
    }
    m_host->Frames(300);

    // Two relayed shots at one target: the second is dropped.
    m_handler.onPlayerShoot({"", 0, -30});
    m_handler.onPlayerShoot({"", 0, -60});
    EXPECT_TRUE(Logged("the opponent has shot at this target, dropped"));
    // A relayed shot at no angle never reaches the game.
    {
        PacketWriter shot(PacketTypes::PLAYER_SHOOT);
        shot.writeText("x").writeByte(0).writeFloat(nan);
        const std::vector<std::uint8_t> bytes = shot.bytes();
        const std::vector<std::uint8_t> body(bytes.begin() + 4, bytes.end());
        const Frame frame{PacketTypes::PLAYER_SHOOT, body};
        EXPECT_EQ(PacketDecoder::DecodeReply(frame, m_handler).status,
                  DecodeOutcome::Status::Dropped);
    }

    // Results: another battle's, one naming neither player, the right one, the right one again.
    m_handler.onBattleResult(Result(5, 10, 1, true, 9, 10));
    BattleResultReply neither = Result(5, 10, 1);
    neither.first.id = neither.second.id = platform::md5Hex("nobody");
    m_handler.onBattleResult(neither);
    EXPECT_EQ(ScoresScreens(), 0);
    EXPECT_TRUE(Logged("naming neither player"));
    const int games = Game::GetOnlineGames();
    m_handler.onBattleResult(Result(5, 10, 1));
    m_handler.onBattleResult(Result(5, 10, 1));
    EXPECT_EQ(ScoresScreens(), 1);
    EXPECT_EQ(Game::GetOnlineGames(), games + 1);
    // After the result, the battle's packets are no longer taken.
    const Target* last = TheGame().GetCurrTarget();
    m_handler.onShowTarget({500, 250, -1, -1});
    EXPECT_EQ(TheGame().GetCurrTarget(), last);
}

TEST_F(BattleFlow, ALostStakeLargerThanTheBalanceEmptiesIt) {
    TheGame().SetTotalCrystals(30);
    TheGame().SetTotalCoins(500);
    StartBattle();
    m_handler.onBattleResult(Result(-4, -1000, -1000));
    ASSERT_TRUE(RunUntil([this] { return Strip() != nullptr && Strip()->IsInited(); }, 60));
    EXPECT_EQ(TheGame().GetTotalCrystals(), 0);
    EXPECT_EQ(TheGame().GetTotalCoins(), 0);
    EXPECT_EQ(Strip()->GetCrystalsShown(), -1000);
}

TEST_F(BattleFlow, TheWatchdogCountsOnlyWhileArmedAndRunning) {
    BattleWatchdog dog;
    EXPECT_FALSE(dog.Update(100, true)) << "not armed";
    dog.Arm();
    EXPECT_FALSE(dog.Update(59, true));
    dog.Arm();
    EXPECT_FALSE(dog.Update(59, true)) << "a packet starts the count again";
    EXPECT_TRUE(dog.Update(2, true));
    EXPECT_FALSE(dog.IsArmed());
    EXPECT_FALSE(dog.Update(100, true)) << "fires once";
    dog.Arm();
    EXPECT_FALSE(dog.Update(30, false)) << "no battle running";
    EXPECT_FALSE(dog.IsArmed());
}

} // namespace
