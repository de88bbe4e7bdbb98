/*
 * Passes the server's decoded replies on to the running game. The login reply goes into the save
 * merge, the score positions and the online count go to the game and its menu, and the remaining
 * replies change nothing. Handlers that need a live game or menu test for it first, so a reply
 * that comes without one is dropped, not stored for later.
 */
#include "network/NetReplyHandler.h"

#include "Scaffold_Mobile.h"
#include "gameplay/Game.h"
#include "gui/MultiplayerGUI.h"
#include "network/GameOnlineSaveHooks.h"
#include "network/OnlineSave.h"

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
    // No answer is queued either, so BATTLE_LOADING_COMPLETE is not sent from here.
    Scaffold_Mobile::LogS("game server: LOAD_BATTLE_ROOM " + std::to_string(reply.battleId1) + "/" +
                          std::to_string(reply.battleId2) +
                          " is not played: battles are not built yet");
}

void NetReplyHandler::onShowTarget(const ShowTargetReply& reply) {
    Scaffold_Mobile::LogS("game server: BATTLE_SHOW_TARGET at " + std::to_string(reply.x) + "," +
                          std::to_string(reply.y) + " core share " +
                          std::to_string(reply.coreShare) + " ring height " +
                          std::to_string(reply.ringHeight) + " is not played");
}

void NetReplyHandler::onPlayerShoot(const PlayerShootRelay& reply) {
    Scaffold_Mobile::LogS("game server: PLAYER_SHOOT at " + std::to_string(reply.angle) +
                          " degrees is not played");
}

void NetReplyHandler::onBattleResult(const BattleResultReply& reply) {
    Scaffold_Mobile::LogS("game server: BATTLE_RESULT " + std::to_string(reply.battleId1) + "/" +
                          std::to_string(reply.battleId2) + " is not played");
}
