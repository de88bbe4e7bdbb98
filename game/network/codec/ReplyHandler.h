/*
 * Offers one method per server packet kind, which `PacketDecoder::DecodeReply` calls before it
 * returns; dropped and unknown packets reach none of them, and each reference is good only during
 * the call, so an implementation copies what it keeps.
 */
#pragma once

#include "network/codec/ServerPackets.h"

/// Receives the server's packets, decoded and checked, one call per packet.
class ReplyHandler {
public:
    virtual ~ReplyHandler() = default;

    virtual void onLoginReply(const LoginReply& reply) = 0;
    virtual void onScoresTable(const ScoresTableReply& reply) = 0;
    virtual void onMyScores(const MyScoresReply& reply) = 0;
    virtual void onOnlineCount(const OnlineCountReply& reply) = 0;
    virtual void onBattleRoom(const BattleRoomReply& reply) = 0;
    virtual void onShowTarget(const ShowTargetReply& reply) = 0;
    virtual void onPlayerShoot(const PlayerShootRelay& reply) = 0;
    virtual void onBattleResult(const BattleResultReply& reply) = 0;
};
