/*
 * Holds the numbers that open each packet, shared by the encoders, the decoder's switches and the
 * log names; where both ends send the same number, as with LOGIN, the direction decides which
 * fields follow.
 */
#pragma once

#include <cstdint>

/// The packet kinds of the game-server protocol, by their type numbers.
class PacketTypes {
public:
    PacketTypes() = delete;

    // The values are part of the wire format, so both ends must agree on them. They must also stay
    // distinct: `KindName` uses each as a case label, and a duplicate would not compile.
    static constexpr std::int16_t CHANGE_BANER = 6;
    static constexpr std::int16_t LOGIN = 10;
    static constexpr std::int16_t SAVE_GAME = 11;
    static constexpr std::int16_t GET_SCORES_TABLE = 20;
    static constexpr std::int16_t GET_MY_SCORES = 21;
    static constexpr std::int16_t SAVE_BANNER_PARTS = 22;
    static constexpr std::int16_t SAVE_STADIUM = 23;
    static constexpr std::int16_t GET_ONLINE = 30;
    static constexpr std::int16_t SEARCH_BATLLE = 100;
    static constexpr std::int16_t LOAD_BATTLE_ROOM = 102;
    static constexpr std::int16_t BATTLE_LOADING_COMPLETE = 103;
    static constexpr std::int16_t BATTLE_SHOW_TARGET = 104;
    static constexpr std::int16_t PLAYER_SHOOT = 105;
    static constexpr std::int16_t BATTLE_RESULT = 106;
    static constexpr std::int16_t ARROW_END_FLIGHT = 109;
    static constexpr std::int16_t EXIT_SEARCH_BATTLE = 110;
};
