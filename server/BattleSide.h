#pragma once

#include "ConnectionHandler.h"

#include "network/codec/BannerLook.h"

#include <cstdint>
#include <string>

/// One player of a battle as the room shows him to the other: his id exactly as his LOGIN
/// carried it, his name, the skins of his search, his rank and banner look. The practice bot
/// is a side without a connection.
struct BattleSide {
    /// The connection that receives this side's packets; 0 for none (the bot, or a player
    /// who has gone).
    ConnectionHandler::ConnectionId connection = 0;
    std::string id;
    std::string name;
    std::int16_t skin = 0;
    std::int16_t petSkin = 0;
    std::int64_t rank = 0;
    BannerLook look;
    bool bot = false;
};
