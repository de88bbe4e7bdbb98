#include "network/NetReplyHandler.h"

#include "Scaffold_Mobile.h"
#include "gameplay/Game.h"
#include "gui/MultiplayerGUI.h"
#include "network/GameOnlineSaveHooks.h"
#include "network/Net.h"
#include "network/OnlineSave.h"

#include "gameplay/NetPlayers.h"
#include "gui/IngameGUI.h"
#include "gui/ScoresGUI.h"

namespace {

void Drop(const std::string& what) {
    Scaffold_Mobile::LogS("game server: " + what + " is dropped");
}

// A battle runs on the field: a room was taken, its round plays, and no result has come.
Game* BattleGame() {
    Game* game = Game::Self();
    if (game == nullptr || !MultiplayerGUI::IsInOnlineGame() ||
        game->GetPlayMode() != Game::ONLINE_PLAY || !MultiplayerGUI::HasBattleIDs() ||
        game->GetScoresGUI() != nullptr) {
        return nullptr;
    }
    return game;
}

void TakeOutcome(BattleResultPlayerStats& stats, const BattleOutcome& outcome) {
    stats.m_deltaRank = outcome.rankChange;
    stats.m_coins = outcome.coins;
    stats.m_crystals = outcome.crystals;
}

} // namespace

void NetReplyHandler::onLoginReply(const LoginReply& reply) {
    Scaffold_Mobile::LogS("game server: LOGIN reply, save version " +
                          std::to_string(reply.saveVersion) + ", stadium version " +
                          std::to_string(reply.stadiumVersion));
    if (Game* game = Game::Self()) {
        // The hooks wrap the running game for this one call and end with the block, so nothing may
        // hold on to them after `Merge` returns.
        GameOnlineSaveHooks hooks(*game);
        OnlineSave::Merge(reply, hooks);
    }
}

void NetReplyHandler::onScoresTable(const ScoresTableReply& reply) {
    // No highscore table shows rows yet: they are read and dropped, as with the screen closed.
    static_cast<void>(reply);
}

void NetReplyHandler::onMyScores(const MyScoresReply& reply) {
    // Called on the class and not through `Self()`, so no game test is made here.
    Game::UpdateMyScoresPos(reply.rankPos, reply.pvpScorePos, reply.pvpScore, reply.localScorePos);
}

void NetReplyHandler::onOnlineCount(const OnlineCountReply& reply) {
    if (Game* game = Game::Self()) {
        // The menu can be missing even when the game exists; both must be there for the count to
        // show.
        if (MultiplayerGUI* menu = game->GetMultiplayerGUI()) {
            menu->UpdateOnline(reply.count);
        }
    }
}

void NetReplyHandler::onBattleRoom(const BattleRoomReply& reply) {
    BattleResultPlayerStats& other = MultiplayerGUI::GetPlayer2Stats();
    other.m_id = reply.id;
    other.m_name = reply.name;
    other.m_skin = reply.skin;
    other.m_petSkin = reply.petSkin;
    other.m_rank = reply.rank;
    other.decoFrame = reply.look.decoFrame;
    other.iconFrame = reply.look.iconFrame;
    other.outerFrame = reply.look.outerFrame;
    other.holderId = reply.look.holderId;
    other.bgColor = reply.look.bgColor;
    other.bgDecoColor = reply.look.bgDecoColor;
    other.iconColor = reply.look.iconColor;
    other.outerColor = reply.look.outerColor;
    Game* game = Game::Self();
    if (game == nullptr || !MultiplayerGUI::_IsInFindingGame()) {
        Drop("LOAD_BATTLE_ROOM while not searching");
        return;
    }
    // Taken once: a repeated room must not start the battle again.
    MultiplayerGUI::StopFindingGame();
    Scaffold_Mobile::LogS("game server: battle " + std::to_string(reply.battleId1) + "/" +
                          std::to_string(reply.battleId2) + " against " + reply.name);
    game->StartOnlinePlay(reply.skin, reply.petSkin);
    Net::sendBattleLoadingComplete();
    MultiplayerGUI::SetBattleIDs(reply.battleId1, reply.battleId2);
    m_watchdog.Arm();
}

void NetReplyHandler::onShowTarget(const ShowTargetReply& reply) {
    Game* game = BattleGame();
    if (game == nullptr) {
        Drop("BATTLE_SHOW_TARGET outside a battle");
        return;
    }
    game->NewOnlineTarget({static_cast<float>(reply.x), static_cast<float>(reply.y)},
                          reply.ringHeight, reply.coreShare);
    m_watchdog.Arm();
}

void NetReplyHandler::onPlayerShoot(const PlayerShootRelay& reply) {
    Game* game = BattleGame();
    if (game == nullptr) {
        Drop("PLAYER_SHOOT outside a battle");
        return;
    }
    // The shooter and the hit flag are the server's business; the angle is replayed.
    if (game->NetPlayersShoot(reply.angle)) {
        m_watchdog.Arm();
    }
}

void NetReplyHandler::onBattleResult(const BattleResultReply& reply) {
    const std::string ids = std::to_string(reply.battleId1) + "/" + std::to_string(reply.battleId2);
    Game* game = Game::Self();
    if (game == nullptr || !MultiplayerGUI::CheckBattleIDs(reply.battleId1, reply.battleId2)) {
        Drop("BATTLE_RESULT " + ids + " of no battle kept");
        return;
    }
    const std::string& me = Scaffold_Mobile::GetPlayerId();
    const bool firstIsMine = reply.first.id == me;
    if (!firstIsMine && reply.second.id != me) {
        Drop("BATTLE_RESULT " + ids + " naming neither player");
        return;
    }
    TakeOutcome(MultiplayerGUI::GetPlayer1Stats(), firstIsMine ? reply.first : reply.second);
    TakeOutcome(MultiplayerGUI::GetPlayer2Stats(), firstIsMine ? reply.second : reply.first);
    // The battle is over: a repeat of this result is dropped.
    MultiplayerGUI::ClearBattleIDs();
    m_watchdog.Disarm();
    MultiplayerGUI::UpdateMyRank();
    game->CreateMenu(Game::MENU_SCORES);
    Game::IncOnlineGames();
    if (IngameGUI* hud = game->GetIngameGUI()) {
        hud->HideMMTimer();
    }
}

void NetReplyHandler::Update(double dt) {
    if (!m_watchdog.Update(dt, Net::IsConnected() && MultiplayerGUI::IsInOnlineGame())) {
        return;
    }
    Scaffold_Mobile::LogS("game server: the battle heard nothing for 60 s, the connection is lost");
    MultiplayerGUI::ClearBattleIDs();
    Net::CloseSocket(false);
}
