#pragma once

#include "network/codec/PacketWriter.h"
#include "network/codec/ServerPackets.h"

#include <variant>

/// A packet that the battle logic sends: the room, a target, a relayed shot or a result.
using BattlePacket =
    std::variant<BattleRoomReply, ShowTargetReply, PlayerShootRelay, BattleResultReply>;

/// The packet's bytes as they go on the wire.
inline PacketWriter EncodeBattlePacket(const BattlePacket& packet) {
    return std::visit([](const auto& p) { return p.encode(); }, packet);
}
