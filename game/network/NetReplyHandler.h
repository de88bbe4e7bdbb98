#pragma once

#include "network/BattleWatchdog.h"
#include "network/codec/ReplyHandler.h"

/// What the game does with each reply of the server. The LOGIN reply is merged into the
/// game (`OnlineSave`); the battle packets drive one online battle, from the room taken while
/// searching to the result that opens the scores screen. Battle packets that belong to no
/// running battle are dropped with a line in the log.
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

    /// The frame's battle watchdog: a battle that hears nothing for 60 s of frame time is lost,
    /// as a lost connection loses it (the connection closes), and a late result is dropped.
    void Update(double dt);
    const BattleWatchdog& GetWatchdog() const { return m_watchdog; }

private:
    BattleWatchdog m_watchdog;
};
