#pragma once

#include <nlohmann/json_fwd.hpp>

class Game;

/// The banners' part of the state dump: `banners`, every banner on screen (the online menu's
/// preview, then the arena's player and opponent) with the decoration, icon and outer frames
/// drawn (null for a part the texture folder lacks), the holder pole's skeleton name, the rank
/// and name texts shown and the scale.
class BanerDump {
public:
    /// Adds the field to `state`; null for a game that does not exist yet.
    static void AddTo(nlohmann::json& state, const Game* game);
};
