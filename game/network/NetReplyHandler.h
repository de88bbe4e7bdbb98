#pragma once

#include "network/codec/ReplyHandler.h"

/// What the game does with each reply of the server. The LOGIN reply is merged into the
/// game (`OnlineSave`); battle packets are logged until battles are played.
class NetReplyHandler : public ReplyHandler {
public:
    void onLoginReply(const LoginReply& reply) override;
    void onScoresTable(const ScoresTableReply& reply) override;
    void onMyScores(const MyScoresReply& reply) override;
    void onOnlineCount(const OnlineCountReply& reply) override;
    void onBattleRoom(const BattleRoomReply& reply) override;
    void onShowTarget(const ShowTargetReply& reply) override;
    void onPlayerShoot(const PlayerShootRelay& reply) override;
    void onBattleResult(const BattleResultReply& reply) override;
};
