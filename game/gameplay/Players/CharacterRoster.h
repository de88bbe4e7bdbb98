#pragma once

#include <array>
#include <string_view>

/// The per-class values of one character: its skeleton, the text key of its name, the share
/// of the bow angle its head turns, and the pivot of its still menu picture (before doubling).
struct CharacterInfo {
    std::string_view className;
    std::string_view armatureName;
    std::string_view inappId;
    double headFactor;
    double staticPivotX;
    double staticPivotY;
};

/// The table of the 31 skin ids: 0 is the menu's random entry, 1 to 30 the playable
/// characters. Each character class takes its row in its constructor.
class CharacterRoster {
public:
    CharacterRoster() = delete;

    static constexpr int TOTAL_SKINS = 31;
    /// The class given for an id outside the table.
    static constexpr int FALLBACK_SKIN = 30;

    /// The row of `skinId`; an id outside 0 to 30 gives the row of id 30.
    static const CharacterInfo& Get(int skinId);

private:
    static const std::array<CharacterInfo, TOTAL_SKINS> TABLE;
};
