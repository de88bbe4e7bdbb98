#pragma once

#include "network/codec/BannerLook.h"
#include "network/codec/SeatEntry.h"

#include <cstdint>
#include <string>
#include <vector>

/// One stored player, as the `players` table keeps it. A new id starts with the values the
/// client gives a first run: character 1 opened, the first four banner parts of each kind and
/// holder 0, the default banner look, zeros, stadium level 1 and no seats.
struct PlayerRecord {
    std::string id;
    std::string name;
    std::uint32_t saveVersion = 0;
    std::int64_t coins = 0;
    std::int64_t crystals = 0;
    std::int64_t bestScore = 0;
    std::string chars = ",1";
    std::string pets;
    std::string bannerParts = "0,1,2,3|0,1,2,3|0,1,2,3|0";
    BannerLook look{1, 0, 3, 0, 0xFFFCFB, 0xFE9042, 0xFF9483, 0xFD564D};
    std::uint32_t stadiumVersion = 0;
    int stadiumLevel = 1;
    std::vector<SeatEntry> seats;
    std::int64_t rank = 0;
    std::int64_t pvpScore = 0;
    std::int64_t onlineGames = 0;
    std::int64_t localGames = 0;
    std::int64_t lastLogin = 0;
};
