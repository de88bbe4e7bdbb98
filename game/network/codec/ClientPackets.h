#pragma once

#include "network/codec/BannerLook.h"
#include "network/codec/PacketWriter.h"
#include "network/codec/SeatEntry.h"

#include <cstdint>
#include <string>
#include <vector>

class PacketReader;

// The packets the client sends, one struct per kind with its encoder and its decoder. A
// decoder reads the kind's fields from a reader bounded to the body and answers false when
// the body falls short of them or is inconsistent; spare bytes after the fields are ignored.
// The five empty requests (GET_MY_SCORES, GET_ONLINE, BATTLE_LOADING_COMPLETE,
// ARROW_END_FLIGHT, EXIT_SEARCH_BATTLE) are a bare `PacketWriter` of their type.

/// LOGIN request: protocol version, online battles played, local rounds played, id, name.
struct LoginRequest {
    static constexpr std::int16_t NET_CODE_VERSION = 1;

    int version = NET_CODE_VERSION;
    std::int32_t onlineGames = 0;
    std::int32_t localGames = 0;
    std::string id;
    std::string name;

    PacketWriter encode() const;
    bool operator==(const LoginRequest&) const = default;
    static bool decode(PacketReader& in, LoginRequest& out);
};

/// SAVE_GAME: save version, opened characters and pets, coins, crystals, best score.
struct SaveGameRequest {
    std::uint32_t saveVersion = 0;
    std::string chars;
    std::string pets;
    std::int32_t coins = 0;
    std::int32_t crystals = 0;
    std::int16_t bestScore = 0;

    PacketWriter encode() const;
    bool operator==(const SaveGameRequest&) const = default;
    static bool decode(PacketReader& in, SaveGameRequest& out);
};

/// SAVE_STADIUM: stadium version, level 1-5 and the seats in stadium order.
struct SaveStadiumRequest {
    std::uint32_t version = 0;
    std::uint8_t level = 1;
    std::vector<SeatEntry> seats;

    PacketWriter encode() const;
    bool operator==(const SaveStadiumRequest&) const = default;
    static bool decode(PacketReader& in, SaveStadiumRequest& out);
};

/// SAVE_BANNER_PARTS: the opened banner parts, four lists joined by "|".
struct SaveBannerPartsRequest {
    std::string parts;

    PacketWriter encode() const;
    bool operator==(const SaveBannerPartsRequest&) const = default;
    static bool decode(PacketReader& in, SaveBannerPartsRequest& out);
};

/// CHANGE_BANER: the player's banner look.
struct ChangeBanerRequest {
    BannerLook look;

    PacketWriter encode() const;
    bool operator==(const ChangeBanerRequest&) const = default;
    static bool decode(PacketReader& in, ChangeBanerRequest& out);
};

/// GET_SCORES_TABLE request: table 1-3 and the first row wanted.
struct ScoresTableRequest {
    std::uint8_t table = 1;
    std::int16_t firstRow = 0;

    PacketWriter encode() const;
    bool operator==(const ScoresTableRequest&) const = default;
    static bool decode(PacketReader& in, ScoresTableRequest& out);
};

/// SEARCH_BATLLE: battle mode, then the character and pet skins.
struct SearchBattleRequest {
    std::uint8_t mode = 1;
    std::int16_t skin = 0;
    std::int16_t petSkin = 0;

    PacketWriter encode() const;
    bool operator==(const SearchBattleRequest&) const = default;
    static bool decode(PacketReader& in, SearchBattleRequest& out);
};

/// PLAYER_SHOOT from the client: hit or miss and the bow angle in degrees.
struct PlayerShootRequest {
    bool hit = false;
    float angle = 0;

    PacketWriter encode() const;
    bool operator==(const PlayerShootRequest&) const = default;
    static bool decode(PacketReader& in, PlayerShootRequest& out);
};
