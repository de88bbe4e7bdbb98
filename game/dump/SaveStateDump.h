#pragma once

#include <nlohmann/json_fwd.hpp>

class Game;

/// The saved progress in the state dump: `saveVersion`, `citySaveVersion`, `openedChars`,
/// `openedPets`, the player's `banner` (frames, holder and colours) and the `tutorial` marks.
class SaveStateDump {
public:
    /// Adds the fields to `state`; nulls for a game that does not exist yet.
    static void AddTo(nlohmann::json& state, const Game* game);
};
