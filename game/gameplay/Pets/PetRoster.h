#pragma once

#include <array>
#include <string_view>

/// The per-class values of one pet: its skeleton, the text key of its name, its walking speed
/// (px per second of frame time) and the pivot of its still menu picture (before doubling).
struct PetInfo {
    std::string_view className;
    std::string_view armatureName;
    std::string_view inappId;
    double speed;
    double staticPivotX;
    double staticPivotY;
};

/// The table of the 11 pet skin ids: 0 and 1 are the menu entries for no pet and a random
/// pet, 2 to 10 the real pets. Each pet class takes its row in its constructor.
class PetRoster {
public:
    PetRoster() = delete;

    static constexpr int TOTAL_SKINS = 11;
    /// The class given for an id outside the table (the dog).
    static constexpr int FALLBACK_SKIN = 2;

    /// The row of `skinId`; an id outside 0 to 10 gives the dog's row.
    static const PetInfo& Get(int skinId);

private:
    static const std::array<PetInfo, TOTAL_SKINS> TABLE;
};
