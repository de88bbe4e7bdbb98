#pragma once

#include <cstdint>
#include <string>

/// One participant of an online battle: who, with which character and pet, the online rank,
/// the outcome of the last accepted result and the look of the participant's banner.
class BattleResultPlayerStats {
public:
    /// Clears the rank and the last result; identity, skins and banner stay.
    void Reset();

    std::string m_id;
    std::string m_name;
    int m_skin = 0;
    int m_petSkin = 0;
    int m_rank = 0;
    int m_deltaRank = 0;
    int m_coins = 0;
    int m_crystals = 0;
    int decoFrame = 0;
    int iconFrame = 0;
    int outerFrame = 0;
    int holderId = 0;
    std::uint32_t bgColor = 0;
    std::uint32_t bgDecoColor = 0;
    std::uint32_t iconColor = 0;
    std::uint32_t outerColor = 0;
};
