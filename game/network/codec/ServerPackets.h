#pragma once

#include "network/codec/BannerLook.h"
#include "network/codec/PacketWriter.h"
#include "network/codec/SeatEntry.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

class PacketReader;

// The eight packets the server sends, one struct per kind with its encoder and its decoder.
// Decoders read from a reader bounded to the body, answer false for a body short of its
// fields or inconsistent, and ignore spare bytes. Texts arrive cleaned (`NetText`); a real
// that is no number is replaced and noted.

/// LOGIN reply: the stored online save.
struct LoginReply {
    std::uint32_t saveVersion = 0;
    std::uint32_t stadiumVersion = 0;
    std::string chars;
    std::string pets;
    std::string bannerParts;
    BannerLook look;
    std::int32_t coins = 0;
    std::int32_t crystals = 0;
    std::int32_t rank = 0;
    std::int16_t bestScore = 0;
    std::int8_t stadiumLevel = 1;
    std::vector<SeatEntry> seats;
    /// False when the declared count of seat numbers was not whole triples.
    bool seatsWhole = true;

    PacketWriter encode() const;
    bool operator==(const LoginReply&) const = default;
    static bool decode(PacketReader& in, LoginReply& out);
};

/// One row of a highscore table.
struct ScoreRow {
    std::string name;
    std::int32_t score = 0;

    bool operator==(const ScoreRow&) const = default;
};

/// GET_SCORES_TABLE reply: ten rows from `firstRow`, or (a body of 3 bytes or less) none.
struct ScoresTableReply {
    static constexpr std::size_t ROWS = 10;

    bool hasRows = true;
    std::int8_t table = 1;
    std::int16_t firstRow = 0;
    std::array<ScoreRow, ROWS> rows;

    PacketWriter encode() const;
    bool operator==(const ScoresTableReply&) const = default;
    static bool decode(PacketReader& in, std::size_t bodyLength, ScoresTableReply& out);
};

/// GET_MY_SCORES reply, in its wire order: rank position, battle-score position,
/// single-player position, battle score.
struct MyScoresReply {
    std::int32_t rankPos = 0;
    std::int32_t pvpScorePos = 0;
    std::int32_t localScorePos = 0;
    std::int32_t pvpScore = 0;

    PacketWriter encode() const;
    bool operator==(const MyScoresReply&) const = default;
    static bool decode(PacketReader& in, MyScoresReply& out);
};

/// GET_ONLINE reply: the number of players online.
struct OnlineCountReply {
    std::int32_t count = 0;

    PacketWriter encode() const;
    bool operator==(const OnlineCountReply&) const = default;
    static bool decode(PacketReader& in, OnlineCountReply& out);
};

/// LOAD_BATTLE_ROOM: the battle ids and the opponent.
struct BattleRoomReply {
    std::int32_t battleId1 = 0;
    std::int32_t battleId2 = 0;
    std::string id;
    std::string name;
    std::int16_t skin = 0;
    std::int16_t petSkin = 0;
    std::int16_t rank = 0;
    BannerLook look;

    PacketWriter encode() const;
    bool operator==(const BattleRoomReply&) const = default;
    static bool decode(PacketReader& in, BattleRoomReply& out);
};

/// BATTLE_SHOW_TARGET: the target's place, its core share and ring height; −1 in a real lets
/// the client draw that value itself.
struct ShowTargetReply {
    std::int16_t x = 0;
    std::int16_t y = 0;
    float coreShare = -1;
    float ringHeight = -1;

    PacketWriter encode() const;
    bool operator==(const ShowTargetReply&) const = default;
    static bool decode(PacketReader& in, ShowTargetReply& out);
};

/// PLAYER_SHOOT relayed by the server: the shooter, hit or miss, the bow angle. A bow angle
/// that is no number makes the packet unusable (the decoder answers false).
struct PlayerShootRelay {
    std::string shooterId;
    std::int8_t hit = 0;
    float angle = 0;

    PacketWriter encode() const;
    bool operator==(const PlayerShootRelay&) const = default;
    static bool decode(PacketReader& in, PlayerShootRelay& out);
};

/// One player's outcome in a battle result.
struct BattleOutcome {
    std::string id;
    std::int16_t coins = 0;
    std::int16_t crystals = 0;
    std::int16_t rankChange = 0;

    bool operator==(const BattleOutcome&) const = default;
};

/// BATTLE_RESULT: the battle ids and both players' outcomes.
struct BattleResultReply {
    std::int32_t battleId1 = 0;
    std::int32_t battleId2 = 0;
    BattleOutcome first;
    BattleOutcome second;

    PacketWriter encode() const;
    bool operator==(const BattleResultReply&) const = default;
    static bool decode(PacketReader& in, BattleResultReply& out);
};
