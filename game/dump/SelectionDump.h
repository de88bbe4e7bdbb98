#pragma once

#include <nlohmann/json_fwd.hpp>

class Game;

/// Character and pet choice in the state dump: `chosen` (the stored choices, random and
/// no-pet entries as they are), `freeTry` (null, or the running try's kind "char" or "pet",
/// tried id and rounds counted) and `selection` (null, or the open selection screen's page
/// "characters" or "pets" and its selected id).
class SelectionDump {
public:
    /// Adds the fields to `state`; nulls for a game that does not exist yet.
    static void AddTo(nlohmann::json& state, const Game* game);
};
