#pragma once

#include "BadPacketLog.h"
#include "ConnectionHandler.h"
#include "PlayerRecord.h"

#include "network/codec/FrameSplitter.h"

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

/// One connection as the server's core keeps it.
struct ServerSession {
    ConnectionHandler::ConnectionId id = 0;
    FrameSplitter in;
    std::vector<std::uint8_t> out;
    /// The online id, and the player's record loaded once at LOGIN and kept up to date.
    std::string playerId;
    std::optional<PlayerRecord> record;
    bool loggedIn = false;
    /// Nothing more is acted on; the connection closes once this turn's output is written.
    bool closing = false;
    /// Complete packets still wait in `in` (the turn's share of work was used up).
    bool pending = false;

    /// Packets that came before LOGIN: type and body; uploads and queries are counted apart.
    std::vector<std::pair<std::int16_t, std::vector<std::uint8_t>>> early;
    std::size_t earlyUploads = 0;
    std::size_t earlyBytes = 0;
    std::size_t earlyQueries = 0;

    /// Steady-clock milliseconds: when it opened, when bytes last came, since when its
    /// unsent output is over the cap (-1: it is not).
    std::int64_t openedAt = 0;
    std::int64_t lastHeard = 0;
    std::int64_t overCapSince = -1;
    BadPacketLog badPackets;
};
